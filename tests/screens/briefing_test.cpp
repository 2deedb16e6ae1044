// The mission briefing driven headless over the built naval data tree: a new mission set up once
// and started on the game screen at turn 1, a campaign briefing with its medal strip, a loaded
// game resumed, and missions that cannot be set up sending the player back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "battle/view/tactical_view.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "screens/backdrop.h"
#include "screens/briefing.h"
#include "screens/main_menu.h"
#include "screens/mission_picture.h"
#include "state/campaign_state.h"
#include "state/display_mode.h"
#include "state/engine_calls.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/mission_setup.h"
#include "state/objectives.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "tests/support/data_tree.h"
#include "tests/support/naval_screens.h"
#include "tests/support/shots.h"
#include "tests/support/state_scope.h"

namespace {

// The briefing's red, darkened from pure red so that it reads on the parchment.
constexpr kit::Color BriefingRed{150, 12, 8};

using kit::Driver;

const std::string& Caption(const char* component) { return Driver::Get<kit::Label>("F08_UVOD", component).Caption; }

int ClickSounds() {
    const auto sounds = kit::Headless::RecordsOf("sound");
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                          [](const std::string& s) { return s.find("1CLICK") != std::string::npos; }));
}

class Briefing : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT({"BAZE/SCEN/SCENARIO2.FLS", "BMP/MENI2/GOTOVJAPAN.JPG", "BMP/MR_MED.BMP"});
        screens_.Start(1024, 768);
        GlobalConfig.ShowMissionPicture = 0;
        GlobalConfig.UnitStripUnderMap = 0;
        GlobalConfig.HideMenuDuringGame = {1, 1, 1};
        GlobalConfig.TurnReportInPanel = {1, 1, 1};
        GlobalConfig.TurningAnimation = 0;
        screens_.LoadSprites();
        Difficulty = 2;
        ViewCols = 12;
        ViewRows = 12;
        DisplayMode.Slot = 12;
        kit::App::CreateForm(F2_MENI);
        kit::App::CreateForm(Form1);
        kit::App::CreateForm(F08_UVOD);
        // As the loading screen sizes it for every display: 800 x 600 in the middle.
        F08_UVOD->WindowState = kit::WindowState::Normal;
        F08_UVOD->SetBounds(112, 84, 800, 600);
        Form1->sbtSTR.Caption = "STR";
        F2_MENI->Show();
        ResumeLoadedGame = 0;
    }
    void TearDown() override {
        EKRCanvas = nullptr;
        MapViewMarks.Clear();
        MinimapMarks.Clear();
        FreeSidePanelBitmaps();
        screens_.Stop();
        BlinkEnabled = 0;
        ResumeLoadedGame = 0;
        BackdropShown = 0;
        MedalImages = kit::ImageList();
    }
    // What the scenario selection leaves for the briefing when a mission row is chosen and
    // started: the record, the map, the nations and the points, the menu hidden.
    void ChooseMission(std::uint16_t id) {
        GameType = 2;
        ScenarioId = id;
        ScenarioRecordNumber = FindScenarioByCode(id);
        ASSERT_NE(ScenarioRecordNumber, 0);
        ASSERT_TRUE(LoadScenarioRecord(ScenarioRecordNumber));
        MapNumber = CurrentMission.MapNumber;
        PlayerNation = CurrentMission.PlayerNation;
        EnemyNation = CurrentMission.EnemyNation;
        PlayerProductionPoints = CurrentMission.StartPoints;
        TurnNumber = 0;
        F2_MENI->Hide();
    }
    // The briefing as the player sees it, cut from the screen.
    kit::Bitmap BriefingPicture() {
        kit::App::Present();
        const kit::Form& f = *F08_UVOD;
        kit::Bitmap out(f.Width, f.Height);
        out.GetCanvas().CopyRect({0, 0, f.Width, f.Height}, kit::App::Screen(),
                                 {f.Left, f.Top, f.Left + f.Width, f.Top + f.Height});
        return out;
    }
    StateScope state_;
    NavalScreens screens_;
};

