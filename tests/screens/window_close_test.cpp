// The window's close request and Alt+F4 on every screen of the naval program that can be in
// front, from its real start-up over the built data tree on a desktop whose size makes it switch
// the display. Before and after a mission the program ends at once with the display put back;
// on the game screen and the screens over it the game screen's own ending runs (its message,
// then the end). No road leaves the program running with nothing to press.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "apps/form_lists.h"
#include "battle/messages.h"
#include "battle/victory.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/display.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/launcher.h"
#include "screens/startup.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "tests/support/naval_forms.h"
#include "tests/support/state_scope.h"

namespace {

using kit::Driver;
namespace fs = std::filesystem;

const std::string DataTree = std::string(ENGINE_DATA_DIR) + "/marvesh";
const std::string GameOver = "GAME OVER. NEXT TIME USE EXIT BUTTON";
// A desktop of 1920 x 1200 is shown at 1600 x 900: the display is switched at start-up.
constexpr kit::ScreenSize Desktop{1920, 1200};

class WindowClose : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(DataTree + "/BMP/MENI2/uvod1366.bmp")) GTEST_SKIP() << "the naval data tree is not built";
        previousRoot_ = kit::DataPath::Root();
        previousFolder_ = fs::current_path();
        saves_ = fs::temp_directory_path() / ("window_close_" + std::to_string(::getpid()));
        fs::create_directories(saves_);
        fs::current_path(DataTree);
        kit::DataPath::SetRoot(DataTree);
    }
    void TearDown() override {
        if (previousRoot_.empty()) return;
        Stop();
        kit::Launcher::SetHeadlessFailure("");
        kit::DataPath::SetRoot(previousRoot_);
        fs::current_path(previousFolder_);
        std::error_code ec;
        fs::remove_all(saves_, ec);
    }
    // The program as it starts, up to the moment its loop would run.
    void StartProgram() {
        Stop();
        ForgetNavalForms();
        ResetStartUpForTests();
        kit::Headless::Start(Desktop.width, Desktop.height);
        StartUpMarvesh();
        GlobalConfig.SaveFolder = (saves_ / "save").string() + "/";
        GlobalConfig.ScoreFolder = (saves_ / "skor").string() + "/";
        CreateNavalForms();
    }
    static void Stop() {
        kit::Headless::Stop();
        ForgetNavalForms();
        ResetStartUpForTests();
    }
    // NEW MISSION through the selection and the briefing to turn 1 of the first mission.
    static void ToTurnOne() {
        Driver::OnModal("F04_SIDE", [] { Driver::Click("F04_SIDE", "SBtNEXT"); });
        Driver::OnModal("F08_UVOD", [] { Driver::Click("F08_UVOD", "SBTok"); });
        Driver::Click("F2_MENI", "BTsSCEN");
        ASSERT_EQ(TurnNumber, 1);
        ASSERT_EQ(kit::App::ActiveForm(), Form1);
    }
    std::string previousRoot_;
    fs::path previousFolder_;
    fs::path saves_;
    StateScope state_;
};

