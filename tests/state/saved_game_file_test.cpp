// Saved games: the records a game is written as, a save read back into a cleared game, the
// refusal of damaged files with the game in progress untouched, the save that fails halfway,
// and the proposed and final file names.
#include "state/saved_game_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/combat.h"
#include "platform/data_path.h"
#include "platform/files.h"
#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/cell_chain.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/losses.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_invariants.h"
#include "state/map_objects.h"
#include "state/mission_setup.h"
#include "state/objectives.h"
#include "state/scenario_records.h"
#include "state/tech_bonus.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"

namespace {

namespace fs = std::filesystem;

const std::string DataTree = std::string(ENGINE_DATA_DIR) + "/marvesh";
constexpr std::size_t Rec = UnitRecordSize;

std::uint8_t At(const std::vector<std::uint8_t>& b, std::size_t record, std::size_t offset) {
    return b.at(record * Rec + offset);
}
std::uint16_t Word(const std::vector<std::uint8_t>& b, std::size_t record, std::size_t offset) {
    return static_cast<std::uint16_t>(At(b, record, offset) | (At(b, record, offset + 1) << 8));
}

class SavedGame : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        EditionIndex = 2;
        GlobalConfig.DataFileSuffix.clear();
        FillUnitTypeTable();
        ClearGameState();
        folder_ = fs::temp_directory_path() / ("saved_game_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        if (!previousRoot_.empty()) kit::DataPath::SetRoot(previousRoot_);
        ClearGameState();
        fs::remove_all(folder_);
    }

    // The shipped mission 37 set up from the built data tree, as a game in progress.
    void StartMission() {
        SKIP_UNLESS_BUILT({"BAZE/SCEN/SCENARIO2.FLS"});
        previousRoot_ = kit::DataPath::Root();
        kit::DataPath::SetRoot(DataTree);
        AppFolder = kit::DataPath::Root();
        GameType = 2;
        ScenarioId = 37;
        ScenarioRecordNumber = FindScenarioByCode(37);
        ASSERT_NE(ScenarioRecordNumber, 0);
        ASSERT_TRUE(LoadScenarioRecord(ScenarioRecordNumber));
        MapNumber = CurrentMission.MapNumber;
        PlayerNation = CurrentMission.PlayerNation;
        EnemyNation = CurrentMission.EnemyNation;
        ASSERT_TRUE(StartMissionSetUp());
        TurnNumber = 1;
    }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // A computer ship of one cell on open water, hidden on the last-seen marker it left there, as
    // the end of the player's phase leaves it; 0 when the mission has none.
    UnitId HideAShipOnItsMarker() {
        for (int slot = 1; slot <= EnemyUnitCount; ++slot) {
            const UnitId id = static_cast<UnitId>(EnemyIdBase + slot);
            UnitObject& u = UnitObjects[id];
            if (!u.InUse || u.X == 0 || !IsShipOfOneCell(u.TypeId) || MapCells[u.X][u.Y] != id) continue;
            if (!IsTerrainCode(u.Background) || u.Background / 100 != 0) continue;
            const int before = WreckList[0].X;
            u.Visible = 0;
            const std::uint16_t code = MarkLastSeenPosition(id);
            if (WreckList[0].X == before) continue;  // no marker picture for the type
            BottomTerrainWord(u.X, u.Y) = code;
            return id;
        }
        return 0;
    }
    static bool IsShipOfOneCell(int type) { return type >= 1 && type < 50; }

    // The record of unit id in a saved game's bytes; 0 when it holds none.
    static std::size_t RecordOf(const std::vector<std::uint8_t>& b, UnitId id) {
        for (std::size_t r = FixedSaveRecords; r < b.size() / Rec; ++r)
            if (Word(b, r, 0) == id) return r;
        return 0;
    }
    // The first player unit of one cell in use on the map, and a second one.
    std::pair<UnitId, UnitId> TwoPlacedPlayerUnits() const {
        UnitId first = 0;
        for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
            const UnitId id = static_cast<UnitId>(PlayerIdBase + slot);
            const UnitObject& u = UnitObjects[id];
            if (!u.InUse || u.X == 0 || !IsShipOfOneCell(u.TypeId) || MapCells[u.X][u.Y] != id) continue;
            if (first == 0)
                first = id;
            else
                return {first, id};
        }
        return {0, 0};
    }
    // A two-cell ship of the player in use on the map; 0 when there is none.
    UnitId PlacedTwoCellShip() const {
        for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
            const UnitId id = static_cast<UnitId>(PlayerIdBase + slot);
            if (UnitObjects[id].InUse && UnitObjects[id].X != 0 && IsTwoCellType(UnitObjects[id].TypeId)) return id;
        }
        return 0;
    }

    // Writes bad as a file and loads it: it must be refused naming the file, with the game in
    // progress exactly as it was.
    void ExpectRefusedWithTheGameUntouched(const std::vector<std::uint8_t>& bad, const std::string& what) {
        const std::string file = Path("bad.sav");
        kit::WriteFileAtomic(file, bad);
        const std::vector<std::uint8_t> before = EncodeSaveGame();
        const auto map = MapCells;
        const auto overlay = OverlayMap;
        const std::string result = ReadSaveGameFile(file);
        EXPECT_NE(result.find("bad.sav"), std::string::npos) << what << ": " << result;
        EXPECT_EQ(EncodeSaveGame(), before) << what;
        bool same = true;
        for (int x = 1; x <= MapSide; ++x)
            for (int y = 1; y <= MapSide; ++y)
                same = same && MapCells[x][y] == map[x][y] && OverlayMap[x][y] == overlay[x][y];
        EXPECT_TRUE(same) << what;
    }

    fs::path folder_;
    std::string previousRoot_;
    HeadlessScope headless_;
    StateScope state_;
};

