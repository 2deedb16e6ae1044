#pragma once
// The mission picture screen.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TF_JPG : public kit::Form {
public:
    TF_JPG() : kit::Form("F_JPG") {}
};

inline TF_JPG* F_JPG = nullptr;
