#pragma once
// The technology screen.
// An empty form until its screen is written.
#include "platform/form.h"

class TF_TECH : public kit::Form {
public:
    TF_TECH() : kit::Form("F_TECH") {}
};

inline TF_TECH* F_TECH = nullptr;
