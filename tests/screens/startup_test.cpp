#include <gtest/gtest.h>

#include <filesystem>

#include "screens/startup.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_grid.h"
#include "state/unit_types.h"
#include "tests/support/state_scope.h"

namespace {

class StartUp : public ::testing::Test {
protected:
    void SetUp() override { ResetStartUpForTests(); }
    void TearDown() override { ResetStartUpForTests(); }
    StateScope state_;
};

TEST_F(StartUp, ShippedNavalConfiguration) {
    StartUpMarvesh();
    EXPECT_EQ(SpaceMode, 0);
    EXPECT_EQ(EditionIndex, 2);
    EXPECT_EQ(AppFolder, std::filesystem::current_path().string());
    EXPECT_EQ(GlobalConfig.DataFileSuffix, "");
    EXPECT_EQ(GlobalConfig.SaveFolder, AppFolder + "/locData/save");
    EXPECT_EQ(GlobalConfig.ScoreFolder, AppFolder + "/locData/skor/");
    EXPECT_EQ(GFINALE, 1);
    EXPECT_EQ(MakeScenarioBase, 0);
    EXPECT_EQ(HideUnseenEnemies, 1);
    EXPECT_EQ(TileSize, 64);
    EXPECT_EQ(SpriteInsetA, 12);
    EXPECT_EQ(SpriteInsetB, 9);
    EXPECT_EQ(SpriteInsetC, 4);
    EXPECT_EQ(SpriteInsetD, 6);
    EXPECT_EQ(SkipLevelScreen, 1);
    EXPECT_EQ(GlobalConfig.TurnReportInPanel, (EditionTriple{1, 1, 1}));
    EXPECT_EQ(GlobalConfig.BigShipHeadingRule, (EditionTriple{1, 1, 1}));
    EXPECT_EQ(GlobalConfig.LightSeaTiles, (EditionTriple{1, 1, 1}));
    EXPECT_EQ(GlobalConfig.TurningAnimation, 0);
    EXPECT_EQ(TechnologyEnabled, (EditionTriple{1, 0, 0}));
    EXPECT_EQ(BuildNumbers, (EditionTriple{5, 7, 7}));
    EXPECT_EQ(CurrentVersionText(), "Ver 3.01");
    EXPECT_EQ(EditionTitles[2], "SALTMERE");
    // The resets ran after the order mode was set.
    EXPECT_EQ(OrderMode, 0);
    EXPECT_EQ(Difficulty, 2);
    EXPECT_EQ(MapCols, 96);
    EXPECT_FALSE(UnitTypes[60].TypeName.Empty());  // the unit-type table is filled
}

TEST_F(StartUp, EditionDecidesSuffixVersionAndTitle) {
    struct Case {
        std::uint8_t edition;
        const char* suffix;
        const char* version;
        const char* title;
    } cases[] = {
        {0, "_fzk", "Ver 1.12", "Duskhold"},
        {1, "", "Ver 2.99", "CORVANE 1939"},
        {2, "", "Ver 3.01", "SALTMERE"},
    };
    for (const auto& c : cases) {
        ResetStartUpForTests();
        EditionTitles = {"IRONVALE", "CORVANE 1939", "SALTMERE"};
        StartUpMarvesh(c.edition);
        EXPECT_EQ(GlobalConfig.DataFileSuffix, c.suffix) << int(c.edition);
        EXPECT_EQ(CurrentVersionText(), c.version) << int(c.edition);
        EXPECT_EQ(EditionTitles[c.edition], c.title) << int(c.edition);
    }
    EditionTitles = {"IRONVALE", "CORVANE 1939", "SALTMERE"};
}

TEST_F(StartUp, FirstVersionTextFollowsTheFirstStoreFlag) {
    EXPECT_EQ(MakeVersionTexts({1, 0, 0})[0], "Ver 1.12");
    EXPECT_EQ(MakeVersionTexts({0, 0, 0})[0], "Ver 2.12");
}

TEST_F(StartUp, RunsOnce) {
    StartUpMarvesh();
    TileSize = 42;
    StartUpMarvesh();
    EXPECT_EQ(TileSize, 42);
}

TEST_F(StartUp, SpaceProgram) {
    StartUpQuorvex();
    EXPECT_EQ(SpaceMode, 1);
    EXPECT_EQ(CurrentVersionText(), "Ver 1.60");
    EXPECT_EQ(SpaceBuildNumber, 3);
    EXPECT_EQ(TileSize, 42);
    // The space view is 14 x 14 cells of 42 pixels; without it the map paints nothing.
    EXPECT_EQ(ViewCols, 14);
    EXPECT_EQ(ViewRows, 14);
    EXPECT_EQ(GFINALE, 1);
    // Its saved games go to the SAVE folder of its data folder.
    EXPECT_EQ(GlobalConfig.SaveFolder, AppFolder + "/SAVE");
}

}  // namespace
