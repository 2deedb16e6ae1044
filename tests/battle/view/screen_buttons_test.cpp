// The game screen's buttons, message panel, quick help, Alt+F4 and battle log, driven through the
// kit's driver over the open-sea screen of the turn tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/turn_cycle.h"
#include "battle/view/battle_log.h"
#include "battle/view/screen_buttons.h"
#include "battle/view/turn_screen.h"
#include "platform/app.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/buy_screen.h"
#include "screens/headquarters.h"
#include "screens/main_menu.h"
#include "screens/state_dump.h"
#include "screens/technology.h"
#include "space/help_pictures.h"
#include "state/sound_effects.h"
#include "tests/battle/view/turn_fixture.h"

namespace {

using kit::Driver;
using turn_test::Placed;
using turn_test::TurnScreenTest;

// The effects 251 and 253 asked for since the records were cleared, their files there or not; an
// effect with no file in the program's table is not heard and not listed.
std::vector<SoundCode> SoundsPlayed() {
    std::vector<SoundCode> out;
    for (const auto& r : kit::Headless::Records())
        if (r.first == "sound" || r.first == "sound-missing")
            for (int code : {251, 253}) {
                const std::string file = EffectFileName(static_cast<SoundCode>(code));
                if (!file.empty() && r.second.find(file) != std::string::npos)
                    out.push_back(static_cast<SoundCode>(code));
            }
    return out;
}

class ScreenButtons : public TurnScreenTest {
protected:
    // Enabled flags of production, technology, HQ, stand and repair.
    static std::vector<bool> OrderButtons() {
        const TForm1& f = *Form1;
        return {f.sbtKupi.Enabled, f.sbtTech.Enabled, f.btHQ.Enabled, f.sbtStand.Enabled, f.BtREPAIR.Enabled};
    }
    void TearDown() override {
        F95_HQ = nullptr;  // the forms go with the kit's forms
        F6_KUPI = nullptr;
        F_TECH = nullptr;
        Fservis = nullptr;
        TurnScreenTest::TearDown();
    }
    // The message panel as the turn report shows it.
    static void ShowTurnReportNow() {
        ShowReportPanel();
        SetOrderButtonsEnabled(false);
    }
    // A destroyer two armour points short, beside a heavy auxiliary (which restores 3), selected.
    UnitId DamagedBesideAuxiliary() {
        MapCells[10][10] = MapCells[11][10] = 0;
        const UnitId id = Put(Placed{1, 10, 10, 40});
        Put(Placed{2, 11, 10, 96});
        UnitObjects[id].Armour = static_cast<std::uint8_t>(UnitTypes[40].TypeArmour - 2);
        SelectedUnit = id;
        return id;
    }
};

TEST_F(ScreenButtons, QuickHelpOpensOnPageOneAndPagesForwardAndBackUntilClosed) {
    const kit::Panel* pages[] = {&Form1->pnHELP, &Form1->pnHelp2, &Form1->pnHELP3, &Form1->pnHelp4};
    auto shown = [&] {
        int page = 0;
        for (int i = 0; i < 4; ++i)
            if (pages[i]->Visible) page = page == 0 ? i + 1 : -1;  // -1: more than one shown
        return page;
    };
    LayoutGameScreen();
    EXPECT_EQ(shown(), 0);
    Driver::Click("Form1", "lbAktivirajQhelp");
    EXPECT_EQ(shown(), 1);
    struct Step {
        const char* label;
        int page;
    };
    const Step steps[] = {{"lbHelp1Next", 2}, {"lbHelp2Next", 3}, {"lbHelp3Next", 4}, {"lbHelp4Back", 3},
                          {"lbHelp3Back", 2}, {"lbHelp2Back", 1}, {"lbHelp1Close", 0}};
    for (const Step& s : steps) {
        Driver::Click("Form1", s.label);
        EXPECT_EQ(shown(), s.page) << s.label;
    }
    for (const char* close : {"lbHelp2Close", "lbHelp3Close", "lbHelp4Close"}) {
        const int page = close[6] - '0';
        Form1->ShowQuickHelpPage(page);
        Driver::Click("Form1", close);
        EXPECT_EQ(shown(), 0) << close;
    }
    // The first page has no way back and the last none forward.
    EXPECT_EQ(Form1->FindControl("lbHelp1Back"), nullptr);
    EXPECT_EQ(Form1->FindControl("lbHelp4Next"), nullptr);
}

TEST_F(ScreenButtons, EachQuickHelpPageReadsItsCaptionsInOrderWithinThePage) {
    const std::vector<std::vector<std::string>> expected = {
        {" MOVE UNIT: ", " QUICK HELP ", " >> ", " LEFTCLICK ", "to select unit", " RIGHTCLICK ",
         "to select destination", " FIRE: ", " RIGHTCLICK ", "to select target and fire",
         " GROUP MOVE: ", " DRAG (LEFTCLICK)", "to select area (rectangle)", "( All units in area are ready for move )",
         " RIGHTCLICK ", "to select destination", " close "},
        {" SHIP/SUB/AIRCRAFT ATTRIBUTES: ", " << ", " >> ", " FIRE ", "is number of fire points per turn",
         "After the move, unit can open fire on visible enemy", "object, which is in unit's radar/sonar range",
         " ARMOR ", "- is unit strength. Enemy fire decreases", "your armor. You can repair your unit in port or ",
         "near auxiliary ship.", " SPEED ", "Number of move points per turn. ", " RADAR/SONAR RANGE ",
         "Unit turns on radar/sonar after its move", " close "},
        {"  UNIT PRODUCTION  ", " << ", " >> ", "- You can purchase units during the mission",
         "- Each unit costs some Production Points - PP",
         "- You'll earn PPs when:", "- conquer enemy Major Port (30 PP) ", "- conquer enemy Port (15 PP) ",
         "- destroy enemy unit (15% of unit`s value)", " close "},
        {"G A M E    T U R N", " << ", " Player Turn ", "- Player moves ship no.1",
         "Ship turns on its radar; if enemy is discovered,", "player can open fire",
         "- Player moves ship no.2, no.3, no.4 etc.", " End of player turn ",
         "- All discovered enemy ships become invisible", "- Visible (blue) fields discovered by player radars",
         "become unvisible again", " Enemy (PC) Turn  ", "- Same principle as player`s turn", " close "},
    };
    const kit::Panel* pages[] = {&Form1->pnHELP, &Form1->pnHelp2, &Form1->pnHELP3, &Form1->pnHelp4};
    for (int p = 0; p < 4; ++p) {
        Form1->ShowQuickHelpPage(p + 1);
        Driver::Run(0);  // auto-sized labels take their sizes
        std::vector<const kit::Control*> labels(pages[p]->Children().begin(), pages[p]->Children().end());
        std::sort(labels.begin(), labels.end(), [](const kit::Control* a, const kit::Control* b) {
            return a->Top != b->Top ? a->Top < b->Top : a->Left < b->Left;
        });
        std::vector<std::string> captions;
        for (const kit::Control* l : labels) {
            captions.push_back(l->Caption);
            EXPECT_GE(l->Left, 0) << l->Caption;
            EXPECT_LE(l->Left + l->Width, pages[p]->Width) << l->Caption;
            EXPECT_LE(l->Top + l->Height, pages[p]->Height) << l->Caption;
        }
        EXPECT_EQ(captions, expected[static_cast<std::size_t>(p)]) << "page " << p + 1;
        // Captions on one row never overlap.
        for (std::size_t i = 1; i < labels.size(); ++i) {
            if (labels[i]->Top == labels[i - 1]->Top) {
                EXPECT_GE(labels[i]->Left, labels[i - 1]->Left + labels[i - 1]->Width) << labels[i]->Caption;
            }
        }
    }
}

// The five order buttons (production, technology, HQ, stand, repair) in the states of play.
TEST_F(ScreenButtons, TheOrderButtonsGoTogetherAndRepairFollowsTheSelectedUnit) {
    DamagedBesideAuxiliary();
    struct Case {
        const char* what;
        const char* caption;
        std::uint16_t deploying;
        std::vector<bool> afterEnable;
    };
    const Case cases[] = {
        {"tactical view, a damaged unit beside an auxiliary", "STR", 0, {true, true, true, true, true}},
        {"strategic view", "TAC", 0, {true, true, true, true, false}},
        {"aircraft waiting for placement", "STR", 1, {true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        Form1->sbtSTR.Caption = c.caption;
        AircraftDeployMode = c.deploying;
        SetOrderButtonsEnabled(false);
        EXPECT_EQ(OrderButtons(), std::vector<bool>(5, false)) << c.what;
        SetOrderButtonsEnabled(true);
        EXPECT_EQ(OrderButtons(), c.afterEnable) << c.what;
    }
    // A unit at full armour, or none selected, has nothing to repair.
    AircraftDeployMode = 0;
    Form1->sbtSTR.Caption = "STR";
    UnitObjects[SelectedUnit].Armour = UnitTypes[40].TypeArmour;
    SetOrderButtonsEnabled(true);
    EXPECT_FALSE(Form1->BtREPAIR.Enabled);
    SelectedUnit = 0;
    SetOrderButtonsEnabled(true);
    EXPECT_FALSE(Form1->BtREPAIR.Enabled);
}

TEST_F(ScreenButtons, TheMessagePanelClosesOnlyFromThePanelItsPictureAndItsReportLines) {
    DamagedBesideAuxiliary();
    struct Case {
        const char* component;
        bool closes;
    };
    const Case cases[] = {{"lbl6_clickToContinue", false},
                          {"LB1", false},
                          {"imgZastavaPanel", false},
                          {"lbObjective", false},
                          {"LB0", true},
                          {"LB2", true},
                          {"LB3", true},
                          {"LB4", true},
                          {"LB5", true}};
    for (const Case& c : cases) {
        ShowTurnReportNow();
        ASSERT_TRUE(Form1->pnlPoruka.Visible);
        EXPECT_EQ(OrderButtons(), std::vector<bool>(5, false));
        // The report lines are empty until the report writes them: give each a text to click on.
        kit::Label* l = dynamic_cast<kit::Label*>(Form1->FindControl(c.component));
        if (l != nullptr && l->Caption.empty()) l->Caption = "report line";
        Driver::Run(0);
        Driver::Click("Form1", c.component);
        EXPECT_EQ(!Form1->pnlPoruka.Visible, c.closes) << c.component;
        EXPECT_EQ(OrderButtons(), std::vector<bool>(5, c.closes)) << c.component;
        Form1->pnlPoruka.Visible = false;
    }
    // Beside "Click To Continue", on the panel's picture.
    ShowTurnReportNow();
    const kit::Control& cont = *Form1->FindControl("lbl6_clickToContinue");
    Driver::ClickIn("Form1", "pnlPoruka", cont.Left + cont.Width + 20, cont.Top + 4);
    EXPECT_FALSE(Form1->pnlPoruka.Visible);
    EXPECT_EQ(OrderButtons(), std::vector<bool>(5, true));
}

// Closing the panel gives back only what the state of play allows: nothing while aircraft wait
// for placement or the strategic view is shown, whose own ends enable the buttons again.
TEST_F(ScreenButtons, ClosingThePanelLeavesTheButtonsToDeploymentAndTheStrategicView) {
    DamagedBesideAuxiliary();
    struct Case {
        const char* what;
        const char* caption;
        std::uint16_t deploying;
    };
    for (const Case c : {Case{"aircraft waiting", "STR", 1}, Case{"strategic view", "TAC", 0}}) {
        Form1->sbtSTR.Caption = c.caption;
        AircraftDeployMode = c.deploying;
        if (c.deploying != 0) {
            // A bought aircraft still waiting for its cell keeps the deployment going.
            const UnitId waiting = static_cast<UnitId>(PlayerIdBase + PlayerUnitCount + 1);
            UnitObjects[waiting] = UnitObject{};
            UnitObjects[waiting].InUse = 1;
            UnitObjects[waiting].TypeId = 80;
            ++PlayerUnitCount;
        }
        ShowTurnReportNow();
        Driver::Click("Form1", "imgPanelPoruka");
        EXPECT_FALSE(Form1->pnlPoruka.Visible) << c.what;
        EXPECT_EQ(OrderButtons(), std::vector<bool>(5, false)) << c.what;
    }
}

TEST_F(ScreenButtons, SaveGameEnablesTheOrderButtonsAndLeavesThePanelShown) {
    ShowTurnReportNow();
    Driver::Click("Form1", "sbtSaveGame");
    EXPECT_TRUE(Form1->pnlPoruka.Visible);
    EXPECT_TRUE(Form1->btHQ.Enabled);
    EXPECT_TRUE(Form1->sbtStand.Enabled);
    EXPECT_TRUE(Form1->sbtKupi.Enabled);
}

TEST_F(ScreenButtons, RepairAddsWhatTheSourceGivesUpToTheMissingArmourAndLogsIt) {
    struct Case {
        int missing;
        int added;
    };
    for (const Case c : {Case{2, 2}, Case{1, 1}, Case{4, 3}}) {
        const UnitId id = DamagedBesideAuxiliary();
        UnitObject& u = UnitObjects[id];
        u.Name = "  Harrowgate   ";
        u.Armour = static_cast<std::uint8_t>(UnitTypes[40].TypeArmour - c.missing);
        const int before = u.Armour;
        Form1->LBinfo.Clear();
        SetOrderButtonsEnabled(true);
        ASSERT_TRUE(Form1->BtREPAIR.Enabled);
        Driver::Click("Form1", "BtREPAIR");
        EXPECT_EQ(u.Armour, before + c.added);
        EXPECT_EQ(u.Acted, 1);
        EXPECT_FALSE(Form1->BtREPAIR.Enabled);
        ASSERT_GE(Form1->LBinfo.Count(), 2);
        EXPECT_EQ(Form1->LBinfo.Items[0], UnitTypes[40].TypeCode.Str() + " Harrowgate");
        EXPECT_EQ(Form1->LBinfo.Items[1], "           repaired for " + std::to_string(c.added) + " armor");
        // The next unit that has not acted, the auxiliary, is selected.
        EXPECT_EQ(SelectedUnit, Slot(2));
    }
}

// A click that reaches REPAIR where no repair may be shown: the strategic view would be painted
// over, and with no unit selected there is no unit to read.
TEST_F(ScreenButtons, RepairDoesNothingInTheStrategicViewInAGroupDuringAnOrderOrWithNoUnit) {
    struct Case {
        const char* what;
        const char* caption;
        std::uint8_t group, running;
        bool selected;
    };
    const Case cases[] = {{"strategic view", "TAC", 0, 0, true},
                          {"group", "STR", 1, 0, true},
                          {"order running", "STR", 0, 1, true},
                          {"no unit selected", "STR", 0, 0, false}};
    for (const Case& c : cases) {
        const UnitId id = DamagedBesideAuxiliary();
        const int before = UnitObjects[id].Armour;
        Form1->LBinfo.Clear();
        Form1->sbtSTR.Caption = c.caption;
        GroupMode = c.group;
        OrderRunning = c.running;
        if (!c.selected) SelectedUnit = 0;
        kit::Headless::ClearRecords();
        Form1->BtREPAIRClick();
        EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty()) << c.what;
        OrderRunning = 0;
        GroupMode = 0;
        EXPECT_EQ(UnitObjects[id].Armour, before) << c.what;
        EXPECT_EQ(UnitObjects[id].Acted, 0) << c.what;
        EXPECT_EQ(Form1->LBinfo.Count(), 0) << c.what;
    }
}

TEST_F(ScreenButtons, StandTurnsTheUnitsRadarOnWhereItIsUnlessItActedOrAnOrderRuns) {
    struct Case {
        const char* what;
        bool acted;
        std::uint8_t orderMode, running;
        bool stands;
    };
    const Case cases[] = {{"ready unit", false, 1, 0, true},
                          {"unit that acted", true, 1, 0, false},
                          {"fire order chosen", false, 2, 0, false},
                          {"order running", false, 1, 1, false}};
    int x = 10;
    for (const Case& c : cases) {
        x += 2;
        const UnitId id = Put(Placed{1, x, 12, 40, c.acted});
        Put(Placed{2, 30, 30});  // one unit still to move, so the turn goes on
        UnitObjects[id].DestX = UnitObjects[id].DestY = 3;
        SelectedUnit = id;
        OrderMode = c.orderMode;
        OrderRunning = c.running;
        kit::Headless::ClearRecords();
        Form1->sbtStandClick();
        OrderRunning = 0;
        const UnitObject& u = UnitObjects[id];
        // The order given is carried out and used up; one not given leaves the old one.
        EXPECT_EQ(u.DestX == 0 && u.DestY == 0, c.stands) << c.what;
        EXPECT_EQ(u.X, x) << c.what;
        EXPECT_EQ(u.Acted, c.stands || c.acted ? 1 : 0) << c.what;
        EXPECT_EQ(SoundsPlayed().front(), 253) << c.what;
    }
}

TEST_F(ScreenButtons, TheScreenButtonsOpenTheirScreensAndPareAddsAHundredPoints) {
    kit::App::CreateForm(F95_HQ);
    kit::App::CreateForm(F6_KUPI);
    kit::App::CreateForm(F_TECH);
    Form1->sbtTech.Visible = true;  // shown in editions with technology
    Form1->OnActivate = nullptr;    // the return from each screen starts no mission here
    kit::App::CreateForm(Fservis);
    F6_KUPI->Tag = 7;
    std::vector<std::string> opened;
    for (const char* form : {"F95_HQ", "F6_KUPI", "F_TECH"})
        Driver::OnModal(form, [&opened, form] {
            opened.push_back(form);
            Driver::GetForm(form).ModalResult = kit::mrOk;
        });
    for (const char* button : {"btHQ", "sbtKupi", "sbtTech"}) {
        kit::Headless::ClearRecords();
        Driver::Click("Form1", button);
        EXPECT_EQ(SoundsPlayed(), std::vector<SoundCode>{253}) << button;
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"F95_HQ", "F6_KUPI", "F_TECH"}));
    EXPECT_EQ(F6_KUPI->Tag, 0);
    EXPECT_EQ(Driver::PendingAnswers(), "");
    Driver::Click("Form1", "BTinfo");
    EXPECT_TRUE(Fservis->Visible());
    Fservis->Hide();
    PlayerProductionPoints = 40;
    kit::Headless::ClearRecords();
    Driver::Click("Form1", "BtPARE");
    EXPECT_EQ(PlayerProductionPoints, 140);
    EXPECT_EQ(Form1->LBpare.Caption, "PP:140");
    EXPECT_TRUE(SoundsPlayed().empty());
}

