// The contact scan: the fire rule, the sensor window, the target list and its limit, the
// coverage digits written and cleared, the computer's sorting of its targets, the pursuit list
// and the attack marks.
#include <gtest/gtest.h>

#include <vector>

#include "battle/combat.h"
#include "battle/contacts.h"
#include "state/cell_chain.h"
#include "state/map_cells.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/map_invariants.h"

namespace {

using battle_test::BattleMap;
using Contacts = BattleMap;

constexpr UnitId P1 = PlayerIdBase + 1, P2 = PlayerIdBase + 2, P3 = PlayerIdBase + 3;
constexpr UnitId E1 = EnemyIdBase + 1, E2 = EnemyIdBase + 2, E3 = EnemyIdBase + 3;
constexpr MapCellCode PlainLand = 37000;  // family 10: land

std::vector<UnitId> Targets() {
    std::vector<UnitId> out;
    for (int i = 1; i <= TargetList.Count; ++i) out.push_back(TargetList.Entries[i]);
    return out;
}

TEST_F(Contacts, TheFireRuleNeedsSonarForSubmarinesAntiAirForAircraftAndKeepsSubmarinesOffInstallations) {
    struct Case {
        int attacker, target;
        bool allowed;
    };
    const Case cases[] = {
        {20, 13, true},                                     // a corvette has sonar
        {108, 13, true},                                    // so has the anti-submarine radar
        {82, 13, true},                                     // and the anti-submarine aircraft
        {50, 13, false},                                    // a light cruiser has none
        {80, 13, false},                                    // nor a fighter
        {13, 13, false},                                    // nor a submarine
        {70, 80, true},                                     // a carrier shoots at aircraft
        {100, 80, true},                                    // so does light port artillery
        {72, 80, true},                                     // the anti-submarine carrier, outside the anti-air set, too
        {82, 80, true},                                     // and the anti-submarine aircraft
        {50, 80, false},                                    // a light cruiser does not
        {20, 80, false},                                    // nor a corvette
        {13, 100, false},                                   // submarines never attack port installations
        {13, 107, false}, {50, 100, true}, {13, 50, true},  // surface ships are anyone's targets
        {80, 63, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attacker) + " at " + std::to_string(c.target));
        EXPECT_EQ(FireRuleAllows(static_cast<UnitTypeId>(c.attacker), static_cast<UnitTypeId>(c.target)), c.allowed);
        // The player's fire check and the scan follow the same rule for neighbours.
        UnitObjects.Fill(UnitObject{});
        MapCells.Fill({});
        Place(P1, c.attacker, 5, 5);
        Place(E1, c.target, 5, 6);  // a second cell would lie at 4, 6
        EXPECT_EQ(CanFireAt(P1, E1), c.allowed);
        UnitObjects[P1].FirePoints = 0;  // no fire mode: only the list is built
        UpdateContacts(P1, 1);
        EXPECT_EQ(TargetList.Count, c.allowed ? 1 : 0);
    }
}

TEST_F(Contacts, TheFireCheckTakesTheCellsOfTheRangeMaskAroundTheAttacker) {
    struct Case {
        int radar, dx, dy;
        bool inside;
    };
    const Case cases[] = {
        {0, 0, 1, true},
        {0, 1, 1, false},
        {1, 1, 1, true},
        {1, 2, 0, false},
        {2, 2, 0, true},
        {2, 1, 2, false},
        {3, 2, 1, true},
        {3, 2, 2, false},
        {4, 2, 2, true},
        {5, 3, 1, true},
        {5, 3, 2, false},
        {5, 0, 3, true},
        // A range beyond the masks takes the widest one instead of failing.
        {9, 3, 1, true},
        {9, 3, 3, false},
        {200, 1, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.radar) + ": " + std::to_string(c.dx) + "," + std::to_string(c.dy));
        UnitObjects.Fill(UnitObject{});
        MapCells.Fill({});
        Place(P1, 40, 6, 6);
        UnitObjects[P1].RadarRange = static_cast<std::uint8_t>(c.radar);
        Place(E1, 40, 6 + c.dx, 6 + c.dy);
        EXPECT_EQ(CanFireAt(P1, E1), c.inside);
        UnitObjects[P1].FirePoints = 0;
        EXPECT_NO_THROW(UpdateContacts(P1, 1));
        EXPECT_EQ(TargetList.Count, c.inside ? 1 : 0);
    }
}

