// Placement rules at mission start and the aircraft placement questions, on small maps.
#include "state/deployment.h"

#include <gtest/gtest.h>

#include "battle/ai_groups.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "state/ai_groups.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/scenario_records.h"
#include "state/unit_types.h"
#include "tests/support/headless_scope.h"
#include "tests/support/map_invariants.h"
#include "tests/support/state_scope.h"

namespace {

constexpr std::uint16_t Land = 57000;  // a coast piece
constexpr std::uint16_t PlayerPort = 3900, EnemyPort = 4000;

class Deployment : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        FillUnitTypeTable();
        ClearGameState();
        CurrentMission = ScenarioRecord{};
        ObjectiveBlocks[1] = ObjectiveBlock{};
        for (int p = 0; p <= MaxPorts; ++p) PortList[p] = PortRecord{};
        for (int z = 1; z <= MaxZones; ++z) Zones[z] = Zone{};
        MapCols = MapRows = 30;
        SeaZoneCount = 0;
    }
    void TearDown() override { ClearGameState(); }
    static UnitId Unit(int side, int slot, int type) {
        const UnitId id = static_cast<UnitId>((side == 1 ? PlayerIdBase : EnemyIdBase) + slot);
        UnitObjects[id].InUse = 1;
        UnitObjects[id].TypeId = static_cast<std::uint8_t>(type);
        if (side == 1 && slot > PlayerUnitCount) PlayerUnitCount = static_cast<std::uint8_t>(slot);
        if (side == 2 && slot > EnemyUnitCount) EnemyUnitCount = static_cast<std::uint8_t>(slot);
        return id;
    }
    static void AddPort(int x, int y, int owner) {
        const int n = ++PortList[0].X;
        PortList[n] = PortRecord{static_cast<std::uint8_t>(x),
                                 static_cast<std::uint8_t>(y),
                                 static_cast<std::uint8_t>(owner),
                                 static_cast<std::uint8_t>(owner),
                                 0,
                                 2,
                                 0};
        MapCells[x][y] = owner == 1 ? PlayerPort : EnemyPort;
    }
    static void SeaZone(int z, int extent, int x, int y) {
        Zones[z].Extent = static_cast<std::uint8_t>(extent);
        Zones[z].OriginX = static_cast<std::uint8_t>(x);
        Zones[z].OriginY = static_cast<std::uint8_t>(y);
        if (z - 4 > SeaZoneCount) SeaZoneCount = static_cast<std::uint8_t>(z - 4);
    }
    HeadlessScope headless_;
    StateScope state_;
};

TEST_F(Deployment, AFixedEntryOnATakenCellGoesToTheNearestFreeSea) {
    const UnitId blocker = Unit(1, 1, 40), placed = Unit(1, 2, 43);
    PlaceShip(blocker, 5, 9, 6);
    MapCells[6][9] = Land;  // the cell the old rule shifted to without looking
    CurrentMission.FixedPlacements[1] = FixedPlacement{43, 5, 9};
    CurrentMission.PlacementHeading = 6;
    PlaceFixedPlayerUnits();
    const UnitObject& u = UnitObjects[placed];
    EXPECT_EQ(MapCells[5][9], blocker);
    ASSERT_NE(u.X, 0);
    EXPECT_FALSE(u.X == 6 && u.Y == 9);
    EXPECT_LE(std::abs(u.X - 5), 1);
    EXPECT_LE(std::abs(u.Y - 9), 1);
    EXPECT_EQ(MapCells[u.X][u.Y], placed);
}

TEST_F(Deployment, AFixedEntryWithNoRoomLeavesTheUnitWhereItStood) {
    const UnitId placed = Unit(1, 1, 43);
    PlaceShip(placed, 25, 25, 2);
    for (int x = 1; x <= 14; ++x)
        for (int y = 1; y <= 14; ++y) MapCells[x][y] = Land;
    CurrentMission.FixedPlacements[1] = FixedPlacement{43, 5, 5};
    CurrentMission.PlacementHeading = 6;
    PlaceFixedPlayerUnits();
    EXPECT_EQ(UnitObjects[placed].X, 25);
    EXPECT_EQ(UnitObjects[placed].Y, 25);
    EXPECT_EQ(MapCells[25][25], placed);
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 1u);
}

