// The computer's phase over small all-sea maps: the hunt, the approach cells, the zone changes,
// the rail patrol, the aircraft's patrol points and one whole seeded phase. Until the real move
// lands, MoveUnitObject only marks a unit as acted and leaves its destination, so the tests pin
// the destinations the phase chose.
#include "battle/enemy_turn.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/ai_zones.h"
#include "battle/contacts.h"
#include "battle/turn_cycle.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "state/ai_groups.h"
#include "state/deployment.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/unit_types.h"
#include "tests/support/headless_scope.h"
#include "tests/support/map_invariants.h"
#include "tests/support/state_scope.h"

namespace {

constexpr std::uint16_t Land = 57000;  // a coast piece

class EnemyTurn : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        FillUnitTypeTable();
        ClearGameState();
        for (int p = 0; p <= MaxPorts; ++p) PortList[p] = PortRecord{};
        for (int z = 1; z <= MaxZones; ++z) Zones[z] = Zone{};
        for (int g = 1; g <= MaxAiGroups; ++g) AiGroups[g] = AiGroup{};
        MapCols = MapRows = 30;
        MapCells.Fill({});
        SeaZoneCount = 0;
        MissionOver = 0;
        TurnNumber = 5;
        wasVirtual_ = kit::Clock::IsVirtual();
        kit::Clock::SetVirtual(true);
        kit::Clock::SetNow(36'000'000);  // 10:00:00.000 on the virtual day: the seeds are known
    }
    void TearDown() override {
        kit::Clock::SetVirtual(wasVirtual_);
        MissionOver = 0;
        ClearGameState();
    }
    static void SeaZone(int z, int extent, int x, int y, int port = 0, std::vector<int> links = {}) {
        Zones[z].Extent = static_cast<std::uint8_t>(extent);
        Zones[z].OriginX = static_cast<std::uint8_t>(x);
        Zones[z].OriginY = static_cast<std::uint8_t>(y);
        Zones[z].ZonePort = static_cast<std::uint8_t>(port);
        for (std::size_t k = 0; k < links.size(); ++k)
            Zones[z].ZoneLinks[static_cast<int>(k) + 1] = static_cast<std::uint8_t>(links[k]);
        if (z - 4 > SeaZoneCount) SeaZoneCount = static_cast<std::uint8_t>(z - 4);
    }
    static void AddPort(int x, int y, int owner) {
        const int n = ++PortList[0].X;
        PortList[n].X = static_cast<std::uint8_t>(x);
        PortList[n].Y = static_cast<std::uint8_t>(y);
        PortList[n].Owner = PortList[n].StartOwner = static_cast<std::uint8_t>(owner);
    }
    // A unit on the map; side 2 is the computer.
    static UnitId Unit(int side, int slot, int type, int x, int y, int speed = 4, int radar = 3) {
        const UnitId id = static_cast<UnitId>((side == 1 ? PlayerIdBase : EnemyIdBase) + slot);
        UnitObject& u = UnitObjects[id];
        u.InUse = 1;
        u.TypeId = static_cast<std::uint8_t>(type);
        u.Speed = static_cast<std::uint8_t>(speed);
        u.RadarRange = static_cast<std::uint8_t>(radar);
        if (side == 1 && slot > PlayerUnitCount) PlayerUnitCount = static_cast<std::uint8_t>(slot);
        if (side == 2 && slot > EnemyUnitCount) EnemyUnitCount = static_cast<std::uint8_t>(slot);
        if (x != 0) PlaceShip(id, x, y, 2);
        return id;
    }
    // Group g in zone z holding sector s; its members take the group's number and zone.
    static void Group(int g, int z, int s, std::vector<UnitId> members) {
        AiGroup& group = AiGroups[g];
        group.GroupZone = group.PreviousZone = static_cast<std::uint8_t>(z);
        group.GroupSector = static_cast<std::uint8_t>(s);
        group.MemberCount = static_cast<std::uint8_t>(members.size());
        for (std::size_t k = 0; k < members.size(); ++k) {
            group.Members[static_cast<int>(k) + 1] = members[k];
            UnitObjects[members[k]].GroupNumber = static_cast<std::uint8_t>(g);
            UnitObjects[members[k]].ZoneNumber = static_cast<std::uint8_t>(z);
            UnitObjects[members[k]].SectorNumber = static_cast<std::uint8_t>(s);
        }
        if (SectorOfZone(z, s) != nullptr) Zones[z].Sectors[s].OccupyingGroup = static_cast<std::uint8_t>(g);
        if (g > AiGroupCount) AiGroupCount = static_cast<std::uint8_t>(g);
    }
    static void State(UnitId id, int state, int homeX = 0, int homeY = 0) {
        UnitObjects[id].AiState = static_cast<std::uint8_t>(state);
        UnitObjects[id].HomeX = static_cast<std::uint8_t>(homeX);
        UnitObjects[id].HomeY = static_cast<std::uint16_t>(homeY);
    }
    static std::pair<int, int> Dest(UnitId id) { return {UnitObjects[id].DestX, UnitObjects[id].DestY}; }
    static std::pair<int, int> Home(UnitId id) { return {UnitObjects[id].HomeX, UnitObjects[id].HomeY}; }
    static std::vector<std::string> Messages() { return kit::Headless::RecordsOf("messagebox"); }
    HeadlessScope headless_;
    StateScope state_;
    bool wasVirtual_ = false;
};

