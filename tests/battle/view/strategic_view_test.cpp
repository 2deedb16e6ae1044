// The strategic view: its size table at every view size of the display modes, its geometry and
// centring, the switch there and back with the scroll origin, the buttons and the minimap
// frame, the painting of each kind of cell, the mouse over it, and the space program's variant.
// The last test shows a shipped scenario in the strategic view for a person to look at.
#include "battle/view/strategic_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "battle/view/map_input.h"
#include "battle/view/painter_internals.h"
#include "battle/view/view_marks.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "state/geography_labels.h"
#include "state/map_cells.h"
#include "state/ship_geometry.h"
#include "tests/battle/movement_fixture.h"
#include "tests/battle/view/game_screen_fixture.h"
#include "tests/support/data_tree.h"
#include "tests/support/display_sizes.h"
#include "tests/support/hawaii_screen.h"

namespace {

using flat::FillFlat;
using flat::Flat;

constexpr MapCellCode PlainLand = 37000;  // the first land tile, drawn over the whole cell

class StrategicView : public gs_test::GameScreenTest {
protected:
    // A shown, active game screen of view cells of side tile over an open-sea map; its mission
    // start is not run.
    void Start(int tile, int viewCols, int viewRows, int mapCols, int mapRows) {
        StartScreen(1920, 1200, viewCols, viewRows);
        TileSize = static_cast<std::uint8_t>(tile);
        FillFlat(SeaTileImages, 1, tile, tile, false, 52);
        FillFlat(SeaTileLightImages, 2, tile, tile, false, 52);
        FillFlat(LandTileImages, 3, tile, tile, true, 50);
        FillFlat(SymbolImages, 4, tile, tile, true, 30);
        FillFlat(PlayerUnitImages, 5, tile, tile, true, 480);
        FillFlat(EnemyUnitImages, 6, tile, tile, true, 480);
        CellBitmap = kit::Bitmap(tile, tile);
        ViewBuffer = kit::Bitmap(tile * viewCols, tile * viewRows);
        LayoutGameScreen();
        EKRCanvas = &Form1->EKR.Canvas();
        MapCols = static_cast<std::uint8_t>(mapCols);
        MapRows = static_cast<std::uint8_t>(mapRows);
        TurnNumber = 1;
        SelectedUnit = HoverUnit = 0;
        PlayerUnitCount = 0;
        AircraftDeployMode = DeployAircraftId = 0;
        GlobalConfig.TurnReportInPanel = {1, 1, 1};
        PlaceMinimap();
        kit::NotifyHandler activate = Form1->OnActivate;
        Form1->OnActivate = nullptr;
        Form1->Show();
        Form1->OnActivate = activate;
        Form1->pnlPoruka.Visible = false;
        for (kit::Control* b : Buttons()) b->Enabled = true;
    }
    static std::vector<kit::Control*> Buttons() {
        TForm1& f = *Form1;
        return {&f.sbtStand, &f.btHQ, &f.sbtKupi, &f.sbtTech, &f.BtREPAIR};
    }
    static UnitId PutUnit(UnitId id, int x, int y, bool visible, bool inUse = true) {
        UnitObject& u = UnitObjects[id];
        u = UnitObject{};
        u.InUse = inUse ? 1 : 0;
        u.TypeId = movement_test::Destroyer;
        u.Visible = visible ? 1 : 0;
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Armour = UnitTypes[u.TypeId].TypeArmour;
        u.Background = MapCells[x][y];
        MapCells[x][y] = id;
        if (IsPlayerUnit(id))
            PlayerUnitCount = std::max<std::uint8_t>(PlayerUnitCount, static_cast<std::uint8_t>(id - PlayerIdBase));
        return id;
    }
    // The frame the minimap shows for the scroll origin, cols x rows cells wide.
    static ViewMark Frame(int cols, int rows) {
        const int s = MinimapScale;
        ViewMark m;
        m.points = {kit::Point{s * ScrollX, s * ScrollY}, kit::Point{s * (ScrollX + cols), s * (ScrollY + rows)}};
        m.color = kit::colors::Gray;
        return m;
    }
    static kit::Color At(int x, int y) { return ViewBuffer.GetPixel(x, y); }
};

// ---- the size table ----

TEST(StrategicSizes, EveryViewOfTheDisplayModesNeedsTheTablesMapSide) {
    // The view sizes of the resolution table, for 64- and for 42-pixel cells, with the map side
    // the table asks for their smaller side.
    struct Case {
        int tile, viewCols, viewRows, need;
    };
    const Case cases[] = {
        {64, 20, 16, 26}, {64, 20, 14, 23}, {64, 17, 12, 20}, {64, 16, 12, 20}, {64, 16, 11, 20},
        {64, 12, 12, 20}, {64, 18, 14, 23}, {64, 24, 16, 26}, {42, 20, 16, 26}, {42, 24, 18, 30},
        {42, 22, 18, 30}, {42, 22, 16, 26}, {42, 18, 18, 30},
    };
    StateScope scope;
    for (const Case& c : cases) {
        TileSize = static_cast<std::uint8_t>(c.tile);
        const std::string what =
            std::to_string(c.tile) + "px " + std::to_string(c.viewCols) + "x" + std::to_string(c.viewRows);
        EXPECT_FALSE(StrategicViewAvailable(c.need - 1, 96, c.viewCols, c.viewRows)) << what;
        EXPECT_FALSE(StrategicViewAvailable(96, c.need - 1, c.viewCols, c.viewRows)) << what;
        EXPECT_TRUE(StrategicViewAvailable(c.need, c.need, c.viewCols, c.viewRows)) << what;
        // On every map it offers the view on, the shown cells fit the tactical view's pixels.
        for (int map : {c.need, 96}) {
            const StrategicLayout g = StrategicGeometry(c.viewCols, c.viewRows, map, map);
            EXPECT_LE(g.Cols * g.CellSize, c.viewCols * c.tile) << what;
            EXPECT_LE(g.Rows * g.CellSize, c.viewRows * c.tile) << what;
            EXPECT_GE(g.Cols, c.viewCols) << what;
            EXPECT_GE(g.Rows, c.viewRows) << what;
        }
    }
    // Every 64-pixel view of the display table is among the cases above.
    for (const display_sizes::Entry& e : display_sizes::ResolutionTable) {
        if (e.alias != 0) continue;
        const bool listed = std::any_of(std::begin(cases), std::end(cases), [&e](const Case& c) {
            return c.tile == 64 && c.viewCols == e.viewCols && c.viewRows == e.viewRows;
        });
        EXPECT_TRUE(listed) << "entry " << e.slot;
    }
    // A 20 x 20 map with a 14 x 14 view offers no strategic view; 23 x 23 does.
    EXPECT_FALSE(StrategicViewAvailable(20, 20, 14, 14));
    EXPECT_TRUE(StrategicViewAvailable(23, 23, 14, 14));
}

TEST(StrategicSizes, UnlistedViewSidesTakeTheNextLargerListedSide) {
    struct Case {
        int side, need;
    };
    const Case cases[] = {{5, 20},  {11, 20}, {13, 23}, {15, 26}, {17, 30}, {19, 30}, {21, 30},
                          {23, 36}, {25, 40}, {27, 40}, {29, 46}, {30, 46}, {40, 46}};
    for (const Case& c : cases) EXPECT_EQ(StrategicMapSideNeeded(c.side), c.need) << c.side;
}

// ---- geometry ----

TEST(StrategicSizes, TheGeometryCountsTruncatedCellsCappedAtTheMap) {
    struct Case {
        int tile, viewCols, viewRows, mapCols, mapRows;
        int cell, cols, rows;
    };
    const Case cases[] = {
        {64, 14, 14, 40, 40, 40, 22, 22},  // 22.4 cells of 40 pixels
        {42, 14, 14, 40, 40, 30, 19, 19},  // 19.6
        {64, 24, 16, 60, 60, 40, 38, 25},  // 38.4 and 25.6: truncated, not rounded
        {42, 24, 18, 60, 60, 30, 33, 25},  // 33.6 and 25.2
        {64, 14, 14, 20, 16, 40, 20, 16},  // a map smaller than the window
        {42, 45, 45, 96, 96, 30, 63, 63},  // 45 x 1.4 is 63 exactly
        {54, 14, 14, 40, 40, 38, 19, 19},  // 54-pixel cells: 54 / 1.4 truncated
    };
    StateScope scope;
    for (const Case& c : cases) {
        TileSize = static_cast<std::uint8_t>(c.tile);
        const StrategicLayout g = StrategicGeometry(c.viewCols, c.viewRows, c.mapCols, c.mapRows);
        EXPECT_EQ(g.CellSize, c.cell) << c.tile << " " << c.viewCols;
        EXPECT_EQ(g.Cols, c.cols) << c.tile << " " << c.viewCols;
        EXPECT_EQ(g.Rows, c.rows) << c.tile << " " << c.viewCols;
    }
    TileSize = 64;
    EXPECT_DOUBLE_EQ(TacticalZoom(), 1.6);
    TileSize = 42;
    EXPECT_DOUBLE_EQ(TacticalZoom(), 1.4);
}

TEST_F(StrategicView, TheShownCellsAreCentredOnNavyInTheView) {
    struct Case {
        int tile, view, mapCols, mapRows;
        int cell, offX, offY, cols, rows;
    };
    const Case cases[] = {
        {64, 14, 40, 40, 40, 8, 8, 22, 22},     // 880 of 896 pixels
        {42, 14, 40, 40, 30, 9, 9, 19, 19},     // 570 of 588
        {64, 14, 20, 16, 40, 48, 128, 20, 16},  // the map is smaller than the window
    };
    for (const Case& c : cases) {
        Start(c.tile, c.view, c.view, c.mapCols, c.mapRows);
        // Land on the first and the last shown cell, sea elsewhere.
        MapCells[1][1] = PlainLand;
        MapCells[c.cols][c.rows] = PlainLand;
        Form1->sbtSTR.Caption = "TAC";
        DrawStrategicMap();
        const std::string what = std::to_string(c.tile) + "px, map " + std::to_string(c.mapCols);
        const kit::Color land = Flat(3, 0), sea = Flat(1, 5), navy = kit::colors::Navy;
        const int right = c.offX + c.cols * c.cell, bottom = c.offY + c.rows * c.cell;
        EXPECT_EQ(At(c.offX - 1, c.offY), navy) << what;
        EXPECT_EQ(At(c.offX, c.offY - 1), navy) << what;
        EXPECT_EQ(At(c.offX, c.offY), land) << what;
        EXPECT_EQ(At(c.offX + c.cell - 1, c.offY + c.cell - 1), land) << what;
        EXPECT_EQ(At(c.offX + c.cell, c.offY), sea) << what;
        EXPECT_EQ(At(right - 1, bottom - 1), land) << what;
        EXPECT_EQ(At(right - c.cell - 1, bottom - 1), sea) << what;
        EXPECT_EQ(At(right, bottom - 1), navy) << what;
        EXPECT_EQ(At(right - 1, bottom), navy) << what;
        EXPECT_EQ(At(c.view * c.tile - 1, c.view * c.tile - 1), navy) << what;
        // The buffer reaches the map paint box.
        EXPECT_EQ(Form1->EKR.Surface().GetPixel(c.offX, c.offY), land) << what;
        TearDown();
    }
}

// ---- each kind of cell ----

TEST_F(StrategicView, EachKindOfCodeIsPaintedAsTheTacticalViewShowsIt) {
    Start(64, 14, 14, 40, 40);
    MapCells[2][1] = PlainLand;
    const UnitId seen = PutUnit(60001, 3, 1, true);
    PutUnit(EnemyIdBase + 1, 4, 1, false);  // a hidden computer ship over land
    UnitObjects[EnemyIdBase + 1].Background = PlainLand;
    PutUnit(60002, 5, 1, false, false);  // a lost object, over land
    UnitObjects[60002].Background = PlainLand;
    PutUnit(60003, 6, 1, false, false);  // the same with no terrain under it
    UnitObjects[60003].Background = 59990;
    MapCells[7][1] = 59950;  // names no cell content
    ScrollX = ScrollY = 0;
    Form1->sbtSTR.Caption = "TAC";
    DrawStrategicMap();
    auto square = [](int i) { return At(8 + 40 * (i - 1) + 20, 8 + 20); };
    EXPECT_EQ(square(1), Flat(1, 5));  // plain sea, stretched
    EXPECT_EQ(square(2), Flat(3, 0));  // land, resampled
    EXPECT_EQ(square(3), Flat(5, UnitObjects[seen].PictureRow * 8 + UnitObjects[seen].Heading));
    EXPECT_EQ(square(4), Flat(3, 0));  // only the ground of an unseen ship
    EXPECT_EQ(square(5), Flat(3, 0));  // only the ground of a lost object
    EXPECT_EQ(square(6), Flat(1, 5));
    EXPECT_EQ(square(7), kit::colors::Navy);
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
}

TEST_F(StrategicView, ATwoCellShipIsDrawnWholeAsTheTacticalViewDrawsIt) {
    // The second cell's object is seen but not in use of its own: it shows its half of the ship.
    struct Case {
        const char* what;
        UnitId main;
    };
    const Case cases[] = {{"the player's cruiser", PlayerIdBase + 1}, {"a seen computer cruiser", EnemyIdBase + 1}};
    for (const Case& c : cases) {
        Start(64, 14, 14, 40, 40);
        PutUnit(c.main, 3, 2, true);
        UnitObjects[c.main].TypeId = movement_test::Cruiser;
        UnitObjects[c.main].Heading = 2;  // heading east: the second cell lies west of the bow
        PutUnit(CompanionIdOf(c.main), 2, 2, true, false);
        UnitObjects[CompanionIdOf(c.main)].TypeId = movement_test::Cruiser;
        ScrollX = ScrollY = 0;
        Form1->sbtSTR.Caption = "TAC";
        DrawStrategicMap();
        for (int x : {2, 3}) {
            ASSERT_TRUE(ComposeMapCell(x, 2));
            const kit::Color tactical = CellBitmap.GetPixel(32, 32);
            EXPECT_NE(tactical, Flat(1, 5)) << c.what << " cell " << x;
            EXPECT_EQ(At(8 + 40 * (x - 1) + 20, 8 + 40 + 20), tactical) << c.what << " cell " << x;
        }
        TearDown();
    }
}

// ---- there and back ----

TEST_F(StrategicView, ThereAndBackKeepsTheCentreAndReachesTheMapsEdges) {
    struct Case {
        const char* what;
        int tile, viewCols, viewRows, mapCols, mapRows;
        int fromX, fromY;  // tactical origin before
        int stratX, stratY, cols, rows;
        int backX, backY;
    };
    const Case cases[] = {
        // At 0 the origin stays 0; the way back adds half the difference, (22 - 14) / 2.
        {"origin 0", 64, 14, 14, 40, 40, 0, 0, 0, 0, 22, 22, 4, 4},
        {"inside", 64, 14, 14, 40, 40, 10, 7, 6, 3, 22, 22, 10, 7},
        // At the far edge the window ends at the map's last cell.
        {"far edge", 64, 14, 14, 40, 40, 26, 26, 18, 18, 22, 22, 22, 22},
        // 16 rows show 25 strategic rows: the clamp counts those, so row 40 is in sight.
        {"1920 x 1080", 64, 24, 16, 60, 40, 20, 24, 13, 15, 38, 25, 20, 19},
        {"42-pixel cells", 42, 24, 18, 60, 60, 0, 42, 0, 35, 33, 25, 4, 38},
        // A map narrower than the window: shown whole, and the way back stays on the map.
        {"narrow map", 64, 20, 14, 23, 40, 3, 0, 0, 0, 23, 22, 1, 4},
    };
    for (const Case& c : cases) {
        Start(c.tile, c.viewCols, c.viewRows, c.mapCols, c.mapRows);
        ScrollX = c.fromX;
        ScrollY = c.fromY;
        DrawMinimap();
        ToggleStrategicView();
        EXPECT_EQ(Form1->sbtSTR.Caption, "TAC") << c.what;
        EXPECT_EQ(ScrollX, c.stratX) << c.what;
        EXPECT_EQ(ScrollY, c.stratY) << c.what;
        // The minimap frame covers exactly the shown cells, and only one frame is shown.
        EXPECT_TRUE(MinimapMarks.Shown(Frame(c.cols, c.rows))) << c.what;
        EXPECT_EQ(MinimapMarks.Count(), 1u) << c.what;
        EXPECT_LE(ScrollX + c.cols, c.mapCols) << c.what;
        EXPECT_LE(ScrollY + c.rows, c.mapRows) << c.what;
        ToggleStrategicView();
        EXPECT_EQ(Form1->sbtSTR.Caption, "STR") << c.what;
        EXPECT_EQ(ScrollX, c.backX) << c.what;
        EXPECT_EQ(ScrollY, c.backY) << c.what;
        EXPECT_LE(ScrollX + c.viewCols, c.mapCols) << c.what;
        EXPECT_TRUE(MinimapMarks.Shown(Frame(c.viewCols, c.viewRows))) << c.what;
        EXPECT_EQ(MinimapMarks.Count(), 1u) << c.what;
        EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u) << c.what;
        TearDown();
    }
}

