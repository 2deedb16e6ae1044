#pragma once
// The backdrop form behind the menus (naval program).
// An empty form until its screen is written.
#include <cstdint>

#include "platform/form.h"

class Tf_zavesa : public kit::Form {
public:
    Tf_zavesa() : kit::Form("f_zavesa") {}
};

inline Tf_zavesa* f_zavesa = nullptr;

// Set when the menu showed the backdrop, cleared by the screen that closes it again.
inline std::uint8_t BackdropShown = 0;
// Shows the backdrop behind the screens of a game start.
void ShowBackdrop();
// Closes the backdrop when the menu showed it, and clears BackdropShown.
void CloseBackdrop();
