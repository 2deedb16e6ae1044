// The texts of the shipped screens read against what is behind them: each screen is shown
// headless over the built data trees, and every shown caption's font colour must have at least
// 4.5:1 contrast against the median colour behind its letters (tests/support/text_contrast.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/messages.h"
#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/briefing.h"
#include "screens/buy_screen.h"
#include "screens/headquarters.h"
#include "screens/level_nation_text.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "screens/message_form.h"
#include "screens/mission_end.h"
#include "screens/scenario_selection.h"
#include "screens/score_tables.h"
#include "screens/startup.h"
#include "screens/technology.h"
#include "screens/tutorial.h"
#include "state/campaign_state.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/hawaii_screen.h"
#include "tests/support/naval_forms.h"
#include "tests/support/naval_program.h"
#include "tests/support/naval_screens.h"
#include "tests/support/scenario_choice.h"
#include "tests/support/shots.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"
#include "tests/support/text_contrast.h"

namespace {

using kit::Driver;

// Captions that are not text to read, each with the reason it is let through: the menu's title
// sets are the game's name drawn as its logotype over the artwork.
bool IsExempt(const std::string& control) {
    for (const char* set : {"F2_MENI.lbT0", "F2_MENI.lbT1", "F2_MENI.lbT2", "F2_MENI.lbTR", "F2_MENI.lbTC"})
        if (control.rfind(set, 0) == 0) return true;
    return false;
}

// Every caption of the form read on the screen as it stands, the failing ones reported with the
// screen's name; the screen is written to shots/contrast_<shot>.png for the eye.
void ExpectReadable(kit::Form& form, const std::string& shot) {
    Driver::Run(0);
    Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/contrast_" + shot + ".png");
    const std::vector<text_contrast::Reading> readings = text_contrast::MeasureForm(form);
    EXPECT_FALSE(readings.empty()) << shot << ": no caption was measured";
    for (const text_contrast::Reading& r : readings) {
        if (IsExempt(r.control)) continue;
        EXPECT_GE(r.ratio, text_contrast::LeastRatio) << shot << ": " << text_contrast::Describe(r);
    }
}

// The naval menu at a display entry, laid out and shown as the program shows its main form.
struct MenuEntry {
    std::uint8_t slot;
    std::uint16_t width, height;
    std::uint8_t cols, rows;
    std::uint16_t titleOffset;
};

class TextContrast : public ::testing::Test {
protected:
    void TearDown() override {
        kit::Headless::Stop();
        ForgetNavalForms();
        if (!previousRoot_.empty()) kit::DataPath::SetRoot(previousRoot_);
        ResetStartUpForTests();
    }
    void UseTree(const std::string& tree) {
        previousRoot_ = kit::DataPath::Root();
        kit::DataPath::SetRoot(tree);
        AppFolder = kit::DataPath::Root();
    }
    void OpenMenu(const MenuEntry& e) {
        ForgetNavalForms();
        ResetStartUpForTests();
        StartUpMarvesh();
        UseTree(data_tree::Naval);
        kit::Headless::Start(e.width, e.height);
        kit::App::CreateForm(F2_MENI);
        kit::App::CreateForm(F0_KARA);
        kit::App::CreateForm(Form1);
        DisplayMode = {};
        DisplayMode.StartWidth = e.width;
        DisplayMode.StartHeight = e.height;
        DisplayMode.WantedWidth = DisplayMode.EntryWidth = e.width;
        DisplayMode.WantedHeight = DisplayMode.EntryHeight = e.height;
        DisplayMode.EntryViewCols = e.cols;
        DisplayMode.EntryViewRows = e.rows;
        DisplayMode.Slot = e.slot;
        DisplayMode.TitleOffset = e.titleOffset;
        F2_MENI->LayoutMenu();
        SpritesLoaded = 1;
        F0_KARA->OnActivate = nullptr;
        F0_KARA->OnPaint = nullptr;
        F0_KARA->OnClose = nullptr;
        Driver::OnModal("F0_KARA", [] { Driver::GetForm("F0_KARA").Close(); });
        kit::App::Run();
        F2_MENI->Repaint();
    }
    StateScope state_;
    std::string previousRoot_;
};

TEST_F(TextContrast, TheNavalMenuReadsAtEveryDisplayEntry) {
    SKIP_UNLESS_BUILT({"BMP/MENI2/tirp.jpg"});
    const MenuEntry entries[] = {
        {12, 1024, 768, 12, 12, 0}, {5, 1366, 768, 17, 12, 270}, {19, 1920, 1080, 24, 16, 715}};
    for (const MenuEntry& e : entries) {
        OpenMenu(e);
        ExpectReadable(*F2_MENI, "main_menu_" + std::to_string(e.width) + "x" + std::to_string(e.height));
        TearDown();
    }
}

TEST_F(TextContrast, TheSpaceMenuReads) {
    SKIP_UNLESS_SPACE_BUILT({"BMP/MENI/SSmeni.bmp"});
    ResetStartUpForTests();
    StartUpQuorvex();
    UseTree(data_tree::Space);
    kit::Headless::Start(800, 600);
    kit::App::CreateForm(F2_MENI);
    kit::App::CreateForm(F0_KARA);
    kit::App::CreateForm(Form1);
    SpritesLoaded = 1;
    F0_KARA->OnActivate = nullptr;
    F0_KARA->OnPaint = nullptr;
    F0_KARA->OnClose = nullptr;
    Driver::OnModal("F0_KARA", [] { Driver::GetForm("F0_KARA").Close(); });
    kit::App::Run();
    F2_MENI->Invalidate();
    kit::App::ProcessMessages();
    ExpectReadable(*F2_MENI, "quorvex_menu");
}

TEST_F(TextContrast, TheNavalScenarioSelectionReadsForEveryGameType) {
    SKIP_UNLESS_BUILT({"BAZE/SCEN/SCENARIO2.FLS", "BMP/MENI2/tirp.jpg"});
    NavalScreens screens;
    screens.Start(800, 602);
    GlobalConfig.HideMenuDuringGame = {1, 1, 1};
    FontScale = 1.0;
    screens.LoadSprites();
    kit::App::CreateForm(F2_MENI);
    kit::App::CreateForm(F04_SIDE);
    for (int type = 1; type <= 3; ++type) {
        GameType = static_cast<std::uint8_t>(type);
        Driver::OnModal("F04_SIDE", [type] {
            ExpectReadable(*F04_SIDE, "scenario_selection_type" + std::to_string(type));
            Driver::Click("F04_SIDE", "SBtBACK");
        });
        OpenScenarioSelection();
    }
    screens.Stop();
    SpriteFolder.clear();
}

TEST_F(TextContrast, TheSpaceScenarioSelectionReadsForEveryGameType) {
    SKIP_UNLESS_SPACE_BUILT({"BAZE/SCEN/SCENARIO.FLS"});
    ResetStartUpForTests();
    StartUpQuorvex();
    UseTree(data_tree::Space);
    kit::Headless::Start(800, 600);
    ClearGameState();
    ClearMissionState();
    kit::App::CreateForm(F2_MENI);
    kit::App::CreateForm(F04_SIDE);
    for (int type = 1; type <= 3; ++type) {
        GameType = static_cast<std::uint8_t>(type);
        Driver::OnModal("F04_SIDE", [type] {
            ExpectReadable(*F04_SIDE, "quorvex_scenario_selection_type" + std::to_string(type));
            Driver::Click("F04_SIDE", "SBtBACK");
        });
        OpenScenarioSelection();
    }
}

TEST_F(TextContrast, TheQuickHelpPagesRead) {
    SKIP_UNLESS_BUILT(hawaii::TreeFiles);
    GFINALE = 1;
    std::string root;
    hawaii::StartHawaiiScreen(root);
    if (!HasFatalFailure()) {
        Driver::Click("Form1", "imgPanelPoruka");  // the first turn's report closed
        for (int page = 1; page <= 4; ++page) {
            Form1->ShowQuickHelpPage(page);
            ExpectReadable(*Form1, "quick_help_page" + std::to_string(page));
        }
    }
    hawaii::StopHawaiiScreen(root);
}

// The screens a player meets from the menu into a mission and its headquarters, walked through
// the program as it runs at 1366 x 768: the briefing, the game screen with its turn report and
// without, the headquarters with its order of battle, losses and options, and the buy screen.
class TextContrastFlow : public ::testing::Test {
protected:
    StateScope state_;
    NavalProgram program_;
};

TEST_F(TextContrastFlow, TheScreensOfAMissionReadFromTheBriefingToTheHeadquarters) {
    if (!naval_program::TreeBuilt()) GTEST_SKIP() << "the naval data tree is not built";
    program_.Start();
    ASSERT_TRUE(program_.Ready());
    constexpr std::uint16_t HeavyDuty = 115;  // Great Britain against Germany
    Driver::OnModal("F04_SIDE", [] { naval_program::StartScenarioRow(HeavyDuty); });
    Driver::OnModal("F08_UVOD", [] {
        ExpectReadable(*F08_UVOD, "flow_briefing");
        Driver::Click("F08_UVOD", "SBTok");
    });
    Driver::Click("F2_MENI", "BTsSCEN");
    ASSERT_TRUE(Form1->Visible());
    if (Form1->pnlPoruka.Visible) {
        ExpectReadable(*Form1, "flow_game_screen_turn_report");
        Driver::Click("Form1", "pnlPoruka");
    }
    ExpectReadable(*Form1, "flow_game_screen");
    Driver::OnModal("F95_HQ", [] {
        ExpectReadable(*F95_HQ, "flow_headquarters");
        struct Opened {
            const char* button;
            const char* form;
            const char* shot;
        };
        for (const Opened& o :
             {Opened{"btORDER", "F90_FLOTA", "flow_order_of_battle"}, Opened{"btLOSSES", "F90_FLOTA", "flow_losses"},
              Opened{"sbt_gameOptions", "f97_opcije", "flow_game_options"}}) {
            Driver::OnModal(o.form, [o] {
                ExpectReadable(Driver::GetForm(o.form), o.shot);
                Driver::GetForm(o.form).Close();
            });
            Driver::Click("F95_HQ", o.button);
        }
        Driver::Click("F95_HQ", "btRETURN");
    });
    Driver::Click("Form1", "btHQ");
    Driver::OnModal("F6_KUPI", [] {
        ExpectReadable(*F6_KUPI, "flow_buy_screen");
        Driver::Click("F6_KUPI", "BTfinish");
    });
    Driver::Click("Form1", "sbtKupi");
    // The message form over the game: the deployment help, a question and the about text.
    for (const std::uint8_t code : {std::uint8_t{52}, std::uint8_t{98}, std::uint8_t{53}}) {
        Driver::OnModal("F70_PORUKA", [code] {
            ExpectReadable(*F70_PORUKA, "flow_message_" + std::to_string(code));
            Driver::ClickAt(F70_PORUKA->Left + 300, F70_PORUKA->Top + 270);
        });
        ShowGameMessage(code);
    }
}

// The end of a mission for a defeat, each grade of victory and an aborted mission, with the name
// entered and the score table that follows where a name is asked for.
class TextContrastEnd : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT({"BAZE/SCEN/SCENARIO2.FLS", "BMP/MENI2/POBusa.jpg", "BMP/MR_MED.BMP"});
        screens_.Start(1024, 768);
        GlobalConfig.ScoreFolder = (scores_.Path() / "skor").string() + "/";
        screens_.LoadSprites();
        kit::DataPath::SetRoot(naval_screens::DataTree);  // the score folder's root changed it
        kit::App::CreateForm(F2_MENI);
        kit::App::CreateForm(Form1);
        kit::App::CreateForm(F70_PORUKA);
        kit::App::CreateForm(F85_KRAJ);
        kit::App::CreateForm(F88_SKOR);
        F2_MENI->OnActivate = nullptr;  // the menu only stands behind the screens here
        F2_MENI->OnPaint = nullptr;
        F2_MENI->Show();
        GameType = 2;
        CurrentMission.ScenarioId = 37;
        CurrentMission.Title = "HAWAII ATTACK";
    }
    TempDataRoot scores_;
    StateScope state_;
    NavalScreens screens_;
};

