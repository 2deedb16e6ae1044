// The pictures of the briefing and the medal and insignia sheets are in the naval data tree, large
// enough for the grids they are cut by, with something drawn in every cell; the harbour pictures
// serve the briefing and the score tables alike.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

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

// The harbour pictures stand behind the briefing, the score tables and an aborted mission.
const char* const HarbourPictures[] = {"GOTOVUSA.JPG", "GOTOVGER.JPG", "GOTOVENG.JPG",  "GOTOVJAPAN.JPG",
                                       "GOTOVCAN.JPG", "GOTOVaus.JPG", "GOTOVitaly.JPG"};

double Luminance(kit::Color c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// The score tables lay sixteen silver bars over the picture, from (2, 66 + 34 i) to
// (798, 83 + 34 i); the picture shows in the rows between them. A panel of another screen in
// the picture would show there as a straight edge running down or across many of those rows.
TEST(BriefingArt, TheHarbourPictureShowsNoPanelEdgeBetweenTheScoreTablesBars) {
    constexpr int Left = 2, Right = 798;
    constexpr double MostMeanStep = 15;  // mean change of brightness from one pixel to the next
    std::vector<int> rows;
    for (int i = 0; i < 15; ++i)
        for (int y = 83 + 34 * i; y < 100 + 34 * i; ++y) rows.push_back(y);
    for (const char* file : HarbourPictures) {
        SCOPED_TRACE(file);
        const kit::Bitmap b = kit::LoadJpeg(Tree + "/BMP/MENI2/" + file);
        double worstDown = 0, worstAcross = 0;
        int worstX = 0, worstY = 0;
        for (int x = Left; x + 1 < Right; ++x) {
            double step = 0;
            for (const int y : rows) step += std::abs(Luminance(b.GetPixel(x + 1, y)) - Luminance(b.GetPixel(x, y)));
            step /= double(rows.size());
            if (step > worstDown) worstDown = step, worstX = x;
        }
        for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
            const int y = rows[k];
            if (rows[k + 1] != y + 1) continue;
            double step = 0;
            for (int x = Left; x < Right; ++x)
                step += std::abs(Luminance(b.GetPixel(x, y + 1)) - Luminance(b.GetPixel(x, y)));
            step /= double(Right - Left);
            if (step > worstAcross) worstAcross = step, worstY = y;
        }
        EXPECT_LT(worstDown, MostMeanStep) << "an edge running down at x " << worstX;
        EXPECT_LT(worstAcross, MostMeanStep) << "an edge running across at y " << worstY;
    }
}

// The same picture carries the briefing's texts where that screen places them: the campaign's
// name and OK in yellow want a dark ground, the mission's captions and values in black and red
// a light one.
TEST(BriefingArt, TheHarbourPictureGivesEachBriefingTextAGroundItReadsOn) {
    struct Area {
        const char* what;
        int left, top, right, bottom;
        bool dark;
    };
    const Area areas[] = {
        {"the campaign's name", 21, 13, 240, 35, true},
        {"OK", 568, 546, 785, 585, true},
        {"the mission's name", 275, 14, 500, 47, false},
        {"the objectives", 275, 65, 500, 120, false},
        {"the restriction and the points", 276, 123, 560, 192, false},
        {"the level", 276, 235, 420, 251, false},
        {"the grades and their thresholds", 525, 16, 780, 78, false},
    };
    for (const char* file : HarbourPictures) {
        const kit::Bitmap b = kit::LoadJpeg(Tree + "/BMP/MENI2/" + file);
        for (const Area& a : areas) {
            double sum = 0;
            for (int y = a.top; y < a.bottom; ++y)
                for (int x = a.left; x < a.right; ++x) sum += Luminance(b.GetPixel(x, y));
            const double mean = sum / ((a.right - a.left) * (a.bottom - a.top));
            if (a.dark)
                EXPECT_LT(mean, 90) << file << ": " << a.what;
            else
                EXPECT_GT(mean, 150) << file << ": " << a.what;
        }
    }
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
