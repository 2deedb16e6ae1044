// Attacks: armour and fire points, the second cell of a two-cell ship, sounds, destruction with
// its losses, group counts and pursuit slots, the computer's attack loop and the last-seen
// markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/combat.h"
#include "battle/contacts.h"
#include "platform/headless.h"
#include "state/map_cells.h"
#include "state/sound_effects.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/map_invariants.h"

namespace {

using battle_test::BattleMap;
using Combat = BattleMap;

constexpr UnitId P1 = PlayerIdBase + 1, P2 = PlayerIdBase + 2;
constexpr UnitId E1 = EnemyIdBase + 1, E2 = EnemyIdBase + 2, E3 = EnemyIdBase + 3;

// The last effect asked for, whether its file is in the data folder or not.
bool LastSoundIs(SoundCode code) {
    const auto& records = kit::Headless::Records();
    for (auto r = records.rbegin(); r != records.rend(); ++r)
        if (r->first == "sound" || r->first == "sound-missing")
            return r->second.find(EffectFileName(code)) != std::string::npos;
    return false;
}

TEST_F(Combat, EveryAttackCostsOneFirePointAndOneArmourUntilTheTargetIsDestroyed) {
    struct Case {
        int armour, attacks;
        int armourAfter;
        bool destroyed;
    };
    const Case cases[] = {{1, 1, 0, true}, {5, 1, 4, false}, {5, 4, 1, false}, {5, 5, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.armour) + " armour, " + std::to_string(c.attacks) + " attacks");
        UnitObjects.Fill(UnitObject{});
        MapCells.Fill({});
        Place(P1, 43, 5, 5);
        UnitObjects[P1].FirePoints = 9;
        Place(E1, 43, 6, 5);
        UnitObjects[E1].Armour = static_cast<std::uint8_t>(c.armour);
        for (int i = 0; i < c.attacks; ++i) ResolveAttack(P1, E1);
        EXPECT_EQ(UnitObjects[E1].Armour, c.armourAfter);
        EXPECT_EQ(UnitObjects[E1].InUse, c.destroyed ? 0 : 1);
        EXPECT_EQ(UnitObjects[P1].FirePoints, 9 - c.attacks);
        EXPECT_EQ(UnitObjects[E1].AiCounter, 100);
        EXPECT_EQ(UnitObjects[E1].AttackMarks, 20);
        EXPECT_EQ(MapInvariantViolation(), "");
    }
    // Five attackers with one shot each destroy armour 5 as well; a sixth shot does nothing.
    UnitObjects.Fill(UnitObject{});
    MapCells.Fill({});
    Place(E1, 43, 6, 6);
    UnitObjects[E1].Armour = 5;
    for (int i = 1; i <= 5; ++i) {
        const auto a = static_cast<UnitId>(PlayerIdBase + i);
        Place(a, 43, 6 + (i % 2 ? 1 : -1), 6 + i / 2 - 1);
        ResolveAttack(a, E1);
        EXPECT_EQ(UnitObjects[a].FirePoints, UnitTypes[43].TypeFire - 1);
    }
    EXPECT_EQ(UnitObjects[E1].InUse, 0);
    Place(P2, 43, 1, 1);
    ResolveAttack(P2, E1);
    EXPECT_EQ(UnitObjects[P2].FirePoints, UnitTypes[43].TypeFire);
}

TEST_F(Combat, AnAttackOnTheSecondCellDamagesTheMainObject) {
    Place(P1, 63, 3, 5);
    Place(E1, 53, 6, 5);  // second cell at 5, 5
    const int armour = UnitObjects[E1].Armour;
    ResolveAttack(P1, CompanionIdOf(E1));
    EXPECT_EQ(UnitObjects[E1].Armour, armour - 1);
    EXPECT_EQ(UnitObjects[E1].AiCounter, 100);
    EXPECT_EQ(UnitObjects[E1].AttackMarks, 20);
    EXPECT_EQ(UnitObjects[CompanionIdOf(E1)].AttackMarks, 0);
}

TEST_F(Combat, AHitSoundsByTheAttackersTypeAndTheLastHitSinks) {
    Place(P1, 43, 5, 5);
    Place(E1, 20, 6, 5);
    UnitObjects[E1].Armour = 2;
    ResolveAttack(P1, E1);
    EXPECT_TRUE(LastSoundIs(143));
    ResolveAttack(P1, E1);
    EXPECT_TRUE(LastSoundIs(SinkingSound));
}

