// The loading screen's and the backdrop's pictures, the badge and the two marks are in the built
// naval data tree, each large enough for the screen that draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/data_path.h"
#include "platform/picture.h"

namespace {

struct Expected {
    const char* path;  // as the screens name it under the data folder
    int width, height;
};

TEST(SplashArt, EveryPictureOfTheSplashAndTheBackdropIsThereAtItsSize) {
    const std::string root = kit::DataPath::Root();
    kit::DataPath::SetRoot(std::string(ENGINE_DATA_DIR) + "/marvesh");
    const Expected pictures[] = {
        {"\\BMP\\MENI2\\sareni1920.JPG", 1920, 1080},
        {"\\BMP\\MENI2\\sareni1600.JPG", 1600, 900},
        {"\\BMP\\MENI2\\sareni1024.JPG", 1024, 768},
        {"\\BMP\\MENI2\\sareni1440.JPG", 1440, 900},
        // Drawn 130 (150 on 1280 x 720) pixels higher, it still reaches the bottom of the screen.
        {"\\BMP\\MENI2\\sareni1366.JPG", 1366, 900},
        {"\\BMP\\MENI\\ram1920.jpg", 1920, 1080},
        {"\\BMP\\MENI\\ram1600.jpg", 1600, 900},
        {"\\BMP\\MENI\\ram1024.jpg", 1024, 768},
        {"\\BMP\\MENI\\ram1440.jpg", 1440, 900},
        {"\\BMP\\MENI\\ram1366.jpg", 1366, 768},
        {"\\BMP\\MENI2\\ZNAK.BMP", 248, 180},
        {"\\BMP\\MENI\\LOGO_fesk.BMP", 140, 90},
        {"\\BMP\\MENI\\LOGO.BMP", 120, 80},
    };
    for (const Expected& e : pictures) {
        SCOPED_TRACE(e.path);
        ASSERT_TRUE(kit::DataPath::Exists(e.path));
        const kit::Bitmap b = kit::LoadPicture(kit::DataPath::Resolve(e.path));
        EXPECT_EQ(b.Width(), e.width);
        EXPECT_EQ(b.Height(), e.height);
    }
    // The badge and the program's mark are drawn transparent on their bottom-left colour.
    for (const char* mark : {"\\BMP\\MENI2\\ZNAK.BMP", "\\BMP\\MENI\\LOGO.BMP"})
        EXPECT_EQ(kit::BottomLeftPixel(kit::LoadPicture(kit::DataPath::Resolve(mark))), (kit::Color{255, 255, 255}))
            << mark;
    kit::DataPath::SetRoot(root);
}

// The screens draw the badge transparent, so a leaf on its edge would be cut flat there: the
// whole badge stands inside its box, with a clear border of the transparent colour all round.
TEST(SplashArt, TheBadgeStandsWholeInsideItsBox) {
    const kit::Bitmap badge = kit::LoadBmp(std::string(ENGINE_DATA_DIR) + "/marvesh/BMP/MENI2/ZNAK.BMP");
    const kit::Color clear = kit::BottomLeftPixel(badge);
    constexpr int Border = 2;  // rows and columns along each edge that stay clear
    const int w = badge.Width(), h = badge.Height();
    int drawnOnEdges = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < Border || y < Border || x >= w - Border || y >= h - Border;
            if (edge && badge.GetPixel(x, y) != clear) ++drawnOnEdges;
        }
    EXPECT_EQ(drawnOnEdges, 0);
    // The badge still fills its box: drawn pixels reach near every edge.
    int top = h, bottom = -1, left = w, right = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (badge.GetPixel(x, y) != clear) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
    EXPECT_LE(top, h / 10);
    EXPECT_GE(bottom, h - 1 - h / 10);
    EXPECT_LE(left, w / 10);
    EXPECT_GE(right, w - 1 - w / 10);
}

}  // namespace
