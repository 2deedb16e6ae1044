#pragma once
// The developer's state-dump screen.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TFservis : public kit::Form {
public:
    TFservis() : kit::Form("Fservis") {}
};

inline TFservis* Fservis = nullptr;
