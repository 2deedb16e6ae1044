#pragma once
// The tutorial.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TFTUTOR : public kit::Form {
public:
    TFTUTOR() : kit::Form("FTUTOR") {}
};

inline TFTUTOR* FTUTOR = nullptr;
