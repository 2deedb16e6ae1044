#pragma once
// The fleet screen.
// An empty form until its screen is written.
#include "platform/form.h"

class TF90_FLOTA : public kit::Form {
public:
    TF90_FLOTA() : kit::Form("F90_FLOTA") {}
};

inline TF90_FLOTA* F90_FLOTA = nullptr;