TEST_F(SavedGame, ThreePlayerUnitsOneOfThemTwoCellAndTwoComputerUnitsMakeNinetySevenRecords) {
    PlayerUnitCount = 3;
    EnemyUnitCount = 2;
    UnitObjects[PlayerIdBase + 2].TypeId = 50;  // a two-cell ship
    UnitObjects[PlayerIdBase + 2].InUse = 1;
    const std::vector<std::uint8_t> b = EncodeSaveGame();
    EXPECT_EQ(b.size(), 97 * Rec);
    // Each unit record carries its id; the companion follows its ship at once.
    EXPECT_EQ(Word(b, 91, 0), PlayerIdBase + 1);
    EXPECT_EQ(Word(b, 92, 0), PlayerIdBase + 2);
    EXPECT_EQ(Word(b, 93, 0), PlayerIdBase + 2 + CompanionOffset);
    EXPECT_EQ(Word(b, 94, 0), PlayerIdBase + 3);
    EXPECT_EQ(Word(b, 95, 0), EnemyIdBase + 1);
}

TEST_F(SavedGame, TheGameRecordHoldsItsFieldsAtTheirOffsets) {
    GameType = 3;
    TurnNumber = 7;
    ScenarioRecordNumber = 12;
    Difficulty = 3;
    ScenarioId = 0x1234;
    PlayerNation = 1;
    EnemyNation = 4;
    PlayerProductionPoints = -40;
    EnemyProductionPoints = 0x0506;
    MapNumber = 0x0708;
    AiGroupCount = 9;
    PlayerUnitCount = 0;
    EnemyUnitCount = 0;
    MissionScore = 0x0A0B;
    EnemySpentPoints = 0x0C0D;
    ObjectiveBlocks[1].ObjectiveProgress = 5;
    const std::vector<std::uint8_t> b = EncodeSaveGame();
    ASSERT_EQ(b.size(), FixedSaveRecords * Rec);
    EXPECT_EQ(At(b, 0, 2), 3);
    EXPECT_EQ(At(b, 0, 3), 7);
    EXPECT_EQ(At(b, 0, 22), 9);
    EXPECT_EQ(At(b, 0, 23), 12);
    EXPECT_EQ(At(b, 0, 24), 1);  // negative points: the flag, and the points without their sign
    EXPECT_EQ(Word(b, 0, 42), 40);
    EXPECT_EQ(At(b, 0, 28), 3);
    EXPECT_EQ(Word(b, 0, 30), 0x1234);
    EXPECT_EQ(At(b, 0, 38), 1);
    EXPECT_EQ(At(b, 0, 39), 4);
    EXPECT_EQ(Word(b, 0, 44), 0x0506);
    EXPECT_EQ(Word(b, 0, 52), 0x0708);
    EXPECT_EQ(At(b, 1, 3), 5);
    EXPECT_EQ(Word(b, 1, 42), 0x0A0B);
    EXPECT_EQ(Word(b, 1, 44), 0x0C0D);
    // Every byte the layout does not name is 0 in the game record.
    for (std::size_t o : {0u, 1u, 4u, 5u, 6u, 21u, 25u, 27u, 29u, 32u, 37u, 40u, 41u, 46u, 47u, 50u, 54u, 57u, 63u})
        EXPECT_EQ(At(b, 0, o), 0) << "offset " << o;
}

TEST_F(SavedGame, TheSpaceProgramWritesSixtyTwoByteRecordsWithItsScenarioIdAsOneByte) {
    SpaceMode = 1;
    ScenarioId = 7;
    EnemyProductionPoints = 0x0102;
    MapNumber = 0x0304;
    const std::vector<std::uint8_t> b = EncodeSaveGame();
    SpaceMode = 0;
    ASSERT_EQ(b.size(), FixedSaveRecords * SpaceUnitRecordSize);
    EXPECT_EQ(b[29], 7);
    EXPECT_EQ(b[30], 0);
    EXPECT_EQ(b[42] | (b[43] << 8), 0x0102);  // every field from 32 on lies two bytes lower
    EXPECT_EQ(b[50] | (b[51] << 8), 0x0304);
}

// Where a field of the naval layout lies in the space layout: the word at 30 is one byte at 29,
// and every field from 32 on lies two bytes lower.
std::size_t SpaceOffset(std::size_t naval) { return naval < 30 ? naval : (naval == 30 ? 29 : naval - 2); }

