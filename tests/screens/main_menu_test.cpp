// The main menu driven headless: its button column per display entry, the game starts, loading,
// the about text, the score tables, the help page, the exit, the first activation and the
// paint, with its pictures from the naval data tree or from a small folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/display.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/launcher.h"
#include "platform/picture.h"
#include "screens/backdrop.h"
#include "screens/briefing.h"
#include "screens/buy_screen.h"
#include "screens/fleet_screen.h"
#include "screens/headquarters.h"
#include "screens/level_nation_text.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "screens/message_form.h"
#include "screens/mission_end.h"
#include "screens/mission_picture.h"
#include "screens/options.h"
#include "screens/scenario_selection.h"
#include "screens/score_mail.h"
#include "screens/score_tables.h"
#include "screens/startup.h"
#include "screens/technology.h"
#include "screens/tutorial.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/score_tables.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"
#include "tests/support/display_sizes.h"
#include "tests/support/naval_forms.h"
#include "tests/support/shots.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

using kit::Driver;

// Display entries as the resolution table gives them for the shipped edition's start-up lookup.
struct Entry {
    std::uint8_t slot;
    std::uint16_t width, height;
    std::uint8_t cols, rows;
    std::uint16_t titleOffset;
};
// The menu's red, lightened from pure red so that it reads on the dark button column.
constexpr kit::Color MenuRed{255, 96, 88};
constexpr Entry E1024{12, 1024, 768, 12, 12, 0};
constexpr Entry E1920{19, 1920, 1080, 24, 16, 715};
constexpr Entry E1366{5, 1366, 768, 17, 12, 270};
constexpr Entry E1280{7, 1280, 768, 16, 12, 230};  // the loading screen's fall-back entry

void UseEntry(const Entry& e) {
    DisplayMode = {};
    DisplayMode.StartWidth = e.width;
    DisplayMode.StartHeight = e.height;
    DisplayMode.WantedWidth = DisplayMode.EntryWidth = e.width;
    DisplayMode.WantedHeight = DisplayMode.EntryHeight = e.height;
    DisplayMode.EntryViewCols = e.cols;
    DisplayMode.EntryViewRows = e.rows;
    DisplayMode.Slot = e.slot;
    DisplayMode.TitleOffset = e.titleOffset;
}

// What was heard since the records were last cleared: "click" for the button click, "music"
// for the background music.
std::vector<std::string> Heard() {
    std::vector<std::string> heard;
    for (const auto& [kind, detail] : kit::Headless::Records()) {
        if ((kind == "sound" || kind == "sound-missing") && detail.find("1CLICK") != std::string::npos)
            heard.push_back("click");
        if (kind == "music" || kind == "music-missing") heard.push_back("music");
    }
    return heard;
}

class MainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetNavalForms();
        ResetStartUpForTests();
        StartUpMarvesh();
        previousRoot_ = kit::DataPath::Root();
        UseData(std::string(ENGINE_DATA_DIR) + "/marvesh");
    }
    void TearDown() override {
        kit::Headless::Stop();
        ForgetNavalForms();
        kit::DataPath::SetRoot(previousRoot_);
        ResetStartUpForTests();
    }
    static void UseData(const std::string& root) {
        kit::DataPath::SetRoot(root);
        AppFolder = kit::DataPath::Root();
    }
    // The program's forms at this display entry, the menu laid out for it, and the menu shown
    // as the program shows its main form. The loading screen closes as soon as it is shown,
    // or, with realLoading, loads the sprite sheets, waits and closes itself.
    void Open(const Entry& e, bool realLoading = false) {
        kit::Headless::Start(e.width, e.height);
        kit::App::CreateForm(F2_MENI);
        kit::App::CreateForm(F0_KARA);
        kit::App::CreateForm(Form1);
        kit::App::CreateForm(F70_PORUKA);
        kit::App::CreateForm(F88_SKOR);
        kit::App::CreateForm(f_zavesa);
        UseEntry(e);
        F2_MENI->LayoutMenu();
        if (!realLoading) AnswerLoadingScreen();
        kit::App::Run();
    }
    // A loading screen that only closes (or does what the answer adds): the menu's part alone.
    void AnswerLoadingScreen(const Entry* fallback = nullptr) {
        F0_KARA->OnActivate = nullptr;
        F0_KARA->OnPaint = nullptr;
        F0_KARA->OnClose = nullptr;
        Driver::OnModal("F0_KARA", [this, fallback] {
            ++loadingShown_;
            if (fallback != nullptr) UseEntry(*fallback);
            Driver::GetForm("F0_KARA").Close();
        });
    }
    StateScope state_;
    std::string previousRoot_;
    int loadingShown_ = 0;
};

