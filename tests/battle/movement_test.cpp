// One unit's move over a small sea: the target chosen toward the destination, the nearest
// reachable cell, the computer's spacing, the steps of single and two-cell units along a path,
// stacked units, the checks after a move and the pauses a player sees.
#include <gtest/gtest.h>

#include <string>

#include "battle/contacts.h"
#include "battle/movement.h"
#include "battle/movement_rules.h"
#include "platform/clock.h"
#include "state/cell_chain.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/ship_geometry.h"
#include "state/unit_types.h"
#include "tests/support/headless_scope.h"
#include "tests/support/map_invariants.h"
#include "tests/support/state_scope.h"

namespace {

constexpr UnitId P1 = PlayerIdBase + 1, P2 = PlayerIdBase + 2;
constexpr UnitId C1 = EnemyIdBase + 1, C2 = EnemyIdBase + 2;

class Movement : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Clock::SetVirtual(true);
        SpaceMode = 0;
        EditionIndex = 2;
        TileSize = 64;
        ViewCols = 10;
        ViewRows = 10;
        ScrollX = ScrollY = 0;
        FillNavalUnitTypeTable();
        MapCells.Fill({});
        OverlayMap.Fill({});
        MapLayers.Fill({});
        UnitObjects.Fill(UnitObject{});
        PortList.Fill(PortRecord{});
        ObjectiveBlocks.Fill(ObjectiveBlock{});
        MapCols = MapRows = 20;
        ReachWindow.Fill(0);
        MovePath.Fill(PathStep{});
        GlobalConfig.BigShipHeadingRule = {1, 1, 1};
        GroupMode = 0;
        MissionOver = 0;
        NewContactFound = 0;
    }
    void TearDown() override { kit::Clock::SetVirtual(false); }

    // A unit in use standing on (x, y), or off the map when x is 0; a two-cell type gets its
    // second cell behind the bow.
    UnitObject& Place(UnitId id, int type, int x, int y, int heading = 0, int speed = 3) {
        UnitObject& u = UnitObjects[id];
        u.InUse = 1;
        u.TypeId = static_cast<std::uint8_t>(type);
        u.Heading = static_cast<std::uint8_t>(heading);
        u.Speed = static_cast<std::uint8_t>(speed);
        u.Visible = 1;
        u.PictureRow = UnitTypes[type].PictureRow;
        u.PieceRow = UnitTypes[type].PieceRow;
        u.Armour = 2;
        if (x != 0) Put(id, x, y);
        if (IsTwoCellType(type)) {
            UnitObject& c = UnitObjects[CompanionIdOf(id)];
            c.TypeId = u.TypeId;
            c.Heading = u.Heading;
            c.Visible = 1;
            c.PictureRow = static_cast<std::uint16_t>(u.PictureRow + 1);
            int cx = 0, cy = 0;
            CompanionCell(x, y, heading, cx, cy);
            if (x != 0) Put(CompanionIdOf(id), cx, cy);
        }
        return u;
    }
    // Puts a unit on top of a cell's chain.
    static void Put(UnitId id, int x, int y) {
        UnitObject& u = UnitObjects[id];
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Background = MapCells[x][y];
        MapCells[x][y] = id;
    }
    static void Reach(int dx, int dy) { ReachWindow[ReachIndex(dx, dy)] = 1; }
    // MovePath from the unit's cell through the given cells, each step's direction taken from
    // the cells.
    static int Path(UnitId id, std::initializer_list<std::pair<int, int>> cells) {
        const UnitObject& u = UnitObjects[id];
        MovePath.Fill(PathStep{});
        int n = 0, x = u.X, y = u.Y;
        for (auto [cx, cy] : cells) {
            std::uint8_t dir = 0;
            for (std::uint8_t d = 0; d < 8; ++d)
                if (HeadingVector(d).dx == cx - x && HeadingVector(d).dy == cy - y) dir = d;
            MovePath[++n] = PathStep{static_cast<std::uint8_t>(cx), static_cast<std::uint8_t>(cy), dir};
            x = cx;
            y = cy;
        }
        MovePath[0] = PathStep{u.X, u.Y, MovePath[1].Direction};
        return n;
    }
    // Runs the steps of MovePath one at a time, checking the map after each.
    static void StepAlong(UnitId id, int n) {
        UnitObject& u = UnitObjects[id];
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const int x = u.X, y = u.Y;
            AnimateMoveStep(id, u.X, u.Y, i == n, u.Heading, MovePath[i].Direction, MovePath[i - 1].Row,
                            MovePath[i - 1].Column, MovePath[i].Row, MovePath[i].Column);
            EXPECT_EQ(MapInvariantViolation(), "");
            EXPECT_EQ(u.X, MovePath[i].Column);
            EXPECT_EQ(u.Heading, MovePath[i].Direction);
            if (IsTwoCellType(u.TypeId)) {
                const UnitObject& c = UnitObjects[CompanionIdOf(id)];
                EXPECT_EQ(c.X, x);
                EXPECT_EQ(c.Y, y);
                EXPECT_EQ(c.Heading, u.Heading);
            }
        }
    }
    static bool SameGrid(const MapGrid& a, const MapGrid& b) {
        for (int x = 1; x <= MapSide; ++x)
            for (int y = 1; y <= MapSide; ++y)
                if (a[x][y] != b[x][y]) return false;
        return true;
    }
    static std::int64_t Elapsed(std::int64_t since) { return kit::Clock::NowMs() - since; }

    StateScope state_;
    HeadlessScope headless_;
};

