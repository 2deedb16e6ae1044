#include "state/unit_types.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "state/game_state.h"
#include "tests/support/state_scope.h"

namespace {

class UnitTypesTest : public ::testing::Test {
protected:
    void Fill(bool space) {
        SpaceMode = space ? 1 : 0;
        FillUnitTypeTable();
    }
    StateScope state_;
};

int NamedTypes() {
    int n = 0;
    for (int t = 0; t <= MaxUnitTypeId; ++t) n += UnitTypes[t].TypeName.Empty() ? 0 : 1;
    return n;
}

// The design tables, transcribed row by row: type, code, name, speed, radar, armour, fire,
// price, piece row, picture row, map sprite row, size, then the companion row (naval) or the
// full energy and wreck class (space).
struct NavalDesign {
    int type;
    const char* code;
    const char* name;
    int speed, radar, armour, fire, price, pieceRow, pictureRow, mapSpriteRow;
    float size;
    int companionRow;
};
const NavalDesign NavalDesignTable[] = {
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
    {76, "AH", "Heavy Air.Carrier", 3, 5, 8, 4, 150, 0, 2, 0, 2.7f, 112},
    {78, "AF", "Fleet Air.Carrier", 3, 5, 7, 5, 165, 0, 43, 24, 2.7f, 104},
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

struct SpaceDesign {
    int type;
    const char* code;
    const char* name;
    int speed, radar, armour, fire, price, pieceRow, pictureRow, mapSpriteRow;
    float size;
    int fifthBase, wreckClass;
};
const SpaceDesign SpaceDesignTable[] = {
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

// Two carriers draw from other picture rows than the design table gives: the fleet carrier from
// row 55 (rows 43 and 44 are the heavy artillery's and the radars'), the heavy carrier from row 0
// (row 2 is the battleship's).
int NavalPictureRow(const NavalDesign& d) { return d.type == 78 ? 55 : d.type == 76 ? 0 : d.pictureRow; }

template <class Design>
void ExpectNamedFields(const UnitType& t, const Design& d, int pictureRow) {
    SCOPED_TRACE("type " + std::to_string(d.type));
    EXPECT_EQ(t.TypeCode.Str(), d.code);
    EXPECT_EQ(t.TypeName.Str(), d.name);
    EXPECT_EQ(t.TypeSpeed, d.speed);
    EXPECT_EQ(t.TypeRadarRange, d.radar);
    EXPECT_EQ(t.TypeArmour, d.armour);
    EXPECT_EQ(t.TypeFire, d.fire);
    EXPECT_EQ(t.Price, d.price);
    EXPECT_EQ(t.PieceRow, d.pieceRow);
    EXPECT_EQ(t.PictureRow, pictureRow);
    EXPECT_EQ(t.MapSpriteRow, d.mapSpriteRow);
    EXPECT_FLOAT_EQ(t.SizeFactor, d.size);
}

void ExpectUnlisted(const UnitType& t, int type, int pictureRow, int fifthBase) {
    SCOPED_TRACE("unlisted type " + std::to_string(type));
    EXPECT_TRUE(t.TypeName.Empty());
    EXPECT_TRUE(t.TypeCode.Empty());
    EXPECT_EQ(t.TypeSpeed + t.TypeRadarRange + t.TypeArmour + t.TypeFire + t.Price + t.PieceRow + t.MapSpriteRow, 0);
    EXPECT_EQ(t.SizeFactor, 0.0f);
    EXPECT_EQ(t.PictureRow, pictureRow);
    EXPECT_EQ(t.FifthBase, fifthBase);
    EXPECT_EQ(t.CompanionRow, 0);
    EXPECT_EQ(t.WreckClass, 0);
}

UnitTypeSet SetOf(std::initializer_list<int> types) {
    UnitTypeSet s;
    for (int t : types) s.set(static_cast<std::size_t>(t));
    return s;
}

TEST_F(UnitTypesTest, NavalTableRows) {
    Fill(false);
    EXPECT_EQ(NamedTypes(), 50);
    const UnitType& ch = UnitTypes[56];
    EXPECT_EQ(ch.TypeName, "Heavy Cruiser");
    EXPECT_EQ(ch.TypeCode, "CH");
    EXPECT_EQ(ch.TypeSpeed, 3);
    EXPECT_EQ(ch.TypeRadarRange, 2);
    EXPECT_EQ(ch.TypeArmour, 8);
    EXPECT_EQ(ch.TypeFire, 4);
    EXPECT_EQ(ch.Price, 90);
    EXPECT_EQ(ch.PieceRow, 2);
    EXPECT_EQ(ch.PictureRow, 5);
    EXPECT_EQ(ch.MapSpriteRow, 6);
    EXPECT_FLOAT_EQ(ch.SizeFactor, 1.6f);
    EXPECT_EQ(ch.CompanionRow, 106);
    EXPECT_EQ(ch.FifthBase, 0);

    EXPECT_EQ(UnitTypes[109].TypeName, "Long-Range Radar");
    EXPECT_FLOAT_EQ(UnitTypes[109].SizeFactor, 2.7f);
    EXPECT_EQ(UnitTypes[2].TypeCode, "TL");
    EXPECT_EQ(UnitTypes[2].Price, 25);
    // Unnamed place-holders carry only a picture row; other gaps are all zero.
    for (int t : {64, 67, 75}) {
        EXPECT_TRUE(UnitTypes[t].TypeName.Empty()) << t;
        EXPECT_EQ(UnitTypes[t].PictureRow, 2) << t;
        EXPECT_EQ(UnitTypes[t].Price, 0) << t;
    }
    EXPECT_EQ(UnitTypes[31].PictureRow, 0);
    EXPECT_EQ(UnitTypes[110].TypeArmour, 0);
    EXPECT_EQ(TwoCellTypeCount, 18);
    EXPECT_EQ(LateTwoCellTypeCount, 6);
}

// The sprite cutting gives rows 0..44 from the first three object sheets and then runs the
// two-cell rule over 2 x LateTwoCellTypeCount rows: the late two-cell types must fill exactly
// those rows, and no two-cell half may fall on a row that a single-cell class draws from.
TEST_F(UnitTypesTest, NavalTwoCellPictureRowsDoNotCollide) {
    Fill(false);
    std::set<int> lateRows, companionRows;
    std::set<int> singleRows;
    for (int t = 1; t <= UnitTypeCount; ++t) {
        const UnitType& u = UnitTypes[t];
        if (u.TypeCode.Empty()) continue;
        if (InSet(TwoCellTypes, t)) {
            companionRows.insert(u.CompanionRow);
            if (u.PictureRow >= 45) lateRows.insert(u.PictureRow);
        } else {
            singleRows.insert(u.PictureRow);
        }
    }
    EXPECT_EQ(companionRows.size(), 18u);
    EXPECT_EQ(*companionRows.begin(), 100);
    EXPECT_EQ(*companionRows.rbegin(), 117);
    EXPECT_EQ(lateRows.size(), static_cast<std::size_t>(LateTwoCellTypeCount));
    for (int r : lateRows) EXPECT_LE(r + 1, 44 + 2 * LateTwoCellTypeCount) << r;
    for (int t = 1; t <= UnitTypeCount; ++t) {
        if (!InSet(TwoCellTypes, t)) continue;
        EXPECT_EQ(singleRows.count(UnitTypes[t].PictureRow), 0u) << "main half of " << t;
        EXPECT_EQ(singleRows.count(UnitTypes[t].PictureRow + 1), 0u) << "companion half of " << t;
    }
    EXPECT_EQ(UnitTypes[78].PictureRow, 55);
}

// A picture row shows one class: a type draws its row (and a two-cell ship the row after it
// too), so two types of different categories on one row would show one as the other.
TEST_F(UnitTypesTest, NoTwoTypesOfDifferentClassesShareAPictureRow) {
    for (bool space : {false, true}) {
        Fill(space);
        std::map<int, int> rowOwner;  // picture row -> type drawn there
        for (int t = 1; t <= UnitTypeCount; ++t) {
            const UnitType& u = UnitTypes[t];
            if (u.TypeCode.Empty()) continue;  // the sprite cutting skips types without a code
            std::vector<int> rows = {u.PictureRow};
            if (InSet(TwoCellTypes, t)) rows.push_back(u.PictureRow + 1);
            for (int row : rows) {
                const auto [it, fresh] = rowOwner.emplace(row, t);
                if (fresh) continue;
                EXPECT_EQ(CategoryOfType(it->second), CategoryOfType(t))
                    << "row " << row << " of types " << it->second << " and " << t << " space " << space;
            }
        }
    }
    Fill(false);
    EXPECT_EQ(UnitTypes[76].PictureRow, 0);  // the heavy carrier's own halves, not the battleship's
}

TEST_F(UnitTypesTest, SpaceTableRows) {
    Fill(true);
    EXPECT_EQ(NamedTypes(), 61);  // the rows the table lists
    const UnitType& tt = UnitTypes[8];
    EXPECT_EQ(tt.TypeName, "Tresore Transporter");
    EXPECT_EQ(tt.Price, 3800);
    EXPECT_EQ(tt.WreckClass, 11);
    EXPECT_EQ(UnitTypes[72].TypeName, "AntiStealth MotherSh");
    EXPECT_EQ(UnitTypes[63].PieceRow, 3);
    EXPECT_EQ(UnitTypes[63].CompanionRow, 0);
    // Full energy: named or not.
    EXPECT_EQ(UnitTypes[1].FifthBase, 30);
    EXPECT_EQ(UnitTypes[42].FifthBase, 45);
    EXPECT_EQ(UnitTypes[55].FifthBase, 45);
    EXPECT_EQ(UnitTypes[91].FifthBase, 99);
    EXPECT_EQ(UnitTypes[109].FifthBase, 30);
    EXPECT_EQ(UnitTypes[0].FifthBase, 0);
    EXPECT_EQ(UnitTypes[110].FifthBase, 0);
    EXPECT_TRUE(TwoCellTypes.none());
}

TEST_F(UnitTypesTest, EveryNavalTypeHasTheDesignValues) {
    Fill(false);
    std::set<int> listed;
    for (const NavalDesign& d : NavalDesignTable) {
        listed.insert(d.type);
        const UnitType& t = UnitTypes[d.type];
        ExpectNamedFields(t, d, NavalPictureRow(d));
        EXPECT_EQ(t.CompanionRow, d.companionRow) << d.type;
        EXPECT_EQ(t.FifthBase, 0) << d.type;
        EXPECT_EQ(t.WreckClass, 0) << d.type;
    }
    EXPECT_EQ(listed.size(), 50u);
    for (int type = 0; type <= MaxUnitTypeId; ++type) {
        if (listed.count(type)) continue;
        const bool placeHolder = type == 64 || type == 67 || type == 75;
        ExpectUnlisted(UnitTypes[type], type, placeHolder ? 2 : 0, 0);
    }
}

TEST_F(UnitTypesTest, EverySpaceTypeHasTheDesignValues) {
    Fill(true);
    std::set<int> listed;
    for (const SpaceDesign& d : SpaceDesignTable) {
        listed.insert(d.type);
        const UnitType& t = UnitTypes[d.type];
        ExpectNamedFields(t, d, d.pictureRow);
        EXPECT_EQ(t.FifthBase, d.fifthBase) << d.type;
        EXPECT_EQ(t.WreckClass, d.wreckClass) << d.type;
        EXPECT_EQ(t.CompanionRow, 0) << d.type;
    }
    EXPECT_EQ(listed.size(), 61u);
    for (int type = 0; type <= MaxUnitTypeId; ++type) {
        if (listed.count(type)) continue;
        const int energy = type < 1 || type > 109       ? 0
                           : (type >= 50 && type <= 79) ? 45
                           : (type >= 90 && type <= 99) ? 99
                                                        : 30;
        ExpectUnlisted(UnitTypes[type], type, 0, energy);
    }
}

TEST_F(UnitTypesTest, TypeSetsAndApproachRingsAreTheDesignOnes) {
    Fill(false);
    EXPECT_EQ(SonarTypes, SetOf({20, 30, 40, 43, 46, 48, 52, 54, 72, 82, 108}));
    EXPECT_EQ(AntiAirTypes, SetOf({70, 71, 73, 74, 76, 78, 80, 81, 83, 86, 87, 88, 100, 103, 106, 107, 109}));
    EXPECT_EQ(TwoCellTypes, SetOf({50, 51, 52, 53, 54, 56, 58, 60, 63, 66, 68, 70, 71, 72, 73, 74, 76, 78}));
    Fill(true);
    EXPECT_EQ(SonarTypes, SetOf({22, 30, 32, 33, 36, 40, 42, 43, 44, 46, 52, 72, 82, 108}));
    EXPECT_EQ(AntiAirTypes, SetOf({70, 72, 73, 74, 76, 78, 80, 81, 82, 83, 84, 86, 87, 88}));
    EXPECT_TRUE(TwoCellTypes.none());

    const std::pair<int, int> rings[37] = {
        {0, 0},   {0, -1},  {1, 0},  {0, 1},   {-1, 0},  {-1, -1}, {1, -1}, {1, 1},  {-1, 1}, {0, -2},
        {2, 0},   {0, 2},   {-2, 0}, {-1, -2}, {1, -2},  {2, -1},  {2, 1},  {1, 2},  {-1, 2}, {-2, 1},
        {-2, -1}, {-2, -2}, {2, -2}, {2, 2},   {-2, 2},  {-1, -3}, {0, -3}, {1, -3}, {3, -1}, {3, 0},
        {3, 1},   {-1, 3},  {0, 3},  {1, 3},   {-3, -1}, {-3, 0},  {-3, 1},
    };
    for (bool space : {false, true}) {
        Fill(space);
        for (int i = 1; i <= 37; ++i) {
            EXPECT_EQ(ApproachRings[i].dx, rings[i - 1].first) << "ring step " << i << " space " << space;
            EXPECT_EQ(ApproachRings[i].dy, rings[i - 1].second) << "ring step " << i << " space " << space;
        }
    }
}

TEST_F(UnitTypesTest, TypeSets) {
    Fill(false);
    EXPECT_EQ(SonarTypes.count(), 11u);
    EXPECT_EQ(AntiAirTypes.count(), 17u);
    EXPECT_EQ(TwoCellTypes.count(), 18u);
    EXPECT_TRUE(InSet(SonarTypes, 108));
    EXPECT_FALSE(InSet(SonarTypes, 22));
    EXPECT_TRUE(InSet(AntiAirTypes, 109));
    EXPECT_FALSE(InSet(AntiAirTypes, 108));
    Fill(true);
    EXPECT_EQ(SonarTypes.count(), 14u);
    EXPECT_EQ(AntiAirTypes.count(), 14u);
    EXPECT_TRUE(InSet(SonarTypes, 22));
    EXPECT_FALSE(InSet(AntiAirTypes, 100));
}

TEST_F(UnitTypesTest, ApproachRingsInOrder) {
    Fill(false);
    std::set<std::pair<int, int>> seen;
    for (int i = 1; i <= 37; ++i) seen.insert({ApproachRings[i].dx, ApproachRings[i].dy});
    EXPECT_EQ(seen.size(), 37u);
    EXPECT_EQ(ApproachRings[1].dx, 0);
    EXPECT_EQ(ApproachRings[2].dy, -1);
    EXPECT_EQ(ApproachRings[14].dx, -1);
    EXPECT_EQ(ApproachRings[14].dy, -2);
    EXPECT_EQ(ApproachRings[25].dx, -2);
    EXPECT_EQ(ApproachRings[25].dy, 2);
    EXPECT_EQ(ApproachRings[37].dx, -3);
    EXPECT_EQ(ApproachRings[37].dy, 1);
}

TEST_F(UnitTypesTest, CategoriesBothWays) {
    struct Case {
        bool space;
        int type;
        int category;  // -1: none, the pair stays unchanged
    };
    const Case cases[] = {
        {false, 0, 0},    {false, 9, 0},    {false, 10, 1},   {false, 19, 1},   {false, 20, 2},   {false, 30, 2},
        {false, 31, -1},  {false, 39, -1},  {false, 40, 4},   {false, 79, 7},   {false, 89, 8},   {false, 99, 9},
        {false, 100, 11}, {false, 106, 11}, {false, 107, 12}, {false, 109, 12}, {false, 110, -1}, {true, 24, 2},
        {true, 25, 3},    {true, 30, 3},    {true, 34, 3},    {true, 35, 10},   {true, 37, 10},   {true, 39, 10},
        {true, 40, 4},    {true, 110, -1},
    };
    for (const Case& c : cases) {
        SpaceMode = c.space ? 1 : 0;
        std::pair<int, int> out{77, 77};
        UnitTypeCategory(c.type, true, out);
        if (c.category < 0)
            EXPECT_EQ(out, std::make_pair(77, 77)) << c.type << " space " << c.space;
        else
            EXPECT_EQ(out, std::make_pair(c.category, 0)) << c.type << " space " << c.space;
    }

    struct Inverse {
        bool space;
        int category, first, last;
    };
    const Inverse inverses[] = {
        {false, 2, 20, 30}, {false, 11, 100, 106}, {false, 12, 107, 109}, {false, 3, 77, 77},   {false, 10, 77, 77},
        {true, 2, 20, 24},  {true, 3, 25, 34},     {true, 10, 35, 39},    {true, 11, 100, 106}, {true, 12, 107, 109},
    };
    for (const Inverse& c : inverses) {
        SpaceMode = c.space ? 1 : 0;
        std::pair<int, int> out{77, 77};
        UnitTypeCategory(c.category, false, out);
        EXPECT_EQ(out, std::make_pair(c.first, c.last)) << c.category << " space " << c.space;
    }
}

TEST_F(UnitTypesTest, PortInstallationIndex) {
    const std::pair<int, int> naval[] = {{100, 0}, {103, 1}, {104, 2}, {105, 3}, {106, 4},
                                         {107, 5}, {108, 6}, {109, 7}, {110, 0}, {37, 0}};
    SpaceMode = 0;
    for (auto [type, index] : naval) EXPECT_EQ(PortInstallationIndex(type), index) << type;
    SpaceMode = 1;
    EXPECT_EQ(PortInstallationIndex(35), 0);
    EXPECT_EQ(PortInstallationIndex(36), 1);
    EXPECT_EQ(PortInstallationIndex(38), 3);
    EXPECT_EQ(PortInstallationIndex(39), 0);
    EXPECT_EQ(PortInstallationIndex(106), 4);
}

TEST_F(UnitTypesTest, FillingTwiceGivesTheSameTable) {
    for (bool space : {false, true}) {
        Fill(space);
        UnitTypes[56].TypeArmour = 99;  // as if something had touched the table
        UnitTypes[120].Price = 5;
        Fill(space);
        EXPECT_EQ(UnitTypes[56].TypeArmour, space ? 9 : 8);
        EXPECT_EQ(UnitTypes[120].Price, 0);
    }
}

}  // namespace
