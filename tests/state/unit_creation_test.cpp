#include "state/unit_creation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/file_error.h"
#include "platform/headless.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/tech_bonus.h"
#include "tests/support/temp_data_root.h"

namespace {

constexpr std::uint16_t Land = 37000;

// A name line of list n: the number, then five names in 16-character slots from column 5.
std::string NameLine(int list, const std::vector<std::string>& names) {
    std::string line = std::to_string(list);
    line.resize(4, ' ');
    for (const std::string& n : names) {
        std::string slot = n;
        slot.resize(16, ' ');
        line += slot;
    }
    return line;
}

class UnitCreationTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        GameType = 0;  // no names unless a test asks for them
        FillUnitTypeTable();
        ClearGameState();
        ClearTechBonus();
        Zones.Fill(Zone{});
        MapCols = 20;
        MapRows = 20;
        for (int x = 1; x <= MapSide; ++x)
            for (int y = 1; y <= MapSide; ++y) MapCells[x][y] = Land;
        PlayerNation = 1;  // major power 1: zones with MajorPower 1, then 3
        EnemyNation = 2;   // major power 2: zones with MajorPower 2, then 4
    }
    void TearDown() override {
        GameType = 0;
        ClearGameState();
        Zones.Fill(Zone{});
    }
    static void Sea(int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) MapCells[x][y] = 0;
    }
    static void HomeZone(int z, int power, int ox, int oy, int extent) {
        Zones[z].MajorPower = static_cast<std::uint8_t>(power);
        Zones[z].OriginX = static_cast<std::uint8_t>(ox);
        Zones[z].OriginY = static_cast<std::uint8_t>(oy);
        Zones[z].Extent = static_cast<std::uint8_t>(extent);
    }
    static std::pair<int, int> Cell(UnitId id) { return {UnitObjects[id].X, UnitObjects[id].Y}; }
    TempDataRoot root_;
};

TEST_F(UnitCreationTest, HomeZoneFillsInPassOrder) {
    Sea(3, 5, 8, 10);
    HomeZone(1, 1, 3, 5, 0);
    // Column pair 3/4 row by row, then the pair from offset 2 (columns 5/6).
    const std::pair<int, int> expected[] = {{3, 5}, {4, 5}, {3, 6}, {4, 6},  {3, 7},  {4, 7}, {3, 8},
                                            {4, 8}, {3, 9}, {4, 9}, {3, 10}, {4, 10}, {5, 5}, {6, 5}};
    for (int k = 0; k < 14; ++k) {
        const UnitId id = static_cast<UnitId>(PlayerIdBase + 1 + k);
        ASSERT_TRUE(CreateUnitObject(id, 43, 0));
        EXPECT_EQ(Cell(id), expected[k]) << "unit " << k + 1;
        EXPECT_EQ(MapCells[expected[k].first][expected[k].second], id);
        EXPECT_EQ(UnitObjects[id].Heading, 0);
        EXPECT_EQ(UnitObjects[id].Background, 0);
    }
}

TEST_F(UnitCreationTest, RightHandZoneScansFromItsFarColumn) {
    Sea(10, 5, 16, 10);
    HomeZone(2, 2, 10, 5, 4);
    CreateUnitObject(60201, 43, 1);
    EXPECT_EQ(Cell(60201), std::make_pair(14, 5));
    EXPECT_EQ(UnitObjects[60201].Heading, 4);
    EXPECT_EQ(UnitObjects[60201].Visible, 0);
    EXPECT_EQ(UnitObjects[60201].GroupNumber, 1);
}

TEST_F(UnitCreationTest, SecondZoneThenItsShiftedOrigin) {
    Sea(3, 5, 3, 5);  // the first zone holds one sea cell
    HomeZone(1, 1, 3, 5, 0);
    HomeZone(3, 3, 10, 12, 0);  // the partner zone: its own scan finds only land...
    Sea(17, 12, 17, 12);        // ...but the origin moved 4 columns reaches this cell
    CreateUnitObject(60001, 43, 0);
    CreateUnitObject(60002, 43, 0);
    CreateUnitObject(60003, 43, 0);
    EXPECT_EQ(Cell(60001), std::make_pair(3, 5));
    EXPECT_EQ(Cell(60002), std::make_pair(17, 12));
    EXPECT_EQ(Cell(60003), std::make_pair(0, 0));  // nothing free: stays off the map, in use
    EXPECT_EQ(UnitObjects[60003].InUse, 1);
}

