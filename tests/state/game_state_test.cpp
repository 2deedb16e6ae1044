#include "state/game_state.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/losses.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/random.h"

namespace {

class GameStateReset : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        GameType = 2;
        ClearGameState();
        ClearMissionState();
    }
    void TearDown() override { SetUp(); }

    // Fills the state that the resets touch with non-zero values.
    static void Dirty() {
        MapCols = 40;
        MapRows = 30;
        MapCells[1][1] = 3700;
        MapCells[100][100] = 60001;
        MapLayers[3][50][50] = 901;
        MapLayers[4][100][1] = 12;
        MapLayers[1][5][5] = 7;  // layers 1, 2 and 5 carry nothing and are left alone
        OverlayMap[2][3] = 6575;
        UnitObject& u = UnitObjects[60001];
        u.RecordId = 60001; u.X = 5; u.Y = 6; u.Name = "HOOD"; u.InUse = 1; u.Background = 3700;
        u.TypeId = 60; u.SpeedLevel = 1; u.RadarLevel = 2; u.ArmourLevel = 3; u.FireLevel = 4;
        u.FifthLevel = 5; u.FifthValue = 6;
        UnitObjects[60400].InUse = 1;
        AiGroups[3].MemberCount = 2; AiGroups[3].Members[1] = 60201; AiGroups[3].GroupZone = 7;
        AiGroups[3].GroupTurns = 9; AiGroups[3].TurnsInZone = 4; AiGroups[3].GroupId = 0;
        TurnNumber = 12; SelectedUnit = 60001; OrderMode = 2; ScrollX = 5; ScrollY = -1;
        PlayerUnitCount = 4; EnemyUnitCount = 3; MissionScore = 300; PlayerNation = 3;
        EnemyNation = 2; MessageCode = 51; GroupList.Count = 2; GroupList.Members[49] = 60002;
        ObjectiveBlocks[1].ObjectiveKind = 3; ObjectiveBlocks[1].TimeLimit = 20;
        ObjectiveBlocks[2].MajorThreshold = 5;
        LossList.LossCount = 1; LossList.Entries[101].LossType = 40;
        WreckList[0].X = 1; WreckList[29].SavedClass = 555;
        PortList[0].X = 2; PortList[25].Owner = 1;
        PlayerProductionPoints = -50; EnemyProductionPoints = 400; MissionResult = 3;
        Difficulty = 3; CampaignState.CampaignName = "PACIFIC";
        CampaignState.CampaignMissions[16].Score = 99; CampaignState.CarriedPoints = 7;
    }
};

TEST_F(GameStateReset, ClearGameStateEmptiesMapUnitsAndMission) {
    Dirty();
    ClearGameState();
    EXPECT_EQ(MapCols, 96);
    EXPECT_EQ(MapRows, 96);
    for (int x = 1; x <= 100; ++x)
        for (int y = 1; y <= 100; ++y) {
            ASSERT_EQ(MapCells[x][y], 0) << x << "," << y;
            ASSERT_EQ(OverlayMap[x][y], 0);
            ASSERT_EQ(MapLayers[3][x][y], 0);
            ASSERT_EQ(MapLayers[4][x][y], 0);
        }
    EXPECT_EQ(MapLayers[1][5][5], 7);

    const UnitObject& u = UnitObjects[60001];
    EXPECT_EQ(u.RecordId, 0);
    EXPECT_EQ(u.X, 0);
    EXPECT_EQ(u.InUse, 0);
    EXPECT_TRUE(u.Name.Empty());
    EXPECT_EQ(u.Background, 0);
    EXPECT_EQ(u.TypeId, 0);
    EXPECT_EQ(UnitObjects[60400].InUse, 0);
    // Applied bonus levels and the fifth value survive.
    EXPECT_EQ(u.SpeedLevel, 1);
    EXPECT_EQ(u.RadarLevel, 2);
    EXPECT_EQ(u.ArmourLevel, 3);
    EXPECT_EQ(u.FireLevel, 4);
    EXPECT_EQ(u.FifthLevel, 5);
    EXPECT_EQ(u.FifthValue, 6);

    EXPECT_EQ(AiGroups[3].GroupId, 3);
    EXPECT_EQ(AiGroups[3].GroupSectorKind, ' ');
    EXPECT_EQ(AiGroups[3].MemberCount, 0);
    EXPECT_EQ(AiGroups[3].Members[1], 0);
    EXPECT_EQ(AiGroups[3].GroupZone, 0);
    EXPECT_EQ(AiGroups[3].GroupTurns, 0u);
    EXPECT_EQ(AiGroups[3].TurnsInZone, 4);  // the time in the zone is kept

    EXPECT_EQ(TurnNumber, 0);
    EXPECT_EQ(SelectedUnit, 0);
    EXPECT_EQ(OrderMode, 0);
    EXPECT_EQ(ScrollY, 0);
    EXPECT_EQ(PlayerUnitCount, 0);
    EXPECT_EQ(EnemyUnitCount, 0);
    EXPECT_EQ(MissionScore, 0);
    EXPECT_EQ(PlayerNation, 0);
    EXPECT_EQ(EnemyNation, 0);
    EXPECT_EQ(GroupList.Count, 0);
    EXPECT_EQ(GroupList.Members[49], 0);
    EXPECT_EQ(ObjectiveBlocks[1].ObjectiveKind, 0);
    EXPECT_EQ(ObjectiveBlocks[1].TimeLimit, 20);  // the next scenario load overwrites it
    EXPECT_EQ(ObjectiveBlocks[2].MajorThreshold, 0);
    EXPECT_EQ(LossList.LossCount, 0);
    EXPECT_EQ(LossList.Entries[101].LossType, 0);
    EXPECT_EQ(WreckList[29].SavedClass, 0);
    EXPECT_EQ(PortList[0].X, 0);
    EXPECT_EQ(PortList[25].Owner, 0);

    // What a whole game carries is left alone.
    EXPECT_EQ(PlayerProductionPoints, -50);
    EXPECT_EQ(Difficulty, 3);
    EXPECT_EQ(CampaignState.CampaignName, "PACIFIC");
}

