// The turn cycle on the active game screen: the choice of the next unit, the view's centring,
// the turn start with and without installations, and the phases that end the player's turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/driver.h"
#include "tests/battle/view/turn_fixture.h"

namespace {

using turn_test::Placed;
using turn_test::TurnScreenTest;

class SelectNext : public TurnScreenTest {};

struct NextCase {
    const char* name;
    int scrollX, scrollY;
    Placed previous;  // slot 1, the unit that has just acted
    std::vector<Placed> others;
    int expectSlot;
    int expectScrollX, expectScrollY;
};

TEST_F(SelectNext, PicksByRingThenSlotAndScrollsOrCentresAsTheUnitLies) {
    const NextCase cases[] = {
        {"top row before bottom row", 0, 0, {1, 5, 5, 40, true}, {{2, 6, 7}, {3, 4, 3}}, 3, 0, 0},
        {"bottom row before left column", 0, 0, {1, 5, 5, 40, true}, {{2, 3, 5}, {3, 7, 7}}, 3, 0, 0},
        {"left column before right column", 0, 0, {1, 5, 5, 40, true}, {{2, 7, 5}, {3, 3, 6}}, 3, 0, 0},
        {"smaller column first in a row", 0, 0, {1, 5, 5, 40, true}, {{2, 6, 3}, {3, 4, 3}}, 3, 0, 0},
        {"smaller row first in a column", 0, 0, {1, 5, 5, 40, true}, {{2, 3, 6}, {3, 3, 4}}, 3, 0, 0},
        {"nearer ring first", 0, 0, {1, 5, 5, 40, true}, {{2, 8, 8}, {3, 6, 6}}, 3, 0, 0},
        {"an acted unit is passed over", 0, 0, {1, 5, 5, 40, true}, {{2, 6, 6, 40, true}, {3, 8, 5}}, 3, 0, 0},
        {"eleven away in view: slot order", 0, 0, {1, 5, 5, 40, true}, {{2, 16, 12}, {3, 16, 5}}, 2, 0, 0},
        {"last visible column is in view", 0, 0, {1, 2, 2, 40, true}, {{2, 16, 3}}, 2, 0, 0},
        {"just right of the view: least scroll", 0, 0, {1, 5, 5, 40, true}, {{2, 18, 5}}, 2, 2, 0},
        {"just above the view: least scroll", 10, 10, {1, 15, 15, 40, true}, {{2, 13, 8}}, 2, 10, 7},
        {"far away: centred", 0, 0, {1, 5, 5, 40, true}, {{2, 35, 30}}, 2, 24, 24},
        {"second cell selects the ship", 0, 0, {1, 5, 5, 40, true}, {{2, 7, 5, 60}, {3, 3, 3}}, 2, 0, 0},
        {"slots of the enemy's nation are not taken", 0, 0, {1, 5, 5, 40, true}, {{91, 6, 5}, {2, 9, 9}}, 2, 0, 0},
        {"from an unplaced aircraft", 0, 0, {1, 0, 0, 80, true}, {{2, 3, 3}}, 2, 0, 0},
    };
    for (const NextCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapCells.Fill({});
        UnitObjects.Fill(UnitObject{});
        PlayerUnitCount = 0;
        ScrollX = c.scrollX;
        ScrollY = c.scrollY;
        SelectedUnit = Put(c.previous);
        for (const Placed& p : c.others) Put(p);
        SelectNextUnit();
        EXPECT_EQ(SelectedUnit, Slot(c.expectSlot));
        EXPECT_EQ(UnitObjects[SelectedUnit].Highlight, 1);
        EXPECT_EQ(UnitObjects[Slot(1)].Highlight, 0);
        EXPECT_EQ(BlinkEnabled, 1);
        EXPECT_EQ(ScrollX, c.expectScrollX);
        EXPECT_EQ(ScrollY, c.expectScrollY);
        EXPECT_EQ(TurnNumber, 1);
        EXPECT_EQ(MapInvariantViolation({true}), "");
    }
}

struct CentreCase {
    const char* name;
    int mapCols, mapRows, scrollX, scrollY, x, y, expectX, expectY;
};

TEST_F(SelectNext, CentreViewKeepsAUnitStrictlyInsideAndTheOriginOnTheMap) {
    const CentreCase cases[] = {
        {"strictly inside stays", 40, 40, 0, 0, 8, 6, 0, 0},
        {"last visible column is centred", 40, 40, 0, 0, 16, 6, 8, 0},
        {"near the far corner", 40, 40, 0, 0, 39, 39, 24, 28},
        {"near the origin", 40, 40, 5, 5, 1, 1, 0, 0},
        {"map smaller than the view", 10, 8, 0, 0, 10, 8, 0, 0},
    };
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapCells.Fill({});
        UnitObjects.Fill(UnitObject{});
        MapCols = c.mapCols;
        MapRows = c.mapRows;
        ScrollX = c.scrollX;
        ScrollY = c.scrollY;
        const UnitId id = Put({1, c.x, c.y});
        CentreViewOnUnit(id);
        EXPECT_EQ(ScrollX, c.expectX);
        EXPECT_EQ(ScrollY, c.expectY);
    }
    // Once the mission is over the view stays.
    MissionOver = 1;
    MapCols = MapRows = 40;
    ScrollX = ScrollY = 0;
    CentreViewOnUnit(Put({2, 30, 30}));
    EXPECT_EQ(ScrollX, 0);
}