TEST_F(TextContrastEnd, TheMissionEndScreensAndTheScoreTableRead) {
    struct Case {
        std::uint8_t result, nation;
        const char* shot;
    };
    for (const Case& c :
         {Case{0, 2, "mission_end_defeat"}, Case{1, 3, "mission_end_minor_victory"}, Case{2, 1, "mission_end_victory"},
          Case{3, 4, "mission_end_major_victory"}, Case{100, 3, "mission_end_aborted"}}) {
        MissionResult = c.result;
        PlayerNation = c.nation;
        MissionScore = 640;
        Driver::OnModal("F85_KRAJ", [c] {
            ExpectReadable(*F85_KRAJ, c.shot);
            Driver::Click("F85_KRAJ", "SBtOK");
            if (!F85_KRAJ->edIME.Visible) return;  // no name to enter: back to the menu
            Driver::Type("Admiral Kim");
            Driver::OnModal("F88_SKOR", [c] {
                ExpectReadable(*F88_SKOR, std::string(c.shot) + "_score_table");
                Driver::Click("F88_SKOR", "btOK");
            });
            Driver::Press(kit::keys::Return);
            ExpectReadable(*F85_KRAJ, std::string(c.shot) + "_after_entry");
            Driver::Click("F85_KRAJ", "SBttOK2");
        });
        ShowMissionEndScreen();
    }
}