TEST_F(Contacts, TheSecondCellOfATwoCellShipCanBeFiredAtWhereTheMainCellIsOutOfRange) {
    Place(P1, 40, 5, 6);
    UnitObjects[P1].RadarRange = 0;
    Place(E1, 50, 7, 6);  // its second cell at 6, 6
    EXPECT_TRUE(CanFireAt(P1, CompanionIdOf(E1)));
    EXPECT_FALSE(CanFireAt(P1, E1));
    EXPECT_FALSE(CanFireAt(0, E1));  // no unit selected: no fire, no range error
    UnitObjects[P1].FirePoints = 0;
    UpdateContacts(P1, 1);
    EXPECT_EQ(Targets(), std::vector<UnitId>{E1});  // listed by its main id
}

TEST_F(Contacts, ATwoCellShipWithBothCellsInTheWindowIsListedOnceByItsMainId) {
    Place(P1, 50, 6, 6);
    UnitObjects[P1].RadarRange = 5;
    UnitObjects[P1].FirePoints = 0;
    Place(E1, 63, 8, 8);
    UpdateContacts(P1, 1);
    EXPECT_EQ(Targets(), std::vector<UnitId>{E1});
    EXPECT_EQ(UnitObjects[E1].Visible, 1);
    EXPECT_EQ(UnitObjects[CompanionIdOf(E1)].Visible, 1);
    EXPECT_EQ(NewContactFound, 1);

    // A computer scan lists the player's two-cell ship by its main id too.
    UnitObjects[E1].FirePoints = 0;
    UnitObjects[E1].RadarRange = 5;
    UpdateContacts(E1, 1);
    EXPECT_EQ(Targets(), std::vector<UnitId>{P1});
}

TEST_F(Contacts, MoreThanTwentyTargetsInOneWindowKeepTheFirstTwenty) {
    Place(P1, 40, 6, 6);
    UnitObjects[P1].RadarRange = 5;
    std::vector<UnitId> inScanOrder;
    UnitId next = EnemyIdBase + 1;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if ((dx != 0 || dy != 0) && RangeMasks[5][dx][dy] == 1) {
                inScanOrder.push_back(next);
                Place(next++, 40, 6 + dx, 6 + dy);
            }
    ASSERT_EQ(inScanOrder.size(), 36u);
    // No game screen to pick a target on: the fire mode ends at once instead of waiting.
    ASSERT_NO_THROW(UpdateContacts(P1, 1));
    EXPECT_EQ(Targets(), std::vector<UnitId>(inScanOrder.begin(), inScanOrder.begin() + 20));
    EXPECT_EQ(UnitObjects[inScanOrder[19]].Visible, 1);
    EXPECT_EQ(UnitObjects[inScanOrder[20]].Visible, 0);  // unlisted, so not revealed
    EXPECT_EQ(OrderMode, 1);
    EXPECT_EQ(MapInvariantViolation(), "");
}

TEST_F(Contacts, AComputerAircraftScansAroundItsHomeCell) {
    Place(E1, 80, 2, 2);
    UnitObjects[E1].HomeX = 9;
    UnitObjects[E1].HomeY = 9;
    UnitObjects[E1].FirePoints = 0;
    Place(P1, 40, 2, 3);   // next to the aircraft
    Place(P2, 40, 9, 10);  // next to its home
    UpdateContacts(E1, 1);
    EXPECT_EQ(Targets(), std::vector<UnitId>{P2});
    // The fire check looks around where the aircraft stands.
    EXPECT_TRUE(CanFireAt(E1, P1));
    EXPECT_FALSE(CanFireAt(E1, P2));
}

