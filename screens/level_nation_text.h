#pragma once
// The level and nation text screen (naval program).
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TF130_tekst_CIN : public kit::Form {
public:
    TF130_tekst_CIN() : kit::Form("F130_tekst_CIN") {}
};

inline TF130_tekst_CIN* F130_tekst_CIN = nullptr;