// The difficulty chart and the nation's text, which the selection opens, and the technology
// screen, over the naval tree.
TEST_F(TextContrast, TheLevelChartTheNationTextAndTheTechnologyScreenRead) {
    SKIP_UNLESS_BUILT({"BMP/MENI2/LEVEL.JPG", "BAZE/TXT/USA.TXT", "BMP/MENI2/ssTECH.JPG"});
    NavalScreens screens;
    screens.Start(1024, 768);
    FontScale = 1.0;
    screens.LoadSprites();
    kit::App::CreateForm(F2_MENI);
    kit::App::CreateForm(F04_SIDE);
    kit::App::CreateForm(F130_tekst_CIN);
    kit::App::CreateForm(F70_PORUKA);
    kit::App::CreateForm(F_TECH);
    OpenLevelScreen(false);
    ExpectReadable(*F130_tekst_CIN, "level_chart");
    F130_tekst_CIN->Hide();
    for (const std::uint8_t nation : {std::uint8_t{1}, std::uint8_t{2}}) {
        PlayerNation = nation;
        F130_tekst_CIN->Tag = 1;
        F130_tekst_CIN->Show();
        ExpectReadable(*F130_tekst_CIN, "nation_text_" + std::to_string(nation));
        F130_tekst_CIN->Hide();
    }
    GameType = 2;
    PlayerNation = 1;
    PlayerProductionPoints = 430;
    Driver::OnModal("F_TECH", [] {
        ExpectReadable(*F_TECH, "technology");
        Driver::Click("F_TECH", "sbt_krajF");
    });
    F_TECH->ShowModal();
    screens.Stop();
}

