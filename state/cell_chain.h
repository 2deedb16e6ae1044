#pragma once
// The units standing on one map cell. A cell's MapCells word is terrain, or the id of the unit on
// top; each unit's Background holds what lies beneath it, terrain or the id of a unit it stands
// over (an aircraft back over a ship at the end of a turn). Following the Backgrounds from the
// word always ends at one terrain code, the bottom of the chain: that code is the one that
// carries the cell's marks (range, coverage, last-seen markers), whoever stands above it.
#include "state/map_grid.h"
#include "state/unit_objects.h"

// The bottom terrain code of cell (x, y). A chain that names an id outside 60001..60400, or one
// that loops, throws RangeError.
MapCellCode BottomTerrainCode(int x, int y);
// The word that holds the bottom terrain code: MapCells[x][y] itself when no unit stands there,
// else the Background of the lowest unit. Marks are written through it.
MapCellCode& BottomTerrainWord(int x, int y);
// Takes unit id out of the chain of cell (x, y) wherever it sits: on top the cell's word takes
// its Background; beneath another unit, that unit's Background does. Returns false (nothing
// changed) when the unit is not in the chain.
bool TakeUnitFromChain(UnitId id, int x, int y);
// True when unit id is in the chain of cell (x, y).
bool IsUnitInChain(UnitId id, int x, int y);
