#pragma once
// The map painters: one map position, or one unit over its position, composed into CellBitmap,
// which the views then copy to the screen. This header is what rules call, in game types only;
// the painters' own helpers and the kit-typed hooks are in battle/view/painter_internals.h.
#include <array>
#include <cstdint>

#include "state/checked_array.h"
#include "state/map_grid.h"
#include "state/unit_objects.h"

// ---- map cell painter ----

// One neighbour of a cell that may hold the ship whose corner piece lies in the cell.
struct CornerNeighbour {
    std::int8_t dx = 0;
    std::int8_t dy = 0;
    std::uint8_t half = 0;  // 1 the ship's main cell, 2 its companion's
};
// CornerNeighbours[corner 1..4][1..2]: where to look for the ship, in this order.
using CornerNeighbourTable = CheckedArray<CheckedArray<CornerNeighbour, 1, 2>, 1, 4>;
extern const CornerNeighbourTable CornerNeighbours;

// Composes map position (x, y) with terrain code into CellBitmap; mode 0 tactical, 1 strategic.
// Mode 1 leaves out the place-label pieces: the strategic view writes the names itself.
// Returns 1 when anything beyond sea and coverage shading was drawn, else 0. The space program
// ignores mode (it reads StrategicViewShown) and returns 0. In mode 0 the cell may come from the tactical view's
// store of composed cells: the same pixels and canvas state as composing it afresh.
std::uint16_t DrawMapPosition(MapCellCode code, std::int8_t x, std::int8_t y, std::uint8_t mode);

// ---- unit painter ----

// Composes unit id over its position into CellBitmap. mode as DrawMapPosition; bars draws the
// strength bars and the highlight square; style 0 plain, 1 blended 50 %, 2 blended 25 %. The
// space program always draws bars and plainly.
void DrawUnitObject(std::uint8_t mode, UnitId id, bool bars = true, std::uint8_t style = 0);
// The strength bars at offset (x, y): on CellBitmap when onCell, else straight on EKR.
void DrawStrengthBars(UnitId id, std::uint8_t heading, int x, bool onCell, int y);

// Adds (remove false) or removes the corner pieces of a diagonal two-cell ship in its two corner
// cells (UpdateCornerPieces, battle/corner_pieces.h) and repaints those cells on EKR.
void RedrawUnitWithNeighbours(UnitId id, bool remove);

// Copies CellBitmap to EKR at pixel (px, py), keeping the transient marks shown there intact.
void CopyCellToMapView(int px, int py);
// DrawMapPosition(code, x, y, 0) then CopyCellToMapView(px, py), for a repaint that draws
// nothing over the cell: a picture kept in the store of composed cells goes straight to EKR, and
// CellBitmap may then keep what it held. Its canvas state and the decoded overlay are left as
// DrawMapPosition leaves them.
void ShowMapPosition(MapCellCode code, int x, int y, int px, int py);
// Whether a cell copied to EKR at pixel (px, py) would change none of its pixels: it lies wholly
// outside EKR's clip, or there is no EKR.
bool CellCopyShowsNothing(int px, int py);
// What CopyCellToMapView does beyond the pixels, for a cell at (px, py) whose copy shows nothing:
// the cell is noted as shown and its neighbours in view redraw an edge its marks moved.
void NoteCellCopiedUnseen(int px, int py);
// Notes the cell a copy at (px, py) shows as shown with the present marks, as the copy would,
// without copying: for a caller that repaints a set of cells after changing all their marks.
void NoteCellCopyShown(int px, int py);