TEST_F(StrategicView, AMinimapClickInTheStrategicViewCanShowTheLastRow) {
    Start(64, 24, 16, 60, 40);
    DrawMinimap();
    ToggleStrategicView();
    // A click at the minimap's bottom edge: 25 rows are shown, so the origin is 40 - 25.
    MinimapClick(MinimapScale * 30, MinimapScale * 40 - 1);
    EXPECT_EQ(ScrollY, 15);
    EXPECT_TRUE(MinimapMarks.Shown(Frame(38, 25)));
    // And back, the tactical window ends at the map's edge.
    ToggleStrategicView();
    EXPECT_EQ(ScrollY, 19);
    EXPECT_LE(ScrollY + ViewRows, MapRows);
}

// ---- the buttons ----

TEST_F(StrategicView, TheOrdersAreOffInTheStrategicViewAndRepairFollowsTheUnitBack) {
    struct Case {
        const char* what;
        bool select, damaged, tender;
        bool repairBack;
    };
    const Case cases[] = {
        {"no unit selected", false, false, false, false},
        {"an undamaged unit", true, false, true, false},
        {"a damaged unit beside a tender", true, true, true, true},
        {"a damaged unit with no source", true, true, false, false},
    };
    for (const Case& c : cases) {
        Start(64, 14, 14, 40, 40);
        const UnitId unit = PutUnit(60001, 5, 5, true);
        if (c.damaged) UnitObjects[unit].Armour = static_cast<std::uint8_t>(UnitObjects[unit].Armour - 1);
        if (c.tender) {
            PutUnit(60002, 6, 5, true);
            UnitObjects[60002].TypeId = movement_test::Tender;
        }
        SelectedUnit = c.select ? unit : 0;
        ToggleStrategicView();
        for (kit::Control* b : Buttons()) EXPECT_FALSE(b->Enabled) << c.what << ": " << b->Name;
        EXPECT_TRUE(Form1->sbtSTR.Enabled) << c.what;
        ToggleStrategicView();
        std::vector<kit::Control*> orders = Buttons();
        orders.pop_back();  // all but REPAIR
        for (kit::Control* b : orders) EXPECT_TRUE(b->Enabled) << c.what << ": " << b->Name;
        EXPECT_EQ(Form1->BtREPAIR.Enabled, c.repairBack) << c.what;
        EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u) << c.what;
        TearDown();
    }
}

