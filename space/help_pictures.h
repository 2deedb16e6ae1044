#pragma once
// The help picture form (space program).
// An empty form until its screen is written.
#include "platform/form.h"

class TFhelp : public kit::Form {
public:
    TFhelp() : kit::Form("Fhelp") {}
};

inline TFhelp* Fhelp = nullptr;