TEST_F(Deployment, TwoEntriesOfOneTypeTakeTwoUnitsAndCompanionsLieBehindTheBow) {
    const UnitId a = Unit(1, 1, 53), b = Unit(1, 2, 53);
    CurrentMission.FixedPlacements[1] = FixedPlacement{53, 10, 10};
    CurrentMission.FixedPlacements[2] = FixedPlacement{53, 14, 10};
    CurrentMission.PlacementHeading = 0;
    PlaceFixedPlayerUnits();
    EXPECT_EQ(MapCells[10][10], a);
    EXPECT_EQ(MapCells[9][10], a + CompanionOffset);
    EXPECT_EQ(MapCells[14][10], b);
    EXPECT_EQ(UnitObjects[b].Heading, 0);

    struct Case {
        int heading, cx, cy;
    };
    for (const Case c : {Case{1, 19, 19}, Case{2, 20, 19}, Case{3, 21, 19}, Case{5, 21, 21}, Case{7, 19, 21}}) {
        PlaceShip(a, 20, 20, c.heading);
        EXPECT_EQ(UnitObjects[a + CompanionOffset].X, c.cx) << c.heading;
        EXPECT_EQ(UnitObjects[a + CompanionOffset].Y, c.cy) << c.heading;
        EXPECT_EQ(MapCells[10][10], 0) << "the old cells get their terrain back";
    }
}

TEST_F(Deployment, TypeRangesNameTheirTypes) {
    struct Case {
        std::uint8_t range;
        int type;
        bool in;
    };
    for (const Case c : {Case{150, 50, true}, Case{150, 59, true}, Case{150, 60, false}, Case{0, 50, false},
                         Case{0, 0, true}, Case{56, 56, true}, Case{56, 53, false}, Case{210, 10, true},
                         Case{210, 49, true}, Case{210, 50, false}, Case{110, 13, true}})
        EXPECT_EQ(TypeInRange(c.range, c.type), c.in) << int(c.range) << " " << c.type;
}

TEST_F(Deployment, GroupsAreSharedEvenlyOverTheBigZones) {
    Zones[2].MajorPower = 2;
    SeaZone(5, 12, 1, 1);
    SeaZone(6, 12, 13, 1);
    SeaZone(7, 12, 1, 13);
    SeaZone(8, 6, 20, 20);  // a port zone takes no spread groups
    CurrentMission.TypeRange1 = 140;
    AiGroupCount = 6;
    for (int g = 1; g <= 6; ++g) {
        const UnitId id = Unit(2, g, 43);
        AiGroups[g].GroupZone = 2;
        AiGroups[g].Members[1] = id;
        AiGroups[g].MemberCount = 1;
    }
    SpreadComputerGroups();
    int counts[9] = {};
    for (int g = 1; g <= 6; ++g) {
        ++counts[AiGroups[g].GroupZone];
        const UnitObject& u = UnitObjects[EnemyIdBase + g];
        EXPECT_EQ(MapCells[u.X][u.Y], EnemyIdBase + g);
        EXPECT_EQ(u.AiState, 11);
    }
    EXPECT_EQ(counts[5], 2);
    EXPECT_EQ(counts[6], 2);
    EXPECT_EQ(counts[7], 2);
    EXPECT_EQ(counts[8], 0);
}

// Each axis draws a sign and a distance 0..4: an offset of 0 comes of both signs, so it falls to
// the centre column one time in five and to each other column one time in ten.
TEST_F(Deployment, SpreadUnitsFallOnTheCentreColumnAndRowOneTimeInFive) {
    const bool wasVirtual = kit::Clock::IsVirtual();
    kit::Clock::SetVirtual(true);
    SeaZone(5, 20, 1, 1);   // centre (11, 11)
    SeaZone(6, 6, 24, 24);  // a port zone: two sea zones, so distances run to 4
    CurrentMission.TypeRange1 = 143;
    AiGroupCount = 1;
    const UnitId id = Unit(2, 1, 43);
    AiGroups[1].Members[1] = id;
    AiGroups[1].MemberCount = 1;
    constexpr int Trials = 2000;
    int columns[9] = {}, rows[9] = {};
    for (int trial = 0; trial < Trials; ++trial) {
        kit::Clock::Advance(1);  // the draws reseed from the clock: one seed per trial
        PlaceShip(id, 28, 2, 2);
        AiGroups[1].GroupZone = 2;
        SpreadComputerGroups();
        const UnitObject& u = UnitObjects[id];
        ASSERT_EQ(AiGroups[1].GroupZone, 5);
        const int dx = u.X - 11, dy = u.Y - 11;
        ASSERT_LE(std::abs(dx), 4);
        ASSERT_LE(std::abs(dy), 4);
        ++columns[dx + 4];
        ++rows[dy + 4];
    }
    for (int k = 0; k < 9; ++k) {
        const double expected = k == 4 ? 0.2 : 0.1;
        EXPECT_NEAR(columns[k] / double(Trials), expected, 0.015) << "column offset " << k - 4;
        EXPECT_NEAR(rows[k] / double(Trials), expected, 0.015) << "row offset " << k - 4;
    }
    kit::Clock::SetVirtual(wasVirtual);
}