TEST_F(MainMenu, ButtonColumnAndTitlePerDisplayEntry) {
    struct Button {
        const char* name;
        const char* caption;
        int top;
        bool red;
    };
    // Stored tops moved down for edition 2; NEW MISSION, DEATH MATCH and EXIT GAME red there.
    const Button column[] = {
        {"BTsSCEN", "NEW MISSION", 75, true},    {"SBtDEATH", "DEATH MATCH", 156, true},
        {"SBtCAMP", "NEW CAMPAIGN", 215, false}, {"SBtLOAD", "LOAD GAME", 276, false},
        {"sbtTUTOR", "TUTORIAL", 403, false},    {"SBtHELP", "HELP", 467, false},
        {"sbSKOR", "HALL OF FAME", 532, false},  {"SBtABOUT", "ABOUT", 595, false},
        {"SBtEXIT", "EXIT GAME", 671, true},
    };
    const TF2_MENI stored;  // the form as designed, before any layout
    for (const Entry& e : {E1024, E1920}) {
        SCOPED_TRACE(e.width);
        Open(e, true);
        TF2_MENI& m = *F2_MENI;
        EXPECT_EQ(m.ClientWidth(), e.width);
        EXPECT_EQ(m.ClientHeight(), e.height);
        for (const Button& b : column) {
            const auto& button = Driver::Get<kit::SpeedButton>("F2_MENI", b.name);
            SCOPED_TRACE(b.name);
            EXPECT_EQ(button.Caption, b.caption);
            EXPECT_EQ(button.Left, 10);
            EXPECT_EQ(button.Top, b.top);
            EXPECT_EQ(button.Width, 185);
            EXPECT_EQ(button.Height, 33);
            EXPECT_EQ(button.Font.size, 12);
            EXPECT_EQ(button.Font.name, "Courier New");
            // Only 1024 x 768 keeps the layout's red ones; elsewhere only EXIT GAME stays red.
            const bool red = e.slot == 12 ? b.red : std::string(b.name) == "SBtEXIT";
            EXPECT_EQ(button.Font.color, red ? MenuRed : kit::colors::Yellow);
        }
        EXPECT_FALSE(m.sbtTUTOR.Visible);
        EXPECT_EQ(m.lbVERZIJA.Font.color, e.slot == 12 ? kit::colors::Blue : kit::colors::Yellow);
        // Edition 2's title set alone, moved right by the entry's offset and up by 350.
        EXPECT_TRUE(m.Title2.Visible());
        for (const TitleSet* t : {&m.Title0, &m.Title1, &m.TitleRetail, &m.TitleCarrier}) EXPECT_FALSE(t->Visible());
        EXPECT_EQ(m.Title2.Title.Left, stored.Title2.Title.Left + e.titleOffset);
        EXPECT_EQ(m.Title2.Title.Top, stored.Title2.Title.Top - 350);
        EXPECT_EQ(m.Title2.Subtitle.Top, stored.Title2.Subtitle.Top - 350);
        EXPECT_EQ(GlobalConfig.UnitStripUnderMap, 1);
        m.Repaint();
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/main_menu_" + std::to_string(e.width) + "x" +
                           std::to_string(e.height) + ".png");
        TearDown();
        SetUp();
    }
}

