// The naval program from its real start-up to turn 1 of a battle, driven headless over the built
// data tree: the splash loads the sprite sheets once and gives way to the menu; NEW MISSION,
// DEATH MATCH and NEW CAMPAIGN each lead through their screens to the game screen at turn 1; a
// game saved from the turn report is loaded from the menu and resumed; HELP reaches the launcher
// with the page's path, and EXIT ends the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apps/form_lists.h"
#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/launcher.h"
#include "screens/briefing.h"
#include "screens/level_nation_text.h"
#include "screens/main_menu.h"
#include "screens/message_form.h"
#include "screens/scenario_selection.h"
#include "screens/startup.h"
#include "state/campaign_state.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"
#include "tests/support/data_tree.h"
#include "tests/support/naval_forms.h"
#include "tests/support/state_scope.h"

namespace {

using kit::Driver;
namespace fs = std::filesystem;

const std::string DataTree = std::string(ENGINE_DATA_DIR) + "/marvesh";

class StartToBattle : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT({"BMP/MENI2/uvod1366.bmp"});
        previousRoot_ = kit::DataPath::Root();
        saves_ = fs::temp_directory_path() / ("start_to_battle_" + std::to_string(::getpid()));
        fs::create_directories(saves_);
        ForgetNavalForms();
        ResetStartUpForTests();
        // The program runs from its data folder, as make run starts it.
        previousFolder_ = fs::current_path();
        fs::current_path(DataTree);
        kit::DataPath::SetRoot(DataTree);
        // The program's own start-up on a 1366 x 768 desktop, a supported size.
        kit::Headless::Start(1366, 768);
        StartUpMarvesh();
        GlobalConfig.SaveFolder = (saves_ / "save").string() + "/";
        GlobalConfig.ScoreFolder = (saves_ / "skor").string() + "/";
        CreateNavalForms();
        kit::App::Run();  // shows the menu, whose first activation shows the splash
    }
    void TearDown() override {
        if (previousRoot_.empty()) return;
        kit::Headless::Stop();
        ForgetNavalForms();
        ResetStartUpForTests();
        kit::DataPath::SetRoot(previousRoot_);
        fs::current_path(previousFolder_);
        std::error_code ec;
        fs::remove_all(saves_, ec);
    }
    // The game screen at turn 1 of a mission set up once.
    static void ExpectTurnOne() {
        EXPECT_TRUE(Form1->Visible());
        EXPECT_EQ(TurnNumber, 1);
        EXPECT_NE(ScenarioId, 0);
        EXPECT_GT(PlayerUnitCount, 0);
        EXPECT_TRUE(Form1->pnlPoruka.Visible);  // the turn report
        EXPECT_EQ(Driver::PendingAnswers(), "");
        EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
    }
    std::string previousRoot_;
    fs::path previousFolder_;
    fs::path saves_;
    StateScope state_;
};

TEST_F(StartToBattle, TheSplashLoadsTheSpriteSheetsOnceAndGivesWayToTheMenu) {
    EXPECT_EQ(SpritesLoaded, 1);
    EXPECT_EQ(SpriteLoadStep, 16);
    EXPECT_GT(PlayerUnitImages.Count(), 0);
    EXPECT_FALSE(F0_KARA->Visible());
    EXPECT_TRUE(F2_MENI->Visible());
    EXPECT_EQ(kit::App::ActiveForm(), F2_MENI);
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) ADD_FAILURE() << m;
    Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/start_menu_1366x768.png");
}

TEST_F(StartToBattle, NewMissionRunsFromTheSelectionThroughTheBriefingToTurnOne) {
    Driver::OnModal("F04_SIDE", [] {
        EXPECT_EQ(GameType, 2);
        EXPECT_TRUE(Driver::Find("F04_SIDE", "SBtNEXT").Enabled);  // row 1 is loaded
        EXPECT_EQ(CurrentMission.ScenarioId, ScenarioId);
        EXPECT_FALSE(CurrentMission.Title.Empty());
        Driver::Click("F04_SIDE", "SBtNEXT");
    });
    Driver::OnModal("F08_UVOD", [] {
        EXPECT_EQ(TurnNumber, 0);
        Driver::Click("F08_UVOD", "SBTok");
    });
    Driver::Click("F2_MENI", "BTsSCEN");
    ExpectTurnOne();
    EXPECT_FALSE(F2_MENI->Visible());
    Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/start_new_mission_turn1.png");
}

