#pragma once
// The scenario selection screen.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TF04_SIDE : public kit::Form {
public:
    TF04_SIDE() : kit::Form("F04_SIDE") {}
};

inline TF04_SIDE* F04_SIDE = nullptr;
