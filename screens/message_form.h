#pragma once
// The one modal message window of the game.
// An empty form until its screen is written.
#include "platform/form.h"

class TF70_PORUKA : public kit::Form {
public:
    TF70_PORUKA() : kit::Form("F70_PORUKA") {}
};

inline TF70_PORUKA* F70_PORUKA = nullptr;