TEST_F(SavedGame, EveryRecordHoldsItsFieldsAtTheirOffsetsInBothLayoutsAndListsThemByName) {
    // Distinct values everywhere, so a field at a wrong offset shows.
    GameType = 3;
    ScenarioRecordNumber = 0x020C;
    AiGroupCount = 9;
    PlayerProductionPoints = -0x00030004;
    Difficulty = 3;
    ScenarioId = 0x34;
    PlayerNation = 1;
    EnemyNation = 4;
    EnemyProductionPoints = 0x0506;
    MapNumber = 0x0708;
    ObjectiveBlocks[1].ObjectiveProgress = 5;
    MissionScore = 0x0A0B;
    EnemySpentPoints = 0x0C0D;
    LossList.LossCount = 0x21;
    LossList.Reserved = 0x22;
    for (int k = 1; k <= 5; ++k) LossList.Entries[k] = {std::uint8_t(0x21 + 2 * k), std::uint8_t(0x22 + 2 * k)};
    LossList.Entries[6] = {0x2D, 0x2E};
    LossList.Entries[101] = {0x31, 0x32};
    CampaignState.CampaignId = 0x4142;
    CampaignState.CampaignNumber = 0x43;
    CampaignState.MissionNumber = 0x0E;
    CampaignState.CampaignName = "ABC";
    CampaignState.CarriedPoints = 0x4445;
    CampaignState.CampaignScore = 0x4647;
    CampaignState.CampaignFinished = 0x48;
    CampaignState.CampaignSpare = 0x494A;
    CampaignState.CampaignMissions[1] = {0x51, 0x5253, 0x5455};
    CampaignState.CampaignMissions[16] = {0x56, 0x5758, 0x595A};
    PortList[0].X = 3;
    PortList[1] = {5, 5, 0x61, 0x62, 0x11, 0x63, 0x64};
    PortList[2] = {6, 5, 0x65, 0x66, 0x12, 0x67, 0x68};
    PortList[3] = {0, 0, 0x69, 0x6A, 0x13, 0x6B, 0x6C};  // not on the map: stored as zeros
    MapCells[5][6] = 1234;
    WreckList[0] = {1, 0x72, 0x7374};
    WreckList[1] = {5, 6, 0x0708};
    for (int k = 0; k < 5; ++k) {
        TechBonusTable[1][1][k] = std::uint8_t(0x81 + k);
        TechBonusTable[2][1][k] = std::uint8_t(0x86 + k);
    }
    TechBonusTable[1][12][0] = 0x8B;
    PlayerUnitCount = 1;
    UnitObject& ship = UnitObjects[PlayerIdBase + 1];
    ship.InUse = 1;
    ship.TypeId = 50;  // a two-cell ship: its companion record follows
    UnitObject& part = UnitObjects[PlayerIdBase + 101];
    part = UnitObject{};
    part.X = 0x11;
    part.Y = 0x12;
    part.Heading = 0x13;
    part.PieceRow = 0x14;  // not a field of the companion record
    part.Name = "NOT SAVED";
    part.Visible = 0x15;
    part.Speed = 0x16;
    part.TypeId = 50;
    part.Background = 0x1718;
    part.PictureRow = 0x191A;
    part.Beneath = 0x1B1C;
    part.InUse = 0x1D;
    part.FifthValue = 0x1E;

    struct Field {
        std::size_t record;
        std::size_t offset;  // in the naval layout
        int width;
        unsigned value;
        const char* name;  // in the record's field list; nullptr for a byte of a longer field
    };
    const std::size_t loss = FirstLossRecordIndex, camp = CampaignRecordIndex, ports = FirstPortRecordIndex;
    const std::size_t marks = FirstMarkerRecordIndex, tech = FirstTechRecordIndex, mission = CampaignRecordIndex;
    const std::size_t unit = FixedSaveRecords, companion = FixedSaveRecords + 1;
    const std::vector<Field> table = {
        {GameRecordIndex, 2, 1, 3, "GameType"},
        {GameRecordIndex, 3, 1, 0x07, "TurnNumber"},
        {GameRecordIndex, 4, 1, 0x01, "TurnNumberHigh"},
        {GameRecordIndex, 5, 1, 0x02, "ScenarioRecordNumberHigh"},
        {GameRecordIndex, 22, 1, 9, "AiGroupCount"},
        {GameRecordIndex, 23, 1, 0x0C, "ScenarioRecordNumber"},
        {GameRecordIndex, 24, 1, 1, "PointsNegative"},
        {GameRecordIndex, 28, 1, 3, "Difficulty"},
        {GameRecordIndex, 30, 2, 0x34, "ScenarioId"},
        {GameRecordIndex, 38, 1, 1, "PlayerNation"},
        {GameRecordIndex, 39, 1, 4, "EnemyNation"},
        {GameRecordIndex, 42, 2, 0x0004, "PlayerProductionPoints"},
        {GameRecordIndex, 44, 2, 0x0506, "EnemyProductionPoints"},
        {GameRecordIndex, 46, 2, 0x0003, "PlayerProductionPointsHigh"},
        {GameRecordIndex, 52, 2, 0x0708, "MapNumber"},
        {GameRecordIndex, 55, 1, 1, "PlayerUnitCount"},
        {ScoreRecordIndex, 3, 1, 5, "ObjectiveProgress"},
        {ScoreRecordIndex, 42, 2, 0x0A0B, "MissionScore"},
        {ScoreRecordIndex, 44, 2, 0x0C0D, "EnemySpentPoints"},
        // Bytes 0..11 of the loss list in the first loss record, 12 and 13 in the second, 202
        // and 203 in the last.
        {loss, 2, 1, 0x21, "Byte0"},
        {loss, 3, 1, 0x22, "Byte1"},
        {loss, 23, 1, 0x23, "Byte2"},
        {loss, 30, 2, 0x24, "Byte3"},
        {loss, 42, 2, 0x25, "Byte4"},
        {loss, 44, 2, 0x26, "Byte5"},
        {loss, 52, 2, 0x27, "Byte6"},
        {loss, 38, 1, 0x28, "Byte7"},
        {loss, 39, 1, 0x29, "Byte8"},
        {loss, 55, 1, 0x2A, "Byte9"},
        {loss, 56, 1, 0x2B, "Byte10"},
        {loss, 22, 1, 0x2C, "Byte11"},
        {loss + 1, 2, 1, 0x2D, "Byte0"},
        {loss + 1, 3, 1, 0x2E, "Byte1"},
        {loss + 16, 56, 1, 0x31, "Byte10"},
        {loss + 16, 22, 1, 0x32, "Byte11"},
        {camp, 0, 2, 0x4142, "CampaignId"},
        {camp, 2, 1, 0x43, "CampaignNumber"},
        {camp, 3, 1, 0x0E, "MissionNumber"},
        {camp, 6, 1, 3, "CampaignName"},
        {camp, 7, 1, 'A', nullptr},
        {camp, 8, 1, 'B', nullptr},
        {camp, 9, 1, 'C', nullptr},
        {camp, 42, 2, 0x4445, "CarriedPoints"},
        {camp, 44, 2, 0x4647, "CampaignScore"},
        {camp, 49, 1, 0x48, "CampaignFinished"},
        {camp, 52, 2, 0x494A, "CampaignSpare"},
        {mission + 1, 2, 1, 0x51, "Result"},
        {mission + 1, 42, 2, 0x5253, "Score"},
        {mission + 1, 52, 2, 0x5455, "Maximum"},
        {mission + 16, 2, 1, 0x56, "Result"},
        {mission + 16, 42, 2, 0x5758, "Score"},
        {mission + 16, 52, 2, 0x595A, "Maximum"},
        {ports, 40, 1, 0x61, "FirstOwner"},
        {ports, 42, 2, 0x62, "FirstStartOwner"},
        {ports, 2, 1, 0x63, "FirstPortClass"},
        {ports, 49, 1, 0x64, "FirstPlayerHeld"},
        {ports, 44, 2, 0x65, "SecondOwner"},
        {ports, 46, 1, 0x66, "SecondStartOwner"},
        {ports, 3, 1, 0x67, "SecondPortClass"},
        {ports, 54, 1, 0x68, "SecondPlayerHeld"},
        {marks, 2, 1, 1, "X"},
        {marks, 3, 1, 0x72, "Y"},
        {marks, 42, 2, 0x7374, "SavedClass"},
        {marks + 1, 2, 1, 5, "X"},
        {marks + 1, 3, 1, 6, "Y"},
        {marks + 1, 42, 2, 0x0708, "SavedClass"},
        {marks + 1, 44, 2, 1234, "MapCell"},
        {tech, 2, 1, 0x81, "PlayerArmour"},
        {tech, 3, 1, 0x82, "PlayerFire"},
        {tech, 23, 1, 0x83, "PlayerSpeed"},
        {tech, 28, 1, 0x84, "PlayerRadar"},
        {tech, 30, 2, 0x85, "PlayerFifth"},
        {tech, 42, 2, 0x86, "EnemyArmour"},
        {tech, 24, 1, 0x87, "EnemyFire"},
        {tech, 44, 2, 0x88, "EnemySpeed"},
        {tech, 52, 2, 0x89, "EnemyRadar"},
        {tech, 38, 1, 0x8A, "EnemyFifth"},
        {tech + 11, 2, 1, 0x8B, "PlayerArmour"},
        {unit, 0, 2, PlayerIdBase + 1, "RecordId"},
        {unit, 40, 1, 50, "TypeId"},
        {unit, 54, 1, 1, "InUse"},
        // The companion record: only the fields of the second cell.
        {companion, 0, 2, PlayerIdBase + 101, "RecordId"},
        {companion, 2, 1, 0x11, "X"},
        {companion, 3, 1, 0x12, "Y"},
        {companion, 4, 1, 0x13, "Heading"},
        {companion, 25, 1, 0x15, "Visible"},
        {companion, 40, 1, 50, "TypeId"},
        {companion, 42, 2, 0x1718, "Background"},
        {companion, 44, 2, 0x191A, "PictureRow"},
        {companion, 52, 2, 0x1B1C, "Beneath"},
    };
    for (const bool space : {false, true}) {
        SpaceMode = space ? 1 : 0;
        const std::size_t rs = UnitRecordSizeFor(space);
        const std::vector<std::uint8_t> b = EncodeSaveGame(0x0107);
        const std::vector<SaveRecordFields> listed = ListSaveGameFields(b);
        SpaceMode = 0;
        ASSERT_EQ(b.size(), (FixedSaveRecords + 2) * rs);
        ASSERT_EQ(listed.size(), FixedSaveRecords + 2);
        std::vector<bool> named(b.size(), false);
        for (const Field& f : table) {
            // The word at 30 is one byte in the space layout.
            const std::size_t at = space ? SpaceOffset(f.offset) : f.offset;
            const int width = space && f.offset == 30 ? 1 : f.width;
            const std::size_t p = f.record * rs + at;
            unsigned got = b.at(p);
            if (width == 2) got |= unsigned(b.at(p + 1)) << 8;
            const unsigned want = width == 1 ? (f.value & 0xFF) : f.value;
            EXPECT_EQ(got, want) << "record " << f.record << " offset " << at << (space ? " space" : " naval");
            for (int k = 0; k < width; ++k) named[p + std::size_t(k)] = true;
            if (f.name == nullptr) continue;
            const auto& fields = listed[f.record].fields;
            const auto it =
                std::find_if(fields.begin(), fields.end(), [&](const FieldValue& v) { return v.name == f.name; });
            ASSERT_NE(it, fields.end()) << listed[f.record].record << " lists no " << f.name;
            EXPECT_EQ(it->offset, at) << listed[f.record].record << " " << f.name;
            EXPECT_EQ(it->width, f.name == std::string("CampaignName") ? 16u : std::size_t(width)) << f.name;
            EXPECT_EQ(it->value, long(want)) << listed[f.record].record << " " << f.name;
        }
        // Every byte that no field above names is 0.
        for (std::size_t p = 0; p < b.size(); ++p) {
            if (named[p]) continue;
            EXPECT_EQ(b[p], 0) << "record " << p / rs << " offset " << p % rs << (space ? " space" : " naval");
        }
    }
    EXPECT_EQ(ListSaveGameFields(EncodeSaveGame())[camp].record, "campaign");
    EXPECT_EQ(ListSaveGameFields(EncodeSaveGame())[companion].record, "companion 60101");
}