// The player's last slot is 89: slots 90..100 are refused, so no player unit is one that the
// side tests of painting, fire and movement count as the computer's.
TEST_F(UnitCreationTest, ThePlayersLastSlotStartsAtItsHomeZoneAndLaterOnesAreRefused) {
    const bool wasHeadless = kit::Headless::Active();
    kit::Headless::SetActive(true);
    kit::Headless::ClearRecords();
    Sea(3, 5, 8, 10);
    HomeZone(1, 1, 3, 5, 0);
    Sea(12, 5, 16, 10);
    HomeZone(2, 2, 12, 5, 4);
    ASSERT_TRUE(CreateUnitObject(60089, 43, 0));
    EXPECT_EQ(Cell(60089), std::make_pair(3, 5));
    for (UnitId id : {UnitId(60090), UnitId(60095), UnitId(60100)}) {
        EXPECT_FALSE(CreateUnitObject(id, 43, 0)) << id;
        EXPECT_EQ(UnitObjects[id].InUse, 0) << id;
        EXPECT_EQ(Cell(id), std::make_pair(0, 0)) << id;
    }
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 3u);
    kit::Headless::ClearRecords();
    kit::Headless::SetActive(wasHeadless);
}

TEST_F(UnitCreationTest, MapEdgeIsNotSea) {
    MapCols = 4;  // cells beyond the running map hold 0 but are not part of it
    Sea(4, 5, 4, 5);
    HomeZone(1, 1, 4, 5, 0);
    CreateUnitObject(60001, 43, 0);
    CreateUnitObject(60002, 43, 0);
    EXPECT_EQ(Cell(60001), std::make_pair(4, 5));
    EXPECT_EQ(Cell(60002), std::make_pair(0, 0));
}

TEST_F(UnitCreationTest, TwoCellShipTakesTwoSeaCellsAndItsCompanion) {
    Sea(3, 5, 3, 5);  // a single sea cell at the top: no room for two
    Sea(3, 6, 4, 6);
    HomeZone(1, 1, 3, 5, 0);
    ASSERT_TRUE(CreateUnitObject(60001, 63, 0));
    const UnitObject& bb = UnitObjects[60001];
    const UnitObject& half = UnitObjects[60101];
    EXPECT_EQ(Cell(60001), std::make_pair(4, 6));  // a left-side zone puts the bow to the east
    EXPECT_EQ(Cell(60101), std::make_pair(3, 6));
    EXPECT_EQ(MapCells[3][6], 60101);
    EXPECT_EQ(bb.Visible, 1);
    EXPECT_EQ(bb.PieceRow, 1);
    EXPECT_EQ(bb.PictureRow, 2);
    EXPECT_EQ(half.TypeId, 63);
    EXPECT_EQ(half.PictureRow, 3);
    EXPECT_EQ(half.InUse, 0);
    EXPECT_EQ(half.Visible, 1);

    Sea(10, 5, 11, 5);
    HomeZone(2, 2, 10, 5, 4);
    CreateUnitObject(60201, 63, 0);
    EXPECT_EQ(Cell(60201), std::make_pair(10, 5));
    EXPECT_EQ(Cell(60301), std::make_pair(11, 5));
    EXPECT_EQ(UnitObjects[60301].Visible, 0);
}

TEST_F(UnitCreationTest, ValuesTechnologyAndSpending) {
    SetTechBonus(2, 5, TechArmour, 2);
    SetTechBonus(2, 5, TechFire, 1);
    EnemySpentPoints = 0;
    CreateUnitObject(60201, 56, 3);
    const UnitObject& ch = UnitObjects[60201];
    EXPECT_EQ(EnemySpentPoints, 90);
    EXPECT_EQ(ch.Armour, 8 + 2);
    EXPECT_EQ(ch.FirePoints, 4 + 1);
    EXPECT_EQ(ch.Speed, 3);
    EXPECT_EQ(ch.ArmourLevel, 0);  // a later purchase re-application adds one armour point
    EXPECT_EQ(ch.InUse, 1);
    CreateUnitObject(60001, 56, 0);
    EXPECT_EQ(EnemySpentPoints, 90);
}

