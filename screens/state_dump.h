#pragma once
// The developer's state-dump screen.
// An empty form until its screen is written.
#include "platform/form.h"

class TFservis : public kit::Form {
public:
    TFservis() : kit::Form("Fservis") {}
};

inline TFservis* Fservis = nullptr;
