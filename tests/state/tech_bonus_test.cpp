#include "state/tech_bonus.h"

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/unit_types.h"

namespace {

class TechBonusTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        FillUnitTypeTable();
        ClearGameState();
        ClearTechBonus();
    }
    void TearDown() override {
        ClearGameState();
        ClearTechBonus();
    }
    // A live unit of the type in a slot, with plain type values.
    UnitObject& Unit(UnitId id, UnitTypeId type) {
        UnitObject& u = UnitObjects[id];
        const UnitType& t = UnitTypes[type];
        u.InUse = 1;
        u.TypeId = type;
        u.Armour = t.TypeArmour;
        u.FirePoints = t.TypeFire;
        u.Speed = t.TypeSpeed;
        u.RadarRange = t.TypeRadarRange;
        u.ArmourLevel = u.FireLevel = u.SpeedLevel = u.RadarLevel = u.FifthLevel = 0;
        return u;
    }
};

// A damaged Light Cruiser (type armour 6) at armour 3: a purchase adds one point, a grant at
// set-up sets the full value and repairs.
TEST_F(TechBonusTest, ArmourRuleByMode) {
    SetTechBonus(1, 5, TechArmour, 1);
    UnitObject& bought = Unit(60001, 50);
    bought.Armour = 3;
    ApplyTechBonusToUnit(60001, TechModePurchase);
    EXPECT_EQ(bought.Armour, 4);
    EXPECT_EQ(bought.ArmourLevel, 1);

    UnitObject& granted = Unit(60002, 50);
    granted.Armour = 3;
    ApplyTechBonusToUnit(60002, 0);
    EXPECT_EQ(granted.Armour, 7);
}

TEST_F(TechBonusTest, PurchaseOfAnotherKindRefillsFireButLeavesArmour) {
    SetTechBonus(1, 5, TechArmour, 1);
    UnitObject& u = Unit(60001, 50);
    u.Armour = 3;
    u.ArmourLevel = 1;  // the armour level was applied earlier
    u.FirePoints = 0;   // fired this turn
    SetTechBonus(1, 5, TechFire, 2);
    ApplyTechBonusToUnit(60001, TechModePurchase);
    EXPECT_EQ(u.Armour, 3);
    EXPECT_EQ(u.FirePoints, 2 + 2);
    EXPECT_EQ(u.FireLevel, 2);
}

TEST_F(TechBonusTest, NoArmourBonusNeverTouchesArmour) {
    UnitObject& u = Unit(60201, 63);
    u.Armour = 2;
    SetTechBonus(2, 6, TechSpeed, 1);
    SetTechBonus(2, 6, TechRadar, 2);
    ApplyTechBonusToUnit(60201, 0);
    EXPECT_EQ(u.Armour, 2);
    EXPECT_EQ(u.Speed, 3 + 1);
    EXPECT_EQ(u.RadarRange, 3 + 2);
    ApplyTechBonusToUnit(60201, TechModePurchase);
    EXPECT_EQ(u.Armour, 2);
}

TEST_F(TechBonusTest, KindsOutsideOneToFive) {
    SetTechBonus(1, 4, 6, 9);
    SetTechBonus(1, 4, 0, 9);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(GetTechBonus(1, 43, k), 0) << k;
    SetTechBonus(1, 4, TechFifth, 3);
    EXPECT_EQ(GetTechBonus(1, 43, TechFifth), 3);
    EXPECT_EQ(GetTechBonus(1, 43, 0), 0);
    EXPECT_EQ(GetTechBonus(1, 43, 6), 0);
    EXPECT_EQ(GetTechBonus(2, 43, TechFifth), 0);  // the sides are apart
}

TEST_F(TechBonusTest, SideApplicationFollowsCategoryRange) {
    Unit(60001, 20);  // category 2
    Unit(60002, 30);  // category 2
    Unit(60003, 40);  // category 4
    UnitObject& idle = Unit(60004, 26);
    idle.InUse = 0;  // a freed slot is not visited
    PlayerUnitCount = 4;
    SetTechBonus(1, 2, TechSpeed, 2);
    SetTechBonus(1, 4, TechSpeed, 2);
    ApplyTechBonusToSide(1, 2, TechSpeed, 2, TechModePurchase);
    EXPECT_EQ(UnitObjects[60001].Speed, 2 + 2);
    EXPECT_EQ(UnitObjects[60002].Speed, 2 + 2);
    EXPECT_EQ(UnitObjects[60003].Speed, 4);
    EXPECT_EQ(UnitObjects[60004].Speed, 3);

    // Categories without a type range reach nothing.
    SetTechBonus(1, 4, TechSpeed, 3);
    ApplyTechBonusToSide(1, 3, TechSpeed, 3, 0);
    ApplyTechBonusToSide(1, 10, TechSpeed, 3, 0);
    EXPECT_EQ(UnitObjects[60003].Speed, 4);

    // The computer side is visited up to its count only.
    Unit(60201, 40);
    Unit(60202, 40);
    EnemyUnitCount = 1;
    SetTechBonus(2, 4, TechFire, 1);
    ApplyTechBonusToSide(7, 4, TechFire, 1, 0);
    EXPECT_EQ(UnitObjects[60201].FirePoints, 3);
    EXPECT_EQ(UnitObjects[60202].FirePoints, 2);
}

}  // namespace
