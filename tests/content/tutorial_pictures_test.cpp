// The tutorial's page pictures are in the naval data tree at the size the tutorial draws them,
// 120 pixels of each above its page; a sheet of the five is written for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "tests/support/data_tree.h"
#include "tests/support/shots.h"

namespace {

TEST(TutorialPictures, AreInTheDataTreeAtTheirSize) {
    SKIP_UNLESS_BUILT({"BMP/tut/tut1.JPG"});
    constexpr int W = 384, H = 576;
    kit::Bitmap sheet(5 * W + 4 * 8, H, kit::Color{32, 32, 36});
    for (int n = 1; n <= 5; ++n) {
        const std::string file = data_tree::Naval + "/BMP/tut/tut" + std::to_string(n) + ".JPG";
        const kit::Bitmap b = kit::LoadPicture(file);
        EXPECT_EQ(b.Width(), W) << file;
        EXPECT_EQ(b.Height(), H) << file;
        sheet.GetCanvas().Draw((n - 1) * (W + 8), 0, b);
    }
    SaveShot(sheet, "tutorial_pictures.png");
}

}  // namespace