TEST_F(Contacts, TheClearingScanAddsNoTargetsAndNeverEntersFireMode) {
    Place(P1, 40, 5, 5);
    Place(E1, 40, 6, 5);
    UpdateContacts(P1, 0);
    EXPECT_EQ(TargetList.Count, 0);
    EXPECT_EQ(OrderMode, 1);
    EXPECT_EQ(UnitObjects[E1].Visible, 0);
    EXPECT_EQ(NewContactFound, 0);
}

TEST_F(Contacts, AUnitOffTheMapSeesNothingOfTheMapsCorner) {
    Place(P1, 80, 1, 1);
    TakeUnitFromChain(P1, 1, 1);
    UnitObjects[P1].X = UnitObjects[P1].Y = 0;  // bought, not placed yet
    MapCells[2][2] = 10;
    Place(E1, 40, 1, 2);
    UpdateContacts(P1, 0);
    EXPECT_EQ(MapCells[2][2], 10);
    UpdateContacts(P1, 1);
    EXPECT_EQ(TargetList.Count, 0);
    EXPECT_EQ(UnitObjects[E1].Background, 0);
}

TEST_F(Contacts, CoverageDigitsFollowSonarAntiAirAndLand) {
    struct Case {
        MapCellCode before;
        int type;
        MapCellCode after;
    };
    const Case cases[] = {
        {0, 40, 20},                           // sea seen by sonar: 2
        {0, 50, 10},                           // by radar only: 1
        {10, 40, 20},                          // radar, then sonar: 2
        {20, 50, 20},                          // sonar stays
        {30, 40, 40},                          // digit 3 seen by sonar: 4
        {30, 50, 30},                          // digit 3 seen without sonar stays
        {40, 50, 40},                          // 4 stays
        {PlainLand, 70, PlainLand + 30},       // land seen by anti-air: 3 from 0,
        {PlainLand + 10, 70, PlainLand + 30},  // from 1
        {PlainLand + 30, 70, PlainLand + 30},  // and from 3
        {PlainLand + 20, 70, PlainLand + 40},  // 2 becomes 4
        {PlainLand + 40, 70, PlainLand + 40},  // and 4 stays
        {PlainLand, 50, PlainLand + 10},       // land seen by radar only: 1
        {60, 50, 10},                          // a range mark is dropped with the new digit
        {PlainLand + 2, 40, PlainLand + 22},   // the corner count stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " seen by " + std::to_string(c.type));
        MapCells.Fill({});
        UnitObjects.Fill(UnitObject{});
        Place(P1, c.type, 5, 5);
        MapCells[6][5] = c.before;
        MarkCoverage(6, 5, c.before, P1);
        EXPECT_EQ(MapCells[6][5], c.after);
        ClearCoverage(6, 5, MapCells[6][5], P1);
        EXPECT_EQ(MapCells[6][5], c.before / 100 * 100 + c.before % 10);  // no coverage, no range mark
    }
}

TEST_F(Contacts, ACellOfTheLastTerrainClassTakesNoCoverageDigitThatWouldReadAsAUnit) {
    constexpr MapCellCode LastClassLand = 59900;  // class 599, a numbered land tile
    Place(P1, 20, 6, 6);
    UnitObjects[P1].RadarRange = 3;
    UnitObjects[P1].FirePoints = 0;
    MapCells[7][6] = LastClassLand;
    MapCells[5][6] = PlainLand;
    UpdateContacts(P1, 1);
    EXPECT_EQ(MapCells[7][6], LastClassLand);
    EXPECT_EQ(MapCells[5][6], PlainLand + 20);  // other land is marked as before
    EXPECT_EQ(MapInvariantViolation(), "");
    UpdateContacts(P1, 0);
    EXPECT_EQ(MapCells[7][6], LastClassLand);
    EXPECT_EQ(MapCells[5][6], PlainLand);
}

