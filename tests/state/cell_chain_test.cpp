// The chain of units on one cell: an aircraft back over a ship, a unit taken out from under
// another, marks reaching the terrain at the bottom, and chains a corrupt state could hold.
#include <gtest/gtest.h>

#include "state/cell_chain.h"
#include "state/checked_array.h"
#include "state/map_cells.h"
#include "tests/support/state_scope.h"

namespace {

class CellChain : public ::testing::Test {
protected:
    StateScope state;
    static constexpr UnitId Ship = 60003, Aircraft = 60012, Other = 60205;
    static constexpr MapCellCode Sea = 100;  // class 1, no marks

    void SetUp() override {
        MapCells[4][5] = Aircraft;  // the aircraft on top, over the ship, over the sea
        UnitObjects[Aircraft] = UnitObject{};
        UnitObjects[Aircraft].InUse = 1;
        UnitObjects[Aircraft].Background = Ship;
        UnitObjects[Ship] = UnitObject{};
        UnitObjects[Ship].InUse = 1;
        UnitObjects[Ship].Background = Sea;
    }
};

TEST_F(CellChain, TheBottomIsTheTerrainUnderEveryUnitOfTheCell) {
    EXPECT_EQ(BottomTerrainCode(4, 5), Sea);
    EXPECT_EQ(&BottomTerrainWord(4, 5), &UnitObjects[Ship].Background);
    MapCells[6][6] = 250;
    EXPECT_EQ(&BottomTerrainWord(6, 6), &MapCells[6][6]);
    EXPECT_TRUE(IsUnitInChain(Ship, 4, 5));
    EXPECT_TRUE(IsUnitInChain(Aircraft, 4, 5));
    EXPECT_FALSE(IsUnitInChain(Other, 4, 5));
}

TEST_F(CellChain, AUnitIsTakenOutWhereverItSits) {
    struct Case {
        UnitId taken;
        MapCellCode word;       // MapCells afterwards
        MapCellCode remaining;  // Background of the unit left on the cell
    };
    for (const Case c : {Case{Aircraft, Ship, Sea}, Case{Ship, Aircraft, Sea}}) {
        SetUp();
        ASSERT_TRUE(TakeUnitFromChain(c.taken, 4, 5));
        EXPECT_EQ(MapCells[4][5], c.word) << c.taken;
        const UnitId left = c.taken == Aircraft ? Ship : Aircraft;
        EXPECT_EQ(UnitObjects[left].Background, c.remaining) << c.taken;
        EXPECT_FALSE(IsUnitInChain(c.taken, 4, 5));
    }
    EXPECT_FALSE(TakeUnitFromChain(Other, 4, 5));
    EXPECT_EQ(MapCells[4][5], Aircraft);
}

TEST_F(CellChain, TheDecoderReadsTheBottomOfTheChain) {
    UnitObjects[Ship].Background = 100 + 5 * 10;  // sea inside a shown reach
    DecodeTerrainCell(4, 5);
    EXPECT_EQ(DecodedCell.RangeMark, 1);
    EXPECT_EQ(DecodedCell.TileClass, 1u);
}

TEST_F(CellChain, ACorruptChainRaisesARangeErrorInsteadOfWalkingOff) {
    UnitObjects[Ship].Background = Aircraft;  // a loop
    EXPECT_THROW(BottomTerrainCode(4, 5), RangeError);
    UnitObjects[Ship].Background = 60401;  // no unit id
    EXPECT_THROW(BottomTerrainCode(4, 5), RangeError);
    EXPECT_THROW(BottomTerrainCode(0, 5), RangeError);
}

}  // namespace
