// The map object file reader on small files: port codes, line marks, the port limit, the end
// of the file, the zone headers, and files that are missing or too large.
#include "state/map_object_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/data_path.h"
#include "platform/headless.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

class MapObjectFile : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        ClearGameState();
        ObjectiveBlocks[1] = ObjectiveBlock{};
        ObjectiveBlocks[2] = ObjectiveBlock{};
    }
    void TearDown() override { ClearGameState(); }
    // A map file: its first line, object lines, the four zero lines, zone lines, the fifth zero.
    void WriteMap(int number, const std::string& body) {
        root_.Write("BAZE/ZEM/F" + std::to_string(number) + "_OST.TXT", body);
    }
    static std::vector<std::string> Messages() {
        auto out = kit::Headless::RecordsOf("messagebox");
        kit::Headless::ClearRecords();
        return out;
    }
    TempDataRoot root_;
    HeadlessScope headless_;
    StateScope state_;
};

TEST_F(MapObjectFile, MajorPortsBecomeOrdinaryWithoutAPortObjective) {
    const std::string body = "30 20\n1 1 5 5\n1 2 8 6\n1 3 9 9\n1 4 10 10\n";
    WriteMap(7, body);
    ASSERT_TRUE(IN80_INIC_OSTRVA_ZONA_LUKA(7));
    EXPECT_EQ(MapCols, 30);
    EXPECT_EQ(MapRows, 20);
    EXPECT_EQ(PortList[0].X, 4);
    EXPECT_EQ(MapCells[5][5], 3900);
    EXPECT_EQ(MapCells[8][6], 4000);
    EXPECT_EQ(PortList[1].PortClass, 2);
    EXPECT_EQ(PortList[1].Owner, 1);
    EXPECT_EQ(PortList[1].PlayerHeld, 0);
    EXPECT_EQ(PortList[2].Owner, 2);

    ObjectiveBlocks[1].ObjectiveKind = 2;
    ASSERT_TRUE(IN80_INIC_OSTRVA_ZONA_LUKA(7));
    EXPECT_EQ(MapCells[5][5], 3700);
    EXPECT_EQ(MapCells[8][6], 3800);
    EXPECT_EQ(PortList[1].PortClass, 1);
    EXPECT_EQ(PortList[1].PlayerHeld, 1);
    EXPECT_EQ(PortList[2].PlayerHeld, 0);
    EXPECT_EQ(PortList[3].Owner, 1);
    EXPECT_EQ(PortList[4].Owner, 2);
    EXPECT_EQ(PortList[4].PortClass, 2);
}

TEST_F(MapObjectFile, LineMarkPairsMarkOnlyForward) {
    struct Case {
        std::string points;
        std::vector<std::pair<int, int>> marked;
    };
    const Case cases[] = {
        {"1 60 5 7\n1 60 5 3\n", {}},
        {"1 60 5 3\n1 60 5 7\n", {{5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}}},
        {"1 60 2 4\n1 60 6 9\n", {{2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}}},
        {"1 60 3 3\n", {}},  // a point left alone is dropped
    };
    for (const Case& c : cases) {
        ClearWholeMapLayers();
        WriteMap(8, "20 20\n" + c.points);
        ASSERT_TRUE(IN80_INIC_OSTRVA_ZONA_LUKA(8));
        int count = 0;
        for (int x = 1; x <= 20; ++x)
            for (int y = 1; y <= 20; ++y) count += MapCells[x][y] == LineMarkCode ? 1 : 0;
        EXPECT_EQ(count, static_cast<int>(c.marked.size())) << c.points;
        for (auto [x, y] : c.marked) EXPECT_EQ(MapCells[x][y], LineMarkCode) << c.points;
    }
    // The next reading starts with an empty collector: one point marks nothing.
    ClearWholeMapLayers();
    WriteMap(9, "20 20\n1 60 4 4\n");
    ASSERT_TRUE(IN80_INIC_OSTRVA_ZONA_LUKA(9));
    EXPECT_EQ(MapCells[4][4], 0);
}

