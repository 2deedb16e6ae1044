#include "battle/reach.h"

#include <algorithm>
#include <array>

#include "battle/movement_rules.h"
#include "battle/view/map_painters.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/ship_geometry.h"
#include "state/unit_objects.h"

namespace {

struct ReachCell {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
};

// The cells of one reach: at most the 440 cells of the window around the unit.
using ReachCells = CheckedArray<ReachCell, 0, ReachSide * ReachSide - 2>;

// The player-range ids a reach passes over, as the fire rule does: slots 91..99.
bool IsPassablePlayerId(MapCellCode code) { return code >= PlayerIdBase + 91 && code <= PlayerIdBase + 99; }

// The word holding the bottom terrain code of (x, y), or nullptr when the cell, or a unit of its
// chain, names a code that is no unit: the reach leaves such a corrupt cell alone.
MapCellCode* BottomWordOrNull(int x, int y) {
    MapCellCode* word = &MapCells[x][y];
    for (int hops = 0; !IsTerrainCode(*word); ++hops) {
        if (!IsUnitCode(*word) || hops > LastUnitId - FirstUnitId) return nullptr;
        word = &UnitObjects[*word].Background;
    }
    return word;
}

// Whether a reach may enter a cell by what stands on it: open terrain, a player id of slots
// 91..99, or (shown, not counted) a computer unit the player has not seen.
bool MayEnterPast(MapCellCode top, bool countOnly) {
    if (IsTerrainCode(top)) return true;
    if (countOnly || !IsUnitCode(top)) return false;
    if (IsPassablePlayerId(top)) return true;
    if (top <= EnemyIdBase) return false;  // own units and their second cells
    return UnitObjects[top].Visible == 0;
}

// The corner a diagonal step points to, as the overlay numbers them: 1 (-1, -1), 2 (+1, -1),
// 3 (+1, +1), 4 (-1, +1); 0 for an orthogonal step.
std::uint8_t CornerOfStep(int dx, int dy) {
    if (dx == 0 || dy == 0) return 0;
    if (dy < 0) return dx < 0 ? 1 : 2;
    return dx > 0 ? 3 : 4;
}

void RepaintCell(int x, int y, MapCellCode bottom) {
    const MapCellCode top = MapCells[x][y];
    if (IsUnitCode(top))
        DrawUnitObject(0, top, true, 0);
    else
        DrawMapPosition(bottom, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
    CopyCellToMapView((x - ScrollX - 1) * TileSize, (y - ScrollY - 1) * TileSize);
}

// The reach's radius: Speed, in the space program no more than the unit's energy, and never
// beyond the reach window.
int ReachRadiusOf(const UnitObject& u) {
    int r = u.Speed;
    if (SpaceMode) r = std::min<int>(r, u.FifthValue);
    return std::min(r, ReachRadius);
}

}  // namespace

void ComputeReach(UnitId id, std::uint8_t countOnly) {
    const UnitObject& u = UnitObjects[id];
    const bool counting = countOnly != 0;
    // Cleared whatever follows, so a unit that cannot move never inherits another's reach.
    ReachWindow.Fill(0);
    const int radius = ReachRadiusOf(u);
    if (radius == 0 || !IsOnMap(u.X, u.Y)) return;
    const bool aircraft = IsAircraftType(u.TypeId);

    // 1 for a cell taken into the reach, 2 for the unit's own cell.
    std::array<std::uint8_t, ReachSide * ReachSide> taken{};
    taken[ReachIndex(0, 0)] = 2;
    ReachCells frontier, next, found;
    frontier[0] = ReachCell{u.X, u.Y};
    int frontierCount = 1, foundCount = 0;

    // The whole reach is found before anything is written, so a cell that can't be read leaves
    // the map as it was.
    for (int step = 1; step <= radius && frontierCount > 0; ++step) {
        int nextCount = 0;
        for (int f = 0; f < frontierCount; ++f) {
            const int cx = frontier[f].x, cy = frontier[f].y;
            const bool pieces = OverlayMap[cx][cy] != 0;
            if (pieces) DecodeOverlayCell(cx, cy);
            const OverlayPiece e1 = DecodedOverlay.Entries[1], e2 = DecodedOverlay.Entries[2];
            for (int i = -1; i <= 1; ++i)
                for (int j = -1; j <= 1; ++j) {
                    if (i == 0 && j == 0) continue;
                    const int x = cx + i, y = cy + j;
                    if (!IsOnMap(x, y)) continue;
                    const int w = ReachIndex(x - u.X, y - u.Y);
                    if (taken[w] != 0) continue;
                    if (!IsStepAllowedByHeading(i, j, step, id)) continue;
                    if (!MayEnterPast(MapCells[x][y], counting)) continue;
                    const MapCellCode* bottom = BottomWordOrNull(x, y);
                    if (bottom == nullptr) continue;
                    const DecodedCellRecord cell = DecodeTerrainCode(*bottom, SpaceMode != 0);
                    if (!counting && cell.RangeMark == 1) continue;
                    if (cell.IsLand && !aircraft) continue;
                    // A mark must leave the code a terrain code (class 599 has no room for it).
                    if (cell.RangeMark == 0 && *bottom + RangeMarkStep > LastTerrainCode) continue;
                    if (pieces) {
                        // A diagonal ship's corner piece across this step blocks it; the count
                        // sees the pieces of ships the player has not seen as well.
                        const std::uint8_t k = CornerOfStep(i, j);
                        auto blocks = [&](const OverlayPiece& e) {
                            return k != 0 && e.Corner == k && (e.Hidden == 0 || counting);
                        };
                        if (blocks(e1) || blocks(e2)) continue;
                    }
                    taken[w] = 1;
                    next[nextCount++] = ReachCell{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
                    found[foundCount++] = next[nextCount - 1];
                }
        }
        std::swap(frontier, next);
        frontierCount = nextCount;
    }

    if (counting) {
        for (int w = 0; w < ReachSide * ReachSide; ++w) ReachWindow[w] = taken[w] == 1 ? 1 : 0;
        return;
    }
    // Shown: the tens digit of each cell's bottom terrain code rises by 5, and the cell is
    // repainted with its range mark.
    for (int n = 0; n < foundCount; ++n) {
        const int x = found[n].x, y = found[n].y;
        MapCellCode& bottom = *BottomWordOrNull(x, y);
        bottom = static_cast<MapCellCode>(bottom + RangeMarkStep);
        RepaintCell(x, y, bottom);
    }
}

void RevealRadarRange(UnitId id, std::uint8_t mode) {
    if (mode != 0) {
        ComputeReach(id, 0);
        return;
    }
    const UnitObject& u = UnitObjects[id];
    const int r = u.Speed;
    const int x0 = std::max(1, u.X - r), x1 = std::min<int>(std::min<int>(MapCols, MapSide), u.X + r);
    const int y0 = std::max(1, u.Y - r), y1 = std::min<int>(std::min<int>(MapRows, MapSide), u.Y + r);
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            // The mark sits in the bottom terrain code, whoever stands above it.
            MapCellCode* bottom = BottomWordOrNull(x, y);
            if (bottom == nullptr || SplitCellCode(*bottom).Range != 1) continue;
            *bottom = static_cast<MapCellCode>(*bottom - RangeMarkStep);
            RepaintCell(x, y, *bottom);
        }
}
