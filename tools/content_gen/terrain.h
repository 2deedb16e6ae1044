#pragma once
// Land, sea, ground textures and the texture sheet's name labels and shoals.
#include <string>

#include "tools/coast_scheme.h"
#include "tools/content_gen/image.h"

namespace gen {

// LandTileImages entry: 0 interior land, 1..4 the diagonal pieces, 5..49 the coast pieces.
Image LandTile(int index, int ts, const coast::Scheme& scheme);
// MR_pozMore0 (7 cells with separators) and the wave sheets of 3 x 3 and 6 x 6 cells.
Image SeaSheetPlain(int ts, bool light);
Image SeaSheetWaves(int ts, int cells, bool light);
// The 6 x 6 ground texture of one land tile set (no separators).
Image JungleSheet(int ts, const std::string& set);
// MR_TEX: one row per geography, 18 pairs of cells.
Image TextureSheet(int ts);

}  // namespace gen
