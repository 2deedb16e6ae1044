#pragma once
// The 7 x 7 range patterns of radius 0..5 laid over the map around a unit, and the clearing of
// the map grids before a map loads, which also writes the grid marks for the cell painter.
#include <cstdint>

#include "state/checked_array.h"

// RangeMasks[radius][dx][dy]: 1 when (x + dx, y + dy) is inside the range of that radius.
using RangeMask = CheckedArray<CheckedArray<std::uint8_t, -3, 3>, -3, 3>;
inline CheckedArray<RangeMask, 0, 5> RangeMasks;
inline constexpr int MaxMaskRadius = 5;

// The mask of a radar range: a range above 5 (a starting technology can raise one that far)
// takes the widest mask there is, radius 5.
const RangeMask& RangeMaskFor(int radius);

// Rebuilds the masks; the space program's radius 4 takes the 37-cell shape of radius 5.
void BuildRangeMasks();
// Resets the scroll origin, clears the grids over the map size still in force and writes the
// grid marks (the space program writes its grid into the map cells instead).
void ClearMapLayers();
// Grid marks in map layer 4 over 1..MapCols x 1..MapRows: ones digit for the minor lines, tens
// digit for the major ones.
void WriteGridMarks(int majorPeriod, int minorPeriod);
