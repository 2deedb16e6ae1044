#pragma once
// The headquarters screen.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TF95_HQ : public kit::Form {
public:
    TF95_HQ() : kit::Form("F95_HQ") {}
};

inline TF95_HQ* F95_HQ = nullptr;
