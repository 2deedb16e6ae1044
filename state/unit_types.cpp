#include "state/unit_types.h"

#include <initializer_list>

#include "state/game_state.h"
#include "state/unit_type_rows.h"

namespace {

struct NavalRow {
    int type;
    const char* code;
    const char* name;
    int speed, radar, armour, fire, price, pieceRow, pictureRow, mapSpriteRow;
    float size;
    int companionRow;
};

// Type 78 takes picture row 55: rows 43 and 44 belong to the heavy port artillery and the
// radars, and 55 makes it the sixth of the late two-cell types the sprite cutting counts.
// Type 76 takes rows 0 and 1, which no other class uses: on the battleship's row 2 the sprite
// cutting would give it the battleship's halves.
constexpr NavalRow NavalTable[] = {
    {2, "TL", "Light Transporter", 3, 0, 3, 0, 25, 0, 29, 23, 0.0f, 0},
    {3, "TR", "Transporter", 3, 0, 4, 0, 25, 0, 29, 22, 0.0f, 0},
    {6, "TH", "Heavy Transporter", 2, 0, 5, 0, 25, 0, 29, 21, 0.0f, 0},
    {10, "SL", "Light Submarine", 3, 1, 3, 2, 50, 0, 28, 14, 1.0f, 0},
    {13, "SU", "Submarine", 2, 1, 4, 3, 55, 0, 11, 13, 1.0f, 0},
    {16, "SH", "Heavy Submarine", 2, 1, 5, 3, 60, 0, 59, 12, 1.0f, 0},
    {18, "SF", "Fleet Submarine", 3, 1, 5, 3, 70, 0, 37, 17, 1.0f, 0},
    {20, "CO", "Corvette", 2, 0, 3, 2, 30, 0, 10, 16, 0.8f, 0},
    {23, "PB", "Patrol Boat", 2, 0, 3, 1, 20, 0, 30, 32, 0.8f, 0},
    {26, "TB", "Torpedo Boat", 3, 0, 3, 2, 25, 0, 30, 29, 0.8f, 0},
    {30, "FR", "Frigate", 2, 0, 4, 2, 35, 0, 10, 15, 0.8f, 0},
    {40, "DL", "Light Destroyer", 4, 1, 4, 2, 45, 0, 58, 11, 1.0f, 0},
    {43, "DE", "Destroyer", 3, 1, 5, 2, 50, 0, 57, 10, 1.0f, 0},
    {46, "DH", "Heavy Destroyer", 3, 1, 6, 3, 55, 0, 4, 9, 1.0f, 0},
    {48, "DF", "Fleet Destroyer", 4, 1, 5, 3, 62, 0, 34, 36, 1.0f, 0},
    {50, "CL", "Light Cruiser", 4, 2, 6, 2, 75, 2, 16, 8, 1.6f, 108},
    {51, "CE", "Escort Cruiser", 2, 2, 5, 2, 55, 2, 47, 27, 1.6f, 111},
    {52, "CA", "AntiSub Cruiser", 3, 2, 6, 2, 65, 2, 49, 28, 1.6f, 110},
    {53, "CR", "Cruiser", 3, 2, 7, 3, 80, 2, 14, 7, 1.6f, 107},
    {54, "CS", "Hvy AntiSub Cruiser", 3, 2, 7, 3, 85, 2, 21, 42, 1.6f, 109},
    {56, "CH", "Heavy Cruiser", 3, 2, 8, 4, 90, 2, 5, 6, 1.6f, 106},
    {58, "CF", "Fleet Cruiser", 4, 2, 6, 5, 100, 2, 45, 37, 1.6f, 105},
    {60, "BC", "BattleCruiser", 4, 3, 8, 3, 105, 1, 12, 5, 2.0f, 103},
    {63, "BB", "Battleship", 3, 3, 10, 4, 105, 1, 2, 4, 2.0f, 102},
    {66, "BH", "Heavy Battleship", 3, 3, 10, 5, 120, 1, 23, 3, 2.0f, 101},
    {68, "BF", "Fleet Battleship", 4, 3, 9, 5, 135, 1, 38, 38, 2.0f, 100},
    {70, "AL", "Light Air. Carrier", 4, 5, 6, 2, 125, 3, 26, 2, 2.7f, 116},
    {71, "AE", "Escort Air.Carrier", 2, 5, 5, 2, 95, 3, 53, 25, 2.7f, 117},
    {72, "AA", "AntiSub Air.Carrier", 3, 5, 6, 2, 118, 3, 31, 26, 2.7f, 114},
    {73, "AC", "Air. Carrier", 3, 5, 8, 3, 140, 3, 18, 1, 2.7f, 113},
    {74, "AV", "Fast Air. Carrier", 5, 5, 6, 2, 130, 3, 51, 43, 2.7f, 115},
    {76, "AH", "Heavy Air.Carrier", 3, 5, 8, 4, 150, 0, 0, 0, 2.7f, 112},
    {78, "AF", "Fleet Air.Carrier", 3, 5, 7, 5, 165, 0, 55, 24, 2.7f, 104},
    {80, "FT", "Fighter", 5, 1, 5, 2, 75, 0, 7, 20, 1.0f, 0},
    {81, "FL", "Long Range Fighter", 7, 1, 5, 2, 82, 0, 35, 40, 1.0f, 0},
    {82, "NA", "AntiSub Naval", 5, 1, 5, 2, 80, 0, 9, 31, 1.0f, 0},
    {83, "NV", "Naval", 6, 1, 6, 3, 85, 0, 9, 19, 1.0f, 0},
    {84, "NL", "Long Range Naval", 7, 1, 6, 3, 90, 0, 36, 39, 1.0f, 0},
    {86, "BO", "Bomber", 7, 2, 8, 3, 95, 0, 20, 18, 1.6f, 0},
    {87, "BH", "Heavy Bomber", 7, 2, 7, 4, 105, 0, 40, 41, 1.6f, 0},
    {88, "BS", "Strategic Bomber", 7, 3, 8, 4, 113, 0, 8, 30, 2.0f, 0},
    {90, "XL", "Light Auxiliary", 4, 0, 4, 0, 70, 0, 33, 35, 0.0f, 0},
    {93, "XS", "Auxiliary ship", 3, 0, 6, 0, 90, 0, 33, 34, 0.0f, 0},
    {96, "XH", "Heavy Auxiliary", 3, 0, 8, 0, 110, 0, 33, 33, 0.0f, 0},
    {100, "LA", "Light Port Artillery", 0, 3, 3, 2, 25, 0, 41, 50, 2.0f, 0},
    {103, "AR", "Port Artillery", 0, 4, 4, 3, 30, 0, 42, 49, 2.0f, 0},
    {106, "HA", "Heavy Port Artillery", 0, 5, 5, 3, 35, 0, 43, 48, 2.7f, 0},
    {107, "RS", "Short-Range Radar", 0, 2, 4, 0, 28, 0, 44, 45, 2.0f, 0},
    {108, "RA", "AntiSub Radar", 0, 2, 4, 0, 32, 0, 44, 46, 2.0f, 0},
    {109, "RL", "Long-Range Radar", 0, 3, 4, 0, 32, 0, 44, 47, 2.7f, 0},
};

constexpr int NavalSonar[] = {20, 30, 40, 43, 46, 48, 52, 54, 72, 82, 108};
constexpr int NavalAntiAir[] = {70, 71, 73, 74, 76, 78, 80, 81, 83, 86, 87, 88, 100, 103, 106, 107, 109};
constexpr int NavalTwoCell[] = {50, 51, 52, 53, 54, 56, 58, 60, 63, 66, 68, 70, 71, 72, 73, 74, 76, 78};

constexpr RingStep Rings[37] = {
    {0, 0},   {0, -1},  {1, 0},  {0, 1},   {-1, 0},  {-1, -1}, {1, -1}, {1, 1},  {-1, 1}, {0, -2},
    {2, 0},   {0, 2},   {-2, 0}, {-1, -2}, {1, -2},  {2, -1},  {2, 1},  {1, 2},  {-1, 2}, {-2, 1},
    {-2, -1}, {-2, -2}, {2, -2}, {2, 2},   {-2, 2},  {-1, -3}, {0, -3}, {1, -3}, {3, -1}, {3, 0},
    {3, 1},   {-1, 3},  {0, 3},  {1, 3},   {-3, -1}, {-3, 0},  {-3, 1},
};

template <typename Container>
UnitTypeSet MakeSet(const Container& types) {
    UnitTypeSet s;
    for (int t : types) s.set(static_cast<std::size_t>(t));
    return s;
}

struct CategoryRange {
    int category, first, last;
};

constexpr CategoryRange NavalCategories[] = {
    {0, 0, 9},   {1, 10, 19}, {2, 20, 30}, {4, 40, 49},    {5, 50, 59},    {6, 60, 69},
    {7, 70, 79}, {8, 80, 89}, {9, 90, 99}, {11, 100, 106}, {12, 107, 109},
};
constexpr CategoryRange SpaceCategories[] = {
    {0, 0, 9},   {1, 10, 19}, {2, 20, 24}, {3, 25, 34},  {4, 40, 49},    {5, 50, 59},    {6, 60, 69},
    {7, 70, 79}, {8, 80, 89}, {9, 90, 99}, {10, 35, 39}, {11, 100, 106}, {12, 107, 109},
};

template <std::size_t N>
void LookUpCategory(const CategoryRange (&table)[N], int value, bool toCategory, std::pair<int, int>& out) {
    for (const CategoryRange& r : table) {
        if (toCategory && value >= r.first && value <= r.last) {
            out = {r.category, 0};
            return;
        }
        if (!toCategory && value == r.category) {
            out = {r.first, r.last};
            return;
        }
    }
}

}  // namespace

