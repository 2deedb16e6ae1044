#pragma once
// The invariants of the map and the unit records that every move, selection and phase must
// keep: each unit in use on the map stands in the chain of its own cell, every id on the map is
// a unit in use standing at that cell (and only there), the corner-piece count of each cell's
// terrain code matches its overlay, and (after a move) no range mark is left behind.
// Tests and the soak player share this one checker: "" when all hold, else what broke and where.
#include <set>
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
    std::set<long> seen;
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
                if (!seen.insert(code).second) return "unit " + std::to_string(code) + " is named twice";
                code = u.Background;
            }
            const CellCodeDigits digits = SplitCellCode(code);
            const unsigned overlay = OverlayMap[x][y];
            const int pieces = (overlay / 100 != 0) + (overlay % 100 != 0);
            if (digits.Ones != pieces)
                return "corner count " + std::to_string(digits.Ones) + " but " + std::to_string(pieces) +
                       " pieces in the overlay" + at(x, y);
            if (!options.rangeMarksAllowed && digits.Range != 0) return "a range mark is left" + at(x, y);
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