TEST_F(Movement, AFarDestinationIsApproachedThroughTheEdgeOfTheReachBox) {
    struct Case {
        const char* what;
        int x, y, speed, destX, destY, tx, ty;
    };
    const Case cases[] = {
        {"inside the box", 10, 10, 3, 12, 11, 12, 11},
        {"mostly east: right column, half-way row", 10, 10, 3, 20, 14, 13, 12},
        {"mostly north: top row, half-way column", 10, 10, 3, 11, 1, 10, 7},
        {"west: the half-way row truncates toward the unit", 10, 10, 3, 1, 7, 7, 9},
        {"equal: columns decide, the row stays in the box", 10, 10, 3, 2, 18, 7, 13},
        {"the box is cut at the map's edge", 2, 2, 3, 2, 15, 2, 5},
        {"a speed above 10 is cut to 10", 5, 10, 15, 20, 10, 15, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnitObjects.Fill(UnitObject{});
        UnitObject& u = Place(P1, 40, 0, 0, 0, c.speed);
        u.X = static_cast<std::uint8_t>(c.x);
        u.Y = static_cast<std::uint8_t>(c.y);
        u.DestX = static_cast<std::uint8_t>(c.destX);
        u.DestY = static_cast<std::uint8_t>(c.destY);
        const MoveTarget t = TargetTowardDestination(P1);
        EXPECT_EQ(t.Column, c.tx);
        EXPECT_EQ(t.Row, c.ty);
    }
}

TEST_F(Movement, AnUnreachableTargetGivesTheNearestReachableCellSmallestRingFirst) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> reachable;  // offsets from the unit
        int tx, ty;                                            // the target
        ReachableCell expected;
    };
    // The unit stands at (10, 10) with speed 3.
    const Case cases[] = {
        {"the target itself", {{2, 1}}, 12, 11, {12, 11, 0}},
        {"ring 1: the smaller column offset first", {{3, 1}, {1, 2}}, 12, 11, {11, 12, 1}},
        {"ring 1: then the smaller row offset", {{1, 2}, {1, 0}}, 12, 11, {11, 10, 1}},
        {"ring 2 when ring 1 holds nothing", {{0, 3}}, 12, 11, {10, 13, 2}},
        {"beyond the speed the ring stays on the target's side", {{2, 0}}, 13, 10, {12, 10, 1}},
        {"nothing reachable", {}, 12, 11, {0, 0, 0}},
        {"a target far outside the window", {{3, 0}}, 40, 10, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnitObjects.Fill(UnitObject{});
        MapCells.Fill({});
        Place(P1, 40, 10, 10);
        ReachWindow.Fill(0);
        for (auto [dx, dy] : c.reachable) Reach(dx, dy);
        const ReachableCell r = FindReachableCellNear(P1, c.tx, c.ty);
        EXPECT_EQ(r.Column, c.expected.Column);
        EXPECT_EQ(r.Row, c.expected.Row);
        EXPECT_EQ(r.Ring, c.expected.Ring);
    }
}

