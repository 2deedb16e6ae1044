// Port capture, liberation, hold and recall, and the computer's port attack, over a few cells,
// ports and groups.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/ports.h"
#include "battle/victory.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "state/ai_groups.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/scenario_records.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/state_scope.h"

namespace {

constexpr UnitId Player1 = PlayerIdBase + 1;
constexpr UnitId Enemy1 = EnemyIdBase + 1;

class Ports : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Headless::Start(640, 480);
        SpaceMode = 0;
        EditionIndex = 2;
        GlobalConfig.TurnReportInPanel = {1, 1, 1};
        ViewCols = ViewRows = 0;
        MapCells.Fill({});
        UnitObjects.Fill(UnitObject{});
        PortList.Fill(PortRecord{});
        Zones.Fill(Zone{});
        AiGroups.Fill(AiGroup{});
        AiGroupCount = 0;
        ObjectiveBlocks[1] = ObjectiveBlock{};
        CurrentMission = ScenarioRecord{};
        PlayerUnitCount = EnemyUnitCount = 0;
        PlayerProductionPoints = 0;
        MissionScore = 0;
        MissionOver = 0;
        MissionResult = 0;
        MessageCode = 0;
        TurnNumber = 2;
        FillNavalUnitTypeTable();
    }
    void TearDown() override { kit::Headless::Stop(); }

    static void Kind(std::uint8_t kind) { ObjectiveBlocks[1].ObjectiveKind = kind; }
    // A port on its cell: major ports are terrain class 37 (player) or 38 (computer), ordinary
    // ports 39 and 40.
    static PortRecord& Port(int p, int x, int y, std::uint8_t owner, std::uint8_t portClass, std::uint8_t zone = 0) {
        PortList[p] = PortRecord{static_cast<std::uint8_t>(x),
                                 static_cast<std::uint8_t>(y),
                                 owner,
                                 owner,
                                 zone,
                                 portClass,
                                 static_cast<std::uint8_t>(owner == 1 && portClass == 1)};
        if (p > PortList[0].X) PortList[0].X = static_cast<std::uint8_t>(p);
        MapCells[x][y] = static_cast<MapCellCode>((portClass == 1 ? 3700 : 3900) + (owner == 2 ? 100 : 0));
        return PortList[p];
    }
    static UnitObject& Place(UnitId id, std::uint8_t type, int x, int y) {
        UnitObject& u = UnitObjects[id];
        u.InUse = 1;
        u.Visible = 1;
        u.TypeId = type;
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Background = MapCells[x][y];
        MapCells[x][y] = id;
        return u;
    }
    // A computer group in a zone, its members placed on the map from the given cell eastwards.
    static AiGroup& Group(int g, std::uint8_t zone, int members, int x = 0, int y = 0) {
        AiGroup& grp = AiGroups[g];
        grp.GroupId = static_cast<std::uint8_t>(g);
        grp.GroupZone = zone;
        grp.MemberCount = static_cast<std::uint8_t>(members);
        for (int m = 1; m <= members; ++m) {
            const auto id = static_cast<UnitId>(EnemyIdBase + 10 * g + m);
            grp.Members[m] = id;
            Place(id, 40, x + m - 1, y).ZoneNumber = zone;
        }
        if (g > AiGroupCount) AiGroupCount = static_cast<std::uint8_t>(g);
        return grp;
    }
    static void SeaZone(int z, int originX, int originY, std::uint8_t port, std::uint8_t link1 = 0,
                        std::uint8_t link2 = 0) {
        Zone& zone = Zones[z];
        zone.Extent = port != 0 ? 6 : 10;
        zone.OriginX = static_cast<std::uint8_t>(originX);
        zone.OriginY = static_cast<std::uint8_t>(originY);
        zone.ZonePort = port;
        zone.ZoneLinks[1] = link1;
        zone.ZoneLinks[2] = link2;
    }
    // Sets the virtual clock so that the next reseeded draw below n gives want.
    static void AimDraw(int n, int want) {
        for (std::int64_t ms = kit::Clock::NowMs() + 1;; ++ms) {
            const std::uint32_t seed = static_cast<std::uint32_t>(ms % 86400000) * 134775813u + 1u;
            if (static_cast<int>((static_cast<std::uint64_t>(n) * seed) >> 32) == want) {
                kit::Clock::SetNow(ms);
                return;
            }
        }
    }

    StateScope state_;
};

