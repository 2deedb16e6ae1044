#include "state/game_state.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/messages.h"
#include "platform/clock.h"
#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/losses.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/random.h"
#include "tests/support/state_scope.h"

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
    StateScope state_;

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
        u.RecordId = 60001;
        u.X = 5;
        u.Y = 6;
        u.Name = "HOOD";
        u.InUse = 1;
        u.Background = 3700;
        u.TypeId = 60;
        u.SpeedLevel = 1;
        u.RadarLevel = 2;
        u.ArmourLevel = 3;
        u.FireLevel = 4;
        u.FifthLevel = 5;
        u.FifthValue = 6;
        UnitObjects[60400].InUse = 1;
        AiGroups[3].MemberCount = 2;
        AiGroups[3].Members[1] = 60201;
        AiGroups[3].GroupZone = 7;
        AiGroups[3].GroupTurns = 9;
        AiGroups[3].TurnsInZone = 4;
        AiGroups[3].GroupId = 0;
        TurnNumber = 12;
        SelectedUnit = 60001;
        OrderMode = 2;
        ScrollX = 5;
        ScrollY = -1;
        PlayerUnitCount = 4;
        EnemyUnitCount = 3;
        MissionScore = 300;
        PlayerNation = 3;
        EnemyNation = 2;
        MessageCode = MsgDeploymentDone;
        GroupList.Count = 2;
        GroupList.Members[49] = 60002;
        ObjectiveBlocks[1].ObjectiveKind = 3;
        ObjectiveBlocks[1].TimeLimit = 20;
        ObjectiveBlocks[2].MajorThreshold = 5;
        LossList.LossCount = 1;
        LossList.Entries[101].LossType = 40;
        WreckList[0].X = 1;
        WreckList[29].SavedClass = 555;
        PortList[0].X = 2;
        PortList[25].Owner = 1;
        PlayerProductionPoints = -50;
        EnemyProductionPoints = 400;
        MissionResult = 3;
        Difficulty = 3;
        CampaignState.CampaignName = "PACIFIC";
        CampaignState.CampaignMissions[16].Score = 99;
        CampaignState.CarriedPoints = 7;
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

// One scalar of the game state read and written as a number, whatever its width.
struct Scalar {
    std::string name;
    std::function<long long()> get;
    std::function<void(long long)> set;
};
template <typename T>
Scalar Num(const char* name, T& v) {
    return {name, [&v] { return static_cast<long long>(v); }, [&v](long long x) { v = static_cast<T>(x); }};
}
constexpr long long Kept = LLONG_MIN;  // the reset leaves the value as it was