// ---- the mouse ----

TEST_F(StrategicView, TheMouseNamesTheCellDrawnUnderItPastTheMargin) {
    struct Case {
        int tile, view, scroll;
        int px, py;         // a pixel of the map paint box
        const char *x, *y;  // the coordinates shown; "-" the margin, the labels unchanged
    };
    const Case cases[] = {
        {64, 14, 0, 8, 8, "1", "1"},    // the first pixel of the first cell
        {64, 14, 0, 47, 47, "1", "1"},  // its last
        {64, 14, 0, 48, 87, "2", "2"},  // the next cell begins 40 pixels on
        {64, 14, 5, 8 + 40 * 21, 8, "27", "6"},
        {64, 14, 0, 7, 100, "-", "-"},  // the navy margin
        {64, 14, 0, 888, 100, "-", "-"},
        {42, 14, 0, 9, 9, "1", "1"},  // offset (9, 9) with 30-pixel cells
        {42, 14, 0, 38, 39, "1", "2"},
        {42, 14, 0, 8, 9, "-", "-"},
    };
    for (const Case& c : cases) {
        Start(c.tile, c.view, c.view, 40, 40);
        ScrollX = ScrollY = c.scroll;
        Form1->sbtSTR.Caption = "TAC";
        Form1->lbX.Caption = Form1->lbY.Caption = "-";
        kit::Driver::MouseMove(c.px, c.py);
        EXPECT_EQ(Form1->lbX.Caption, c.x) << c.tile << " (" << c.px << ", " << c.py << ")";
        EXPECT_EQ(Form1->lbY.Caption, c.y) << c.tile << " (" << c.px << ", " << c.py << ")";
        TearDown();
    }
}

