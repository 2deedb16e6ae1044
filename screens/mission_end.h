#pragma once
// The end-of-mission screen.
// An empty form until its screen is written.
#include "platform/form.h"

class TF85_KRAJ : public kit::Form {
public:
    TF85_KRAJ() : kit::Form("F85_KRAJ") {}
};

inline TF85_KRAJ* F85_KRAJ = nullptr;
