#pragma once
// The mission picture screen.
// An empty form until its screen is written.
#include "platform/form.h"

class TF_JPG : public kit::Form {
public:
    TF_JPG() : kit::Form("F_JPG") {}
};

inline TF_JPG* F_JPG = nullptr;
