// Every picture the mission picture screen can show is in the naval data tree, under its code
// with the code's letter case, at the size it is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/bitmap.h"
#include "platform/picture.h"
#include "screens/mission_picture.h"
#include "tests/support/data_tree.h"

namespace {

TEST(MissionPictures, EveryCodeOfTheTableAndTheFallbackIsThereAtItsSize) {
    SKIP_UNLESS_BUILT({"BMP/1/B100.JPG"});
    int count = 0;
    const char* const* codes = MissionPictureCodes(count);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        // Exactly this spelling: "x42" and "u105" are lower case.
        const std::string file = data_tree::Naval + "/BMP/1/" + codes[i] + ".JPG";
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        const kit::Bitmap b = kit::LoadPicture(file);
        EXPECT_EQ(b.Width(), 768) << file;
        EXPECT_EQ(b.Height(), 576) << file;
    }
}

}  // namespace
