#pragma once
// The unit information panel of the game screen's side column.
#include <cstdint>

#include "state/unit_objects.h"

// Mode 1 draws the unit in its part of the panel; mode 0 clears that part.
void DrawUnitInfoPanel(UnitId id, std::uint8_t mode);
// Redraws one bar row of the unit straight on the panel (bar 1 fire, 2 armour, 3 speed, 4 sonar),
// as an attack lowers fire points and armour.
void DrawStatusPanel(UnitId id, std::uint8_t bar);
// The drag-selected group listed in the panel.
void DrawGroupList();
