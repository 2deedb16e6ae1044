#include "battle/movement_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "tests/battle/movement_fixture.h"

namespace movement_test {
namespace {

using Step = std::pair<int, int>;

constexpr Step AllSteps[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

std::vector<int> TurnSteps(std::uint8_t from, std::uint8_t to, int x = 0, int y = 0, int tx = 0, int ty = 0) {
    HeadingSteps out;
    out.Count = 9;
    HeadingTo(60001, x, y, out, from, to, tx, ty);
    std::vector<int> steps;
    for (int i = 1; i <= out.Count; ++i) steps.push_back(out.Steps[i]);
    return steps;
}

TEST(Headings, ATurnTakesTheShorterWayOneOctantAtATimeAndAHalfTurnGoesClockwise) {
    struct Case {
        std::uint8_t from, to;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {0, 4, {1, 2, 3, 4}}, {0, 5, {7, 6, 5}},    {0, 7, {7}}, {0, 0, {}}, {3, 7, {4, 5, 6, 7}}, {6, 1, {7, 0, 1}},
        {2, 0, {1, 0}},       {7, 3, {0, 1, 2, 3}}, {9, 2, {2}}, {0, 8, {}}, {200, 1, {1}},
    };
    for (const Case& c : cases) EXPECT_EQ(TurnSteps(c.from, c.to), c.steps) << int(c.from) << " -> " << int(c.to);
}

TEST(Headings, AComputedTargetHeadingIsTheOctantTowardTheTargetCell) {
    struct Case {
        int tx, ty;
        std::vector<int> steps;  // turning from east, standing at (5, 5)
    };
    const Case cases[] = {
        {6, 3, {7}}, {9, 9, {1}}, {5, 1, {7, 6}}, {1, 5, {1, 2, 3, 4}}, {2, 8, {1, 2, 3}}, {5, 5, {}}, {8, 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TurnSteps(0, ComputeHeading, 5, 5, c.tx, c.ty), c.steps) << c.tx << "," << c.ty;
}

class HeadingRule : public MovementTest {};

TEST_F(HeadingRule, ABigShipMayNotBeginAMoveBesideAsternInOpenSeaButMayLaterOn) {
    // The two forbidden first steps of each heading.
    const std::set<Step> forbidden[8] = {
        {{-1, -1}, {-1, 1}}, {{-1, 0}, {0, -1}}, {{-1, -1}, {1, -1}}, {{1, 0}, {0, -1}},
        {{1, -1}, {1, 1}},   {{0, 1}, {1, 0}},   {{-1, 1}, {1, 1}},   {{-1, 0}, {0, 1}},
    };
    for (std::uint8_t h = 0; h < 8; ++h) {
        SetUpOpenSea(20, 20);
        const UnitId ship = PutUnit(60001, Cruiser, 10, 10, h);
        for (const Step& s : AllSteps) {
            const bool allowed = forbidden[h].count(s) == 0;
            EXPECT_EQ(IsStepAllowedByHeading(s.first, s.second, 1, ship), allowed) << "heading " << int(h);
            EXPECT_EQ(IsStepAllowedByHeading(s.first, s.second, 0, ship), allowed) << "heading " << int(h);
            EXPECT_TRUE(IsStepAllowedByHeading(s.first, s.second, 2, ship)) << "heading " << int(h);
        }
    }
}

TEST_F(HeadingRule, PortsTheMapEdgeSmallShipsTheEditionSwitchAndSpaceLiftTheRule) {
    struct Case {
        const char* what;
        UnitTypeId type;
        int x, y;
        bool port, ruleOn, space;
    };
    const Case cases[] = {
        {"cruiser in open sea", Cruiser, 10, 10, false, true, false},
        {"cruiser on a port", Cruiser, 10, 10, true, true, false},
        {"cruiser in the first row", Cruiser, 10, 1, false, true, false},
        {"cruiser in the last column", Cruiser, 20, 10, false, true, false},
        {"destroyer in open sea", Destroyer, 10, 10, false, true, false},
        {"rule off for the edition", Cruiser, 10, 10, false, false, false},
        {"space program", Cruiser, 10, 10, false, true, true},
    };
    for (const Case& c : cases) {
        SetUpOpenSea(20, 20);
        GlobalConfig.BigShipHeadingRule = {1, 1, c.ruleOn ? std::uint8_t(1) : std::uint8_t(0)};
        // An enemy-held port exempts as well as an own one.
        if (c.port) AddPort(c.x, c.y, 2);
        const UnitId ship = PutUnit(60001, c.type, c.x, c.y, 0);
        SpaceMode = c.space ? 1 : 0;
        const bool open = c.type == Cruiser && !c.port && c.ruleOn && !c.space && c.x == 10 && c.y == 10;
        EXPECT_EQ(IsStepAllowedByHeading(-1, -1, 1, ship), !open) << c.what;
        EXPECT_EQ(IsOnPortCell(ship), c.port) << c.what;
    }
}

TEST_F(HeadingRule, AHeadingAboveSevenIsReadModuloEightAndABadIdIsARangeError) {
    const UnitId ship = PutUnit(60001, Cruiser, 10, 10, 8);
    EXPECT_FALSE(IsStepAllowedByHeading(-1, -1, 1, ship));
    EXPECT_TRUE(IsStepAllowedByHeading(-1, 0, 1, ship));
    UnitObjects[ship].Heading = 255;  // 255 mod 8 = 7
    EXPECT_FALSE(IsStepAllowedByHeading(0, 1, 1, ship));
    EXPECT_THROW(IsStepAllowedByHeading(0, 1, 1, 60401), RangeError);
    EXPECT_THROW(IsOnMapEdge(0), RangeError);
}

TEST_F(HeadingRule, APortListWithABadCountIsReadNoFurtherThanItsTwentyFivePorts) {
    AddPort(4, 4, 1);
    PortList[0].X = 200;
    const UnitId ship = PutUnit(60001, Cruiser, 4, 4, 0);
    EXPECT_TRUE(IsOnPortCell(ship));
    UnitObjects[ship].X = 9;
    EXPECT_FALSE(IsOnPortCell(ship));
}

class PathSearch : public MovementTest {
protected:
    // The searched path as (column, row, direction) entries 1..n; n stops at the first column 0.
    std::vector<std::array<int, 3>> Steps(const MovePathRecord& p) {
        std::vector<std::array<int, 3>> out;
        for (int i = 1; i <= 10 && p[i].Column != 0; ++i) out.push_back({p[i].Column, p[i].Row, p[i].Direction});
        return out;
    }
};

TEST_F(PathSearch, TheFewestStepsWinAndTiesGoByTheExpansionOrder) {
    const UnitId ship = PutUnit(60001, Destroyer, 10, 10, 0, 4);
    ReachWindow.Fill(1);
    struct Case {
        int tx, ty;
        std::vector<std::array<int, 3>> steps;
    };
    const Case cases[] = {
        {11, 8, {{11, 9, 7}, {11, 8, 6}}},     // north-east, then north
        {12, 10, {{11, 10, 0}, {12, 10, 0}}},  // east, east
        {9, 11, {{9, 11, 3}}},
        {10, 6, {{10, 9, 6}, {10, 8, 6}, {10, 7, 6}, {10, 6, 6}}},
    };
    for (const Case& c : cases) {
        MovePathRecord path;
        SearchPath(ship, 10, 10, path, 4, c.ty, c.tx);
        EXPECT_EQ(Steps(path), c.steps) << c.tx << "," << c.ty;
        EXPECT_EQ(path[0].Column, 10);
        EXPECT_EQ(path[0].Row, 10);
        EXPECT_EQ(path[0].Direction, c.steps.front()[2]);
    }
}

TEST_F(PathSearch, ATargetBeyondTheDepthOrOutsideTheReachGivesNoPath) {
    const UnitId ship = PutUnit(60001, Destroyer, 10, 10, 0, 4);
    ReachWindow.Fill(1);
    MovePathRecord path;
    path[5] = PathStep{3, 3, 3};  // left from an earlier search
    SearchPath(ship, 10, 10, path, 3, 10, 14);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(path[i].Column, 0) << i;
    EXPECT_EQ(path[0].Column, 10);
    EXPECT_EQ(path[0].Direction, 0);

    // Around a cell outside the reach: north-east, then south-east.
    ReachWindow[ReachIndex(1, 0)] = 0;
    SearchPath(ship, 10, 10, path, 3, 10, 12);
    EXPECT_EQ(Steps(path), (std::vector<std::array<int, 3>>{{11, 9, 7}, {12, 10, 1}}));
    ReachWindow.Fill(0);
    SearchPath(ship, 10, 10, path, 3, 10, 11);
    EXPECT_TRUE(Steps(path).empty());
}

TEST_F(PathSearch, ADepthAboveTenIsCutToTheWindowAndZeroOrLessFindsNothing) {
    SetUpOpenSea(40, 40);
    const UnitId ship = PutUnit(60001, Destroyer, 15, 15, 0, 30);
    ReachWindow.Fill(1);
    MovePathRecord path;
    SearchPath(ship, 15, 15, path, 30, 15, 25);
    EXPECT_EQ(Steps(path).size(), 10u);
    SearchPath(ship, 15, 15, path, 30, 15, 26);
    EXPECT_TRUE(Steps(path).empty());
    for (int depth : {0, -5}) {
        SearchPath(ship, 15, 15, path, depth, 15, 16);
        EXPECT_TRUE(Steps(path).empty()) << depth;
    }
    EXPECT_THROW(SearchPath(60401, 15, 15, path, 3, 15, 16), RangeError);
}

TEST_F(PathSearch, ACornerPieceAcrossADiagonalForcesAnOrthogonalDetour) {
    const UnitId ship = PutUnit(60001, Destroyer, 10, 10, 0, 3);
    // A cruiser heading south-east on (11, 10) with its second cell on (10, 9) lies across the
    // diagonal from (10, 10) to (11, 9).
    PutUnit(60002, Cruiser, 11, 10, 1);
    ReachWindow.Fill(1);
    MovePathRecord path;
    SearchPath(ship, 10, 10, path, 1, 9, 11);
    EXPECT_TRUE(Steps(path).empty());
    SearchPath(ship, 10, 10, path, 3, 9, 11);
    EXPECT_EQ(Steps(path), (std::vector<std::array<int, 3>>{{10, 9, 6}, {11, 9, 0}}));
    // The diagonals of the neighbouring squares stay open.
    SearchPath(ship, 10, 10, path, 1, 9, 9);
    EXPECT_EQ(Steps(path).size(), 1u);
}

TEST(MapClamps, ValuesAreRaisedToOneOrLoweredToTheMapSize) {
    StateScope state;
    MapCols = 30;
    MapRows = 12;
    struct Case {
        int v, x, y;
    };
    const Case cases[] = {{-4, 1, 1}, {0, 1, 1}, {1, 1, 1}, {12, 12, 12}, {13, 13, 12}, {31, 30, 12}, {999, 30, 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(ClampToMapX(c.v), c.x) << c.v;
        EXPECT_EQ(ClampToMapY(c.v), c.y) << c.v;
    }
}

class Repair : public MovementTest {};

TEST_F(Repair, TheFirstAuxiliaryBesideTheShipDecidesElseAnOwnPortUnderEitherCell) {
    struct Aux {
        int slot;
        UnitTypeId type;
        int x, y;
        bool inUse = true;
    };
    struct Case {
        const char* what;
        UnitTypeId shipType;
        std::vector<Aux> aux;
        int ownPortX = 0, enemyPortX = 0;  // a port in row 10 under the ship (11) or its second cell (10)
        int points;
    };
    // The ship stands on (11, 10) heading east; a two-cell ship's second cell is (10, 10).
    const Case cases[] = {
        {"light auxiliary beside", Cruiser, {{2, 90, 12, 11}}, 0, 0, 2},
        {"auxiliary ship beside", Cruiser, {{2, 93, 11, 9}}, 0, 0, 2},
        {"heavy auxiliary beside", Cruiser, {{2, 96, 12, 10}}, 0, 0, 3},
        {"another auxiliary type beside, on an own port", Cruiser, {{2, 91, 12, 9}}, 11, 0, 0},
        {"the lower slot decides", Cruiser, {{3, 91, 12, 9}, {5, 96, 12, 10}}, 0, 0, 0},
        {"the lower slot decides, whatever the cell order", Cruiser, {{3, 96, 12, 9}, {5, 90, 12, 10}}, 0, 0, 3},
        {"beside the second cell only", Cruiser, {{2, 96, 9, 11}}, 0, 0, 3},
        {"a destroyer has no second cell", Destroyer, {{2, 96, 9, 11}}, 0, 0, 0},
        {"two cells away", Cruiser, {{2, 96, 13, 10}}, 0, 0, 0},
        {"not in use", Cruiser, {{2, 96, 12, 10, false}}, 0, 0, 0},
        {"own port under the ship", Cruiser, {}, 11, 0, 2},
        {"own port under the second cell", Cruiser, {}, 10, 0, 2},
        {"own port under a destroyer's empty neighbour", Destroyer, {}, 10, 0, 0},
        {"enemy port", Cruiser, {}, 0, 11, 0},
        {"nothing", Cruiser, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUpOpenSea(20, 20);
        if (c.ownPortX) AddPort(c.ownPortX, 10, 1);
        if (c.enemyPortX) AddPort(c.enemyPortX, 10, 2);
        const UnitId ship = PutUnit(60001, c.shipType, 11, 10, 0);
        for (const Aux& a : c.aux) {
            const UnitId id = static_cast<UnitId>(PlayerIdBase + a.slot);
            PutUnit(id, a.type, a.x, a.y);
            UnitObjects[id].InUse = a.inUse;
        }
        EXPECT_EQ(FindRepairSource(ship), c.points) << c.what;
    }
}

TEST_F(Repair, AnAuxiliaryOffTheMapStandsBesideNobody) {
    const UnitId ship = PutUnit(60001, Destroyer, 1, 10, 0);
    // Not yet placed: column 0, which is one column from the ship in the first column.
    UnitObjects[60002].InUse = 1;
    UnitObjects[60002].TypeId = 96;
    UnitObjects[60002].Y = 10;
    PlayerUnitCount = 2;
    EXPECT_EQ(FindRepairSource(ship), 0);
}

TEST_F(Repair, AuxiliariesBeyondTheCountOrABadCountNeverRepair) {
    const UnitId ship = PutUnit(60001, Cruiser, 11, 10, 0);
    PutUnit(60007, 96, 12, 10);
    PlayerUnitCount = 6;
    EXPECT_EQ(FindRepairSource(ship), 0) << "slot 7 lies beyond the count";
    // A computer auxiliary beside the ship is not the player's, whatever the count says.
    PutUnit(60201, 96, 12, 11);
    UnitObjects[60007].InUse = 0;
    PlayerUnitCount = 250;
    EXPECT_EQ(FindRepairSource(ship), 0);
    EXPECT_THROW(FindRepairSource(60401), RangeError);
}

TEST_F(Repair, TheSpaceProgramAlsoRepairsFromWarstarsAndStationsWithItsOwnPoints) {
    struct Case {
        UnitTypeId repairer;  // 0: none beside
        bool ownStation;
        int points, source;
    };
    const Case cases[] = {
        {35, false, 3, 35}, {39, false, 3, 35}, {90, false, 3, 90}, {93, false, 3, 93},
        {96, false, 4, 96}, {91, true, 0, 0},   {0, true, 3, 1},    {0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SetUpOpenSea(20, 20);
        SpaceMode = 1;
        if (c.ownStation) AddPort(10, 10, 1);
        const UnitId ship = PutUnit(60001, Cruiser, 11, 10, 0);
        if (c.repairer) PutUnit(60002, c.repairer, 12, 11);
        const SpaceRepairSource r = SpaceFindRepairSource(ship);
        EXPECT_EQ(r.Points, c.points) << int(c.repairer);
        EXPECT_EQ(r.Source, c.source) << int(c.repairer);
        EXPECT_EQ(FindRepairSource(ship), c.points) << int(c.repairer);
    }
}

}  // namespace
}  // namespace movement_test
