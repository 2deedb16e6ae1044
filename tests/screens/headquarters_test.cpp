// The headquarters screen. From a running mission of the naval program, started as a player
// starts it: every button opens its screen and comes back to the headquarters, RETURN TO GAME
// goes on with the mission, EXIT TO MENU asks first (No, or a key, changes nothing; Yes aborts
// the mission, shows its end screen and brings back the menu with the game cleared) and EXIT
// GAME ends the program only on Yes. Over a few units on a headless screen: the order of battle
// in its two columns, the objective's status line and the bitmap made once.
#include "screens/headquarters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/briefing.h"
#include "screens/buy_screen.h"
#include "screens/fleet_screen.h"
#include "screens/main_menu.h"
#include "screens/message_form.h"
#include "screens/mission_end.h"
#include "screens/options.h"
#include "screens/technology.h"
#include "screens/tutorial.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/losses.h"
#include "state/objectives.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/naval_program.h"
#include "tests/support/naval_screens.h"
#include "tests/support/state_scope.h"

namespace {

using kit::Driver;

// "HEAVY DUTY": Great Britain against Germany.
constexpr std::uint16_t HeavyDuty = 115;

class HeadquartersFlow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!naval_program::TreeBuilt()) GTEST_SKIP() << "the naval data tree is not built";
        program_.Start();
        ASSERT_TRUE(program_.Ready());
        Driver::OnModal("F04_SIDE", [] { naval_program::StartScenarioRow(HeavyDuty); });
        Driver::OnModal("F08_UVOD", [] { Driver::Click("F08_UVOD", "SBTok"); });
        Driver::Click("F2_MENI", "BTsSCEN");
        ASSERT_TRUE(Form1->Visible());
        ASSERT_EQ(TurnNumber, 1);
        if (Form1->pnlPoruka.Visible) Driver::Click("Form1", "pnlPoruka");
    }

    // Opens the headquarters from the game screen and runs body while it is up.
    static void InHeadquarters(const std::function<void()>& body) {
        Driver::OnModal("F95_HQ", body);
        Driver::Click("Form1", "btHQ");
    }

    StateScope state_;
    NavalProgram program_;
};

TEST_F(HeadquartersFlow, EveryButtonOpensItsScreenAndComesBack) {
    struct Case {
        const char* button;
        const char* form;
        bool shown;  // the button shows in the naval program
        std::function<void()> check;
    };
    const Case cases[] = {
        {"BTobj", "F08_UVOD", true,
         [] { EXPECT_EQ(Driver::Get<kit::Label>("F08_UVOD", "LbIMEsc").Caption, "HEAVY DUTY"); }},
        {"btORDER", "F90_FLOTA", true, [] { EXPECT_EQ(FleetMode, 1); }},
        {"btLOSSES", "F90_FLOTA", true, [] { EXPECT_EQ(FleetMode, 2); }},
        {"sbt_gameOptions", "f97_opcije", true, nullptr},
        {"sbtTUTOR", "FTUTOR", false, nullptr},
        {"sbtTECH", "F_TECH", false, nullptr},
        {"btBUY", "F6_KUPI", false, [] { EXPECT_EQ(F6_KUPI->Tag, 100); }},
    };
    InHeadquarters([&] {
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/hq.png");
        for (const Case& c : cases) {
            kit::Control& button = Driver::Find("F95_HQ", c.button);
            EXPECT_EQ(button.Visible, c.shown) << c.button;
            bool opened = false;
            Driver::OnModal(c.form, [&] {
                opened = true;
                // Modal above the headquarters: the headquarters waits for it.
                EXPECT_TRUE(Driver::GetForm(c.form).InModalLoop()) << c.form;
                EXPECT_NE(kit::App::ActiveForm(), F95_HQ);
                if (c.check) c.check();
                Driver::GetForm(c.form).Close();
            });
            if (c.shown)
                Driver::Click("F95_HQ", c.button);
            else
                button.Click();
            EXPECT_TRUE(opened) << c.button;
            EXPECT_FALSE(Driver::GetForm(c.form).Visible()) << c.form;
            EXPECT_EQ(kit::App::ActiveForm(), F95_HQ) << "after " << c.button;
        }
        // HELP opens the edition's help page through the launcher.
        Driver::Click("F95_HQ", "btHELP");
        const auto launched = kit::Headless::RecordsOf("launch");
        ASSERT_FALSE(launched.empty());
        const std::string page = "help" + std::to_string(EditionIndex) + "/help.htm";
        EXPECT_EQ(launched.back().substr(launched.back().size() - page.size()), page) << launched.back();
        EXPECT_EQ(kit::App::ActiveForm(), F95_HQ);
        Driver::Click("F95_HQ", "btRETURN");
    });
    EXPECT_FALSE(F95_HQ->Visible());
    EXPECT_EQ(kit::App::ActiveForm(), Form1);
    EXPECT_EQ(MissionOver, 0);
    EXPECT_EQ(TurnNumber, 1);
    EXPECT_EQ(Driver::PendingAnswers(), "");
    // A click on the picture returns too.
    InHeadquarters([] { Driver::ClickAt(F95_HQ->Left + 400, F95_HQ->Top + 300); });
    EXPECT_FALSE(F95_HQ->Visible());
    EXPECT_EQ(kit::App::ActiveForm(), Form1);
}