TEST_F(Contacts, ThePlayersScanWritesCoverageIntoTheBottomCodesAndTheClearingScanPutsThemBack) {
    // Land, a coast with a corner digit, a hidden computer ship, and a player aircraft over a
    // player ship, around a corvette (sonar) with radar 3.
    MapCells[5][5] = PlainLand;
    MapCells[7][6] = PlainLand;
    Place(P1, 20, 6, 6);
    UnitObjects[P1].RadarRange = 3;
    UnitObjects[P1].FirePoints = 0;
    Place(E1, 40, 8, 6);
    MapCells[4][4] = 0;  // a corner of the window, outside the radius-3 shape
    Place(P2, 40, 6, 8);
    Place(P3, 80, 6, 8);  // the aircraft over the ship: the ship's Background is the bottom
    const MapGrid before = MapCells;
    const MapCellCode shipBackground = UnitObjects[P2].Background;

    UpdateContacts(P1, 1);
    EXPECT_EQ(MapInvariantViolation(), "");
    EXPECT_EQ(MapCells[5][5], PlainLand + 20);  // land seen by sonar
    EXPECT_EQ(MapCells[7][6], PlainLand + 20);
    EXPECT_EQ(MapCells[4][4], 0);               // outside the mask
    EXPECT_EQ(MapCells[5][6], 20);              // plain sea
    EXPECT_EQ(UnitObjects[P1].Background, 20);  // the scanning unit's own cell
    EXPECT_EQ(UnitObjects[E1].Background, 20);  // under the computer ship
    EXPECT_EQ(UnitObjects[P2].Background, 20);  // under the ship, beneath the aircraft
    EXPECT_EQ(UnitObjects[P3].Background, P2);  // the aircraft still stands over the ship
    EXPECT_EQ(MapCells[9][6], 0);               // beyond radius 3
    EXPECT_EQ(Targets(), std::vector<UnitId>{E1});

    UpdateContacts(P1, 0);
    EXPECT_EQ(MapInvariantViolation(), "");
    for (int x = 1; x <= MapCols; ++x)
        for (int y = 1; y <= MapRows; ++y) EXPECT_EQ(MapCells[x][y], before[x][y]) << x << "," << y;
    EXPECT_EQ(UnitObjects[P2].Background, shipBackground);
    EXPECT_EQ(UnitObjects[E1].Background, 0);
    EXPECT_EQ(UnitObjects[P1].Background, 0);
}

