#pragma once
// The tactical view's store of composed terrain cells: the pictures the cell painter made
// (DrawMapPosition in mode 0), each kept with everything the painter read to make it, so the view
// copies one instead of composing it again. A naval picture serves every position that gives the
// painter the same inputs (open sea with the same wave tile, a tinted reach cell, a stretch of
// coast); the space program's are kept for their own position. Units are composed over their
// cell's terrain each time.
//
// Rules a caller relies on:
// - A kept cell is shown only for the same terrain code, the same sea tile and (over jungle) the
//   same jungle tile, in the space program at the same position, with the same label, grid mark, corner-piece overlay,
//   neighbouring ships, neighbours inside the reach or the coverage (for a cell inside either) and canvas state of
//   CellBitmap; anything else composes it afresh. A naval cell inside an area is kept short of its edges: the edges and
//   what lies over them (the label, corner pieces outside jungle) are drawn over a copy each time, from the neighbours
//   as they are then.
// - The store holds at most ComposedCellsLimit() pictures, letting go of those used longest ago.
// - BeginComposedCells, called at the start of each repaint, empties the store when anything the
//   painter reads for every cell changed since the last one: any image list (kit's change count),
//   the program, edition, cell size, sea and land styles, the light-sea setting, nations, font
//   scale, the geography, the unit type table's picture rows (in the space program; a naval
//   cell keeps the rows it reads among its own inputs), or the strategic view's state.
// - A cell whose composition would keep pixels of an earlier one (a sea tile that does not cover
//   the whole cell, a jungle tile that does not cover the texture brush) is never kept.
// - Composing through the store leaves CellBitmap's pen, brush and font as a fresh composition
//   leaves them, and CellBitmap itself holding the cell unless the result says otherwise.
#include "battle/view/painter_internals.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "state/map_grid.h"

// Checks what every cell depends on and empties the store when it changed. Returns false when
// the store cannot be used at all at present (cells are then composed afresh).
bool BeginComposedCells();

// Composes map cell (x, y) as ComposeMapCell does, taking the terrain from the store where it
// can. Returns the bitmap that holds the finished cell (CellBitmap or a kept picture, valid
// until the next call), or null, with nothing drawn, where ComposeMapCell returns false.
const kit::Bitmap* ComposeMapCellKept(int x, int y);

// DrawMapPosition in mode 0: checks the store as BeginComposedCells does, then leaves in CellBitmap
// the terrain of code at (x, y), taken from the store where it can, with what the painter
// returns and the decoded overlay it leaves. Single-cell repaints go through here.
std::uint16_t DrawMapPositionKept(MapCellCode code, int x, int y);

// Empties the store.
void ForgetComposedCells();

// Kept pictures at present, and the most the store keeps at the present cell and view size,
// for tests.
int ComposedCellsKept();
int ComposedCellsLimit();