TEST_F(ScreenButtons, TheHintsBreakTheirLinesAndStayTenSeconds) {
    EXPECT_EQ(kit::App::HintHidePause(), 10000);
    EXPECT_EQ(Form1->btHQ.Hint,
              "Scenario HQ\r-mission objective\r-destroyed units\r-order of battle\r-mission options\r-exit to main "
              "menu");
    EXPECT_EQ(Form1->BtREPAIR.Hint,
              "Repair damaged unit (increase armor points)\r-if unit is in friendly port, or\r-if unit is adjacent to "
              "Auxiliary ship");
    EXPECT_TRUE(Form1->btHQ.ShowHint);
}

TEST_F(ScreenButtons, TheBattleLogKeepsTheNewest500LinesAndDrawsEachInItsColour) {
    Form1->LBinfo.Clear();
    for (int i = 1; i <= 501; ++i) InsertBattleLogLine(0, "line " + std::to_string(i), LogBlack);
    ASSERT_EQ(Form1->LBinfo.Count(), 500);
    EXPECT_EQ(Form1->LBinfo.Items.front(), "line 501");
    EXPECT_EQ(Form1->LBinfo.Items.back(), "line 2");
    InsertBattleLogLine(1, "under the top", LogBlack);
    EXPECT_EQ(Form1->LBinfo.Count(), 500);
    EXPECT_EQ(Form1->LBinfo.Items[1], "under the top");
    EXPECT_EQ(Form1->LBinfo.Items.back(), "line 3");

    // The owner-drawn rows: 13 pixels each, the line's own colour.
    Form1->LBinfo.Clear();
    InsertBattleLogLine(0, "WWWWWWWW blue", LogBlue);
    InsertBattleLogLine(0, "WWWWWWWW red", LogRed);
    Driver::Run(0);
    const kit::Bitmap& s = kit::App::Screen();
    const kit::Point o = Form1->LBinfo.ScreenOrigin();
    auto count = [&](int top, kit::Color colour) {
        int n = 0;
        for (int y = top; y < top + 13; ++y)
            for (int x = 2; x < 120; ++x) n += s.GetPixel(o.x + x, o.y + y) == colour ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(2, kit::colors::Red), 0);
    EXPECT_EQ(count(2, kit::colors::Blue), 0);
    EXPECT_GT(count(15, kit::colors::Blue), 0);
    EXPECT_EQ(count(15, kit::colors::Red), 0);
}

