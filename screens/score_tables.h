#pragma once
// The score tables.
// An empty form until its screen is written.
#include "platform/form.h"

class TF88_SKOR : public kit::Form {
public:
    TF88_SKOR() : kit::Form("F88_SKOR") {}
};

inline TF88_SKOR* F88_SKOR = nullptr;