TEST_F(MainMenu, TheConfigurationDecidesTheTutorialButtonAndTheRetailerTitle) {
    GlobalConfig.ShowTutorialButton = 1;
    GlobalConfig.RetailTitleSet[2] = 1;
    SpritesLoaded = 1;
    Open(E1024);
    const TF2_MENI stored;
    EXPECT_TRUE(F2_MENI->sbtTUTOR.Visible);
    EXPECT_TRUE(F2_MENI->TitleRetail.Visible());
    EXPECT_FALSE(F2_MENI->Title2.Visible());
    EXPECT_EQ(F2_MENI->TitleRetail.Title.Top, stored.TitleRetail.Title.Top - 435);
    // The retailer's set turns the buttons yellow even at 1024 x 768.
    EXPECT_EQ(F2_MENI->BTsSCEN.Font.color, kit::colors::Yellow);
    EXPECT_EQ(F2_MENI->SBtEXIT.Font.color, MenuRed);
}

TEST_F(MainMenu, GameStartsSetTheGameAndHideTheMenu) {
    struct Case {
        const char* button;
        std::uint8_t gameType;
        std::uint16_t scenarioRecord;  // 1 for the two one-mission games; a campaign keeps it
        std::vector<std::string> heard;
    } cases[] = {
        {"SBtDEATH", 1, 1, {"music"}},  // DEATH MATCH plays no click
        {"BTsSCEN", 2, 1, {"click", "music"}},
        {"SBtCAMP", 3, 7, {"click", "music"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SpritesLoaded = 1;
        Open(E1366);
        MissionOver = 1;
        GameType = 0;
        ScenarioRecordNumber = 7;
        BackdropShown = 0;
        Form1->sbtSTR.Caption = "TAK";
        kit::Headless::ClearRecords();
        Driver::Click("F2_MENI", c.button);
        EXPECT_EQ(GameType, c.gameType);
        EXPECT_EQ(ScenarioRecordNumber, c.scenarioRecord);
        EXPECT_EQ(MissionOver, 0);
        EXPECT_EQ(BackdropShown, 1);
        EXPECT_EQ(Form1->sbtSTR.Caption, "STR");
        EXPECT_FALSE(F2_MENI->Visible());
        EXPECT_EQ(Heard(), c.heard);
        TearDown();
        SetUp();
    }
}

TEST_F(MainMenu, AGameStartWhoseScenarioListCannotBeReadSaysSoOverTheMenu) {
    SpritesLoaded = 1;
    Open(E1366);
    kit::App::CreateForm(F04_SIDE);
    GlobalConfig.DataFileSuffix = "_gone";  // no such list in the data tree
    kit::Headless::ClearRecords();
    bool menuUnderTheMessage = false;
    Driver::OnModal("MessageBox", [&] {
        menuUnderTheMessage = F2_MENI->Visible() && !f_zavesa->Visible();
        Driver::Click("MessageBox", "btOK");
    });
    Driver::Click("F2_MENI", "BTsSCEN");
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("SCENARIO2_gone.FLS"), std::string::npos) << boxes[0];
    EXPECT_TRUE(menuUnderTheMessage);
    EXPECT_EQ(kit::App::ActiveForm(), F2_MENI);
    EXPECT_EQ(BackdropShown, 0);
    EXPECT_FALSE(F04_SIDE->Visible());
    EXPECT_EQ(Driver::PendingAnswers(), "");
}

TEST_F(MainMenu, AnEditionThatKeepsTheMenuDuringAGameLeavesItShown) {
    GlobalConfig.HideMenuDuringGame[2] = 0;
    SpritesLoaded = 1;
    Open(E1366);
    Driver::Click("F2_MENI", "BTsSCEN");
    EXPECT_TRUE(F2_MENI->Visible());
    EXPECT_EQ(GameType, 2);
}

TEST_F(MainMenu, LoadGameWithNoFileChosenLeavesTheMenuAsItWas) {
    SpritesLoaded = 1;
    Open(E1366);
    MissionOver = 1;
    GameType = 2;
    BackdropShown = 0;
    Form1->sbtSTR.Caption = "TAK";
    UnitTypes[60].TypeName = "";
    kit::Headless::ClearRecords();
    Driver::OnModal("OpenDialog", [] { Driver::Click("OpenDialog", "btCancel"); });
    Driver::Click("F2_MENI", "SBtLOAD");
    EXPECT_EQ(Form1->sbtSTR.Caption, "STR");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"click", "music"}));
    EXPECT_FALSE(UnitTypes[60].TypeName.Empty());  // the unit-type table filled again
    // No backdrop, no game set up, and the menu stays.
    EXPECT_EQ(BackdropShown, 0);
    EXPECT_EQ(MissionOver, 1);
    EXPECT_EQ(GameLoaded, 0);
    EXPECT_TRUE(F2_MENI->Visible());
}