TEST_F(WindowClose, EndsTheProgramOnEveryScreenAndTheGameScreensOwnEndingRunsDuringAMission) {
    bool typed = false;  // Alt+F4 typed, else the window's close request
    const auto leave = [&] {
        if (typed)
            Driver::Press(kit::keys::F4, kit::ssAlt);
        else
            Driver::CloseWindow();
    };
    struct Case {
        const char* front;  // the screen in front when the player leaves
        bool duringMission;
        std::function<void()> road;  // from the program's start to the player leaving
    };
    const std::vector<Case> cases = {
        {"the loading screen", false,
         [&] {
             Driver::OnModal("F0_KARA", leave);
             kit::App::Run();
         }},
        {"the menu", false,
         [&] {
             kit::App::Run();
             leave();
         }},
        {"the scenario selection", false,
         [&] {
             kit::App::Run();
             Driver::OnModal("F04_SIDE", leave);
             Driver::Click("F2_MENI", "BTsSCEN");
         }},
        {"the briefing", false,
         [&] {
             kit::App::Run();
             Driver::OnModal("F04_SIDE", [] { Driver::Click("F04_SIDE", "SBtNEXT"); });
             Driver::OnModal("F08_UVOD", leave);
             Driver::Click("F2_MENI", "BTsSCEN");
         }},
        {"the campaign's nation text", false,
         [&] {
             kit::App::Run();
             Driver::OnModal("F04_SIDE", [] { Driver::Click("F04_SIDE", "SBtNEXT"); });
             Driver::Click("F2_MENI", "SBtCAMP");
             ASSERT_TRUE(F130_tekst_CIN->Visible());
             leave();
         }},
        {"the about text", false,
         [&] {
             kit::App::Run();
             Driver::OnModal("F70_PORUKA", leave);
             Driver::Click("F2_MENI", "SBtABOUT");
         }},
        {"the hall of fame", false,
         [&] {
             kit::App::Run();
             Driver::OnModal("F88_SKOR", leave);
             Driver::Click("F2_MENI", "sbSKOR");
         }},
        {"the load dialog", false,
         [&] {
             kit::App::Run();
             Driver::OnModal("OpenDialog", leave);
             Driver::Click("F2_MENI", "SBtLOAD");
         }},
        {"a message box over the menu", false,
         [&] {
             kit::App::Run();
             kit::Launcher::SetHeadlessFailure("cannot start xdg-open");
             Driver::OnModal("MessageBox", leave);
             Driver::Click("F2_MENI", "SBtHELP");
         }},
        {"the end of a mission", false,
         [&] {
             kit::App::Run();
             ToTurnOne();
             Driver::OnModal("F85_KRAJ", leave);
             MissionResult = 0;
             EndMission();
             kit::App::ProcessMessages();
         }},
        {"the game screen", true,
         [&] {
             kit::App::Run();
             ToTurnOne();
             leave();
         }},
        {"the save dialog over the turn report", true,
         [&] {
             kit::App::Run();
             ToTurnOne();
             Driver::OnModal("SaveDialog", leave);
             Driver::Click("Form1", "sbtSaveGame");
         }},
        {"the buy screen", true,
         [&] {
             kit::App::Run();
             ToTurnOne();
             Driver::Click("Form1", "pnlPoruka");
             Driver::OnModal("F6_KUPI", leave);
             Driver::Click("Form1", "sbtKupi");
         }},
        {"the headquarters", true,
         [&] {
             kit::App::Run();
             ToTurnOne();
             Driver::Click("Form1", "pnlPoruka");
             Driver::OnModal("F95_HQ", leave);
             Driver::Click("Form1", "btHQ");
         }},
        {"the message form over the game screen", true,
         [&] {
             kit::App::Run();
             ToTurnOne();
             Driver::OnModal("F70_PORUKA", leave);
             ShowGameMessage(MsgDeploymentDone);
         }},
    };
    for (const bool asKeys : {false, true}) {
        typed = asKeys;
        for (const Case& c : cases) {
            const std::string what = std::string(c.front) + (typed ? ", Alt+F4 typed" : ", the window's close");
            StartProgram();
            c.road();
            kit::Launcher::SetHeadlessFailure("");
            const auto boxes = kit::Headless::RecordsOf("messagebox");
            const auto endings = std::count(boxes.begin(), boxes.end(), GameOver);
            EXPECT_TRUE(kit::App::Terminated()) << what << ": left running with " << kit::App::FormStack();
            EXPECT_EQ(kit::Display::CurrentSize(), Desktop) << what;
            EXPECT_EQ(endings, c.duringMission ? 1 : 0) << what;
            if (c.duringMission) {
                EXPECT_EQ(MissionOver, 1) << what;
            }
            EXPECT_EQ(Driver::PendingAnswers(), "") << what;
        }
    }
}

}  // namespace
