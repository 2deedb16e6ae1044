#pragma once
// The end-of-mission screen.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TF85_KRAJ : public kit::Form {
public:
    TF85_KRAJ() : kit::Form("F85_KRAJ") {}
};

inline TF85_KRAJ* F85_KRAJ = nullptr;
