#pragma once
// The technology screen.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TF_TECH : public kit::Form {
public:
    TF_TECH() : kit::Form("F_TECH") {}
};

inline TF_TECH* F_TECH = nullptr;
