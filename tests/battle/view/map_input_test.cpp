// The map's mouse input through the kit's driver: pixels to cells, selection, right-click
// orders inside and outside the shown reach, the drag rectangle and the group move, and the
// guard that keeps a second order from starting while one runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/driver.h"
#include "platform/headless.h"
#include "state/map_cells.h"
#include "tests/battle/view/turn_fixture.h"

namespace {

using turn_test::Placed;
using turn_test::TurnScreenTest;

class MapInput : public TurnScreenTest {
protected:
    static void LeftClick(int x, int y) { kit::Driver::ClickIn("Form1", "EKR", Px(x), Py(y)); }
    static void RightClick(int x, int y) {
        kit::Driver::ClickIn("Form1", "EKR", Px(x), Py(y), kit::MouseButton::Right);
    }
    // Marks cell (x, y) as inside the shown reach, as the reach display does.
    static void MarkReach(int x, int y) { BottomTerrainWord(x, y) += RangeMarkStep; }
    static void Drag(int x1, int y1, int x2, int y2) {
        kit::Driver::MouseDown(x1, y1);
        kit::Driver::MouseMove(x2, y2);
        kit::Driver::MouseUp(x2, y2);
    }
    static std::size_t Errors() { return kit::Headless::RecordsOf("messagebox").size(); }
};

TEST(MapPixels, PixelsOneToTheCellSizeAreTheFirstVisibleCell) {
    struct Case {
        int p, s, origin, cell;
    };
    const Case cases[] = {{64, 64, 0, 1},  {65, 64, 0, 2}, {1, 64, 0, 1},  {0, 64, 0, 0},
                          {128, 64, 3, 5}, {42, 42, 0, 1}, {43, 42, 0, 2}, {0, 42, 7, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(CellOfPixel(c.p, c.s, c.origin), c.cell) << c.p << " / " << c.s << " + " << c.origin;
}

TEST_F(MapInput, ALeftClickSelectsOnlyThePlayersOwnUnits) {
    Put({1, 5, 5});
    const UnitId ship = Put({2, 8, 5, 60});
    const UnitId foreign = Put({91, 10, 5});
    SelectedUnit = Slot(1);
    UnitObjects[Slot(1)].Highlight = 1;

    // A click at pixel 0 of the map names the first column and row, not column 0.
    Put({3, 1, 1});
    kit::Driver::ClickIn("Form1", "EKR", 0, 0);
    EXPECT_EQ(SelectedUnit, Slot(3));
    EXPECT_EQ(Errors(), 0u);

    // The second cell of a two-cell ship selects the ship.
    LeftClick(7, 5);
    EXPECT_EQ(SelectedUnit, ship);
    EXPECT_EQ(UnitObjects[ship].Highlight, 1);
    EXPECT_EQ(UnitObjects[Slot(3)].Highlight, 0);
    EXPECT_EQ(BlinkEnabled, 1);

    // A slot of the enemy's nation is not the player's: the click starts a drag instead.
    kit::Driver::MouseDown(Px(10), Py(5));
    EXPECT_EQ(SelectedUnit, ship);
    EXPECT_EQ(DragActive, 1);
    kit::Driver::MouseUp(Px(10), Py(5));
    EXPECT_EQ(UnitObjects[foreign].Highlight, 0);

    // In fire mode a left click does nothing.
    OrderMode = 2;
    LeftClick(5, 5);
    EXPECT_NE(SelectedUnit, Slot(1));
    EXPECT_EQ(MapInvariantViolation({true}), "");
}

TEST_F(MapInput, ARightClickMovesOnlyOntoTheShownReach) {
    struct Case {
        const char* name;
        bool marked;
        int enemy;  // 0 none, 1 visible, 2 hidden
        bool moves;
    };
    const Case cases[] = {
        {"a marked empty cell", true, 0, true},
        {"a cell outside the reach", false, 0, false},
        {"a marked cell with a seen enemy", true, 1, false},
        {"a marked cell with a hidden enemy", true, 2, true},
        {"an enemy outside fire mode and reach", false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapCells.Fill({});
        UnitObjects.Fill(UnitObject{});
        ScrollX = ScrollY = 0;
        const UnitId id = Put({1, 5, 5});
        Put({2, 14, 10});  // waits in view, so the turn goes on after the move
        SelectedUnit = id;
        if (c.enemy) PutEnemy(1, 7, 6, c.enemy == 1);
        if (c.marked) MarkReach(7, 6);
        RightClick(7, 6);
        EXPECT_EQ(UnitObjects[id].Acted, c.moves ? 1 : 0);
        EXPECT_EQ(DestinationMode, 1);
        EXPECT_EQ(Errors(), 0u);
    }
    // A right click beyond a map smaller than the view does nothing.
    MapCols = MapRows = 10;
    MapCells.Fill({});
    UnitObjects.Fill(UnitObject{});
    SelectedUnit = Put({1, 5, 5});
    DestinationMode = 0;
    RightClick(12, 4);
    EXPECT_EQ(DestinationMode, 0);
    EXPECT_EQ(UnitObjects[SelectedUnit].Acted, 0);
}

TEST_F(MapInput, ADragTakesAtMost49UnitsRowByRowAndSkipsThoseThatCannotGo) {
    // 60 units in a block of 10 columns and 6 rows, given slots column by column.
    int slot = 0;
    for (int x = 2; x <= 11; ++x)
        for (int y = 2; y <= 7; ++y) Put({++slot, x, y});
    Drag(Px(1), Py(1), Px(11) + 20, Py(7) + 20);
    ASSERT_EQ(GroupList.Count, 49);
    EXPECT_EQ(GroupMode, 1);
    int k = 0;
    for (int y = 2; y <= 7; ++y)
        for (int x = 2; x <= 11; ++x) {
            const UnitId id = MapCells[x][y];
            if (++k <= 49) {
                EXPECT_EQ(GroupList.Members[k], id) << k;
                EXPECT_EQ(UnitObjects[id].Highlight, 1) << k;
            } else {
                EXPECT_EQ(UnitObjects[id].Highlight, 0) << k;
            }
        }
    EXPECT_EQ(MapViewMarks.Count(), 0u);  // the rectangle is gone

    // Over acted units, aircraft and the enemy's nation's slots only: no group, the next unit.
    MapCells.Fill({});
    UnitObjects.Fill(UnitObject{});
    GroupList = GroupListRecord{};
    Put({1, 3, 3, 40, true});
    Put({2, 4, 3, 80});
    Put({91, 5, 3});
    Put({3, 20, 10});
    Drag(Px(2), Py(2), Px(5) + 10, Py(3) + 10);
    EXPECT_EQ(GroupList.Count, 0);
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(SelectedUnit, Slot(2));  // the aircraft is still ordered on its own, first by slot
}

TEST_F(MapInput, ACapturedDragBeyondTheMapEdgesStaysOnTheMap) {
    // A map smaller than the view, and a unit record standing past its edge.
    MapCols = MapRows = 10;
    Put({1, 10, 10});
    Put({2, 12, 11});
    kit::Driver::MouseDown(Px(9), Py(9));
    kit::Driver::MouseMove(Form1->EKR.Width + 300, Form1->EKR.Height + 200);
    kit::Driver::MouseMove(-50, -50);
    kit::Driver::MouseMove(Form1->EKR.Width + 300, Form1->EKR.Height + 200);
    kit::Driver::MouseUp(Form1->EKR.Width + 300, Form1->EKR.Height + 200);
    EXPECT_EQ(Errors(), 0u);
    ASSERT_EQ(GroupList.Count, 1);
    EXPECT_EQ(GroupList.Members[1], Slot(1));
    EXPECT_EQ(MapViewMarks.Count(), 0u);
}

TEST_F(MapInput, AGroupMoveKeepsItsFormationOnTheMapNearestFirst) {
    struct Case {
        const char* name;
        std::vector<Placed> members;
        int tx, ty;
        std::vector<int> order;  // slots, nearest to the target first
        std::vector<std::pair<int, int>> dest;
    };
    const Case cases[] = {
        {"open sea", {{1, 5, 5}, {2, 7, 5}, {3, 6, 7}}, 20, 20, {3, 2, 1}, {{20, 21}, {21, 19}, {19, 19}}},
        {"left edge", {{1, 1, 5}, {2, 3, 5}}, 1, 10, {1, 2}, {{1, 10}, {2, 10}}},
        {"top edge", {{1, 5, 1}, {2, 5, 3}}, 9, 1, {1, 2}, {{9, 1}, {9, 2}}},
        {"right edge", {{1, 30, 5}, {2, 32, 5}}, 40, 9, {2, 1}, {{40, 9}, {39, 9}}},
        {"equal distances keep their order", {{1, 4, 5}, {2, 6, 5}}, 5, 9, {1, 2}, {{4, 9}, {6, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapCells.Fill({});
        UnitObjects.Fill(UnitObject{});
        GroupList = GroupListRecord{};
        for (const Placed& p : c.members) GroupList.Members[++GroupList.Count] = Put(p);
        AssignGroupDestinations(c.tx, c.ty);
        ASSERT_EQ(GroupList.Count, c.order.size());
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            const UnitObject& u = UnitObjects[GroupList.Members[static_cast<int>(i) + 1]];
            EXPECT_EQ(GroupList.Members[static_cast<int>(i) + 1], Slot(c.order[i])) << i;
            EXPECT_EQ(u.DestX, c.dest[i].first) << i;
            EXPECT_EQ(u.DestY, c.dest[i].second) << i;
        }
    }
}

TEST_F(MapInput, ARightClickSendsTheDraggedGroupAndTheTurnGoesOn) {
    Put({1, 5, 5});
    Put({2, 6, 5});
    Put({3, 5, 6});
    Put({4, 14, 10});  // outside the drag
    SelectedUnit = Slot(4);
    Drag(Px(4), Py(4), Px(6) + 20, Py(6) + 20);
    ASSERT_EQ(GroupList.Count, 3);
    RightClick(12, 8);
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(UnitObjects[Slot(slot)].Acted, 1) << slot;
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(GroupList.Count, 0);
    // The frame and arrows are erased; only circles the moves drew around their units may stay.
    for (const ViewMark& m : MapViewMarks.EraseAll(Form1->EKR.Canvas())) EXPECT_EQ(m.shape, ViewMark::Shape::Ellipse);
    EXPECT_EQ(OrderRunning, 0);
    EXPECT_EQ(SelectedUnit, Slot(4));
    EXPECT_EQ(MapInvariantViolation({true}), "");
}

TEST_F(MapInput, WhileAnOrderRunsNoOtherUnitIsSelectedOrMoved) {
    Put({1, 5, 5});
    Put({2, 8, 8});
    SelectedUnit = Slot(1);
    MarkReach(6, 6);
    OrderRunning = 1;  // as inside the fire-mode wait of a move
    LeftClick(8, 8);
    EXPECT_EQ(SelectedUnit, Slot(1));
    EXPECT_EQ(DragActive, 0);
    RightClick(6, 6);
    EXPECT_EQ(UnitObjects[Slot(1)].Acted, 0);
    OrderRunning = 0;
    RightClick(6, 6);
    EXPECT_EQ(UnitObjects[Slot(1)].Acted, 1);
}

TEST_F(MapInput, TheMessagePanelTakesTheClicks) {
    Put({1, 5, 5});
    Put({2, 8, 8});
    SelectedUnit = Slot(1);
    Form1->pnlPoruka.Visible = true;
    Form1->EKRMouseDown(kit::MouseButton::Left, 0, Px(8), Py(8));
    EXPECT_EQ(SelectedUnit, Slot(1));
}

}  // namespace