TEST_F(Contacts, AComputerSortsItsTargetsObjectiveAndMajorPortFirstThenByFallingType) {
    struct Case {
        const char* what;
        std::vector<int> types;           // of P1, P2, ... in list order
        ObjectiveBlock player, computer;  // only ObjectiveType and ObjectivePort are set
        int majorPortUnder;               // 0 none, else the slot of the unit on a major port
        int minorPortUnder;               // the same for an ordinary port
        std::vector<int> order;           // slots, first target first
    };
    auto block = [](int type, int port) {
        ObjectiveBlock b;
        b.ObjectiveType = static_cast<std::uint8_t>(type);
        b.ObjectivePort = static_cast<std::uint8_t>(port);
        return b;
    };
    const Case cases[] = {
        {"by falling type, ties in list order", {40, 60, 20, 60}, {}, {}, 0, 0, {2, 4, 1, 3}},
        {"the player's escorted type first", {60, 20, 40}, block(20, 3), {}, 0, 0, {2, 1, 3}},
        {"a later objective target replaces an earlier one", {20, 60, 20}, block(20, 3), {}, 0, 0, {3, 1, 2}},
        {"no objective port, no priority", {60, 20, 40}, block(20, 0), {}, 0, 0, {1, 3, 2}},
        {"the computer's objective type with its own port", {60, 40, 20}, {}, block(40, 1), 0, 0, {2, 1, 3}},
        {"one side's type does not pair with the other's port",
         {60, 40, 20},
         block(40, 0),
         block(0, 2),
         0,
         0,
         {1, 2, 3}},
        {"a target on a major port first", {60, 20, 40}, {}, {}, 3, 0, {3, 1, 2}},
        {"an ordinary port gives no priority", {60, 20, 40}, {}, {}, 0, 3, {1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnitObjects.Fill(UnitObject{});
        MapCells.Fill({});
        PortList.Fill(PortRecord{});
        ObjectiveBlocks[1] = c.player;
        ObjectiveBlocks[2] = c.computer;
        TargetList = {};
        for (int i = 1; i <= static_cast<int>(c.types.size()); ++i) {
            const int x = 2 * i;
            if (i == c.majorPortUnder) MapCells[x][2] = 3800;  // enemy major port
            if (i == c.minorPortUnder) MapCells[x][2] = 4000;  // enemy port
            if (i == c.majorPortUnder || i == c.minorPortUnder) PortList[0].X = 1;
            Place(static_cast<UnitId>(PlayerIdBase + i), c.types[i - 1], x, 2, 2);
            TargetList.Entries[i] = static_cast<UnitId>(PlayerIdBase + i);
        }
        TargetList.Count = static_cast<std::uint16_t>(c.types.size());
        SortTargetList();
        std::vector<int> got;
        for (int i = 1; i <= TargetList.Count; ++i) got.push_back(TargetList.Entries[i] - PlayerIdBase);
        EXPECT_EQ(got, c.order);
    }
}

TEST_F(Contacts, ThePursuitListFillsFreeSlotsWhereverTheyLieAndTakesNoMoreThanThirty) {
    Place(P1, 40, 2, 2);
    Place(P2, 40, 4, 2);
    Place(P3, 40, 6, 2);
    PursuitList.Entries[2] = P1;
    PursuitList.Entries[4] = P3 + 10;
    PursuitList.Count = 2;
    TargetList.Entries[1] = P1;  // already hunted
    TargetList.Entries[2] = P2;
    TargetList.Entries[3] = P3;
    TargetList.Count = 3;
    UnitObjects[P3].X = 0;  // destroyed meanwhile
    AddTargetsToPursuitList();
    EXPECT_EQ(PursuitList.Entries[1], P2);
    EXPECT_EQ(PursuitList.Entries[2], P1);
    EXPECT_EQ(PursuitList.Entries[3], 0);
    EXPECT_EQ(PursuitList.Count, 3);

    // A full list takes no more.
    for (int s = 1; s <= PursuitSlots; ++s) PursuitList.Entries[s] = static_cast<UnitId>(PlayerIdBase + 40 + s);
    PursuitList.Count = PursuitSlots;
    AddTargetsToPursuitList();
    EXPECT_EQ(PursuitList.Count, PursuitSlots);
    for (int s = 1; s <= PursuitSlots; ++s) EXPECT_NE(PursuitList.Entries[s], P2);
}

TEST_F(Contacts, AttackMarksSetTheDigitOfTheAttackersClass) {
    struct Case {
        int attackerType;
        UnitId target;
        std::uint8_t before, after, shoreFire;
    };
    const Case cases[] = {
        {13, E1, 0, 3, 0},    {43, E1, 0, 20, 0},    {63, E1, 3, 23, 0},   {73, E1, 0, 100, 0},
        {80, E1, 20, 120, 0}, {13, E1, 123, 123, 0}, {100, P2, 20, 20, 4}, {107, E1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attackerType);
        UnitObjects[P1].TypeId = static_cast<std::uint8_t>(c.attackerType);
        UnitObjects[c.target].AttackMarks = c.before;
        UnitObjects[c.target].ShoreFireMark = 0;
        RecordAttackMarks(P1, c.target);
        EXPECT_EQ(UnitObjects[c.target].AttackMarks, c.after);
        EXPECT_EQ(UnitObjects[c.target].ShoreFireMark, c.shoreFire);
    }
}

}  // namespace
