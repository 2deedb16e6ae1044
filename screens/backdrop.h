#pragma once
// The backdrop form behind the menus (naval program).
// Its screen is built with its own piece of the game; until then it is an empty form.
#include "platform/form.h"

class Tf_zavesa : public kit::Form {
public:
    Tf_zavesa() : kit::Form("f_zavesa") {}
};

inline Tf_zavesa* f_zavesa = nullptr;
