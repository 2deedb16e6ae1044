// The frames between two cells of a move: the frame tables, where each frame lands on the map
// paint box and what is repainted after it, and a strip of real frames for a person to judge.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/movement.h"
#include "battle/view/move_animation.h"
#include "platform/data_path.h"
#include "state/ship_geometry.h"
#include "tests/battle/view/game_screen_fixture.h"
#include "tests/support/data_tree.h"
#include "tests/support/map_invariants.h"
#include "tests/support/shots.h"
#include "tools/naval_sprite_setup.h"

namespace {

using flat::FillFlat;
using flat::Flat;
using gs_test::GameScreenTest;

constexpr UnitId P1 = PlayerIdBase + 1, P2 = PlayerIdBase + 2;
constexpr int TS = 64;
// The probe numbers of the turn-frame lists.
constexpr int DiagonalProbe = 9, AcrossProbe = 10, DownProbe = 11;

// The frames seen by the trace: the paint box as each frame showed it, and who drew it.
std::vector<kit::Bitmap> Frames;
std::vector<std::string> Routines;
void Record(const char* routine) {
    Frames.push_back(Form1->EKR.Surface());
    Routines.push_back(routine);
}

TEST(MoveAnimationTables, TheFirstTurnFrameFollowsTheHeadingAndDirection) {
    struct Entry {
        int angle, column, row;
    };
    const Entry none{0, 0, 0};
    // By heading (rows) and direction (columns), as the frame table gives them.
    const Entry table[8][8] = {
        {none, {20, -1, 0}, {20, -1, 0}, {20, -1, 0}, none, {340, -1, 0}, {340, -1, 0}, {340, -1, 0}},
        {{20, 0, 0}, none, {70, 0, -1}, none, {160, 0, 0}, none, {290, 0, 0}, none},
        {{70, 0, -1}, {70, 0, -1}, none, {110, 0, -1}, {110, 0, -1}, {110, 0, -1}, none, {70, 0, -1}},
        {{20, -1, 0}, none, {110, 0, -1}, none, {160, 0, 0}, none, {250, 0, 0}, none},
        {none, {160, 0, 0}, {160, 0, 0}, {160, 0, 0}, none, {200, 0, 0}, {200, 0, 0}, {200, 0, 0}},
        {{340, -1, 0}, none, {110, 0, -1}, none, {200, 0, 0}, none, {250, 0, 0}, none},
        {{290, 0, 0}, {290, 0, 0}, none, {250, 0, 0}, {250, 0, 0}, {250, 0, 0}, none, {290, 0, 0}},
        {{340, -1, 0}, none, {70, 0, -1}, none, {200, 0, 0}, none, {290, 0, 0}, none},
    };
    for (std::uint8_t h = 0; h < 8; ++h)
        for (std::uint8_t d = 0; d < 8; ++d) {
            SCOPED_TRACE("heading " + std::to_string(h) + " direction " + std::to_string(d));
            const TurnFrame f = FirstTurnFrame(h, d);
            const Entry& e = table[h][d];
            EXPECT_EQ(f.Angle, e.angle);
            EXPECT_EQ(f.ColumnFlag, e.column);
            EXPECT_EQ(f.RowFlag, e.row);
            EXPECT_EQ(f.List, TurnFrameSprite(e.angle).List);
            EXPECT_EQ(f.Frame, TurnFrameSprite(e.angle).Frame);
        }
    // A heading above 7 has no frame.
    EXPECT_EQ(FirstTurnFrame(9, 2).Frame, NoTurnFrame);
}

TEST(MoveAnimationTables, TheSecondTurnFrameOnlyFollowsAQuarterTurn) {
    struct Case {
        std::uint8_t h, d;
        int angle, column, row;
    };
    const Case cases[] = {{0, 2, 70, 0, -1},  {0, 6, 290, 0, 0}, {2, 0, 20, -1, 0},  {2, 4, 160, 0, 0},
                          {4, 2, 110, 0, -1}, {4, 6, 250, 0, 0}, {6, 0, 340, -1, 0}, {6, 4, 200, 0, 0},
                          {0, 1, 0, 0, 0},    {1, 3, 0, 0, 0},   {0, 4, 0, 0, 0}};
    for (const Case& c : cases) {
        const TurnFrame f = SecondTurnFrame(c.h, c.d);
        EXPECT_EQ(f.Angle, c.angle) << int(c.h) << "," << int(c.d);
        EXPECT_EQ(f.ColumnFlag, c.column) << int(c.h) << "," << int(c.d);
        EXPECT_EQ(f.RowFlag, c.row) << int(c.h) << "," << int(c.d);
    }
}

TEST(MoveAnimationTables, EachMildAngleHasItsSpriteAndItsShiftBackToTheBow) {
    struct Case {
        int angle;
        std::uint8_t list;
        std::uint16_t frame;
        int column, row;
        std::uint8_t marker;
    };
    const Case cases[] = {
        {340, 1, 0, 1, 0, 0},          {20, 1, 1, 1, 0, 0},           {200, 1, 2, 0, 0, 4},
        {160, 1, 3, 0, 0, 4},          {110, 2, 0, 0, 1, 2},          {70, 2, 1, 0, 1, 2},
        {250, 2, 2, 0, 0, 6},          {290, 2, 3, 0, 0, 6},          {0, 0, NoTurnFrame, 0, 0, 0},
        {45, 0, NoTurnFrame, 0, 0, 0}, {90, 0, NoTurnFrame, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle));
        EXPECT_EQ(TurnFrameSprite(c.angle).List, c.list);
        EXPECT_EQ(TurnFrameSprite(c.angle).Frame, c.frame);
        const TurnFrameShift s = TurnFrameOffset(c.angle);
        EXPECT_EQ(s.Column, c.column);
        EXPECT_EQ(s.Row, c.row);
        EXPECT_EQ(s.MarkerHeading, c.marker);
    }
}

