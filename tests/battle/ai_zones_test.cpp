// The computer opponent's set-up: sectors and rails of the sea zones over small maps, the rails
// of a group's members, the free-sector draw and the groups built from the computer's units.
#include "battle/ai_zones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ai_groups.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "state/ai_groups.h"
#include "state/deployment.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/unit_creation.h"
#include "state/unit_types.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"

namespace {

constexpr std::uint16_t Land = 57000;  // a coast piece

class AiZones : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        FillUnitTypeTable();
        ClearGameState();
        for (int p = 0; p <= MaxPorts; ++p) PortList[p] = PortRecord{};
        for (int z = 1; z <= MaxZones; ++z) Zones[z] = Zone{};
        for (int g = 1; g <= MaxAiGroups; ++g) AiGroups[g] = AiGroup{};
        MapCols = MapRows = 100;
        SeaZoneCount = 0;
        wasVirtual_ = kit::Clock::IsVirtual();
        kit::Clock::SetVirtual(true);
    }
    void TearDown() override {
        kit::Clock::SetVirtual(wasVirtual_);
        ClearGameState();
    }
    static void SeaZone(int z, int extent, int x, int y, int port = 0) {
        Zones[z].Extent = static_cast<std::uint8_t>(extent);
        Zones[z].OriginX = static_cast<std::uint8_t>(x);
        Zones[z].OriginY = static_cast<std::uint8_t>(y);
        Zones[z].ZonePort = static_cast<std::uint8_t>(port);
        if (z - 4 > SeaZoneCount) SeaZoneCount = static_cast<std::uint8_t>(z - 4);
    }
    static UnitId Unit(int slot, int type, int group = 1) {
        const UnitId id = static_cast<UnitId>(EnemyIdBase + slot);
        UnitObjects[id].InUse = 1;
        UnitObjects[id].TypeId = static_cast<std::uint8_t>(type);
        UnitObjects[id].GroupNumber = static_cast<std::uint8_t>(group);
        if (slot > EnemyUnitCount) EnemyUnitCount = static_cast<std::uint8_t>(slot);
        return id;
    }
    static void Group(int g, int zone, std::vector<UnitId> members) {
        AiGroups[g].GroupZone = static_cast<std::uint8_t>(zone);
        AiGroups[g].MemberCount = static_cast<std::uint8_t>(members.size());
        for (std::size_t k = 0; k < members.size(); ++k) AiGroups[g].Members[static_cast<int>(k) + 1] = members[k];
        if (g > AiGroupCount) AiGroupCount = static_cast<std::uint8_t>(g);
    }
    static std::vector<std::string> Messages() { return kit::Headless::RecordsOf("messagebox"); }
    HeadlessScope headless_;
    StateScope state_;
    bool wasVirtual_ = false;
};