TEST_F(SelectNext, TheTurnReportFollowsTheFirstSelectionUnlessInstallationsActFirst) {
    Put({1, 5, 5, 40, true});
    Put({2, 7, 7, 40, true});
    MessageCode = 0;
    StartPlayerTurn();
    EXPECT_EQ(TurnNumber, 2);
    EXPECT_EQ(SelectedUnit, Slot(1));
    EXPECT_EQ(UnitObjects[Slot(1)].Highlight, 1);
    EXPECT_EQ(UnitObjects[Slot(1)].Acted, 0);
    EXPECT_EQ(UnitObjects[Slot(2)].Acted, 0);
    EXPECT_TRUE(Form1->pnlPoruka.Visible);  // the report on the panel
    EXPECT_EQ(MessageCode, 0);

    // An installation: the report comes on the message form first, then the installation acts.
    Form1->pnlPoruka.Visible = false;
    UnitObjects[Slot(1)].Highlight = 0;
    Put({3, 9, 9, 100});
    StartPlayerTurn();
    EXPECT_EQ(TurnNumber, 3);
    EXPECT_EQ(MessageCode, 1);
    EXPECT_FALSE(Form1->pnlPoruka.Visible);
    EXPECT_EQ(UnitObjects[Slot(3)].Acted, 1);
    EXPECT_EQ(UnitObjects[Slot(3)].Highlight, 0);
    EXPECT_EQ(SelectedUnit, Slot(1));
    EXPECT_EQ(MapInvariantViolation({true}), "");

    // Once the mission is over no turn starts.
    MissionOver = 1;
    StartPlayerTurn();
    EXPECT_EQ(TurnNumber, 3);
}

TEST_F(SelectNext, WithNoUnitLeftThePhasesRunAndTheNextTurnStarts) {
    FillNavalUnitTypeTable();
    UnitObject& ship = UnitObjects[Put({1, 5, 5, 40, true})];
    ship.FirePoints = 0;
    ship.AttackMarks = 123;
    ship.ShoreFireMark = 4;
    // A ship under an aircraft's home, an aircraft beneath another aircraft, one already home and
    // one not placed yet.
    Put({2, 12, 12, 40, true});
    const UnitId lower = Put({3, 10, 10, 80, true});
    const UnitId upper = Put({4, 10, 10, 80, true});
    const UnitId home = Put({5, 20, 20, 80, true});
    const UnitId unplaced = Put({6, 0, 0, 80, false});
    UnitObjects[lower].HomeX = 12;
    UnitObjects[lower].HomeY = 12;
    UnitObjects[upper].HomeX = 10;
    UnitObjects[upper].HomeY = 10;
    UnitObjects[home].HomeX = 20;
    UnitObjects[home].HomeY = 20;
    ASSERT_EQ(MapInvariantViolation(), "");
    SelectedUnit = Slot(1);
    SelectNextUnit();

    EXPECT_EQ(TurnNumber, 2);
    // The aircraft came home over the ship and the one above it stayed, now on open sea.
    EXPECT_EQ(UnitObjects[lower].X, 12);
    EXPECT_EQ(MapCells[12][12], lower);
    EXPECT_EQ(UnitObjects[lower].Background, Slot(2));
    EXPECT_EQ(MapCells[10][10], upper);
    EXPECT_EQ(UnitObjects[upper].Background, 0);
    EXPECT_EQ(UnitObjects[home].X, 20);
    EXPECT_EQ(UnitObjects[unplaced].X, 0);
    // Fire points refilled, the attack marks cleared, every unit free to act.
    EXPECT_EQ(ship.FirePoints, UnitTypes[40].TypeFire);
    EXPECT_EQ(ship.AttackMarks, 0);
    EXPECT_EQ(ship.ShoreFireMark, 0);
    for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(UnitObjects[Slot(slot)].Acted, 0) << slot;
    EXPECT_EQ(SelectedUnit, Slot(1));
    EXPECT_EQ(BlinkEnabled, 1);
    EXPECT_EQ(OrderRunning, 0);
    // The last banner stood on the red of the enemy phase, and is hidden again.
    const kit::Label& banner = Form1->lbENDTURNPORUKA;
    EXPECT_EQ(banner.Caption, "END OF ENEMY PHASE");
    EXPECT_EQ(banner.Color, kit::colors::Red);
    EXPECT_EQ(banner.Font.color, kit::colors::Yellow);
    EXPECT_FALSE(banner.Visible);
    EXPECT_EQ(MapInvariantViolation({true}), "");
}