// ---- capture ----

TEST_F(Ports, OnlyWarshipsTakeAPortNeverTransportsSubmarinesOrAircraft) {
    struct Case {
        std::uint8_t type, space;
        bool takes;
    };
    const Case cases[] = {{1, 0, false},  {9, 0, false},  {10, 0, false}, {19, 0, false},
                          {20, 0, true},  {40, 0, true},  {80, 0, false}, {89, 0, false},
                          {95, 0, false}, {24, 1, false}, {25, 1, true},  {85, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.space ? " in space" : ""));
        SetUp();
        SpaceMode = c.space;
        Port(1, 5, 5, 2, 2);
        Place(Player1, c.type, 5, 5);
        CheckPortCapture(Player1, 2);
        EXPECT_EQ(PortList[1].Owner, c.takes ? 1 : 2);
        EXPECT_EQ(UnitObjects[Player1].Background, c.takes ? 3900 : 4000);
    }
}

TEST_F(Ports, ACruiserWhoseSecondCellLiesOnTheEnemyPortTakesIt) {
    Port(1, 6, 5, 2, 2);
    Place(Player1, 50, 5, 5);
    Place(Player1 + CompanionOffset, 50, 6, 5);
    CheckPortCapture(Player1, 2);
    EXPECT_EQ(PortList[1].Owner, 1);
    EXPECT_EQ(UnitObjects[Player1 + CompanionOffset].Background, 3900);
    EXPECT_EQ(MessageCode, 101);
    EXPECT_EQ(PlayerProductionPoints, 15);
    EXPECT_EQ(MissionScore, 8);
}

TEST_F(Ports, APortTakenBackAndForthPaysTheLiberationOnlyTheFirstTime) {
    struct Case {
        std::uint8_t portClass;
        std::int32_t points;
        int score;
    };
    for (const Case& c : {Case{1, 30, 0}, Case{2, 15, 8}}) {
        SCOPED_TRACE("class " + std::to_string(c.portClass));
        SetUp();
        const MapCellCode computerCode = c.portClass == 1 ? 3800 : 4000;
        Port(3, 5, 5, 2, c.portClass);
        Place(Player1, 40, 5, 5);
        CheckPortCapture(Player1, 2);
        EXPECT_EQ(PlayerProductionPoints, c.points);
        EXPECT_EQ(MissionScore, c.score);
        EXPECT_EQ(MessageCode, 103);
        EXPECT_EQ(PortList[3].PlayerHeld, 1);
        // The ship leaves and a computer ship takes the port back.
        MapCells[5][5] = UnitObjects[Player1].Background;
        UnitObjects[Player1].InUse = 0;
        Place(Enemy1, 40, 5, 5);
        CheckPortCapture(Enemy1, 1);
        EXPECT_EQ(PortList[3].Owner, 2);
        EXPECT_EQ(UnitObjects[Enemy1].Background, computerCode);
        EXPECT_EQ(MessageCode, 133);
        // Taken again by the player: no second payment.
        MapCells[5][5] = UnitObjects[Enemy1].Background;
        UnitObjects[Enemy1].InUse = 0;
        Place(Player1, 40, 5, 5);
        CheckPortCapture(Player1, 2);
        EXPECT_EQ(PortList[3].Owner, 1);
        EXPECT_EQ(PlayerProductionPoints, c.points);
        EXPECT_EQ(MissionScore, c.score);
    }
}

TEST_F(Ports, ACaptureUnderAnAircraftChangesTheTerrainBeneathTheShip) {
    Port(1, 5, 5, 2, 1);
    Place(Player1, 40, 5, 5);
    Place(Player1 + 1, 80, 5, 5);  // back over the ship at the end of a turn
    CheckPortCapture(Player1, 2);
    EXPECT_EQ(PortList[1].Owner, 1);
    EXPECT_EQ(UnitObjects[Player1].Background, 3700);
    EXPECT_EQ(UnitObjects[Player1 + 1].Background, Player1);
}

