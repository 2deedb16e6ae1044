// The technology catalogues of both programs whole and in order, the class names and unit types,
// and the offers of a kind with their statuses against the player's owned levels.
#include "screens/technology_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/tech_bonus.h"
#include "state/unit_types.h"
#include "tests/support/state_scope.h"

namespace {

// The catalogue as groups "kind.class:price,price,...", one level after the other, with the
// bonus value in brackets where it is not the level.
std::string CatalogueText() {
    std::string text;
    int kind = -1, cls = -1, expectedLevel = 0;
    for (int i = 1; i <= TechnologyTableCount; ++i) {
        const TechnologyEntry& e = TechnologyTable[i];
        if (e.Kind != kind || e.Class != cls) {
            kind = e.Kind;
            cls = e.Class;
            expectedLevel = 1;
            text += (text.empty() ? "" : " ") + std::to_string(kind) + "." + std::to_string(cls) + ":";
        } else {
            text += ",";
        }
        text += std::to_string(e.Price);
        if (e.Level != expectedLevel) text += "<level " + std::to_string(e.Level) + ">";
        if (e.BonusValue != e.Level) text += "(" + std::to_string(e.BonusValue) + ")";
        ++expectedLevel;
    }
    return text;
}

class TechnologyCatalogue : public ::testing::Test {
protected:
    void SetUp() override { Use(false); }
    static void Use(bool space) {
        SpaceMode = space ? 1 : 0;
        FillUnitTypeTable();
        ClearTechBonus();
        BuildTechnologyTable();
    }
    // The row of the list of a kind that holds a class and level; 0 when none does.
    static int RowOf(int kind, int cls, int level) {
        BuildTechnologyList(kind);
        for (int row = 1; row <= TechnologyOfferCount; ++row)
            if (TechnologyOffers[row].Class == cls && TechnologyOffers[row].Level == level) return row;
        return 0;
    }

