// The lines of the space program's level chart file: the entries they give and the ones refused
// before any of their numbers index a picture, an insignia or the unit table.
#include "space/level_chart.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(LevelChartLines, EachLineGivesAnEntryOrIsRefusedBeforeItIndexesAnything) {
    struct Case {
        const char* line;
        std::optional<LevelChartEntry> entry;  // none for a refused line or a line of blanks
        bool bad;
    };
    const Case cases[] = {
        // Units of the three panels, with what follows the four numbers ignored.
        {"1 3 1 20 Explorer", LevelChartEntry{1, 3, 1, 20}, false},
        {"2 3 4 53 Cruiser", LevelChartEntry{2, 3, 4, 53}, false},  // a two-cell ship in rows 4 and 5
        {"3 5 5 88", LevelChartEntry{3, 5, 5, 88}, false},
        {"  1\t1 1 109  ", LevelChartEntry{1, 1, 1, 109}, false},  // blanks and tabs between
        // Items placed by pixels: a frame (picture 10) and insignia 0..7.
        {"10 80 0 10 frame", LevelChartEntry{10, 80, 0, 10}, false},
        {"20 20 19 0", LevelChartEntry{20, 20, 19, 0}, false},
        {"30 255 255 7", LevelChartEntry{30, 255, 255, 7}, false},
        {"", std::nullopt, false},
        {"   ", std::nullopt, false},
        // Short lines and items that are no numbers.
        {"1 3 1", std::nullopt, true},
        {"1", std::nullopt, true},
        {"1 3 x 20", std::nullopt, true},
        {"1 3 1 20x", std::nullopt, true},
        {"1 -3 1 20", std::nullopt, true},
        {"1 3 1 99999999999999999999", std::nullopt, true},
        // Groups, columns, rows and unit types outside their ranges.
        {"0 3 1 20", std::nullopt, true},
        {"4 3 1 20", std::nullopt, true},
        {"15 3 1 2", std::nullopt, true},
        {"1 0 1 20", std::nullopt, true},
        {"1 6 1 20", std::nullopt, true},
        {"1 3 0 20", std::nullopt, true},
        {"1 3 6 20", std::nullopt, true},
        {"1 3 5 50", std::nullopt, true},  // a two-cell ship's second picture would leave the panel
        {"1 3 5 79", std::nullopt, true},
        {"1 3 5 80", LevelChartEntry{1, 3, 5, 80}, false},
        {"1 3 1 0", std::nullopt, true},
        {"1 3 1 110", std::nullopt, true},
        {"2 3 1 255", std::nullopt, true},
        // Pixel offsets past a byte, and pictures that are neither an insignia nor the frame.
        {"10 256 0 1", std::nullopt, true},
        {"10 0 256 1", std::nullopt, true},
        {"20 20 19 8", std::nullopt, true},
        {"20 20 19 9", std::nullopt, true},
        {"30 20 19 11", std::nullopt, true},
    };
    for (const Case& c : cases) {
        const LevelChartLine l = ParseLevelChartLine(c.line);
        EXPECT_EQ(l.Entry, c.entry) << '"' << c.line << '"';
        EXPECT_EQ(!l.Fault.empty(), c.bad) << '"' << c.line << "\": " << l.Fault;
    }
}

}  // namespace