TEST_F(Ports, TakingTheLastComputerMajorPortWinsAPortAttackAtOnce) {
    Kind(1);
    ObjectiveBlocks[1].MajorThreshold = 10;
    ObjectiveBlocks[1].VictoryThreshold = 14;
    ObjectiveBlocks[1].MinorThreshold = 18;
    TurnNumber = 9;
    PlayerUnitCount = 1;
    Port(1, 5, 5, 2, 1);
    Place(Player1, 40, 5, 5);
    CheckPortCapture(Player1, 2);
    EXPECT_EQ(MissionOver, 1);
    EXPECT_EQ(MissionResult, 3);
}

TEST_F(Ports, AComputerCaptureDuringAPortObjectiveKeepsTheUnitOnThePort) {
    struct Case {
        std::uint8_t kind;
        bool groupInZone, holds;
    };
    const Case cases[] = {{1, true, true}, {2, true, true}, {3, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.groupInZone ? "" : " without a group"));
        SetUp();
        Kind(c.kind);
        Port(1, 5, 5, 1, 2, 7);
        AiGroup& grp = Group(1, c.groupInZone ? 7 : 8, 2, 20, 20);
        UnitObject& taker = Place(Enemy1, 40, 5, 5);
        taker.AiState = AiStateSailingToPort;
        UnitObjects[grp.Members[1]].AiState = AiStatePatrollingRail;
        UnitObjects[grp.Members[2]].AiState = AiStatePatrollingRail;
        CheckPortCapture(Enemy1, 1);
        EXPECT_EQ(PortList[1].Owner, 2);
        EXPECT_EQ(taker.AiState, c.holds ? 20 : 12);
        EXPECT_EQ(UnitObjects[grp.Members[1]].AiState, c.holds ? 11 : 2);
        EXPECT_EQ(UnitObjects[grp.Members[2]].AiState, c.holds ? 11 : 2);
    }
}

TEST_F(Ports, APlayerCaptureOfAMajorPortCallsTheZonesGroupBackToIt) {
    struct Case {
        std::uint8_t kind, portClass;
        bool recalls;
    };
    const Case cases[] = {{1, 1, true}, {2, 1, true}, {1, 2, false}, {5, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " class " + std::to_string(c.portClass));
        SetUp();
        Kind(c.kind);
        Port(1, 5, 5, 2, c.portClass, 7);
        Port(2, 50, 50, 2, 1);  // the mission goes on
        AiGroup& grp = Group(1, 7, 3, 20, 20);
        UnitObjects[grp.Members[1]].AiState = AiStatePatrollingRail;
        UnitObjects[grp.Members[2]].AiState = AiStateNoFreeSector;  // stays where it is
        UnitObjects[grp.Members[3]].AiState = AiStatePatrollingRail;
        UnitObjects[grp.Members[3]].InUse = 0;
        Place(Player1, 40, 5, 5);
        CheckPortCapture(Player1, 2);
        EXPECT_EQ(UnitObjects[grp.Members[1]].AiState, c.recalls ? 12 : 2);
        EXPECT_EQ(UnitObjects[grp.Members[2]].AiState, 20);
        EXPECT_EQ(UnitObjects[grp.Members[3]].AiState, 2);
    }
}

