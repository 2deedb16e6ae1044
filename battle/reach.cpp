#include "battle/reach.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "battle/movement_rules.h"
#include "battle/view/map_painters.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/ship_geometry.h"
#include "state/unit_objects.h"

namespace {

// The reach is found column by column of the window around the unit: bit dy + 10 of column
// dx + 10 stands for the cell at offset (dx, dy), so one step of the reach is a few shifts.
using ColumnBits = std::uint32_t;
using WindowBits = std::array<ColumnBits, ReachSide>;
constexpr ColumnBits AllRows = (ColumnBits{1} << ReachSide) - 1;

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

// The eight steps, columns outer and rows inner, with the corner a diagonal step points to as
// the overlay numbers them: 1 (-1, -1), 2 (+1, -1), 3 (+1, +1), 4 (-1, +1); 0 orthogonal.
struct Neighbour {
    int i, j;
    std::uint8_t corner;
};
constexpr Neighbour Neighbours[8] = {
    {-1, -1, 1}, {-1, 0, 0}, {-1, 1, 4}, {0, -1, 0}, {0, 1, 0}, {1, -1, 2}, {1, 0, 0}, {1, 1, 3},
};

// Whether composing cell (x, y) into CellBitmap leaves nothing behind but CellBitmap's pixels,
// once the overlay the painter would leave decoded is decoded here: no canvas state changed by a
// highlight square, no font of the space program's place names.
bool ComposingLeavesOnlyPixels(int x, int y, MapCellCode top, MapCellCode bottom) {
    if (SpaceMode) return false;
    MapCellCode code = bottom;
    if (IsUnitCode(top)) {
        const UnitObject& u = UnitObjects[top];
        if (u.Visible && (u.Highlight == 1 || u.Highlight == 2)) return false;
        code = u.Background;
        x = u.X;
        y = u.Y;
    }
    if (IsTerrainCode(code)) {
        const int ones = SplitCellCode(code).Ones;
        if (ones > 0 && ones <= MaxCornerDigit && IsOnMap(x, y)) DecodeOverlayCell(x, y);
    }
    return true;
}

void RepaintCell(int x, int y, MapCellCode bottom) {
    const MapCellCode top = MapCells[x][y];
    const int px = (x - ScrollX - 1) * TileSize, py = (y - ScrollY - 1) * TileSize;
    // A cell outside the view is composed only for what its copy does beyond the pixels.
    if (CellCopyShowsNothing(px, py) && ComposingLeavesOnlyPixels(x, y, top, bottom)) {
        NoteCellCopiedUnseen(px, py);
        return;
    }
    if (!IsUnitCode(top)) {
        ShowMapPosition(bottom, x, y, px, py);
        return;
    }
    DrawUnitObject(0, top, true, 0);
    CopyCellToMapView(px, py);
}

// The cells whose range mark changed, repainted once all marks are set: each is composed once
// with its final edges, and is noted as shown first, so a cell repainted earlier does not
// recompose a neighbour that is repainted after it. Cells outside the set whose edges moved are
// still recomposed by the copy's edge refresh.
class MarkedCells {
public:
    void Add(int x, int y, MapCellCode bottom) { cells_.push_back(Cell{x, y, bottom}); }
    void Repaint() const {
        for (const Cell& c : cells_) NoteCellCopyShown((c.x - ScrollX - 1) * TileSize, (c.y - ScrollY - 1) * TileSize);
        for (const Cell& c : cells_) RepaintCell(c.x, c.y, c.bottom);
    }

private:
    struct Cell {
        int x, y;
        MapCellCode bottom;
    };
    std::vector<Cell> cells_;
};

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