TEST_F(Briefing, ANewMissionIsSetUpOnceFilledAndItsOkStartsTheGameScreenAtTurnOne) {
    ChooseMission(37);
    ASSERT_FALSE(HasFatalFailure());
    Driver::OnModal("F08_UVOD", [&] {
        EXPECT_EQ(MissionSetUpDone, 1);
        EXPECT_NE(UnitObjects[PlayerIdBase + 1].X, 0) << "the forces are placed";
        // Scenario 37 at captain: kind 1 with thresholds 11, 13 and 16, 550 points, no condition,
        // no computer objective.
        struct Case {
            const char *component, *text;
        };
        const Case texts[] = {
            {"LbIMEsc", "HAWAII ATTACK"},
            {"LBtextOBJ1", "OBJECTIVE: "},
            {"LBtextOBJ2", ""},
            {"lbCILJ1", "Conquer all enemy major ports"},
            {"lbCILJ2", ""},
            {"lbT1", "11 TURNS"},
            {"lbT2", "13 TURNS"},
            {"lbT3", "16 TURNS"},
            {"LBvreme", "1. TURN"},
            {"lbREST1", "None"},
            {"lbREST2", ""},
            {"lbPP", "550 PP"},
            {"lbLEV", "CAPTAIN"},
        };
        for (const Case& c : texts) EXPECT_EQ(Caption(c.component), c.text) << c.component;
        EXPECT_FALSE(F08_UVOD->LbIMEkamp.Visible);
        EXPECT_FALSE(F08_UVOD->lbKSC.Visible);
        EXPECT_FALSE(F08_UVOD->SBTproduct.Visible);
        EXPECT_EQ(F08_UVOD->lbCILJ1.Font.color, BriefingRed);
        EXPECT_EQ(F08_UVOD->LBtextOBJ1.Font.color, kit::colors::Black);
        SaveShot(BriefingPicture(), "briefing_mission.png");
        F08_UVOD->Close();
    });
    OpenBriefing();

    // Opened again at turn 0: the set-up does not run again, and the texts stay as they were.
    CurrentMission.Title = "CHANGED";
    Driver::OnModal("F08_UVOD", [&] {
        EXPECT_EQ(CurrentMission.Title.Str(), "CHANGED") << "the record was loaded again";
        EXPECT_EQ(Caption("LbIMEsc"), "HAWAII ATTACK");
        const int clicks = ClickSounds();
        Driver::Click("F08_UVOD", "SBTok");
        F08_UVOD->SBTokClick();  // pressed again before the close is taken
        EXPECT_EQ(ClickSounds(), clicks + 1);
    });
    OpenBriefing();
    EXPECT_FALSE(F08_UVOD->Visible());
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(TurnNumber, 1);
    EXPECT_EQ(MissionOver, 0);
    EXPECT_EQ(Driver::PendingAnswers(), "");
}

TEST_F(Briefing, AClickAnywhereOnTheFormActsLikeOk) {
    ChooseMission(37);
    ASSERT_FALSE(HasFatalFailure());
    Driver::OnModal("F08_UVOD", [&] { Driver::ClickAt(F08_UVOD->Left + 400, F08_UVOD->Top + 420); });
    OpenBriefing();
    EXPECT_FALSE(F08_UVOD->Visible());
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(TurnNumber, 1);
}

TEST_F(Briefing, WithTheMissionPictureConfiguredOkShowsItBeforeTheGameScreen) {
    ChooseMission(37);
    ASSERT_FALSE(HasFatalFailure());
    kit::App::CreateForm(F_JPG);
    GlobalConfig.ShowMissionPicture = 1;
    bool pictureShown = false;
    Driver::OnModal("F_JPG", [&] {
        pictureShown = true;
        EXPECT_FALSE(Form1->Visible()) << "the game screen comes after the picture";
        F_JPG->Close();
    });
    Driver::OnModal("F08_UVOD", [&] { Driver::Click("F08_UVOD", "SBTok"); });
    OpenBriefing();
    EXPECT_TRUE(pictureShown);
    EXPECT_FALSE(F08_UVOD->Visible());
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(TurnNumber, 1);
    F_JPG = nullptr;
}

TEST_F(Briefing, OpenedDuringAGameItShowsTheTurnAndItsOkGoesBackToTheGame) {
    ChooseMission(37);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StartMissionSetUp());
    Form1->Show();
    ASSERT_EQ(TurnNumber, 1);
    TurnNumber = 4;
    const UnitId selected = SelectedUnit;
    Driver::OnModal("F08_UVOD", [&] {
        EXPECT_EQ(Caption("LBvreme"), "4. TURN");
        Driver::Click("F08_UVOD", "SBTok");
    });
    OpenBriefing();
    EXPECT_FALSE(F08_UVOD->Visible());
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(TurnNumber, 4) << "the mission was started again";
    EXPECT_EQ(SelectedUnit, selected);
}

