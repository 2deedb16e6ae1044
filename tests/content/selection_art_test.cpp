// The naval data tree holds every picture and text the scenario selection and the level and
// nation text screen load, under the names the screens build, at the sizes they are drawn at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/data_path.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "screens/level_nation_text.h"
#include "screens/scenario_selection.h"
#include "screens/screen_pictures.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "tests/support/state_scope.h"

namespace {

class SelectionContent : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = kit::DataPath::Root();
        kit::DataPath::SetRoot(std::string(ENGINE_DATA_DIR) + "/marvesh");
        AppFolder = kit::DataPath::Root();
        SpaceMode = 0;
        EditionIndex = 2;
        GlobalConfig.PictureFolderSuffix.clear();
    }
    void TearDown() override { kit::DataPath::SetRoot(previous_); }
    std::string previous_;
    StateScope state_;
};

TEST_F(SelectionContent, ThePicturesAreThereAtTheSizesTheScreensDrawThem) {
    struct Case {
        std::string path;
        int minWidth, minHeight;
    };
    const std::string menu = EditionPictureFolder();
    const Case cases[] = {
        {menu + "\\tirp.jpg", 800, 602},
        {menu + "\\GOTOVnos.jpg", 800, 602},
        {menu + "\\LEVEL.JPG", 800, 600},
        {AppFolder + "\\BMP\\meni\\level\\cadet.jpg", 76, 93},
        {AppFolder + "\\BMP\\meni\\level\\captain.jpg", 76, 93},
        {AppFolder + "\\BMP\\meni\\level\\admiral.jpg", 76, 93},
        {AppFolder + "\\BMP\\MR_CIN.BMP", 51, 8 * 16},  // eight insignia at a pitch of 16
        {AppFolder + "\\BMP\\bmPOM1.BMP", 51, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(kit::DataPath::Exists(c.path));
        const kit::Bitmap b = kit::LoadPicture(kit::DataPath::Resolve(c.path));
        EXPECT_GE(b.Width(), c.minWidth);
        EXPECT_GE(b.Height(), c.minHeight);
    }
}

TEST_F(SelectionContent, EachOfTheFourNationsHasItsText) {
    for (int nation = 1; nation <= 4; ++nation) {
        const std::string file = AppFolder + NationTextFile(nation);
        SCOPED_TRACE(file);
        ASSERT_TRUE(kit::DataPath::Exists(file));
        const auto lines = kit::ReadTextLines(kit::DataPath::Resolve(file));
        EXPECT_GE(lines.size(), 5u);
        // The memo shows at most about 26 lines of 16 pixels.
        EXPECT_LE(lines.size(), 26u);
    }
}

}  // namespace
