#pragma once
// The movement reach: the cells a unit can reach this turn. Shown, it lives in the map itself
// as a range mark in the terrain codes (the tens digit raised by 5), which the cell painter draws
// and which is the only set of cells a right click accepts as a destination; counted, it fills
// ReachWindow for the path search.
#include <cstdint>

#include "state/unit_objects.h"

// countOnly 1 fills ReachWindow only; 0 writes the range marks into the map and repaints the
// marked cells.
void ComputeReach(UnitId id, std::uint8_t countOnly);
// Mode 0 clears the unit's reach marks over the square of radius Speed around it; any other
// mode shows the reach.
void RevealRadarRange(UnitId id, std::uint8_t mode);
