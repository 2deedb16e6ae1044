// The fire mode on the game screen: the wait for the player's fire click through the kit's event
// wait and everything that ends it, the battle log lines of contacts, attacks and losses, and the
// explosion pictures put on the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/combat.h"
#include "battle/contacts.h"
#include "battle/view/attack_frames.h"
#include "platform/app.h"
#include "platform/driver.h"
#include "state/game_state.h"
#include "state/range_masks.h"
#include "state/sprite_sheets.h"
#include "tests/battle/battle_fixture.h"
#include "tests/battle/view/game_screen_fixture.h"
#include "tests/support/map_invariants.h"

namespace {

using battle_test::PlaceUnit;

constexpr UnitId P1 = PlayerIdBase + 1, P2 = PlayerIdBase + 2;
constexpr UnitId E1 = EnemyIdBase + 1;
constexpr int ExplosionList = 9;

class FireMode : public gs_test::GameScreenTest {
protected:
    void SetUp() override {
        StartScreen(1366, 768, 8, 6);
        MapCols = MapRows = 12;
        BuildRangeMasks();
        gs_test::FillFlat(ExplosionImages, ExplosionList, 64, 64, true, 3);
        PlayerUnitCount = EnemyUnitCount = 0;
        MissionOver = 0;
        OrderMode = 1;
        TargetList = {};
        PursuitList = {};
        // The screen shown as it is, without a mission start; no timer runs, so a wait that
        // nothing ends fails the test instead of letting virtual time run on.
        Form1->OnActivate = nullptr;
        Form1->Show();
        for (kit::Timer* t : {&Form1->T1SKROL, &Form1->T2MOVE, &Form1->Tblink, &Form1->TMavion}) t->SetEnabled(false);
        Form1->LBinfo.Clear();
    }
    void TearDown() override {
        TargetList = {};
        PursuitList = {};
        ExplosionImages = kit::ImageList();
        GameScreenTest::TearDown();
    }
    // The map's fire click as the player gives it on a target.
    static void FireClick(UnitId attacker, UnitId target) {
        if (OrderMode == 2 && CanFireAt(attacker, target)) {
            ResolveAttack(attacker, target);
            OrderMode = 1;
            Form1->btHQ.Enabled = true;
        }
    }
    static std::vector<std::string> Log() { return Form1->LBinfo.Items; }
    static kit::Color LogColour(int line) { return Form1->LBinfo.ItemObject(line).color.value_or(kit::colors::Black); }
    static kit::Color MapPixel(int x, int y) {
        return Form1->EKR.Surface().GetPixel((x - ScrollX - 1) * 64 + 32, (y - ScrollY - 1) * 64 + 32);
    }
    void Duel(int enemyArmour) {
        PlaceUnit(P1, 43, 3, 3);  // two fire points
        PlaceUnit(E1, 43, 4, 3);
        UnitObjects[E1].Name = "Vellmark";
        UnitObjects[E1].Armour = static_cast<std::uint8_t>(enemyArmour);
    }
};

TEST_F(FireMode, TheWaitTakesOneEventAtATimeUntilTheFirePointsAreSpent) {
    Duel(5);
    std::vector<std::string> seen;
    kit::Driver::Queue([&] {
        seen.push_back("mode " + std::to_string(OrderMode) + (Form1->btHQ.Enabled ? " hq" : " no hq"));
        OrderMode = 1;  // another handler ends the wait without firing: it starts again
    });
    kit::Driver::Queue([] { FireClick(P1, E1); });
    kit::Driver::Queue([&] {
        seen.push_back("mode " + std::to_string(OrderMode) + (Form1->btHQ.Enabled ? " hq" : " no hq"));
        FireClick(P1, E1);
    });
    const auto wakeups = kit::Driver::Wakeups();
    UpdateContacts(P1, 1);
    EXPECT_EQ(kit::Driver::Wakeups() - wakeups, 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"mode 2 no hq", "mode 2 no hq"}));
    EXPECT_EQ(UnitObjects[P1].FirePoints, 0);
    EXPECT_EQ(UnitObjects[E1].Armour, 3);
    EXPECT_EQ(OrderMode, 1);
    EXPECT_TRUE(Form1->btHQ.Enabled);
    ASSERT_EQ(Log(), std::vector<std::string>{"New contact: DE Vellmark"});  // player attacks write no text
    EXPECT_EQ(LogColour(0), kit::colors::Red);
    EXPECT_EQ(UnitObjects[E1].Visible, 1);
    EXPECT_EQ(NewContactFound, 1);
    EXPECT_EQ(kit::Driver::PendingAnswers(), "");
}

TEST_F(FireMode, TheWaitEndsWhenTheProgramIsToldToEnd) {
    Duel(5);
    kit::Driver::Queue([] { kit::App::Terminate(); });
    const auto wakeups = kit::Driver::Wakeups();
    UpdateContacts(P1, 1);
    EXPECT_EQ(kit::Driver::Wakeups() - wakeups, 1);
    EXPECT_EQ(UnitObjects[P1].FirePoints, 2);
    EXPECT_EQ(OrderMode, 1);
    EXPECT_TRUE(Form1->btHQ.Enabled);
}

