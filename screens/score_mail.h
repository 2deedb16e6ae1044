#pragma once
// The score e-mail form.
// An empty form until its screen is written.
#include "platform/form.h"

class TFSUBMIT : public kit::Form {
public:
    TFSUBMIT() : kit::Form("FSUBMIT") {}
};

inline TFSUBMIT* FSUBMIT = nullptr;