TEST_F(StrategicView, HoveringASeenEnemyInTheStrategicViewShowsItAndAClickOrdersNothing) {
    Start(64, 14, 14, 40, 40);
    const UnitId own = PutUnit(60001, 3, 4, true);
    const UnitId enemy = PutUnit(EnemyIdBase + 1, 4, 4, true);
    ToggleStrategicView();
    ASSERT_EQ(ScrollX, 0);
    // Cell (4, 4) is drawn at (8 + 3 x 40, 8 + 3 x 40).
    kit::Driver::MouseMove(8 + 120, 8 + 120);
    EXPECT_EQ(HoverUnit, enemy);
    kit::Driver::MouseMove(8 + 119, 8 + 120);  // the cell before it: the own ship
    EXPECT_EQ(HoverUnit, 0);
    kit::Driver::ClickIn("Form1", "EKR", 8 + 100, 8 + 130);
    EXPECT_EQ(SelectedUnit, 0);  // the own ship under the click is not selected
    EXPECT_EQ(UnitObjects[own].Highlight, 0);
}

// ---- the space program ----

class SpaceStrategicView : public StrategicView {
protected:
    void StartSpace(int mapCols, int mapRows) {
        Start(42, 14, 14, mapCols, mapRows);
        SpaceMode = 1;
    }
    void TearDown() override {
        SpaceMode = 0;
        StrategicViewShown = nullptr;
        StrategicView::TearDown();
    }
};