TEST_F(SelectNext, TheTurnLineFollowsTheTurnWithoutTheMouseAndNoHintCoversIt) {
    FillNavalUnitTypeTable();
    Put({1, 5, 5, 40, true});
    // A new game's first turn, under the line the last game left.
    Form1->lbT.Caption = "3. turn";
    TurnNumber = 0;
    PlayerProductionPoints = 25;
    StartPlayerTurn();
    EXPECT_EQ(Form1->lbT.Caption, "1. turn");
    EXPECT_EQ(Form1->LBpare.Caption, "PP: 25");
    Form1->pnlPoruka.Visible = false;
    // The mouse rests on STAND with its hint shown, and the last unit stands: the turn ends.
    kit::Driver::ShowHints(true);
    const kit::Point stand = Form1->sbtStand.ClientToScreen({20, 12});
    kit::Driver::MouseMove(stand.x, stand.y);
    kit::Driver::Run(800);
    const kit::Color paper{255, 255, 225};  // the hint box's colour
    auto covered = [&](const kit::Control& c) {
        const kit::Bitmap screen = kit::App::Screen();
        const kit::Point o = c.ScreenOrigin();
        for (int y = o.y; y < o.y + c.Height; ++y)
            for (int x = o.x; x < o.x + c.Width; ++x)
                if (screen.GetPixel(x, y) == paper) return true;
        return false;
    };
    bool hintSeen = false;
    const kit::Bitmap screen = kit::App::Screen();
    for (int y = 0; y < screen.Height() && !hintSeen; ++y)
        for (int x = 0; x < screen.Width() && !hintSeen; ++x) hintSeen = screen.GetPixel(x, y) == paper;
    EXPECT_TRUE(hintSeen);  // the probe below looks at a screen that shows the hint
    EXPECT_FALSE(covered(Form1->lbT));
    EXPECT_FALSE(covered(Form1->LBpare));
    SelectedUnit = Slot(1);
    UnitObjects[Slot(1)].Acted = 1;
    SelectNextUnit();
    EXPECT_EQ(TurnNumber, 2);
    EXPECT_EQ(Form1->lbT.Caption, "2. turn");
    Form1->lbENDTURNPORUKA.Visible = true;  // the banner where it stands during the phases
    kit::Driver::Run(10);
    EXPECT_FALSE(covered(Form1->lbENDTURNPORUKA));
    Form1->lbENDTURNPORUKA.Visible = false;
    kit::Driver::ShowHints(false);
}

TEST_F(SelectNext, NothingIsChosenWhileAnotherScreenIsActive) {
    Put({1, 5, 5, 40, true});
    Put({2, 6, 6});
    SelectedUnit = Slot(1);
    kit::Form other("Other");
    kit::App::CreateForm(other);
    other.Show();
    SelectNextUnit();
    EXPECT_EQ(SelectedUnit, Slot(1));
    StartPlayerTurn();
    EXPECT_EQ(TurnNumber, 1);
    other.Hide();
}

}  // namespace
