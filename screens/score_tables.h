#pragma once
// The score tables.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TF88_SKOR : public kit::Form {
public:
    TF88_SKOR() : kit::Form("F88_SKOR") {}
};

inline TF88_SKOR* F88_SKOR = nullptr;
