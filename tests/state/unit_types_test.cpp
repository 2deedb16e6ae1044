#include "state/unit_types.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>
#include <utility>

#include "state/game_state.h"

namespace {

class UnitTypesTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = SpaceMode; }
    void TearDown() override {
        SpaceMode = saved_;
        FillUnitTypeTable();
    }
    void Fill(bool space) {
        SpaceMode = space ? 1 : 0;
        FillUnitTypeTable();
    }
    std::uint8_t saved_ = 0;
};

int NamedTypes() {
    int n = 0;
    for (int t = 0; t <= MaxUnitTypeId; ++t) n += UnitTypes[t].TypeName.Empty() ? 0 : 1;
    return n;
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
        {false, 0, 0},   {false, 9, 0},    {false, 10, 1},   {false, 19, 1},   {false, 20, 2},
        {false, 30, 2},  {false, 31, -1},  {false, 39, -1},  {false, 40, 4},   {false, 79, 7},
        {false, 89, 8},  {false, 99, 9},   {false, 100, 11}, {false, 106, 11}, {false, 107, 12},
        {false, 109, 12}, {false, 110, -1},
        {true, 24, 2},   {true, 25, 3},    {true, 30, 3},    {true, 34, 3},    {true, 35, 10},
        {true, 37, 10},  {true, 39, 10},   {true, 40, 4},    {true, 110, -1},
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
        {false, 2, 20, 30}, {false, 11, 100, 106}, {false, 12, 107, 109}, {false, 3, 77, 77},
        {false, 10, 77, 77}, {true, 2, 20, 24},    {true, 3, 25, 34},     {true, 10, 35, 39},
        {true, 11, 100, 106}, {true, 12, 107, 109},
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