TEST_F(FireMode, TheWaitEndsWhenTheMissionIsOver) {
    Duel(5);
    kit::Driver::Queue([] { MissionOver = 1; });
    const auto wakeups = kit::Driver::Wakeups();
    UpdateContacts(P1, 1);
    EXPECT_EQ(kit::Driver::Wakeups() - wakeups, 1);
    EXPECT_EQ(UnitObjects[P1].FirePoints, 2);
}

TEST_F(FireMode, TheWaitEndsWhenNoTargetIsLeftOnTheMapAndTheLogSaysWhatWasDestroyed) {
    Duel(1);
    kit::Driver::Queue([] { FireClick(P1, E1); });
    const auto wakeups = kit::Driver::Wakeups();
    UpdateContacts(P1, 1);
    EXPECT_EQ(kit::Driver::Wakeups() - wakeups, 1);
    EXPECT_EQ(UnitObjects[P1].FirePoints, 1);
    EXPECT_EQ(UnitObjects[E1].InUse, 0);
    EXPECT_EQ(MapInvariantViolation(), "");
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("Unit destroyed: ", 0), 0u) << log[0];
    EXPECT_EQ(log[1], "New contact: DE Vellmark");
}

TEST_F(FireMode, AComputerAttackWritesItsTwoLinesOncePerTargetAndAPlayerLossItsSinkingLine) {
    PlaceUnit(E1, 53, 8, 8);  // second cell at 7, 8
    UnitObjects[E1].Name = "  Karst ";
    UnitObjects[E1].FirePoints = 3;
    PlaceUnit(P1, 20, 8, 9);
    PlaceUnit(P2, 30, 9, 8);
    UnitObjects[P2].Name = "Vellmark";
    UnitObjects[P1].Armour = 1;
    UnitObjects[P2].Armour = 2;
    UpdateContacts(E1, 1);
    EXPECT_EQ(UnitObjects[P1].InUse, 0);
    EXPECT_EQ(UnitObjects[P2].InUse, 0);
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[0], "CR Karst");
    EXPECT_EQ(log[1], "          -under artillery attack");
    EXPECT_EQ(log[3], "CO Harrowgate     sank at 8-9");
    EXPECT_EQ(log[5], "FR Vellmark     sank at 9-8");
    EXPECT_EQ(log[6], "CR Karst");
    EXPECT_EQ(log[7], "          -under artillery attack");
    for (int line : {2, 4}) {
        EXPECT_EQ(log[line].rfind("Unit destroyed: ", 0), 0u) << log[line];
        EXPECT_NE(log[line].find(" PP  lost "), std::string::npos) << log[line];
        EXPECT_EQ(LogColour(line), kit::colors::Red);
    }
    for (int line : {0, 1, 3, 5}) EXPECT_EQ(LogColour(line), kit::colors::Blue) << line;
}

TEST_F(FireMode, TheUnitDestroyedLineSaysEarnedInGreenAndLostInRed) {
    struct Case {
        std::int32_t change;
        const char* line;
        kit::Color colour;
    };
    const Case cases[] = {
        {4, "Unit destroyed: 4 PP  earned ", kit::Color{0, 128, 0}},
        {-10, "Unit destroyed: 10 PP  lost ", kit::colors::Red},
        {0, "Unit destroyed: 0 PP  lost ", kit::colors::Red},
    };
    for (const Case& c : cases) {
        LogUnitDestroyed(c.change);
        EXPECT_EQ(Log().front(), c.line);
        EXPECT_EQ(LogColour(0), c.colour);
    }
}

TEST_F(FireMode, AnExplosionPictureBeyondTheListShowsItsLastOneAndAnEmptyListThePlainUnit) {
    PlaceUnit(E1, 43, 4, 3);
    UnitObjects[E1].Visible = 1;
    PutExplosionOnMap(E1, 0);
    EXPECT_EQ(MapPixel(4, 3), gs_test::Flat(ExplosionList, 0));
    PutExplosionOnMap(E1, 18);
    EXPECT_EQ(MapPixel(4, 3), gs_test::Flat(ExplosionList, 2));
    ExplosionImages = kit::ImageList(64, 64, true);
    EXPECT_NO_THROW(PutExplosionOnMap(E1, 4));
    EXPECT_NE(MapPixel(4, 3).r, gs_test::Flat(ExplosionList, 0).r);

    // A two-cell ship sunk at the large cell size asks for pictures up to 18 of a list of 3.
    gs_test::FillFlat(ExplosionImages, ExplosionList, 64, 64, true, 3);
    PlaceUnit(P1, 43, 3, 3);
    PlaceUnit(EnemyIdBase + 2, 53, 6, 3);
    UnitObjects[EnemyIdBase + 2].Armour = 1;
    EXPECT_NO_THROW(ResolveAttack(P1, EnemyIdBase + 2));
    EXPECT_EQ(UnitObjects[EnemyIdBase + 2].InUse, 0);
    EXPECT_EQ(MapInvariantViolation(), "");
}

}  // namespace
