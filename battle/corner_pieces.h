#pragma once
// The corner pieces of diagonal two-cell ships: a diagonal ship's picture reaches into the two
// other cells of its 2 x 2 square. Each such cell names the piece in OverlayMap and counts the
// pieces in the ones digit of its terrain code (the code at the bottom of the cell's chain of
// units, state/cell_chain.h), which the cell painter reads to draw them.
#include <array>
#include <cstdint>

#include "state/map_grid.h"
#include "state/unit_objects.h"

struct CornerCellChange {
    int x = 0;
    int y = 0;
    UnitId unitThere = 0;  // the unit on top of the cell, 0 none
    MapCellCode code = 0;  // the cell's terrain code after the change
};

// Adds (remove false) or removes the corner pieces of unit id in its two corner cells and
// returns how many cells it touched (0 for an orthogonal heading); the cells are in out[0..n-1].
// Cells off the 100 x 100 grid are skipped. The count digit follows the pieces actually named:
// it never drops below 0 and never exceeds the two overlay entries.
int UpdateCornerPieces(UnitId id, bool remove, std::array<CornerCellChange, 2>& out);
