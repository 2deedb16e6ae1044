#pragma once
// The technologies the technology centre sells and the names the screens give them: the catalogue
// of the running program (the naval or the space one), the offers of one kind with their status
// against the player's owned bonuses, the class names and the unit types of each class. The
// scenario selection names its technology grants through the same class names.
//
// Rules a caller relies on:
// - Each (class, kind) group of the catalogue holds its levels 1, 2, 3... in order, so in the
//   offers of a kind the row above a level 2 or 3 is the level below it of the same class.
// - A status is computed from the owned bonus byte in signed arithmetic, so every byte a saved
//   game could hold gives one of the three statuses; no owned byte ever indexes a table.
// - Out-of-range classes and kinds give empty names and no unit types, never a range error.
#include <cstdint>
#include <span>
#include <string>

#include "state/checked_array.h"
#include "state/short_string.h"
#include "state/unit_types.h"

// One technology: it raises one kind (1 armour or shield, 2 fire, 3 speed, 4 radar or range,
// 5 the fifth value) of one UnitCategory by one level. Buying it stores BonusValue as the bonus
// byte; for kinds 1..4 that is the level itself.
struct TechnologyEntry {
    std::uint8_t Class = 0;  // the UnitCategory improved
    std::uint8_t Kind = 0;
    std::uint8_t Level = 0;
    std::uint8_t BonusValue = 0;
    std::uint16_t Price = 0;  // production points
    std::uint8_t Spare1 = 0, Spare2 = 0;
};

inline constexpr int TechnologyEntryLimit = 100;
inline constexpr int NavalTechnologyCount = 73;
inline constexpr int SpaceTechnologyCount = 94;
inline CheckedArray<TechnologyEntry, 1, TechnologyEntryLimit> TechnologyTable;
inline int TechnologyTableCount = 0;  // entries filled by BuildTechnologyTable

// The status of an offer against the player's owned level of its class and kind.
enum TechnologyStatus : std::uint8_t { TechAvailable = 0, TechAchieved = 1, TechPreviousNeeded = 2 };

// One row of the technology grid: a technology of the current kind with its names and status.
struct TechnologyOffer {
    std::uint8_t Class = 0;
    std::uint8_t Kind = 0;
    ShortString<20> ClassName;
    ShortString<20> TechName;
    std::uint8_t Level = 0;
    std::uint8_t BonusValue = 0;
    std::uint16_t Price = 0;
    std::uint8_t Spare = 0;
    std::uint8_t Status = TechAvailable;
};

inline constexpr int TechnologyOfferLimit = 50;
inline CheckedArray<TechnologyOffer, 1, TechnologyOfferLimit> TechnologyOffers;
inline int TechnologyOfferCount = 0;  // rows of the current kind
inline std::uint8_t CurrentTechKind = 1;

// At most this many unit types make up one class.
inline constexpr int ClassUnitTypeLimit = 8;

// Fills TechnologyTable with the running program's catalogue (SpaceMode decides).
void BuildTechnologyTable();
// Fills TechnologyOffers with the catalogue's technologies of one kind, in catalogue order, each
// with its status against the player's bonuses; returns the number of offers (0 for a kind the
// catalogue has none of).
int BuildTechnologyList(int kind);
// The status of a technology of this level when owned is the owned bonus byte: the next level is
// available, a level at or below it achieved, a level further up needs its previous level first.
std::uint8_t TechnologyStatusOf(int level, int owned);

// The class name of a UnitCategory ("Submarine", "Stealth" ...); empty for a class without one.
std::string TechClassName(int cls);
// The class name an offer shows: the naval program adds " Class", the space program nothing.
std::string TechOfferClassName(int cls);
// "Extended Armor " ("Extended Shield " in the space program), "Extended Fire ", "Extended Speed ",
// "Extended Radar " or "Extended Range " for kinds 1..5; empty for any other kind.
std::string TechKindPrefix(int kind);
// The prefix followed by the level in decimal ("Extended Fire 2").
std::string TechnologyName(int kind, int level);
// The unit types of a class, as "Applies to:" lists them; empty for a class without types.
std::span<const UnitTypeId> ClassUnitTypes(int cls);
