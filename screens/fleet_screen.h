#pragma once
// The fleet screen.
// An empty form until its screen is written.
#include <cstdint>

#include "platform/canvas.h"
#include "platform/form.h"

class TF90_FLOTA : public kit::Form {
public:
    TF90_FLOTA() : kit::Form("F90_FLOTA") {}
};

inline TF90_FLOTA* F90_FLOTA = nullptr;

// The loss page of both sides by class; fromEndScreen 1 leaves out the flags and the title,
// which the end-of-mission screen draws itself.
void DrawLossStatistics(kit::Canvas& canvas, std::uint8_t fromEndScreen);
