#include "battle/reach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/movement_rules.h"
#include "state/cell_chain.h"
#include "tests/battle/movement_fixture.h"
#include "tests/support/map_invariants.h"

namespace movement_test {
namespace {

using Cell = std::pair<int, int>;

// ---- the rules written out again, from the geometry of the map rather than its codes ----

// The two forbidden first steps of a big ship by heading: the two beside straight astern.
const std::set<Cell> ForbiddenFirstSteps[8] = {
    {{-1, -1}, {-1, 1}}, {{-1, 0}, {0, -1}}, {{-1, -1}, {1, -1}}, {{1, 0}, {0, -1}},
    {{1, -1}, {1, 1}},   {{0, 1}, {1, 0}},   {{-1, 1}, {1, 1}},   {{-1, 0}, {0, 1}},
};

bool OnAnyPort(int x, int y) {
    for (int p = 1; p <= PortList[0].X; ++p)
        if (PortList[p].X == x && PortList[p].Y == y) return true;
    return false;
}

// A diagonal step from a to b crosses a diagonal two-cell ship whose two cells are the other two
// cells of the square; the count sees unseen ships too, the display only seen ones.
bool CrossesShip(Cell a, Cell b, bool shown) {
    if (a.first == b.first || a.second == b.second) return false;
    const std::set<Cell> across = {{b.first, a.second}, {a.first, b.second}};
    for (long id = FirstUnitId; id <= LastUnitId; ++id) {
        const UnitObject& u = UnitObjects[id];
        if (!u.InUse || !IsTwoCellType(u.TypeId) || u.Heading % 2 == 0) continue;
        const UnitObject& c = UnitObjects[CompanionIdOf(static_cast<UnitId>(id))];
        if (std::set<Cell>{{u.X, u.Y}, {c.X, c.Y}} == across && (!shown || u.Visible)) return true;
    }
    return false;
}

bool MayEnter(UnitId mover, int x, int y, bool shown) {
    if (x < 1 || x > MapCols || y < 1 || y > MapRows) return false;
    const MapCellCode top = MapCells[x][y];
    if (IsUnitCode(top)) {
        const bool unseenEnemy = top > EnemyIdBase && !UnitObjects[top].Visible;
        const bool passablePlayerSlot = top >= PlayerIdBase + 91 && top <= PlayerIdBase + 99;
        if (!shown || !(unseenEnemy || passablePlayerSlot)) return false;
    }
    const int family = BottomTerrainCode(x, y) / 3700;
    const bool land = family >= 10 && family <= 16;
    return !land || IsAircraftType(UnitObjects[mover].TypeId);
}

bool MayStep(UnitId mover, Cell a, Cell b, int step, bool shown) {
    const UnitObject& u = UnitObjects[mover];
    const Cell d{b.first - a.first, b.second - a.second};
    const bool edge = u.X == 1 || u.Y == 1 || u.X == MapCols || u.Y == MapRows;
    if (step == 1 && IsTwoCellType(u.TypeId) && !edge && !OnAnyPort(u.X, u.Y) &&
        ForbiddenFirstSteps[u.Heading % 8].count(d))
        return false;
    return !CrossesShip(a, b, shown) && MayEnter(mover, b.first, b.second, shown);
}

// The cells a unit reaches, with the fewest steps to each.
std::map<Cell, int> ExpectedReach(UnitId mover, bool shown) {
    const UnitObject& u = UnitObjects[mover];
    const int radius = std::min<int>(u.Speed, 10);
    std::map<Cell, int> dist;
    std::vector<Cell> frontier = {{u.X, u.Y}};
    for (int step = 1; step <= radius; ++step) {
        std::vector<Cell> next;
        for (const Cell& a : frontier)
            for (int i = -1; i <= 1; ++i)
                for (int j = -1; j <= 1; ++j) {
                    const Cell b{a.first + i, a.second + j};
                    if ((i == 0 && j == 0) || b == Cell{u.X, u.Y} || dist.count(b)) continue;
                    if (!MayStep(mover, a, b, step, shown)) continue;
                    dist[b] = step;
                    next.push_back(b);
                }
        frontier = next;
    }
    return dist;
}

// ---- seeded random maps ----

struct MapSnapshot {
    MapGrid cells, overlay;
    std::vector<MapCellCode> backgrounds;
    static MapSnapshot Take() {
        MapSnapshot s{MapCells, OverlayMap, {}};
        for (const UnitObject& u : UnitObjects) s.backgrounds.push_back(u.Background);
        return s;
    }
    bool operator==(const MapSnapshot& o) const {
        for (int x = 1; x <= MapSide; ++x)
            for (int y = 1; y <= MapSide; ++y)
                if (cells[x][y] != o.cells[x][y] || overlay[x][y] != o.overlay[x][y]) return false;
        return backgrounds == o.backgrounds;
    }
};

class RandomMap {
public:
    explicit RandomMap(unsigned seed) : rng_(seed) {}