// Alt+F4, and the window's own close request, which the kit hands to the screen as Alt+F4.
class AltF4 : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }
    void Start() {
        kit::Headless::Start(1300, 800);
        kit::App::CreateForm(F2_MENI);
        F2_MENI->OnActivate = nullptr;  // the menu only stands behind the game screen here
        F2_MENI->OnPaint = nullptr;
        F2_MENI->Show();
        kit::App::CreateForm(Form1);
        Form1->OnActivate = nullptr;  // no mission is started here
        Form1->Show();
        MissionOver = 0;
    }
    void Stop() {
        if (Form1 == nullptr) return;
        kit::Headless::Stop();
        Form1 = nullptr;
        F2_MENI = nullptr;
    }
    StateScope state_;
};

TEST_F(AltF4, AltF4AndTheWindowsCloseShowTheMessageAndEndTheProgram) {
    struct Case {
        const char* what;
        void (*close)();
    };
    const Case cases[] = {{"Alt+F4", [] { Driver::Press(kit::keys::F4, kit::ssAlt); }},
                          {"window close", [] { Driver::CloseWindow(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (Form1 == nullptr) Start();
        c.close();
        EXPECT_EQ(kit::Headless::RecordsOf("messagebox"),
                  std::vector<std::string>{"GAME OVER. NEXT TIME USE EXIT BUTTON"});
        EXPECT_EQ(MissionOver, 1);
        EXPECT_FALSE(Form1->Visible());
        EXPECT_EQ(PanelBitmapsCreated, 0);
        EXPECT_TRUE(kit::App::Terminated());
        Stop();
    }
}

TEST_F(AltF4, F4AloneOrWithMoreThanAltDoesNothing) {
    for (kit::ShiftState s : {kit::ShiftState{0}, kit::ShiftState(kit::ssAlt | kit::ssShift)}) {
        Driver::Press(kit::keys::F4, s);
        EXPECT_TRUE(Form1->Visible());
        EXPECT_EQ(MissionOver, 0);
        EXPECT_FALSE(kit::App::Terminated());
    }
}

// The space program's screen: STAND, REPAIR and "?" on the form, no quick help, no production or
// technology, and the headquarters and "?" opening their screens.
TEST(SpaceScreenButtons, StandRepairAndHelpSitOnTheFormAndOpenTheirScreens) {
    StateScope state;
    kit::Headless::Start(800, 600);
    SpaceMode = 1;
    kit::App::CreateForm(Form1);
    kit::App::CreateForm(F95_HQ);
    kit::App::CreateForm(Fhelp);
    Form1->OnActivate = nullptr;  // no mission is started here
    Form1->Show();
    for (const char* name : {"lbAktivirajQhelp", "pnHELP", "pnHelp2", "pnHELP3", "pnHelp4"})
        EXPECT_EQ(Form1->FindControl(name), nullptr) << name;
    EXPECT_FALSE(Form1->sbtKupi.Visible);
    EXPECT_FALSE(Form1->sbtTech.Visible);
    for (const kit::Control* c :
         {static_cast<const kit::Control*>(&Form1->btSTAND), static_cast<const kit::Control*>(&Form1->BtREPAIR),
          static_cast<const kit::Control*>(&Form1->btHELP)}) {
        EXPECT_EQ(c->ParentControl(), nullptr) << c->Name;
        EXPECT_EQ(c->OwnerForm(), Form1) << c->Name;
    }
    EXPECT_EQ(Form1->btSTAND.Caption, "STAND");
    EXPECT_EQ(Form1->BtREPAIR.Caption, "REPAIR");
    EXPECT_EQ(Form1->btSTAND.Hint, "Unit stands and turns on radar");
    EXPECT_EQ(Form1->BtREPAIR.Hint, "Repair unit");
    EXPECT_EQ(Form1->btHQ.Hint, "HQ Window");
    // STAND is one of the order buttons there.
    SetOrderButtonsEnabled(false);
    EXPECT_FALSE(Form1->btSTAND.Enabled);
    SetOrderButtonsEnabled(true);
    EXPECT_TRUE(Form1->btSTAND.Enabled);

    Driver::OnModal("F95_HQ", [] { Driver::GetForm("F95_HQ").ModalResult = kit::mrOk; });
    kit::Headless::ClearRecords();
    Driver::Click("Form1", "btHQ");
    // The space table gives 251 no file: only the click is heard.
    EXPECT_EQ(SoundsPlayed(), (std::vector<SoundCode>{253}));
    Fhelp->Tag = 0;
    Driver::OnModal("Fhelp", [] { Driver::GetForm("Fhelp").ModalResult = kit::mrOk; });
    Driver::Click("Form1", "btHELP");
    EXPECT_EQ(Fhelp->Tag, 1);
    EXPECT_EQ(Driver::PendingAnswers(), "");
    kit::Headless::Stop();
    Form1 = nullptr;
    F95_HQ = nullptr;
    Fhelp = nullptr;
}

}  // namespace
