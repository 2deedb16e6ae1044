#pragma once
// The main menu: the application's main form.
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class TF2_MENI : public kit::Form {
public:
    TF2_MENI() : kit::Form("F2_MENI") {}
};

inline TF2_MENI* F2_MENI = nullptr;