void FillUnitTypeTable() {
    if (SpaceMode)
        FillSpaceUnitTypeTable();
    else
        FillNavalUnitTypeTable();
}

void FillNavalUnitTypeTable() {
    if (SpaceMode) return;
    SonarTypes = MakeSet(NavalSonar);
    AntiAirTypes = MakeSet(NavalAntiAir);
    UnitTypes.Fill(UnitType{});
    for (const NavalRow& r : NavalTable) {
        UnitType& t = UnitTypes[r.type];
        FillNamedTypeFields(t, r);
        t.CompanionRow = static_cast<std::uint8_t>(r.companionRow);
    }
    // Three unnamed types only carry a picture row.
    for (int type : {64, 67, 75}) UnitTypes[type].PictureRow = 2;
    FillApproachRings();
    TwoCellTypes = MakeSet(NavalTwoCell);
    TwoCellTypeCount = 18;
    LateTwoCellTypeCount = 6;
}

void FillApproachRings() {
    for (int i = 1; i <= 37; ++i) ApproachRings[i] = Rings[i - 1];
}

void UnitTypeCategory(int value, bool toCategory, std::pair<int, int>& out) {
    if (SpaceMode)
        LookUpCategory(SpaceCategories, value, toCategory, out);
    else
        LookUpCategory(NavalCategories, value, toCategory, out);
}

int CategoryOfType(int type) {
    std::pair<int, int> out{-1, 0};
    UnitTypeCategory(type, true, out);
    return out.first;
}

std::uint8_t PortInstallationIndex(int type) {
    switch (type) {
        case 100: return 0;
        case 103: return 1;
        case 104: return 2;
        case 105: return 3;
        case 106: return 4;
        case 107: return 5;
        case 108: return 6;
        case 109: return 7;
        default: break;
    }
    if (SpaceMode && type >= 36 && type <= 38) return static_cast<std::uint8_t>(type - 35);
    return 0;
}
