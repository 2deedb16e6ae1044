// The message form: the lines, picture and answers of each message code, the turn report and
// the port changes on the form and on the game screen's message panel, and the save from the
// report.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/messages.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/file_error.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "screens/message_form.h"
#include "screens/startup.h"
#include "state/geography_labels.h"
#include "state/objectives.h"
#include "tests/battle/view/game_screen_fixture.h"
#include "tests/support/shots.h"

namespace {

using kit::Driver;

const std::string DataTree = std::string(ENGINE_DATA_DIR) + "/marvesh";

class MessageForm : public gs_test::GameScreenTest {
protected:
    void SetUp() override {
        previousRoot_ = kit::DataPath::Root();
        kit::DataPath::SetRoot(DataTree);
        AppFolder = DataTree;
        StartScreen(1024, 768, 12, 11);
        GlobalConfig.PictureFolderSuffix.clear();
        GlobalConfig.StoreEdition = {1, 0, 0};
        GlobalConfig.RetailTitleSet = {0, 0, 0};
        VersionTexts = MakeVersionTexts(GlobalConfig.StoreEdition);
        BuildSeparator = ".0.";
        BuildNumbers = {5, 7, 7};
        FontScale = 1.0;
        savedFlags_ = FlagImages;
        gs_test::FillFlat(FlagImages, 9, 52, 33, false, 8);
        ObjectiveBlocks[1] = ObjectiveBlock{};
        MissionOver = 0;
        MissionResult = 0;
        PlayerNation = 1;
        EnemyNation = 2;
        TurnNumber = 5;  // a mission under way: the game screen comes back as it was
        Form1->Show();
        kit::App::CreateForm(F70_PORUKA);
        F70_PORUKA->Tag = 0;
        TechMessageLines = {};
        ReportSeams = {};
    }
    void TearDown() override {
        ReportSeams = {};
        FlagImages = savedFlags_;
        F70_PORUKA = nullptr;
        GameScreenTest::TearDown();
        kit::DataPath::SetRoot(previousRoot_);
    }
    static TF70_PORUKA& Form() { return *F70_PORUKA; }
    static std::vector<std::string> Lines() {
        const TF70_PORUKA& f = Form();
        return {f.LB1.Caption, f.LB2.Caption, f.LB3.Caption, f.LB4.Caption, f.lb5.Caption};
    }
    static std::vector<std::string> PanelLines() {
        const TForm1& g = *Form1;
        return {g.LB1.Caption, g.LB2.Caption, g.LB3.Caption, g.LB4.Caption, g.LB5.Caption};
    }
    // A stray click on the form itself, away from every component.
    static void StrayClick() { Driver::ClickAt(Form().Left + 300, Form().Top + 270); }
    // The game screen's timers stopped, so a wait on the loop has nothing to run but the script.
    static void StopTimers() {
        for (kit::Timer* t : {&Form1->T1SKROL, &Form1->T2MOVE, &Form1->Tblink, &Form1->TMavion}) t->SetEnabled(false);
    }
    static void Port(int p, int x, int y, std::uint8_t portClass) {
        PortList[p] = PortRecord{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 2, 2, 0, portClass, 0};
        if (p > PortList[0].X) PortList[0].X = static_cast<std::uint8_t>(p);
    }

