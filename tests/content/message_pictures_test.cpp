// The message form's four backgrounds are in the naval data tree, where the form looks for them,
// at the form's size.
#include <gtest/gtest.h>

#include <string>

#include "platform/data_path.h"
#include "platform/picture.h"

namespace {

TEST(MessagePictures, TheFourBackgroundsAreInTheNavalTreeAtTheFormsSize) {
    const std::string previous = kit::DataPath::Root();
    kit::DataPath::SetRoot(std::string(ENGINE_DATA_DIR) + "/marvesh");
    for (const char* file : {"AVIO.JPG", "LUKAPC.JPG", "LUKA.JPG", "PORUKA.JPG"}) {
        SCOPED_TRACE(file);
        const std::string path = kit::DataPath::Resolve(std::string("\\BMP\\MENI\\message\\") + file);
        ASSERT_TRUE(kit::DataPath::Exists(std::string("\\BMP\\MENI\\message\\") + file)) << path;
        const kit::Bitmap picture = kit::LoadJpeg(path);
        EXPECT_EQ(picture.Width(), 426);
        EXPECT_EQ(picture.Height(), 294);
    }
    kit::DataPath::SetRoot(previous);
}

}  // namespace