TEST_F(HeadquartersFlow, ExitToMenuAsksFirstAndAbortsTheMissionOnlyOnYes) {
    const std::uint8_t units = PlayerUnitCount;
    ASSERT_GT(units, 0);
    // No, and a key that closes the question without an answer, even with a Yes left in the
    // message form's Tag by an earlier show, change nothing.
    const std::function<void()> answers[] = {
        [] { Driver::Click("F70_PORUKA", "btnNo"); },
        [] {
            F70_PORUKA->Tag = AnswerYes;
            Driver::Press(kit::keys::Escape);
        },
    };
    for (const auto& answer : answers) {
        InHeadquarters([&] {
            Driver::OnModal("F70_PORUKA", [&] {
                EXPECT_EQ(MessageCode, 99);
                EXPECT_EQ(Driver::Get<kit::Label>("F70_PORUKA", "LB2").Caption, "Are you sure you want to");
                EXPECT_EQ(Driver::Get<kit::Label>("F70_PORUKA", "LB3").Caption, "quit the mission?");
                EXPECT_TRUE(Driver::Find("F70_PORUKA", "btnYes").Visible);
                answer();
            });
            Driver::Click("F95_HQ", "btEND");
            EXPECT_TRUE(F95_HQ->Visible());
            EXPECT_EQ(kit::App::ActiveForm(), F95_HQ);
            Driver::Click("F95_HQ", "btRETURN");
        });
        EXPECT_EQ(MissionOver, 0);
        EXPECT_EQ(MissionResult, 0);
        EXPECT_TRUE(Form1->Visible());
        EXPECT_EQ(PlayerUnitCount, units);
    }

    bool endShown = false;
    InHeadquarters([&] {
        Driver::OnModal("F70_PORUKA", [] { Driver::Click("F70_PORUKA", "btnYes"); });
        Driver::OnModal("F85_KRAJ", [&] {
            endShown = true;
            EXPECT_FALSE(Form1->Visible());
            EXPECT_FALSE(F95_HQ->Visible());
            EXPECT_EQ(Driver::Get<kit::Label>("F85_KRAJ", "lbTEXT").Caption, "MISSION ABORTED");
            EXPECT_EQ(MissionResult, 100);
            EXPECT_TRUE(Driver::Find("F85_KRAJ", "lbmisSCORE").Visible);
            EXPECT_EQ(Driver::Get<kit::Label>("F85_KRAJ", "lbmisSCORE").Caption,
                      "SCORE: " + std::to_string(MissionScore));
            Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/hq_mission_aborted.png");
            Driver::Click("F85_KRAJ", "SBtOK");
        });
        Driver::Click("F95_HQ", "btEND");
    });
    EXPECT_TRUE(endShown);
    EXPECT_TRUE(F2_MENI->Visible());
    EXPECT_EQ(kit::App::ActiveForm(), F2_MENI);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_FALSE(F08_UVOD->Visible());
    EXPECT_EQ(TurnNumber, 0);
    EXPECT_EQ(MissionResult, 0);
    EXPECT_EQ(PlayerUnitCount, 0);
    EXPECT_EQ(EnemyUnitCount, 0);
    EXPECT_EQ(LossList.LossCount, 0);
    EXPECT_EQ(UnitObjects[PlayerIdBase + 1].InUse, 0);
    EXPECT_EQ(Driver::PendingAnswers(), "");
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) ADD_FAILURE() << m;
}

TEST_F(HeadquartersFlow, ExitGameEndsTheProgramOnlyOnYes) {
    InHeadquarters([] {
        EXPECT_EQ(Driver::Get<kit::SpeedButton>("F95_HQ", "btWIN").Caption, "EXIT GAME");
        Driver::OnModal("F70_PORUKA", [] {
            EXPECT_EQ(MessageCode, 98);
            EXPECT_EQ(Driver::Get<kit::Label>("F70_PORUKA", "LB3").Caption, "quit the game?");
            Driver::Click("F70_PORUKA", "btnNo");
        });
        Driver::Click("F95_HQ", "btWIN");
        EXPECT_FALSE(kit::App::Terminated());
        EXPECT_EQ(kit::App::ActiveForm(), F95_HQ);
        Driver::OnModal("F70_PORUKA", [] { Driver::Click("F70_PORUKA", "btnYes"); });
        Driver::Click("F95_HQ", "btWIN");
    });
    EXPECT_TRUE(kit::App::Terminated());
    EXPECT_EQ(MissionOver, 1);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_FALSE(F95_HQ->Visible());
}

