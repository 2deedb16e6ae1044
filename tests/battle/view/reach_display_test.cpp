// The movement reach as the game screen shows it, and the REPAIR button that the repair rule
// enables.
#include <gtest/gtest.h>

#include "battle/movement_rules.h"
#include "battle/reach.h"
#include "tests/battle/movement_fixture.h"
#include "tests/battle/view/game_screen_fixture.h"
#include "tests/support/map_invariants.h"
#include "tests/support/shots.h"

namespace {

using gs_test::GameScreenTest;
using movement_test::PutUnit;

class ReachDisplay : public GameScreenTest {
protected:
    void SetUp() override {
        StartScreen(1366, 768, 8, 6);
        MapCols = MapRows = 20;
        GlobalConfig.BigShipHeadingRule = {1, 1, 1};
    }
    // The colour in the middle of map cell (x, y) on EKR; the view starts at (1, 1).
    static kit::Color At(int x, int y) { return Before(Form1->EKR.Surface(), x, y); }
    static kit::Color Before(const kit::Bitmap& view, int x, int y) {
        return view.GetPixel((x - 1) * 64 + 12, (y - 1) * 64 + 12);
    }
};

TEST_F(ReachDisplay, TheShownReachIsPaintedCellByCellAndClearingRestoresTheView) {
    for (int y = 1; y <= 6; ++y) MapCells[6][y] = movement_test::Land;
    const UnitId ship = PutUnit(60001, movement_test::Destroyer, 3, 3, 0, 2);
    UnitObjects[ship].PictureRow = UnitTypes[movement_test::Destroyer].PictureRow;
    PutUnit(60201, movement_test::Destroyer, 4, 4, 0, 3, false);
    DrawTacticalMap();
    const kit::Bitmap before = Form1->EKR.Surface();

    RevealRadarRange(ship, 1);
    SaveShot(Form1->EKR.Surface(), "reach_shown.png");
    struct Case {
        int x, y;
        bool marked;
    };
    const Case cases[] = {
        {5, 3, true},  {1, 1, true},  {5, 5, true},  {4, 4, true},   // two steps away; the unseen enemy's cell
        {6, 3, false}, {3, 3, false}, {3, 6, false}, {7, 3, false},  // land, the ship itself, three away
    };
    // A marked cell is tinted: its middle differs from the view before.
    for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y) != Before(before, c.x, c.y), c.marked) << c.x << "," << c.y;
    EXPECT_EQ(MapInvariantViolation({true}), "");

    RevealRadarRange(ship, 0);
    EXPECT_TRUE(Form1->EKR.Surface() == before);
    EXPECT_EQ(MapInvariantViolation(), "");
}

// Cells outside the view are not composed, but their marks still move the edges of the cells
// in view: a reach that crosses every edge of the view, or comes in from outside it, leaves the
// same pixels as a redraw of the whole view, when it is shown and when it is cleared.
TEST_F(ReachDisplay, AReachCrossingTheViewEdgesShowsWhatARedrawShows) {
    struct Case {
        const char* what;
        int x, y, speed;
    };
    const Case cases[] = {
        {"over every edge", 8, 7, 6},
        {"from the left, outside", 3, 7, 4},
        {"from the bottom right corner, outside", 14, 12, 4},
    };
    for (const Case& c : cases) {
        UnitObjects.Fill(UnitObject{});
        MapCells.Fill({});
        for (int y = 2; y <= 12; ++y) MapCells[11][y] = movement_test::Land;  // an edge inside the reach
        ScrollX = ScrollY = 4;                                                // cells 5..12 by 5..10 shown
        const UnitId ship = PutUnit(60001, movement_test::Destroyer, c.x, c.y, 0, static_cast<std::uint8_t>(c.speed));
        // A unit the reach passes just outside the view, and one inside it.
        PutUnit(60201, movement_test::Destroyer, 4, 8, 0, 3, false);
        PutUnit(60202, movement_test::Destroyer, 10, 11, 0, 3, false);
        DrawTacticalMap();

        RevealRadarRange(ship, 1);
        const kit::Bitmap shown = Form1->EKR.Surface();
        DrawTacticalMap();
        EXPECT_TRUE(Form1->EKR.Surface() == shown) << c.what;

        RevealRadarRange(ship, 0);
        const kit::Bitmap cleared = Form1->EKR.Surface();
        DrawTacticalMap();
        EXPECT_TRUE(Form1->EKR.Surface() == cleared) << c.what << ", cleared";
    }
    ScrollX = ScrollY = 0;
}

class RepairButton : public GameScreenTest {
protected:
    void SetUp() override {
        StartScreen(1366, 768, 8, 6);
        MapCols = MapRows = 20;
    }
};

TEST_F(RepairButton, OnlyADamagedUnitThatHasNotActedAndHasASourceMayRepair) {
    struct Case {
        const char* what;
        UnitTypeId type;
        int armourBelowFull;
        bool acted, tender, space;
        int armourLevel;
        bool enabled;
    };
    const Case cases[] = {
        {"damaged beside a tender", movement_test::Destroyer, 1, false, true, false, 0, true},
        {"full armour", movement_test::Destroyer, 0, false, true, false, 0, false},
        {"has acted", movement_test::Destroyer, 1, true, true, false, 0, false},
        {"an aircraft", movement_test::Aircraft, 1, false, true, false, 0, false},
        {"no source", movement_test::Destroyer, 1, false, false, false, 0, false},
        {"space: full by type, below with its armour level", movement_test::Destroyer, 0, false, true, true, 2, true},
        {"space: full with its armour level", movement_test::Destroyer, -2, false, true, true, 2, false},
    };
    for (const Case& c : cases) {
        UnitObjects.Fill(UnitObject{});
        MapCells.Fill({});
        SpaceMode = c.space ? 1 : 0;
        const UnitId unit = PutUnit(60001, c.type, 5, 5);
        UnitObject& u = UnitObjects[unit];
        u.Armour = static_cast<std::uint8_t>(UnitTypes[c.type].TypeArmour - c.armourBelowFull);
        u.ArmourLevel = static_cast<std::uint8_t>(c.armourLevel);
        u.Acted = c.acted;
        if (c.tender) PutUnit(60002, movement_test::Tender, 6, 5);
        Form1->BtREPAIR.Enabled = !c.enabled;
        UpdateRepairButton(unit);
        EXPECT_EQ(Form1->BtREPAIR.Enabled, c.enabled) << c.what;
    }
    SpaceMode = 0;
}

}  // namespace
