#pragma once
// Drawing the naval unit classes.
#include <cairo.h>

#include "tools/content_gen/image.h"
#include "tools/content_gen/unit_table.h"

namespace gen {

// Side 0 the player, 1 the computer.
// Top view, bow toward +x, centred on the origin, in 64-pixel cell units.
void DrawUnitTop(cairo_t* cr, const UnitArt& u, int side, int column);
// Side view for the large pictures, 120 x 33.
Image DrawUnitSide(const UnitArt* u);

}  // namespace gen