// ---- over a few units on a headless screen ----

class OrderOfBattle : public ::testing::Test {
protected:
    void SetUp() override {
        if (!naval_screens::Built({"BMP/MENI2/HQ.BMP", "BMP/MR_OBJ.BMP"}))
            GTEST_SKIP() << "the naval data tree is not built";
        screens_.Start(800, 600);
        screens_.LoadSprites();
        FillUnitTypeTable();
        PlayerNation = 3;
        GameType = 2;
    }
    // A destroyer in a player slot.
    static void PlaceUnit(int slot) {
        UnitObject& u = UnitObjects[PlayerIdBase + slot];
        u = UnitObject{};
        u.InUse = 1;
        u.X = 1;
        u.TypeId = 43;
        u.PictureRow = UnitTypes[43].PictureRow;
        u.Name = "HMS Slot " + std::to_string(slot);
        u.FirePoints = 3;
        u.Armour = 4;
        u.Speed = 6;
        if (slot > PlayerUnitCount) PlayerUnitCount = static_cast<std::uint8_t>(slot);
    }
    static kit::Bitmap Drawn() {
        kit::Bitmap b(800, 600, kit::colors::White);
        DrawOrderOfBattle(b.GetCanvas());
        return b;
    }
    // The class colour of a listed destroyer's picture at the corner of its place.
    static bool PictureAt(const kit::Bitmap& b, int column, int row) {
        const int x = 10 + 300 * column + 122 + 1, y = 72 + 25 * row + 1;
        return b.GetPixel(x, y) == kit::colors::Blue;
    }

    StateScope state_;
    NavalScreens screens_;
};

TEST_F(OrderOfBattle, TheTwentySecondUnitStartsTheSecondColumnAndSlot43IsNotListed) {
    struct Case {
        int units;          // in slots 1..units
        bool slot43;        // one more in slot 43
        bool secondColumn;  // the divider and a picture in the second column's first row
        int lastColumn, lastRow;
    };
    const Case cases[] = {
        {21, true, false, 0, 20},
        {22, false, true, 1, 0},
        {25, true, true, 1, 3},
        {42, true, true, 1, 20},
    };
    for (const Case& c : cases) {
        for (int s = 1; s <= SideSlots; ++s) UnitObjects[PlayerIdBase + s] = UnitObject{};
        PlayerUnitCount = 0;
        for (int s = 1; s <= c.units; ++s) PlaceUnit(s);
        if (c.slot43) PlaceUnit(43);
        const kit::Bitmap b = Drawn();
        const std::string name = std::to_string(c.units) + " units";
        EXPECT_EQ(b.GetPixel(305, 300) == kit::colors::Black, c.secondColumn) << name;
        EXPECT_EQ(PictureAt(b, 1, 0), c.secondColumn) << name;
        EXPECT_TRUE(PictureAt(b, c.lastColumn, c.lastRow)) << name;
        // The place after the last listed unit stays empty: slot 43 is not listed.
        const int next = c.lastColumn * 21 + c.lastRow + 1;
        if (next < 42) {
            EXPECT_FALSE(PictureAt(b, next / 21, next % 21)) << name;
        }
    }
}

TEST_F(OrderOfBattle, TheDestroyAllLineCountsOnlyComputerUnitsInUse) {
    ObjectiveBlocks[1].ObjectiveKind = 5;
    EnemyUnitCount = 4;
    for (int s : {1, 2, 4, 5}) UnitObjects[EnemyIdBase + s].InUse = 1;  // slot 5 is past the count
    const kit::Bitmap b = Drawn();
    // The same line drawn as the screen draws it, with the count the rule gives.
    kit::Bitmap expected(800, 600, kit::colors::White);
    kit::Canvas& c = expected.GetCanvas();
    c.font.name = "Arial";
    c.font.size = 11;
    c.font.style = kit::fsBold;
    c.brush.style = kit::BrushStyle::Clear;
    c.font.color = kit::colors::Yellow;
    c.TextOut(180, 26, "TOTAL ACTIVE ENEMY UNITS: 3");
    c.font.color = kit::colors::Black;
    c.TextOut(179, 25, "TOTAL ACTIVE ENEMY UNITS: 3");
    int differ = 0;
    for (int y = 20; y < 50; ++y)
        for (int x = 170; x < 600; ++x) differ += b.GetPixel(x, y) != c.GetPixel(x, y);
    EXPECT_EQ(differ, 0);
}

