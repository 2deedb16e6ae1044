// The tactical view's two repaint paths, the minimap's scale and placement, its view frame and
// the click that recentres the view.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/picture.h"

#include "tests/battle/view/game_screen_fixture.h"

namespace {

using gs_test::GameScreenTest;

class TacticalView : public GameScreenTest {
protected:
    // A 20 x 20 map: land in a block, a player port, a visible player ship, a hidden computer
    // ship, and a code the painters skip.
    void SmallMap() {
        MapCols = MapRows = 20;
        for (int x = 6; x <= 9; ++x)
            for (int y = 4; y <= 7; ++y) MapCells[x][y] = 57100;
        PlaceUnit(PlayerIdBase + 1, 40, 4, 3, true);
        PlaceUnit(EnemyIdBase + 1, 40, 10, 9, false);
        MapCells[12][2] = 59950;
    }
    void PlaceUnit(UnitId id, int type, int x, int y, bool visible) {
        UnitObject& u = UnitObjects[id];
        u.InUse = 1;
        u.TypeId = static_cast<std::uint8_t>(type);
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Heading = 2;
        u.PictureRow = UnitTypes[type].PictureRow;
        u.Visible = visible ? 1 : 0;
        u.Armour = 3;
        MapCells[x][y] = id;
    }
    kit::Bitmap AfterDraw(bool redraw) {
        Form1->EKR.Surface().Fill(kit::colors::Black);
        if (redraw)
            RedrawTacticalMap();
        else
            DrawTacticalMap();
        return Form1->EKR.Surface();
    }
};

TEST_F(TacticalView, BothRepaintsGiveTheSamePixels) {
    StartScreen(1366, 768, 8, 6);
    SmallMap();
    struct Case {
        int sx, sy, cols, rows;
    };
    // An origin inside the map, and maps narrower and shorter than the view (cells beyond the
    // map are painted as open sea).
    for (const Case c :
         {Case{2, 1, 20, 20}, Case{5, 0, 20, 20}, Case{0, 0, 5, 20}, Case{0, 3, 20, 4}, Case{-2, -1, 20, 20}}) {
        SCOPED_TRACE(std::to_string(c.sx) + "," + std::to_string(c.sy) + " map " + std::to_string(c.cols));
        ScrollX = c.sx;
        ScrollY = c.sy;
        MapCols = c.cols;
        MapRows = c.rows;
        const kit::Bitmap direct = AfterDraw(false);
        const kit::Bitmap buffered = AfterDraw(true);
        EXPECT_TRUE(direct == buffered);
        // Nothing of the view is left black, except the one skipped cell.
        int black = 0;
        for (int y = 0; y < direct.Height(); y += 8)
            for (int x = 0; x < direct.Width(); x += 8) black += direct.GetPixel(x, y) == kit::colors::Black;
        const bool skippedInView =
            12 - c.sx >= 1 && 12 - c.sx <= 8 && 2 - c.sy >= 1 && 2 - c.sy <= 6 && c.cols >= 12 && c.rows >= 2;
        EXPECT_EQ(black, skippedInView ? 64 : 0);
    }
}

TEST_F(TacticalView, HiddenUnitsShowTheirTerrainAndVisibleOnesTheirPicture) {
    StartScreen(1366, 768, 8, 6);
    SmallMap();
    // The hidden computer ship at (10, 9) is out of view; bring it in and compare with sea.
    ScrollX = 6;
    ScrollY = 5;
    const kit::Bitmap view = AfterDraw(false);
    const kit::Color hiddenCell = view.GetPixel((10 - 6 - 1) * 64 + 2, (9 - 5 - 1) * 64 + 2);
    EXPECT_EQ(hiddenCell.r, gs_test::Flat(1, 0).r);  // a sea tile
    UnitObjects[EnemyIdBase + 1].Visible = 1;
    const kit::Bitmap seen = AfterDraw(false);
    EXPECT_FALSE(seen == view);
}

TEST_F(TacticalView, MinimapScaleKeepsEveryMapInsideItsBox) {
    StartScreen(1366, 768, 17, 12);
    struct Case {
        int cols, rows, scale, offX, offY;
    };
    const Case cases[] = {
        {18, 18, 4, 64, 64}, {30, 30, 4, 40, 40}, {40, 40, 4, 20, 20}, {48, 48, 4, 4, 4},
        {53, 53, 3, 20, 20}, {96, 96, 2, 4, 4},   {100, 100, 2, 0, 0}, {100, 30, 2, 0, 70},
    };
    MinimapScale = 0;  // as after a game-state reset
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows));
        MapCols = c.cols;
        MapRows = c.rows;
        PlaceMinimap();
        EXPECT_EQ(MinimapScale, c.scale);
        EXPECT_EQ(MinimapOffsetX, c.offX);
        EXPECT_EQ(MinimapOffsetY, c.offY);
        EXPECT_LE(MinimapOffsetX + MinimapScale * MapCols, 200);
        EXPECT_LE(MinimapOffsetY + MinimapScale * MapRows, 200);
        const kit::PaintBox& box = Form1->SMPBox;
        EXPECT_EQ(box.Left, 64 * 17 + 4 + c.offX);
        EXPECT_EQ(box.Top, c.offY + 3);
        EXPECT_EQ(box.Width, c.cols * c.scale);
        EXPECT_EQ(box.Height, c.rows * c.scale);
    }
}

