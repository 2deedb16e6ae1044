#pragma once
// The loading screen with the display-mode switch.
// An empty form until its screen is written.
#include "platform/form.h"

class TF0_KARA : public kit::Form {
public:
    TF0_KARA() : kit::Form("F0_KARA") {}
};

inline TF0_KARA* F0_KARA = nullptr;

// Sizes every form for the wanted display size before the loading screen is shown.
void SizeAllForms();
// No border, an 800 x 600 client area, centred on the screen.
void SizeFormDefault(kit::Form& form);
// No border, this client size, centred on the screen.
void SizeFormToScreen(kit::Form& form, int width, int height);