TEST_F(SavedGame, SavedThenLoadedGivesTheGameBackAndTheSameBytesOnASecondSave) {
    StartMission();
    if (IsSkipped() || HasFatalFailure()) return;
    // Values past what one byte or one word holds survive through the bytes the layout leaves free.
    TurnNumber = 300;
    PlayerProductionPoints = -70000;
    EnemyProductionPoints = 1234;
    MissionScore = 4321;
    EnemySpentPoints = 77;
    Difficulty = 1;
    ObjectiveBlocks[1].ObjectiveProgress = 3;
    LossList.LossCount = 2;
    LossList.Entries[1] = {12, 1};
    LossList.Entries[2] = {43, 2};
    CampaignState.CampaignName = "PACIFIC";
    CampaignState.CampaignScore = 999;
    CampaignState.CampaignMissions[2] = {2, 150, 300};
    SetTechBonus(1, 3, 2, 1);
    SetTechBonus(2, 5, 4, 2);
    ASSERT_GE(PortCount(), 1);
    const int port = 1;
    PortList[port].PlayerHeld = 1;
    // An aircraft bought and not yet placed stands on no cell.
    const UnitId waiting = static_cast<UnitId>(PlayerIdBase + PlayerUnitCount + 1);
    ++PlayerUnitCount;
    UnitObjects[waiting] = UnitObject{};
    UnitObjects[waiting].InUse = 1;
    UnitObjects[waiting].TypeId = 80;
    UnitObjects[waiting].Name = "WAITING";

    const std::string file = Path("game1.sav");
    WriteSaveGameFile(file);
    const std::vector<std::uint8_t> first = kit::ReadFileBytes(file);
    const auto units = UnitObjects;
    const auto map = MapCells;
    const auto ports = PortList;

    ClearGameState();
    TurnNumber = 5;
    ASSERT_EQ(ReadSaveGameFile(file), "");
    EXPECT_EQ(TurnNumber, 300);
    EXPECT_EQ(PlayerProductionPoints, -70000);
    EXPECT_EQ(EnemyProductionPoints, 1234);
    EXPECT_EQ(MissionScore, 4321);
    EXPECT_EQ(EnemySpentPoints, 77);
    EXPECT_EQ(Difficulty, 1);
    EXPECT_EQ(ScenarioId, 37);
    EXPECT_EQ(CurrentMission.Title.Str(), "HAWAII ATTACK");
    EXPECT_EQ(ObjectiveBlocks[1].ObjectiveProgress, 3);
    EXPECT_EQ(LossList.LossCount, 2);
    EXPECT_EQ(LossList.Entries[2].LossType, 43);
    EXPECT_EQ(CampaignState.CampaignName.Str(), "PACIFIC");
    EXPECT_EQ(CampaignState.CampaignMissions[2].Maximum, 300);
    EXPECT_EQ(TechBonusTable[1][3][1], 1);
    EXPECT_EQ(TechBonusTable[2][5][3], 2);
    EXPECT_EQ(PortList[port].PlayerHeld, 1);
    EXPECT_EQ(PortList[port].Owner, ports[port].Owner);
    for (int slot = 1; slot < PlayerUnitCount; ++slot) {
        const UnitId id = static_cast<UnitId>(PlayerIdBase + slot);
        EXPECT_EQ(UnitObjects[id].X, units[id].X) << id;
        EXPECT_EQ(UnitObjects[id].Name.Str(), units[id].Name.Str()) << id;
        if (UnitObjects[id].InUse && UnitObjects[id].X != 0) {
            EXPECT_EQ(MapCells[units[id].X][units[id].Y], id);
        }
    }
    EXPECT_EQ(UnitObjects[waiting].Name.Str(), "WAITING");
    EXPECT_EQ(UnitObjects[waiting].X, 0);
    for (int x = 1; x <= MapCols; ++x)
        for (int y = 1; y <= MapRows; ++y) ASSERT_EQ(MapCells[x][y], map[x][y]) << x << "," << y;

    EXPECT_EQ(EncodeSaveGame(), first);
}

