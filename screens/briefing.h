#pragma once
// The mission briefing screen.
// An empty form until its screen is written.
#include "platform/form.h"

class TF08_UVOD : public kit::Form {
public:
    TF08_UVOD() : kit::Form("F08_UVOD") {}
};

inline TF08_UVOD* F08_UVOD = nullptr;

// Shows the mission briefing modally.
void OpenBriefing();
