#include "state/unit_objects.h"

#include <gtest/gtest.h>

#include "state/game_state.h"

namespace {

// Every field gets its own value, so a field at a wrong offset shows.
UnitObject DistinctUnit() {
    UnitObject u;
    u.RecordId = 0x0201;
    u.X = 3;
    u.Y = 4;
    u.Heading = 5;
    u.PieceRow = 6;
    u.Name = "ABCDEFGHIJKLMNO";
    u.AiState = 23;
    u.DestX = 24;
    u.DestY = 25;
    u.Visible = 26;
    u.Reserved26 = 27;
    u.Reserved27 = 28;
    u.HomeX = 29;
    u.HomeY = 31;
    u.ZoneNumber = 33;
    u.SectorNumber = 34;
    u.RailNumber = 35;
    u.GroupNumber = 36;
    u.Speed = 37;
    u.RadarRange = 38;
    u.Armour = 39;
    u.FirePoints = 40;
    u.TypeId = 41;
    u.Background = 0x2B2A;
    u.PictureRow = 0x2D2C;
    u.Reserved46 = 47;
    u.Reserved47 = 48;
    u.Highlight = 49;
    u.Acted = 50;
    u.AiCounter = 51;
    u.Beneath = 0x3534;
    u.InUse = 55;
    u.AttackMarks = 56;
    u.ShoreFireMark = 57;
    u.SpeedLevel = 58;
    u.RadarLevel = 59;
    u.ArmourLevel = 60;
    u.FireLevel = 61;
    u.FifthLevel = 62;
    u.FifthValue = 63;
    return u;
}

struct Offset {
    const char* field;
    std::size_t at;
    int width;
    unsigned value;
};

void ExpectAt(const std::vector<std::uint8_t>& b, const Offset& o) {
    unsigned got = b.at(o.at);
    if (o.width == 2) got |= unsigned(b.at(o.at + 1)) << 8;
    EXPECT_EQ(got, o.value) << o.field << " at " << o.at;
}

TEST(UnitObjectRecord, NavalLayoutOffsets) {
    const auto b = EncodeUnitObject(DistinctUnit(), false);
    ASSERT_EQ(b.size(), 64u);
    const Offset table[] = {
        {"RecordId", 0, 2, 0x0201},
        {"X", 2, 1, 3},
        {"Y", 3, 1, 4},
        {"Heading", 4, 1, 5},
        {"PieceRow", 5, 1, 6},
        {"Name length", 6, 1, 15},
        {"Name first", 7, 1, 'A'},
        {"Name last", 21, 1, 'O'},
        {"AiState", 22, 1, 23},
        {"DestX", 23, 1, 24},
        {"DestY", 24, 1, 25},
        {"Visible", 25, 1, 26},
        {"reserved 26", 26, 1, 27},
        {"reserved 27", 27, 1, 28},
        {"HomeX", 28, 1, 29},
        {"gap 29", 29, 1, 0},
        {"HomeY", 30, 2, 31},
        {"ZoneNumber", 32, 1, 33},
        {"SectorNumber", 33, 1, 34},
        {"RailNumber", 34, 1, 35},
        {"GroupNumber", 35, 1, 36},
        {"Speed", 36, 1, 37},
        {"RadarRange", 37, 1, 38},
        {"Armour", 38, 1, 39},
        {"FirePoints", 39, 1, 40},
        {"TypeId", 40, 1, 41},
        {"gap 41", 41, 1, 0},
        {"Background", 42, 2, 0x2B2A},
        {"PictureRow", 44, 2, 0x2D2C},
        {"reserved 46", 46, 1, 47},
        {"reserved 47", 47, 1, 48},
        {"Highlight", 48, 1, 49},
        {"Acted", 49, 1, 50},
        {"AiCounter", 50, 1, 51},
        {"gap 51", 51, 1, 0},
        {"Beneath", 52, 2, 0x3534},
        {"InUse", 54, 1, 55},
        {"AttackMarks", 55, 1, 56},
        {"ShoreFireMark", 56, 1, 57},
        {"SpeedLevel", 57, 1, 58},
        {"RadarLevel", 58, 1, 59},
        {"ArmourLevel", 59, 1, 60},
        {"FireLevel", 60, 1, 61},
        {"FifthLevel", 61, 1, 62},
        {"FifthValue", 62, 1, 63},
        {"gap 63", 63, 1, 0},
    };
    for (const auto& o : table) ExpectAt(b, o);
}

TEST(UnitObjectRecord, SpaceLayoutOffsets) {
    const auto b = EncodeUnitObject(DistinctUnit(), true);
    ASSERT_EQ(b.size(), 62u);
    const Offset table[] = {
        {"RecordId", 0, 2, 0x0201},   {"HomeX", 28, 1, 29},          {"HomeY", 29, 1, 31},
        {"ZoneNumber", 30, 1, 33},    {"SectorNumber", 31, 1, 34},   {"RailNumber", 32, 1, 35},
        {"GroupNumber", 33, 1, 36},   {"Speed", 34, 1, 37},          {"RadarRange", 35, 1, 38},
        {"Armour", 36, 1, 39},        {"FirePoints", 37, 1, 40},     {"TypeId", 38, 1, 41},
        {"gap 39", 39, 1, 0},         {"Background", 40, 2, 0x2B2A}, {"PictureRow", 42, 2, 0x2D2C},
        {"reserved 44", 44, 1, 47},   {"reserved 45", 45, 1, 48},    {"Highlight", 46, 1, 49},
        {"Acted", 47, 1, 50},         {"AiCounter", 48, 1, 51},      {"gap 49", 49, 1, 0},
        {"Beneath", 50, 2, 0x3534},   {"InUse", 52, 1, 55},          {"AttackMarks", 53, 1, 56},
        {"ShoreFireMark", 54, 1, 57}, {"SpeedLevel", 55, 1, 58},     {"RadarLevel", 56, 1, 59},
        {"ArmourLevel", 57, 1, 60},   {"FireLevel", 58, 1, 61},      {"FifthLevel", 59, 1, 62},
        {"FifthValue", 60, 1, 63},    {"gap 61", 61, 1, 0},
    };
    for (const auto& o : table) ExpectAt(b, o);
}

TEST(UnitObjectRecord, RoundTripsInBothLayouts) {
    for (bool space : {false, true}) {
        const UnitObject u = DistinctUnit();
        const auto b = EncodeUnitObject(u, space);
        const UnitObject back = DecodeUnitObject(b.data(), b.size(), space);
        EXPECT_EQ(EncodeUnitObject(back, space), b) << (space ? "space" : "naval");
        EXPECT_EQ(back.Name, u.Name);
        EXPECT_EQ(back.FifthValue, 63);
    }
    const auto b = EncodeUnitObject(DistinctUnit(), false);
    EXPECT_THROW(DecodeUnitObject(b.data(), 63, false), std::out_of_range);
}

TEST(UnitIds, IsPlayerUnitBoundaries) {
    struct Case {
        long id;
        bool player;
    } cases[] = {
        {60000, false}, {60001, true},  {60089, true},  {60090, false}, {60100, false}, {60101, true}, {60199, true},
        {60200, false}, {60201, false}, {60289, false}, {60301, false}, {60400, false}, {0, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlayerUnit(c.id), c.player) << c.id;
    EXPECT_EQ(SideOfUnit(60200), 1);
    EXPECT_EQ(SideOfUnit(60201), 2);
}

TEST(UnitIds, ArrayKeepsItsDeclaredBounds) {
    EXPECT_NO_THROW(UnitObjects[60001]);
    EXPECT_NO_THROW(UnitObjects[60400]);
    EXPECT_THROW(UnitObjects[60000], RangeError);
    EXPECT_THROW(UnitObjects[60401], RangeError);
}

TEST(UnitIds, FreeSlotIsTheFirstUnusedOfTheSide) {
    ClearGameState();
    EXPECT_EQ(FreeSlot(1), 1);
    UnitObjects[60001].InUse = 1;
    UnitObjects[60002].InUse = 1;
    UnitObjects[60004].InUse = 1;
    EXPECT_EQ(FreeSlot(1), 3);
    EXPECT_EQ(FreeSlot(2), 1);
    for (int k = 1; k <= 100; ++k) UnitObjects[EnemyIdBase + k].InUse = 1;
    EXPECT_EQ(FreeSlot(2), 0);  // companions 101..200 are never handed out
    // The player's side is full at slot 89.
    for (int k = 1; k <= 89; ++k) UnitObjects[PlayerIdBase + k].InUse = 1;
    EXPECT_EQ(FreeSlot(1), 0);
    UnitObjects[PlayerIdBase + 89].InUse = 0;
    EXPECT_EQ(FreeSlot(1), 89);
    ClearGameState();
}

}  // namespace
