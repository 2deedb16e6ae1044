#include "screens/technology_catalogue.h"

#include <array>
#include <vector>

#include "state/game_state.h"
#include "state/tech_bonus.h"

namespace {

// One (kind, class) group of a catalogue: the prices of its levels 1.. (0 ends the list) and, for
// the space program's energy technologies, the bonus value that differs from the level.
struct TechGroup {
    std::uint8_t kind, cls;
    std::array<std::uint16_t, 3> prices;
    std::uint8_t bonus = 0;  // 0: the bonus value is the level
};

constexpr TechGroup NavalGroups[] = {
    {1, 0, {45, 46, 50}},    {1, 1, {30, 40}},
    {1, 2, {22, 23}},        {1, 4, {50, 60}},
    {1, 5, {65, 66, 67}},    {1, 6, {67, 67, 68}},
    {1, 7, {70, 72, 73}},    {1, 8, {55, 55, 56}},
    {1, 9, {20, 24, 26}},    {2, 1, {78}},
    {2, 2, {65, 67}},        {2, 4, {75, 78}},
    {2, 5, {85, 86, 86}},    {2, 6, {86, 87, 88}},
    {2, 7, {88, 90, 92}},    {2, 8, {65, 69, 70}},
    {3, 1, {71, 85}},        {3, 2, {52, 55, 55}},
    {3, 4, {79, 83}},        {3, 5, {90, 92, 99}},
    {3, 6, {99, 110, 120}},  {3, 7, {100, 110, 125}},
    {3, 8, {75, 85, 120}},   {3, 9, {65, 67, 69}},
    {4, 1, {101, 102, 103}}, {4, 2, {31, 92}},
    {4, 4, {100, 110}},      {4, 5, {115, 136}},
    {4, 6, {120}},
};

constexpr TechGroup SpaceGroups[] = {
    {1, 0, {450, 460, 500}},
    {1, 1, {300, 400}},
    {1, 2, {220}},
    {1, 3, {230}},
    {1, 4, {500, 600}},
    {1, 5, {650, 660, 670}},
    {1, 6, {670, 675, 680}},
    {1, 7, {700, 720, 730}},
    {1, 8, {550, 555, 560}},
    {1, 9, {200, 240, 260}},
    {1, 10, {550, 650, 750}},
    {2, 1, {780}},
    {2, 3, {650, 670}},
    {2, 4, {750, 780}},
    {2, 5, {850, 860, 865}},
    {2, 6, {860, 870, 880}},
    {2, 7, {880, 900, 920}},
    {2, 8, {650, 690, 700}},
    {2, 10, {730, 750, 755}},
    {3, 1, {710, 850}},
    {3, 2, {520, 550}},
    {3, 3, {600, 610, 622}},
    {3, 4, {790, 830}},
    {3, 5, {900, 920, 990}},
    {3, 6, {990, 1100, 1200}},
    {3, 7, {1000, 1100, 1250}},
    {3, 8, {750, 850, 1200}},
    {3, 9, {650, 670, 690}},
    {3, 10, {1350, 1450, 1600}},
    {4, 1, {1010, 1020, 1030}},
    {4, 2, {310}},
    {4, 3, {920, 940, 960}},
    {4, 4, {1000, 1100}},
    {4, 5, {1150, 1360}},
    {4, 6, {1200}},
    {5, 1, {310}, 20},
    {5, 2, {210}, 30},
    {5, 3, {290}, 40},
    {5, 4, {440}, 40},
    {5, 5, {510}, 50},
    {5, 6, {550}, 50},
    {5, 7, {570}, 50},
    {5, 9, {600}, 50},
};

constexpr int ClassCount = UnitCategoryMax + 1;

constexpr const char* NavalClassNames[ClassCount] = {
    "Tranporter", "Submarine",    "TB/CO/FR",  "", "Destroyer", "Cruiser", "BattleShip",
    "Carrier",    "Fight./Bomb.", "Auxiliary", "", "Artillery", ""};
constexpr const char* SpaceClassNames[ClassCount] = {
    "Tranporter", "Stealth",    "Explorer",   "Gunboats/Frigate",     "Destroyer",
    "Cruiser",    "BattleShip", "MotherShip", "Fight./Interc./Bomb.", "Auxiliary",
    "WarStar",    "Artillery",  "Radar"};

// The unit types of each class. The naval program names no class 11 or 12 here: its port
// artillery is listed under class 10, which no naval technology improves.
const std::vector<UnitTypeId> NavalClassTypes[ClassCount] = {
    {2, 3, 6},
    {10, 13, 16, 18},
    {20, 23, 26, 30},
    {},
    {40, 43, 46, 48},
    {50, 51, 52, 53, 54, 56, 58},
    {60, 63, 66, 68},
    {70, 71, 72, 73, 74, 76, 78},
    {80, 81, 82, 83, 84, 86, 87, 88},
    {90, 93, 96},
    {100, 103, 106},
    {},
    {},
};
const std::vector<UnitTypeId> SpaceClassTypes[ClassCount] = {
    {2, 3, 6, 8},
    {10, 13, 14, 16},
    {20, 22, 23},
    {25, 27, 28, 30, 32, 33},
    {40, 42, 43, 44, 46},
    {50, 52, 53, 54, 56, 58},
    {63, 64, 66, 68},
    {70, 72, 73, 74, 76, 78},
    {80, 81, 82, 83, 84, 86, 87, 88},
    {90, 93, 96},
    {35, 37, 38},
    {100, 103, 104, 105, 106},
    {107, 108, 109},
};

bool IsClass(int cls) { return cls >= 0 && cls < ClassCount; }

// The player's owned bonus byte of a class and kind; 0 for a class or kind outside the table.
int OwnedBonus(int cls, int kind) {
    if (cls < 0 || cls > TechCategoryMax || kind < 1 || kind > TechKindCount) return 0;
    return TechBonusTable[1][cls][kind - 1];
}

}  // namespace