TEST(MoveAnimationTables, ADiagonalShipsBlockStartsWhereItsSecondCellLies) {
    const int saved = TileSize;
    TileSize = TS;
    struct Case {
        std::uint8_t heading;
        int x, y;
        std::uint16_t frame;
    };
    const Case cases[] = {{1, 100 - TS, 200 - TS, 1}, {3, 100, 200 - TS, 2}, {5, 100, 200, 3}, {7, 100 - TS, 200, 0}};
    for (const Case& c : cases) {
        const PixelPoint o = DiagonalBlockOrigin(c.heading, 100, 200);
        EXPECT_EQ(o.x, c.x) << int(c.heading);
        EXPECT_EQ(o.y, c.y) << int(c.heading);
        EXPECT_EQ(DiagonalFrame(c.heading), c.frame);
    }
    EXPECT_EQ(DiagonalFrame(0), NoTurnFrame);
    TileSize = static_cast<std::uint16_t>(saved);
}

class MoveAnimationView : public GameScreenTest {
protected:
    void SetUp() override {
        Frames.clear();
        Routines.clear();
        MoveAnimationTrace = Record;
        savedFrames_ = {TurnFrameImages[0], TurnFrameImages[1], TurnFrameImages[2]};
        savedMarkers_ = MarkerImages2;
        savedFlags_ = TinyFlagImages;
    }
    void TearDown() override {
        MoveAnimationTrace = nullptr;
        Frames.clear();
        for (int i = 0; i < 3; ++i) TurnFrameImages[i] = savedFrames_[i];
        MarkerImages2 = savedMarkers_;
        TinyFlagImages = savedFlags_;
        if (!root_.empty()) kit::DataPath::SetRoot(root_);
        GameScreenTest::TearDown();
    }
    void Screen() {
        StartScreen(1366, 768, 10, 8);
        GlobalConfig.BigShipHeadingRule = {1, 1, 1};
        MapCols = MapRows = 20;
        FillFlat(TurnFrameImages[0], DiagonalProbe, 2 * TS, 2 * TS, true, 72);
        FillFlat(TurnFrameImages[1], AcrossProbe, 2 * TS, TS, true, 72);
        FillFlat(TurnFrameImages[2], DownProbe, TS, 2 * TS, true, 72);
        MarkerImages2 = kit::ImageList(14, 10, true);
        TinyFlagImages = kit::ImageList(12, 9, true);
        PlayerNation = 1;
    }
    UnitObject& Place(UnitId id, int type, int x, int y, int heading) {
        UnitObject& u = UnitObjects[id];
        u.InUse = 1;
        u.TypeId = static_cast<std::uint8_t>(type);
        u.Heading = static_cast<std::uint8_t>(heading);
        u.Visible = 1;
        u.PictureRow = UnitTypes[type].PictureRow;
        u.PieceRow = UnitTypes[type].PieceRow;
        Put(id, x, y);
        if (IsTwoCellType(type)) {
            UnitObject& c = UnitObjects[CompanionIdOf(id)];
            c.TypeId = u.TypeId;
            c.Heading = u.Heading;
            c.Visible = 1;
            c.PictureRow = static_cast<std::uint16_t>(u.PictureRow + 1);
            int cx = 0, cy = 0;
            CompanionCell(x, y, heading, cx, cy);
            Put(CompanionIdOf(id), cx, cy);
        }
        return u;
    }
    static void Put(UnitId id, int x, int y) {
        UnitObject& u = UnitObjects[id];
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Background = MapCells[x][y];
        MapCells[x][y] = id;
    }
    // One step of the unit toward direction d.
    static void Step(UnitId id, std::uint8_t d) {
        UnitObject& u = UnitObjects[id];
        const HeadingStep v = HeadingVector(d);
        AnimateMoveStep(id, u.X, u.Y, true, u.Heading, d, u.Y, u.X, u.Y + v.dy, u.X + v.dx);
        EXPECT_EQ(MapInvariantViolation(), "");
    }
    static int Px(int column) { return (column - 1) * TS; }
    static kit::Color Pixel(const kit::Bitmap& b, int x, int y) { return b.GetPixel(x, y); }
    static int ClassBase(int type) { return (UnitTypes[type].CompanionRow - 100) * 4; }