TEST_F(Deployment, SearchesWithoutCandidatesEnd) {
    // Only small zones: every group still finds a zone, no division by zero.
    SeaZone(5, 5, 1, 1);
    SeaZone(6, 5, 10, 10);
    CurrentMission.TypeRange1 = 143;
    AiGroupCount = 1;
    AiGroups[1].GroupZone = 2;
    AiGroups[1].Members[1] = Unit(2, 1, 43);
    SpreadComputerGroups();
    EXPECT_TRUE(AiGroups[1].GroupZone == 5 || AiGroups[1].GroupZone == 6);

    // A computer major port whose only group is a submarine: nothing to send.
    AddPort(3, 3, 2);
    PortList[1].PortClass = 1;
    PortList[1].PortZone = 5;
    ObjectiveBlocks[1].ObjectiveKind = 1;
    AiGroups[1].GroupZone = 2;
    UnitObjects[AiGroups[1].Members[1]].TypeId = 13;
    GuardComputerPorts();
    EXPECT_EQ(AiGroups[1].GroupZone, 2);

    // The player owns no port: the aircraft stays off the map and the step ends.
    const UnitId plane = Unit(1, 1, 80);
    EXPECT_FALSE(PlaceAircraftNearPort(plane, 1));
    EXPECT_EQ(UnitObjects[plane].X, 0);
}

TEST_F(Deployment, AGroupSlidingAlongItsRowStopsAtTheEdge) {
    SeaZone(5, 6, 25, 10);
    for (int x = 25; x <= 30; ++x) MapCells[x][11] = Land;
    AiGroupCount = 1;
    AiGroups[1].GroupZone = 5;
    const UnitId id = Unit(2, 1, 43);
    AiGroups[1].Members[1] = id;
    PlaceGroupInZone(1);
    EXPECT_EQ(UnitObjects[id].X, 0);
    MapCells[30][11] = 0;
    PlaceGroupInZone(1);
    EXPECT_EQ(MapCells[30][11], id);
}

TEST_F(Deployment, AircraftGoToLandNearTheirSidesPorts) {
    AddPort(10, 10, 1);
    for (int x = 11; x <= 14; ++x) MapCells[x][13] = Land;
    EXPECT_TRUE(CanPlaceAircraft(12, 13, 1));   // two columns and three rows away
    EXPECT_FALSE(CanPlaceAircraft(14, 13, 1));  // four columns away
    EXPECT_FALSE(CanPlaceAircraft(12, 13, 2));
    EXPECT_FALSE(CanPlaceAircraft(11, 10, 1));  // sea
    EXPECT_TRUE(FreeLandNearOwnPort());
    PortList[1].Owner = 2;
    EXPECT_FALSE(FreeLandNearOwnPort());
    PortList[1].Owner = 1;

    const UnitId a = Unit(1, 1, 80), b = Unit(1, 2, 86);
    PlaceAircraftAtPorts();
    for (UnitId id : {a, b}) {
        const UnitObject& u = UnitObjects[id];
        ASSERT_NE(u.X, 0);
        EXPECT_EQ(MapCells[u.X][u.Y], id);
        EXPECT_EQ(u.Heading, 6);
        EXPECT_EQ(u.ZoneNumber, 1);
    }
}

// An aircraft a fixed entry of the scenario put on the map still goes to its side's port, and the
// cell it left no longer names it.
TEST_F(Deployment, AnAircraftPlacedByAFixedEntryLeavesThatCellForItsPort) {
    AddPort(10, 10, 1);
    for (int x = 11; x <= 14; ++x) MapCells[x][13] = Land;
    const UnitId fighter = Unit(1, 1, 80);
    CurrentMission.FixedPlacements[1] = FixedPlacement{80, 30, 30};
    CurrentMission.PlacementHeading = 6;
    PlaceFixedPlayerUnits();
    ASSERT_EQ(MapCells[30][30], fighter);
    PlaceAircraftAtPorts();
    const UnitObject& u = UnitObjects[fighter];
    EXPECT_EQ(u.ZoneNumber, 1);
    EXPECT_EQ(MapCells[u.X][u.Y], fighter);
    EXPECT_NE(MapCells[30][30], fighter);
    EXPECT_EQ(MapInvariantViolation(), "");
}

TEST_F(Deployment, TargetUnitsGetTheirNames) {
    Unit(2, 1, 63);
    const UnitId heavy = Unit(2, 2, 66);
    const UnitId cruiser = Unit(1, 1, 56);
    CurrentMission.TargetName1 = "PRINCE OF WALES";
    CurrentMission.TargetType1 = 166;
    CurrentMission.TargetName2 = "HMAS PERTH";
    CurrentMission.TargetType2 = 56;
    NameTargetUnits();
    EXPECT_EQ(UnitObjects[heavy].Name, "PRINCE OF WALES");
    EXPECT_EQ(UnitObjects[cruiser].Name, "HMAS PERTH");
    EXPECT_EQ(CurrentMission.TargetType1, 66);
}

}  // namespace
