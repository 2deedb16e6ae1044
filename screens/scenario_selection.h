#pragma once
// The scenario selection screen.
// An empty form until its screen is written.
#include "platform/form.h"

class TF04_SIDE : public kit::Form {
public:
    TF04_SIDE() : kit::Form("F04_SIDE") {}
};

inline TF04_SIDE* F04_SIDE = nullptr;

// Refills the list for the current GameType and shows the selection screen modally.
void OpenScenarioSelection();
// Disables the selection screen's START GAME button until a row is chosen.
void DisableScenarioStart();
