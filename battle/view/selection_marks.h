#pragma once
// The selection circle and the flash of the selected unit on the map.
#include "state/unit_objects.h"

void DrawSelectionCircle(UnitId id);
void FlashCell(UnitId id);