class Minimap : public TacticalView {
protected:
    void SetUp() override {
        StartScreen(1366, 768, 8, 6);
        SmallMap();
        PlaceMinimap();
        ScrollX = 3;
        ScrollY = 2;
        DrawMinimap();
        // The picture without its frame: DrawMinimap ends by drawing it, so erase it once.
        DrawMinimapViewport(ScrollX, ScrollY);
        clean_ = Form1->SMPBox.Surface();
    }
    kit::Bitmap clean_;
};

TEST_F(Minimap, TheFrameDrawnTwiceLeavesTheMinimapAsItWas) {
    DrawMinimapViewport(ScrollX, ScrollY);
    EXPECT_FALSE(Form1->SMPBox.Surface() == clean_);
    // The frame is grey not-xor: its top-left corner lies on the player ship's navy cell.
    EXPECT_EQ(Form1->SMPBox.Surface().GetPixel(4 * 3, 4 * 2), kit::Color(127, 127, 255));
    DrawMinimapViewport(ScrollX, ScrollY);
    EXPECT_TRUE(Form1->SMPBox.Surface() == clean_);
}

TEST_F(Minimap, CellsRepaintedUnderTheFrameLeaveNoInvertedFragment) {
    DrawMinimapViewport(ScrollX, ScrollY);
    // The player ship moves from (4, 3) to (5, 3): both cells lie on the frame's top edge.
    MapCells[5][3] = MapCells[4][3];
    MapCells[4][3] = 0;
    UnitObjects[PlayerIdBase + 1].X = 5;
    PaintMinimapCells(4, 3, 5, 3);
    DrawMinimapViewport(ScrollX, ScrollY);
    // What is left is the clean picture with only the two cells changed.
    const kit::Bitmap& now = Form1->SMPBox.Surface();
    for (int y = 0; y < now.Height(); ++y)
        for (int x = 0; x < now.Width(); ++x) {
            const bool moved = y >= 8 && y < 12 && x >= 12 && x < 20;
            if (!moved) {
                ASSERT_EQ(now.GetPixel(x, y), clean_.GetPixel(x, y)) << x << "," << y;
            }
        }
    EXPECT_EQ(now.GetPixel(13, 9), kit::colors::Blue);  // old cell: sea again
    EXPECT_EQ(now.GetPixel(17, 9), kit::colors::Navy);  // new cell: the player's unit
}