TEST_F(StartToBattle, DeathMatchRunsFromTheSelectionThroughTheBriefingToTurnOne) {
    // The naval program passes the level chart over (its start-up skips it).
    Driver::OnModal("F04_SIDE", [] {
        EXPECT_EQ(GameType, 1);
        Driver::Click("F04_SIDE", "SBtNEXT");
    });
    Driver::OnModal("F08_UVOD", [] { Driver::Click("F08_UVOD", "SBTok"); });
    Driver::Click("F2_MENI", "SBtDEATH");
    ExpectTurnOne();
    EXPECT_EQ(GameType, 1);
}

TEST_F(StartToBattle, NewCampaignRunsThroughTheNationTextAndTheBriefingToTurnOne) {
    Driver::OnModal("F04_SIDE", [] {
        EXPECT_EQ(GameType, 3);
        Driver::Click("F04_SIDE", "SBtNEXT");
    });
    Driver::OnModal("F08_UVOD", [] { Driver::Click("F08_UVOD", "SBTok"); });
    Driver::Click("F2_MENI", "SBtCAMP");
    // The nation text is shown without waiting; its OK leads on to the briefing.
    ASSERT_TRUE(F130_tekst_CIN->Visible());
    EXPECT_EQ(F130_tekst_CIN->Tag, 1);
    Driver::Click("F130_tekst_CIN", "sBtnOK");
    ExpectTurnOne();
    EXPECT_EQ(CampaignState.MissionNumber, 1);
    EXPECT_NE(CampaignState.CampaignId, 0);
}

TEST_F(StartToBattle, AGameSavedFromTheTurnReportIsLoadedFromTheMenuAndResumed) {
    Driver::OnModal("F04_SIDE", [] { Driver::Click("F04_SIDE", "SBtNEXT"); });
    Driver::OnModal("F08_UVOD", [] { Driver::Click("F08_UVOD", "SBTok"); });
    Driver::Click("F2_MENI", "BTsSCEN");
    ASSERT_EQ(TurnNumber, 1);
    const std::uint16_t scenario = ScenarioId;
    const std::uint8_t units = PlayerUnitCount;
    const UnitObject first = UnitObjects[PlayerIdBase + 1];
    // SAVE GAME on the turn report's panel proposes the mission's name and the turn before.
    std::string proposed;
    Driver::OnModal("SaveDialog", [&] {
        proposed = Driver::Get<kit::Edit>("SaveDialog", "edName").Text;
        EXPECT_EQ(TurnNumber, 1);  // the game's turn stays while the dialog is up
        Driver::Click("SaveDialog", "btOK");
    });
    Driver::Click("Form1", "sbtSaveGame");
    EXPECT_EQ(TurnNumber, 1);
    EXPECT_NE(proposed.find(" T0"), std::string::npos) << proposed;
    std::vector<fs::path> saved;
    for (const auto& e : fs::directory_iterator(saves_ / "save")) saved.push_back(e.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".sav");

    // Another game is started and left; the saved one is loaded from the menu.
    Form1->Close();
    ClearGameState();
    F2_MENI->Show();
    Driver::OnModal("OpenDialog", [&] {
        Driver::Get<kit::Edit>("OpenDialog", "edName").Text = saved[0].filename().string();
        Driver::Click("OpenDialog", "btOK");
    });
    Driver::OnModal("F08_UVOD", [] {
        EXPECT_EQ(ResumeLoadedGame, 1);
        Driver::Click("F08_UVOD", "SBTok");
    });
    Driver::Click("F2_MENI", "SBtLOAD");
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(ScenarioId, scenario);
    EXPECT_EQ(TurnNumber, 1);
    EXPECT_EQ(PlayerUnitCount, units);
    EXPECT_EQ(UnitObjects[PlayerIdBase + 1].X, first.X);
    EXPECT_EQ(UnitObjects[PlayerIdBase + 1].Name.Str(), first.Name.Str());
    EXPECT_EQ(Driver::PendingAnswers(), "");
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
}

TEST_F(StartToBattle, HelpOpensThePageByItsAbsolutePathAndExitEnds) {
    kit::Launcher::SetOpenProgram("true");
    Driver::Click("F2_MENI", "SBtHELP");
    const auto launched = kit::Headless::RecordsOf("launch");
    ASSERT_FALSE(launched.empty());
    EXPECT_NE(launched.back().find(DataTree), std::string::npos) << launched.back();
    EXPECT_NE(launched.back().find("help.htm"), std::string::npos) << launched.back();
    kit::Launcher::SetOpenProgram("");
    Driver::Click("F2_MENI", "SBtEXIT");
    EXPECT_TRUE(kit::App::Terminated());
}

}  // namespace