TEST_F(Combat, DestroyingAUnitRecordsTheLossAndTakesBothCellsOffTheMap) {
    struct Case {
        UnitId id;
        int type;
        bool recorded;
        std::uint8_t side;
    };
    const Case cases[] = {
        {E1, 53, true, 2},    // a computer cruiser, both cells
        {P1, 43, true, 1},    // a player destroyer
        {E2, 80, true, 2},    // an aircraft
        {E3, 103, false, 0},  // port artillery is never a loss
    };
    MapCells[6][5] = 37000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        LossList = {};
        UnitObjects.Fill(UnitObject{});
        const MapGrid before = MapCells;
        Place(c.id, c.type, 6, 5);
        UnitObjects[c.id].Armour = 1;
        DestroyUnit(c.id);
        EXPECT_EQ(UnitObjects[c.id].InUse, 0);
        EXPECT_EQ(UnitObjects[c.id].X, 0);
        EXPECT_EQ(UnitObjects[c.id].Visible, 0);
        for (int x = 1; x <= MapCols; ++x)
            for (int y = 1; y <= MapRows; ++y) EXPECT_EQ(MapCells[x][y], before[x][y]) << x << "," << y;
        EXPECT_EQ(MapInvariantViolation(), "");
        if (c.recorded) {
            ASSERT_EQ(LossList.LossCount, 1);
            EXPECT_EQ(LossList.Entries[1].LossType, c.type);
            EXPECT_EQ(LossList.Entries[1].LossSide, c.side);
        } else {
            EXPECT_EQ(LossList.LossCount, 0);
        }
    }
}

TEST_F(Combat, ADestructionPaysOrChargesFourteenPercentOfThePriceAndReturnsTheChange) {
    struct Case {
        UnitId id;
        int type;  // price
        std::int32_t change;
    };
    const Case cases[] = {
        {E1, 26, 4},   // 25: 3.5 rounds to 4
        {E1, 50, 10},  // 75: 10.5 rounds to 10
        {E1, 23, 3},   // 20: 2.8
        {P1, 26, -4}, {P1, 50, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " type " + std::to_string(c.type));
        UnitObjects.Fill(UnitObject{});
        MapCells.Fill({});
        PlayerProductionPoints = 100;
        Place(c.id, c.type, 6, 5);
        EXPECT_EQ(DestroyUnit(c.id), c.change);
        EXPECT_EQ(PlayerProductionPoints, 100 + c.change);
    }
}

TEST_F(Combat, ALostAircraftLeavesTheShipItStoodOver) {
    Place(P1, 73, 6, 5);
    Place(P2, 80, 6, 5);  // back over its carrier
    DestroyUnit(P1);
    EXPECT_EQ(MapCells[6][5], P2);
    EXPECT_EQ(UnitObjects[P2].Background, 0);
    EXPECT_EQ(MapInvariantViolation(), "");
}

TEST_F(Combat, AFullLossListStopsRecording) {
    LossList.LossCount = 101;
    Place(E1, 43, 6, 5);
    EXPECT_NO_THROW(DestroyUnit(E1));
    EXPECT_EQ(LossList.LossCount, 101);
    EXPECT_EQ(UnitObjects[E1].InUse, 0);
}

TEST_F(Combat, AComputerLossLowersItsGroupAndTheLastOneEmptiesIt) {
    AiGroup& g = AiGroups[3];
    g.GroupId = 3;
    g.GroupSector = 5;
    g.GroupZone = 2;
    g.GroupSectorKind = 'V';
    g.MemberCount = 2;
    g.Members[1] = E1;
    g.Members[2] = E2;
    g.GroupTurns = 7;
    g.TurnsInZone = 4;
    Place(E1, 43, 6, 5);
    Place(E2, 43, 8, 5);
    UnitObjects[E1].GroupNumber = UnitObjects[E2].GroupNumber = 3;
    DestroyUnit(E1);
    EXPECT_EQ(g.MemberCount, 1);
    EXPECT_EQ(g.Members[1], E1);  // the id stays in its slot while members are left
    EXPECT_EQ(g.GroupSectorKind, 'V');
    DestroyUnit(E2);
    EXPECT_EQ(g.MemberCount, 0);
    EXPECT_EQ(g.GroupSector, 0);
    EXPECT_EQ(g.GroupZone, 0);
    EXPECT_EQ(g.GroupSectorKind, 'H');
    EXPECT_EQ(g.Members[1], 0);
    EXPECT_EQ(g.Members[2], 0);
    EXPECT_EQ(g.GroupTurns, 0u);
    EXPECT_EQ(g.TurnsInZone, 0);
}