TEST_F(MainMenu, AboutAndHallOfFame) {
    SpritesLoaded = 1;
    Open(E1366);
    MessageCode = 0;
    bool aboutShown = false;
    Driver::OnModal("F70_PORUKA", [&] {
        aboutShown = true;
        EXPECT_EQ(MessageCode, 53);
        Driver::GetForm("F70_PORUKA").Close();
    });
    Driver::Click("F2_MENI", "SBtABOUT");
    EXPECT_TRUE(aboutShown);

    ScoreTableNumber = 3;
    bool scoresShown = false;
    Driver::OnModal("F88_SKOR", [&] {
        scoresShown = true;
        EXPECT_EQ(ScoreTableNumber, 1);
        Driver::GetForm("F88_SKOR").Close();
    });
    kit::Headless::ClearRecords();
    Driver::Click("F2_MENI", "sbSKOR");
    EXPECT_TRUE(scoresShown);
    EXPECT_EQ(Heard(), std::vector<std::string>{"click"});
    EXPECT_TRUE(F2_MENI->Visible());
}

TEST_F(MainMenu, HelpOpensTheEditionsPageByItsAbsolutePath) {
    SpritesLoaded = 1;
    Open(E1366);
    kit::Headless::ClearRecords();
    Driver::Click("F2_MENI", "SBtHELP");
    const auto launched = kit::Headless::RecordsOf("launch");
    ASSERT_EQ(launched.size(), 1u);
    const std::filesystem::path page(launched[0]);
    EXPECT_TRUE(page.is_absolute()) << page;
    EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
    EXPECT_EQ(std::filesystem::canonical(page),
              std::filesystem::canonical(std::string(ENGINE_DATA_DIR) + "/marvesh/help2/help.htm"));
    EXPECT_EQ(Heard(), std::vector<std::string>{"click"});
}

TEST_F(MainMenu, HelpThatCannotBeShownSaysSoOnceWhetherTheOpenerFailsToStartOrFailsLater) {
    SpritesLoaded = 1;
    Open(E1366);
    struct Case {
        const char* what;
        const char* startFailure;  // the opener cannot be started
        const char* endFailure;    // the opener starts and then ends with a failure
        std::vector<std::string> boxes;
    } cases[] = {
        {"opened", "", "", {}},
        {"cannot start",
         "cannot start xdg-open: No such file or directory",
         "",
         {"The help page could not be opened: cannot start xdg-open: No such file or directory"}},
        {"no browser",
         "",
         "xdg-open exited with status 3",
         {"The help page could not be opened: xdg-open exited with status 3"}},
    };
    for (const Case& c : cases) {
        kit::Launcher::SetHeadlessFailure(c.startFailure);
        kit::Launcher::SetHeadlessEndFailure(c.endFailure);
        kit::Headless::ClearRecords();
        Driver::Click("F2_MENI", "SBtHELP");
        kit::App::ProcessMessages();  // the opener's end comes through the loop
        EXPECT_EQ(kit::Headless::RecordsOf("launch").size(), 1u) << c.what;
        EXPECT_EQ(kit::Headless::RecordsOf("messagebox"), c.boxes) << c.what;
        EXPECT_TRUE(F2_MENI->Visible()) << c.what;
    }
    kit::Launcher::SetHeadlessFailure("");
    kit::Launcher::SetHeadlessEndFailure("");
}