    std::string previousRoot_;
    kit::ImageList savedFlags_;
};

// What the form shows for a code, read while it is up, and how it is closed.
struct CodeCase {
    int code;
    bool space;
    std::vector<std::string> lines;
    const char* picture;  // the file at the end of the picture path
    bool answers;         // Yes and No shown
};

TEST_F(MessageForm, EachCodeShowsItsLinesAndPictureAndAnyClickOrKeyClosesIt) {
    const std::string tooLong = "THE LONG WAY ROUND THE ISLANDS OF THE NORTH SEA";  // 47 characters
    const std::vector<CodeCase> cases = {
        {3, false, {"5. TURN", "VICTORY", "", "", ""}, "PORUKA.JPG", false},
        {51, false, {"INFORMATION", "Unit deployment is complete.", "Continue the mission", "", ""}, "AVIO.JPG", false},
        {52,
         false,
         {"INFORMATION", "Deploy Air/Artillery/Radar units:", "1. Click to select unit (on right panel)",
          "2. Click to deploy on map", ""},
         "AVIO.JPG",
         false},
        {54,
         false,
         {"INFORMATION", "Unit must be placed on", "clear land in radius of 3 squares",
          "around friendly controlled port", ""},
         "AVIO.JPG",
         false},
        {55, false, {"INFORMATION", "", "YOUR NEXT MISSION:", "", tooLong.substr(0, 40)}, "PORUKA.JPG", false},
        {57, false, {"INFORMATION", "", "OUT OF RESOURCES", "", ""}, "PORUKA.JPG", false},
        {96, false, {"", tooLong.substr(0, 40), "Speed +1", "", ""}, "PORUKA.JPG", false},
        {98, false, {"", "Are you sure you want to", "quit the game?", "", ""}, "PORUKA.JPG", true},
        {99, false, {"", "Are you sure you want to", "quit the mission?", "", ""}, "PORUKA.JPG", true},
        {101,
         false,
         {"5. TURN", "You have liberated", "Major Port 3-4", "", "12 production points earned."},
         "LUKAPC.JPG",
         false},
        {131, false, {"5. TURN", "Enemy has conquered", "Major Port 3-4", "", ""}, "LUKA.JPG", false},
        {249,
         false,
         {"WARNING", "Maximum 12 aircraft/artillery/radar", "units can be placed during this purchase.", "", ""},
         "PORUKA.JPG",
         false},
        {250,
         false,
         {"WARNING", "There isn`t any free land area", "near your ports to deploy units.",
          "(within a radius of 3 fields around port)", ""},
         "PORUKA.JPG",
         false},
        {251,
         false,
         {"WARNING", "Factories under heavy attack", "You can`t purchase any ship/plane in this mission.", "", ""},
         "PORUKA.JPG",
         false},
        {252, false, {"WARNING", "Storm ocean", "You can`t have subs in this mission.", "", ""}, "PORUKA.JPG", false},
        {253,
         false,
         {"WARNING", "Bad airfields on islands.", "You can`t have planes in this mission.", "", ""},
         "PORUKA.JPG",
         false},
        {254,
         false,
         {"WARNING", "Bad weather.", "You can`t have planes or carriers", "in this mission", ""},
         "PORUKA.JPG",
         false},
        {255,
         false,
         {"WARNING", "You don`t control any port.", "You need a port to deploy units",
          "(within a radius of 3 fields around port)", ""},
         "PORUKA.JPG",
         false},
        // Codes without a text: an empty form.
        {0, false, {"", "", "", "", ""}, "PORUKA.JPG", false},
        {2, false, {"", "", "", "", ""}, "PORUKA.JPG", false},
        {100, false, {"", "", "", "", ""}, "PORUKA.JPG", false},
        {161, false, {"", "", "", "", ""}, "PORUKA.JPG", false},
        {248, false, {"", "", "", "", ""}, "PORUKA.JPG", false},
        // The space program's texts, and the codes it does not have.
        {51,
         true,
         {"INFORMATION", "Unit deployment is complete.", "Artillery and radar units will be", "activated in next turn.",
          "Continue the mission"},
         "AVIO.JPG",
         false},
        {52,
         true,
         {"INFORMATION", "Deploy units:", "1. Left click to select unit", "2. Left click to deploy on map", ""},
         "AVIO.JPG",
         false},
        {252,
         true,
         {"WARNING", "Magnetic Storm", "You cant have Stealths in this mission.", "", ""},
         "PORUKA.JPG",
         false},
        {255, true, {"WARNING", "You dont control any station", "to deploy units around", "", ""}, "PORUKA.JPG", false},
        {131, true, {"5. TURN", "", "Enemy has conquered", "Major Station 3-4", ""}, "LUKA.JPG", false},
        {98, true, {"", "", "", "", ""}, "PORUKA.JPG", false},
        {249, true, {"", "", "", "", ""}, "PORUKA.JPG", false},
    };
    Port(1, 3, 4, 1);
    MissionResult = 2;
    TechMessageLines = {tooLong, "Speed +1"};
    int n = 0;
    for (const CodeCase& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + (c.space ? " in space" : ""));
        SpaceMode = c.space ? 1 : 0;
        Form().Tag = 12;
        Form().Caption = tooLong;
        const bool byKey = (n++ % 2) == 0;
        std::vector<std::string> shown;
        bool yesNo = false;
        Driver::OnModal("F70_PORUKA", [&] {
            shown = Lines();
            yesNo = Form().btnYes.Visible && Form().btnNo.Visible;
            EXPECT_FALSE(Form().BTsave.Visible);
            if (byKey)
                Driver::Press('X');
            else
                StrayClick();
        });
        ShowGameMessage(static_cast<std::uint8_t>(c.code));
        EXPECT_EQ(MessageCode, c.code);
        EXPECT_EQ(shown, c.lines);
        EXPECT_EQ(yesNo, c.answers);
        EXPECT_FALSE(Form().Visible());
        const std::string folder = c.space ? "\\BMP\\MENI\\" : "\\BMP\\MENI\\message\\";
        EXPECT_EQ(MessagePicturePath(static_cast<std::uint8_t>(c.code)), AppFolder + folder + c.picture);
        // Every naval picture is in the data tree: no paint reported a missing file. (The space
        // pictures are not drawn into the naval tree.)
        if (!c.space) {
            EXPECT_EQ(kit::Headless::RecordsOf("messagebox"), std::vector<std::string>{});
        }
    }
    EXPECT_EQ(Driver::PendingAnswers(), "");
}

