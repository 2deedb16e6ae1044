#pragma once
// The unit classes of the running program: balance values, codes and picture rows, the type sets
// the contact rules test, the approach rings of the computer opponent and the categories that
// technology bonuses and purchase limits work on.
#include <bitset>
#include <cstdint>
#include <utility>

#include "state/checked_array.h"
#include "state/short_string.h"

using UnitTypeId = std::uint8_t;

struct UnitType {
    ShortString<20> TypeName;
    std::uint8_t TypeSpeed = 0;
    std::uint8_t TypeRadarRange = 0;
    std::uint8_t TypeArmour = 0;
    std::uint8_t TypeFire = 0;
    std::uint16_t Price = 0;  // a byte in the naval table; space prices run to 3800
    std::uint8_t PieceRow = 0;
    ShortString<2> TypeCode;
    std::uint8_t PictureRow = 0;
    std::uint8_t MapSpriteRow = 0;
    float SizeFactor = 0.0f;
    std::uint8_t FifthBase = 0;
    std::uint8_t CompanionRow = 0;  // naval two-cell ships: 100..117
    std::uint8_t WreckClass = 0;    // space only: last-seen marker's object class minus 36
};

// The filler visits types 1..UnitTypeCount.
inline constexpr int UnitTypeCount = 109;
inline constexpr int MaxUnitTypeId = 150;
inline CheckedArray<UnitType, 0, MaxUnitTypeId> UnitTypes;

using UnitTypeSet = std::bitset<256>;
inline UnitTypeSet SonarTypes;
inline UnitTypeSet AntiAirTypes;
inline UnitTypeSet TwoCellTypes;  // naval program only; empty in space

struct RingStep {
    std::int8_t dx = 0;
    std::int8_t dy = 0;
};
// The cells around a position in rings of growing distance.
inline CheckedArray<RingStep, 1, 37> ApproachRings;

// Counts the sprite-sheet loader reads: rows of the two-cell sheets, and the two-cell types whose
// picture rows follow the third object sheet.
inline std::uint8_t TwoCellTypeCount = 0;
inline std::uint8_t LateTwoCellTypeCount = 0;

// Fills the table, the sets, the rings and the counts of the running program (SpaceMode decides).
// Filling again gives the same table.
void FillUnitTypeTable();
void FillNavalUnitTypeTable();
void FillSpaceUnitTypeTable();
// The same rings in both programs.
void FillApproachRings();

inline constexpr int UnitCategoryMax = 12;
// toCategory true: value is a type, out := (category, 0). false: value is a category,
// out := (first type, last type). Values without a range leave out unchanged.
void UnitTypeCategory(int value, bool toCategory, std::pair<int, int>& out);
// Convenience for callers that only want the category; -1 when the type has none.
int CategoryOfType(int type);

// The picture column of a port installation (and, in space, of a warstar).
std::uint8_t PortInstallationIndex(int type);

inline bool InSet(const UnitTypeSet& s, int type) { return type >= 0 && type < 256 && s.test(type); }