    // What each cell of the square lets in, the same from every side: open holds the cells the
    // reach may enter; pieces[k] the cells a diagonal step toward corner k may not leave.
    WindowBits open{};
    std::array<WindowBits, 5> pieces{};
    const int dx0 = std::max(-radius, 1 - u.X), dx1 = std::min(radius, std::min<int>(MapCols, MapSide) - u.X);
    const int dy0 = std::max(-radius, 1 - u.Y), dy1 = std::min(radius, std::min<int>(MapRows, MapSide) - u.Y);
    for (int dx = dx0; dx <= dx1; ++dx) {
        const int x = u.X + dx;
        const auto& cells = MapCells[x];
        const auto& overlay = OverlayMap[x];
        for (int dy = dy0; dy <= dy1; ++dy) {
            const int y = u.Y + dy;
            const ColumnBits bit = ColumnBits{1} << (dy + ReachRadius);
            const MapCellCode top = cells[y];
            if (overlay[y] == 0 && top == 0) {
                open[dx + ReachRadius] |= bit;  // open sea
                continue;
            }
            if (overlay[y] != 0) {
                DecodeOverlayCell(x, y);
                // The count sees the pieces of ships the player has not seen as well.
                for (const OverlayPiece& e : DecodedOverlay.Entries)
                    if (e.Corner >= 1 && e.Corner <= 4 && (e.Hidden == 0 || counting))
                        pieces[e.Corner][dx + ReachRadius] |= bit;
            }
            if (!MayEnterPast(top, counting)) continue;
            const MapCellCode* bottom = BottomWordOrNull(x, y);
            if (bottom == nullptr) continue;
            if (*bottom != 0) {
                const DecodedCellRecord cell = DecodeTerrainCode(*bottom, SpaceMode != 0);
                if (!counting && cell.RangeMark == 1) continue;
                if (cell.IsLand && !aircraft) continue;
                // A mark must leave the code a terrain code (class 599 has no room for it).
                if (cell.RangeMark == 0 && *bottom + RangeMarkStep > LastTerrainCode) continue;
            }
            open[dx + ReachRadius] |= bit;
        }
    }

    // Breadth first, one step at a time: the cells one step from the last step's cells that
    // are open and not yet taken. The whole reach is found before anything is written, so a
    // cell that can't be read leaves the map as it was.
    WindowBits taken{}, frontier{};
    taken[ReachRadius] = frontier[ReachRadius] = ColumnBits{1} << ReachRadius;
    for (int step = 1; step <= radius; ++step) {
        WindowBits next{};
        for (const Neighbour& nb : Neighbours) {
            if (step == 1 && !IsStepAllowedByHeading(nb.i, nb.j, step, id)) continue;
            // pieces[0] stays empty: orthogonal steps are never cut.
            const WindowBits& cut = pieces[nb.corner];
            const int up = nb.j > 0 ? 1 : 0, down = nb.j < 0 ? 1 : 0;
            for (int c = std::max(0, -nb.i); c < ReachSide - std::max(0, nb.i); ++c)
                next[c + nb.i] |= ((frontier[c] & ~cut[c]) << up) >> down;
        }
        bool grew = false;
        for (int c = 0; c < ReachSide; ++c) {
            next[c] &= open[c] & ~taken[c] & AllRows;
            taken[c] |= next[c];
            grew = grew || next[c] != 0;
        }
        if (!grew) break;
        frontier = next;
    }
    taken[ReachRadius] &= ~(ColumnBits{1} << ReachRadius);

    MarkedCells marked;
    for (int c = 0; c < ReachSide; ++c)
        for (ColumnBits bits = taken[c]; bits != 0; bits &= bits - 1) {
            const int r = std::countr_zero(bits);
            if (counting) {
                ReachWindow[c * ReachSide + r] = 1;
                continue;
            }
            // Shown: the tens digit of the cell's bottom terrain code rises by 5, and the cell is
            // repainted with its range mark.
            const int x = u.X + c - ReachRadius, y = u.Y + r - ReachRadius;
            MapCellCode& bottom = *BottomWordOrNull(x, y);
            bottom = static_cast<MapCellCode>(bottom + RangeMarkStep);
            marked.Add(x, y, bottom);
        }
    marked.Repaint();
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
    MarkedCells marked;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            // The mark sits in the bottom terrain code, whoever stands above it.
            MapCellCode* bottom = BottomWordOrNull(x, y);
            if (bottom == nullptr || SplitCellCode(*bottom).Range != 1) continue;
            *bottom = static_cast<MapCellCode>(*bottom - RangeMarkStep);
            marked.Add(x, y, *bottom);
        }
    marked.Repaint();
}
