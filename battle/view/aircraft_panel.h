#pragma once
// The panel that lists bought aircraft and installations waiting to be placed.
#include <cstdint>

#include "state/unit_objects.h"

void DrawAircraftPanel();
// Mode 0 removes the unit's row from the panel once it is placed; 1 draws it.
void DrawAircraftRow(UnitId id, std::uint8_t mode);
