#pragma once
// The options screen (naval program).
// An empty form until its screen is written.
#include "platform/form.h"

class Tf97_opcije : public kit::Form {
public:
    Tf97_opcije() : kit::Form("f97_opcije") {}
};

inline Tf97_opcije* f97_opcije = nullptr;
