#pragma once
// The level and nation text screen (space program).
// An empty form until its screen is written.
#include "platform/form.h"

class TF130_TEKST : public kit::Form {
public:
    TF130_TEKST() : kit::Form("F130_TEKST") {}
};

inline TF130_TEKST* F130_TEKST = nullptr;

// Shows the space program's level chart (Tag 0), modally or modelessly.
void OpenSpaceLevelScreen(bool modal);