TEST_F(MessageForm, OnlyTheYesButtonAnswersYesWhateverAnEarlierQuestionLeftInTheTag) {
    struct Step {
        const char* how;
        bool yes;
    };
    // An earlier Yes first, so every later close starts from a Tag of 100.
    const Step steps[] = {{"btnYes", true}, {"key", false}, {"btnYes", true}, {"click", false},
                          {"btnYes", true}, {"LB3", false}, {"btnNo", false}};
    for (std::uint8_t code : {std::uint8_t(98), std::uint8_t(99)}) {
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(s.how) + " on code " + std::to_string(code));
            Driver::OnModal("F70_PORUKA", [&] {
                EXPECT_EQ(Form().Tag, AnswerNo);  // answered No until Yes is pressed
                const std::string how = s.how;
                if (how == "key")
                    Driver::Press(kit::keys::Return);
                else if (how == "click")
                    StrayClick();
                else
                    Driver::Click("F70_PORUKA", how);
            });
            EXPECT_EQ(AskGameQuestion(code), s.yes);
            EXPECT_EQ(Form().Tag, s.yes ? AnswerYes : AnswerNo);
        }
    }
}

// The player's objective for the turn report tests.
struct ReportCase {
    const char* name;
    std::uint8_t kind, major, victory, minor, timeLimit;
    std::uint16_t turn;
    std::string sentence;
    std::vector<std::string> lines;  // LB1..LB4, lb5 (panel LB5)
    int sentenceSize;                // lb0's points
    std::uint8_t sentenceStyle;
    std::uint8_t line2Style;
};

