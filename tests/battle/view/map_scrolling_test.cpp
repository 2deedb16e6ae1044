// Edge scrolling, the scroll step and the blink and circles of the selected unit, on the active
// game screen.
#include <gtest/gtest.h>

#include <string>

#include "battle/turn_cycle.h"
#include "battle/view/selection_marks.h"
#include "battle/view/strategic_view.h"
#include "platform/driver.h"
#include "state/map_cells.h"
#include "tests/battle/view/turn_fixture.h"
#include "tests/support/shots.h"

namespace {

using turn_test::Placed;
using turn_test::TurnScreenTest;

class Scrolling : public TurnScreenTest {
protected:
    // A map that differs in every cell: land, marks and units among the sea.
    void VariedMap() {
        for (int x = 1; x <= MapCols; ++x)
            for (int y = 1; y <= MapRows; ++y) {
                if ((x * 7 + y * 3) % 11 == 0) MapCells[x][y] = static_cast<MapCellCode>(370 * 100);  // land
                if ((x + y) % 9 == 0) MapCells[x][y] = static_cast<MapCellCode>(10);                  // radar coverage
            }
        Put({1, 6, 6});
        Put({2, 17, 6, 60});
        Put({3, 9, 13});
        PutEnemy(1, 4, 12, true);
        PutEnemy(2, 5, 1, false);
    }
    static kit::Bitmap Map() { return Form1->EKR.Surface(); }
    static bool Same(const kit::Bitmap& a, const kit::Bitmap& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
        return true;
    }
};

TEST_F(Scrolling, AStepShowsTheSamePixelsAsARedrawAtTheNewOrigin) {
    struct Case {
        const char* name;
        int dx, dy;  // the step's argument: -1, the view's size or 0
        int mx, my;  // the origin's move
    };
    const Case cases[] = {{"left", -1, 0, -1, 0}, {"right", 16, 0, 1, 0}, {"up", 0, -1, 0, -1}, {"down", 0, 12, 0, 1}};
    VariedMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollX = 5;
        ScrollY = 4;
        FlashSelected = 1;
        SelectedUnit = Slot(1);
        RedrawTacticalMap();
        MapViewMarks.Clear();
        DrawSelectionCircle(SelectedUnit);
        // A pixel scribbled on a cell that stays in view moves with the picture: it is not repainted.
        Form1->EKR.Canvas().SetPixel(200, 200, kit::colors::Fuchsia);
        ScrollMapStep(ScrollX, ScrollY, c.dx, c.dy);
        ScrollX += c.mx;
        ScrollY += c.my;
        EXPECT_EQ(Form1->EKR.Surface().GetPixel(200 - 64 * c.mx, 200 - 64 * c.my), kit::colors::Fuchsia);
        const kit::Bitmap stepped = Map();
        // The reference: the whole view painted at the new origin, the circle at the unit.
        DrawSelectionCircle(SelectedUnit);  // off
        EXPECT_EQ(MapViewMarks.Count(), 0u);
        RedrawTacticalMap();
        MapViewMarks.Clear();
        DrawSelectionCircle(SelectedUnit);
        const kit::Bitmap redrawn = Map();
        kit::Bitmap diff = stepped;
        diff.GetCanvas().SetPixel(200 - 64 * c.mx, 200 - 64 * c.my, redrawn.GetPixel(200 - 64 * c.mx, 200 - 64 * c.my));
        EXPECT_TRUE(Same(diff, redrawn));
        EXPECT_EQ(MapInvariantViolation(), "");
        if (std::string(c.name) == "right") SaveShot(stepped, "scroll_step_right.png");
        DrawSelectionCircle(SelectedUnit);
    }
    FlashSelected = 0;
}

TEST_F(Scrolling, ACircleShownWhileTheViewMovesFollowsItsUnitAndComesOffCleanly) {
    // A circle is on around the selected unit (as during the fire-mode wait), the view moves, and
    // the circle is taken off again: nothing of it is left, and none is added.
    struct Case {
        const char* name;
        int move;  // 1 the view centred on a far unit, 2 an edge step, 3 the strategic view and back
    };
    const Case cases[] = {{"centred on the target", 1}, {"an edge step", 2}, {"the strategic view and back", 3}};
    VariedMap();
    Put({4, 30, 20});  // the target of the attack, far from the view
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollX = 5;
        ScrollY = 4;
        FlashSelected = 0;
        SelectedUnit = Slot(1);
        Form1->sbtSTR.Enabled = true;
        RedrawTacticalMap();
        MapViewMarks.Clear();
        DrawSelectionCircle(SelectedUnit);
        ASSERT_EQ(MapViewMarks.Count(), 1u);
        if (c.move == 1) {
            CentreViewOnUnit(Slot(4));
            ASSERT_NE(ScrollX, 5);
        } else if (c.move == 2) {
            ScrollMapStep(ScrollX, ScrollY, 16, 0);
            ++ScrollX;
        } else {
            ToggleStrategicView();
            ToggleStrategicView();
        }
        EXPECT_EQ(MapViewMarks.Count(), 1u);
        const kit::Bitmap moved = Map();
        DrawSelectionCircle(SelectedUnit);  // off
        EXPECT_EQ(MapViewMarks.Count(), 0u);
        const kit::Bitmap off = Map();
        RedrawTacticalMap();
        EXPECT_TRUE(Same(off, Map())) << "pixels of a circle are left";
        // While it was on, it stood around the unit where the view shows it now.
        DrawSelectionCircle(SelectedUnit);
        EXPECT_TRUE(Same(moved, Map()));
        DrawSelectionCircle(SelectedUnit);
    }
}

