#include "state/range_masks.h"

#include <algorithm>
#include <cstdlib>

#include "state/game_state.h"
#include "state/map_grid.h"

namespace {

bool InsideShape(int radius, int dx, int dy) {
    const int ax = std::abs(dx), ay = std::abs(dy);
    switch (radius) {
        case 0: return ax + ay <= 1;
        case 1: return ax <= 1 && ay <= 1;
        case 2: return ax + ay <= 2;
        case 3: return ax <= 2 && ay <= 2 && !(ax == 2 && ay == 2);
        case 4: return ax <= 2 && ay <= 2;
        case 5: return !((ax == 3 && ay >= 2) || (ay == 3 && ax >= 2));
        default: return false;
    }
}

}  // namespace

void BuildRangeMasks() {
    for (int r = 0; r <= 5; ++r) {
        const int shape = (SpaceMode && r == 4) ? 5 : r;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) RangeMasks[r][dx][dy] = InsideShape(shape, dx, dy) ? 1 : 0;
    }
}

const RangeMask& RangeMaskFor(int radius) { return RangeMasks[std::clamp(radius, 0, MaxMaskRadius)]; }

void ClearMapLayers() {
    ScrollX = 0;
    ScrollY = 0;
    for (int x = 1; x <= MapCols; ++x)
        for (int y = 1; y <= MapRows; ++y) {
            MapCells[x][y] = 0;
            OverlayMap[x][y] = 0;
            if (!SpaceMode) {
                MapLayers[3][x][y] = 0;
                MapLayers[4][x][y] = 0;
            }
        }
    if (!SpaceMode) {
        WriteGridMarks(9, 3);
        return;
    }
    // The space grid is drawn as map objects: lines every 8 cells, crossings written last.
    for (int x = 1; x <= MapCols; ++x)
        for (int y = 1; y <= MapRows; ++y) {
            if (x % 8 == 0) MapCells[x][y] = 4100;
            if (y % 8 == 0) MapCells[x][y] = 4200;
        }
    for (int x = 8; x <= MapCols; x += 8)
        for (int y = 8; y <= MapRows; y += 8) MapCells[x][y] = 4300;
}

void WriteGridMarks(int majorPeriod, int minorPeriod) {
    for (int x = 1; x <= MapCols; ++x)
        for (int y = 1; y <= MapRows; ++y) {
            const bool minorX = x % minorPeriod == 0 && x % majorPeriod != 0;
            const bool minorY = y % minorPeriod == 0 && y % majorPeriod != 0;
            const bool majorX = x % majorPeriod == 0, majorY = y % majorPeriod == 0;
            std::uint16_t mark = MapLayers[4][x][y];
            if (minorX) mark = 1;
            if (minorY) mark = 2;
            if (minorX && minorY) mark = 3;
            if (majorX && !majorY) mark = static_cast<std::uint16_t>(mark + 10);
            if (majorY && !majorX) mark = static_cast<std::uint16_t>(mark + 20);
            if (majorX && majorY) mark = static_cast<std::uint16_t>(mark + 30);
            MapLayers[4][x][y] = mark;
        }
}
