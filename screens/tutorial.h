#pragma once
// The tutorial.
// An empty form until its screen is written.
#include "platform/form.h"

class TFTUTOR : public kit::Form {
public:
    TFTUTOR() : kit::Form("FTUTOR") {}
};

inline TFTUTOR* FTUTOR = nullptr;
