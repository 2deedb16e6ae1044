#pragma once
// The space program's level chart: the sample units and rank insignia in the three level panels
// (CADET, CAPTAIN, ADMIRAL) of its level screen, read from the shipped text file
// AppFolder + "/BAZE/LEVEL.TXT" at each paint.
//
// A line holds four blank-separated decimal numbers, group, x, y and picture; what follows them
// is ignored. Lines of blanks are passed over.
// - Group 1, 2 or 3: a unit of that panel in column x and row y (1..5 each), picture its unit type
//   (1..UnitTypeCount), drawn heading 6 from PlayerUnitImages; a two-cell ship (types 50..79) adds
//   its second picture one row lower, so it must start in rows 1..4.
// - Group 10, 20 or 30: an item of panel group / 10, x pixels right of the panel's first column
//   and y pixels down from 74 above its first row (0..255 each); picture 10 a grey frame of
//   51 x 15 pixels, 0..7 that picture of InsigniaImages.
//
// Rules a caller relies on:
// - A bad line (fewer than four numbers, an item that is no number, a value outside the ranges
//   above) draws nothing; the other lines are drawn. The chart's bad lines are told in one
//   message naming the file, its first bad line and how many more there are, once in the run;
//   a missing file is told the same way and the panels are drawn empty. Nothing is thrown.
// - No number of the file indexes a picture, an insignia or the unit table before it is checked.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* LevelChartFile = "/BAZE/LEVEL.TXT";
// The panels' fill, a dark blue-grey.
inline constexpr std::uint8_t LevelPanelRed = 52, LevelPanelGreen = 55, LevelPanelBlue = 80;
inline constexpr int LevelPanelCells = 5;       // columns and rows of a panel
inline constexpr int FramePicture = 10;         // an item drawn as a grey frame
inline constexpr int InsigniaPictureCount = 8;  // insignia pictures 0..7

struct LevelChartEntry {
    std::uint8_t Group = 0, X = 0, Y = 0, Picture = 0;
    bool operator==(const LevelChartEntry&) const = default;
};

// One line of the chart file: its entry, or what is wrong with it (both empty for a line of
// blanks).
struct LevelChartLine {
    std::optional<LevelChartEntry> Entry;
    std::string Fault;
};
LevelChartLine ParseLevelChartLine(std::string_view line);

// The good entries of the chart file in file order; a bad or missing file is told once (see
// above).
std::vector<LevelChartEntry> ReadLevelChart();

// Fills the three panels and draws the chart of the file on the space level screen's canvas.
void DrawLevelChart();