TEST_F(Combat, AGroupThatLosesItsLastMemberFreesTheSectorItHeld) {
    // Group 3 holds sector 2 of zone 5, group 4 sector 3; group 3 came from zone 6, where sector
    // 2 is group 7's.
    Zones[5].Extent = Zones[6].Extent = 12;
    Zones[5].SectorCount = Zones[6].SectorCount = 4;
    Zones[5].Sectors[2].OccupyingGroup = 3;
    Zones[5].Sectors[3].OccupyingGroup = 4;
    Zones[6].Sectors[2].OccupyingGroup = 7;
    AiGroup& g = AiGroups[3];
    g.GroupSector = 2;
    g.GroupZone = 5;
    g.PreviousZone = 6;
    g.MemberCount = 2;
    g.Members[1] = E1;
    g.Members[2] = E2;
    Place(E1, 43, 6, 5);
    Place(E2, 43, 8, 5);
    UnitObjects[E1].GroupNumber = UnitObjects[E2].GroupNumber = 3;
    DestroyUnit(E1);
    EXPECT_EQ(Zones[5].Sectors[2].OccupyingGroup, 3);  // a member is left: the sector stays held
    DestroyUnit(E2);
    EXPECT_EQ(Zones[5].Sectors[2].OccupyingGroup, 0);
    EXPECT_EQ(Zones[5].Sectors[3].OccupyingGroup, 4);
    EXPECT_EQ(Zones[6].Sectors[2].OccupyingGroup, 7);
}

TEST_F(Combat, ALostPlayerUnitLeavesEveryPursuitSlotBeyondTheCount) {
    Place(P1, 43, 6, 5);
    PursuitList.Entries[3] = P2;
    PursuitList.Entries[7] = P1;  // slots 1..Count hold nothing of it
    PursuitList.Entries[30] = P1;
    PursuitList.Count = 3;
    DestroyUnit(P1);
    EXPECT_EQ(PursuitList.Entries[7], 0);
    EXPECT_EQ(PursuitList.Entries[30], 0);
    EXPECT_EQ(PursuitList.Entries[3], P2);
    EXPECT_EQ(PursuitList.Count, 1);
}

TEST_F(Combat, AComputerUnitSinksItsFirstTargetWithOneShotAndAttacksTheNextWithTheSecond) {
    Place(E1, 43, 6, 6);
    UnitObjects[E1].FirePoints = 2;
    Place(P1, 20, 6, 7);
    Place(P2, 30, 7, 6);
    UnitObjects[P1].Armour = UnitObjects[P2].Armour = 1;
    UpdateContacts(E1, 1);
    EXPECT_EQ(UnitObjects[P1].InUse, 0);
    EXPECT_EQ(UnitObjects[P2].InUse, 0);
    EXPECT_EQ(UnitObjects[E1].FirePoints, 0);
    ASSERT_EQ(LossList.LossCount, 2);
    EXPECT_EQ(LossList.Entries[1].LossType, 30);  // the larger type first
    EXPECT_EQ(LossList.Entries[2].LossType, 20);
    EXPECT_EQ(PursuitList.Count, 0);  // nothing left to hunt
    EXPECT_EQ(MapInvariantViolation(), "");

    // With one shot for two targets the survivor is hunted.
    Place(P1, 20, 6, 7);
    Place(P2, 30, 7, 6);
    UnitObjects[P2].Armour = 1;
    UnitObjects[E1].FirePoints = 1;
    UpdateContacts(E1, 1);
    EXPECT_EQ(UnitObjects[P2].InUse, 0);
    EXPECT_EQ(UnitObjects[P1].Armour, 3);
    EXPECT_EQ(PursuitList.Count, 1);
    EXPECT_EQ(PursuitList.Entries[1], P1);
}