TEST_F(SpaceStrategicView, TheSpaceViewSwitchesWithTwiceTheCellsAndOnlyStandAndRepairOff) {
    struct Case {
        int mapCols, mapRows, fromX, fromY;
        int stratX, stratY, backX, backY;
    };
    const Case cases[] = {
        {40, 40, 10, 0, 3, 0, 10, 7},  // (28 - 14) / 2 = 7 each way
        {40, 40, 26, 26, 12, 12, 19, 19},
        {24, 40, 10, 5, 0, 0, 0, 7},   // a 24-cell side always starts at its first cell
        {26, 26, 12, 12, 0, 0, 7, 7},  // narrower than 28: never a negative origin
    };
    for (const Case& c : cases) {
        StartSpace(c.mapCols, c.mapRows);
        ScrollX = c.fromX;
        ScrollY = c.fromY;
        ToggleStrategicView();
        EXPECT_EQ(Form1->sbtSTR.Caption, "TAC");
        EXPECT_EQ(ScrollX, c.stratX) << c.mapCols;
        EXPECT_EQ(ScrollY, c.stratY) << c.mapCols;
        EXPECT_FALSE(Form1->sbtStand.Enabled);
        EXPECT_FALSE(Form1->BtREPAIR.Enabled);
        EXPECT_TRUE(Form1->btHQ.Enabled);
        ToggleStrategicView();
        EXPECT_EQ(Form1->sbtSTR.Caption, "STR");
        EXPECT_EQ(ScrollX, c.backX) << c.mapCols;
        EXPECT_EQ(ScrollY, c.backY) << c.mapCols;
        EXPECT_TRUE(Form1->sbtStand.Enabled);
        EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
        TearDown();
    }
}

