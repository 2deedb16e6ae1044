#pragma once
// The naval program's resolution table as tests need it: the 25 display sizes in their order,
// the map view each entry gives with 64-pixel cells, and the entry a size is switched to. An
// entry with an alias is never run at: the program switches the display to the alias entry's
// size (the alias's own alias is not followed). The space program runs at 800 x 600 only.
#include <array>

namespace display_sizes {

struct Entry {
    int slot, width, height;
    int viewCols, viewRows;  // 0 when the entry is not used itself
    int alias;               // 0: used itself; else the entry whose size is used instead
};

inline constexpr std::array<Entry, 25> ResolutionTable{{
    {1, 1680, 1050, 20, 16, 0}, {2, 1600, 1200, 0, 0, 17}, {3, 1600, 900, 20, 14, 0},   {4, 1400, 1050, 0, 0, 5},
    {5, 1366, 768, 17, 12, 0},  {6, 1360, 768, 17, 12, 0}, {7, 1280, 768, 16, 12, 0},   {8, 1280, 720, 16, 11, 0},
    {9, 1280, 1024, 0, 0, 12},  {10, 1280, 960, 0, 0, 12}, {11, 1152, 864, 0, 0, 12},   {12, 1024, 768, 12, 12, 0},
    {13, 1280, 600, 0, 0, 12},  {14, 1024, 600, 0, 0, 12}, {15, 800, 600, 0, 0, 12},    {16, 1280, 800, 0, 0, 5},
    {17, 1440, 900, 18, 14, 0}, {18, 1920, 1200, 0, 0, 3}, {19, 1920, 1080, 24, 16, 0}, {20, 2560, 1440, 0, 0, 8},
    {21, 3840, 2160, 0, 0, 19}, {22, 2560, 1080, 0, 0, 5}, {23, 1920, 1200, 0, 0, 3},   {24, 3440, 1440, 0, 0, 3},
    {25, 1536, 864, 0, 0, 5},
}};

// The entry whose size and view the naval program runs with on a desktop of this entry's size.
inline const Entry& RunningEntry(const Entry& desktop) {
    return desktop.alias == 0 ? desktop : ResolutionTable[static_cast<std::size_t>(desktop.alias - 1)];
}

inline constexpr int SpaceWidth = 800, SpaceHeight = 600;

}  // namespace display_sizes