TEST_F(MainMenu, HelpWithoutItsPageSaysSoAndStartsNothing) {
    TempDataRoot empty;
    UseData(empty.Path().string());
    SpritesLoaded = 1;
    Open(E1366);
    kit::Headless::ClearRecords();
    Driver::Click("F2_MENI", "SBtHELP");
    EXPECT_TRUE(kit::Headless::RecordsOf("launch").empty());
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes.back().find("help.htm"), std::string::npos) << boxes.back();
}

TEST_F(MainMenu, ExitEndsTheProgramAndLeavesAnUnchangedDisplayAlone) {
    SpritesLoaded = 1;
    Open(E1366);
    DisplayMode.ModeChanged = 0;
    Form1->Show();
    F2_MENI->Show();
    const kit::ScreenSize before = kit::Display::CurrentSize();
    kit::Headless::ClearRecords();
    Driver::Click("F2_MENI", "SBtEXIT");
    EXPECT_EQ(Heard(), std::vector<std::string>{"click"});
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(kit::App::Terminated());
    EXPECT_EQ(kit::Display::CurrentSize(), before);
    EXPECT_FALSE(kit::Display::Switched());
}

TEST_F(MainMenu, OnlyTheFirstActivationShowsTheLoadingScreen) {
    SpritesLoaded = 1;
    kit::Headless::Start(E1366.width, E1366.height);
    kit::App::CreateForm(F2_MENI);
    kit::App::CreateForm(F0_KARA);
    kit::App::CreateForm(F88_SKOR);
    UseEntry(E1366);
    F2_MENI->LayoutMenu();
    // The loading screen falls back to 1280 x 768: the view follows the entry it leaves.
    AnswerLoadingScreen(&E1280);
    kit::App::Run();
    EXPECT_EQ(loadingShown_, 1);
    EXPECT_EQ(MenuLayoutDone, 1);
    EXPECT_EQ(ViewCols, 16);
    EXPECT_EQ(ViewRows, 12);
    EXPECT_EQ(F2_MENI->ClientWidth(), 1280);

    // Back from a modal screen, and shown again after a game: no second loading screen.
    Driver::OnModal("F88_SKOR", [] { Driver::GetForm("F88_SKOR").Close(); });
    Driver::Click("F2_MENI", "sbSKOR");
    F2_MENI->Hide();
    F2_MENI->Show();
    EXPECT_EQ(loadingShown_, 1);
    EXPECT_EQ(Driver::PendingAnswers(), "");
}

TEST_F(MainMenu, TheMenuLoadsTheSpriteSheetsWhenTheLoadingScreenDidNot) {
    SpritesLoaded = 0;
    FlagImages.Clear();
    Open(E1024);
    EXPECT_EQ(SpritesLoaded, 1);
    EXPECT_GT(FlagImages.Count(), 0);
}

TEST_F(MainMenu, ALoadingScreenThatEndsTheProgramLeavesTheSpriteSheetsUnloaded) {
    SpritesLoaded = 0;
    FlagImages.Clear();
    kit::Headless::Start(E1366.width, E1366.height);
    kit::App::CreateForm(F2_MENI);
    kit::App::CreateForm(F0_KARA);
    UseEntry(E1366);
    F2_MENI->LayoutMenu();
    // The display refused both switches: the loading screen ends the program.
    F0_KARA->OnActivate = nullptr;
    F0_KARA->OnClose = nullptr;
    Driver::OnModal("F0_KARA", [] {
        kit::App::Terminate();
        Driver::GetForm("F0_KARA").Close();
    });
    kit::App::Run();
    EXPECT_TRUE(kit::App::Terminated());
    EXPECT_EQ(SpritesLoaded, 0);
    EXPECT_EQ(FlagImages.Count(), 0);
}