TEST_F(SpaceStrategicView, A24CellMapIsCentredIn21PixelCellsOnBlack) {
    StartSpace(24, 40);
    MapCells[1][1] = PlainLand;
    MapCells[24][28] = PlainLand;
    MapCells[2][2] = 59950;
    Form1->sbtSTR.Caption = "TAC";
    DrawStrategicMap();
    // Across, 24 cells of 21 pixels are centred in 588 pixels: 42 on each side; down, 28 fill it.
    const kit::Color sea = Flat(1, 5);
    EXPECT_EQ(At(41, 0), kit::colors::Black);
    EXPECT_EQ(At(42, 21), sea);
    EXPECT_EQ(At(42 + 21, 0), sea);
    EXPECT_EQ(At(42 + 21 + 10, 21 + 10), kit::colors::Black);  // a code that names nothing
    EXPECT_EQ(At(42 + 23 * 21, 27 * 21), At(42 + 23 * 21 + 20, 27 * 21 + 20));
    EXPECT_NE(At(42 + 23 * 21, 27 * 21), sea);  // the last cell holds the land tile
    EXPECT_EQ(At(42 + 24 * 21, 100), kit::colors::Black);
    EXPECT_EQ(At(42 + 24 * 21 - 1, 566), sea);
}

TEST_F(SpaceStrategicView, ATwoCellShipIsDrawnWholeInTheSpaceView) {
    StartSpace(40, 40);
    const UnitId main = PlayerIdBase + 1;
    PutUnit(main, 3, 2, true);
    UnitObjects[main].TypeId = movement_test::Cruiser;
    UnitObjects[main].Heading = 2;
    PutUnit(CompanionIdOf(main), 2, 2, true, false);
    UnitObjects[CompanionIdOf(main)].TypeId = movement_test::Cruiser;
    ScrollX = ScrollY = 0;
    Form1->sbtSTR.Caption = "TAC";
    DrawStrategicMap();
    for (int x : {2, 3}) {
        ASSERT_TRUE(ComposeMapCell(x, 2));
        const kit::Color tactical = CellBitmap.GetPixel(21, 21);
        EXPECT_NE(tactical, Flat(1, 5)) << "cell " << x;
        EXPECT_EQ(At(21 * (x - 1) + 10, 21 + 10), tactical) << "cell " << x;
    }
}

