#include "state/range_masks.h"

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/map_grid.h"
#include "tests/support/state_scope.h"

namespace {

int Cells(int radius) {
    int n = 0;
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy) n += RangeMasks[radius][dx][dy];
    return n;
}

class RangeMasksTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        ClearGameState();
    }
    StateScope state_;
};

TEST_F(RangeMasksTest, CellCountsAndShapes) {
    BuildRangeMasks();
    const int counts[] = {5, 9, 13, 21, 25, 37};
    for (int r = 0; r <= 5; ++r) EXPECT_EQ(Cells(r), counts[r]) << r;
    EXPECT_EQ(RangeMasks[0][1][1], 0);
    EXPECT_EQ(RangeMasks[2][2][0], 1);
    EXPECT_EQ(RangeMasks[2][1][1], 1);
    EXPECT_EQ(RangeMasks[3][2][2], 0);
    EXPECT_EQ(RangeMasks[3][2][1], 1);
    EXPECT_EQ(RangeMasks[5][3][1], 1);
    EXPECT_EQ(RangeMasks[5][3][2], 0);
    EXPECT_EQ(RangeMasks[5][-2][-3], 0);
    EXPECT_EQ(RangeMasks[5][2][2], 1);

    SpaceMode = 1;
    BuildRangeMasks();
    EXPECT_EQ(Cells(4), 37);
    EXPECT_EQ(Cells(3), 21);
    EXPECT_EQ(Cells(5), 37);
}

TEST_F(RangeMasksTest, ARadarRangeAboveFiveTakesTheWidestMask) {
    BuildRangeMasks();
    struct Case {
        int range, mask;
    };
    const Case cases[] = {{0, 0}, {3, 3}, {5, 5}, {6, 5}, {9, 5}, {255, 5}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(&RangeMaskFor(c.range), &RangeMasks[c.mask]) << c.range;
}

TEST_F(RangeMasksTest, GridMarks) {
    MapCols = 40;
    MapRows = 40;
    ClearMapLayers();
    struct Mark {
        int x, y, mark;
    };
    const Mark marks[] = {{3, 3, 3}, {9, 3, 12}, {3, 9, 21},  {9, 9, 30},   {5, 7, 0},
                          {6, 1, 1}, {1, 6, 2},  {18, 5, 10}, {27, 36, 30}, {12, 18, 21}};
    for (const Mark& m : marks) EXPECT_EQ(MapLayers[4][m.x][m.y], m.mark) << m.x << "," << m.y;
}

TEST_F(RangeMasksTest, ClearingFollowsTheSizeInForce) {
    MapCols = 10;
    MapRows = 10;
    MapCells[5][5] = 1234;
    MapCells[20][20] = 1234;
    OverlayMap[5][5] = 1357;
    MapLayers[3][5][5] = 905;
    ScrollX = 7;
    ScrollY = 8;
    ClearMapLayers();
    EXPECT_EQ(MapCells[5][5], 0);
    EXPECT_EQ(OverlayMap[5][5], 0);
    EXPECT_EQ(MapLayers[3][5][5], 0);
    EXPECT_EQ(MapCells[20][20], 1234);  // beyond the old size: neither cleared nor marked
    EXPECT_EQ(MapLayers[4][18][18], 0);
    EXPECT_EQ(MapLayers[4][9][3], 12);
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(ScrollY, 0);

    MapCols = 0;
    MapCells[1][1] = 77;
    ScrollX = 3;
    ClearMapLayers();
    EXPECT_EQ(MapCells[1][1], 77);
    EXPECT_EQ(ScrollX, 0);
}

TEST_F(RangeMasksTest, SpaceGridInMapCells) {
    SpaceMode = 1;
    MapCols = 20;
    MapRows = 20;
    MapLayers[4][3][3] = 99;
    ClearMapLayers();
    EXPECT_EQ(MapCells[8][3], 4100);
    EXPECT_EQ(MapCells[3][16], 4200);
    EXPECT_EQ(MapCells[8][16], 4300);
    EXPECT_EQ(MapCells[16][8], 4300);
    EXPECT_EQ(MapCells[3][3], 0);
    EXPECT_EQ(MapLayers[4][3][3], 99);  // no grid-mark layer in space
}

}  // namespace
