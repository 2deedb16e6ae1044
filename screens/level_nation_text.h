#pragma once
// The level and nation text screen (naval program).
// An empty form until its screen is written.
#include "platform/form.h"

class TF130_tekst_CIN : public kit::Form {
public:
    TF130_tekst_CIN() : kit::Form("F130_tekst_CIN") {}
};

inline TF130_tekst_CIN* F130_tekst_CIN = nullptr;

// Shows the level chart (Tag 0), modally or modelessly.
void OpenLevelScreen(bool modal);