    StateScope state_;
};

TEST_F(TechnologyCatalogue, TheNavalCatalogueHoldsItsSeventyThreeTechnologiesInOrder) {
    EXPECT_EQ(TechnologyTableCount, NavalTechnologyCount);
    EXPECT_EQ(NavalTechnologyCount, 73);
    EXPECT_EQ(CatalogueText(),
              "1.0:45,46,50 1.1:30,40 1.2:22,23 1.4:50,60 1.5:65,66,67 1.6:67,67,68 1.7:70,72,73 1.8:55,55,56 "
              "1.9:20,24,26 2.1:78 2.2:65,67 2.4:75,78 2.5:85,86,86 2.6:86,87,88 2.7:88,90,92 2.8:65,69,70 "
              "3.1:71,85 3.2:52,55,55 3.4:79,83 3.5:90,92,99 3.6:99,110,120 3.7:100,110,125 3.8:75,85,120 "
              "3.9:65,67,69 4.1:101,102,103 4.2:31,92 4.4:100,110 4.5:115,136 4.6:120");
}

TEST_F(TechnologyCatalogue, TheSpaceCatalogueHoldsItsNinetyFourTechnologiesWithTheEnergyBonuses) {
    Use(true);
    EXPECT_EQ(TechnologyTableCount, SpaceTechnologyCount);
    EXPECT_EQ(SpaceTechnologyCount, 94);
    EXPECT_EQ(CatalogueText(),
              "1.0:450,460,500 1.1:300,400 1.2:220 1.3:230 1.4:500,600 1.5:650,660,670 1.6:670,675,680 "
              "1.7:700,720,730 1.8:550,555,560 1.9:200,240,260 1.10:550,650,750 2.1:780 2.3:650,670 2.4:750,780 "
              "2.5:850,860,865 2.6:860,870,880 2.7:880,900,920 2.8:650,690,700 2.10:730,750,755 3.1:710,850 "
              "3.2:520,550 3.3:600,610,622 3.4:790,830 3.5:900,920,990 3.6:990,1100,1200 3.7:1000,1100,1250 "
              "3.8:750,850,1200 3.9:650,670,690 3.10:1350,1450,1600 4.1:1010,1020,1030 4.2:310 4.3:920,940,960 "
              "4.4:1000,1100 4.5:1150,1360 4.6:1200 5.1:310(20) 5.2:210(30) 5.3:290(40) 5.4:440(40) 5.5:510(50) "
              "5.6:550(50) 5.7:570(50) 5.9:600(50)");
}

TEST_F(TechnologyCatalogue, ClassesHaveTheirNamesAndUnitTypes) {
    struct Case {
        bool space;
        int cls;
        const char* name;
        const char* offerName;
        std::vector<UnitTypeId> types;
    };
    const Case cases[] = {
        {false, 0, "Tranporter", "Tranporter Class", {2, 3, 6}},
        {false, 1, "Submarine", "Submarine Class", {10, 13, 16, 18}},
        {false, 2, "TB/CO/FR", "TB/CO/FR Class", {20, 23, 26, 30}},
        {false, 3, "", "", {}},
        {false, 5, "Cruiser", "Cruiser Class", {50, 51, 52, 53, 54, 56, 58}},
        {false, 8, "Fight./Bomb.", "Fight./Bomb. Class", {80, 81, 82, 83, 84, 86, 87, 88}},
        {false, 10, "", "", {100, 103, 106}},
        {false, 11, "Artillery", "Artillery Class", {}},
        {false, 12, "", "", {}},
        {false, 13, "", "", {}},
        {false, -1, "", "", {}},
        {true, 1, "Stealth", "Stealth", {10, 13, 14, 16}},
        {true, 3, "Gunboats/Frigate", "Gunboats/Frigate", {25, 27, 28, 30, 32, 33}},
        {true, 7, "MotherShip", "MotherShip", {70, 72, 73, 74, 76, 78}},
        {true, 8, "Fight./Interc./Bomb.", "Fight./Interc./Bomb.", {80, 81, 82, 83, 84, 86, 87, 88}},
        {true, 10, "WarStar", "WarStar", {35, 37, 38}},
        {true, 11, "Artillery", "Artillery", {100, 103, 104, 105, 106}},
        {true, 12, "Radar", "Radar", {107, 108, 109}},
        {true, 200, "", "", {}},
    };
    for (const Case& c : cases) {
        SpaceMode = c.space ? 1 : 0;
        const std::string where = (c.space ? "space class " : "naval class ") + std::to_string(c.cls);
        EXPECT_EQ(TechClassName(c.cls), c.name) << where;
        EXPECT_EQ(TechOfferClassName(c.cls), c.offerName) << where;
        const std::span<const UnitTypeId> types = ClassUnitTypes(c.cls);
        EXPECT_EQ(std::vector<UnitTypeId>(types.begin(), types.end()), c.types) << where;
    }
}

TEST_F(TechnologyCatalogue, EachKindListsAllOfItsTechnologiesTheLastOneIncluded) {
    struct Case {
        bool space;
        int kind;
        int rows;
        const char* lastClassName;
        const char* lastName;
        int lastPrice;
    };
    const Case cases[] = {
        {false, 1, 24, "Auxiliary Class", "Extended Armor 3", 26},
        {false, 2, 17, "Fight./Bomb. Class", "Extended Fire 3", 70},
        {false, 3, 22, "Auxiliary Class", "Extended Speed 3", 69},
        {false, 4, 10, "BattleShip Class", "Extended Radar 1", 120},
        {false, 5, 0, "", "", 0},
        {true, 1, 27, "WarStar", "Extended Shield 3", 750},
        {true, 2, 20, "WarStar", "Extended Fire 3", 755},
        {true, 3, 27, "WarStar", "Extended Speed 3", 1600},
        {true, 4, 12, "BattleShip", "Extended Radar 1", 1200},
        {true, 5, 8, "Auxiliary", "Extended Range 1", 600},
    };
    for (const Case& c : cases) {
        Use(c.space);
        const std::string where = (c.space ? "space kind " : "naval kind ") + std::to_string(c.kind);
        ASSERT_EQ(BuildTechnologyList(c.kind), c.rows) << where;
        EXPECT_EQ(TechnologyOfferCount, c.rows) << where;
        if (c.rows == 0) continue;
        const TechnologyOffer& last = TechnologyOffers[c.rows];
        EXPECT_EQ(last.ClassName, c.lastClassName) << where;
        EXPECT_EQ(last.TechName, c.lastName) << where;
        EXPECT_EQ(last.Price, c.lastPrice) << where;
        EXPECT_EQ(last.Kind, c.kind) << where;
        // With nothing owned, only the first levels are open.
        for (int row = 1; row <= c.rows; ++row) {
            const TechnologyOffer& o = TechnologyOffers[row];
            EXPECT_EQ(o.Status, o.Level == 1 ? TechAvailable : TechPreviousNeeded) << where << " row " << row;
        }
    }
}

TEST_F(TechnologyCatalogue, AStatusFollowsTheOwnedLevel) {
    // Owned level o against a technology of level l: l - o = 1 available, < 1 achieved, > 1 the
    // previous level is needed.
    struct Case {
        int level, owned;
        std::uint8_t status;
    };
    const Case cases[] = {
        {1, 0, TechAvailable},      {2, 1, TechAvailable},      {3, 2, TechAvailable},  {1, 1, TechAchieved},
        {1, 3, TechAchieved},       {2, 3, TechAchieved},       {1, 255, TechAchieved}, {2, 0, TechPreviousNeeded},
        {3, 1, TechPreviousNeeded}, {3, 0, TechPreviousNeeded},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TechnologyStatusOf(c.level, c.owned), c.status) << "level " << c.level << " owned " << c.owned;

    // In the list: class 1 owns armour level 1.
    SetTechBonus(1, 1, TechArmour, 1);
    EXPECT_EQ(TechnologyOffers[RowOf(1, 1, 1)].Status, TechAchieved);
    EXPECT_EQ(TechnologyOffers[RowOf(1, 1, 2)].Status, TechAvailable);
    EXPECT_EQ(TechnologyOffers[RowOf(1, 0, 1)].Status, TechAvailable);
    EXPECT_EQ(TechnologyOffers[RowOf(1, 0, 3)].Status, TechPreviousNeeded);
    // The computer's bonuses are not the player's.
    SetTechBonus(2, 5, TechFire, 3);
    EXPECT_EQ(TechnologyOffers[RowOf(2, 5, 1)].Status, TechAvailable);
}

}  // namespace