TEST_F(OrderOfBattle, TheBitmapIsMadeOnceAndDrawnAnewAtEachActivation) {
    kit::App::CreateForm(F95_HQ);
    PlaceUnit(1);
    const std::uint32_t* first = nullptr;
    Driver::OnModal("F95_HQ", [&] {
        first = F95_HQ->HqBitmap.Data();
        EXPECT_EQ(F95_HQ->HqBitmap.GetPixel(10 + 123, 72 + 25 + 1) == kit::colors::Blue, false);
        Driver::Click("F95_HQ", "btRETURN");
    });
    F95_HQ->ShowModal();
    PlaceUnit(2);
    Driver::OnModal("F95_HQ", [&] {
        EXPECT_EQ(F95_HQ->HqBitmap.Data(), first);
        EXPECT_EQ(F95_HQ->HqBitmap.GetPixel(10 + 123, 72 + 25 + 1), kit::colors::Blue);
        Driver::Click("F95_HQ", "btRETURN");
    });
    F95_HQ->ShowModal();
}

// The space headquarters is black under its order of battle: every header shows on it.
TEST_F(OrderOfBattle, TheSpaceHeadersShowOnTheBlackForm) {
    SpaceMode = 1;
    kit::Bitmap b(792, 532, kit::colors::Black);
    DrawOrderOfBattle(b.GetCanvas());
    const struct {
        const char* name;
        int x;
    } headers[] = {{"Fire", 179}, {"Armor", 214}, {"Speed", 254}, {"Energy", 295}};
    for (const auto& h : headers) {
        int lit = 0;  // pixels of the header's text clearly brighter than the black
        for (int y = 56; y < 70; ++y)
            for (int x = h.x; x < h.x + 28; ++x) {
                const kit::Color p = b.GetPixel(x, y);
                if (p.r + p.g + p.b > 240) ++lit;
            }
        EXPECT_GT(lit, 10) << h.name;
    }
}

// ---- the form of each program ----

class HeadquartersForm : public ::testing::Test {
protected:
    void SetUp() override { kit::Headless::Start(800, 600); }
    void TearDown() override {
        kit::Headless::Stop();
        F95_HQ = nullptr;
    }
    StateScope state_;
};

TEST_F(HeadquartersForm, EachProgramShowsItsOwnButtonsAtItsOwnSize) {
    struct Case {
        std::uint8_t space, technology;
        int width, height;
        bool options, buy, tech, tutor;
    };
    const Case cases[] = {
        {0, 0, 800, 600, true, false, false, false},
        {0, 1, 800, 600, true, false, false, false},
        {1, 1, 792, 532, false, true, true, true},
        // The space program has no editions: its technology center is always there.
        {1, 0, 792, 532, false, true, true, true},
    };
    for (const Case& c : cases) {
        SpaceMode = c.space;
        TechnologyEnabled = {c.technology, c.technology, c.technology};
        F95_HQ = nullptr;
        kit::App::CreateForm(F95_HQ);
        const std::string name = std::string(c.space ? "space" : "naval") + (c.technology ? " with" : " without");
        EXPECT_EQ(F95_HQ->Width, c.width) << name;
        EXPECT_EQ(F95_HQ->Height, c.height) << name;
        EXPECT_EQ(F95_HQ->sbt_gameOptions.Visible, c.options) << name;
        EXPECT_EQ(F95_HQ->btBUY.Visible, c.buy) << name;
        EXPECT_EQ(F95_HQ->sbtTECH.Visible, c.tech) << name;
        EXPECT_EQ(F95_HQ->sbtTUTOR.Visible, c.tutor) << name;
        EXPECT_EQ(F95_HQ->LBIMEZEMLJE.Visible, c.space == 1) << name;
        for (const char* shown : {"BTobj", "btORDER", "btLOSSES", "btHELP", "btRETURN", "btEND", "btWIN"})
            EXPECT_TRUE(Driver::Find("F95_HQ", shown).Visible) << name << " " << shown;
    }
}

TEST_F(HeadquartersForm, TheSpaceProgramAsksItsQuitQuestionsInTheConfirmationDialog) {
    SpaceMode = 1;
    kit::App::CreateForm(F95_HQ);
    Driver::OnModal("MessageBox", [] { Driver::Click("MessageBox", "btNo"); });
    F95_HQ->btENDClick();
    Driver::OnModal("MessageBox", [] { Driver::Click("MessageBox", "btNo"); });
    F95_HQ->btWINClick();
    const std::vector<std::string> expected = {"Are you sure you want to quit the mission?",
                                               "Are you sure you want to quit the game?"};
    EXPECT_EQ(kit::Headless::RecordsOf("confirm"), expected);
    EXPECT_EQ(MissionOver, 0);
    EXPECT_EQ(MissionResult, 0);
    EXPECT_FALSE(kit::App::Terminated());
}

}  // namespace