std::vector<ReportCase> ReportCases() {
    const std::string s59(59, 'e'), s60(60, 'e');
    return {
        {"turns left, last turn and gone",
         1,
         8,
         10,
         11,
         0,
         10,
         "Take the enemy's major ports.",
         {"TURN 10", "", "MAJOR VICTORY: -", "VICTORY: LAST TURN", "MINOR VICTORY: 2 TURNS"},
         10,
         kit::fsBold | kit::fsUnderline,
         kit::fsBold},
        {"a port objective with its time",
         2,
         3,
         2,
         1,
         12,
         12,
         "Hold the ports.",
         {"TURN 12", "Time left: LAST TURN", "Major victory: 3 friendly Major Ports", "Victory: 2 friendly Major Ports",
          "Minor victory: 1 friendly Major Ports"},
         10,
         kit::fsUnderline,
         kit::fsNone},
        {"an escort sentence of 59 characters",
         4,
         6,
         4,
         2,
         20,
         3,
         s59,
         {"TURN 3", "Time left: 18 TURNS", "Major victory: 6 escorted ships", "Victory: 4 escorted ships",
          "Minor victory: 2 escorted ships"},
         10,
         kit::fsUnderline,
         kit::fsNone},
        {"an escort sentence of 60 characters",
         4,
         6,
         4,
         2,
         20,
         3,
         s60,
         {"TURN 3", "Time left: 18 TURNS", "Major victory: 6 escorted ships", "Victory: 4 escorted ships",
          "Minor victory: 2 escorted ships"},
         9,
         kit::fsUnderline,
         kit::fsNone},
        {"no objective",
         0,
         0,
         0,
         0,
         0,
         4,
         "",
         {"TURN 4", "", "", "", ""},
         10,
         kit::fsBold | kit::fsUnderline,
         kit::fsBold},
    };
}

void SetObjective(const ReportCase& c) {
    ObjectiveBlock& o = ObjectiveBlocks[1];
    o.ObjectiveKind = c.kind;
    o.MajorThreshold = c.major;
    o.VictoryThreshold = c.victory;
    o.MinorThreshold = c.minor;
    o.TimeLimit = c.timeLimit;
    TurnNumber = c.turn;
    const std::string sentence = c.sentence;
    ReportSeams.objective = [sentence] { return sentence; };
}

TEST_F(MessageForm, TheTurnReportOnTheFormCountsTheTurnsToEachThreshold) {
    for (const ReportCase& c : ReportCases()) {
        SCOPED_TRACE(c.name);
        SetObjective(c);
        Driver::OnModal("F70_PORUKA", [&] {
            EXPECT_EQ(Lines(), c.lines);
            EXPECT_EQ(Form().lb0.Caption, c.sentence);
            EXPECT_EQ(Form().lb0.Font.size, c.sentenceSize);
            EXPECT_EQ(Form().lb0.Font.style, c.sentenceStyle);
            EXPECT_EQ(Form().LB2.Font.style, c.line2Style);
            EXPECT_TRUE(Form().lb0.Visible);
            EXPECT_TRUE(Form().BTsave.Visible);
            EXPECT_FALSE(Form().lbObjective.Visible);
            Driver::Click("F70_PORUKA", "LB1");
        });
        ShowGameMessage(MsgTurnReport);
        EXPECT_FALSE(Form().Visible());
    }
}

TEST_F(MessageForm, TheTurnReportOnTheGameScreensPanelWritesTheSameLines) {
    Form1->pnlPoruka.Visible = true;
    for (const ReportCase& c : ReportCases()) {
        SCOPED_TRACE(c.name);
        SetObjective(c);
        ShowTurnReport(1);
        EXPECT_EQ(PanelLines(), c.lines);
        EXPECT_EQ(Form1->LB0.Caption, c.sentence);
        EXPECT_EQ(Form1->LB0.Font.size, c.sentenceSize);
        EXPECT_TRUE(Form1->LB0.Visible);
        EXPECT_TRUE(Form1->sbtSaveGame.Visible);
    }
    // The form itself is left as it was.
    EXPECT_TRUE(Lines() == std::vector<std::string>(5));
}

TEST_F(MessageForm, TheReportsObjectiveSentenceIsThePlayersObjectiveText) {
    ObjectiveBlocks[1].ObjectiveKind = 1;
    ObjectiveBlocks[1].MajorThreshold = 9;
    ShowTurnReport(1);
    EXPECT_EQ(Form1->LB0.Caption, "Conquer all enemy major ports");
}