void BuildTechnologyTable() {
    TechnologyTable.Fill(TechnologyEntry{});
    int n = 0;
    const std::span<const TechGroup> groups = SpaceMode ? std::span<const TechGroup>(SpaceGroups) : NavalGroups;
    for (const TechGroup& g : groups) {
        for (std::size_t k = 0; k < g.prices.size() && g.prices[k] != 0; ++k) {
            const auto level = static_cast<std::uint8_t>(k + 1);
            TechnologyTable[++n] = TechnologyEntry{g.cls, g.kind, level, g.bonus != 0 ? g.bonus : level, g.prices[k]};
        }
    }
    TechnologyTableCount = n;
}

std::uint8_t TechnologyStatusOf(int level, int owned) {
    const int step = level - owned;
    if (step == 1) return TechAvailable;
    return step < 1 ? TechAchieved : TechPreviousNeeded;
}

int BuildTechnologyList(int kind) {
    TechnologyOffers.Fill(TechnologyOffer{});
    int n = 0;
    for (int i = 1; i <= TechnologyTableCount && n < TechnologyOfferLimit; ++i) {
        const TechnologyEntry& e = TechnologyTable[i];
        if (e.Kind != kind) continue;
        TechnologyOffer& o = TechnologyOffers[++n];
        o.Class = e.Class;
        o.Kind = e.Kind;
        o.ClassName = TechOfferClassName(e.Class);
        o.TechName = TechnologyName(e.Kind, e.Level);
        o.Level = e.Level;
        o.BonusValue = e.BonusValue;
        o.Price = e.Price;
        o.Status = TechnologyStatusOf(e.Level, OwnedBonus(e.Class, e.Kind));
    }
    TechnologyOfferCount = n;
    return n;
}

std::string TechClassName(int cls) {
    if (!IsClass(cls)) return {};
    return SpaceMode ? SpaceClassNames[cls] : NavalClassNames[cls];
}

std::string TechOfferClassName(int cls) {
    const std::string name = TechClassName(cls);
    return SpaceMode || name.empty() ? name : name + " Class";
}

std::string TechKindPrefix(int kind) {
    static const char* const names[TechKindCount] = {"Extended Armor ", "Extended Fire ", "Extended Speed ",
                                                     "Extended Radar ", "Extended Range "};
    if (kind < 1 || kind > TechKindCount) return {};
    if (kind == TechArmour && SpaceMode) return "Extended Shield ";
    return names[kind - 1];
}

std::string TechnologyName(int kind, int level) {
    const std::string prefix = TechKindPrefix(kind);
    return prefix.empty() ? prefix : prefix + std::to_string(level);
}

std::span<const UnitTypeId> ClassUnitTypes(int cls) {
    if (!IsClass(cls)) return {};
    return SpaceMode ? SpaceClassTypes[cls] : NavalClassTypes[cls];
}