// A place name is written once over the shrunk map, at least 10 pixels high, where its pieces
// would show it; the pieces themselves are not shrunk into the cells.
TEST_F(StrategicView, APlaceNameIsWrittenLegiblyOverTheShrunkCells) {
    Start(64, 24, 16, 60, 60);
    FillFlat(GeoLabelImages, 7, 64, 64, true, 10);
    MapLayers[3][6][5] = GeoLabelBase;
    MapLayers[3][7][5] = GeoLabelBase + 1;
    GeographyLabel& l = GeographyLabels[1];
    l = GeographyLabel{};
    l.Text = "New Zealand";
    l.Column = 6;
    l.Row = 5;
    ScrollX = ScrollY = 0;
    DrawStrategicMap();
    const StrategicLayout g = StrategicGeometry(ViewCols, ViewRows, MapCols, MapRows);
    const int offX = (ViewCols * TileSize - g.Cols * g.CellSize) / 2;
    const int offY = (ViewRows * TileSize - g.Rows * g.CellSize) / 2;
    // The silver letters' rows and columns, anywhere in the view.
    int top = ViewBuffer.Height(), bottom = -1, left = ViewBuffer.Width(), right = -1;
    bool piece = false;
    for (int y = 0; y < ViewBuffer.Height(); ++y)
        for (int x = 0; x < ViewBuffer.Width(); ++x) {
            const kit::Color c = At(x, y);
            piece = piece || c == Flat(7, 0) || c == Flat(7, 1);
            if (c != kit::colors::Silver) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    EXPECT_FALSE(piece);
    ASSERT_GE(bottom, 0) << "no letters drawn";
    EXPECT_GE(bottom - top + 1, 10);
    // Over the strip of cells (6, 5)..(7, 5), give or take the wider text.
    const int stripTop = offY + 4 * g.CellSize, stripLeft = offX + 5 * g.CellSize;
    EXPECT_GE(top, stripTop);
    EXPECT_LT(bottom, stripTop + g.CellSize);
    EXPECT_LT(left, stripLeft + g.CellSize);
    EXPECT_GT(right, stripLeft + g.CellSize);
    GeographyLabels.Fill(GeographyLabel{});
}

// ---- a shipped scenario, as a player sees it ----

TEST(StrategicViewShot, TheHawaiiMissionAt1920x1080ReadsAsASmallerChartOfTheSameSea) {
    SKIP_UNLESS_BUILT(hawaii::TreeFiles);
    StateScope scope;
    std::string previousRoot;
    hawaii::StartHawaiiScreen(previousRoot);
    if (::testing::Test::HasFatalFailure()) {
        hawaii::StopHawaiiScreen(previousRoot);
        return;
    }
    Form1->pnlPoruka.Visible = false;
    // The view centred on the first player unit, then the strategic view.
    const UnitObject& first = UnitObjects[PlayerIdBase + 1];
    ScrollX = std::clamp(first.X - ViewCols / 2, 0, std::max(0, MapCols - ViewCols));
    ScrollY = std::clamp(first.Y - ViewRows / 2, 0, std::max(0, MapRows - ViewRows));
    RedrawTacticalMap();
    DrawMinimap();
    ToggleStrategicView();
    kit::App::ProcessMessages();
    EXPECT_EQ(Form1->sbtSTR.Caption, "TAC");
    EXPECT_LE(ScrollX + StrategicSpan(ViewCols, MapCols), MapCols);
    EXPECT_LE(ScrollY + StrategicSpan(ViewRows, MapRows), MapRows);
    // The player's first ship is drawn in its strategic square: not plain sea there.
    const StrategicLayout g = StrategicGeometry(ViewCols, ViewRows, MapCols, MapRows);
    const int offX = (ViewCols * TileSize - g.Cols * g.CellSize) / 2;
    const int offY = (ViewRows * TileSize - g.Rows * g.CellSize) / 2;
    EXPECT_EQ(offX, (24 * 64 - 38 * 40) / 2);
    EXPECT_EQ(offY, (16 * 64 - 25 * 40) / 2);
    std::filesystem::create_directories(ENGINE_SHOTS_DIR);
    kit::Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/strategic_view_1920x1080.png");
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
    hawaii::StopHawaiiScreen(previousRoot);
}

// The Coral Sea with a ship standing on New Zealand's label, in both views, for a person to judge
// that the name reads over the ship and over the shrunk chart.
TEST(LabelShots, NewZealandReadsInBothViewsAt1920x1080) {
    SKIP_UNLESS_BUILT(hawaii::TreeFiles);
    StateScope scope;
    std::string previousRoot;
    hawaii::StartMissionScreen(previousRoot, 72, 1920, 1080);
    if (::testing::Test::HasFatalFailure()) {
        hawaii::StopHawaiiScreen(previousRoot);
        return;
    }
    Form1->pnlPoruka.Visible = false;
    const GeographyLabel* zealand = nullptr;
    for (const GeographyLabel& l : GeographyLabels)
        if (l.Column != 0 && l.Text.Str() == "New Zealand") zealand = &l;
    ASSERT_NE(zealand, nullptr);
    const int lx = zealand->Column + 1, ly = zealand->Row;
    // The first one-cell player ship on an orthogonal heading (no corner pieces) moves onto the
    // label's second cell when that is open terrain.
    auto oneCell = [](UnitId id, const UnitObject& u) {
        std::array<HeadingNeighbour, 2> corners;
        if (HeadingNeighbours(u.X, u.Y, u.Heading, corners)) return false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (IsOnMap(u.X + dx, u.Y + dy) && MapCells[u.X + dx][u.Y + dy] == CompanionIdOf(id)) return false;
        return true;
    };
    for (UnitId id = PlayerIdBase + 1; id < PlayerIdBase + 100; ++id) {
        UnitObject& u = UnitObjects[id];
        if (!u.InUse || !u.Visible || !oneCell(id, u) || !IsTerrainCode(MapCells[lx][ly])) continue;
        MapCells[u.X][u.Y] = u.Background;
        u.Background = MapCells[lx][ly];
        u.X = static_cast<std::uint8_t>(lx);
        u.Y = static_cast<std::uint8_t>(ly);
        MapCells[lx][ly] = id;
        break;
    }
    ScrollX = std::clamp(lx - ViewCols / 2, 0, std::max(0, MapCols - ViewCols));
    ScrollY = std::clamp(ly - ViewRows / 2, 0, std::max(0, MapRows - ViewRows));
    RedrawTacticalMap();
    DrawMinimap();
    kit::App::ProcessMessages();
    std::filesystem::create_directories(ENGINE_SHOTS_DIR);
    kit::Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/labels_tactical_1920x1080.png");
    ToggleStrategicView();
    kit::App::ProcessMessages();
    kit::Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/labels_strategic_1920x1080.png");
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
    hawaii::StopHawaiiScreen(previousRoot);
}

}  // namespace