TEST_F(MessageForm, AReportAfterTheMissionEndedShowsNothingAndNoSaveButton) {
    SetObjective(ReportCases()[0]);
    MissionOver = 1;
    Driver::OnModal("F70_PORUKA", [&] {
        EXPECT_EQ(Lines(), std::vector<std::string>(5));
        EXPECT_EQ(Form().lb0.Caption, "");
        EXPECT_FALSE(Form().BTsave.Visible);
        Driver::Press(kit::keys::Escape);
    });
    ShowGameMessage(MsgTurnReport);
    EXPECT_FALSE(Form().Visible());
}

TEST_F(MessageForm, TheSpaceReportIsYellowAndAFreeHuntHasNoMajorVictory) {
    SpaceMode = 1;
    CurrentMission.Title = "Free Hunt Orion";
    SetObjective(ReportCases()[0]);
    ShowTurnReport(1);  // the space program has no panel: the report goes to the form
    EXPECT_EQ(Lines(), (std::vector<std::string>{"TURN 10", "", "MAJOR VICTORY: Disabled in Free Hunt",
                                                 "VICTORY: LAST TURN", "MINOR VICTORY: 2 TURNS"}));
    EXPECT_EQ(Form().LB3.Font.color, kit::colors::Yellow);
    EXPECT_EQ(PanelLines(), std::vector<std::string>(5));
    ObjectiveBlocks[1].ObjectiveKind = 2;
    ShowTurnReport(0);
    EXPECT_EQ(Form().LB3.Caption, "Major victory: 8 friendly major stations");
}

// The space program's about text stands on a dark picture: its notice line is yellow like the
// other lines, where the naval program's navy would not read.
TEST_F(MessageForm, TheSpaceAboutTextsNoticeLineReadsOnItsDarkPicture) {
    SpaceMode = 1;
    Driver::OnModal("F70_PORUKA", [&] {
        EXPECT_EQ(Form().lb5.Caption, GlobalConfig.AboutNotice);
        EXPECT_EQ(Form().lb5.Font.color, kit::colors::Yellow);
        Driver::Click("F70_PORUKA", "LB1");
    });
    ShowGameMessage(MsgAbout);
}

TEST_F(MessageForm, APortChangeOnThePanelShowsThePointsOnlyWhenSomeWereEarned) {
    Port(2, 7, 9, 2);
    Form1->pnlPoruka.Visible = true;
    Form1->LB0.Visible = Form1->lbObjective.Visible = Form1->sbtSaveGame.Visible = true;
    for (int tag : {30, 0}) {
        SCOPED_TRACE("Tag " + std::to_string(tag));
        SetMessageFormTag(tag);
        MessageCode = MsgPortLiberatedBase + 2;
        ShowPortChange(1);
        const std::string points = tag > 0 ? "30 production points earned." : "";
        EXPECT_EQ(PanelLines(), (std::vector<std::string>{"5. TURN", "You have liberated", PortLabel(2), "", points}));
        EXPECT_FALSE(Form1->LB0.Visible);
        EXPECT_FALSE(Form1->lbObjective.Visible);
        EXPECT_FALSE(Form1->sbtSaveGame.Visible);
    }
    EXPECT_EQ(PortLabel(2), "Port 7-9");
}

