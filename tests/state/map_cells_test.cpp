#include "state/map_cells.h"

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/map_grid.h"
#include "tests/support/state_scope.h"

namespace {

struct Expect {
    std::uint16_t code;
    unsigned tileClass, family, landSet, baseTile, objectClass, portKind, rangeMark, coverage, corner, isLand;
};

class MapCellsTest : public ::testing::Test {
protected:
    void SetUp() override { ClearGameState(); }
    StateScope state_;
};

TEST_F(MapCellsTest, NavalCodes) {
    SpaceMode = 0;
    const Expect cases[] = {
        //  code  class fam land base obj port range cov corner land
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},         {37000, 370, 10, 11, 0, 0, 0, 0, 0, 0, 1},
        {3800, 38, 1, 0, 0, 38, 2, 0, 0, 0, 0},    {3850, 38, 1, 0, 0, 38, 2, 1, 0, 0, 0},
        {1234, 12, 0, 0, 12, 0, 0, 0, 3, 4, 0},    {57123, 571, 15, 16, 0, 0, 0, 0, 2, 3, 1},
        {3700, 37, 1, 0, 0, 37, 1, 0, 0, 0, 0},    {25599, 255, 6, 0, 0, 255, 0, 1, 4, 9, 0},
        {51900, 519, 14, 15, 1, 0, 0, 0, 0, 0, 1},
    };
    for (const Expect& e : cases) {
        MapCells[7][9] = e.code;
        DecodeTerrainCell(7, 9);
        const DecodedCellRecord& d = DecodedCell;
        EXPECT_EQ(d.TileClass, e.tileClass) << e.code;
        EXPECT_EQ(d.Family, e.family) << e.code;
        EXPECT_EQ(d.LandSet, e.landSet) << e.code;
        EXPECT_EQ(d.BaseTile, e.baseTile) << e.code;
        EXPECT_EQ(d.ObjectClass, e.objectClass) << e.code;
        EXPECT_EQ(d.PortKind, e.portKind) << e.code;
        EXPECT_EQ(d.RangeMark, e.rangeMark) << e.code;
        EXPECT_EQ(d.CoverageMark, e.coverage) << e.code;
        EXPECT_EQ(d.CornerDigit, e.corner) << e.code;
        EXPECT_EQ(d.IsLand, e.isLand) << e.code;
    }
}

TEST(MapCellCodes, DigitsAndRangesOfACode) {
    struct Case {
        MapCellCode code;
        int cls, tens, ones, family, coverage, range;
    };
    // A marked cell's tens digit reads 5..9 and keeps its coverage mark.
    const Case cases[] = {
        {1234, 12, 3, 4, 0, 3, 0},
        {1284, 12, 8, 4, 0, 3, 1},
        {57123, 571, 2, 3, 15, 2, 0},
        {3850, 38, 5, 0, 1, 0, 1},
        {37000 + RangeMarkStep, 370, 5, 0, 10, 0, 1},
    };
    for (const Case& c : cases) {
        const CellCodeDigits d = SplitCellCode(c.code);
        EXPECT_EQ(d.Class, c.cls) << c.code;
        EXPECT_EQ(d.Tens, c.tens) << c.code;
        EXPECT_EQ(d.Ones, c.ones) << c.code;
        EXPECT_EQ(d.Family, c.family) << c.code;
        EXPECT_EQ(d.Coverage, c.coverage) << c.code;
        EXPECT_EQ(d.Range, c.range) << c.code;
    }
    struct Range {
        long code;
        bool terrain, unit;
    };
    for (const Range r :
         {Range{0, true, false}, Range{59900, true, false}, Range{59901, false, false}, Range{60000, false, false},
          Range{60001, false, true}, Range{60400, false, true}, Range{60401, false, false}}) {
        EXPECT_EQ(IsTerrainCode(r.code), r.terrain) << r.code;
        EXPECT_EQ(IsUnitCode(r.code), r.unit) << r.code;
    }
}

TEST_F(MapCellsTest, UnitCellDecodesItsBackground) {
    SpaceMode = 0;
    UnitObjects[60005].Background = 4012;
    MapCells[3][4] = 60005;
    DecodeTerrainCell(3, 4);
    EXPECT_EQ(DecodedCell.ObjectClass, 40);
    EXPECT_EQ(DecodedCell.PortKind, 4);
    EXPECT_EQ(DecodedCell.CoverageMark, 1);
    EXPECT_EQ(DecodedCell.CornerDigit, 2);
}