TEST_F(EnemyTurn, AUnitReachesACellBelowItsRadarRangePlusSpeed) {
    struct Case {
        int x, y, speed, radar;
        int reach;
    };
    const Case cases[] = {
        {13, 14, 3, 3, 5},  // distance 5 < 6
        {13, 14, 3, 2, 0},  // 5 is not below 5
        {11, 11, 1, 1, 1},  // sqrt 2 rounds to 1
        {12, 13, 2, 2, 0},  // sqrt 13 rounds to 4, not below 4
        {12, 13, 3, 2, 4},
    };
    for (const Case& c : cases) {
        const UnitId u = Unit(2, 1, 40, 10, 10, c.speed, c.radar);
        EXPECT_EQ(UnitReach(u, static_cast<std::uint8_t>(c.x), static_cast<std::uint8_t>(c.y)), c.reach)
            << c.x << "," << c.y << " speed " << c.speed << " radar " << c.radar;
    }
}

TEST_F(EnemyTurn, TheApproachCellIsTheFirstFreeRingCellWithinSpeed) {
    const UnitId player = Unit(1, 1, 40, 10, 10);
    (void)player;
    struct Case {
        int type, speed;
        std::vector<std::pair<int, int>> land, units;
        int x, y;
    };
    const Case cases[] = {
        {40, 4, {}, {}, 10, 9},                                     // ring 1 starts above the target
        {40, 4, {{10, 9}}, {}, 11, 10},                             // land is skipped by ships
        {80, 4, {{10, 9}}, {}, 10, 9},                              // but taken by aircraft
        {40, 4, {}, {{10, 9}, {11, 10}}, 10, 11},                   // so are cells that hold a unit
        {40, 1, {}, {}, 10, 11},                                    // ring 1 cells out of the unit's speed
        {40, 4, {{10, 9}, {11, 10}, {10, 11}, {9, 10}}, {}, 9, 9},  // a destroyer looks two rings out
        {20, 4, {{10, 9}, {11, 10}, {10, 11}, {9, 10}}, {}, 0, 0},  // a type 20 only one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " speed " + std::to_string(c.speed));
        MapCells.Fill({});
        PlaceShip(player, 10, 10, 2);
        for (auto [x, y] : c.land) MapCells[x][y] = Land;
        int slot = 5;
        for (auto [x, y] : c.units) Unit(2, slot++, 40, x, y);
        const UnitId u = Unit(2, 1, c.type, 10, 12, c.speed);
        const ApproachCell cell = FindApproachCell(u, 10, 10);
        EXPECT_EQ(cell.X, c.x);
        EXPECT_EQ(cell.Y, c.y);
    }
}

