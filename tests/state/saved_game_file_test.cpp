// Saved games: the records a game is written as, a save read back into a cleared game, the
// refusal of damaged files with the game in progress untouched, the save that fails halfway,
// and the proposed and final file names.
#include "state/saved_game_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/data_path.h"
#include "platform/files.h"
#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/losses.h"
#include "state/map_grid.h"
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
