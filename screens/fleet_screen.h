#pragma once
// The fleet screen.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TF90_FLOTA : public kit::Form {
public:
    TF90_FLOTA() : kit::Form("F90_FLOTA") {}
};

inline TF90_FLOTA* F90_FLOTA = nullptr;