// Every page of the tutorial, turned with its NEXT button.
TEST_F(TextContrast, EveryTutorialPageReads) {
    SKIP_UNLESS_BUILT({"BMP/tut/tut1.JPG", "BMP/tut/tut5.JPG"});
    NavalScreens screens;
    screens.Start(1024, 768);
    kit::App::CreateForm(FTUTOR);
    Driver::OnModal("FTUTOR", [] {
        for (int page = 0; page < 7; ++page) {
            ExpectReadable(*FTUTOR, "tutorial_page" + std::to_string(page));
            if (page < 6) Driver::Click("FTUTOR", "btNEXT");
        }
        FTUTOR->Close();
    });
    FTUTOR->ShowModal();
    FTUTOR = nullptr;
    screens.Stop();
}

// The space program's first mission: its briefing, its game screen and its headquarters.
TEST_F(TextContrast, TheSpaceMissionScreensRead) {
    SKIP_UNLESS_SPACE_BUILT({"BAZE/SCEN/SCENARIO.FLS", "BMP/ssMR_POZ.BMP"});
    ResetStartUpForTests();
    StartUpQuorvex();
    UseTree(data_tree::Space);
    kit::Headless::Start(1024, 768);
    FillUnitTypeTable();
    LoadSpriteSheets();
    ClearGameState();
    ClearMissionState();
    const std::vector<ScenarioRecord> records = ReadScenarioFile();
    ASSERT_FALSE(records.empty());
    const ScenarioRecord& r = records.front();
    ChooseScenario(r);
    ASSERT_TRUE(StartMissionSetUp());
    ViewCols = ViewRows = 14;
    kit::App::CreateForm(Form1);
    kit::App::CreateForm(F08_UVOD);
    kit::App::CreateForm(F95_HQ);
    TurnNumber = 0;
    Driver::OnModal("F08_UVOD", [] {
        ExpectReadable(*F08_UVOD, "quorvex_briefing");
        Driver::Click("F08_UVOD", "SBTok");
    });
    OpenBriefing();
    ASSERT_TRUE(Form1->Visible());
    ExpectReadable(*Form1, "quorvex_game_screen");
    Driver::OnModal("F95_HQ", [] {
        ExpectReadable(*F95_HQ, "quorvex_headquarters");
        Driver::Click("F95_HQ", "btRETURN");
    });
    Driver::Click("Form1", "btHQ");
    EKRCanvas = nullptr;
    FreeSidePanelBitmaps();
}

}  // namespace