TEST_F(MapCellsTest, RangeErrors) {
    SpaceMode = 0;
    EXPECT_THROW(DecodeTerrainCell(0, 5), RangeError);
    EXPECT_THROW(DecodeTerrainCell(5, 101), RangeError);
    MapCells[5][5] = 25600;  // object class 256
    EXPECT_THROW(DecodeTerrainCell(5, 5), RangeError);
    MapCells[5][5] = 60401;
    EXPECT_THROW(DecodeTerrainCell(5, 5), RangeError);
    // Beyond the running map size but inside the grid decodes normally.
    MapCols = 20;
    MapCells[50][50] = 1234;
    EXPECT_NO_THROW(DecodeTerrainCell(50, 50));
    EXPECT_EQ(DecodedCell.BaseTile, 12);
}

TEST_F(MapCellsTest, SpaceCodes) {
    SpaceMode = 1;
    struct SpaceExpect {
        std::uint16_t code;
        unsigned landSet, objectClass, portKind, isLand, dark, grey;
    };
    const SpaceExpect cases[] = {
        {37000, 0, 0, 0, 1, 0, 1},   {37500, 50, 0, 0, 1, 1, 0}, {40000, 75, 0, 0, 1, 0, 0},
        {3800, 0, 38, 2, 0, 0, 0},   {51000, 0, 0, 0, 0, 0, 0},  // classes 510..554 give nothing
        {55900, 9, 0, 0, 1, 1, 0},                               // class 559
        {60900, 59, 0, 0, 0, 0, 0},                              // not reachable: codes at 60000 name units
        {29600, 185, 0, 0, 1, 0, 0},                             // class 296, family 8
        {56400, 14, 0, 0, 1, 0, 1},
    };
    for (const SpaceExpect& e : cases) {
        if (e.code >= 60000) continue;
        MapCells[2][2] = e.code;
        DecodeTerrainCell(2, 2);
        EXPECT_EQ(DecodedCell.LandSet, e.landSet) << e.code;
        EXPECT_EQ(DecodedCell.ObjectClass, e.objectClass) << e.code;
        EXPECT_EQ(DecodedCell.PortKind, e.portKind) << e.code;
        EXPECT_EQ(DecodedCell.IsLand, e.isLand) << e.code;
        EXPECT_EQ(DecodedCell.DarkLand, e.dark) << e.code;
        EXPECT_EQ(DecodedCell.GreyLand, e.grey) << e.code;
    }
    MapCells[2][2] = 36700;  // class 367: land set 256
    EXPECT_THROW(DecodeTerrainCell(2, 2), RangeError);
}

TEST_F(MapCellsTest, OverlayPieces) {
    OverlayMap[4][4] = 1357;
    DecodeOverlayCell(4, 4);
    const OverlayPiece& a = DecodedOverlay.Entries[1];
    EXPECT_EQ(a.Code, 13);
    EXPECT_EQ(a.PieceRow, 1);
    EXPECT_EQ(a.Corner, 3);
    EXPECT_EQ(a.Hidden, 1);
    EXPECT_EQ(a.EnemyPiece, 0);
    const OverlayPiece& b = DecodedOverlay.Entries[2];
    EXPECT_EQ(b.Code, 57);
    EXPECT_EQ(b.PieceRow, 0);
    EXPECT_EQ(b.Corner, 3);
    EXPECT_EQ(b.Hidden, 0);
    EXPECT_EQ(b.EnemyPiece, 1);

    OverlayMap[4][4] = 0;
    DecodeOverlayCell(4, 4);
    EXPECT_EQ(DecodedOverlay.Entries[1].Hidden, 0);
    EXPECT_EQ(DecodedOverlay.Entries[2].Code, 0);

    OverlayMap[4][4] = 10000;  // first code 100
    EXPECT_THROW(DecodeOverlayCell(4, 4), RangeError);
    OverlayMap[4][4] = 1219;  // units digit 9
    EXPECT_THROW(DecodeOverlayCell(4, 4), RangeError);
    EXPECT_THROW(DecodeOverlayCell(101, 1), RangeError);
}

}  // namespace
