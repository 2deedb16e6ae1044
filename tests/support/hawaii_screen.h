#pragma once
// A shipped mission set up from the built naval data tree and shown on a headless game screen,
// with the mission started (turn 1), for the whole-flow tests: StartMissionScreen for any
// scenario and display size, StartHawaiiScreen for scenario 37 ("HAWAII ATTACK") at 1920 x 1080.
// Call one from a test body or SetUp and check HasFatalFailure after it; StopHawaiiScreen in
// TearDown puts the screen and the data root back.
#include <gtest/gtest.h>

#include <cstdint>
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
#include "tests/support/display_sizes.h"
#include "tests/support/naval_screens.h"

namespace hawaii {

using naval_screens::DataTree;

// The files of the data tree the mission and its screen need: SKIP_UNLESS_BUILT(hawaii::TreeFiles).
inline constexpr std::initializer_list<const char*> TreeFiles = {"BAZE/SCEN/SCENARIO2.FLS",
                                                                 "BMP/MENI/map-poz/Backg-Right-1080.bmp"};
inline bool DataTreeBuilt() { return data_tree::FirstMissing(TreeFiles).empty(); }

// Sets up the shipped mission of a scenario id and shows its game screen, started (turn 1), on a
// headless desktop of a size of the resolution table (its map view as the table gives it); the
// data root in force before is kept in previousRoot.
inline void StartMissionScreen(std::string& previousRoot, std::uint16_t scenarioId, int width, int height) {
    const display_sizes::Entry* entry = nullptr;
    for (const display_sizes::Entry& e : display_sizes::ResolutionTable)
        if (e.width == width && e.height == height && e.alias == 0) entry = &e;
    ASSERT_NE(entry, nullptr) << width << " x " << height << " is not a size the program runs at";
    previousRoot = kit::DataPath::Root();
    naval_screens::StartHeadless(width, height);
    GlobalConfig.UnitStripUnderMap = 0;
    GlobalConfig.HideMenuDuringGame = {1, 1, 1};
    GlobalConfig.TurnReportInPanel = {1, 1, 1};
    GlobalConfig.TurningAnimation = 0;
    naval_screens::LoadSprites();
    GameType = 2;
    MissionOver = 0;
    ScenarioId = scenarioId;
    ScenarioRecordNumber = FindScenarioByCode(scenarioId);
    ASSERT_NE(ScenarioRecordNumber, 0);
    ASSERT_TRUE(LoadScenarioRecord(ScenarioRecordNumber));
    MapNumber = CurrentMission.MapNumber;
    PlayerNation = CurrentMission.PlayerNation;
    EnemyNation = CurrentMission.EnemyNation;
    ASSERT_TRUE(StartMissionSetUp());
    ViewCols = static_cast<std::uint16_t>(entry->viewCols);
    ViewRows = static_cast<std::uint16_t>(entry->viewRows);
    DisplayMode.Slot = static_cast<std::uint8_t>(entry->slot);
    kit::App::CreateForm(Form1);
    Form1->sbtSTR.Caption = "STR";
    TurnNumber = 0;
    Form1->Show();
    ASSERT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u) << kit::Headless::RecordsOf("messagebox")[0];
    ASSERT_EQ(TurnNumber, 1);
}

// Scenario 37 at 1920 x 1080.
inline void StartHawaiiScreen(std::string& previousRoot) {
    StartMissionScreen(previousRoot, 37, 1920, 1080);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(CurrentMission.Title.Str(), "HAWAII ATTACK");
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
