#pragma once
// Where a unit may step and how it gets there: the eight headings and the turns between them,
// the rule that big ships may not begin a move astern, the breadth-first path search inside the
// unit's reach, the clamps to the map, and the repair rule behind the REPAIR button. Pure rules
// over the map grids and the unit records; moving and drawing are battle/movement.h's.
//
// Headings and step directions share one octant code 0..7: 0 east (column + 1), 1 south-east,
// 2 south (row + 1), 3 south-west, 4 west, 5 north-west, 6 north, 7 north-east
// (state/ship_geometry.h holds the vectors).
#include <cstdint>

#include "state/checked_array.h"
#include "state/unit_objects.h"

// The cells around a unit that it can reach this turn, offsets -10..10 in both axes: the entry
// for (dx, dy) is at (dx + 10) x 21 + (dy + 10), the unit's own cell at 220; 1 means reachable.
// The reach routine in count mode fills it; the path search only reads it.
inline constexpr int ReachRadius = 10;
inline constexpr int ReachSide = 2 * ReachRadius + 1;
inline CheckedArray<std::uint8_t, 0, ReachSide * ReachSide - 1> ReachWindow;
// The index of offset (dx, dy); an offset outside -10..10 throws RangeError.
int ReachIndex(int dx, int dy);

// One step of a move: the cell entered and the octant of the step that enters it.
struct PathStep {
    std::uint8_t Column = 0;
    std::uint8_t Row = 0;
    std::uint8_t Direction = 0;
};
// Entry 0 is the start cell with the direction of the first step; entries 1..n the steps, n the
// target; the entries after n have column 0.
using MovePathRecord = CheckedArray<PathStep, 0, 10>;
inline MovePathRecord MovePath;

// The headings a turn passes through, one octant at a time, the shorter way round (a half turn
// goes clockwise).
struct HeadingSteps {
    CheckedArray<std::uint8_t, 1, 4> Steps;
    std::uint8_t Count = 0;
};
// A target heading of ComputeHeading asks for the octant from (column, row) toward the target cell.
inline constexpr std::uint8_t ComputeHeading = 127;
void HeadingTo(UnitId id, int column, int row, HeadingSteps& out, std::uint8_t heading, std::uint8_t targetHeading,
               int targetColumn, int targetRow);

// True when the unit stands on the cell of any port of PortList, whoever owns it.
bool IsOnPortCell(UnitId id);
// True when the unit stands in the first or last column or row of the running map.
bool IsOnMapEdge(UnitId id);
// The no-reversing rule: a big ship (types 50..79) may not take either step beside straight
// astern as the first step of a move, unless it stands on a port or the map's edge.
bool IsStepAllowedByHeading(int dx, int dy, int step, UnitId id);
// Breadth-first search from (sx, sy) to (tx, ty) inside ReachWindow, at most depth steps (cut
// to 10): the fewest steps, ties broken by the expansion order. No path leaves entries 1..10
// with column 0.
void SearchPath(UnitId id, int sx, int sy, MovePathRecord& path, int depth, int ty, int tx);

int ClampToMapX(int column);
int ClampToMapY(int row);

// Armour points one repair of the unit restores: 0, 2 or 3.
std::uint8_t FindRepairSource(UnitId id);
// The space program's repair source: points and the kind of source (a unit type, or 1 for a
// station).
struct SpaceRepairSource {
    std::uint8_t Points = 0;
    std::uint8_t Source = 0;
};
SpaceRepairSource SpaceFindRepairSource(UnitId id);
// Enables the game screen's REPAIR button only for a damaged unit that has not acted and has a
// repair source.
void UpdateRepairButton(UnitId id);