TEST_F(UnitCreationTest, AircraftAndInstallationsStayOffTheMap) {
    Sea(3, 5, 8, 10);
    HomeZone(1, 1, 3, 5, 0);
    CreateUnitObject(60001, 80, 0);
    CreateUnitObject(60002, 103, 0);
    CreateUnitObject(60003, 43, 0);
    EXPECT_EQ(UnitObjects[60001].X, 0);
    EXPECT_EQ(UnitObjects[60002].X, 0);
    EXPECT_EQ(Cell(60003), std::make_pair(3, 5));
}

TEST_F(UnitCreationTest, SlotsBeyondHundredAreRefused) {
    const bool wasHeadless = kit::Headless::Active();
    kit::Headless::SetActive(true);
    kit::Headless::ClearRecords();
    for (UnitId id : {UnitId(60101), UnitId(60200), UnitId(60301), UnitId(60400)}) {
        EXPECT_FALSE(CreateUnitObject(id, 43, 0)) << id;
        EXPECT_EQ(UnitObjects[id].InUse, 0) << id;
        EXPECT_EQ(UnitObjects[id].TypeId, 0) << id;
    }
    std::size_t messages = 0;
    for (const auto& r : kit::Headless::Records()) messages += r.first == "messagebox" ? 1 : 0;
    EXPECT_EQ(messages, 4u);
    kit::Headless::ClearRecords();
    kit::Headless::SetActive(wasHeadless);
    EXPECT_TRUE(CreateUnitObject(60089, 80, 0));  // the player's last slot
    EXPECT_TRUE(CreateUnitObject(60300, 80, 0));
}

class ShipNamesTest : public UnitCreationTest {
protected:
    void SetUp() override {
        UnitCreationTest::SetUp();
        GameType = 2;
        Sea(1, 1, 20, 20);
        HomeZone(1, 1, 3, 5, 0);
        HomeZone(2, 2, 12, 5, 4);
    }
    void NameFile(const std::string& file, const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        root_.Write("BAZE/IME/" + file, text);
    }
};

TEST_F(ShipNamesTest, NoRepeatUntilTheListIsUsedUp) {
    NameFile("F30_NUSA.TXT",
             {"US NAVY NAMES", "43 Destroyers", NameLine(43, {"FLETCHER", "SULLIVAN", "KIDD", "JOHNSTON", "HOEL"}),
              NameLine(43, {"LAFFEY", "O'BANNON", "NICHOLAS", "RADFORD", "JENKINS"}), "46 Heavy destroyers",
              NameLine(46, {"SUMNER", "GEARING", "ALLEN", "MOALE", "INGRAHAM"})});
    std::set<std::string> seen;
    for (int k = 1; k <= 10; ++k) {
        const UnitId id = static_cast<UnitId>(PlayerIdBase + k);
        CreateUnitObject(id, 43, 0);
        const std::string name = UnitObjects[id].Name.Str();
        EXPECT_EQ(name.size(), 15u) << name;  // the slot's 15 characters, filling blanks included
        const std::string trimmed = name.substr(0, name.find_last_not_of(' ') + 1);
        EXPECT_TRUE(seen.insert(trimmed).second) << "repeated " << trimmed;
    }
    EXPECT_EQ(seen, (std::set<std::string>{"FLETCHER", "SULLIVAN", "KIDD", "JOHNSTON", "HOEL", "LAFFEY", "O'BANNON",
                                           "NICHOLAS", "RADFORD", "JENKINS"}));
    CreateUnitObject(60011, 43, 0);
    const std::string fallback = UnitObjects[60011].Name.Str();
    ASSERT_EQ(fallback.substr(0, 2), "M-");
    const int n = std::stoi(fallback.substr(2));
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 998);
}

