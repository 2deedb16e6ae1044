#pragma once
// The frames a player unit shows between two cells of a move, so ships glide and turn instead
// of jumping, and the turn on the spot before a move. Drawn straight onto the map paint box and
// erased by repainting the cells underneath; the space program has none of it.
#include <cstdint>

#include "state/unit_objects.h"

// One path step's frames: heading before the step, its direction, the unit's cell (column, row),
// the previous path entry, the second cell's cell and the new cell.
void MoveAnimation(UnitId id, int column, int row, std::uint8_t heading, std::uint8_t direction, int previousRow,
                   int previousColumn, int companionRow, int companionColumn, int newRow, int newColumn);
// Turns the unit on its cell from one heading to another, one octant per pause.
void TurnInPlace(UnitId id, std::uint8_t from, std::uint8_t to);