TEST_F(MessageForm, ALostPortOnThePanelWaitsForTheClosedPanelTheEndOfTheMissionOrOfTheProgram) {
    Port(1, 3, 4, 1);
    StopTimers();
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"the panel closed", [] { Form1->pnlPoruka.Visible = false; }},
        {"the mission over", [] { MissionOver = 1; }},
        {"the program ended", [] { kit::App::Terminate(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1->pnlPoruka.Visible = true;
        MissionOver = 0;
        MessageCode = MsgPortConqueredBase + 1;
        int passes = 0;
        // Two passes of the loop with nothing decided, then the end.
        Driver::Queue([&] { ++passes; });
        Driver::Queue([&] { ++passes; });
        Driver::Queue([&] {
            ++passes;
            c.end();
        });
        ShowPortChange(1);
        EXPECT_EQ(passes, 3);
        EXPECT_EQ(Form1->LB2.Caption, "Enemy has conquered");
        EXPECT_EQ(Form1->LB3.Caption, "Major Port 3-4");
    }
}

TEST_F(MessageForm, ALostPortWaitsOnlyThroughTheLoopAndNotWhenThePanelIsAlreadyClosed) {
    Port(1, 3, 4, 1);
    StopTimers();
    MessageCode = MsgPortConqueredBase + 1;
    Form1->pnlPoruka.Visible = false;
    ShowPortChange(1);  // returns at once: nothing is queued, and nothing fails
    Form1->pnlPoruka.Visible = true;
    // With nothing to come, the wait asks the loop for the next event, which the driver refuses.
    EXPECT_THROW(ShowPortChange(1), kit::DriverFailure);
}

TEST_F(MessageForm, SavingFromTheReportSavesTheTurnBeforeAndClosesTheForm) {
    SetObjective(ReportCases()[0]);
    std::uint16_t savedTurn = 0;
    ReportSeams.writer = [&](std::uint16_t turn) { savedTurn = turn; };
    Driver::OnModal("F70_PORUKA", [&] { Driver::Click("F70_PORUKA", "BTsave"); });
    ShowGameMessage(MsgTurnReport);
    EXPECT_EQ(savedTurn, 9);
    EXPECT_EQ(TurnNumber, 10);
    EXPECT_FALSE(Form().Visible());
    EXPECT_FALSE(Form().BTsave.Visible);
}

TEST_F(MessageForm, AFailedSaveKeepsTheTurnTellsThePlayerAndLeavesTheReportOpen) {
    SetObjective(ReportCases()[0]);
    ReportSeams.writer = [](std::uint16_t) { throw kit::FileError("/saves/harbour.sav", "No space left on device"); };
    bool stillOpen = false, saveShown = false;
    std::uint16_t turnAfter = 0;
    Driver::OnModal("F70_PORUKA", [&] {
        Driver::Click("F70_PORUKA", "BTsave");
        turnAfter = TurnNumber;
        stillOpen = Form().Visible() && Form().ModalResult == kit::mrNone;
        saveShown = Form().BTsave.Visible;
        Driver::Press(kit::keys::Escape);
    });
    ShowGameMessage(MsgTurnReport);
    EXPECT_EQ(turnAfter, 10);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(saveShown);
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("/saves/harbour.sav"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("No space left on device"), std::string::npos) << boxes[0];

    // On the panel: the panel and its save button stay.
    Form1->pnlPoruka.Visible = true;
    Form1->sbtSaveGame.Visible = true;
    SaveFromReport(1);
    EXPECT_EQ(TurnNumber, 10);
    EXPECT_TRUE(Form1->pnlPoruka.Visible);
    EXPECT_TRUE(Form1->sbtSaveGame.Visible);
    // Any other failure of the writer is told in words the same way, with the turn as it was.
    ReportSeams.writer = [](std::uint16_t) { throw std::runtime_error("Range check error"); };
    EXPECT_NO_THROW(SaveFromReport(1));
    EXPECT_EQ(TurnNumber, 10);
    EXPECT_TRUE(Form1->sbtSaveGame.Visible);
    const auto told = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(told.size(), 3u);
    EXPECT_NE(told[2].find("The game could not be saved."), std::string::npos) << told[2];
    EXPECT_NE(told[2].find("Range check error"), std::string::npos) << told[2];
    // A save that succeeds hides the save button; the panel stays until it is clicked.
    ReportSeams.writer = [](std::uint16_t) {};
    SaveFromReport(1);
    EXPECT_TRUE(Form1->pnlPoruka.Visible);
    EXPECT_FALSE(Form1->sbtSaveGame.Visible);
}

TEST_F(MessageForm, TheAboutTextShowsTitleVersionAndCreditsAndItsAddressOpensTheHomePage) {
    struct Case {
        const char* name;
        std::uint8_t edition, retail;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"the shipped edition",
         2,
         0,
         {"SALTMERE Ver 3.01.0.7", GlobalConfig.HomePageAddress, "Check for new updates and missions", "",
          GlobalConfig.AboutNotice}},
        {"the retailer title set",
         2,
         1,
         {"SALTMERE Ver 3.01.0.7", GlobalConfig.HomePageAddress, "Check for new updates and missions", "",
          GlobalConfig.RetailAboutNotice}},
        {"the store edition", 0, 0, {"INFORMATION", "", "IRONVALE Ver 1.12.0.5", GlobalConfig.AboutNotice, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditionIndex = c.edition;
        GlobalConfig.RetailTitleSet = {c.retail, c.retail, c.retail};
        kit::Headless::ClearRecords();
        bool stayed = false;
        Driver::OnModal("F70_PORUKA", [&] {
            EXPECT_EQ(Lines(), c.lines);
            EXPECT_TRUE(Form().Memo1.Visible);
            EXPECT_EQ(Form().Memo1.Lines.front(), "Credits and images based on World War 2 photos:");
            EXPECT_EQ(Form().LB2.Font.color, (kit::Color{150, 12, 8}));  // darkened to read on the paper
            if (c.edition == 2) {
                Driver::Click("F70_PORUKA", "LB2");
                stayed = Form().Visible() && Form().ModalResult == kit::mrNone;
            }
            Driver::Click("F70_PORUKA", "LB1");
        });
        ShowGameMessage(MsgAbout);
        if (c.edition == 2) {
            EXPECT_TRUE(stayed);
            EXPECT_EQ(kit::Headless::RecordsOf("launch"), std::vector<std::string>{GlobalConfig.HomePageAddress});
        }
        EXPECT_FALSE(Form().Visible());
    }
    EditionIndex = 2;
    // The credits go with the about text only.
    Driver::OnModal("F70_PORUKA", [&] {
        EXPECT_FALSE(Form().Memo1.Visible);
        StrayClick();
    });
    ShowGameMessage(MsgOutOfResources);
}

TEST_F(MessageForm, TheFlagIsThePlayersAndALostPortShowsTheEnemysOverIt) {
    PlayerNation = 0;  // taken as the first nation
    EnemyNation = 4;
    DrawNationFlag(1);
    EXPECT_EQ(PlayerNation, 1);
    EXPECT_EQ(Form1->imgZastavaPanel.Picture.GetBitmap().GetPixel(26, 16), flat::Flat(9, 0));
    // A nation outside the flag list draws no flag and breaks nothing.
    PlayerNation = 200;
    EXPECT_NO_THROW(DrawNationFlag(1));
    PlayerNation = 3;
    for (int code : {57, 131}) {
        SCOPED_TRACE(code);
        kit::Color flag{};
        Driver::OnModal("F70_PORUKA", [&] {
            kit::App::Present();
            flag = Form().IMzastava.Picture.GetBitmap().GetPixel(26, 16);
            StrayClick();
        });
        ShowGameMessage(static_cast<std::uint8_t>(code));
        EXPECT_EQ(flag, flat::Flat(9, code == 131 ? 3 : 2));
    }
}

TEST_F(MessageForm, AMessageRaisedWhileTheFormIsUpShowsInPlace) {
    std::vector<std::string> shown;
    Driver::OnModal("F70_PORUKA", [&] {
        ShowGameMessage(MsgOutOfResources);  // a second modal show of the same form would fail
        shown = Lines();
        StrayClick();
    });
    ShowGameMessage(MsgDeploymentDone);
    EXPECT_EQ(shown, (std::vector<std::string>{"INFORMATION", "", "OUT OF RESOURCES", "", ""}));
    EXPECT_EQ(MessageCode, 57);
    EXPECT_FALSE(Form().Visible());
}

TEST_F(MessageForm, AMissingPictureIsToldOnceAndTheFormStillOpensAndCloses) {
    GlobalConfig.PictureFolderSuffix = "_missing";
    for (int i = 0; i < 2; ++i) {
        Driver::OnModal("F70_PORUKA", [&] {
            Form().Repaint();
            StrayClick();
        });
        ShowGameMessage(MsgOutOfResources);
        EXPECT_FALSE(Form().Visible());
    }
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("PORUKA.JPG"), std::string::npos) << boxes[0];
}

// The backgrounds are framed by a double rule inside a band 10 pixels deep; the title and
// "Click To Continue" keep at least 3 pixels of paper between their letters and that band.
constexpr int BorderBand = 10, ClearOfBorder = 3;

// A pixel of a letter, its edges included: near the text colour, far from the paper and rules.
bool InkOf(kit::Color p, kit::Color text) {
    return std::abs(p.r - text.r) + std::abs(p.g - text.g) + std::abs(p.b - text.b) < 160;
}

// The rows of shot in which a label's text colour shows, within the label's columns.
std::pair<int, int> InkRows(const kit::Bitmap& shot, const kit::Label& l) {
    int first = -1, last = -1;
    for (int y = std::max(0, l.Top - 4); y < std::min(shot.Height(), l.Top + l.Height + 4); ++y)
        for (int x = std::max(0, l.Left); x < std::min(shot.Width(), l.Left + l.Width); ++x)
            if (InkOf(shot.GetPixel(x, y), l.Font.color)) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

void ExpectClearOfTheBorder(const kit::Bitmap& shot) {
    const auto [titleTop, titleBottom] = InkRows(shot, F70_PORUKA->LB1);
    if (titleTop >= 0) {
        EXPECT_GE(titleTop, BorderBand + ClearOfBorder) << "the title's letters touch the top rules";
    }
    const auto [clickTop, clickBottom] = InkRows(shot, F70_PORUKA->lbl6_clickToContinue);
    ASSERT_GE(clickTop, 0);
    EXPECT_LE(clickBottom, shot.Height() - 1 - BorderBand - ClearOfBorder)
        << "\"Click To Continue\" touches the bottom rules";
}

// The turn report over its real background, with a real flag, for a person to look at.
TEST_F(MessageForm, ScreenshotOfTheTurnReport) {
    FlagImages = kit::ImageList(52, 33, false);
    const kit::Bitmap sheet = kit::LoadBmp(kit::DataPath::Resolve("\\BMP\\ZASTAVE.BMP"));
    for (int i = 0; i < 8; ++i) FlagImages.AddFromSheet(sheet, i * 53, 0);
    PlayerNation = 3;
    ObjectiveBlock& o = ObjectiveBlocks[1];
    o.ObjectiveKind = 1;
    o.MajorThreshold = 12;
    o.VictoryThreshold = 14;
    o.MinorThreshold = 16;
    TurnNumber = 12;
    ReportSeams.objective = [] { return std::string("Sink the enemy convoy before it reaches the straits."); };
    Driver::OnModal("F70_PORUKA", [&] {
        kit::App::Present();
        kit::Bitmap shot(Form().Width, Form().Height);
        shot.GetCanvas().Draw(-Form().Left, -Form().Top, kit::App::Screen());
        SaveShot(shot, "message_form_turn_report.png");
        ExpectClearOfTheBorder(shot);
        // The paper shows behind the lines: the picture was drawn, not the plain form colour.
        EXPECT_NE(shot.GetPixel(60, 160), Form().Color);
        StrayClick();
    });
    ShowGameMessage(MsgTurnReport);

    // The other backgrounds with their texts: a question, the deployment help, the two port changes.
    Port(1, 3, 4, 1);
    EnemyNation = 2;
    const std::pair<int, const char*> others[] = {{98, "message_form_question.png"},
                                                  {53, "message_form_about.png"},
                                                  {52, "message_form_deploy.png"},
                                                  {101, "message_form_port_liberated.png"},
                                                  {131, "message_form_port_lost.png"}};
    for (const auto& [code, file] : others) {
        F70_PORUKA->Tag = 30;  // the points of the liberated port
        Driver::OnModal("F70_PORUKA", [&] {
            kit::App::Present();
            kit::Bitmap shot(Form().Width, Form().Height);
            shot.GetCanvas().Draw(-Form().Left, -Form().Top, kit::App::Screen());
            SaveShot(shot, file);
            SCOPED_TRACE(file);
            ExpectClearOfTheBorder(shot);
            StrayClick();
        });
        ShowGameMessage(static_cast<std::uint8_t>(code));
    }
}

}  // namespace
