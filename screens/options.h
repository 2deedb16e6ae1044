#pragma once
// The options screen (naval program).
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class Tf97_opcije : public kit::Form {
public:
    Tf97_opcije() : kit::Form("f97_opcije") {}
};

inline Tf97_opcije* f97_opcije = nullptr;
