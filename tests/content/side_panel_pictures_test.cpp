// The pictures the game screen's unit panel loads are in the built data tree at the sizes the
// panel composes them at, and every large-picture index lies on the large-picture sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/bitmap.h"
#include "platform/picture.h"
#include "state/unit_pictures.h"

namespace {

const std::string Tree = std::string(ENGINE_DATA_DIR) + "/marvesh";

TEST(SidePanelPictures, BothPanelBackgroundsHaveThePanelsSize) {
    struct Case {
        const char* file;
        int width, height;
    };
    for (const Case c : {Case{"/BMP/MENI/maska.BMP", 205, 285}, Case{"/BMP/MENI/maska2.BMP", 205, 156}}) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(std::filesystem::exists(Tree + c.file));
        const kit::Bitmap b = kit::LoadBmp(Tree + c.file);
        EXPECT_EQ(b.Width(), c.width);
        EXPECT_EQ(b.Height(), c.height);
    }
}

TEST(SidePanelPictures, EveryTypesLargePictureIsOnTheSheet) {
    // The sheet holds two bands of three rows: eight columns in the first, six in the second.
    constexpr int cells = 8 * 3 + 6 * 3;
    for (int type = 0; type <= 255; ++type) EXPECT_LT(UnitTypePictureIndex(type), cells) << "type " << type;
}

}  // namespace
