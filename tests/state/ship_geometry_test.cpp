#include "state/ship_geometry.h"

#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"

namespace {

TEST(ShipGeometry, HeadingVectorsAndCompanionsRunClockwiseFromEast) {
    // Rows grow downwards: south is row + 1. The companion lies one step behind the bow.
    struct Case {
        int heading, dx, dy, cx, cy;
    };
    const Case cases[] = {
        {0, 1, 0, 9, 10},   {1, 1, 1, 9, 9},     {2, 0, 1, 10, 9},   {3, -1, 1, 11, 9},
        {4, -1, 0, 11, 10}, {5, -1, -1, 11, 11}, {6, 0, -1, 10, 11}, {7, 1, -1, 9, 11},
        {8, 1, 0, 9, 10},   {-1, 1, -1, 9, 11},  // taken modulo 8
    };
    for (const Case& c : cases) {
        const HeadingStep s = HeadingVector(c.heading);
        EXPECT_EQ(s.dx, c.dx) << c.heading;
        EXPECT_EQ(s.dy, c.dy) << c.heading;
        int cx = 0, cy = 0;
        CompanionCell(10, 10, c.heading, cx, cy);
        EXPECT_EQ(cx, c.cx) << c.heading;
        EXPECT_EQ(cy, c.cy) << c.heading;
    }
}

TEST(ShipGeometry, ADiagonalShipReachesIntoTheOtherTwoCellsOfItsSquare) {
    // Each corner cell names the corner of its own that the hull crosses: 1 top left, 2 top
    // right, 3 bottom right, 4 bottom left.
    struct Case {
        std::uint8_t heading;
        HeadingNeighbour first, second;
    };
    const Case cases[] = {
        {1, {9, 10, 2}, {10, 9, 4}},
        {3, {10, 9, 3}, {11, 10, 1}},
        {5, {10, 11, 2}, {11, 10, 4}},
        {7, {9, 10, 3}, {10, 11, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("heading " + std::to_string(c.heading));
        std::array<HeadingNeighbour, 2> out;
        ASSERT_TRUE(HeadingNeighbours(10, 10, c.heading, out));
        const HeadingNeighbour expected[2] = {c.first, c.second};
        int cx = 0, cy = 0;
        CompanionCell(10, 10, c.heading, cx, cy);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(out[k].x, expected[k].x) << k;
            EXPECT_EQ(out[k].y, expected[k].y) << k;
            EXPECT_EQ(out[k].corner, expected[k].corner) << k;
            // The cell shares a column with one of the ship's cells and a row with the other.
            EXPECT_TRUE((out[k].x == 10 && out[k].y == cy) || (out[k].x == cx && out[k].y == 10)) << k;
        }
    }
    for (std::uint8_t h : {0, 2, 4, 6}) {
        std::array<HeadingNeighbour, 2> out{{{1, 2, 3}, {4, 5, 6}}};
        EXPECT_FALSE(HeadingNeighbours(10, 10, h, out)) << int(h);
        EXPECT_EQ(out[0].x, 1) << "left untouched";
        EXPECT_EQ(out[1].corner, 6) << "left untouched";
    }
    EXPECT_EQ(CompanionIdOf(60005), 60105);
    EXPECT_EQ(MainIdOfCompanion(60305), 60205);
}

TEST(ShipGeometry, TypeCategoriesAtTheirBounds) {
    struct Case {
        int type;
        bool twoCell, aircraft, installation, artillery, radar;
    };
    const Case cases[] = {
        {49, false, false, false, false, false},  {50, true, false, false, false, false},
        {79, true, false, false, false, false},   {80, false, true, false, false, false},
        {89, false, true, false, false, false},   {90, false, false, false, false, false},
        {100, false, false, true, true, false},   {106, false, false, true, true, false},
        {107, false, false, true, false, true},   {109, false, false, true, false, true},
        {110, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsTwoCellType(c.type), c.twoCell) << c.type;
        EXPECT_EQ(IsAircraftType(c.type), c.aircraft) << c.type;
        EXPECT_EQ(IsPortInstallationType(c.type), c.installation) << c.type;
        EXPECT_EQ(IsPortArtilleryType(c.type), c.artillery) << c.type;
        EXPECT_EQ(IsRadarType(c.type), c.radar) << c.type;
    }
    // Each range test agrees with the category of the type table.
    struct Range {
        bool (*test)(int);
        int category;
    };
    const Range ranges[] = {{IsTransportType, 0},  {IsSubmarineType, 1}, {IsDestroyerType, 4}, {IsCruiserType, 5},
                            {IsBattleshipType, 6}, {IsCarrierType, 7},   {IsAircraftType, 8},  {IsAuxiliaryType, 9}};
    const std::uint8_t savedSpace = SpaceMode;
    SpaceMode = 0;
    for (const Range& r : ranges)
        for (int t = 0; t <= 109; ++t) EXPECT_EQ(r.test(t), CategoryOfType(t) == r.category) << t;
    SpaceMode = 1;
    for (int t = 0; t <= 109; ++t) EXPECT_EQ(IsWarstarType(t), CategoryOfType(t) == 10) << t;
    SpaceMode = savedSpace;

    // The naval classes with two-cell pictures are all ships the rules put on two cells.
    FillNavalUnitTypeTable();
    for (int t = 0; t <= 150; ++t) EXPECT_TRUE(!HasTwoCellPictures(t) || IsTwoCellType(t)) << t;
}

TEST(ShipGeometry, OnMapFollowsTheRunningMapAndNeverLeavesTheGrid) {
    const int savedCols = MapCols, savedRows = MapRows;
    MapCols = 20;
    MapRows = 15;
    struct Case {
        int x, y;
        bool onMap, onGrid;
    };
    const Case cases[] = {
        {1, 1, true, true},   {20, 15, true, true}, {21, 1, false, true},    {1, 16, false, true},
        {0, 5, false, false}, {5, 0, false, false}, {100, 100, false, true}, {101, 1, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsOnMap(c.x, c.y), c.onMap) << c.x << "," << c.y;
        EXPECT_EQ(IsOnGrid(c.x, c.y), c.onGrid) << c.x << "," << c.y;
    }
    MapCols = MapRows = 120;  // a size the reader never sets: the grid still bounds the map
    EXPECT_TRUE(IsOnMap(100, 100));
    EXPECT_FALSE(IsOnMap(101, 50));
    MapCols = savedCols;
    MapRows = savedRows;
}

}  // namespace

TEST(ShipGeometry, SecondCellIdsAreTheSlotsOfBothSidesPlusAHundred) {
    struct Case {
        long id;
        bool companion;
    };
    for (const Case c :
         {Case{60001, false}, Case{60100, false}, Case{60101, true}, Case{60189, true}, Case{60200, true},
          Case{60201, false}, Case{60300, false}, Case{60301, true}, Case{60400, true}})
        EXPECT_EQ(IsCompanionId(c.id), c.companion) << c.id;
}