TEST_F(Briefing, ACampaignBriefingLoadsItsMemberAndShowsTheMedalsOfTheMissionsWon) {
    GameType = 3;
    CampaignState.CampaignId = 213;
    CampaignState.CampaignName = "JAPAN CAMPAIGN";
    CampaignState.MissionNumber = 3;
    CampaignState.CarriedPoints = 120;
    CampaignState.CampaignScore = 1234;
    CampaignState.CampaignMissions[1].Result = 3;  // major victory: medal 0
    CampaignState.CampaignMissions[2].Result = 1;  // minor victory: medal 2
    ScenarioId = 37;
    F2_MENI->Hide();
    kit::Bitmap shown;
    Driver::OnModal("F08_UVOD", [&] {
        EXPECT_EQ(MissionSetUpDone, 1);
        EXPECT_EQ(MapNumber, 520);
        EXPECT_EQ(PlayerNation, 4);
        EXPECT_EQ(EnemyNation, 1);
        EXPECT_TRUE(F08_UVOD->LbIMEkamp.Visible);
        EXPECT_EQ(Caption("LbIMEkamp"), "JAPAN CAMPAIGN");
        EXPECT_TRUE(F08_UVOD->lbKSC.Visible);
        EXPECT_EQ(Caption("lbKSC"), "Current Campaign Score: 1234");
        EXPECT_EQ(Caption("lbPP"), "670 PP");  // 550 of the mission and 120 carried
        EXPECT_FALSE(F08_UVOD->SBTback.Visible);
        shown = BriefingPicture();
        SaveShot(shown, "briefing_campaign.png");
        Driver::Click("F08_UVOD", "SBTok");
    });
    OpenBriefing();
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(TurnNumber, 1);

    // The strip's cells against the bare background: cells 1 and 2 hold a medal, 3 to 15 none.
    const kit::Bitmap background = kit::LoadJpeg(kit::DataPath::Resolve("BMP/MENI2/GOTOVJAPAN.JPG"));
    auto cellDiffers = [&](int k) {
        const int left = 37 + (k - 1) % 5 * 24, top = 160 + (k - 1) / 5 * 33;
        int differing = 0;
        for (int y = top; y < top + 31; ++y)
            for (int x = left; x < left + 22; ++x) {
                const kit::Color a = shown.GetPixel(x, y), b = background.GetPixel(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) ++differing;
            }
        return differing > 40;
    };
    EXPECT_TRUE(cellDiffers(1));
    EXPECT_TRUE(cellDiffers(2));
    for (int k = 3; k <= 15; ++k) EXPECT_FALSE(cellDiffers(k)) << "cell " << k;
    // The metal of the first is gold, of the second bronze: gold is the greener.
    const kit::Color gold = shown.GetPixel(37 + 11, 160 + 22), bronze = shown.GetPixel(37 + 24 + 11, 160 + 22);
    EXPECT_GT(gold.g, bronze.g + 30);
}

TEST_F(Briefing, ALoadedGameIsResumedWithoutTheSetUpAndItsOkHidesTheMenu) {
    ChooseMission(37);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(StartMissionSetUp());
    // A saved game is read over a cleared state; the menu stays until the OK. A game saved from
    // the first turn's report holds turn 0.
    for (std::uint16_t turn : {std::uint16_t{5}, std::uint16_t{0}}) {
        SCOPED_TRACE("saved at turn " + std::to_string(turn));
        Form1->Hide();
        F2_MENI->Show();
        MissionSetUpDone = 0;
        TurnNumber = turn;
        GameLoaded = 1;
        ResumeLoadedGame = 1;
        PlayerProductionPoints = 321;
        CurrentMission.Title = "HAWAII ATTACK";
        Driver::OnModal("F08_UVOD", [&] {
            EXPECT_EQ(MissionSetUpDone, 0) << "the set-up ran over the loaded game";
            EXPECT_EQ(Caption("LBvreme"), turn == 0 ? "1. TURN" : "5. TURN");
            EXPECT_EQ(Caption("lbPP"), "321 PP");
            EXPECT_EQ(Caption("LbIMEsc"), "HAWAII ATTACK");
            Driver::Click("F08_UVOD", "SBTok");
        });
        OpenBriefing();
        EXPECT_EQ(ResumeLoadedGame, 0);
        EXPECT_FALSE(F2_MENI->Visible());
        EXPECT_TRUE(Form1->Visible());
        EXPECT_EQ(MissionSetUpDone, 0);
    }
}

