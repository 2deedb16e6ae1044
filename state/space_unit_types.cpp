// The space program's unit classes: stations for ports, stealth ships, motherships and warstars.
#include <initializer_list>

#include "state/game_state.h"
#include "state/ship_geometry.h"
#include "state/unit_type_rows.h"
#include "state/unit_types.h"

namespace {

struct SpaceRow {
    int type;
    const char* code;
    const char* name;
    int speed, radar, armour, fire, price, pieceRow, pictureRow, mapSpriteRow;
    float size;
    int fifthBase, wreckClass;
};

constexpr SpaceRow SpaceTable[] = {
    {2, "TL", "Light Transporter", 3, 0, 3, 0, 400, 0, 33, 0, 0.0f, 30, 8},
    {3, "Tr", "Transporter", 2, 0, 4, 0, 450, 0, 45, 1, 0.0f, 30, 9},
    {6, "TP", "Planet Transporter", 2, 0, 5, 0, 500, 0, 45, 2, 0.0f, 30, 10},
    {8, "TT", "Tresore Transporter", 3, 0, 5, 0, 3800, 0, 46, 3, 0.0f, 30, 11},
    {10, "SL", "Light Stealth", 3, 1, 4, 2, 500, 0, 14, 5, 1.0f, 30, 12},
    {13, "St", "Stealth", 2, 1, 5, 2, 550, 0, 11, 6, 1.0f, 30, 13},
    {14, "SP", "Planet Stealth", 2, 1, 6, 3, 600, 0, 11, 4, 1.0f, 30, 14},
    {16, "SS", "Star Stealth", 3, 1, 5, 3, 650, 0, 15, 7, 1.0f, 30, 15},
    {20, "Ex", "Explorer", 4, 1, 2, 0, 200, 0, 39, 8, 0.6f, 30, 16},
    {22, "EA", "AntiStealth Explorer", 4, 1, 2, 0, 250, 0, 39, 9, 0.6f, 30, 17},
    {23, "EP", "Planet Explorer", 4, 2, 3, 0, 300, 0, 38, 10, 0.6f, 30, 18},
    {25, "GL", "Light GunBoat", 5, 0, 3, 1, 210, 0, 37, 11, 0.6f, 30, 19},
    {27, "Gb", "GunBoat", 4, 0, 4, 1, 235, 0, 36, 12, 0.6f, 30, 20},
    {28, "GP", "Planet GunBoat", 4, 0, 4, 1, 250, 0, 34, 13, 0.6f, 30, 21},
    {30, "FL", "Light Frigate", 3, 0, 4, 2, 300, 0, 19, 14, 0.6f, 30, 22},
    {32, "Fr", "Frigate", 2, 0, 5, 2, 300, 0, 10, 15, 0.6f, 30, 23},
    {33, "FP", "Planet Frigate", 2, 0, 5, 2, 350, 0, 18, 16, 0.6f, 30, 24},
    {35, "ws", "WarStar", 1, 5, 14, 5, 900, 0, 13, 54, 3.0f, 30, 36},
    {36, "wA", "AntiStealth WarStar", 1, 5, 14, 5, 950, 0, 13, 55, 3.0f, 30, 37},
    {37, "wP", "Planet WarStar", 1, 5, 16, 6, 1000, 0, 13, 56, 3.0f, 30, 38},
    {38, "wG", "Galactic WarStar", 1, 5, 14, 7, 1100, 0, 13, 57, 3.0f, 30, 39},
    {40, "DL", "Light Destroyer", 4, 1, 5, 2, 450, 0, 12, 17, 1.0f, 30, 25},
    {42, "DR", "Long-Range Destroyer", 3, 1, 5, 2, 500, 0, 4, 18, 1.0f, 45, 26},
    {43, "De", "Destroyer", 3, 1, 6, 2, 550, 0, 4, 19, 1.0f, 30, 27},
    {44, "DP", "Planet Destroyer", 3, 1, 7, 3, 620, 0, 1, 21, 1.0f, 30, 28},
    {46, "DS", "Star Destroyer", 4, 1, 7, 3, 670, 0, 1, 20, 1.0f, 30, 29},
    {50, "CL", "Light Cruiser", 4, 2, 7, 2, 750, 2, 2, 22, 1.6f, 45, 30},
    {52, "CA", "AntiStealth Cruiser", 3, 2, 7, 2, 700, 2, 2, 24, 1.6f, 45, 31},
    {53, "Cr", "Cruiser", 3, 2, 8, 3, 800, 2, 5, 23, 1.6f, 45, 32},
    {54, "CP", "Planet Cruiser", 3, 2, 9, 4, 900, 2, 5, 26, 1.6f, 45, 33},
    {56, "CS", "Star Cruiser", 4, 2, 9, 4, 970, 2, 50, 25, 1.6f, 45, 34},
    {58, "CG", "Galactic Cruiser", 5, 2, 7, 5, 1120, 2, 52, 27, 1.6f, 45, 35},
    {63, "Bb", "BattleShip", 3, 3, 9, 4, 1050, 3, 20, 28, 2.0f, 45, 40},
    {64, "BP", "Planet BattleShip", 3, 3, 11, 5, 1150, 3, 8, 29, 2.0f, 45, 41},
    {66, "BS", "Star BattleShip", 4, 3, 11, 6, 1250, 3, 16, 30, 2.0f, 45, 42},
    {68, "BG", "Galactic BattleShip", 5, 3, 9, 6, 1350, 3, 16, 31, 2.0f, 45, 43},
    {70, "ML", "Light MotherShip", 4, 5, 7, 2, 1230, 0, 48, 32, 3.0f, 45, 44},
    {72, "MA", "AntiStealth MotherSh", 3, 5, 7, 2, 1250, 0, 26, 34, 3.0f, 45, 45},
    {73, "MM", "MotherShip", 3, 5, 8, 3, 1350, 0, 22, 33, 3.0f, 45, 46},
    {74, "MP", "Planet MotherShip", 3, 5, 9, 4, 1500, 0, 22, 35, 3.0f, 45, 47},
    {76, "MS", "Star MotherShip", 4, 5, 9, 4, 1650, 0, 28, 36, 3.0f, 45, 48},
    {78, "MG", "Galactic MotherShip", 5, 5, 7, 5, 1800, 0, 28, 37, 3.0f, 45, 49},
    {80, "Ft", "Fighter", 5, 1, 5, 2, 650, 0, 7, 38, 1.0f, 30, 50},
    {81, "FP", "Planet Fighter", 6, 1, 6, 2, 700, 0, 35, 39, 1.0f, 30, 51},
    {82, "IA", "AntiStealth Intercep", 6, 1, 6, 2, 750, 0, 24, 40, 1.0f, 30, 52},
    {83, "In", "Interceptor", 6, 1, 6, 3, 750, 0, 30, 41, 1.0f, 30, 53},
    {84, "IP", "Planet Interceptor", 6, 1, 7, 3, 800, 0, 30, 42, 1.0f, 30, 54},
    {86, "BO", "Bomber", 7, 2, 8, 4, 950, 0, 31, 43, 1.6f, 30, 55},
    {87, "BP", "Planet Bomber", 7, 2, 9, 4, 1100, 0, 32, 44, 1.6f, 30, 56},
    {88, "BS", "Star Bomber", 7, 3, 8, 5, 1250, 0, 54, 45, 2.0f, 30, 57},
    {90, "AL", "Light Auxiliary", 4, 0, 5, 0, 700, 0, 40, 51, 0.0f, 99, 0},
    {93, "Ax", "Auxiliary Ship", 3, 0, 7, 0, 900, 0, 40, 52, 0.0f, 99, 0},
    {96, "AP", "Planet Auxiliary", 3, 0, 9, 0, 1100, 0, 47, 53, 0.0f, 99, 0},
    {100, "AL", "Light Artillery", 0, 1, 5, 2, 400, 0, 44, 46, 1.0f, 30, 0},
    {103, "Ar", "Artillery", 0, 1, 5, 3, 600, 0, 44, 47, 1.0f, 30, 0},
    {104, "AP", "Planet Artillery", 0, 2, 7, 3, 750, 0, 42, 48, 1.6f, 30, 0},
    {105, "AS", "Star Artillery", 0, 3, 8, 4, 950, 0, 41, 49, 2.0f, 30, 0},
    {106, "AG", "Galactic Artillery", 0, 5, 10, 5, 1100, 0, 43, 50, 3.0f, 30, 0},
    {107, "RS", "Short-Range Radar", 0, 2, 4, 0, 280, 0, 25, 60, 2.0f, 30, 0},
    {108, "RA", "AntiStealth Radar", 0, 2, 4, 0, 300, 0, 25, 61, 2.0f, 30, 0},
    {109, "RL", "Long-Range Radar", 0, 3, 4, 0, 320, 0, 25, 62, 3.0f, 30, 0},
};

constexpr int SpaceSonar[] = {22, 30, 32, 33, 36, 40, 42, 43, 44, 46, 52, 72, 82, 108};
constexpr int SpaceAntiAir[] = {70, 72, 73, 74, 76, 78, 80, 81, 82, 83, 84, 86, 87, 88};

}  // namespace

void FillSpaceUnitTypeTable() {
    SonarTypes.reset();
    AntiAirTypes.reset();
    TwoCellTypes.reset();
    for (int t : SpaceSonar) SonarTypes.set(static_cast<std::size_t>(t));
    for (int t : SpaceAntiAir) AntiAirTypes.set(static_cast<std::size_t>(t));
    UnitTypes.Fill(UnitType{});
    // Every type gets its full energy first, named or not.
    for (int type = 1; type <= UnitTypeCount; ++type)
        UnitTypes[type].FifthBase = IsTwoCellType(type) ? 45 : IsAuxiliaryType(type) ? 99 : 30;
    for (const SpaceRow& r : SpaceTable) {
        UnitType& t = UnitTypes[r.type];
        FillNamedTypeFields(t, r);
        t.FifthBase = static_cast<std::uint8_t>(r.fifthBase);
        t.WreckClass = static_cast<std::uint8_t>(r.wreckClass);
    }
    FillApproachRings();
    // The sprite loader advances its picture rows by these counts in both programs.
    TwoCellTypeCount = 18;
    LateTwoCellTypeCount = 6;
}