    std::string root_;

private:
    std::array<kit::ImageList, 3> savedFrames_;
    kit::ImageList savedMarkers_, savedFlags_;
};

TEST_F(MoveAnimationView, ACruiserTurningSouthShowsTheTwentyDegreeFrameThenTheSeventy) {
    Screen();
    Place(P1, 50, 4, 4, 0);
    Step(P1, 2);
    ASSERT_EQ(Frames.size(), 2u);
    const int base = ClassBase(50);
    // 20 degrees across cells 3..4 of row 4: drawn one cell left of the bow.
    EXPECT_EQ(Pixel(Frames[0], Px(3) + 2, Px(4) + 2), Flat(AcrossProbe, base + 1));
    EXPECT_EQ(Pixel(Frames[0], Px(3) + 2 * TS - 3, Px(4) + TS - 3), Flat(AcrossProbe, base + 1));
    // 70 degrees down rows 4..5 of column 4: drawn one cell above the new bow.
    EXPECT_EQ(Pixel(Frames[1], Px(4) + 2, Px(4) + 2), Flat(DownProbe, base + 1));
    EXPECT_EQ(Pixel(Frames[1], Px(4) + TS - 3, Px(4) + 2 * TS - 3), Flat(DownProbe, base + 1));
    // The first frame is erased before the second: no part of it is left in column 3.
    EXPECT_NE(Pixel(Frames[1], Px(3) + 2, Px(4) + 2), Flat(AcrossProbe, base + 1));
    // The bow ends on (4, 5) heading south, its second cell on (4, 4).
    const kit::Bitmap& after = Form1->EKR.Surface();
    const int row = UnitObjects[P1].PictureRow;
    EXPECT_EQ(Pixel(after, Px(4) + 32, Px(5) + 32), Flat(5, row * 8 + 2));
    EXPECT_EQ(Pixel(after, Px(4) + 32, Px(4) + 32), Flat(5, (row + 1) * 8 + 2));
}

TEST_F(MoveAnimationView, ACruiserGoingStraightSouthShowsItselfAtAThirdAndTwoThirdsOfTheStep) {
    Screen();
    Place(P1, 50, 4, 4, 2);
    Step(P1, 2);
    ASSERT_EQ(Frames.size(), 2u);
    const int row = UnitObjects[P1].PictureRow;
    const kit::Color bow = Flat(5, row * 8 + 2), stern = Flat(5, (row + 1) * 8 + 2);
    // rnd(64 x 0.33) = 21 and rnd(64 x 0.66) = 42: the bow's sprite starts there, the second
    // cell's sprite ends just above it.
    for (int k = 0; k < 2; ++k) {
        const int shift = k == 0 ? 21 : 42;
        SCOPED_TRACE("frame " + std::to_string(k + 1));
        EXPECT_EQ(Pixel(Frames[k], Px(4) + 32, Px(4) + shift), bow);
        EXPECT_EQ(Pixel(Frames[k], Px(4) + 32, Px(4) + shift - 1), stern);
        EXPECT_EQ(Pixel(Frames[k], Px(4) + 32, Px(3) + shift), stern);
        EXPECT_NE(Pixel(Frames[k], Px(4) + 32, Px(3) + shift - 1), stern);
    }
}

