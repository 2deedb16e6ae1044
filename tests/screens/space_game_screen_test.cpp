// The space program's game screen over its built data tree: a mission set up from the tree, the
// lists cut from its sheets, and the briefing's OK loading the map's terrain tiles and showing
// the screen headless, written to build/shots/quorvex_game_screen.png for a person to judge.
#include <gtest/gtest.h>

#include <string>

#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "battle/view/tactical_view.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/briefing.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/map_object_file.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/state_scope.h"

namespace {

class SpaceGameScreen : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_SPACE_BUILT({"BAZE/SCEN/SCENARIO.FLS", "BMP/ssMR_POZ.BMP"});
        previousRoot_ = kit::DataPath::Root();
        kit::Headless::Start(1024, 768);
        kit::DataPath::SetRoot(data_tree::Space);
        SpaceMode = 1;
        TileSize = SmallTileSize;
        AppFolder = kit::DataPath::Root();
        FillUnitTypeTable();
        LoadSpriteSheets();
        ClearGameState();
        ClearMissionState();
    }
    void TearDown() override {
        EKRCanvas = nullptr;
        FreeSidePanelBitmaps();
        kit::Headless::Stop();
        Form1 = nullptr;
        if (!previousRoot_.empty()) kit::DataPath::SetRoot(previousRoot_);
    }
    std::string previousRoot_;
    StateScope state_;
};

TEST_F(SpaceGameScreen, TheFirstMissionIsDrawnFromTheSpaceSheets) {
    const std::vector<ScenarioRecord> records = ReadScenarioFile();
    ASSERT_FALSE(records.empty());
    const ScenarioRecord& r = records.front();
    GameType = r.GameType;
    ScenarioRecordNumber = r.RecordNumber;
    ScenarioId = r.ScenarioId;
    PlayerNation = r.PlayerNation;
    EnemyNation = r.EnemyNation;
    MapNumber = r.MapNumber;
    Difficulty = 2;
    ASSERT_TRUE(StartMissionSetUp());
    ASSERT_GE(TerrainSet, 1);
    ViewCols = ViewRows = 14;
    kit::App::CreateForm(Form1);
    kit::App::CreateForm(F08_UVOD);
    TurnNumber = 0;
    // The briefing's OK cuts the map's terrain set and shows the game screen.
    F08_UVOD->SBTokClick();
    EXPECT_EQ(LandTileImages.Count(), 250);
    ASSERT_TRUE(Form1->Visible());
    const auto messages = kit::Headless::RecordsOf("messagebox");
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(SeaTileImages.Count(), 16);
    kit::Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_game_screen.png");
}

}  // namespace
