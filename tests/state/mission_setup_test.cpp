// Loading a scenario record into the running mission, the difficulty shift, technology grants
// and a set-up that stops when its map is missing.
#include "state/mission_setup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/objectives.h"
#include "state/scenario_records.h"
#include "state/tech_bonus.h"
#include "state/unit_types.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

class MissionSetUp : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        EditionIndex = 2;
        GlobalConfig.DataFileSuffix.clear();
        FillUnitTypeTable();
        ClearGameState();
        Difficulty = 2;
    }
    void TearDown() override { ClearGameState(); }
    void WriteRecords(const std::vector<ScenarioRecord>& rs) {
        std::vector<std::uint8_t> bytes;
        for (const ScenarioRecord& r : rs) {
            const auto b = EncodeScenarioRecord(r);
            bytes.insert(bytes.end(), b.begin(), b.end());
        }
        root_.WriteBytes("BAZE/SCEN/SCENARIO2.FLS", bytes);
    }
    static ScenarioRecord Record(std::uint16_t number, std::uint16_t id, ObjectiveBlock o) {
        ScenarioRecord r;
        r.RecordNumber = number;
        r.ScenarioId = id;
        r.GameType = 2;
        r.Title = "TEST";
        r.MapNumber = 900;
        r.PlayerObjective = o;
        return r;
    }
    static std::vector<std::string> Messages() { return kit::Headless::RecordsOf("messagebox"); }
    TempDataRoot root_;
    HeadlessScope headless_;
    StateScope state_;
};

TEST_F(MissionSetUp, TheObjectiveFollowsTheDifficulty) {
    struct Case {
        std::uint8_t difficulty, kind, limit;
        std::array<int, 3> thresholds;
        int expectLimit;
        std::array<int, 3> expectThresholds;
    };
    const Case cases[] = {
        {1, 1, 0, {10, 14, 18}, 0, {12, 16, 20}},
        {3, 5, 0, {10, 14, 18}, 0, {9, 12, 16}},
        {3, 3, 0, {9, 13, 18}, 0, {9, 13, 18}},
        {1, 3, 0, {9, 13, 18}, 3, {9, 13, 18}},
        {3, 2, 22, {5, 4, 3}, 20, {5, 4, 3}},
        {2, 4, 17, {8, 6, 5}, 17, {8, 6, 5}},
        // Small values do not wrap round to 255 at Admiral.
        {3, 2, 1, {5, 4, 3}, 1, {5, 4, 3}},
        {3, 1, 0, {1, 2, 0}, 0, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        ObjectiveBlock o;
        o.ObjectiveKind = c.kind;
        o.MajorThreshold = static_cast<std::uint8_t>(c.thresholds[0]);
        o.VictoryThreshold = static_cast<std::uint8_t>(c.thresholds[1]);
        o.MinorThreshold = static_cast<std::uint8_t>(c.thresholds[2]);
        o.TimeLimit = c.limit;
        WriteRecords({Record(1, 40, o)});
        Difficulty = c.difficulty;
        ASSERT_TRUE(LoadScenarioRecord(1));
        const ObjectiveBlock& b = ObjectiveBlocks[1];
        EXPECT_EQ(b.TimeLimit, c.expectLimit) << int(c.difficulty) << " " << int(c.kind);
        EXPECT_EQ(b.MajorThreshold, c.expectThresholds[0]);
        EXPECT_EQ(b.VictoryThreshold, c.expectThresholds[1]);
        EXPECT_EQ(b.MinorThreshold, c.expectThresholds[2]);
        EXPECT_EQ(CurrentMission.PlayerObjective.TimeLimit, c.limit) << "the record's own block is not shifted";
    }
}

TEST_F(MissionSetUp, AMissingRecordIsReportedAndNothingIsLoaded) {
    WriteRecords({Record(1, 40, ObjectiveBlock{})});
    ASSERT_TRUE(LoadScenarioRecord(1));
    EXPECT_EQ(CurrentMission.ScenarioId, 40);
    CurrentMission.Title = "OLD";
    EXPECT_FALSE(LoadScenarioRecord(2));
    EXPECT_FALSE(LoadScenarioRecord(0));
    EXPECT_EQ(CurrentMission.Title, "OLD");
    // (The jungle tiles load in every case; this folder has no pictures, which they report too.)
    const std::vector<std::string> messages = Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "nije nasao zapis"), 2);
    EXPECT_EQ(FindScenarioByCode(40), 1);
    EXPECT_EQ(FindScenarioByCode(41), 0);

    // The briefing's road stops there too: no forces are made for the old record.
    GameType = 2;
    ScenarioRecordNumber = 2;
    EXPECT_FALSE(StartMissionSetUp());
    EXPECT_EQ(PlayerUnitCount, 0);
}

TEST_F(MissionSetUp, ALandTileSetThatIsNoPlainNameIsRefused) {
    for (const char* text : {"../x", "a/b", "3 "}) {
        ScenarioRecord r = Record(1, 40, ObjectiveBlock{});
        r.LandTileSet = text;
        WriteRecords({r});
        kit::Headless::ClearRecords();
        ASSERT_TRUE(LoadScenarioRecord(1));
        EXPECT_EQ(CurrentMission.LandTileSet, "") << text;
        EXPECT_NE(Messages().front().find("refused"), std::string::npos) << text;
    }
    ScenarioRecord r = Record(1, 40, ObjectiveBlock{});
    r.LandTileSet = "14";
    WriteRecords({r});
    ASSERT_TRUE(LoadScenarioRecord(1));
    EXPECT_EQ(CurrentMission.LandTileSet, "14");
}

TEST_F(MissionSetUp, AMissingMapStopsTheSetUp) {
    WriteRecords({Record(1, 40, ObjectiveBlock{})});
    root_.Write("BAZE/TAKT.TXT", "40 player\n0 43 2\n");
    GameType = 2;
    ScenarioRecordNumber = 1;
    EXPECT_FALSE(StartMissionSetUp());
    EXPECT_EQ(PlayerUnitCount, 0);
    EXPECT_FALSE(Messages().empty());
}

TEST_F(MissionSetUp, GrantsAreStoredAndCarriedToTheSidesUnits) {
    CurrentMission = ScenarioRecord{};
    CurrentMission.EnemyTechGrants[1] = TechGrant{5, 3, 2};
    CurrentMission.PlayerTechGrants[1] = TechGrant{0, 3, 2};  // class 0 is an empty entry
    const UnitId cruiser = EnemyIdBase + 1;
    UnitObjects[cruiser].InUse = 1;
    UnitObjects[cruiser].TypeId = 53;
    UnitObjects[cruiser].Speed = UnitTypes[53].TypeSpeed;
    EnemyUnitCount = 1;
    ClearTechBonus();
    ApplyScenarioTechnology();
    EXPECT_EQ(TechBonusTable[2][5][TechSpeed - 1], 2);
    EXPECT_EQ(TechBonusTable[1][0][TechSpeed - 1], 0);
    EXPECT_EQ(UnitObjects[cruiser].Speed, UnitTypes[53].TypeSpeed + 2);
}

}  // namespace
