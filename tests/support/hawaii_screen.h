#pragma once
// The shipped scenario 37 ("HAWAII ATTACK") set up from the built naval data tree and shown on
// a headless 1920 x 1080 game screen, with the mission started (turn 1), for the whole-flow
// tests. Call StartHawaiiScreen from a test body or SetUp and check HasFatalFailure after it;
// StopHawaiiScreen in TearDown puts the screen and the data root back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/turn_cycle.h"
#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "battle/view/tactical_view.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "tests/support/data_tree.h"
#include "tests/support/naval_screens.h"

namespace hawaii {

using naval_screens::DataTree;

// The files of the data tree the mission and its screen need: SKIP_UNLESS_BUILT(hawaii::TreeFiles).
inline constexpr std::initializer_list<const char*> TreeFiles = {"BAZE/SCEN/SCENARIO2.FLS",
                                                                 "BMP/MENI/map-poz/Backg-Right-1080.bmp"};
inline bool DataTreeBuilt() { return data_tree::FirstMissing(TreeFiles).empty(); }

// Sets the mission up and shows the screen; the data root in force before is kept in previousRoot.
inline void StartHawaiiScreen(std::string& previousRoot) {
    previousRoot = kit::DataPath::Root();
    naval_screens::StartHeadless(1920, 1080);
    GlobalConfig.UnitStripUnderMap = 0;
    GlobalConfig.HideMenuDuringGame = {1, 1, 1};
    GlobalConfig.TurnReportInPanel = {1, 1, 1};
    GlobalConfig.TurningAnimation = 0;
    naval_screens::LoadSprites();
    GameType = 2;
    MissionOver = 0;
    ScenarioId = 37;
    ScenarioRecordNumber = FindScenarioByCode(37);
    ASSERT_NE(ScenarioRecordNumber, 0);
    ASSERT_TRUE(LoadScenarioRecord(ScenarioRecordNumber));
    ASSERT_EQ(CurrentMission.Title.Str(), "HAWAII ATTACK");
    MapNumber = CurrentMission.MapNumber;
    PlayerNation = CurrentMission.PlayerNation;
    EnemyNation = CurrentMission.EnemyNation;
    ASSERT_TRUE(StartMissionSetUp());
    ViewCols = 24;
    ViewRows = 16;
    DisplayMode.Slot = 19;
    kit::App::CreateForm(Form1);
    Form1->sbtSTR.Caption = "STR";
    TurnNumber = 0;
    Form1->Show();
    ASSERT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u) << kit::Headless::RecordsOf("messagebox")[0];
    ASSERT_EQ(TurnNumber, 1);
}

inline void StopHawaiiScreen(const std::string& previousRoot) {
    EKRCanvas = nullptr;
    MapViewMarks.Clear();
    MinimapMarks.Clear();
    FreeSidePanelBitmaps();
    kit::Headless::Stop();
    Form1 = nullptr;
    BlinkEnabled = 0;
    if (!previousRoot.empty()) kit::DataPath::SetRoot(previousRoot);
}

}  // namespace hawaii