TEST_F(AiZones, ZonesAreCutIntoBandsAndDiagonalsWithinTheSectorCapacity) {
    struct Case {
        int extent, port;
        int bands;  // 'H' sectors, as many 'V'
        int sectors;
    };
    const Case cases[] = {
        {20, 0, 3, 12},    // the last two rows and columns lie in no sector
        {20, 3, 3, 6},     // a zone with a port has no diagonals
        {6, 1, 1, 2},      // a port approach
        {5, 0, 0, 6},      // too narrow for a band, wide enough for the diagonals
        {4, 0, 0, 0},      // too narrow for either
        {71, 0, 11, 28},   // the widest zone without a port that fits whole
        {89, 2, 14, 28},   // the widest zone with a port that fits whole
        {100, 0, 11, 28},  // wider: bands beyond the capacity lie in no sector
        {100, 2, 14, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("extent " + std::to_string(c.extent) + " port " + std::to_string(c.port));
        for (int z = 1; z <= MaxZones; ++z) Zones[z] = Zone{};
        SeaZone(5, c.extent, 1, 1, c.port);
        SetUpAiZones();
        const Zone& zone = Zones[5];
        ASSERT_EQ(zone.SectorCount, c.sectors);
        for (int s = 1; s <= c.sectors; ++s) {
            const char kind = s <= c.bands ? 'H' : s <= 2 * c.bands ? 'V' : 'K';
            EXPECT_EQ(zone.Sectors[s].SectorKind, kind) << "sector " << s;
            EXPECT_EQ(zone.Sectors[s].OccupyingGroup, 0);
        }
        if (c.bands >= 2) {
            // Band s runs its rails on the rows (or columns) 6(s - 1) + 0, + 3 and + 5 of the zone.
            EXPECT_EQ(zone.Sectors[2].Rails[1].FixedCoordinate, 7);
            EXPECT_EQ(zone.Sectors[2].Rails[2].FixedCoordinate, 10);
            EXPECT_EQ(zone.Sectors[2].Rails[3].FixedCoordinate, 12);
            EXPECT_EQ(zone.Sectors[c.bands + 2].Rails[3].FixedCoordinate, 12);
        }
    }
}

TEST_F(AiZones, RailsAreMeasuredFromTheFirstToTheLastSeaCellAndGraded) {
    struct Case {
        int firstSea, lastSea;  // columns of row 11 that are sea; 0 for none
        int startX, endX, grade;
    };
    const Case cases[] = {
        {1, 14, 1, 14, RailMedium},  // 14 < 15 and 14 >= 9
        {1, 8, 1, 8, RailShort},     // 8 < 9
        {1, 15, 1, 15, RailLong},    // 15 >= 15
        {4, 17, 4, 17, RailMedium},  // land at both ends
        {0, 0, 0, 0, RailShort},     // no sea at all: zeroed, never a long rail
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("sea " + std::to_string(c.firstSea) + ".." + std::to_string(c.lastSea));
        MapCells.Fill({});
        for (int x = 1; x <= 20; ++x)
            if (c.firstSea == 0 || x < c.firstSea || x > c.lastSea) MapCells[x][11] = Land;
        SeaZone(5, 20, 1, 11, 1);  // sector 1, rail 1 runs along row 11
        SetUpAiZones();
        const SectorRail& rail = Zones[5].Sectors[1].Rails[1];
        EXPECT_EQ(rail.StartX, static_cast<std::uint32_t>(c.startX));
        EXPECT_EQ(rail.EndX, static_cast<std::uint32_t>(c.endX));
        EXPECT_EQ(rail.StartY, c.firstSea == 0 ? 0u : 11u);
        EXPECT_EQ(rail.Grade, c.grade);
        EXPECT_EQ(Zones[5].Sectors[1].UsableRails, c.grade == RailShort ? 2 : 3);
    }
}

TEST_F(AiZones, ASectorWithTwoShortRailsTakesOnlyOneUnitGroups) {
    MapCells.Fill({});
    for (int y = 1; y <= 20; ++y)
        for (int x = 9; x <= 20; ++x) MapCells[x][y] = Land;  // sea on columns 1..8 only
    SeaZone(5, 20, 1, 1, 1);
    SetUpAiZones();
    // 'V' sector 2 (columns 7, 10, 12): one long rail on column 7, two with no sea.
    const ZoneSector& v = Zones[5].Sectors[5];
    EXPECT_EQ(v.Rails[1].Grade, RailLong);
    EXPECT_EQ(v.Rails[2].Grade, RailShort);
    EXPECT_EQ(v.Rails[3].Grade, RailShort);
    EXPECT_EQ(v.UsableRails, 1);
    EXPECT_EQ(Zones[5].Sectors[1].UsableRails, 0);  // 'H' rails of 8 cells in 20 are short
}

TEST_F(AiZones, DiagonalRailsAreTrimmedOffTheLandAtBothEnds) {
    MapCells.Fill({});
    MapCells[11][11] = MapCells[12][12] = Land;                   // the start of the main diagonal
    MapCells[30][30] = Land;                                      // its end
    for (int k = 0; k < 7; ++k) MapCells[11 + k][30 - k] = Land;  // the other diagonal's start, beyond five steps
    SeaZone(5, 20, 11, 11);
    SetUpAiZones();
    ASSERT_EQ(Zones[5].SectorCount, 12);
    const ZoneSector& main = Zones[5].Sectors[7];
    EXPECT_EQ(main.SectorKind, 'K');
    EXPECT_EQ(main.UsableRails, 3);
    EXPECT_EQ(main.Rails[1].StartX, 13u);
    EXPECT_EQ(main.Rails[1].StartY, 13u);
    EXPECT_EQ(main.Rails[1].EndX, 29u);
    EXPECT_EQ(main.Rails[1].EndY, 29u);
    EXPECT_EQ(main.Rails[1].FixedCoordinate, 0);
    EXPECT_EQ(main.Rails[1].Grade, RailLong);
    EXPECT_EQ(main.Rails[3].StartX, 13u);
    EXPECT_EQ(main.Rails[2].EndY, 29u);
    const ZoneSector& anti = Zones[5].Sectors[10];  // (11, 30) -> (30, 11)
    EXPECT_EQ(anti.Rails[1].StartX, 16u);           // five steps at most, still on land
    EXPECT_EQ(anti.Rails[1].StartY, 25u);
    EXPECT_EQ(anti.Rails[1].EndX, 30u);
    EXPECT_EQ(anti.Rails[1].EndY, 11u);
    const ZoneSector& side = Zones[5].Sectors[8];  // (11, 15) -> (26, 30)
    EXPECT_EQ(side.UsableRails, 1);
    EXPECT_EQ(side.Rails[1].StartX, 11u);
    EXPECT_EQ(side.Rails[1].StartY, 15u);
    EXPECT_EQ(side.Rails[1].EndX, 26u);
    EXPECT_EQ(side.Rails[1].EndY, 30u);
}

TEST_F(AiZones, AZoneOffTheMapOrPastTheZoneTableIsReportedOnceAndGetsNoSectors) {
    MapCols = MapRows = 30;
    SeaZone(5, 20, 20, 1);  // columns 20..39 on a 30-column map
    SeaZone(6, 20, 1, 1);
    SeaZoneCount = 30;  // more sea zones than the table holds
    SetUpAiZones();
    SetUpAiZones();  // a load sets up again: the same bad zone is reported again once
    EXPECT_EQ(Zones[5].SectorCount, 0);
    EXPECT_EQ(Zones[6].SectorCount, 12);
    EXPECT_EQ(Messages().size(), 2u);  // zone 5, once per set-up; the empty zones 7..26 are none
}

TEST_F(AiZones, AfterALoadTheGroupsKeepTheSectorsTheyHeld) {
    SeaZone(5, 20, 1, 1, 1);
    Group(1, 5, {Unit(1, 40)});
    Group(2, 5, {Unit(2, 40)});
    AiGroups[1].GroupSector = 4;
    AiGroups[2].GroupSector = 4;  // a bad save: the first holder keeps it
    SetUpAiZones();
    EXPECT_EQ(Zones[5].Sectors[4].OccupyingGroup, 1);
    EXPECT_EQ(FreeFittingSectors(5, 1), 5);
}

TEST_F(AiZones, MembersTakeTheirRailsByTheGroupsWeight) {
    struct Case {
        std::vector<int> types;
        std::vector<int> rails;
    };
    const Case cases[] = {
        {{40}, {1}},
        {{40, 50}, {1, 3}},  // a destroyer and a cruiser weigh 3
        {{40, 40}, {1, 2}},  // two destroyers weigh 2
        {{40, 40, 40}, {1, 2, 3}},
        {{90, 90, 90}, {1, 2, 3}},  // weight 0: every member still gets a rail
        {{40, 40, 40, 40}, {1, 2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("members " + std::to_string(c.types.size()) + ", first type " + std::to_string(c.types[0]));
        std::vector<UnitId> ids;
        for (std::size_t k = 0; k < c.types.size(); ++k) {
            ids.push_back(Unit(static_cast<int>(k) + 1, c.types[k]));
            UnitObjects[ids.back()].RailNumber = 0;
        }
        AiGroups[1] = AiGroup{};
        Group(1, 5, ids);
        AssignGroupRails(1);
        for (std::size_t k = 0; k < ids.size(); ++k)
            EXPECT_EQ(UnitObjects[ids[k]].RailNumber, c.rails[k]) << "member " << k + 1;
    }
}

TEST_F(AiZones, AGroupTakesTheOneFreeSectorThatFitsIt) {
    SeaZone(5, 20, 1, 1, 1);
    SetUpAiZones();
    for (int s = 1; s <= 6; ++s) Zones[5].Sectors[s].OccupyingGroup = 9;
    Zones[5].Sectors[4].OccupyingGroup = 0;
    const UnitId a = Unit(1, 40), b = Unit(2, 50);
    Group(1, 5, {a, b});
    for (int trial = 0; trial < 20; ++trial) {
        kit::Clock::Advance(1);
        AiGroups[1].GroupSector = 0;
        Zones[5].Sectors[4].OccupyingGroup = 0;
        AssignSectorToGroup(1);
        ASSERT_EQ(AiGroups[1].GroupSector, 4);
    }
    EXPECT_EQ(Zones[5].Sectors[4].OccupyingGroup, 1);
    EXPECT_EQ(UnitObjects[b].RailNumber, 3);
}

TEST_F(AiZones, AGroupOfFourTakesASectorWithThreeUsableRailsAndTheFourthSharesTheFirst) {
    struct Case {
        const char* what;
        int threeRailSector;  // 0: every sector has two usable rails
        int sector;           // the sector taken, 0 for none
    };
    const Case cases[] = {{"one sector with three rails", 5, 5}, {"none with three", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeaZone(5, 20, 1, 1, 1);
        SetUpAiZones();
        for (int s = 1; s <= 6; ++s) Zones[5].Sectors[s].UsableRails = s == c.threeRailSector ? 3 : 2;
        const std::vector<UnitId> ids = {Unit(1, 40), Unit(2, 40), Unit(3, 40), Unit(4, 40)};
        for (UnitId id : ids) UnitObjects[id].AiState = AiStateNeedsSector;
        AiGroups[1] = AiGroup{};
        Group(1, 5, ids);
        EXPECT_EQ(FreeFittingSectors(5, 4), c.sector != 0 ? 1 : 0);
        AssignSectorToGroup(1);
        EXPECT_EQ(AiGroups[1].GroupSector, c.sector);
        for (UnitId id : ids) EXPECT_EQ(UnitObjects[id].AiState, c.sector != 0 ? 11 : 20) << id;
        if (c.sector != 0) {
            EXPECT_EQ(Zones[5].Sectors[c.sector].OccupyingGroup, 1);
            EXPECT_EQ(UnitObjects[ids[3]].RailNumber, 1);
        }
    }
}

TEST_F(AiZones, AGroupWhoseZoneIsFullStopsAndKeepsItsOldSector) {
    SeaZone(5, 20, 1, 1, 1);
    SetUpAiZones();
    for (int s = 1; s <= 6; ++s) Zones[5].Sectors[s].OccupyingGroup = 9;
    Zones[5].Sectors[2].OccupyingGroup = 1;
    const UnitId a = Unit(1, 40), b = Unit(2, 40);
    UnitObjects[a].AiState = UnitObjects[b].AiState = AiStatePatrollingRail;
    Group(1, 5, {a, b});
    AiGroups[1].GroupSector = 2;
    AssignSectorToGroup(1);
    EXPECT_EQ(UnitObjects[a].AiState, 20);
    EXPECT_EQ(UnitObjects[b].AiState, 20);
    EXPECT_EQ(AiGroups[1].GroupSector, 2);
    EXPECT_EQ(Zones[5].Sectors[2].OccupyingGroup, 1);
}

TEST_F(AiZones, ANewSectorReleasesOnlyTheSectorTheGroupHeld) {
    SeaZone(5, 20, 1, 1, 1);
    SetUpAiZones();
    // The group holds sector 2 of zone 5 by a number that in zone 5 is another group's: it
    // came from another zone. That group keeps its sector.
    Zones[5].Sectors[2].OccupyingGroup = 3;
    const UnitId a = Unit(1, 40);
    Group(1, 5, {a});
    AiGroups[1].GroupSector = 2;
    AssignSectorToGroup(1);
    EXPECT_EQ(Zones[5].Sectors[2].OccupyingGroup, 3);
    EXPECT_NE(AiGroups[1].GroupSector, 2);
    EXPECT_EQ(Zones[5].Sectors[AiGroups[1].GroupSector].OccupyingGroup, 1);
}

TEST_F(AiZones, MembersAreSentToTheFarEndOfTheirRails) {
    SeaZone(5, 20, 1, 1, 1);
    SetUpAiZones();  // 'H' sector 1 rails on rows 1, 4, 6, columns 1..20
    const UnitId a = Unit(1, 40), b = Unit(2, 50), c = Unit(3, 40);
    PlaceShip(a, 3, 2, 2);
    PlaceShip(b, 18, 5, 2);
    PlaceShip(c, 10, 10, 2);
    Group(1, 5, {a, b, c});
    AiGroups[1].GroupSector = 1;
    UnitObjects[a].RailNumber = 1;
    UnitObjects[b].RailNumber = 2;
    UnitObjects[c].RailNumber = 3;
    UnitObjects[c].AiState = AiStateNoFreeSector;
    UnitObjects[a].AiCounter = 100;
    SendGroupToSector(1);
    EXPECT_EQ(UnitObjects[a].AiState, 1);
    EXPECT_EQ(UnitObjects[a].AiCounter, 0);
    EXPECT_EQ(UnitObjects[a].SectorNumber, 1);
    EXPECT_EQ(UnitObjects[a].HomeX, 20);
    EXPECT_EQ(UnitObjects[a].HomeY, 1);
    EXPECT_EQ(UnitObjects[b].HomeX, 1);
    EXPECT_EQ(UnitObjects[b].HomeY, 4);
    EXPECT_EQ(UnitObjects[c].AiState, 20);  // a unit with no free sector stays
    EXPECT_EQ(UnitObjects[c].HomeX, 20);
    EXPECT_EQ(UnitObjects[c].HomeY, 6);
}

TEST_F(AiZones, AGroupWithNoSectorOrRailKeepsItsHome) {
    SeaZone(5, 20, 1, 1, 1);
    SetUpAiZones();
    const UnitId a = Unit(1, 40), b = Unit(2, 40);
    PlaceShip(a, 3, 2, 2);
    Group(1, 5, {a, b});
    UnitObjects[a].HomeX = 7;
    UnitObjects[a].HomeY = 8;
    UnitObjects[b].RailNumber = 0;
    UnitObjects[b].HomeX = 9;
    SendGroupToSector(1);  // GroupSector 0
    EXPECT_EQ(UnitObjects[a].HomeX, 7);
    EXPECT_EQ(UnitObjects[a].HomeY, 8);
    AiGroups[1].GroupSector = 3;
    SendGroupToSector(1);  // b has rail 0
    EXPECT_EQ(UnitObjects[b].HomeX, 9);
}

TEST_F(AiZones, GroupsAreBuiltInTheComputersHomeZoneAndBadMembersAreReported) {
    EnemyNation = 2;
    Zones[2].MajorPower = MajorPowerOfNation(EnemyNation);
    Zones[1].MajorPower = static_cast<std::uint8_t>(Zones[2].MajorPower % 4 + 1);
    const UnitId a = Unit(1, 40, 2), b = Unit(2, 50, 2);
    Unit(3, 104, 2);  // a port installation joins no group
    Unit(4, 40, 0);
    Unit(5, 40, 21);
    Unit(6, 40, 2);
    Unit(7, 40, 2);
    const UnitId fifth = Unit(8, 40, 2);
    BuildAiGroups();
    EXPECT_EQ(AiGroups[2].MemberCount, 4);
    EXPECT_EQ(AiGroups[2].Members[1], a);
    EXPECT_EQ(AiGroups[2].Members[2], b);
    EXPECT_EQ(AiGroups[2].GroupZone, 2);
    EXPECT_EQ(AiGroups[2].PreviousZone, 2);
    for (int k = 1; k <= 4; ++k) EXPECT_NE(AiGroups[2].Members[k], fifth);
    EXPECT_EQ(Messages().size(), 3u);
}

}  // namespace