TEST_F(SavedGame, ADamagedFileIsRefusedWithTheGameInProgressUntouched) {
    StartMission();
    if (IsSkipped() || HasFatalFailure()) return;
    const std::vector<std::uint8_t> good = EncodeSaveGame();
    ASSERT_EQ(CheckSaveGame(good), "");
    const std::size_t firstUnit = FixedSaveRecords * Rec;
    const std::size_t lastPort = (19 + 16 + 13) * Rec;
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    const std::vector<Case> cases = {
        {"a record short", [](auto& b) { b.resize(b.size() - Rec); }},
        {"one byte more", [](auto& b) { b.push_back(0); }},
        {"only the fixed records", [&](auto& b) { b.resize(firstUnit - Rec); }},
        {"a scenario record the list lacks", [](auto& b) { b[23] = 250; }},
        {"a scenario record of another scenario", [](auto& b) { b[30] = static_cast<std::uint8_t>(b[30] + 1); }},
        {"a map that does not exist", [](auto& b) { b[52] = 0xFF, b[53] = 0x7F; }},
        {"a nation beyond the flags", [](auto& b) { b[38] = 9; }},
        {"a unit id out of range", [&](auto& b) { b[firstUnit] = 0xFF, b[firstUnit + 1] = 0xFF; }},
        {"a unit type beyond the table", [&](auto& b) { b[firstUnit + 40] = 200; }},
        {"a port index beyond 25", [&](auto& b) { b[lastPort + 44] = 1; }},
        {"a loss count beyond the list", [](auto& b) { b[2 * Rec + 2] = 200; }},
        {"a unit off the map", [&](auto& b) { b[firstUnit + 2] = 99, b[firstUnit + 3] = 99; }},
    };
    // Not asked of a file: a unit of the computer's side in a player slot reads as out of place.
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bad = good;
        c.damage(bad);
        const std::string file = Path("bad.sav");
        kit::WriteFileAtomic(file, bad);
        const std::vector<std::uint8_t> before = EncodeSaveGame();
        const auto map = MapCells;
        const std::string result = ReadSaveGameFile(file);
        EXPECT_NE(result, "") << c.what;
        EXPECT_NE(result.find("bad.sav"), std::string::npos) << c.what << ": " << result;
        EXPECT_EQ(EncodeSaveGame(), before) << c.what;
        bool sameMap = true;
        for (int x = 1; x <= MapCols; ++x)
            for (int y = 1; y <= MapRows; ++y) sameMap = sameMap && MapCells[x][y] == map[x][y];
        EXPECT_TRUE(sameMap) << c.what;
    }
}