// A folder with the menu's pictures, each a flat colour: the background, the emblem and the
// two logos (white corners, drawn transparent where the game says so).
void WriteFlatPictures(const TempDataRoot& root) {
    const auto save = [&](const std::string& relative, int w, int h, kit::Color fill, bool whiteCorner) {
        kit::Bitmap b(w, h, fill);
        if (whiteCorner) b.SetPixel(0, h - 1, kit::colors::White);
        std::filesystem::create_directories((root.Path() / relative).parent_path());
        kit::SaveBmp(b, (root.Path() / relative).string());
    };
    save("BMP/MENI2/uvod1024.bmp", 1024, 768, kit::Color{0, 0, 200}, false);
    save("BMP/MENI2/ZNAK.BMP", 60, 50, kit::Color{0, 200, 0}, true);
    save("BMP/MENI/LOGO_fesk.BMP", 120, 140, kit::Color{200, 0, 0}, false);
    save("BMP/MENI/LOGO.BMP", 80, 60, kit::Color{200, 200, 0}, true);
}

TEST_F(MainMenu, PaintDrawsBackgroundEmblemLogosAndFrame) {
    TempDataRoot root;
    WriteFlatPictures(root);
    UseData(root.Path().string());
    SpritesLoaded = 1;
    Open(E1024);
    TF2_MENI& m = *F2_MENI;
    m.Repaint();
    const kit::Bitmap& s = m.Surface();
    EXPECT_EQ(m.lbVERZIJA.Caption, "Ver 3.01");
    // The emblem centred over the edition's subtitle at row 109; its white corner not drawn.
    const int ex = m.Title2.Subtitle.Left + (m.Title2.Subtitle.Width - 60) / 2;
    EXPECT_EQ(s.GetPixel(ex + 30, 109 + 25), (kit::Color{0, 200, 0}));
    EXPECT_EQ(s.GetPixel(ex, 109 + 49), (kit::Color{0, 0, 200}));
    EXPECT_EQ(s.GetPixel(ex - 1, 109 + 25), (kit::Color{0, 0, 200}));
    // The store logo at (width - 150, height - 200), the logo 100 rows lower, centred under it
    // less 5 pixels.
    EXPECT_EQ(s.GetPixel(1024 - 150 + 5, 768 - 200 + 5), (kit::Color{200, 0, 0}));
    const int lx = 1024 - 150 + (120 - 80) / 2 - 5;
    EXPECT_EQ(s.GetPixel(lx + 1, 768 - 100 + 1), (kit::Color{200, 200, 0}));
    EXPECT_EQ(s.GetPixel(lx - 1, 768 - 100 + 1), (kit::Color{200, 0, 0}));
    // The frame's black left edge.
    EXPECT_EQ(s.GetPixel(0, 300), kit::colors::Black);
}

// On every desktop of the resolution table, at the size the program runs with there, the
// picture the menu picks fills the screen from the point it is drawn at (1366 pictures are
// drawn raised on the smaller screens they also serve) and the badge stands whole on it.
TEST_F(MainMenu, ThePictureFillsTheMenuAtEveryDisplaySize) {
    SpritesLoaded = 1;
    for (const display_sizes::Entry& desktop : display_sizes::ResolutionTable) {
        const display_sizes::Entry& run = display_sizes::RunningEntry(desktop);
        SCOPED_TRACE(std::to_string(desktop.width) + "x" + std::to_string(desktop.height));
        FindResolutionEntry(0, EditionIndex, static_cast<std::uint16_t>(run.width),
                            static_cast<std::uint16_t>(run.height));
        ASSERT_EQ(DisplayMode.Slot, run.slot);
        const Entry e{DisplayMode.Slot,          DisplayMode.WantedWidth,   DisplayMode.WantedHeight,
                      DisplayMode.EntryViewCols, DisplayMode.EntryViewRows, DisplayMode.TitleOffset};
        Open(e);
        TF2_MENI& m = *F2_MENI;
        m.Repaint();
        const kit::Bitmap& s = m.Surface();
        const int w = run.width, h = run.height;
        int bare = 0;  // pixels of the menu's own grey inside the frame: no picture over them
        for (int x = 4; x < w - 4; ++x) bare += (s.GetPixel(x, 4) == m.Color) + (s.GetPixel(x, h - 5) == m.Color);
        for (int y = 4; y < h - 4; ++y) bare += (s.GetPixel(4, y) == m.Color) + (s.GetPixel(w - 5, y) == m.Color);
        EXPECT_EQ(bare, 0);
        EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
        if (desktop.width == 2560 && desktop.height == 1440) SaveShot(s, "main_menu_1280x720.png");
        kit::Headless::Stop();
        ForgetNavalForms();
    }
}

