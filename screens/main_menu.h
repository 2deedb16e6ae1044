#pragma once
// The main menu: the application's main form.
// An empty form until its screen is written.
#include "platform/form.h"

class TF2_MENI : public kit::Form {
public:
    TF2_MENI() : kit::Form("F2_MENI") {}
};

inline TF2_MENI* F2_MENI = nullptr;