TEST_F(SavedGame, ASaveThatFailsHalfwayLeavesTheOldFileWhole) {
    PlayerUnitCount = 1;
    UnitObjects[PlayerIdBase + 1].InUse = 1;
    const std::string file = Path("game1.sav");
    WriteSaveGameFile(file);
    const std::vector<std::uint8_t> old = kit::ReadFileBytes(file);
    PlayerUnitCount = 0;
    TurnNumber = 9;
    kit::testing::FailNextAtomicWrite();
    EXPECT_THROW(WriteSaveGameFile(file), kit::FileError);
    EXPECT_EQ(kit::ReadFileBytes(file), old);
}

TEST_F(SavedGame, AUnitOnALastSeenMarkerIsSavedWithTheMarkersClass) {
    const UnitId id = PlayerIdBase + 1;
    PlayerUnitCount = 1;
    UnitObject& u = UnitObjects[id];
    u.InUse = 1;
    u.X = 5;
    u.Y = 6;
    u.Background = 5;  // plain sea, class 0
    MapCells[5][6] = id;
    EXPECT_EQ(WreckBackground(id), 65000);
    WreckList[0].X = 1;
    WreckList[1] = {5, 6, 50};
    EXPECT_EQ(WreckBackground(id), 5005);
    const std::vector<std::uint8_t> b = EncodeSaveGame();
    EXPECT_EQ(Word(b, FixedSaveRecords, 42), 5005);  // the unit record's background
}