TEST_F(EnemyTurn, AHuntSendsAircraftAndShipsInReachNextToTheTarget) {
    const UnitId target = Unit(1, 1, 40, 10, 10);
    const UnitId plane = Unit(2, 1, 80, 10, 14, 6);
    const UnitId ship = Unit(2, 2, 40, 14, 10, 4);
    const UnitId far = Unit(2, 3, 40, 25, 25, 4);
    const UnitId toPort = Unit(2, 4, 40, 12, 12, 4);
    State(toPort, 12);
    // The cell the hunt sends the ship to; its move clears the destination when it ends.
    const ApproachCell shipCell = FindApproachCell(ship, 10, 10);
    SendUnitsAgainst(target);
    EXPECT_EQ(Dest(plane), std::make_pair(10, 9));
    EXPECT_EQ(Home(plane), std::make_pair(10, 9));  // an aircraft scans around its approach cell
    EXPECT_EQ(std::make_pair(int(shipCell.X), int(shipCell.Y)),
              std::make_pair(11, 10));  // (10, 9) lies beyond its speed
    EXPECT_EQ(UnitObjects[ship].Acted, 1);
    EXPECT_EQ(UnitObjects[far].Acted, 0);
    EXPECT_EQ(UnitObjects[toPort].Acted, 0);
    EXPECT_EQ(MapInvariantViolation(), "");
}

TEST_F(EnemyTurn, ATargetThatSankIsNotHunted) {
    const UnitId target = Unit(1, 1, 40, 10, 10);
    const UnitId ship = Unit(2, 1, 40, 12, 10);
    UnitObjects[target].X = UnitObjects[target].Y = 0;  // sunk: it stands on no cell
    UnitObjects[target].InUse = 0;
    SendUnitsAgainst(target);
    EXPECT_EQ(UnitObjects[ship].Acted, 0);
    EXPECT_EQ(Dest(ship), std::make_pair(0, 0));
}

TEST_F(EnemyTurn, DestinedShipsAreListedAndSonarCodesSendOnlySonarUnits) {
    const UnitId a = Unit(2, 1, 40, 5, 5), b = Unit(2, 2, 80, 6, 6), c = Unit(2, 3, 50, 20, 20);
    UnitObjects[a].DestX = 15;
    UnitObjects[b].DestX = 7;  // aircraft are never listed
    UnitObjects[c].DestX = 21;
    DestinedListRecord list;
    ListDestinedUnits(list);
    ASSERT_EQ(list.Count, 2);
    EXPECT_EQ(list.Entries[1].Column, 5);
    EXPECT_EQ(list.Entries[1].Row, 5);
    EXPECT_EQ(list.Entries[1].Code, 15);
    EXPECT_EQ(list.Entries[2].Code, 21);

    const UnitId sonar = Unit(2, 4, 40, 14, 15), plain = Unit(2, 5, 50, 16, 15);
    SendUnitsTo(15, 15, 15);  // code 15: sonar units only
    EXPECT_EQ(UnitObjects[sonar].Acted, 1);
    EXPECT_EQ(UnitObjects[plain].Acted, 0);
    SendUnitsTo(15, 15, 20);
    EXPECT_EQ(UnitObjects[plain].Acted, 1);
}

TEST_F(EnemyTurn, AnAircraftPatrolsSpeedOrHalfSpeedFromItsBaseOnSea) {
    for (int x = 8; x <= 12; ++x)
        for (int y = 8; y <= 12; ++y) MapCells[x][y] = Land;  // the base island
    const UnitId plane = Unit(2, 1, 80, 10, 10, 4);
    std::set<std::pair<int, int>> allowed;
    for (int d : {4, 2})
        for (int sx : {-1, 0, 1})
            for (int sy : {-1, 0, 1})
                if (sx != 0 || sy != 0) allowed.insert({10 + sx * d, 10 + sy * d});
    std::set<std::pair<int, int>> seen;
    for (int trial = 0; trial < 200; ++trial) {
        kit::Clock::Advance(1);
        PickAircraftPatrolPoint(plane);
        const auto home = Home(plane);
        ASSERT_TRUE(allowed.count(home)) << home.first << "," << home.second;
        ASSERT_NE(MapCells[home.first][home.second], Land);
        seen.insert(home);
    }
    EXPECT_EQ(seen.size(), 8u);  // the eight points four cells out; those two out are land
    EXPECT_EQ(UnitObjects[plane].X, 10);
    EXPECT_EQ(UnitObjects[plane].Y, 10);
}

