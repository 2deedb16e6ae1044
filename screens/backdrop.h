#pragma once
// The backdrop form behind the menus (naval program): a full-screen picture shown from the
// moment the menu starts a game until the game screen takes over. It stays below every other
// form and lets clicks through, so a click on it never buries a modeless screen above it.
#include <cstdint>

#include "platform/form.h"

class Tf_zavesa : public kit::Form {  // the curtain behind the menus
public:
    Tf_zavesa();
    void FormPaint();
};

inline Tf_zavesa* f_zavesa = nullptr;

// Set when the menu showed the backdrop, cleared by the screen that closes it again.
inline std::uint8_t BackdropShown = 0;
// Shows the backdrop behind the screens of a game start.
void ShowBackdrop();
// Closes the backdrop when it is shown, and clears BackdropShown.
void CloseBackdrop();
