// The naval data tree holds the technology centre's picture under the name the screen builds, as
// large as the screen it fills.
#include <gtest/gtest.h>

#include <string>

#include "platform/data_path.h"
#include "platform/picture.h"
#include "screens/screen_pictures.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "tests/support/state_scope.h"

namespace {

TEST(TechnologyContent, ThePictureIsThereAsLargeAsTheScreen) {
    StateScope state;
    const std::string previous = kit::DataPath::Root();
    kit::DataPath::SetRoot(std::string(ENGINE_DATA_DIR) + "/marvesh");
    AppFolder = kit::DataPath::Root();
    SpaceMode = 0;
    EditionIndex = 2;
    GlobalConfig.PictureFolderSuffix.clear();
    const std::string path = EditionPictureFolder() + "\\ssTECH.JPG";
    EXPECT_TRUE(kit::DataPath::Exists(path)) << path;
    if (kit::DataPath::Exists(path)) {
        const kit::Bitmap b = kit::LoadPicture(kit::DataPath::Resolve(path));
        EXPECT_EQ(b.Width(), 800);
        EXPECT_EQ(b.Height(), 600);
    }
    kit::DataPath::SetRoot(previous);
}

}  // namespace