TEST_F(ShipNamesTest, OneNameLineGivesFiveNamesAndNoEmptyOnes) {
    NameFile("F30_NUSA.TXT", {"US", "20 Carriers", NameLine(20, {"ESSEX", "INTREPID", "HORNET", "WASP", "FRANKLIN"})});
    for (int k = 1; k <= 5; ++k) {
        CreateUnitObject(static_cast<UnitId>(PlayerIdBase + k), 78, 0);  // type 78 takes list 20
        EXPECT_NE(UnitObjects[PlayerIdBase + k].Name.Str().find_first_not_of(' '), std::string::npos);
    }
    CreateUnitObject(60006, 78, 0);
    EXPECT_EQ(UnitObjects[60006].Name.Str().substr(0, 2), "M-");
}

TEST_F(ShipNamesTest, SidesAreIndependent) {
    EnemyNation = 1;  // both sides read the same file
    NameFile("F30_NUSA.TXT", {"US", "43 Destroyers", NameLine(43, {"KIDD", "", "", "", ""})});
    CreateUnitObject(60001, 43, 0);
    CreateUnitObject(60201, 43, 0);
    EXPECT_EQ(UnitObjects[60001].Name.Str().substr(0, 4), "KIDD");
    EXPECT_EQ(UnitObjects[60201].Name.Str().substr(0, 4), "KIDD");
}

TEST_F(ShipNamesTest, ListSearchStopsAtAnEmptyFirstField) {
    NameFile("F30_NUSA.TXT",
             {"43 title line is no header", "", "43 Destroyers", NameLine(43, {"KIDD", "HOEL", "", "", ""})});
    CreateUnitObject(60001, 43, 0);
    EXPECT_EQ(UnitObjects[60001].Name.Str().substr(0, 2), "M-");
}

TEST_F(ShipNamesTest, MissingNameFileNamesTheFile) {
    try {
        CreateUnitObject(60001, 43, 0);
        FAIL() << "no error for a missing name file";
    } catch (const kit::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("F30_NUSA.TXT"), std::string::npos) << e.what();
    }
    EXPECT_EQ(UnitObjects[60001].InUse, 1);
    EXPECT_EQ(UnitObjects[60001].X, 3);
    EXPECT_TRUE(UnitObjects[60001].Name.Empty());
}

TEST(ShipNameTables, ListsAndFiles) {
    SpaceMode = 0;
    const std::pair<int, int> naval[] = {{18, 16}, {43, 43}, {52, 50},   {60, 63},   {78, 20},  {84, 83},
                                         {88, 86}, {95, 93}, {103, 100}, {104, 103}, {107, 109}};
    for (auto [type, list] : naval) EXPECT_EQ(NameListOfType(type), list) << type;
    EXPECT_EQ(ShipNameFileName(7), "F30_NNEZ.TXT");
    EXPECT_EQ(ShipNameFileName(9), "");
    EXPECT_EQ(MajorPowerOfNation(6), 3);
    EXPECT_EQ(MajorPowerOfNation(8), 2);
    EXPECT_EQ(MajorPowerOfNation(9), 0);
    SpaceMode = 1;
    const std::pair<int, int> space[] = {{10, 13}, {22, 20}, {27, 25}, {28, 28},   {38, 37}, {78, 76},
                                         {85, 85}, {89, 0},  {91, 90}, {105, 103}, {34, 0}};
    for (auto [type, list] : space) EXPECT_EQ(NameListOfType(type), list) << type;
    EXPECT_EQ(ShipNameFileName(12), "F30_NSAM.TXT");
    EXPECT_EQ(ShipNameFileName(8), "F30_NBNX.TXT");
    SpaceMode = 0;
}

TEST(ShipNameTables, EverySpaceSideHasAHomeZoneToStartIn) {
    // The space program's twelve sides; sides 9..12 share the home zones of the first four, so
    // their fleets start on the map instead of staying off it.
    SpaceMode = 1;
    const int powers[] = {1, 2, 3, 4, 1, 3, 3, 2, 1, 1, 4, 2};
    for (int side = 1; side <= 12; ++side)
        EXPECT_EQ(MajorPowerOfNation(static_cast<std::uint8_t>(side)), powers[side - 1]) << side;
    EXPECT_EQ(MajorPowerOfNation(13), 0);
    SpaceMode = 0;
    EXPECT_EQ(MajorPowerOfNation(9), 0);
}

}  // namespace