TEST_F(MapObjectFile, TheTwentySixthPortEndsTheReadingAndIsReported) {
    std::string body = "40 40\n";
    for (int p = 1; p <= 26; ++p) body += "1 4 " + std::to_string(p) + " 3\n";
    body += "0\n0\n0\n0\n5 6 1 1 0 0 0 0 0 0 1\n0\n";
    WriteMap(10, body);
    EXPECT_FALSE(IN80_INIC_OSTRVA_ZONA_LUKA(10));
    EXPECT_EQ(PortList[0].X, 25);
    EXPECT_EQ(PortList[1].PortZone, 0);
    EXPECT_EQ(Zones[5].Extent, 0);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(MapObjectFile, AnEmptyLineEndsTheFileAndZonesLinkTheirPorts) {
    WriteMap(11,
             "30 30\n1 2 10 10\n1 13 11 10\n1 101 12 12\n1 102 13 12\n0\n0\n0\n0\n"
             "1 0 1 1 5 0 0 0 0 1 0\n2 4 25 1 5 0 0 0 0 2 0\n3 0 1 20 0 0 0 0 0 3 0\n4 4 25 20 0 0 0 0 0 4 0\n"
             "5 12 1 1 6 0 0 0 0 0 0\n6 6 8 8 5 0 0 0 0 0 1\n0\n"
             "1 13 20 20\n\n1 13 21 21\n");
    ObjectiveBlocks[1].ObjectiveKind = 1;
    ASSERT_TRUE(IN80_INIC_OSTRVA_ZONA_LUKA(11));
    EXPECT_EQ(SeaZoneCount, 2);
    EXPECT_EQ(Zones[2].MajorPower, 2);
    EXPECT_EQ(Zones[5].ZoneLinks[1], 6);
    EXPECT_EQ(PortList[1].PortZone, 6);
    EXPECT_EQ(NameCellCount, 2);
    EXPECT_EQ(MapCells[11][10], 55500);
    EXPECT_EQ(MapCells[20][20], 55500);  // objects after the zone headers are read again
    EXPECT_EQ(MapCells[21][21], 0);      // but nothing after the empty line
    EXPECT_EQ(MapLayers[4][9][9], 30);   // grid marks over the new size
}

TEST_F(MapObjectFile, ZoneHeadersInAscendingOrderCountTheSeaZones) {
    std::string body = "30 30\n0\n0\n0\n0\n";
    for (int z = 1; z <= 12; ++z)
        body += std::to_string(z) + " 6 1 1 0 0 0 0 0 " + std::to_string(z <= 4 ? z : 0) + " 0\n";
    WriteMap(12, body + "0\n");
    ASSERT_TRUE(IN80_INIC_OSTRVA_ZONA_LUKA(12));
    EXPECT_EQ(SeaZoneCount, 8);
}

// What each object code writes, the codes no shipped map uses yet included: the first classes of
// the land families 10..14 and the object-layer pieces 901..999.
TEST_F(MapObjectFile, EveryObjectCodeWritesItsCellOrLayerValue) {
    struct Case {
        int code;
        std::uint16_t cell;   // MapCells[5][5] afterwards
        std::uint16_t layer;  // MapLayers[3][5][5] afterwards
        int landSet;          // of the decoded cell; 0 with land false: not land
        bool land;
    };
    const Case cases[] = {
        {5, 4100, 0, 0, false},  {6, 4200, 0, 0, false},   {7, 4300, 0, 0, false},   {8, 37000, 0, 11, true},
        {9, 40700, 0, 12, true}, {10, 44400, 0, 13, true}, {11, 48100, 0, 14, true}, {12, 51800, 0, 15, true},
        {13, 55500, 0, 0, true}, {57, 59900, 0, 7, true},  {101, 100, 0, 0, false},  {120, 2000, 0, 0, false},
        {901, 0, 901, 0, false}, {950, 0, 950, 0, false},  {999, 0, 999, 0, false},  {61, 0, 0, 0, false},
        {100, 0, 0, 0, false},   {121, 0, 0, 0, false},    {900, 0, 0, 0, false},    {1000, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        ClearWholeMapLayers();
        WriteMap(13, "20 20\n1 " + std::to_string(c.code) + " 5 5\n");
        ASSERT_TRUE(IN80_INIC_OSTRVA_ZONA_LUKA(13));
        EXPECT_EQ(MapCells[5][5], c.cell);
        EXPECT_EQ(MapLayers[3][5][5], c.layer);
        EXPECT_EQ(NameCellCount, c.code >= 101 && c.code <= 120 ? 1 : 0);
        EXPECT_EQ(PortList[0].X, 0);
        DecodeTerrainCell(5, 5);
        EXPECT_EQ(DecodedCell.LandSet, c.landSet);
        EXPECT_EQ(DecodedCell.IsLand, c.land ? 1 : 0);
        // The first class of a land family is its plain tile.
        if (c.code >= 8 && c.code <= 12) {
            EXPECT_EQ(DecodedCell.BaseTile, 0);
        }
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MapObjectFile, MissingBrokenOrOversizedFilesAreReportedAndRefused) {
    MapCols = 50;
    MapRows = 40;
    PortList[0].X = 3;
    Zones[3].Extent = 9;
    EXPECT_FALSE(IN80_INIC_OSTRVA_ZONA_LUKA(77));
    EXPECT_EQ(PortList[0].X, 0);
    EXPECT_EQ(Zones[3].Extent, 0);
    EXPECT_EQ(Zones[3].MajorPower, 1);
    EXPECT_EQ(MapCols, 50);
    EXPECT_EQ(Messages().size(), 1u);

    WriteMap(78, "120 40\n1 13 5 5\n");
    EXPECT_FALSE(IN80_INIC_OSTRVA_ZONA_LUKA(78));
    EXPECT_EQ(MapCols, 50);
    EXPECT_EQ(MapCells[5][5], 0);
    EXPECT_EQ(Messages().size(), 1u);

    WriteMap(79, "20 20\nx 13 5 5\n");
    EXPECT_FALSE(IN80_INIC_OSTRVA_ZONA_LUKA(79));
    WriteMap(80, "20 20\n1 13 5 5\n1 58 6 6\n");
    EXPECT_FALSE(IN80_INIC_OSTRVA_ZONA_LUKA(80));
    EXPECT_EQ(MapCells[5][5], 55500);  // what came before the fault stays
    EXPECT_EQ(Messages().size(), 2u);

    // Map number 0 touches nothing.
    PortList[0].X = 2;
    EXPECT_TRUE(IN80_INIC_OSTRVA_ZONA_LUKA(0));
    EXPECT_EQ(PortList[0].X, 2);
}

// A file that gives no map size would leave an all-sea map; it is refused as a missing one is,
// by name in the naval program and with the space program's fixed message.
TEST_F(MapObjectFile, AFileWithNoMapSizeIsRefusedAsAMissingOneIs) {
    struct Case {
        bool space;
        const char* body;
    };
    for (const Case& c :
         {Case{false, ""}, Case{false, "\r\n"}, Case{false, "\n1 13 5 5\n"}, Case{false, " 20 20\n"}, Case{true, ""}}) {
        SCOPED_TRACE(::testing::Message() << "'" << c.body << "'" << (c.space ? " space" : ""));
        SpaceMode = c.space ? 1 : 0;
        root_.Write(std::string("BAZE/ZEM/") + (c.space ? "A" : "F") + "7_OST.TXT", c.body);
        MapCols = 50;
        EXPECT_FALSE(IN80_INIC_OSTRVA_ZONA_LUKA(7));
        EXPECT_EQ(MapCols, 50);
        const std::vector<std::string> told = Messages();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(c.space ? "FATAL ERROR LOADING FILE" : "F7_OST.TXT"), std::string::npos) << told[0];
    }
}

TEST_F(MapObjectFile, AnIgnoredCodeOffTheGridIsSkippedWithOneMessageNamingFileAndLine) {
    WriteMap(14, "20 20\n1 13 4 4\n1 61 0 5\n1 13 5 5\n1 200 150 3\n1 13 6 6\n");
    ASSERT_TRUE(IN80_INIC_OSTRVA_ZONA_LUKA(14));
    EXPECT_EQ(MapCells[4][4], 55500);
    EXPECT_EQ(MapCells[5][5], 55500);
    EXPECT_EQ(MapCells[6][6], 55500);  // reading went on to the end
    const std::vector<std::string> m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("F14_OST.TXT"), std::string::npos) << m[0];
    EXPECT_NE(m[0].find("line 3"), std::string::npos) << m[0];
}

TEST_F(MapObjectFile, ALineTheMapNeedsStopsTheReadingNamingFileAndLine) {
    struct Case {
        std::string body;
        int line;
    };
    const Case cases[] = {
        {"20 20\n1 13 5 5\n1 13 0 5\n1 13 6 6\n", 3},        // a terrain piece off the grid
        {"20 20\n1 1 101 5\n", 2},                           // a port
        {"20 20\n1 901 5 101\n", 2},                         // an object-layer piece
        {"20 20\n1 60 5 5\n1 60 5 150\n", 3},                // a line mark running off the grid
        {"120 40\n", 1},                                     // the map size
        {"20 20\nx 13 5 5\n", 2},                            // not a number
        {"20 20\n1 13 5 5\n1 58 6 6\n", 3},                  // a code with no terrain
        {"20 20\n0\n0\n0\n0\n30 6 1 1 0 0 0 0 0 0 0\n", 6},  // a zone beyond 26
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        ClearWholeMapLayers();
        WriteMap(15, c.body);
        EXPECT_FALSE(IN80_INIC_OSTRVA_ZONA_LUKA(15));
        EXPECT_EQ(MapCells[6][6], 0);
        const std::vector<std::string> m = Messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_NE(m[0].find("F15_OST.TXT"), std::string::npos) << m[0];
        EXPECT_NE(m[0].find("line " + std::to_string(c.line) + ":"), std::string::npos) << m[0];
    }
}

TEST_F(MapObjectFile, SpaceBlocksCoverTheirSquareWithoutCorners) {
    SpaceMode = 1;
    root_.Write("BAZE/ZEM/A3_OST.TXT",
                "30 30 4\n1 58 1 1 ABCDEFGHIJ\n0 0 0 0\nskip\nskip\nskip\n5 12 1 1 0 0 0 0 0 2 0\n0\n");
    ASSERT_TRUE(IN80_INIC_OSTRVA_ZONA_LUKA(3));
    EXPECT_EQ(TerrainSet, 4);
    int cells = 0;
    for (int x = 1; x <= 30; ++x)
        for (int y = 1; y <= 30; ++y) cells += MapCells[x][y] != 0 ? 1 : 0;
    EXPECT_EQ(cells, 18);
    EXPECT_EQ(MapCells[1][1], 29600);
    EXPECT_EQ(MapCells[2][3], 31700);
    EXPECT_EQ(MapCells[4][1], 0);
    EXPECT_EQ(MapCells[4][5], 0);
    EXPECT_EQ(Zones[5].MajorPower, 2);
}

}  // namespace

// Paths come from the file system in UTF-8; messages are the game's 8-bit text, so a data folder
// with an accented name reads in a message as it reads on disk.
TEST_F(MapObjectFile, AMessageNamesAnAccentedDataFolderAsItIs) {
    const std::filesystem::path folder = root_.Path() /
                                         "\xC3\x9C"
                                         "bersee";  // "Übersee" in UTF-8
    std::filesystem::create_directories(folder / "BAZE" / "ZEM");
    std::ofstream(folder / "BAZE" / "ZEM" / "F16_OST.TXT") << "20 20\n1 1 101 5\n";
    const std::string previous = kit::DataPath::Root();
    kit::DataPath::SetRoot(folder.string());
    EXPECT_FALSE(IN80_INIC_OSTRVA_ZONA_LUKA(16));
    kit::DataPath::SetRoot(previous);
    const std::vector<std::string> m = Messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("/\xDC"
                        "bersee/"),
              std::string::npos)
        << m[0];  // Windows-1252 Ü
    EXPECT_EQ(m[0].find("\xC3\x9C"), std::string::npos) << m[0];
}