TEST_F(Ports, ARecallReachesEveryLiveMemberWhateverSlotALostOneLeft) {
    // A lost member keeps its slot and the count falls: the live ones may stand above the count.
    struct Case {
        const char* what;
        int members, lost;
    };
    const Case cases[] = {{"the first of three lost", 3, 1}, {"the second of four lost", 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Kind(1);
        Port(1, 5, 5, 2, 1, 7);
        Port(2, 50, 50, 2, 1);  // the mission goes on
        AiGroup& grp = Group(1, 7, c.members, 20, 20);
        for (int m = 1; m <= c.members; ++m) UnitObjects[grp.Members[m]].AiState = AiStatePatrollingRail;
        UnitObjects[grp.Members[c.lost]].InUse = 0;
        grp.MemberCount = static_cast<std::uint8_t>(c.members - 1);
        Place(Player1, 40, 5, 5);
        CheckPortCapture(Player1, 2);
        for (int m = 1; m <= c.members; ++m)
            EXPECT_EQ(UnitObjects[grp.Members[m]].AiState, m == c.lost ? 2 : 12) << "member " << m;
    }
}

// ---- the early hold ----

TEST_F(Ports, AComputerUnitOnTheLastMajorPortOfItsZoneStaysAndItsGroupTakesSectors) {
    Kind(1);
    Port(1, 5, 5, 2, 1, 7);
    Port(2, 9, 9, 2, 1, 7);
    AiGroup& grp = Group(1, 7, 2, 20, 20);
    UnitObject& u = UnitObjects[grp.Members[1]];
    MapCells[u.X][u.Y] = u.Background;
    u.X = u.Y = 5;  // on the first of the zone's two major ports
    HoldZonePort(grp.Members[1]);
    EXPECT_EQ(u.AiState, 0);
    u.X = u.Y = 9;
    HoldZonePort(grp.Members[1]);
    EXPECT_EQ(u.AiState, 20);
    EXPECT_EQ(UnitObjects[grp.Members[2]].AiState, 11);
}

TEST_F(Ports, APortWithoutAZoneIsNeverHeldRecalledOrAttacked) {
    // Group 1 has no zone either; taking zone 0 for a zone would reach it (and the count entry
    // of the port list).
    Kind(1);
    Port(1, 5, 5, 1, 1, 0);
    AiGroup& grp = Group(1, 0, 2, 20, 20);
    UnitObjects[grp.Members[1]].AiState = AiStatePatrollingRail;
    UnitObject& u = Place(Enemy1, 40, 5, 5);
    u.ZoneNumber = 0;
    HoldZonePort(Enemy1);
    HoldPort(1, Enemy1);
    RecallGroupToPort(1);
    EXPECT_EQ(u.AiState, 0);
    EXPECT_EQ(UnitObjects[grp.Members[1]].AiState, 2);
    // Once the group's members are gone the port lies unguarded; the plan leaves it alone.
    UnitObjects[grp.Members[1]].InUse = 0;
    UnitObjects[grp.Members[2]].InUse = 0;
    CurrentMission.PortAttackPeriod = 1;
    EXPECT_NO_THROW(PlanPortAttack());
    EXPECT_EQ(grp.GroupZone, 0);
    EXPECT_EQ(FindGroupForPortZone(0), 0);
}

// ---- the computer's port attack ----

TEST_F(Ports, AttacksArePlannedOnlyInTurnsThatAreMultiplesOfThePeriod) {
    struct Case {
        std::uint8_t period;
        std::uint16_t turn;
        bool attack;
    };
    const Case cases[] = {{2, 0, false}, {2, 1, false}, {2, 2, true},  {2, 3, false},
                          {2, 4, true},  {3, 6, true},  {0, 4, false}, {1, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("period " + std::to_string(c.period) + " turn " + std::to_string(c.turn));
        SetUp();
        CurrentMission.PortAttackPeriod = c.period;
        TurnNumber = c.turn;
        Port(1, 22, 22, 1, 1, 7);
        SeaZone(7, 20, 20, 1);
        SeaZone(5, 30, 20, 0, 7);
        AiGroup& grp = Group(1, 5, 1, 25, 20);
        grp.TurnsInZone = 6;
        PlanPortAttack();
        EXPECT_EQ(grp.GroupZone, c.attack ? 7 : 5);
        if (c.attack) {
            EXPECT_EQ(grp.PreviousZone, 5);
            EXPECT_EQ(grp.TurnsInZone, 0);
        }
    }
    // Nor once the mission is over.
    SetUp();
    CurrentMission.PortAttackPeriod = 2;
    Port(1, 22, 22, 1, 1, 7);
    SeaZone(7, 20, 20, 1);
    SeaZone(5, 30, 20, 0, 7);
    AiGroup& grp = Group(1, 5, 1, 25, 20);
    MissionOver = 1;
    PlanPortAttack();
    EXPECT_EQ(grp.GroupZone, 5);
}

TEST_F(Ports, TwoPlansInOnePhaseAttackTwoPortsSinceTheFirstTargetIsThenGuarded) {
    CurrentMission.PortAttackPeriod = 2;
    TurnNumber = 4;
    Port(1, 22, 22, 1, 1, 7);
    Port(2, 62, 22, 1, 1, 8);
    SeaZone(7, 20, 20, 1);
    SeaZone(8, 60, 20, 2);
    SeaZone(5, 30, 20, 0, 7, 8);
    SeaZone(6, 70, 20, 0, 8);
    AiGroup& first = Group(1, 5, 2, 25, 20);  // 6 cells from zone 7's origin, 34 from zone 8's
    AiGroup& second = Group(2, 6, 2, 65, 20);
    AimDraw(2, 0);  // each draw names the first entry of the table
    PlanPortAttack();
    EXPECT_EQ(first.GroupZone, 7);
    EXPECT_EQ(second.GroupZone, 6);
    PlanPortAttack();
    EXPECT_EQ(first.GroupZone, 7);
    EXPECT_EQ(second.GroupZone, 8);
    // Both ports are guarded now: a third plan finds nothing to attack.
    PlanPortAttack();
    EXPECT_EQ(first.GroupZone, 7);
    EXPECT_EQ(second.GroupZone, 8);
}

TEST_F(Ports, APlanThatFindsNoGroupInReachGivesUp) {
    CurrentMission.PortAttackPeriod = 1;
    for (int p = 1; p <= 5; ++p) Port(p, 10 * p, 5, p == 3 ? 1 : 2, 1, static_cast<std::uint8_t>(p == 3 ? 7 : 0));
    SeaZone(7, 30, 5, 3);
    SeaZone(5, 80, 80, 0, 7);
    AiGroup& far = Group(1, 5, 1, 80, 80);
    PlanPortAttack();
    EXPECT_EQ(far.GroupZone, 5);
}

TEST_F(Ports, TheGroupSentIsTheNearestWithinReachOfTheZoneOrigin) {
    struct Case {
        const char* what;
        int x1, y1, x2, y2;
        std::uint8_t group;
    };
    // Zone 7's origin is (40, 40); the groups' last members stand at (x, y).
    const Case cases[] = {
        {"23 cells", 63, 40, 0, 0, 1},
        {"24 cells is out of reach", 64, 40, 0, 0, 0},
        {"24.04 rounds to 24", 57, 57, 0, 0, 0},
        {"23.35 rounds to 23", 56, 57, 0, 0, 1},
        {"the nearer of two", 60, 40, 50, 40, 2},
        {"the first of equal distances", 50, 40, 30, 40, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        SeaZone(7, 40, 40, 1);
        SeaZone(5, 60, 60, 0, 3, 7);
        SeaZone(6, 10, 10, 0, 7);
        Group(1, 5, 1, c.x1, c.y1);
        if (c.x2 != 0) Group(2, 6, 1, c.x2, c.y2);
        EXPECT_EQ(FindGroupForPortZone(7), c.group);
    }
}

TEST_F(Ports, OnlyGroupsInPortlessZonesWithMembersAreSentAndTheLastMemberTellsWhere) {
    SeaZone(7, 40, 40, 1);
    SeaZone(5, 60, 60, 0, 7);
    SeaZone(9, 45, 40, 4, 7);  // a port's own zone
    Group(1, 9, 1, 41, 40);
    AiGroup& empty = Group(2, 5, 1, 42, 40);
    empty.MemberCount = 0;
    AiGroup& spread = Group(3, 5, 2, 90, 90);  // the first member far away, the last at (91, 90)
    EXPECT_EQ(FindGroupForPortZone(7), 0);
    UnitObject& last = UnitObjects[spread.Members[2]];
    MapCells[last.X][last.Y] = last.Background;
    last.X = 50;
    last.Y = 40;
    EXPECT_EQ(FindGroupForPortZone(7), 3);
    // Once the last member is sunk the group stands where its last live member is: (90, 90),
    // far from the port zone, and never at (0, 0) beside a zone near the map's corner.
    last.InUse = 0;
    spread.MemberCount = 1;
    EXPECT_EQ(FindGroupForPortZone(7), 0);
    SeaZone(7, 10, 10, 1);
    EXPECT_EQ(FindGroupForPortZone(7), 0);
    SeaZone(7, 80, 80, 1);
    EXPECT_EQ(FindGroupForPortZone(7), 3);
}

}  // namespace
