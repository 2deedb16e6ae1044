#include "battle/corner_pieces.h"

#include "state/cell_chain.h"
#include "state/engine_calls.h"
#include "state/map_cells.h"
#include "state/ship_geometry.h"

int UpdateCornerPieces(UnitId id, bool remove, std::array<CornerCellChange, 2>& out) {
    const UnitObject& u = UnitObjects[id];
    std::array<HeadingNeighbour, 2> cells;
    if (!HeadingNeighbours(u.X, u.Y, u.Heading, cells)) return 0;

    int n = 0;
    for (const HeadingNeighbour& c : cells) {
        if (!IsOnGrid(c.x, c.y)) continue;
        const MapCellCode here = MapCells[c.x][c.y];
        const UnitId unit = IsUnitCode(here) ? here : 0;
        // The count digit sits in the terrain code at the bottom of the cell's chain.
        MapCellCode& word = BottomTerrainWord(c.x, c.y);
        int b = word;

        DecodeOverlayCell(c.x, c.y);
        const OverlayPiece e1 = DecodedOverlay.Entries[1];
        const OverlayPiece e2 = DecodedOverlay.Entries[2];
        int code1 = e1.Code, code2 = e2.Code;

        if (remove) {
            bool cleared = true;
            if (code1 != 0 && code2 == 0)
                code1 = 0;
            else if (code1 == 0 && code2 != 0)
                code2 = 0;
            else if (code1 != 0 && code2 != 0 && e1.Corner == c.corner)
                code1 = 0;
            else if (code1 != 0 && code2 != 0 && e2.Corner == c.corner)
                code2 = 0;
            else
                cleared = false;  // no piece to take away: the count stays
            if (cleared) b -= 1;
        } else {
            int slot = code1 != 0 ? 2 : 1;
            int delta = 0;
            if (code1 != 0 && e1.Corner == c.corner) {
                slot = 1;
                delta = -1;
            } else if (code2 != 0 && e2.Corner == c.corner) {
                slot = 2;
                delta = -1;
            } else if (code1 != 0 && code2 != 0) {
                delta = -1;  // both entries taken: the new piece replaces the second
            }
            const int tens = u.PieceRow + (IsPlayerUnit(id) ? 0 : 5);
            const int ones = c.corner + (u.Visible ? 4 : 0);
            (slot == 1 ? code1 : code2) = tens * 10 + ones;
            b += 1 + delta;
        }
        OverlayMap[c.x][c.y] = static_cast<std::uint16_t>(code1 * 100 + code2);
        word = static_cast<MapCellCode>(b);
        out[n++] = CornerCellChange{c.x, c.y, unit, static_cast<MapCellCode>(b)};
    }
    return n;
}

void PlaceCornerPiecesOfDiagonalShips() {
    for (const UnitId base : {PlayerIdBase, EnemyIdBase}) {
        const int count = base == PlayerIdBase ? PlayerUnitCount : EnemyUnitCount;
        for (int slot = 1; slot <= count && slot <= SideSlots; ++slot) {
            const UnitId id = static_cast<UnitId>(base + slot);
            const UnitObject& u = UnitObjects[id];
            if (!u.InUse || u.X == 0 || !IsTwoCellType(u.TypeId) || u.Heading % 2 == 0) continue;
            std::array<CornerCellChange, 2> cells;
            UpdateCornerPieces(id, false, cells);
        }
    }
}
