#pragma once
// Where a unit points and which cells it covers, and the type categories every rule and painter
// tests. A heading is an octant 0..7 clockwise from east: 0 east (column + 1), 1 south-east,
// 2 south (row + 1), 3 south-west, 4 west, 5 north-west, 6 north, 7 north-east; rows grow
// downwards. A two-cell ship keeps its second cell, the companion object (its id + 100), one
// step behind its bow, so a diagonal ship also reaches into the two other cells of its 2 x 2
// square (its corner cells).
#include <array>
#include <cstdint>

#include "state/map_grid.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

// ---- headings and cells ----

struct HeadingStep {
    int dx = 0;
    int dy = 0;
};
// One cell along a heading; any integer is taken modulo 8.
HeadingStep HeadingVector(int heading);

// The cell of a two-cell ship's companion: the neighbour behind the bow.
void CompanionCell(int x, int y, int heading, int& cx, int& cy);

struct HeadingNeighbour {
    int x = 0;
    int y = 0;
    std::uint8_t corner = 0;  // the corner direction under which the cell sees the ship
};
// The two corner cells of a ship at (x, y) with a diagonal heading; false (out untouched) for
// the orthogonal headings.
bool HeadingNeighbours(int x, int y, std::uint8_t heading, std::array<HeadingNeighbour, 2>& out);

// The companion object of a two-cell ship, and back.
inline UnitId CompanionIdOf(UnitId id) { return static_cast<UnitId>(id + CompanionOffset); }
inline UnitId MainIdOfCompanion(UnitId companion) { return static_cast<UnitId>(companion - CompanionOffset); }
// The second-cell ids of both sides: 60101..60200 and 60301..60400 (slots 1..100 plus 100).
inline bool IsCompanionId(long id) {
    return (id > PlayerIdBase + CompanionOffset && id <= EnemyIdBase) ||
           (id > EnemyIdBase + CompanionOffset && id <= LastUnitId);
}

// A cell of the running map: 1..MapCols x 1..MapRows (never beyond the 100 x 100 grid).
inline bool IsOnMap(int x, int y) {
    return x >= 1 && x <= MapCols && y >= 1 && y <= MapRows && x <= MapSide && y <= MapSide;
}
// A cell of the grid itself, whatever the running map's size.
inline bool IsOnGrid(int x, int y) { return x >= 1 && x <= MapSide && y >= 1 && y <= MapSide; }

// ---- type categories, by the ranges of the type numbers ----

inline bool IsTransportType(int t) { return t >= 0 && t <= 9; }
inline bool IsSubmarineType(int t) { return t >= 10 && t <= 19; }
// Escorts: corvettes, patrol and torpedo boats, frigates (space: explorers, gunboats, frigates).
inline bool IsEscortType(int t) { return t >= 20 && t <= 39; }
inline bool IsWarstarType(int t) { return t >= 35 && t <= 39; }  // space program
inline bool IsDestroyerType(int t) { return t >= 40 && t <= 49; }
inline bool IsCruiserType(int t) { return t >= 50 && t <= 59; }
inline bool IsBattleshipType(int t) { return t >= 60 && t <= 69; }
inline bool IsCarrierType(int t) { return t >= 70 && t <= 79; }
// The big ships 50..79, which the rules place, move and save on two cells in both programs.
inline bool IsTwoCellType(int t) { return t >= 50 && t <= 79; }
inline bool IsAircraftType(int t) { return t >= 80 && t <= 89; }
// The ships 10..79, submarines to carriers; the surface warships 20..69 among them, which fire
// their guns; carriers and aircraft 70..89, which attack from the air.
inline bool IsShipType(int t) { return t >= 10 && t <= 79; }
inline bool IsSurfaceWarshipType(int t) { return t >= 20 && t <= 69; }
inline bool IsCarrierOrAircraftType(int t) { return t >= 70 && t <= 89; }
inline bool IsAuxiliaryType(int t) { return t >= 90 && t <= 99; }
inline bool IsPortArtilleryType(int t) { return t >= 100 && t <= 106; }
inline bool IsRadarType(int t) { return t >= 107 && t <= 109; }
// Port artillery and radars: bought during a mission, placed by the player.
inline bool IsPortInstallationType(int t) { return t >= 100 && t <= 109; }

// ---- type categories, by the sets the type table fills ----

inline bool IsSonarType(int t) { return InSet(SonarTypes, t); }
inline bool IsAntiAirType(int t) { return InSet(AntiAirTypes, t); }
// The naval two-cell classes that have corner pieces and second-cell pictures in the sheets.
inline bool HasTwoCellPictures(int t) { return InSet(TwoCellTypes, t); }
