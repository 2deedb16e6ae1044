#pragma once
// The one modal message window of the game.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TF70_PORUKA : public kit::Form {
public:
    TF70_PORUKA() : kit::Form("F70_PORUKA") {}
};

inline TF70_PORUKA* F70_PORUKA = nullptr;
