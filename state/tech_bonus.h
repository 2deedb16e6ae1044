#pragma once
// Technology bonuses per side and unit category: five bytes, one per kind (armour, fire, speed,
// radar, fifth value). New units start from their type plus these; a change is carried to the
// side's live units of the category.
#include <cstdint>

#include "state/checked_array.h"
#include "state/unit_objects.h"

inline constexpr int TechCategoryMax = 12;
inline constexpr int TechKindCount = 5;
enum TechKind : int { TechArmour = 1, TechFire = 2, TechSpeed = 3, TechRadar = 4, TechFifth = 5 };

// [side 1..2][category 0..12][bonus byte 0..4]; saved with the game as 130 bytes in this order.
using TechBonusBytes = CheckedArray<std::uint8_t, 0, TechKindCount - 1>;
inline CheckedArray<CheckedArray<TechBonusBytes, 0, TechCategoryMax>, 1, 2> TechBonusTable;

// Mode of ApplyTechBonusToUnit used after a purchase during the mission.
inline constexpr int TechModePurchase = 100;

void ClearTechBonus();
// The bonus of the type's category for a side and kind 1..5; 0 for other kinds and for types
// that belong to no category.
std::uint8_t GetTechBonus(int side, int type, int kind);
// Kinds outside 1..5 store nothing.
void SetTechBonus(int side, int category, int kind, std::uint8_t value);
// Brings one unit up to its side's bonuses. Mode 100 (a purchase) raises armour by one point
// when its armour level changed, so damage is not repaired; any other mode sets it in full.
void ApplyTechBonusToUnit(UnitId id, int mode);
// Applies to every live unit of the side (1 the player, else the computer) whose type lies in
// the category's range; kind and level are not used.
void ApplyTechBonusToSide(int side, int category, int kind, int level, int mode);
