#pragma once
// The movement reach: the cells a unit can reach this turn. Shown, it lives in the map itself
// as a range mark in the terrain codes (the tens digit raised by 5), which the cell painter draws
// and which is the only set of cells a right click accepts as a destination; counted, it fills
// ReachWindow for the path search.
#include <cstdint>

#include "state/unit_objects.h"

// countOnly 1 fills ReachWindow only; 0 writes the range marks into the bottom terrain codes of
// the cells (state/cell_chain.h) and repaints the marked cells. The radius is Speed (in the space
// program no more than the energy, FifthValue), cut to the window's 10. ReachWindow is cleared
// first in both modes, also for a unit that cannot move. The shown reach passes over computer
// units the player has not seen, the counted one does not. Cells that name no unit, and codes
// that a mark would carry out of the terrain range, are never taken; the reach is found whole
// before anything is written.
void ComputeReach(UnitId id, std::uint8_t countOnly);
// Mode 0 clears every reach mark over the square of radius Speed around the unit, whoever stands
// on the cell, and repaints those cells; any other mode shows the reach.
void RevealRadarRange(UnitId id, std::uint8_t mode);