TEST_F(Movement, AComputerUnitNeverStopsBesideAnotherComputerUnit) {
    Place(C1, 40, 10, 10);
    Place(C2, 40, 13, 12);
    Reach(2, 1);  // (12, 11), beside C2
    Reach(0, 2);  // (10, 12), ring 2 from the target
    const ReachableCell computer = FindReachableCellNear(C1, 12, 11);
    EXPECT_EQ(computer.Column, 10);
    EXPECT_EQ(computer.Row, 12);
    // A player unit may.
    Place(P1, 40, 10, 10);
    const ReachableCell player = FindReachableCellNear(P1, 12, 11);
    EXPECT_EQ(player.Column, 12);
    EXPECT_EQ(player.Row, 11);
}

TEST_F(Movement, TheComputersSpacingSparesItsStateTwelveItsEscortsAndItsOwnSecondCell) {
    struct Case {
        const char* what;
        UnitId id;
        int type, aiState;
        int x, y;
        bool keeps;
    };
    // C2 stands at (5, 5); the player's P2 at (15, 15); a corrupt word above the computer's ids
    // at (18, 2).
    const Case cases[] = {
        {"beside another computer unit", C1, 40, 0, 6, 6, false},
        {"in state 12", C1, 40, 12, 6, 6, true},
        {"a type 20", C1, 20, 0, 6, 6, true},
        {"a type 30", C1, 30, 0, 6, 6, true},
        {"a player unit", P1, 40, 0, 6, 6, true},
        {"beside a player unit", C1, 40, 0, 14, 14, true},
        {"beside its own second cell", C1, 50, 0, 9, 11, true},
        {"at the map's corner", C1, 40, 0, 1, 1, true},
        {"beside a word above the computer's ids", C1, 40, 0, 18, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapCells.Fill({});
        UnitObjects.Fill(UnitObject{});
        Place(C2, 40, 5, 5);
        Place(P2, 40, 15, 15);
        MapCells[18][2] = 65000;
        UnitObject& u = Place(c.id, c.type, 10, 10);
        u.AiState = static_cast<std::uint8_t>(c.aiState);
        EXPECT_EQ(KeepsComputerSpacing(c.id, c.x, c.y), c.keeps);
    }
}

TEST_F(Movement, ATwoCellShipsSecondCellAlwaysEndsInTheCellItsBowLeft) {
    // East, a 45-degree turn to south-east, south-west (a quarter turn), and south.
    Place(P1, 50, 5, 5, 0);
    const int n = Path(P1, {{6, 5}, {7, 6}, {6, 7}, {6, 8}});
    StepAlong(P1, n);
    // No corner piece of the diagonal legs is left behind.
    for (int x = 1; x <= MapCols; ++x)
        for (int y = 1; y <= MapRows; ++y) EXPECT_EQ(OverlayMap[x][y], 0) << x << "," << y;
}

TEST_F(Movement, ADiagonalShipSpreadsItsCornerPiecesAndTakesThemAlong) {
    Place(P1, 50, 5, 5, 0);
    StepAlong(P1, Path(P1, {{6, 6}}));
    // Heading south-east at (6, 6) with its second cell at (5, 5): the corner cells are
    // (5, 6) and (6, 5).
    EXPECT_NE(OverlayMap[5][6], 0);
    EXPECT_NE(OverlayMap[6][5], 0);
    EXPECT_EQ(SplitCellCode(BottomTerrainCode(5, 6)).Ones, 1);
    StepAlong(P1, Path(P1, {{7, 7}}));
    EXPECT_EQ(OverlayMap[5][6], 0);
    EXPECT_NE(OverlayMap[6][7], 0);
}

TEST_F(Movement, AShipLeavingFromUnderAnAircraftLeavesTheAircraftOnItsCell) {
    MapCells[5][5] = 1230;  // terrain with a coverage mark
    Place(P1, 40, 5, 5);
    Place(P2, 80, 5, 5);  // the aircraft came home over the ship
    ASSERT_EQ(MapCells[5][5], P2);
    StepAlong(P1, Path(P1, {{6, 5}}));
    EXPECT_EQ(MapCells[5][5], P2);
    EXPECT_EQ(UnitObjects[P2].Background, 1230);
    EXPECT_EQ(UnitObjects[P1].Background, 0);
}

TEST_F(Movement, AnAircraftOverAShipLiftsOffAndLeavesTheShipOnTop) {
    Place(P1, 50, 5, 5);
    Place(P2, 80, 5, 5);
    StepAlong(P2, Path(P2, {{6, 6}, {7, 6}}));
    EXPECT_EQ(MapCells[5][5], P1);
    EXPECT_EQ(UnitObjects[P1].Background, 0);
}

TEST_F(Movement, AShipWhoseBowHadAnAircraftOverItTakesTheAircraftUnderItsSecondCell) {
    Place(P1, 50, 5, 5);
    Place(P2, 80, 5, 5);
    StepAlong(P1, Path(P1, {{6, 5}}));
    // The second cell moved into the cell the bow left and stands over the aircraft there.
    EXPECT_EQ(MapCells[5][5], CompanionIdOf(P1));
    EXPECT_EQ(UnitObjects[CompanionIdOf(P1)].Background, P2);
}

TEST_F(Movement, AUnitOffTheMapNeverReadsTheMap) {
    // An unplaced aircraft and an installation bought this turn: MapCells[0] would throw.
    UnitObject& plane = Place(P1, 80, 0, 0);
    UnitObject& gun = Place(P2, 100, 0, 0);
    plane.DestX = gun.DestX = 0;
    EXPECT_NO_THROW(MoveUnitObject(P1));
    EXPECT_NO_THROW(MoveUnitObject(P2));
    EXPECT_EQ(plane.Acted, 1);
    EXPECT_EQ(gun.Acted, 1);
    EXPECT_NO_THROW(LiftUnitFromCell(P1, 0, 0, false, 2));
    EXPECT_NO_THROW(DeliverEscortedUnit(P1));
    EXPECT_FALSE(ReachedEscortTarget(P1));
    EXPECT_EQ(MapInvariantViolation(), "");
}

TEST_F(Movement, BadInputInTheStateStopsTheStepWithTheMapAsItWas) {
    struct Case {
        const char* what;
        int newColumn, newRow;
        std::uint8_t direction;
        MapCellCode wordThere;
    };
    const Case cases[] = {
        {"a cell naming an id beyond the units", 6, 5, 0, 60450},
        {"a cell naming the code below the first id", 6, 5, 0, 60000},
        {"a direction above 7", 6, 5, 9, 0},
        {"a cell beyond the running map", 21, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapCells.Fill({});
        UnitObjects.Fill(UnitObject{});
        Place(P1, 50, 5, 5);
        if (c.newColumn <= MapSide) MapCells[c.newColumn][c.newRow] = c.wordThere;
        const auto cellsBefore = MapCells;
        const UnitObject before = UnitObjects[P1];
        EXPECT_THROW(AnimateMoveStep(P1, 5, 5, true, 0, c.direction, 5, 5, c.newRow, c.newColumn), RangeError);
        EXPECT_TRUE(SameGrid(MapCells, cellsBefore));
        EXPECT_EQ(UnitObjects[P1].X, before.X);
        EXPECT_EQ(UnitObjects[P1].Heading, before.Heading);
    }
    // An id that names no unit object.
    EXPECT_THROW(MoveUnitObject(59999), RangeError);
    EXPECT_THROW(MoveUnitObject(60401), RangeError);
    EXPECT_NO_THROW(MoveUnitObject(0));
}

TEST_F(Movement, AFrameThatFailsToPaintStillLandsTheUnitOnItsNewCell) {
    // A corner cell of the diagonal step whose overlay names a piece no decoder accepts.
    MapCells[6][5] = 1;
    OverlayMap[6][5] = 99;
    Place(P1, 40, 5, 5, 1);
    EXPECT_THROW(AnimateMoveStep(P1, 5, 5, true, 1, 1, 5, 5, 6, 6), RangeError);
    EXPECT_EQ(MapCells[6][6], P1);
    EXPECT_EQ(MapCells[5][5], 0);
    EXPECT_EQ(UnitObjects[P1].X, 6);
    EXPECT_EQ(MapInvariantViolation(), "");
}

TEST_F(Movement, AHeadingAboveSevenOrASpeedOfZeroIsDeclinedWithoutHarm) {
    // A destroyer that says it heads 9 simply takes the direction of its step.
    UnitObject& u = Place(P1, 40, 5, 5, 9);
    const int n = Path(P1, {{6, 6}, {7, 6}});
    EXPECT_NO_THROW(MoveAlongPath(P1, n));
    EXPECT_EQ(u.Heading, 0);
    EXPECT_EQ(u.X, 7);
    EXPECT_EQ(MapInvariantViolation(), "");
    // A two-cell ship heading 9 gets no frames and no corner pieces.
    Place(P2, 50, 10, 10, 9);
    EXPECT_NO_THROW(StepAlong(P2, Path(P2, {{11, 10}})));
    // Speed 0: only the target cell itself is looked at, and the move is given up.
    UnitObject& still = Place(C1, 40, 15, 15, 0, 0);
    Reach(1, 0);
    EXPECT_EQ(FindReachableCellNear(C1, 17, 15).Column, 0);
    still.DestX = 18;
    still.DestY = 15;
    EXPECT_NO_THROW(MoveUnitObject(C1));
    EXPECT_EQ(still.X, 15);
    EXPECT_EQ(still.DestX, 0);
}

TEST_F(Movement, TransportsAndAircraftEndTheirMoveWithoutAContactScan) {
    struct Case {
        int type;
        bool scans;
    };
    const Case cases[] = {{2, false}, {9, false}, {80, false}, {89, false}, {0, true}, {40, true}, {50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        MapCells.Fill({});
        UnitObjects.Fill(UnitObject{});
        UnitObject& u = Place(P1, c.type, 5, 5);
        u.DestX = 5;  // the stand order
        u.DestY = 5;
        NewContactFound = 1;  // every scan clears it first
        MoveUnitObject(P1);
        EXPECT_EQ(NewContactFound == 0, c.scans);
        EXPECT_EQ(u.Acted, 1);
        EXPECT_EQ(u.DestX, 0);
    }
}

TEST_F(Movement, AnEscortReachingItsPortIsDeliveredInsteadOfScanning) {
    PortList[0].X = 2;
    PortList[2] = PortRecord{};
    PortList[2].X = 7;
    PortList[2].Y = 5;
    ObjectiveBlock& goal = ObjectiveBlocks[1];
    goal.ObjectiveKind = 4;
    goal.ObjectiveType = 50;
    goal.ObjectivePort = 2;
    MapCells[7][5] = 3900;  // the port's cell
    UnitObject& u = Place(P1, 50, 7, 5);
    u.DestX = 7;
    u.DestY = 5;
    NewContactFound = 1;
    MoveUnitObject(P1);
    EXPECT_EQ(NewContactFound, 1);
    EXPECT_EQ(goal.ObjectiveProgress, 1);
    EXPECT_EQ(u.InUse, 0);
    EXPECT_EQ(u.X, 0);
    EXPECT_EQ(UnitObjects[CompanionIdOf(P1)].X, 0);
    EXPECT_EQ(MapCells[7][5], 3900);
    EXPECT_EQ(MapCells[6][5], 0);
    EXPECT_EQ(MapInvariantViolation(), "");
    // Entry 0 of the port list is the count, never a port.
    goal.ObjectivePort = 0;
    PortList[0].Y = 5;
    Place(P2, 50, 2, 5);
    EXPECT_FALSE(ReachedEscortTarget(P2));
}

TEST_F(Movement, APlayerMoveOfNStepsWaitsNMinusOneStepPausesAndTheFinalPause) {
    // BusyWaitMs ends a wait up to 15 ms early, so each pause moves the clock 15 ms less.
    struct Case {
        const char* what;
        UnitId id;
        int steps;
        bool animated;
        std::int64_t expected;
    };
    const int destroyer = 98 - 15, after = 240 - 15;
    const Case cases[] = {
        {"one step", P1, 1, false, after},
        {"four steps", P1, 4, false, 3 * destroyer + after},
        {"four animated steps, one frame each", P1, 4, true, 4 * destroyer + 3 * destroyer + after},
        {"a computer unit waits for nothing", C1, 4, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapCells.Fill({});
        UnitObjects.Fill(UnitObject{});
        GlobalConfig.BigShipHeadingRule = {0, 0, static_cast<std::uint8_t>(c.animated)};
        Place(c.id, 40, 5, 5, 0, 4);
        std::initializer_list<std::pair<int, int>> four = {{6, 5}, {7, 5}, {8, 5}, {9, 5}};
        Path(c.id, four);
        const std::int64_t t0 = kit::Clock::NowMs();
        MoveAlongPath(c.id, c.steps);
        RunMoveChecks(c.id);
        EXPECT_EQ(Elapsed(t0), c.expected);
        EXPECT_EQ(UnitObjects[c.id].X, 5 + c.steps);
        EXPECT_EQ(MapInvariantViolation(), "");
    }
}

TEST_F(Movement, TheSpaceProgramJumpsWithShortPausesAndSpendsEnergyPerStep) {
    SpaceMode = 1;
    UnitObject& u = Place(P1, 40, 5, 5, 2, 4);  // heading south, stepping east: no turn on the spot
    u.FifthValue = 3;
    const int n = Path(P1, {{6, 5}, {7, 5}, {8, 5}});
    const std::int64_t t0 = kit::Clock::NowMs();
    MoveAlongPath(P1, n);
    RunMoveChecks(P1);
    EXPECT_EQ(Elapsed(t0), 2 * (18 - 15) + (200 - 15));
    EXPECT_EQ(u.FifthValue, 1);  // it never drops below 1
    EXPECT_EQ(u.X, 8);
    EXPECT_EQ(MapInvariantViolation(), "");
}

TEST_F(Movement, APauseLastsByUnitTypeAndMoveKind) {
    struct Case {
        int type, ms;
    };
    const Case byType[] = {{0, 91},   {1, 119},   {16, 119},  {17, 91},  {20, 98}, {30, 98}, {31, 91},
                           {40, 98},  {49, 98},   {50, 91},   {79, 91},  {80, 75}, {89, 75}, {90, 119},
                           {99, 119}, {100, 119}, {109, 119}, {110, 91}, {150, 91}};
    for (const Case& c : byType) EXPECT_EQ(DelayByUnitType(static_cast<UnitTypeId>(c.type)), c.ms) << c.type;
    struct Kind {
        std::uint8_t kind;
        int ms;
    };
    const Kind kinds[] = {{10, 98}, {20, 95}, {30, 240}, {40, 98}, {50, 75}, {60, 75}, {70, 0}};
    for (const Kind& k : kinds) {
        const std::int64_t t0 = kit::Clock::NowMs();
        DelayByMoveKind(k.kind, 40);
        EXPECT_EQ(Elapsed(t0), k.ms == 0 ? 0 : k.ms - 15) << int(k.kind);
    }
}

TEST_F(Movement, ADestinationOnLandIsReplacedByTheNearestReachableWaterCell) {
    MapCells[7][5] = 37100;
    UnitObject& u = Place(P1, 40, 5, 5, 0, 3);
    u.DestX = 7;
    u.DestY = 5;
    ChooseMoveTarget(P1);
    // Ring 1 around the land cell, the smallest column offset first, then the smallest row.
    EXPECT_EQ(u.DestX, 6);
    EXPECT_EQ(u.DestY, 4);
}

TEST_F(Movement, AnOrderMovesTheUnitAlongItsPathWithItsTurnFramesAndPauses) {
    struct Case {
        const char* what;
        UnitId id;
        int type, heading, destX, destY;
        int endX, endY;
        std::int64_t expected;
    };
    const int frame = 98 - 15, turn = 95 - 15, after = 240 - 15;
    const Case cases[] = {
        // Three steps east: a frame each, two pauses between them, the pause after the move.
        {"a destroyer heading east", P1, 40, 0, 8, 5, 8, 5, 3 * frame + 2 * frame + after},
        // A half turn on the spot first, clockwise through four headings.
        {"a destroyer heading west", P1, 40, 4, 8, 5, 8, 5, 4 * turn + 3 * frame + 2 * frame + after},
        // The computer's units turn on the spot too, but are not animated and do not pause.
        {"a computer destroyer heading west", C1, 40, 4, 8, 5, 8, 5, 4 * turn},
        // Far to the east: the box's right column, half-way toward the destination's row.
        {"a cruiser toward a far destination", P1, 50, 0, 15, 6, 8, 5, 3 * 2 * (91 - 15) + 2 * (91 - 15) + after},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MapCells.Fill({});
        OverlayMap.Fill({});
        UnitObjects.Fill(UnitObject{});
        UnitObject& u = Place(c.id, c.type, 5, 5, c.heading, 3);
        u.DestX = static_cast<std::uint8_t>(c.destX);
        u.DestY = static_cast<std::uint8_t>(c.destY);
        const std::int64_t t0 = kit::Clock::NowMs();
        MoveUnitObject(c.id);
        EXPECT_EQ(Elapsed(t0), c.expected);
        EXPECT_EQ(u.X, c.endX);
        EXPECT_EQ(u.Y, c.endY);
        EXPECT_EQ(u.Acted, 1);
        EXPECT_EQ(u.DestX, 0);
        EXPECT_EQ(MapInvariantViolation(), "");
    }
}

}  // namespace
