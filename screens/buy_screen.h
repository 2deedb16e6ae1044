#pragma once
// The buy screen.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TF6_KUPI : public kit::Form {
public:
    TF6_KUPI() : kit::Form("F6_KUPI") {}
};

inline TF6_KUPI* F6_KUPI = nullptr;
