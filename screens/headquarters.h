#pragma once
// The headquarters screen.
// An empty form until its screen is written.
#include "platform/form.h"

class TF95_HQ : public kit::Form {
public:
    TF95_HQ() : kit::Form("F95_HQ") {}
};

inline TF95_HQ* F95_HQ = nullptr;
