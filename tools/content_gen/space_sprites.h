// The space program's sprite sheets, all at 42-pixel cells, drawn from the classes of
// space_unit_table.h. Every sheet goes to <data folder>/BMP under the name the space loader reads ("ss" before
// the names it gives without a folder). Grids: one-pixel separators (pitch = cell + 1) from
// (0, 0); the 16 background tiles of ssMR_POZ lie in one row; terrain sheets ssMR_ZEM<n> are
// 25 rows of 10 tiles.
#pragma once

#include <filesystem>

#include "tools/content_gen/space_unit_table.h"

namespace gen {

// Writes every sheet; returns true when one of them failed (the failure is printed).
bool WriteSpaceSheets(const std::filesystem::path& root);

}  // namespace gen
