// The shipped pictures of the game screen's side column against every display size the naval
// program runs at: each background has its table size and covers the column right of the map,
// and no instrument of it, nor the chart table of the label box under the column, is cut by the
// screen's right or bottom edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/view/game_screen.h"
#include "platform/picture.h"
#include "tests/support/data_tree.h"
#include "tests/support/display_sizes.h"

namespace {

constexpr int Tile = 64;
constexpr int LabelBoxTop = 597;  // the label box is drawn under the column from this row

kit::Bitmap Load(const std::string& file) { return kit::LoadBmp(data_tree::Naval + "/BMP/MENI/" + file); }

// Brass ink (the roses and gauges) is warm; the column's steel is cool.
bool IsBrass(kit::Color c) { return c.r > c.b + 16; }
// The chart table's blueprint blue.
bool IsChart(kit::Color c) { return c.b > c.r + 48; }

TEST(SidePictures, EachBackgroundFitsTheColumnOfEveryDisplaySizeItIsShownAt) {
    SKIP_UNLESS_BUILT({"BMP/MENI/map-poz/Backg-Right-1080.bmp", "BMP/MENI/map-poz/Backg-Right-768-1366.bmp",
                       "BMP/MENI/map-poz/Backg-Right-900jy.bmp", "BMP/MENI/map-poz/Backg-Right-768-1024.bmp",
                       "BMP/MENI/label1024.BMP"});
    const kit::Bitmap labelBox = Load("label1024.BMP");
    for (const display_sizes::Entry& e : display_sizes::ResolutionTable) {
        if (e.alias != 0) continue;
        SCOPED_TRACE(std::to_string(e.width) + " x " + std::to_string(e.height));
        const int shownWidth = e.width - (Tile * e.viewCols + 2);
        const SideBackground bg = SideBackgroundFor(e.slot, 2);
        const kit::Bitmap side = Load(std::string("map-poz/") + bg.file);
        ASSERT_EQ(side.Width(), bg.width);
        ASSERT_EQ(side.Height(), bg.height);
        EXPECT_GE(side.Width(), shownWidth);
        EXPECT_GE(side.Height(), std::min(e.height, LabelBoxTop));
        // Nothing of the instruments at the screen's right edge, above the label box.
        int cut = 0;
        for (int y = 0; y < std::min(e.height, LabelBoxTop); ++y) cut += IsBrass(side.GetPixel(shownWidth - 1, y));
        EXPECT_EQ(cut, 0) << bg.file << " has instrument ink in its last shown column";

        // The label box covers the column's width; its chart table and instruments end inside
        // the screen, on the right and at the bottom.
        EXPECT_GE(labelBox.Width(), shownWidth);
        EXPECT_GE(labelBox.Height(), e.height - LabelBoxTop);
        const int shownHeight = std::min(labelBox.Height(), e.height - LabelBoxTop);
        int edge = 0;
        for (int y = 0; y < shownHeight; ++y) {
            const kit::Color c = labelBox.GetPixel(shownWidth - 1, y);
            edge += IsBrass(c) || IsChart(c);
        }
        for (int x = 0; x < shownWidth; ++x) {
            const kit::Color c = labelBox.GetPixel(x, shownHeight - 1);
            edge += IsBrass(c) || IsChart(c);
        }
        EXPECT_EQ(edge, 0) << "the label box's chart runs into the screen's edge";
    }
}

}  // namespace
