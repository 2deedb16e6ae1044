#pragma once
// The level and nation text screen (space program).
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TF130_TEKST : public kit::Form {
public:
    TF130_TEKST() : kit::Form("F130_TEKST") {}
};

inline TF130_TEKST* F130_TEKST = nullptr;
