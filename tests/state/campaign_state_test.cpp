// The campaign book-keeping: the next member of a campaign from the scenario list, a won mission
// booked into the campaign record, and the most a mission can score.
#include "state/campaign_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/scenario_records.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

class CampaignProgress : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        EditionIndex = 2;
        GlobalConfig.DataFileSuffix.clear();
    }
    void WriteList(const std::vector<ScenarioRecord>& rs) {
        std::vector<std::uint8_t> bytes;
        for (const ScenarioRecord& r : rs) {
            const auto b = EncodeScenarioRecord(r);
            bytes.insert(bytes.end(), b.begin(), b.end());
        }
        root_.WriteBytes("BAZE/SCEN/SCENARIO2.FLS", bytes);
    }
    static ScenarioRecord Campaign(std::uint16_t number, std::uint16_t id, std::vector<std::uint16_t> members) {
        ScenarioRecord r;
        r.RecordNumber = number;
        r.ScenarioId = id;
        r.GameType = 3;
        for (std::size_t i = 0; i < members.size(); ++i) r.CampaignMembers[int(i) + 1] = members[i];
        r.MemberEnd = 99;
        return r;
    }
    TempDataRoot root_;
    StateScope state_;
};

TEST_F(CampaignProgress, TheNextMemberComesFromTheLastMatchingCampaignRecord) {
    ScenarioRecord mission;
    mission.RecordNumber = 1;
    mission.ScenarioId = 500;  // a mission with the campaign's id does not count
    mission.GameType = 2;
    WriteList({mission, Campaign(2, 500, {10, 11}), Campaign(3, 500, {37, 40}), Campaign(4, 501, {1})});
    EXPECT_EQ(NextCampaignMission(500, 1), 37);
    EXPECT_EQ(NextCampaignMission(500, 2), 40);
    EXPECT_EQ(NextCampaignMission(500, 17), 99);
    EXPECT_EQ(CampaignState.CampaignFinished, 0);
    EXPECT_EQ(NextCampaignMission(500, 3), 0);
    EXPECT_EQ(CampaignState.CampaignFinished, 1);
    CampaignState.CampaignFinished = 0;
    EXPECT_EQ(NextCampaignMission(777, 1), 0);
    EXPECT_EQ(CampaignState.CampaignFinished, 1);
}

TEST_F(CampaignProgress, AWonMissionIsBookedIntoItsEntry) {
    CampaignState.MissionNumber = 2;
    CampaignState.CampaignScore = 100;
    MissionScore = 250;
    MissionResult = 3;
    PlayerProductionPoints = -5;
    PortList[0].X = 0;
    EnemySpentPoints = 0;
    RecordCampaignMission();
    EXPECT_EQ(CampaignState.CarriedPoints, 0);  // debts are not carried on
    EXPECT_EQ(CampaignState.CampaignScore, 350);
    EXPECT_EQ(CampaignState.CampaignMissions[2].Result, 3);
    EXPECT_EQ(CampaignState.CampaignMissions[2].Score, 250);
    EXPECT_EQ(CampaignState.CampaignMissions[2].Maximum, 550);
    PlayerProductionPoints = 40;
    RecordCampaignMission();
    EXPECT_EQ(CampaignState.CarriedPoints, 40);
}

TEST_F(CampaignProgress, TheMostAMissionCanScore) {
    PortList[0].X = 3;
    PortList[1] = PortRecord{5, 5, 2, 2, 1, 2, 0};  // an ordinary port first held by the computer
    PortList[2] = PortRecord{6, 6, 1, 2, 1, 2, 0};
    PortList[3] = PortRecord{7, 7, 2, 2, 1, 1, 0};  // a major port does not count
    EnemySpentPoints = 1000;
    ObjectiveBlocks[1].ObjectiveKind = 1;
    EXPECT_EQ(MissionMaxScore(), 636);
    ObjectiveBlocks[1].ObjectiveKind = 5;
    EXPECT_EQ(MissionMaxScore(), 566);
    EXPECT_EQ(EnemySpentPoints, 0);
    // Seven in a hundred of 50 is 3.5, which rounds to the even 4; of 150, 10.5 to 10.
    ObjectiveBlocks[1].ObjectiveKind = 1;
    EnemySpentPoints = 50;
    EXPECT_EQ(MissionMaxScore(), 550 + 16 + 4);
    EnemySpentPoints = 150;
    EXPECT_EQ(MissionMaxScore(), 550 + 16 + 10);
}

}  // namespace
