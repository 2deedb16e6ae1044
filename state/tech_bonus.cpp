#include "state/tech_bonus.h"

#include <utility>

#include "state/unit_types.h"

void ClearTechBonus() {
    for (int side = 1; side <= 2; ++side)
        for (int c = 0; c <= TechCategoryMax; ++c) TechBonusTable[side][c].Fill(0);
}

std::uint8_t GetTechBonus(int side, int type, int kind) {
    if (kind < 1 || kind > TechKindCount) return 0;
    const int category = CategoryOfType(type);
    if (category < 0) return 0;
    return TechBonusTable[side][category][kind - 1];
}

void SetTechBonus(int side, int category, int kind, std::uint8_t value) {
    if (kind < 1 || kind > TechKindCount) return;
    TechBonusTable[side][category][kind - 1] = value;
}

void ApplyTechBonusToUnit(UnitId id, int mode) {
    const int side = id > EnemyIdBase ? 2 : 1;
    UnitObject& u = UnitObjects[id];
    const UnitType& t = UnitTypes[u.TypeId];
    const std::uint8_t b1 = GetTechBonus(side, u.TypeId, TechArmour);
    const std::uint8_t b2 = GetTechBonus(side, u.TypeId, TechFire);
    const std::uint8_t b3 = GetTechBonus(side, u.TypeId, TechSpeed);
    const std::uint8_t b4 = GetTechBonus(side, u.TypeId, TechRadar);
    const std::uint8_t b5 = GetTechBonus(side, u.TypeId, TechFifth);
    if (b1 > 0) {
        if (mode != TechModePurchase)
            u.Armour = static_cast<std::uint8_t>(t.TypeArmour + b1);
        else if (u.ArmourLevel != b1)
            u.Armour = static_cast<std::uint8_t>(u.Armour + 1);
    }
    u.FirePoints = static_cast<std::uint8_t>(t.TypeFire + b2);
    u.Speed = static_cast<std::uint8_t>(t.TypeSpeed + b3);
    u.RadarRange = static_cast<std::uint8_t>(t.TypeRadarRange + b4);
    u.FifthValue = static_cast<std::uint8_t>(t.FifthBase + b5);
    u.ArmourLevel = b1;
    u.FireLevel = b2;
    u.SpeedLevel = b3;
    u.RadarLevel = b4;
    u.FifthLevel = b5;
}

void ApplyTechBonusToSide(int side, int category, int /*kind*/, int /*level*/, int mode) {
    std::pair<int, int> range{1, 0};  // a category without types reaches nothing
    UnitTypeCategory(category, false, range);
    const UnitId base = side == 1 ? PlayerIdBase : EnemyIdBase;
    const int count = side == 1 ? PlayerUnitCount : EnemyUnitCount;
    for (int k = 1; k <= count; ++k) {
        const UnitId id = static_cast<UnitId>(base + k);
        const UnitObject& u = UnitObjects[id];
        if (u.InUse == 1 && u.TypeId >= range.first && u.TypeId <= range.second) ApplyTechBonusToUnit(id, mode);
    }
}
