#pragma once
// The mission briefing screen.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TF08_UVOD : public kit::Form {
public:
    TF08_UVOD() : kit::Form("F08_UVOD") {}
};

inline TF08_UVOD* F08_UVOD = nullptr;
