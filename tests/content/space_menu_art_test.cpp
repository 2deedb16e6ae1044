// The space program's loading screen and menu find every picture they draw in its built data
// tree, each covering the 800 x 600 screen from where it is drawn without reaching past it or
// into the next picture's place.
#include <gtest/gtest.h>

#include <string>

#include "platform/data_path.h"
#include "platform/picture.h"

namespace {

constexpr int ScreenW = 800, ScreenH = 600;

struct Placed {
    const char* path;   // as the screens name it under the data folder
    int left, top;      // where the splash or the menu draws it
    int width, height;  // its size, or 0 for "up to the screen's edge, and no bigger"
};

class SpaceMenuArt : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = kit::DataPath::Root();
        kit::DataPath::SetRoot(std::string(ENGINE_DATA_DIR) + "/quorvex");
    }
    void TearDown() override { kit::DataPath::SetRoot(root_); }
    static kit::Bitmap Load(const char* path) { return kit::LoadPicture(kit::DataPath::Resolve(path)); }

private:
    std::string root_;
};

TEST_F(SpaceMenuArt, EveryPictureIsThereAndStaysOnTheScreen) {
    const Placed pictures[] = {
        {"\\BMP\\MENI\\SSintro.JPG", 0, 0, ScreenW, ScreenH},
        {"\\BMP\\MENI\\SSmeni.bmp", 15, 0, ScreenW - 15, ScreenH},
        {"\\BMP\\MENI\\SSZNAK.BMP", 561, 109, 0, 0},
        {"\\BMP\\MENI\\LOGO.BMP", 611, 257, 0, 0},
        {"\\BMP\\MENI\\MENUFLAGS.BMP", 533, 87, 0, 0},
        {"\\BMP\\MENI\\0.BMP", 600, 330, 0, 0},
        {"\\BMP\\MENI\\1.BMP", 591, 368, 0, 0},
        {"\\BMP\\MENI\\2.BMP", 602, 421, 0, 0},
        {"\\BMP\\MENI\\3.BMP", 600, 474, 0, 0},
    };
    for (const Placed& p : pictures) {
        SCOPED_TRACE(p.path);
        ASSERT_TRUE(kit::DataPath::Exists(p.path));
        const kit::Bitmap b = Load(p.path);
        if (p.width != 0) {
            EXPECT_EQ(b.Width(), p.width);
            EXPECT_EQ(b.Height(), p.height);
        }
        EXPECT_GT(b.Width(), 20);
        EXPECT_GT(b.Height(), 10);
        EXPECT_LE(p.left + b.Width(), ScreenW);
        EXPECT_LE(p.top + b.Height(), ScreenH);
    }
}

// The marks over the right column lie one under the other: the flags over the badge, the badge
// over the program's mark, the mark over the column's pictures, each picture over the next.
TEST_F(SpaceMenuArt, TheRightColumnsPicturesDoNotCoverOneAnother) {
    const struct {
        const char* path;
        int top, nextTop;
    } column[] = {
        {"\\BMP\\MENI\\MENUFLAGS.BMP", 87, 109}, {"\\BMP\\MENI\\SSZNAK.BMP", 109, 257},
        {"\\BMP\\MENI\\LOGO.BMP", 257, 330},     {"\\BMP\\MENI\\0.BMP", 330, 368},
        {"\\BMP\\MENI\\1.BMP", 368, 421},        {"\\BMP\\MENI\\2.BMP", 421, 474},
    };
    for (const auto& c : column) {
        SCOPED_TRACE(c.path);
        EXPECT_LE(c.top + Load(c.path).Height(), c.nextTop);
    }
}

// The badge and the mark are drawn transparent on their bottom-left colour, which is white, and
// the flags on magenta, which frames them.
TEST_F(SpaceMenuArt, TheTransparentPicturesCarryTheirTransparentColour) {
    for (const char* mark : {"\\BMP\\MENI\\SSZNAK.BMP", "\\BMP\\MENI\\LOGO.BMP"}) {
        const kit::Bitmap b = Load(mark);
        EXPECT_EQ(kit::BottomLeftPixel(b), (kit::Color{255, 255, 255})) << mark;
        int drawn = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) drawn += b.GetPixel(x, y) != kit::Color{255, 255, 255};
        EXPECT_GT(drawn, b.Width() * b.Height() / 10) << mark << ": hardly anything drawn";
    }
    const kit::Bitmap flags = Load("\\BMP\\MENI\\MENUFLAGS.BMP");
    EXPECT_EQ(flags.GetPixel(0, 0), (kit::Color{255, 0, 255}));
    EXPECT_EQ(flags.GetPixel(flags.Width() - 1, flags.Height() - 1), (kit::Color{255, 0, 255}));
}

}  // namespace