TEST_F(GameStateReset, CampaignKeepsThePlayersNation) {
    for (std::uint8_t type : {1, 2, 3}) {
        GameType = type;
        PlayerNation = 4;
        ClearGameState();
        EXPECT_EQ(PlayerNation, type == 3 ? 4 : 0) << "game type " << int(type);
    }
}

TEST_F(GameStateReset, SpaceProgramKeepsNoMapLayers) {
    Dirty();
    SpaceMode = 1;
    ClearGameState();
    EXPECT_EQ(MapCells[1][1], 0);
    EXPECT_EQ(OverlayMap[2][3], 0);
    EXPECT_EQ(MapLayers[3][50][50], 901);
}

TEST_F(GameStateReset, ClearMissionStateResetsTheWholeGame) {
    Dirty();
    ClearMissionState();
    EXPECT_EQ(Difficulty, 2);
    EXPECT_EQ(PlayerProductionPoints, 0);
    EXPECT_EQ(EnemyProductionPoints, 0);
    EXPECT_EQ(MissionResult, 0);
    EXPECT_EQ(MissionScore, 0);
    EXPECT_EQ(PlayerNation, 0);
    EXPECT_TRUE(CampaignState.CampaignName.Empty());
    EXPECT_EQ(CampaignState.CarriedPoints, 0);
    EXPECT_EQ(CampaignState.CampaignMissions[16].Score, 0);
    EXPECT_EQ(TurnNumber, 12);  // per-mission state is ClearGameState's
}

class BusyWait : public ::testing::Test {
protected:
    void SetUp() override { kit::Clock::SetVirtual(true); }
    void TearDown() override { kit::Clock::SetVirtual(false); }
};

TEST_F(BusyWait, EndsFifteenMillisecondsEarlyOnTheVirtualClock) {
    struct Case {
        int wait;
        std::int64_t elapsed;
    } cases[] = {{0, 0}, {15, 0}, {-5, 0}, {16, 1}, {100, 85}, {2500, 2485}};
    for (const auto& c : cases) {
        const std::int64_t before = kit::Clock::NowMs();
        BusyWaitMs(c.wait);
        EXPECT_EQ(kit::Clock::NowMs() - before, c.elapsed) << "wait " << c.wait;
    }
}

TEST(RandomGenerator, FollowsTheLinearCongruentialFormula) {
    // Values worked out from seed x 134775813 + 1 mod 2^32 and n x seed div 2^32.
    RandSeed = 12345;
    EXPECT_EQ(Random(100), 38);
    EXPECT_EQ(RandSeed, 1655067934u);
    EXPECT_EQ(Random(1000), 289);
    EXPECT_EQ(Random(7), 0);
    EXPECT_EQ(Random(65536), 36281);
    EXPECT_EQ(RandSeed, 2377737157u);
    RandSeed = 0xFFFFFFFFu;
    EXPECT_EQ(Random(10), 9);
    EXPECT_EQ(RandSeed, 4160191484u);
}

TEST(RandomGenerator, ReseedsFromTheClock) {
    kit::Clock::SetVirtual(true);
    kit::Clock::Advance(1234);
    Randomize();
    const std::uint32_t a = RandSeed;
    Randomize();
    EXPECT_EQ(RandSeed, a);  // same clock, same seed
    kit::Clock::Advance(1);
    Randomize();
    EXPECT_NE(RandSeed, a);
    kit::Clock::SetVirtual(false);
}

}  // namespace
