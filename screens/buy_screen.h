#pragma once
// The buy screen.
// An empty form until its screen is written.
#include "platform/form.h"

class TF6_KUPI : public kit::Form {
public:
    TF6_KUPI() : kit::Form("F6_KUPI") {}
};

inline TF6_KUPI* F6_KUPI = nullptr;
