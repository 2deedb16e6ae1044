#pragma once
// The battle map: 100 x 100 cells of 16-bit codes, indexed [x][y] with x the column, plus the
// corner-piece overlay and five further layers. The running map's size is MapCols x MapRows.
#include <cstdint>

#include "state/checked_array.h"

using MapCellCode = std::uint16_t;

inline constexpr int MapSide = 100;
inline constexpr MapCellCode LineMarkCode = 37000;

using MapGrid = CheckedGrid<std::uint16_t, 1, MapSide, 1, MapSide>;

inline MapGrid MapCells;
inline MapGrid OverlayMap;
inline CheckedArray<MapGrid, 1, 5> MapLayers;

inline std::int32_t MapCols = 96;
inline std::int32_t MapRows = 96;