TEST_F(GameStateReset, EachResetClearsExactlyItsOwnScalarsAndKeepsTheRest) {
    struct Case {
        Scalar scalar;
        long long afterGame;     // after ClearGameState outside a campaign
        long long afterMission;  // after ClearMissionState
    };
    const std::vector<Case> cases = {
        // The start-up settings and the game type survive both resets.
        {Num("SpaceMode", SpaceMode), Kept, Kept},
        {Num("EditionIndex", EditionIndex), Kept, Kept},
        {Num("GFINALE", GFINALE), Kept, Kept},
        {Num("MakeScenarioBase", MakeScenarioBase), Kept, Kept},
        {Num("HideUnseenEnemies", HideUnseenEnemies), Kept, Kept},
        {Num("TileSize", TileSize), Kept, Kept},
        {Num("ViewCols", ViewCols), Kept, Kept},
        {Num("ViewRows", ViewRows), Kept, Kept},
        {Num("MissionOver", MissionOver), Kept, Kept},
        // Per mission.
        {Num("TurnNumber", TurnNumber), 0, Kept},
        {Num("SelectedUnit", SelectedUnit), 0, Kept},
        {Num("OrderMode", OrderMode), 0, Kept},
        {Num("GroupMode", GroupMode), 0, Kept},
        {Num("GroupList.Count", GroupList.Count), 0, Kept},
        {Num("GroupList.Members[1]", GroupList.Members[1]), 0, Kept},
        {Num("GroupList.Members[49]", GroupList.Members[49]), 0, Kept},
        {Num("DestinationMode", DestinationMode), 0, Kept},
        {Num("DragActive", DragActive), 0, Kept},
        {Num("FlashSelected", FlashSelected), 0, Kept},
        {Num("HoverUnit", HoverUnit), 0, Kept},
        {Num("ScrollX", ScrollX), 0, Kept},
        {Num("ScrollY", ScrollY), 0, Kept},
        {Num("MapCols", MapCols), 96, Kept},
        {Num("MapRows", MapRows), 96, Kept},
        {Num("MinimapScale", MinimapScale), 0, Kept},
        {Num("MinimapOffsetX", MinimapOffsetX), 0, Kept},
        {Num("MinimapOffsetY", MinimapOffsetY), 0, Kept},
        {Num("PlayerUnitCount", PlayerUnitCount), 0, Kept},
        {Num("PlayerAircraftCount", PlayerAircraftCount), 0, Kept},
        {Num("EnemyUnitCount", EnemyUnitCount), 0, Kept},
        {Num("AiGroupCount", AiGroupCount), 0, Kept},
        {Num("AircraftToDeploy", AircraftToDeploy), 0, Kept},
        {Num("AircraftDeployMode", AircraftDeployMode), 0, Kept},
        {Num("DeployAircraftId", DeployAircraftId), 0, Kept},
        {Num("SeaZoneCount", SeaZoneCount), 0, Kept},
        {Num("MapFileCols", MapFileCols), 0, Kept},
        {Num("MapFileRows", MapFileRows), 0, Kept},
        {Num("NameCellCount", NameCellCount), 0, Kept},
        {Num("MapNumber", MapNumber), 0, Kept},
        {Num("ScenarioRecordNumber", ScenarioRecordNumber), 0, Kept},
        {Num("ScenarioId", ScenarioId), 0, Kept},
        {Num("GameLoaded", GameLoaded), 0, Kept},
        {Num("MissionSetUpDone", MissionSetUpDone), 0, Kept},
        {Num("EnemySpentPoints", EnemySpentPoints), 0, Kept},
        {Num("MessageCode", MessageCode), 0, Kept},
        {Num("MissionScore", MissionScore), 0, 0},
        {Num("EnemyNation", EnemyNation), 0, Kept},
        {Num("PlayerNation", PlayerNation), 0, 0},
        // Per game, the campaign record among it.
        {Num("PlayerProductionPoints", PlayerProductionPoints), Kept, 0},
        {Num("EnemyProductionPoints", EnemyProductionPoints), Kept, 0},
        {Num("MissionResult", MissionResult), Kept, 0},
        {Num("Difficulty", Difficulty), Kept, 2},
        {Num("CampaignNumber", CampaignState.CampaignNumber), Kept, 0},
        {Num("CampaignId", CampaignState.CampaignId), Kept, 0},
        {Num("CarriedPoints", CampaignState.CarriedPoints), Kept, 0},
        {Num("CampaignScore", CampaignState.CampaignScore), Kept, 0},
        {Num("MissionNumber", CampaignState.MissionNumber), Kept, 0},
        {Num("CampaignSpare", CampaignState.CampaignSpare), Kept, 0},
        {Num("CampaignMissions[1].Result", CampaignState.CampaignMissions[1].Result), Kept, 0},
        {Num("CampaignMissions[16].Score", CampaignState.CampaignMissions[16].Score), Kept, 0},
        {Num("CampaignMissions[16].Maximum", CampaignState.CampaignMissions[16].Maximum), Kept, 0},
        {Num("CampaignFinished", CampaignState.CampaignFinished), Kept, 0},
    };
    // Distinct values, none of them what a reset sets, so a field reset from another's is seen.
    const auto dirty = [&] {
        for (std::size_t i = 0; i < cases.size(); ++i) cases[i].scalar.set(static_cast<long long>(i) + 3);
        AppFolder = "/games/fleet";
        CampaignState.CampaignName = "ATLANTIC";
    };
    const auto check = [&](const char* reset, long long Case::*expected) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const long long want = cases[i].*expected == Kept ? static_cast<long long>(i) + 3 : cases[i].*expected;
            EXPECT_EQ(cases[i].scalar.get(), want) << cases[i].scalar.name << " after " << reset;
        }
        EXPECT_EQ(AppFolder, "/games/fleet") << reset;
    };

    for (std::uint8_t type : {1, 2}) {
        dirty();
        GameType = type;
        ClearGameState();
        check("ClearGameState", &Case::afterGame);
        EXPECT_EQ(GameType, type);
        EXPECT_EQ(CampaignState.CampaignName, "ATLANTIC");
    }

    dirty();
    GameType = 3;  // a campaign keeps the player's nation and everything else as above
    const long long nation = PlayerNation;
    ClearGameState();
    EXPECT_EQ(PlayerNation, nation);
    PlayerNation = 0;  // the one difference from the table
    check("ClearGameState in a campaign", &Case::afterGame);

    dirty();
    ClearMissionState();
    check("ClearMissionState", &Case::afterMission);
    EXPECT_TRUE(CampaignState.CampaignName.Empty());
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