TEST_F(MoveAnimationView, ADestroyerMovingDiagonallyShowsOneHalfwayFrameAndRepaintsBothCornerCells) {
    Screen();
    Place(P1, 40, 3, 3, 1);
    kit::Bitmap& surface = Form1->EKR.Surface();
    surface.Fill(kit::colors::Black);
    Step(P1, 1);
    ASSERT_EQ(Frames.size(), 1u);
    const int row = UnitObjects[P1].PictureRow;
    EXPECT_EQ(Pixel(Frames[0], Px(3) + 32, Px(3) + 32), Flat(5, row * 8 + 1));
    // The corner cell (3, 4) is not repainted yet while the frame shows.
    EXPECT_EQ(Pixel(Frames[0], Px(3) + 10, Px(4) + 10), kit::colors::Black);
    // The corner cells (3, 4) and (4, 3) were under the half-way frame and are sea again; a
    // cell beyond them was never touched.
    EXPECT_NE(Pixel(surface, Px(3) + 40, Px(4) + 10), kit::colors::Black);
    EXPECT_NE(Pixel(surface, Px(4) + 10, Px(3) + 40), kit::colors::Black);
    EXPECT_EQ(Pixel(surface, Px(5) + 10, Px(5) + 10), kit::colors::Black);
    EXPECT_EQ(Pixel(surface, Px(4) + 32, Px(4) + 32), Flat(5, row * 8 + 1));
}

TEST_F(MoveAnimationView, ATurnOfMoreThanNinetyDegreesOrAComputerMoveShowsNoFrame) {
    Screen();
    struct Case {
        const char* what;
        UnitId id;
        int heading;
        std::uint8_t direction;
    };
    const Case cases[] = {
        {"135 degrees", P1, 0, 3},
        {"180 degrees", P1, 0, 4},
        {"135 degrees from a diagonal", P1, 1, 4},
        {"a computer ship", EnemyIdBase + 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapCells.Fill({});
        OverlayMap.Fill({});
        UnitObjects.Fill(UnitObject{});
        Frames.clear();
        Place(c.id, 50, 8, 5, c.heading);
        Step(c.id, c.direction);
        EXPECT_TRUE(Frames.empty());
    }
}

TEST_F(MoveAnimationView, AnAircraftOverAShipLiftsOffAndTheShipIsRepaintedUnderneath) {
    Screen();
    Place(P1, 40, 5, 5, 0);
    Place(P2, 80, 5, 5, 0);
    Step(P2, 0);
    EXPECT_EQ(MapCells[5][5], P1);
    EXPECT_EQ(Pixel(Form1->EKR.Surface(), Px(5) + 32, Px(5) + 32), Flat(5, UnitObjects[P1].PictureRow * 8));
}

// Real sprites of the data tree: each row is one step of a cruiser, from the picture before the
// step through its frames to the picture after it.
TEST_F(MoveAnimationView, TheFramesOfACruisersStepsLookLikeAShipGlidingAndTurning) {
    const std::string tree = std::string(ENGINE_DATA_DIR) + "/marvesh";
    SKIP_UNLESS_BUILT({"BMP/str64/MR_new.BMP"});
    Screen();
    root_ = kit::DataPath::Root();
    PrepareNavalSpriteLoad(tree);
    GlobalConfig.DataFileSuffix.clear();
    GlobalConfig.PictureFolderSuffix.clear();
    LoadSpriteSheets();
    LoadSeaTiles();
    CreateViewBitmaps();
    ASSERT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
    MapCols = MapRows = 20;
    CurrentMission.SeaStyle = 1;
    PlayerNation = 1;
    struct Case {
        int heading;
        std::uint8_t direction;
    };
    // A quarter turn, a straight run, onto a diagonal, a diagonal run, back onto a straight
    // heading, and a quarter turn on a diagonal.
    const Case cases[] = {{0, 2}, {2, 2}, {0, 1}, {1, 1}, {1, 0}, {1, 3}};
    const int tile = 4 * TS, columns = 4;
    kit::Bitmap strip(columns * tile, static_cast<int>(std::size(cases)) * tile, kit::colors::White);
    auto crop = [&](const kit::Bitmap& from, int column, int r) {
        strip.GetCanvas().CopyRect(kit::Rect{column * tile, r * tile, (column + 1) * tile, (r + 1) * tile}, from,
                                   kit::Rect{Px(4), Px(4), Px(4) + tile, Px(4) + tile});
    };
    int r = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("heading " + std::to_string(c.heading) + " direction " + std::to_string(c.direction));
        MapCells.Fill({});
        OverlayMap.Fill({});
        UnitObjects.Fill(UnitObject{});
        Place(P1, 50, 5, 5, c.heading).Armour = 3;
        if (c.heading % 2 == 1) RedrawUnitWithNeighbours(P1, false);
        RedrawTacticalMap();
        crop(Form1->EKR.Surface(), 0, r);
        Frames.clear();
        Step(P1, c.direction);
        EXPECT_EQ(Frames.size(), 2u);
        for (std::size_t k = 0; k < Frames.size() && k < 2; ++k) crop(Frames[k], 1 + static_cast<int>(k), r);
        crop(Form1->EKR.Surface(), 3, r);
        ++r;
    }
    const std::string path = SaveShot(strip, "move_animation_turn.png");
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