TEST_F(SavedGame, AUnitStandingOverAnotherOnAMarkerKeepsThatUnitAsItsBackground) {
    const UnitId ship = PlayerIdBase + 1, plane = PlayerIdBase + 2;
    PlayerUnitCount = 2;
    UnitObjects[ship].InUse = UnitObjects[plane].InUse = 1;
    UnitObjects[ship].X = UnitObjects[plane].X = 5;
    UnitObjects[ship].Y = UnitObjects[plane].Y = 6;
    UnitObjects[ship].Background = 4405;  // a marker's class over the sea
    UnitObjects[plane].Background = ship;
    MapCells[5][6] = plane;
    WreckList[0].X = 1;
    WreckList[1] = {5, 6, 0};
    EXPECT_EQ(WreckBackground(ship), 5);
    EXPECT_EQ(WreckBackground(plane), 65000);
    const std::vector<std::uint8_t> b = EncodeSaveGame();
    EXPECT_EQ(Word(b, FixedSaveRecords + 1, 42), ship);
}

TEST_F(SavedGame, AHiddenShipOnItsOwnLastSeenMarkerKeepsTheMarkerThroughASaveAndALoad) {
    StartMission();
    if (IsSkipped() || HasFatalFailure()) return;
    const UnitId ship = HideAShipOnItsMarker();
    ASSERT_NE(ship, 0);
    const int x = UnitObjects[ship].X, y = UnitObjects[ship].Y;
    const MapCellCode marker = BottomTerrainCode(x, y);
    ASSERT_EQ(UnitObjects[ship].Background, marker);
    const std::string file = Path("marker.sav");
    WriteSaveGameFile(file);
    const std::vector<std::uint8_t> first = kit::ReadFileBytes(file);

    ClearGameState();
    ASSERT_EQ(ReadSaveGameFile(file), "");
    // The ship stands on its marker again, and the game saves as it was saved.
    EXPECT_EQ(MapCells[x][y], ship);
    EXPECT_EQ(BottomTerrainCode(x, y), marker);
    EXPECT_EQ(MapInvariantViolation(), "");
    EXPECT_EQ(EncodeSaveGame(), first);
    // When the ship moves on, the marker shows where it was last seen.
    ASSERT_TRUE(TakeUnitFromChain(ship, x, y));
    EXPECT_EQ(MapCells[x][y], marker);
}

TEST_F(SavedGame, ACodeTheMapDecoderRefusesIsRefusedByTheLoader) {
    StartMission();
    if (IsSkipped() || HasFatalFailure()) return;
    const UnitId hidden = HideAShipOnItsMarker();
    const UnitId big = PlacedTwoCellShip();
    const UnitId unit = TwoPlacedPlayerUnits().first;
    ASSERT_NE(hidden, 0);
    ASSERT_NE(big, 0);
    ASSERT_NE(unit, 0);
    const std::vector<std::uint8_t> good = EncodeSaveGame();
    const std::size_t onMarker = RecordOf(good, hidden), player = RecordOf(good, unit);
    const std::size_t companion = RecordOf(good, CompanionIdOf(big));
    const std::size_t firstMarker = FirstMarkerRecordIndex + 1;
    struct Case {
        const char* what;
        std::size_t record;
        std::size_t offset;
        std::uint16_t code;
    };
    const Case cases[] = {
        {"a unit's background of object class 300", player, 42, 30000},
        {"a unit's background of object class 256", player, 42, 25600},
        {"a unit's background that is neither terrain nor a unit", player, 42, 59950},
        {"a companion's background of object class 300", companion, 42, 30000},
        {"the background of the ship on its marker, neither terrain nor a unit", onMarker, 42, 59950},
        {"a last-seen marker's cell of object class 300", firstMarker, 44, 30000},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bad = good;
        bad[c.record * Rec + c.offset] = static_cast<std::uint8_t>(c.code);
        bad[c.record * Rec + c.offset + 1] = static_cast<std::uint8_t>(c.code >> 8);
        ExpectRefusedWithTheGameUntouched(bad, c.what);
    }
}

