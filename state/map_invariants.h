#pragma once
// The invariants of the map and the unit records that every move, selection and phase must
// keep: each unit in use on the map stands in the chain of its own cell, every id on the map is
// a unit in use standing at that cell (and only there), the corner-piece count of each cell's
// terrain code matches its overlay, and (after a move) no range mark is left behind.
// Tests and the soak player share this one checker: "" when all hold, else what broke and where.
#include <bitset>
#include <string>

#include "state/cell_chain.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/ship_geometry.h"
#include "state/unit_objects.h"

struct MapInvariantOptions {
    bool rangeMarksAllowed = false;  // true while a unit's reach is shown
};

inline std::string MapInvariantViolation(MapInvariantOptions options = {}) {
    auto at = [](int x, int y) { return " at " + std::to_string(x) + "," + std::to_string(y); };
    // Runs after every step of the soak player: the units seen are flags, the digits plain
    // arithmetic.
    std::bitset<LastUnitId - FirstUnitId + 1> seen;
    for (int x = 1; x <= MapCols; ++x)
        for (int y = 1; y <= MapRows; ++y) {
            MapCellCode code = MapCells[x][y];
            for (int hops = 0; !IsTerrainCode(code); ++hops) {
                if (!IsUnitCode(code)) return "code " + std::to_string(code) + " names no unit" + at(x, y);
                if (hops > LastUnitId - FirstUnitId) return "the units form a loop" + at(x, y);
                const UnitObject& u = UnitObjects[code];
                // A two-cell ship's second cell is in use while its main object is.
                const UnitObject& owner = UnitObjects[IsCompanionId(code) ? MainIdOfCompanion(code) : code];
                if (!owner.InUse) return "unit " + std::to_string(code) + " is not in use" + at(x, y);
                if (u.X != x || u.Y != y)
                    return "unit " + std::to_string(code) + " stands at " + std::to_string(u.X) + "," +
                           std::to_string(u.Y) + " but is named" + at(x, y);
                if (seen.test(static_cast<std::size_t>(code - FirstUnitId)))
                    return "unit " + std::to_string(code) + " is named twice";
                seen.set(static_cast<std::size_t>(code - FirstUnitId));
                code = u.Background;
            }
            const int ones = code % 10;  // SplitCellCode's Ones and Range
            const bool ranged = code % 100 >= RangeMarkStep;
            const unsigned overlay = OverlayMap[x][y];
            const int pieces = (overlay / 100 != 0) + (overlay % 100 != 0);
            if (ones != pieces)
                return "corner count " + std::to_string(ones) + " but " + std::to_string(pieces) +
                       " pieces in the overlay" + at(x, y);
            if (!options.rangeMarksAllowed && ranged) return "a range mark is left" + at(x, y);
        }
    for (long id = FirstUnitId; id <= LastUnitId; ++id) {
        const UnitObject& u = UnitObjects[id];
        const UnitObject& owner = UnitObjects[IsCompanionId(id) ? MainIdOfCompanion(id) : id];
        if (!owner.InUse || !(IsCompanionId(id) ? IsTwoCellType(owner.TypeId) : true)) continue;
        if (u.X == 0 || u.Y == 0) continue;  // unplaced aircraft, delivered escorts
        if (u.X > MapCols || u.Y > MapRows) return "unit " + std::to_string(id) + " stands off the map";
        if (!IsUnitInChain(static_cast<UnitId>(id), u.X, u.Y))
            return "unit " + std::to_string(id) + " is not in the chain of its cell" + at(u.X, u.Y);
    }
    return "";
}