TEST_F(Briefing, AMissionThatCannotBeSetUpEndsWithAPlainMessageAndTheMenu) {
    struct Case {
        const char* what;
        std::uint8_t gameType;
        std::uint16_t scenarioId, recordNumber;
        const char* suffix;  // the data-file suffix: a missing scenario list
        const char* message;
    };
    const Case cases[] = {
        {"a campaign member missing from the list", 3, 999, 0, "",
         "The next mission of this campaign cannot be found in the scenario list. The campaign ends here."},
        {"a mission whose record is not there", 2, 37, 0, "", "This mission could not be set up, so it cannot start."},
        {"a scenario list that is missing", 3, 37, 0, "Q", "This mission could not be set up, so it cannot start."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::Headless::ClearRecords();
        GameType = c.gameType;
        ScenarioId = c.scenarioId;
        ScenarioRecordNumber = c.recordNumber;
        GlobalConfig.DataFileSuffix = c.suffix;
        CampaignState.CampaignId = 213;
        CampaignState.CampaignName = "JAPAN CAMPAIGN";
        CampaignState.MissionNumber = 4;
        TurnNumber = 0;
        F2_MENI->Hide();
        BackdropShown = 1;
        OpenBriefing();  // nothing to answer: the briefing gives up on its own
        const auto messages = kit::Headless::RecordsOf("messagebox");
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().substr(0, std::string(c.message).size()), c.message);
        if (c.gameType == 3 && c.suffix[0] == 0) {
            EXPECT_EQ(messages.size(), 1u) << messages.front();
        }
        EXPECT_FALSE(F08_UVOD->Visible());
        EXPECT_FALSE(Form1->Visible());
        EXPECT_TRUE(F2_MENI->Visible());
        EXPECT_EQ(BackdropShown, 0);
        EXPECT_NE(GameType, 3);
        EXPECT_EQ(CampaignState.CampaignId, 0);
        EXPECT_EQ(MissionSetUpDone, 0);
        EXPECT_EQ(UnitObjects[PlayerIdBase + 1].X, 0);
        // Whatever is pressed after it, no game starts on the stale record.
        F08_UVOD->SBTokClick();
        EXPECT_FALSE(Form1->Visible());
        EXPECT_EQ(TurnNumber, 0);
    }
    GlobalConfig.DataFileSuffix.clear();
}

// The texts alone, on a briefing that is never shown.
class BriefingFill : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Headless::Start(1024, 768);
        kit::App::CreateForm(F08_UVOD);
        SpaceMode = 0;
        EditionIndex = 2;
        GlobalConfig.RetailTitleSet = {0, 0, 0};
        GlobalConfig.StoreEdition = {0, 0, 0};
        CurrentMission = ScenarioRecord{};
        ObjectiveBlocks[1] = ObjectiveBlock{};
        ObjectiveBlocks[2] = ObjectiveBlock{};
        ObjectiveBlocks[1].MajorThreshold = 3;
        ObjectiveBlocks[1].VictoryThreshold = 2;
        ObjectiveBlocks[1].MinorThreshold = 1;
    }
    void TearDown() override {
        kit::Headless::Stop();
        F08_UVOD = nullptr;
    }
    StateScope state_;
};

TEST_F(BriefingFill, TheThresholdsCarryTheUnitOfThePlayersObjectiveKind) {
    struct Case {
        std::uint8_t space, kind;
        const char* unit;
    };
    const Case cases[] = {
        {0, 0, ""},
        {0, 1, " TURNS"},
        {0, 2, " FRIENDLY PORTS"},
        {0, 3, " TURNS"},
        {0, 4, " ESCORTED SHIPS"},
        {0, 5, " TURNS"},
        {0, 6, ""},
        {1, 2, " FRIENDLY STATIONS"},
        {1, 4, " ESCORTED SHIPS"},
        {1, 6, ""},
    };
    for (const Case& c : cases) {
        SpaceMode = c.space;
        ObjectiveBlocks[1].ObjectiveKind = c.kind;
        FillBriefingTexts();
        const std::string unit = c.unit;
        EXPECT_EQ(F08_UVOD->lbT1.Caption, "3" + unit) << int(c.space) << "/" << int(c.kind);
        EXPECT_EQ(F08_UVOD->lbT2.Caption, "2" + unit) << int(c.space) << "/" << int(c.kind);
        EXPECT_EQ(F08_UVOD->lbT3.Caption, "1" + unit) << int(c.space) << "/" << int(c.kind);
    }
}

