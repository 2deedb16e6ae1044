#pragma once
// The score e-mail form.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TFSUBMIT : public kit::Form {
public:
    TFSUBMIT() : kit::Form("FSUBMIT") {}
};

inline TFSUBMIT* FSUBMIT = nullptr;