TEST_F(EnemyTurn, AnAircraftWithNoSeaInRangeOrNoSpeedPatrolsItsBase) {
    struct Case {
        int speed;
        bool inland;
    };
    for (const Case c : {Case{4, true}, Case{0, false}, Case{0, true}}) {
        MapCells.Fill({});
        if (c.inland)
            for (int x = 1; x <= 30; ++x)
                for (int y = 1; y <= 30; ++y) MapCells[x][y] = Land;
        MapCells[10][10] = Land;
        const UnitId plane = Unit(2, 1, 80, 10, 10, c.speed);
        State(plane, 0, 3, 3);
        PickAircraftPatrolPoint(plane);  // the clock stands still: every reseed is the same
        EXPECT_EQ(Home(plane), std::make_pair(10, 10)) << "speed " << c.speed << " inland " << c.inland;
    }
}

TEST_F(EnemyTurn, AUnitPatrolsItsRailFromEndToEnd) {
    SeaZone(5, 20, 1, 1, 1);
    SetUpAiZones();  // 'H' sector 1, rail 1 on row 1 from (1, 1) to (20, 1), margin 1
    struct Case {
        int x, y, homeX, homeY;
        int newHomeX, newHomeY, counter;
    };
    const Case cases[] = {
        {2, 3, 1, 1, 20, 1, 1},    // at the start: toward the end
        {19, 4, 20, 1, 1, 1, 1},   // at the end: toward the start
        {19, 5, 20, 1, 20, 1, 0},  // four rows off the rail: not at its end
        {10, 1, 20, 1, 20, 1, 0},  // on the way
    };
    for (const Case& c : cases) {
        MapCells.Fill({});
        const UnitId u = Unit(2, 1, 40, c.x, c.y);
        Group(1, 5, 1, {u});
        UnitObjects[u].RailNumber = 1;
        UnitObjects[u].AiCounter = 0;
        State(u, 2, c.homeX, c.homeY);
        PatrolRail(u);
        EXPECT_EQ(Home(u), std::make_pair(c.newHomeX, c.newHomeY)) << c.x << "," << c.y;
        EXPECT_EQ(UnitObjects[u].AiCounter, c.counter);
    }
}

TEST_F(EnemyTurn, RailRoutinesDoNothingForSectorOrRailZero) {
    SeaZone(5, 20, 1, 1, 1);
    SetUpAiZones();
    const UnitId u = Unit(2, 1, 40, 2, 1);
    Group(1, 5, 0, {u});
    State(u, 1, 7, 7);
    UnitObjects[u].RailNumber = 1;
    PatrolRail(u);
    CheckRailReached(u);
    EXPECT_EQ(Home(u), std::make_pair(7, 7));
    EXPECT_EQ(UnitObjects[u].AiState, 1);
    UnitObjects[u].SectorNumber = 1;
    UnitObjects[u].RailNumber = 0;
    PatrolRail(u);
    EXPECT_EQ(Home(u), std::make_pair(7, 7));
}

TEST_F(EnemyTurn, AGroupInAHomeZoneLeavesForALinkWithRoomAndNeverForZoneZero) {
    SeaZone(5, 20, 1, 1, 0);
    SeaZone(6, 6, 24, 24, 1);   // a port approach is never chosen
    Zones[1].ZoneLinks[1] = 0;  // an empty link before the real ones
    Zones[1].ZoneLinks[2] = 6;
    Zones[1].ZoneLinks[3] = 5;
    SetUpAiZones();
    const UnitId a = Unit(2, 1, 40, 28, 2), b = Unit(2, 2, 40, 28, 6);
    Group(1, 1, 0, {a, b});
    EXPECT_TRUE(CanChangeZone(a));
    EXPECT_TRUE(ShouldChangeZone(a));
    PickNewZone(a);
    EXPECT_EQ(AiGroups[1].GroupZone, 5);
    EXPECT_EQ(AiGroups[1].PreviousZone, 1);
    EXPECT_EQ(AiGroups[1].TurnsInZone, 0);
    SendGroupToZone(1);
    for (UnitId id : {a, b}) {
        EXPECT_EQ(UnitObjects[id].AiState, 10);
        EXPECT_EQ(UnitObjects[id].ZoneNumber, 5);
        EXPECT_EQ(Home(id), std::make_pair(11, 11));
    }
}

