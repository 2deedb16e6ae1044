#pragma once
// The backdrop form behind the menus (naval program).
// An empty form until its screen is written.
#include "platform/form.h"

class Tf_zavesa : public kit::Form {
public:
    Tf_zavesa() : kit::Form("f_zavesa") {}
};

inline Tf_zavesa* f_zavesa = nullptr;