TEST_F(MainMenu, AMissingPictureAbandonsThePaintOnceAndTheMenuGoesOn) {
    TempDataRoot root;
    WriteFlatPictures(root);
    std::filesystem::remove(root.Path() / "BMP/MENI2/uvod1024.bmp");
    UseData(root.Path().string());
    SpritesLoaded = 1;
    Open(E1024);
    F2_MENI->Repaint();
    F2_MENI->Repaint();
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("uvod1024.bmp"), std::string::npos) << boxes[0];
    // Nothing after the background was drawn: no frame.
    EXPECT_NE(F2_MENI->Surface().GetPixel(0, 300), kit::colors::Black);
    Driver::OnModal("F70_PORUKA", [] { Driver::GetForm("F70_PORUKA").Close(); });
    Driver::Click("F2_MENI", "SBtABOUT");
    EXPECT_EQ(MessageCode, 53);
}

TEST_F(MainMenu, SpaceGameStartsOpenNoBackdropAndPlayNoMusic) {
    ResetStartUpForTests();
    StartUpQuorvex();
    kit::Headless::Start(800, 600);
    kit::App::CreateForm(F2_MENI);
    kit::App::CreateForm(F0_KARA);
    kit::App::CreateForm(Form1);
    SpritesLoaded = 1;
    AnswerLoadingScreen();
    kit::App::Run();
    EXPECT_EQ(F2_MENI->ClientWidth(), 800);
    EXPECT_EQ(loadingShown_, 1);
    kit::Headless::ClearRecords();
    Driver::Click("F2_MENI", "SBtCAMP");
    EXPECT_EQ(GameType, 3);
    EXPECT_EQ(BackdropShown, 0);
    EXPECT_EQ(Heard(), std::vector<std::string>{"click"});
}

// The space menu draws its pictures from the space data tree: the background right of the
// button column, the badge and the mark transparent, the column's pictures at their places.
TEST_F(MainMenu, SpaceMenuPaintsItsPicturesFromItsOwnTree) {
    ResetStartUpForTests();
    StartUpQuorvex();
    UseData(std::string(ENGINE_DATA_DIR) + "/quorvex");
    kit::Headless::Start(800, 600);
    kit::App::CreateForm(F2_MENI);
    kit::App::CreateForm(F0_KARA);
    kit::App::CreateForm(Form1);
    SpritesLoaded = 1;
    AnswerLoadingScreen();
    kit::App::Run();
    F2_MENI->Invalidate();
    kit::App::ProcessMessages();
    EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
    const kit::Bitmap& shown = F2_MENI->Surface();
    Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_menu_headless.png");
    const auto picture = [](const char* name) {
        return kit::LoadPicture(kit::DataPath::Resolve(std::string("\\BMP\\MENI\\") + name));
    };
    const kit::Bitmap background = picture("SSmeni.bmp");
    EXPECT_EQ(shown.GetPixel(15 + 400, 20), background.GetPixel(400, 20));
    const struct {
        const char* name;
        int x, y;
    } column[] = {{"0.BMP", 600, 330}, {"1.BMP", 591, 368}, {"2.BMP", 602, 421}, {"3.BMP", 600, 474}};
    for (const auto& c : column) {
        const kit::Bitmap b = picture(c.name);
        EXPECT_EQ(shown.GetPixel(c.x + b.Width() / 2, c.y + b.Height() / 2), b.GetPixel(b.Width() / 2, b.Height() / 2))
            << c.name;
    }
    // The badge's white corner lets the background through; its middle is its own.
    const kit::Bitmap badge = picture("SSZNAK.BMP");
    EXPECT_EQ(shown.GetPixel(561, 109), background.GetPixel(561 - 15, 109));
    EXPECT_EQ(shown.GetPixel(561 + badge.Width() / 2, 109 + badge.Height() / 2),
              badge.GetPixel(badge.Width() / 2, badge.Height() / 2));
}

}  // namespace