TEST_F(EnemyTurn, AGroupThatFindsNoLinkToTakeStaysOnItsOrders) {
    SeaZone(5, 6, 24, 24, 1);  // the home zone's one link with room is a port approach
    Zones[1].ZoneLinks[1] = 5;
    Zones[1].Extent = 2;  // a home zone's extent is the side of its home
    SetUpAiZones();
    const UnitId a = Unit(2, 1, 40, 5, 5);
    Group(1, 1, 0, {a});
    State(a, 0, 0, 0);
    Zones[5].SectorCount = 3;  // room for one group
    ASSERT_TRUE(ShouldChangeZone(a));
    RunEnemyTurn();
    EXPECT_EQ(AiGroups[1].GroupZone, 1);
    EXPECT_EQ(UnitObjects[a].AiState, 0);
    EXPECT_EQ(Home(a), std::make_pair(0, 0));
}

TEST_F(EnemyTurn, AZoneChangeReleasesTheSectorInTheZoneLeft) {
    SeaZone(5, 20, 1, 1, 0, {6});
    SeaZone(6, 20, 1, 1, 0, {5});  // the same water: only the numbers matter here
    SetUpAiZones();
    const UnitId a = Unit(2, 1, 40, 5, 5), other = Unit(2, 2, 40, 15, 15);
    Group(1, 5, 2, {a});
    Group(3, 6, 2, {other});
    TurnNumber = 2;
    AiGroups[1].TurnsInZone = 13;
    ASSERT_TRUE(ShouldChangeZone(a));
    PickNewZone(a);
    SendGroupToZone(1);
    EXPECT_EQ(AiGroups[1].GroupZone, 6);
    EXPECT_EQ(Zones[5].Sectors[2].OccupyingGroup, 0);
    EXPECT_EQ(Zones[6].Sectors[2].OccupyingGroup, 3);
    AssignSectorToGroup(1);
    EXPECT_EQ(Zones[6].Sectors[2].OccupyingGroup, 3);
}

TEST_F(EnemyTurn, ArrivalInAZoneWhosePortThePlayerHoldsSendsTheUnitToThePort) {
    SeaZone(5, 20, 1, 1, 1);
    SeaZone(6, 20, 1, 1, 0);
    AddPort(25, 25, 1);
    struct Case {
        int x, y, state, expected;
    };
    const Case cases[] = {
        {14, 14, 10, 12},  // within 3 of the centre (11, 11)
        {15, 11, 10, 10},  // four columns off
        {14, 14, 20, 20},  // a unit holding a port stays
    };
    for (const Case& c : cases) {
        MapCells.Fill({});
        const UnitId u = Unit(2, 1, 40, c.x, c.y);
        Group(1, 5, 0, {u});
        State(u, c.state, 11, 11);
        CheckZoneReached(u);
        EXPECT_EQ(UnitObjects[u].AiState, c.expected) << c.x << "," << c.y << " state " << c.state;
    }
    // With one big zone only, a unit has arrived wherever it is.
    Zones[6].Extent = 6;
    const UnitId far = Unit(2, 2, 40, 28, 28);
    Group(2, 5, 0, {far});
    State(far, 10, 11, 11);
    CheckZoneReached(far);
    EXPECT_EQ(UnitObjects[far].AiState, 11);
}