TEST_F(Minimap, MinimapColoursOfLandPortsAndUnits) {
    const kit::Bitmap& m = clean_;
    EXPECT_EQ(m.GetPixel(4 * 6 + 1, 4 * 4 + 1), kit::colors::Green);  // land, tile set other than 1, 2, 6
    EXPECT_EQ(m.GetPixel(4 * 3 + 1, 4 * 2 + 1), kit::colors::Navy);   // player ship at (4, 3)
    EXPECT_EQ(m.GetPixel(4 * 9 + 1, 4 * 8 + 1), kit::colors::Blue);   // hidden computer ship: not shown
    EXPECT_EQ(MinimapLandColor("1"), kit::colors::White);
    EXPECT_EQ(MinimapLandColor("2"), kit::colors::Olive);
    EXPECT_EQ(MinimapLandColor("6"), kit::colors::Gray);
}

// The unit step paints the second cell by its code: up to the computer's ids in the player's
// colour, an empty cell too; a computer unit red when seen, else its own cell's terrain, so the
// colours of the cell painted just before never give its position away.
TEST_F(Minimap, TheUnitStepPaintsTheSecondCellByItsCode) {
    struct Case {
        int x, y;        // the terrain cell painted first (0, 0: none)
        int x2, y2;      // the second cell
        kit::Color got;  // its colour afterwards
    };
    UnitObjects[EnemyIdBase + 2].InUse = 1;
    UnitObjects[EnemyIdBase + 2].Visible = 1;
    MapCells[15][15] = EnemyIdBase + 2;
    // An unseen computer ship on land: the cell holds its id, the land lies beneath it.
    UnitObjects[EnemyIdBase + 3].InUse = 1;
    UnitObjects[EnemyIdBase + 3].Background = 57100;
    MapCells[8][7] = EnemyIdBase + 3;
    const Case cases[] = {
        {0, 0, 14, 14, kit::colors::Navy},  // open sea, no unit
        {0, 0, 7, 5, kit::colors::Navy},    // land, no unit
        {0, 0, 4, 3, kit::colors::Navy},    // the player's ship
        {0, 0, 15, 15, kit::colors::Red},   // a computer ship in sight
        {0, 0, 10, 9, kit::colors::Blue},   // an unseen one at sea shows the sea after a red cell
        {7, 5, 10, 9, kit::colors::Blue},   // and after land was painted
        {2, 2, 8, 7, kit::colors::Green},   // an unseen one on land shows the land after the sea
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x2) + "," + std::to_string(c.y2));
        PaintMinimapCells(c.x, c.y, c.x2, c.y2);
        EXPECT_EQ(Form1->SMPBox.Surface().GetPixel(4 * (c.x2 - 1) + 1, 4 * (c.y2 - 1) + 1), c.got);
    }
    // Drawn eight times larger, for a person to look at.
    const kit::Bitmap& m = Form1->SMPBox.Surface();
    kit::Bitmap big(m.Width() * 8, m.Height() * 8, kit::colors::Black);
    big.GetCanvas().StretchDraw(kit::Rect{0, 0, big.Width(), big.Height()}, m);
    std::filesystem::create_directories(ENGINE_SHOTS_DIR);
    kit::SavePng(big, std::string(ENGINE_SHOTS_DIR) + "/minimap_unit_step.png");
}

TEST_F(TacticalView, MinimapClickRecentresTheViewWithinTheMap) {
    StartScreen(1366, 768, 14, 12);
    struct Case {
        int cols, rows, px, py, sx, sy;
    };
    const Case cases[] = {
        {96, 96, 2 * 95, 2 * 50, 82, 44},  // near the right edge
        {96, 96, 1, 1, 0, 0},              // near the left edge
        {12, 10, 40, 30, 0, 0},            // a map smaller than the view starts at its edge
    };
    for (const Case& c : cases) {
        MapCols = c.cols;
        MapRows = c.rows;
        PlaceMinimap();
        DrawMinimap();
        MinimapClick(c.px, c.py);
        EXPECT_EQ(ScrollX, c.sx) << c.cols;
        EXPECT_EQ(ScrollY, c.sy) << c.cols;
    }
    // Without a scale there is no minimap to click on.
    MinimapScale = 0;
    ScrollX = 7;
    MinimapClick(50, 50);
    EXPECT_EQ(ScrollX, 7);
}

}  // namespace