TEST_F(SavedGame, AGameThatLoadsPassesTheMapCheckerAndSavesAgainAsItWasElseItIsRefused) {
    StartMission();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NE(HideAShipOnItsMarker(), 0);
    const auto [a, b] = TwoPlacedPlayerUnits();
    const UnitId big = PlacedTwoCellShip();
    ASSERT_NE(b, 0);
    ASSERT_NE(big, 0);
    const std::vector<std::uint8_t> good = EncodeSaveGame();
    const std::size_t ra = RecordOf(good, a) * Rec, rb = RecordOf(good, b) * Rec, rbig = RecordOf(good, big) * Rec;
    const std::size_t unused = EnemyIdBase + SideSlots;  // no computer unit stands in the last slot
    ASSERT_GT(unused, EnemyIdBase + std::size_t(EnemyUnitCount));
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    const std::vector<Case> cases = {
        {"a corner-piece row of 255", [&](auto& f) { f[rbig + 5] = 255; }},
        {"a heading of 200", [&](auto& f) { f[rbig + 4] = 200; }},
        {"two units on one cell", [&](auto& f) { f[rb + 2] = f[ra + 2], f[rb + 3] = f[ra + 3]; }},
        {"a background naming an unused unit",
         [&](auto& f) { f[ra + 42] = std::uint8_t(unused & 0xFF), f[ra + 43] = std::uint8_t(unused >> 8); }},
        {"a range mark in a unit's background", [&](auto& f) { f[ra + 42] = std::uint8_t(f[ra + 42] + 50); }},
        {"a byte no field of the game record names", [](auto& f) { f[0] = 7; }},
        {"a loss byte with a high byte in its word field", [](auto& f) { f[FirstLossRecordIndex * Rec + 31] = 1; }},
        {"a sign flag of 2", [](auto& f) { f[GameRecordIndex * Rec + 24] = 2; }},
        {"a companion record with a name", [&](auto& f) { f[rbig + Rec + 6] = 3; }},
        {"a port the map lacks with an owner", [](auto& f) { f[(FirstPortRecordIndex + 12) * Rec + 40] = 1; }},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bad = good;
        c.damage(bad);
        ExpectRefusedWithTheGameUntouched(bad, c.what);
    }
    // The undamaged file loads, passes the checker and saves as it was read.
    const std::string file = Path("good.sav");
    kit::WriteFileAtomic(file, good);
    ClearGameState();
    ASSERT_EQ(ReadSaveGameFile(file), "");
    EXPECT_EQ(MapInvariantViolation(), "");
    EXPECT_EQ(EncodeSaveGame(), good);
}

TEST_F(SavedGame, AUnitStandingOverAnotherComesBackOverItWhateverTheirOrderInTheFile) {
    StartMission();
    if (IsSkipped() || HasFatalFailure()) return;
    // The unit of the lower slot stands over the other, as an aircraft back over its carrier.
    const auto [over, under] = TwoPlacedPlayerUnits();
    ASSERT_NE(under, 0);
    UnitObject& top = UnitObjects[over];
    const int x = UnitObjects[under].X, y = UnitObjects[under].Y;
    ASSERT_TRUE(TakeUnitFromChain(over, top.X, top.Y));
    top.X = static_cast<std::uint8_t>(x);
    top.Y = static_cast<std::uint8_t>(y);
    top.Background = under;
    MapCells[x][y] = over;
    ASSERT_EQ(MapInvariantViolation(), "");
    const std::string file = Path("stacked.sav");
    WriteSaveGameFile(file);

    ClearGameState();
    ASSERT_EQ(ReadSaveGameFile(file), "");
    EXPECT_EQ(MapCells[x][y], over);
    EXPECT_EQ(UnitObjects[over].Background, under);
    EXPECT_EQ(MapInvariantViolation(), "");
    EXPECT_EQ(EncodeSaveGame(), kit::ReadFileBytes(file));
}

TEST_F(SavedGame, ASaveThatCannotBeEncodedFailsAsAFileErrorNamingTheFile) {
    const UnitId id = PlayerIdBase + 1;
    PlayerUnitCount = 1;
    UnitObject& u = UnitObjects[id];
    u.InUse = 1;
    u.X = 5;
    u.Y = 6;
    u.Background = 59950;  // neither terrain nor a unit: the cell cannot be decoded
    MapCells[5][6] = id;
    WreckList[0].X = 1;
    WreckList[1] = {5, 6, 50};
    const std::string file = Path("broken.sav");
    try {
        WriteSaveGameFile(file);
        ADD_FAILURE() << "the save did not fail";
    } catch (const kit::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.sav"), std::string::npos) << e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not a file error: " << e.what();
    }
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SavedGame, TheProposedAndTheFinalFileNames) {
    GameType = 3;
    PlayerNation = 1;
    CurrentMission.Title = "Midway";
    EXPECT_EQ(ProposedSaveName(7), "Cm_US_Midway T7");
    GameType = 2;
    EXPECT_EQ(ProposedSaveName(7), "Midway T7");

    struct Case {
        const char* chosen;
        const char* file;
    };
    const Case cases[] = {
        {"game1.sav", "game1.sav"},
        {"Game2", "game2.sav"},
        {"/home/Ann/Saves/Game3.SAV", "/home/Ann/Saves/game3.sav"},
        {"/home/Ann/My Saves/Turn.sav.bak", "/home/Ann/My Saves/turn.sav.bak.sav"},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveFileNameFor(c.chosen), c.file) << c.chosen;
}

}  // namespace