// One whole phase over a zone with a port (no zone changes), every state once. The clock is
// fixed, and the only draws have one outcome each. The goals (HomeX, HomeY) are pinned: every
// move of these states sails toward its unit's goal.
TEST_F(EnemyTurn, AComputerPhaseMovesEveryUnitByItsState) {
    SeaZone(5, 20, 1, 1, 1);   // sectors: 'H' 1..3 on rows 1/4/6, 7/10/12, 13/16/18; 'V' 4..6
    SeaZone(6, 10, 21, 1, 1);  // a second big zone: arrival is near the centre
    AddPort(25, 25, 1);
    for (auto [x, y] : {std::pair{28, 30}, {29, 30}, {30, 28}, {30, 29}, {28, 28}, {30, 30}}) MapCells[x][y] = Land;
    SetUpAiZones();
    const UnitId battery = Unit(2, 1, 104, 25, 26);
    const UnitId toRail = Unit(2, 2, 40, 8, 12);
    State(toRail, 1, 20, 1);
    const UnitId patrol = Unit(2, 3, 40, 19, 10);
    State(patrol, 2, 20, 10);
    const UnitId toZone = Unit(2, 4, 40, 12, 12);
    State(toZone, 10, 11, 11);
    const UnitId arrived = Unit(2, 5, 40, 5, 14);
    State(arrived, 11);
    const UnitId toPort = Unit(2, 6, 40, 20, 20);
    State(toPort, 12);
    const UnitId stuck = Unit(2, 7, 40, 18, 18);
    State(stuck, 20);
    const UnitId plane = Unit(2, 8, 80, 30, 30, 2);
    const UnitId firedAt = Unit(2, 9, 40, 1, 10);
    State(firedAt, 2, 1, 20);
    UnitObjects[firedAt].AiCounter = 100;
    Group(1, 5, 1, {toRail});
    Group(2, 5, 2, {patrol});
    UnitObjects[patrol].RailNumber = 2;
    Group(3, 5, 0, {toZone});
    Group(4, 5, 0, {arrived});
    Group(5, 5, 0, {toPort});
    Group(6, 5, 0, {stuck});
    Group(7, 5, 4, {firedAt});
    Zones[5].Sectors[5].OccupyingGroup = Zones[5].Sectors[6].OccupyingGroup = 9;  // sector 3 is the free one
    UnitObjects[toRail].RailNumber = UnitObjects[firedAt].RailNumber = 1;
    for (int s = 1; s <= 9; ++s) UnitObjects[EnemyIdBase + s].FirePoints = 0;

    RunEnemyTurn();

    for (int s = 1; s <= 9; ++s) EXPECT_EQ(UnitObjects[EnemyIdBase + s].Acted, 1) << "slot " << s;
    EXPECT_EQ(Dest(battery), std::make_pair(0, 0));
    EXPECT_EQ(Home(toRail), std::make_pair(20, 1));
    EXPECT_EQ(UnitObjects[toRail].AiState, 1);       // far off its 'H' rail
    EXPECT_EQ(Home(patrol), std::make_pair(1, 10));  // at the end of rail 2: back to its start
    EXPECT_EQ(UnitObjects[patrol].AiCounter, 1);
    EXPECT_EQ(Home(toZone), std::make_pair(11, 11));
    EXPECT_EQ(UnitObjects[toZone].AiState, 12);  // the zone's port is the player's
    EXPECT_EQ(AiGroups[4].GroupSector, 3);
    EXPECT_EQ(Zones[5].Sectors[3].OccupyingGroup, 4);
    EXPECT_EQ(UnitObjects[arrived].AiState, 1);
    EXPECT_EQ(Home(arrived), std::make_pair(20, 13));  // the far end of rail 1 on row 13
    EXPECT_EQ(Home(toPort), std::make_pair(25, 25));
    EXPECT_EQ(Dest(stuck), std::make_pair(0, 0));
    EXPECT_EQ(Home(plane), std::make_pair(29, 29));  // the one sea cell in its range
    EXPECT_EQ(UnitObjects[plane].X, 30);
    EXPECT_EQ(UnitObjects[firedAt].AiState, 2);  // no free sector left: back on its old rail
    EXPECT_EQ(UnitObjects[firedAt].AiCounter, 0);
    EXPECT_EQ(Home(firedAt), std::make_pair(1, 20));
    EXPECT_EQ(UnitObjects[toRail].FirePoints, UnitTypes[40].TypeFire);
    EXPECT_EQ(UnitObjects[plane].FirePoints, UnitTypes[80].TypeFire);
    for (int g = 1; g <= 7; ++g) {
        EXPECT_EQ(AiGroups[g].GroupTurns, 1u);
        EXPECT_EQ(AiGroups[g].TurnsInZone, 1);
    }
    EXPECT_EQ(EnemyPhaseActive, 0);
    EXPECT_EQ(MapInvariantViolation(), "");
}