    // Sea with land, coverage shading and ports; units of both sides, among them two-cell ships
    // on every heading; then the unit whose reach is tested, returned.
    UnitId Build() {
        const int size = Pick(12, 26);
        SetUpOpenSea(size, size);
        for (int x = 1; x <= size; ++x)
            for (int y = 1; y <= size; ++y) {
                const int r = Pick(0, 99);
                if (r < 14)
                    MapCells[x][y] = static_cast<MapCellCode>(Land + 100 * Pick(0, 5));
                else if (r < 24)
                    MapCells[x][y] = static_cast<MapCellCode>(10 * Pick(1, 4));  // the player's coverage
            }
        for (int p = 0; p < 3; ++p) {
            const Cell c = FreeCell(false);
            AddPort(c.first, c.second, static_cast<std::uint8_t>(Pick(1, 2)));
        }
        const UnitTypeId kinds[] = {Destroyer, Cruiser, 60, 73, Aircraft, Tender};
        int playerSlot = 2, enemySlot = 1;
        for (int n = Pick(4, 14); n > 0; --n) {
            const bool player = Pick(0, 1) == 0;
            const UnitId id = static_cast<UnitId>(player ? PlayerIdBase + playerSlot++ : EnemyIdBase + enemySlot++);
            // Now and then a player id of slots 91..99, which the display passes over.
            UnitId placed = player && Pick(0, 9) == 0 ? static_cast<UnitId>(PlayerIdBase + 91 + Pick(0, 8)) : id;
            if (UnitObjects[placed].InUse) placed = id;
            Place(placed, kinds[Pick(0, 5)], player || Pick(0, 1) == 0);
        }
        const UnitTypeId subjectKinds[] = {Destroyer, Cruiser, 66, 73, Aircraft};
        const UnitId subject = 60001;
        while (!Place(subject, subjectKinds[Pick(0, 4)], true)) {}
        UnitObjects[subject].Speed = static_cast<std::uint8_t>(Pick(0, 12));
        return subject;
    }

private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    bool Free(int x, int y, bool landToo) {
        if (!IsOnMap(x, y) || !IsTerrainCode(MapCells[x][y])) return false;
        return landToo || MapCells[x][y] < 37000;
    }
    Cell FreeCell(bool nearEdgeOrPort) {
        for (;;) {
            const int x = Pick(1, MapCols), y = Pick(1, MapRows);
            if (nearEdgeOrPort && Pick(0, 3) == 0) {
                // Ports and the map's edge lift the heading rule: stand there now and then.
                const int p = Pick(1, PortList[0].X);
                if (Free(PortList[p].X, PortList[p].Y, false)) return {PortList[p].X, PortList[p].Y};
                const int e = Pick(0, 1) ? 1 : MapCols;
                if (Free(e, y, false)) return {e, y};
            }
            if (Free(x, y, false)) return {x, y};
        }
    }
    // Room for a diagonal ship's pieces: a cell holds two pieces at most.
    static bool RoomForPieces(int x, int y, std::uint8_t heading) {
        std::array<HeadingNeighbour, 2> corners;
        if (!HeadingNeighbours(x, y, heading, corners)) return true;
        for (const HeadingNeighbour& c : corners)
            if (IsOnGrid(c.x, c.y) && OverlayMap[c.x][c.y] / 100 != 0 && OverlayMap[c.x][c.y] % 100 != 0) return false;
        return true;
    }
    bool Place(UnitId id, UnitTypeId type, bool visible) {
        for (int tries = 0; tries < 40; ++tries) {
            const Cell c = FreeCell(true);
            const auto heading = static_cast<std::uint8_t>(Pick(0, 7));
            if (IsTwoCellType(type)) {
                int cx = 0, cy = 0;
                CompanionCell(c.first, c.second, heading, cx, cy);
                if (!Free(cx, cy, false) || !RoomForPieces(c.first, c.second, heading)) continue;
            }
            PutUnit(id, type, c.first, c.second, heading, 3, visible);
            return true;
        }
        return false;
    }
    std::mt19937 rng_;
};

class Reach : public MovementTest {};

TEST_F(Reach, EveryCountedCellHasARuleAbidingShortestPathAndNoOtherCellHasOne) {
    for (unsigned seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const UnitId id = RandomMap(seed).Build();
        ASSERT_EQ(MapInvariantViolation(), "");
        const UnitObject& u = UnitObjects[id];
        const std::map<Cell, int> expected = ExpectedReach(id, false);

        ComputeReach(id, 1);
        for (int dx = -10; dx <= 10; ++dx)
            for (int dy = -10; dy <= 10; ++dy) {
                const Cell t{u.X + dx, u.Y + dy};
                const auto e = expected.find(t);
                ASSERT_EQ(ReachWindow[ReachIndex(dx, dy)], e != expected.end() ? 1 : 0) << dx << "," << dy;
                if (!IsOnMap(t.first, t.second)) continue;

                MovePathRecord path;
                SearchPath(id, u.X, u.Y, path, u.Speed, t.second, t.first);
                int n = 0;
                while (n < 10 && path[n + 1].Column != 0) ++n;
                if (e == expected.end()) {
                    ASSERT_EQ(n, 0) << "a path to " << t.first << "," << t.second << " outside the reach";
                    continue;
                }
                ASSERT_EQ(n, e->second) << "the fewest steps to " << t.first << "," << t.second;
                ASSERT_LE(n, u.Speed);
                Cell at{u.X, u.Y};
                for (int i = 1; i <= n; ++i) {
                    const Cell to{path[i].Column, path[i].Row};
                    const HeadingStep s = HeadingVector(path[i].Direction);
                    ASSERT_EQ(to, Cell(at.first + s.dx, at.second + s.dy)) << "step " << i;
                    ASSERT_TRUE(MayStep(id, at, to, i, false)) << "step " << i;
                    at = to;
                }
                ASSERT_EQ(at, t);
            }
    }
}

TEST_F(Reach, ShowingAndThenClearingAReachGivesBackTheMapExactly) {
    for (unsigned seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const UnitId id = RandomMap(seed).Build();
        const MapSnapshot before = MapSnapshot::Take();
        const std::map<Cell, int> expected = ExpectedReach(id, true);

        RevealRadarRange(id, 1);
        ASSERT_EQ(MapInvariantViolation({true}), "");
        std::set<Cell> marked;
        for (int x = 1; x <= MapCols; ++x)
            for (int y = 1; y <= MapRows; ++y)
                if (SplitCellCode(BottomTerrainCode(x, y)).Range == 1) marked.insert({x, y});
        std::set<Cell> want;
        for (const auto& [cell, steps] : expected) want.insert(cell);
        ASSERT_EQ(marked, want);

        RevealRadarRange(id, 0);
        ASSERT_EQ(MapInvariantViolation(), "");
        ASSERT_TRUE(MapSnapshot::Take() == before);
    }
}

TEST_F(Reach, TheReachOfASpeedThreeShipBesideACornerPieceNeedsTheLongWayRound) {
    const UnitId ship = PutUnit(60001, Destroyer, 10, 10, 0, 2);
    PutUnit(60002, Cruiser, 11, 10, 1);
    ComputeReach(ship, 1);
    EXPECT_EQ(ReachWindow[ReachIndex(1, -1)], 0) << "two steps are not enough around the ship";
    UnitObjects[ship].Speed = 3;
    ComputeReach(ship, 1);
    ASSERT_EQ(ReachWindow[ReachIndex(1, -1)], 1);
    MovePathRecord path;
    SearchPath(ship, 10, 10, path, 3, 9, 11);
    EXPECT_NE(path[3].Column, 0);
    EXPECT_EQ(path[4].Column, 0);
}

TEST_F(Reach, AHiddenEnemyIsShownAsMarkedWaterButNeverCountedAsADestination) {
    const UnitId ship = PutUnit(60001, Destroyer, 10, 10, 0, 2);
    const UnitId hidden = PutUnit(60201, Destroyer, 11, 10, 0, 3, false);
    PutUnit(60202, Destroyer, 9, 10, 0, 3, true);
    RevealRadarRange(ship, 1);
    EXPECT_EQ(UnitObjects[hidden].Background, 50) << "the mark lies beneath the unseen enemy";
    EXPECT_EQ(MapCells[11][10], hidden);
    EXPECT_EQ(UnitObjects[60202].Background, 0) << "a seen enemy blocks";
    EXPECT_EQ(MapCells[12][10], 50) << "the reach goes on past the unseen enemy";
    RevealRadarRange(ship, 0);
    EXPECT_EQ(MapInvariantViolation(), "");

    ComputeReach(ship, 1);
    EXPECT_EQ(ReachWindow[ReachIndex(1, 0)], 0);
    EXPECT_EQ(ReachWindow[ReachIndex(-1, 0)], 0);
    EXPECT_EQ(ReachWindow[ReachIndex(0, 1)], 1);
}

TEST_F(Reach, AnAircraftCrossesLandAndAShipDoesNot) {
    for (int y = 1; y <= 20; ++y) MapCells[11][y] = Land;
    const UnitId plane = PutUnit(60001, Aircraft, 10, 5, 0, 2);
    const UnitId ship = PutUnit(60002, Destroyer, 10, 15, 0, 2);
    ComputeReach(plane, 1);
    EXPECT_EQ(ReachWindow[ReachIndex(2, 0)], 1);
    ComputeReach(ship, 1);
    EXPECT_EQ(ReachWindow[ReachIndex(1, 0)], 0);
    EXPECT_EQ(ReachWindow[ReachIndex(2, 0)], 0);
}

TEST_F(Reach, ASpeedAboveTenReachesTheWholeWindowAndNoFurther) {
    SetUpOpenSea(40, 40);
    const UnitId ship = PutUnit(60001, Destroyer, 20, 20, 0, 15);
    ComputeReach(ship, 1);
    int reached = 0;
    for (std::uint8_t v : ReachWindow) reached += v;
    EXPECT_EQ(reached, 21 * 21 - 1);
    RevealRadarRange(ship, 1);
    EXPECT_EQ(MapCells[30][30], 50);
    EXPECT_EQ(MapCells[31][20], 0);
    RevealRadarRange(ship, 0);
    EXPECT_EQ(MapInvariantViolation(), "");
}

TEST_F(Reach, AUnitThatCannotMoveLeavesNoReachBehindFromAnotherUnit) {
    const UnitId fast = PutUnit(60001, Destroyer, 5, 5, 0, 4);
    const UnitId still = PutUnit(60002, Destroyer, 12, 12, 0, 0);
    ComputeReach(fast, 1);
    ComputeReach(still, 1);
    for (std::uint8_t v : ReachWindow) ASSERT_EQ(v, 0);
    RevealRadarRange(still, 1);
    EXPECT_EQ(MapInvariantViolation(), "") << "a unit with speed 0 shows no reach";
    // Not on the map: nothing to reach from.
    UnitObjects[fast].X = 0;
    ComputeReach(fast, 1);
    for (std::uint8_t v : ReachWindow) ASSERT_EQ(v, 0);
}

TEST_F(Reach, TheSpaceReachIsBoundedByEnergyAndHasNoHeadingRule) {
    SpaceMode = 1;
    const UnitId ship = PutUnit(60001, Cruiser, 10, 10, 0, 5);
    UnitObjects[ship].FifthValue = 2;
    ComputeReach(ship, 1);
    EXPECT_EQ(ReachWindow[ReachIndex(-1, -1)], 1) << "no forbidden first step";
    EXPECT_EQ(ReachWindow[ReachIndex(2, 2)], 1);
    EXPECT_EQ(ReachWindow[ReachIndex(3, 0)], 0) << "energy 2 bounds speed 5";
    UnitObjects[ship].FifthValue = 9;
    ComputeReach(ship, 1);
    EXPECT_EQ(ReachWindow[ReachIndex(5, 0)], 1);
    EXPECT_EQ(ReachWindow[ReachIndex(6, 0)], 0);
}

TEST_F(Reach, CellsNamingNoUnitAreLeftAloneAndABadIdIsARangeError) {
    const UnitId ship = PutUnit(60001, Destroyer, 10, 10, 0, 2);
    // Codes a corrupt state could hold: no unit, the gap below the ids, a broken chain.
    MapCells[11][10] = 60500;
    MapCells[9][10] = 59950;
    MapCells[10][11] = 60000;
    const UnitId broken = PutUnit(60203, Destroyer, 10, 9, 0, 3, false);
    UnitObjects[broken].Background = 61000;
    // A land tile whose class leaves no room for a mark: marked it would be no terrain code.
    const UnitId plane = PutUnit(60002, Aircraft, 15, 15, 0, 1);
    MapCells[16][15] = 59900;
    const MapSnapshot before = MapSnapshot::Take();

    for (UnitId id : {ship, plane}) {
        ComputeReach(id, 1);
        RevealRadarRange(id, 1);
        RevealRadarRange(id, 0);
        EXPECT_TRUE(MapSnapshot::Take() == before) << id;
    }
    ComputeReach(ship, 1);
    EXPECT_EQ(ReachWindow[ReachIndex(1, 0)], 0);
    EXPECT_EQ(ReachWindow[ReachIndex(1, 1)], 1);
    RevealRadarRange(plane, 1);
    EXPECT_EQ(MapCells[16][15], 59900);
    EXPECT_EQ(MapCells[16][16], 50);

    for (UnitId bad : {UnitId(0), UnitId(60401), UnitId(65535)}) {
        EXPECT_THROW(ComputeReach(bad, 1), RangeError);
        EXPECT_THROW(RevealRadarRange(bad, 1), RangeError);
        EXPECT_THROW(RevealRadarRange(bad, 0), RangeError);
    }
}

TEST_F(Reach, AHeadingAboveSevenIsReadModuloEight) {
    const UnitId ship = PutUnit(60001, Cruiser, 10, 10, 0, 1);
    ComputeReach(ship, 1);
    const auto east = ReachWindow;
    UnitObjects[ship].Heading = 16;
    ComputeReach(ship, 1);
    for (int w = 0; w < ReachSide * ReachSide; ++w) ASSERT_EQ(ReachWindow[w], east[w]) << w;
    EXPECT_EQ(ReachWindow[ReachIndex(-1, -1)], 0);
}

}  // namespace
}  // namespace movement_test
