// The sprite-sheet cutter: the bytes as a sheet, cut by grids of several cell sizes, counts and
// left offsets, as the map and unit lists are.
#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "state/sprite_sheets.h"
#include "tests/fuzz/harness.h"

FUZZ_HARNESS(sprite_sheet) {
    struct Grid {
        int cell, lastRow, lastColumn, xOffset;
    };
    static constexpr Grid grids[] = {{8, 0, 0, 0}, {8, 2, 3, 0}, {5, 1, 7, 3}, {42, 0, 4, 0}, {64, 0, 6, 0}};
    BeginFuzzRun(false);
    WriteGameFile("BMP/SHEET.BMP", data, size);
    for (const Grid& g : grids) {
        kit::ImageList list(g.cell, g.cell, true);
        kit::Bitmap templ(g.cell, g.cell);
        AcceptClearErrors(
            [&] { CutSheetIntoImageList(list, g.lastRow, g.lastColumn, templ, "\\BMP\\", "SHEET", false, g.xOffset); });
    }
}