TEST_F(EnemyTurn, AGroupFiredAtInAHomeZoneKeepsItsState) {
    const UnitId a = Unit(2, 1, 40, 5, 5), b = Unit(2, 2, 40, 9, 9);
    Group(1, 1, 0, {a, b});  // a home zone has no sectors
    UnitObjects[a].AiCounter = 100;
    RunEnemyTurn();
    EXPECT_EQ(UnitObjects[a].AiState, 0);
    EXPECT_EQ(UnitObjects[b].AiState, 0);
    EXPECT_EQ(UnitObjects[a].AiCounter, 0);
}

TEST_F(EnemyTurn, AZoneWithNoPortNeverSendsAUnitToTheCountEntry) {
    SeaZone(5, 20, 1, 1, 0);
    AddPort(25, 25, 2);
    const UnitId u = Unit(2, 1, 40, 5, 5);
    Group(1, 5, 0, {u});
    State(u, 12, 7, 7);
    RunEnemyTurn();
    EXPECT_EQ(UnitObjects[u].AiState, 11);  // it takes a sector of the zone instead
    EXPECT_EQ(Home(u), std::make_pair(7, 7));
}

TEST_F(EnemyTurn, ACorruptUnitIsReportedOnceAndThePhaseGoesOn) {
    SeaZone(5, 20, 1, 1, 1);
    SetUpAiZones();
    const UnitId bad = Unit(2, 1, 40, 5, 5), good = Unit(2, 2, 40, 20, 20);
    State(bad, 2, 3, 3);
    UnitObjects[bad].GroupNumber = 0;
    Group(1, 5, 0, {good});
    UnitObjects[good].GroupNumber = 1;
    State(good, 10, 11, 11);
    const UnitId lost = Unit(2, 3, 40, 0, 0);
    UnitObjects[lost].X = 120;  // stands off the map
    UnitObjects[lost].Y = 4;
    Group(2, 5, 0, {lost});
    State(lost, 10, 11, 11);
    const UnitId unplaced = Unit(2, 5, 80, 0, 0, 6);  // an aircraft no port had room for
    const UnitId odd = Unit(2, 4, 40, 25, 25);
    UnitObjects[odd].TypeId = 200;  // no such type
    State(odd, 20);
    RunEnemyTurn();
    EXPECT_EQ(UnitObjects[good].Acted, 1);  // the phase went on past the bad unit
    EXPECT_EQ(UnitObjects[odd].Acted, 0);
    EXPECT_EQ(UnitObjects[unplaced].Acted, 0);
    EXPECT_EQ(Home(unplaced), std::make_pair(0, 0));
    EXPECT_EQ(Dest(lost), std::make_pair(0, 0));
    RunEnemyTurn();
    EXPECT_EQ(Messages().size(), 3u);  // the bad group number, the unit off the map, the bad type
}

TEST_F(EnemyTurn, NoUnitMovesOnceTheMissionIsOverButThePhaseEnds) {
    SeaZone(5, 20, 1, 1, 1);
    SetUpAiZones();
    const UnitId a = Unit(2, 1, 40, 5, 5), b = Unit(2, 2, 104, 25, 25);
    Group(1, 5, 0, {a});
    State(a, 10, 11, 11);
    UnitObjects[a].FirePoints = 0;
    MissionOver = 1;
    RunEnemyTurn();
    EXPECT_EQ(UnitObjects[a].Acted, 0);
    EXPECT_EQ(UnitObjects[b].Acted, 0);
    EXPECT_EQ(UnitObjects[a].FirePoints, UnitTypes[40].TypeFire);
    EXPECT_EQ(AiGroups[1].GroupTurns, 1u);
    EXPECT_EQ(EnemyPhaseActive, 0);
}

}  // namespace