TEST_F(Scrolling, TheEdgeStripsScrollUpToTheMapsLimitsOnly) {
    struct Case {
        const char* name;
        const char* strip;
        int scrollX, scrollY;
        bool scrolls;
        int afterX, afterY;  // after one tick
    };
    const Case cases[] = {
        {"left at the origin", "Plevi", 0, 3, false, 0, 3},    {"left", "Plevi", 5, 3, true, 4, 3},
        {"up at the origin", "Pgore", 5, 0, false, 5, 0},      {"up", "Pgore", 5, 3, true, 5, 2},
        {"right at the limit", "Pdesni", 24, 3, false, 24, 3}, {"right", "Pdesni", 23, 3, true, 24, 3},
        {"down at the limit", "Pdole", 5, 28, false, 5, 28},   {"down", "Pdole", 5, 27, true, 5, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1->T1SKROL.SetEnabled(false);
        ScrollX = c.scrollX;
        ScrollY = c.scrollY;
        RedrawTacticalMap();
        const kit::Control& strip = kit::Driver::Find("Form1", c.strip);
        const kit::Point o = strip.ScreenOrigin();
        kit::Driver::MouseMove(o.x + strip.Width / 2, o.y + strip.Height / 2);
        EXPECT_EQ(Form1->T1SKROL.Enabled(), c.scrolls);
        kit::Driver::Run(35);
        EXPECT_EQ(ScrollX, c.afterX);
        EXPECT_EQ(ScrollY, c.afterY);
        // At the limit a running timer moves nothing and keeps running.
        if (c.scrolls) {
            kit::Driver::Run(35);
            EXPECT_EQ(ScrollX, std::clamp(c.afterX + (c.afterX - c.scrollX), 0, 24));
            EXPECT_EQ(ScrollY, std::clamp(c.afterY + (c.afterY - c.scrollY), 0, 28));
            EXPECT_TRUE(Form1->T1SKROL.Enabled());
        }
        // Any move over the map stops it.
        kit::Driver::MouseMove(300, 300);
        EXPECT_FALSE(Form1->T1SKROL.Enabled());
    }
    // The message panel shown: the strips do nothing.
    Form1->pnlPoruka.Visible = true;
    ScrollX = 5;
    Form1->PleviMouseMove();
    EXPECT_FALSE(Form1->T1SKROL.Enabled());
}

TEST_F(Scrolling, TheSelectedUnitBlinksOnlyWhileItMayTakeOrders) {
    const UnitId id = Put({1, 5, 5});
    SelectedUnit = id;
    UnitObjects[id].Highlight = 1;
    BlinkEnabled = 1;
    RedrawTacticalMap();
    auto cellPixels = [] {
        kit::Bitmap b(64, 64);
        b.GetCanvas().CopyRect(kit::Rect{0, 0, 64, 64}, Form1->EKR.Surface(), kit::Rect{256, 256, 320, 320});
        return b;
    };
    const kit::Bitmap lit = cellPixels();
    kit::Driver::Run(300);
    const kit::Bitmap plain = cellPixels();
    EXPECT_FALSE(Same(lit, plain));
    EXPECT_EQ(UnitObjects[id].Highlight, 1);
    kit::Driver::Run(300);
    EXPECT_TRUE(Same(lit, cellPixels()));
    // A group waiting for orders, or an order running: no blink.
    GroupMode = 1;
    kit::Driver::Run(300);
    EXPECT_TRUE(Same(lit, cellPixels()));
    GroupMode = 0;
    OrderRunning = 1;
    kit::Driver::Run(300);
    EXPECT_TRUE(Same(lit, cellPixels()));
}

TEST_F(Scrolling, CirclesAreDrawnForOwnSlotsOnlyAndAFlashLeavesThePictureAsItWas) {
    const UnitId ship = Put({1, 5, 5});
    const UnitId foreign = Put({91, 8, 5});
    const UnitId battery = Put({2, 9, 9, 100});
    RedrawTacticalMap();
    const kit::Bitmap before = Map();
    DrawSelectionCircle(foreign);
    EXPECT_EQ(MapViewMarks.Count(), 0u);
    DrawSelectionCircle(ship);
    EXPECT_EQ(MapViewMarks.Count(), 1u);
    EXPECT_FALSE(Same(before, Map()));
    DrawSelectionCircle(ship);
    EXPECT_TRUE(Same(before, Map()));
    FlashCell(battery);
    FlashCell(ship);
    EXPECT_EQ(MapViewMarks.Count(), 0u);
    EXPECT_TRUE(Same(before, Map()));
}

}  // namespace
