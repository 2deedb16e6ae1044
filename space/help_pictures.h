#pragma once
// The help picture form (space program).
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TFhelp : public kit::Form {
public:
    TFhelp() : kit::Form("Fhelp") {}
};

inline TFhelp* Fhelp = nullptr;