TEST_F(BriefingFill, ValuesAndCaptionsTakeTheColoursOfTheEditionAndNation) {
    struct Case {
        std::uint8_t space, edition, nation, retail, store;
        kit::Color value, caption;
    };
    const kit::Color red = BriefingRed, black = kit::colors::Black, yellow = kit::colors::Yellow;
    const Case cases[] = {
        {0, 2, 4, 0, 0, red, black},  // the shipped configuration
        {0, 0, 4, 0, 0, yellow, black}, {0, 0, 4, 0, 1, red, black}, {0, 0, 4, 1, 0, red, black},
        {0, 0, 1, 0, 0, red, black},    {0, 1, 6, 0, 0, red, red},   {0, 1, 7, 0, 0, red, red},
        {0, 1, 7, 1, 0, red, black},    {0, 2, 6, 0, 0, red, black}, {1, 0, 4, 0, 0, yellow, yellow},
    };
    for (const Case& c : cases) {
        SpaceMode = c.space;
        EditionIndex = c.edition;
        PlayerNation = c.nation;
        GlobalConfig.RetailTitleSet[0] = c.retail;
        GlobalConfig.StoreEdition[0] = c.store;
        FillBriefingTexts();
        const std::string at =
            std::to_string(c.space) + "/" + std::to_string(c.edition) + "/" + std::to_string(c.nation);
        EXPECT_EQ(F08_UVOD->lbPP.Font.color, c.value) << at;
        EXPECT_EQ(F08_UVOD->lbT3.Font.color, c.value) << at;
        EXPECT_EQ(F08_UVOD->lbl_tekstPP.Font.color, c.caption) << at;
        EXPECT_EQ(F08_UVOD->lbl_tekstMinVictory.Font.color, c.caption) << at;
    }
}

// The space briefing over the space data tree, opened during a game: an escort to a station whose
// name has the second line "Station" reads the name once.
TEST(SpaceBriefing, AnEscortNamesItsTargetStationOnceOnTheForm) {
    SKIP_UNLESS_SPACE_BUILT({"BMP/MENI/SSCORNER.JPG", "BMP/MENI/SSZNAK.BMP"});
    StateScope state;
    const std::string previousRoot = kit::DataPath::Root();
    kit::DataPath::SetRoot(data_tree::Space);
    kit::Headless::Start(800, 600);
    SpaceMode = 1;
    AppFolder = data_tree::Space;
    FillUnitTypeTable();
    kit::App::CreateForm(F08_UVOD);
    F08_UVOD->WindowState = kit::WindowState::Normal;
    F08_UVOD->SetBounds(5, 0, 790, 600);
    GameType = 2;
    TurnNumber = 4;
    ResumeLoadedGame = 0;
    Difficulty = 2;
    PlayerProductionPoints = 300;
    CurrentMission = ScenarioRecord{};
    CurrentMission.Title = "Convoy To Alpha";
    CurrentMission.GeographyNumber = 1;  // station 1: "Alpha", "Station"
    ObjectiveBlocks[1] = ObjectiveBlock{};
    ObjectiveBlocks[2] = ObjectiveBlock{};
    ObjectiveBlock& o = ObjectiveBlocks[1];
    o.ObjectiveKind = 4;
    o.ObjectiveType = 3;  // "Transporter"
    o.ObjectiveCount = 3;
    o.MajorThreshold = 3;
    o.VictoryThreshold = 2;
    o.MinorThreshold = 1;
    o.ObjectivePort = 1;
    o.TimeLimit = 12;
    bool shown = false;
    Driver::OnModal("F08_UVOD", [&] {
        shown = true;
        EXPECT_EQ(F08_UVOD->lbCILJ1.Caption, "Escort 2 Transporters to Station Alpha in 12 turns");
        kit::App::Present();
        const kit::Form& f = *F08_UVOD;
        kit::Bitmap out(f.Width, f.Height);
        out.GetCanvas().CopyRect({0, 0, f.Width, f.Height}, kit::App::Screen(),
                                 {f.Left, f.Top, f.Left + f.Width, f.Top + f.Height});
        SaveShot(out, "quorvex_briefing_escort.png");
        F08_UVOD->Close();
    });
    F08_UVOD->ShowModal();
    EXPECT_TRUE(shown);
    kit::Headless::Stop();
    F08_UVOD = nullptr;
    kit::DataPath::SetRoot(previousRoot);
}

}  // namespace
