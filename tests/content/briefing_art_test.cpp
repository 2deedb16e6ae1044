// The pictures of the briefing and the medal and insignia sheets are in the naval data tree, large
// enough for the grids they are cut by, with something drawn in every cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/bitmap.h"
#include "platform/picture.h"
#include "tests/support/shots.h"

namespace {

const std::string Tree = std::string(ENGINE_DATA_DIR) + "/marvesh";

// Pixels of the cell that are not the sheet's white.
int DrawnPixels(const kit::Bitmap& sheet, int left, int top, int w, int h) {
    int drawn = 0;
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x)
            if (sheet.GetPixel(x, y) != kit::colors::White) ++drawn;
    return drawn;
}

TEST(BriefingArt, EveryNationHasABackgroundAsLargeAsTheBriefing) {
    for (const char* file : {"GOTOVUSA.JPG", "GOTOVGER.JPG", "GOTOVENG.JPG", "GOTOVJAPAN.JPG", "GOTOVCAN.JPG",
                             "GOTOVaus.JPG", "GOTOVitaly.JPG"}) {
        const std::string path = Tree + "/BMP/MENI2/" + file;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const kit::Bitmap b = kit::LoadJpeg(path);
        EXPECT_GE(b.Width(), 800) << file;
        EXPECT_GE(b.Height(), 600) << file;
    }
    const std::string emblem = Tree + "/BMP/MENI2/ZNAK.BMP";
    ASSERT_TRUE(std::filesystem::exists(emblem));
    EXPECT_EQ(kit::BottomLeftPixel(kit::LoadBmp(emblem)), kit::colors::White) << "its transparent colour";
}

TEST(BriefingArt, TheMedalSheetHoldsSixMedalsAtItsPitch) {
    const std::string path = Tree + "/BMP/MR_MED.BMP";
    ASSERT_TRUE(std::filesystem::exists(path));
    const kit::Bitmap sheet = kit::LoadBmp(path);
    EXPECT_EQ(sheet.Width(), 220);
    EXPECT_EQ(sheet.Height(), 410);
    SaveShot(sheet, "medal_sheet.png", 2);
    for (int m = 0; m < 6; ++m) EXPECT_GT(DrawnPixels(sheet, m % 3 * 71, m / 3 * 101, 70, 100), 70 * 100 / 4) << m;
}

TEST(BriefingArt, TheInsigniaSheetHoldsEightBadgesOneUnderTheOther) {
    const std::string path = Tree + "/BMP/MR_CIN.BMP";
    ASSERT_TRUE(std::filesystem::exists(path));
    const kit::Bitmap sheet = kit::LoadBmp(path);
    EXPECT_GE(sheet.Width(), 51);
    EXPECT_GE(sheet.Height(), 7 * 16 + 15);
    SaveShot(sheet, "insignia_sheet.png", 5);
    for (int k = 0; k < 8; ++k) EXPECT_GT(DrawnPixels(sheet, 0, k * 16, 51, 15), 51 * 15 / 2) << k;
}

}  // namespace