TEST_F(Combat, SeenComputerShipsLeaveMarkersThatTheNextEndOfPhaseClearsExactly) {
    MapCells[2][2] = 10;    // covered sea: the digits stay under the marker
    MapCells[4][4] = 3800;  // an enemy major port
    Place(E1, 43, 2, 2);
    Place(E2, 53, 6, 6);  // second cell at 5, 6
    Place(E3, 43, 4, 4);
    for (UnitId id : {E1, E2, CompanionIdOf(E2), E3}) UnitObjects[id].Visible = 1;
    const MapGrid before = MapCells;
    const MapCellCode under1 = UnitObjects[E1].Background, under2 = UnitObjects[E2].Background,
                      under3 = UnitObjects[E3].Background;

    HideSeenEnemies();
    EXPECT_EQ(UnitObjects[E1].Visible, 0);
    EXPECT_EQ(UnitObjects[E1].Background, (36 + 17) * 100 + 10);
    EXPECT_EQ(UnitObjects[E2].Background, (36 + 20) * 100);
    EXPECT_EQ(UnitObjects[CompanionIdOf(E2)].Visible, 0);
    EXPECT_EQ(UnitObjects[CompanionIdOf(E2)].Background, 0);  // no marker on the second cell
    EXPECT_EQ(UnitObjects[E3].Visible, 0);
    EXPECT_EQ(UnitObjects[E3].Background, 3800);  // a ship on a port leaves no marker
    EXPECT_EQ(MarkerCount(), 2);
    EXPECT_EQ(WreckList[1].X, 2);
    EXPECT_EQ(WreckList[1].Y, 2);
    EXPECT_EQ(WreckList[1].SavedClass, 0);
    EXPECT_EQ(MapInvariantViolation(), "");

    // Seen again in the next player's phase, the marker stays until that phase ends.
    Place(P1, 43, 5, 5);
    UnitObjects[P1].FirePoints = 0;
    UpdateContacts(P1, 1);
    EXPECT_EQ(UnitObjects[E2].Visible, 1);
    EXPECT_EQ(UnitObjects[E3].Visible, 1);
    EXPECT_EQ(UnitObjects[E1].Visible, 0);
    EXPECT_EQ(UnitObjects[E2].Background, (36 + 20) * 100 + 20);  // sonar coverage over the marker
    UpdateContacts(P1, 0);
    EXPECT_EQ(UnitObjects[E2].Background, (36 + 20) * 100);

    // The computer ship moved on meanwhile: the marker stays on the cell it left.
    TakeUnitFromChain(E2, 6, 6);
    MapCells[6][6] = UnitObjects[E2].Background;
    Stand(E2, 9, 9);
    UnitObjects[E2].Background = 0;

    ClearLastSeenMarkers();
    EXPECT_EQ(MarkerCount(), 0);
    EXPECT_EQ(UnitObjects[E1].Background, under1);
    EXPECT_EQ(UnitObjects[E3].Background, under3);
    EXPECT_EQ(MapCells[6][6], under2);
    EXPECT_EQ(MapCells[2][2], before[2][2]);
    for (const WreckEntry& e : WreckList) EXPECT_EQ(e.X, 0);
}

TEST_F(Combat, AFullWreckListLeavesFurtherShipsHiddenWithoutAMarker) {
    MapCols = MapRows = 20;
    for (int i = 1; i <= 30; ++i) {
        const auto id = static_cast<UnitId>(EnemyIdBase + i);
        Place(id, 43, 1 + (i - 1) % 10, 1 + 2 * ((i - 1) / 10));
        UnitObjects[id].Visible = 1;
    }
    HideSeenEnemies();
    EXPECT_EQ(MarkerCount(), 29);
    const UnitObject& last = UnitObjects[EnemyIdBase + 30];
    EXPECT_EQ(last.Visible, 0);
    EXPECT_EQ(last.Background, 0);
    ClearLastSeenMarkers();
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(UnitObjects[EnemyIdBase + i].Background, 0) << i;
    EXPECT_EQ(MapInvariantViolation(), "");

    // A count beyond the list's room (a damaged saved game) clears the markers there are.
    MarkerCount() = 200;
    EXPECT_NO_THROW(ClearLastSeenMarkers());
    EXPECT_EQ(MarkerCount(), 0);
}

TEST_F(Combat, TheMarkerPictureFollowsTheTypeTable) {
    struct Case {
        int type, m;
    };
    const Case cases[] = {{2, 8},   {18, 35}, {20, 14}, {26, 34}, {48, 39}, {54, 38},
                          {68, 36}, {74, 40}, {78, 30}, {80, 0},  {90, 0},  {103, 0}};
    for (const Case& c : cases) EXPECT_EQ(MarkerPictureOf(static_cast<UnitTypeId>(c.type)), c.m) << c.type;
}

TEST_F(Combat, ThePauseAfterAnAttackOnAPlayerUnitGoesByTheAttackersType) {
    struct Case {
        int type;
        bool destroyed;
        int naval, space;
    };
    const Case cases[] = {
        {13, false, 580, 1080}, {30, false, 322, 322},  {43, false, 416, 466},  {53, false, 356, 416},
        {63, false, 424, 484},  {80, false, 500, 1000}, {103, false, 420, 420}, {43, true, 1060, 1560},
        {3, false, 0, 0},       {93, false, 0, 0},
    };
    for (const Case& c : cases) {
        SpaceMode = 0;
        EXPECT_EQ(PauseAfterAttack(static_cast<UnitTypeId>(c.type), c.destroyed), c.naval) << c.type;
        SpaceMode = 1;
        EXPECT_EQ(PauseAfterAttack(static_cast<UnitTypeId>(c.type), c.destroyed), c.space) << c.type;
    }
    SpaceMode = 0;
}

}  // namespace
