#pragma once
// The loading screen with the display-mode switch.
// An empty form until its screen is written.
#include "platform/form.h"

class TF0_KARA : public kit::Form {
public:
    TF0_KARA() : kit::Form("F0_KARA") {}
};

inline TF0_KARA* F0_KARA = nullptr;
