#pragma once
// The panel that lists bought aircraft and installations waiting to be placed. While units wait
// (AircraftDeployMode not 0) it takes the unit panel's place and the order buttons are disabled;
// the player chooses a row, then a cell near an own port on the map; the last placement ends
// the deployment.
#include <cstdint>

#include "state/unit_objects.h"

// Shows the panel with one row per waiting unit. Numbers the rows in slot order on its first
// showing; later showings keep the numbers, so a row keeps its place as others are placed.
void DrawAircraftPanel();
// Mode 1 draws the unit's row; mode 0 removes the row of the chosen unit once it is placed and
// ends the deployment after the last one.
void DrawAircraftRow(UnitId id, std::uint8_t mode);
// A click at (x, y) on the panel chooses the waiting unit of that row.
void PBAVIONMouseDown(int x, int y);
// Order buttons back, the unit panel back and the completion message.
void FinishDeployment();
// The one-shot prompt to deploy, once the game screen is active with units waiting.
void TMavionTimer();
