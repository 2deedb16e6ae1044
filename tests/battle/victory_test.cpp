// Victory checks, score events and the end of a mission, over a few units and ports.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/victory.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/losses.h"
#include "state/map_objects.h"
#include "state/mission_setup.h"
#include "state/objectives.h"
#include "state/scenario_records.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

class Victory : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Headless::Start(640, 480);
        SpaceMode = 0;
        EditionIndex = 2;
        GlobalConfig.HideMenuDuringGame = {0, 0, 0};
        UnitObjects.Fill(UnitObject{});
        PortList.Fill(PortRecord{});
        ObjectiveBlocks[1] = ObjectiveBlock{};
        ObjectiveBlocks[2] = ObjectiveBlock{};
        LossList = LossListRecord{};
        CampaignState = CampaignStateRecord{};
        PlayerUnitCount = EnemyUnitCount = 0;
        MissionOver = 0;
        MissionResult = 0;
        MissionScore = 0;
        MessageCode = 0;
        PlayerProductionPoints = 0;
        Difficulty = 2;
        GameType = 2;
        TurnNumber = 1;
        MissionEndPending = 0;
    }
    void TearDown() override {
        kit::Headless::Stop();
        MissionEndPending = 0;
    }

    static void Objective(std::uint8_t kind, std::uint8_t major, std::uint8_t victory, std::uint8_t minor) {
        ObjectiveBlock& o = ObjectiveBlocks[1];
        o.ObjectiveKind = kind;
        o.MajorThreshold = major;
        o.VictoryThreshold = victory;
        o.MinorThreshold = minor;
    }
    static UnitObject& PlayerUnit(int slot, std::uint8_t type, bool acted = false) {
        UnitObject& u = UnitObjects[PlayerIdBase + slot];
        u.InUse = 1;
        u.TypeId = type;
        u.Acted = acted ? 1 : 0;
        u.X = u.Y = static_cast<std::uint8_t>(slot);
        if (slot > PlayerUnitCount) PlayerUnitCount = static_cast<std::uint8_t>(slot);
        return u;
    }
    static UnitObject& EnemyUnit(int slot, std::uint8_t type, bool acted = false) {
        UnitObject& u = UnitObjects[EnemyIdBase + slot];
        u.InUse = 1;
        u.TypeId = type;
        u.Acted = acted ? 1 : 0;
        u.X = u.Y = static_cast<std::uint8_t>(slot + 10);
        if (slot > EnemyUnitCount) EnemyUnitCount = static_cast<std::uint8_t>(slot);
        return u;
    }
    static void Port(int p, std::uint8_t owner, std::uint8_t portClass) {
        PortList[p] = PortRecord{static_cast<std::uint8_t>(p), 1, owner, owner, 0, portClass, 0};
        if (p > PortList[0].X) PortList[0].X = static_cast<std::uint8_t>(p);
    }
    static void Loss(std::uint8_t type, std::uint8_t side) {
        ++LossList.LossCount;
        LossList.Entries[LossList.LossCount] = LossEntry{type, side};
    }
    // Runs what the loop runs once no handler runs: the screens EndMission left behind.
    static void RunLoopPass() { kit::App::ProcessMessages(); }

    StateScope state_;
};

// ---- score events ----

TEST_F(Victory, UnitPricesBookPointsRoundedHalfToEven) {
    struct Case {
        std::uint8_t event;
        std::uint16_t price;
        std::uint8_t kind;
        std::int32_t points;
        int score;
    };
    const Case cases[] = {
        {30, 25, 1, 4, 2},     // 3.5 -> 4, 2.5 -> 2
        {30, 75, 1, 10, 8},    // 10.5 -> 10, 7.5 -> 8
        {30, 85, 1, 12, 8},    // 11.9 -> 12, 8.5 -> 8
        {30, 125, 3, 18, 12},  // 17.5 -> 18, 12.5 -> 12
        {30, 25, 5, 4, 0},     // no score while every computer unit must go
        {40, 25, 1, -4, 0},   {40, 75, 1, -10, 0}, {10, 0, 1, 30, 0}, {20, 0, 1, 15, 8}, {50, 0, 4, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("event " + std::to_string(c.event) + " price " + std::to_string(c.price));
        UnitTypes[60].Price = c.price;
        ObjectiveBlocks[1].ObjectiveKind = c.kind;
        PlayerProductionPoints = 100;
        MissionScore = 40;
        const std::uint8_t type = (c.event == 30 || c.event == 40) ? 60 : 0;
        EXPECT_EQ(ApplyScoreEvent(c.event, type), c.points);
        EXPECT_EQ(PlayerProductionPoints, 100 + c.points);
        EXPECT_EQ(MissionScore, 40 + c.score);
    }
}

TEST_F(Victory, TheSpaceProgramPaysItsOwnAmountsAndRoundsItsLossesHalfUp) {
    SpaceMode = 1;
    struct Case {
        std::uint8_t event;
        std::uint16_t price;
        std::uint8_t kind;
        std::int32_t points;
        int score;
    };
    const Case cases[] = {
        {10, 0, 1, 300, 0},  {20, 0, 1, 150, 8},    {50, 0, 4, 200, 0}, {30, 50, 1, 7, 1},  // a score of 0.5 goes up
        {30, 125, 1, 18, 1}, {30, 250, 1, 35, 3},    // 17.5 -> 18 (even); 2.5 -> 3 (up)
        {30, 250, 5, 35, 0}, {40, 750, 1, -11, 0},   // 10.5 -> 11 (up)
        {40, 250, 1, -4, 0}, {40, 3800, 1, -53, 0},  // 3.5 -> 4; 53.2 -> 53
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("event " + std::to_string(c.event) + " price " + std::to_string(c.price));
        UnitTypes[60].Price = c.price;
        ObjectiveBlocks[1].ObjectiveKind = c.kind;
        PlayerProductionPoints = 1000;
        MissionScore = 40;
        ApplyScoreEvent(c.event, (c.event == 30 || c.event == 40) ? 60 : 0);
        EXPECT_EQ(PlayerProductionPoints, 1000 + c.points);
        EXPECT_EQ(MissionScore, 40 + c.score);
    }
}

TEST_F(Victory, TheEndOfMissionBonusPaysResultTurnsLeftAndDifficulty) {
    struct Case {
        const char* what;
        std::uint8_t kind, result;
        std::uint16_t turn;
        std::uint8_t major, victory, minor, limit, difficulty;
        std::uint16_t before, after;
    };
    const Case cases[] = {
        {"major victory two turns early", 1, 3, 3, 5, 7, 9, 0, 2, 0, 550},
        {"victory two turns early", 1, 2, 12, 10, 14, 18, 0, 2, 0, 350},
        {"minor victory on its last turn", 1, 1, 18, 10, 14, 18, 0, 2, 0, 100},
        {"kind 3 counts turns like kind 1", 3, 3, 8, 9, 13, 17, 0, 2, 10, 535},
        {"kind 5 at its minor threshold", 5, 1, 20, 12, 16, 20, 0, 2, 0, 100},
        {"a far threshold counts each turn once", 1, 3, 10, 50, 60, 70, 0, 2, 0, 540},
        {"kind 2 at its time limit", 2, 3, 20, 3, 2, 1, 20, 2, 0, 500},
        {"kind 4 six turns before its limit", 4, 2, 10, 6, 4, 3, 16, 2, 0, 450},
        {"defeat at captain", 1, 0, 12, 10, 14, 18, 0, 2, 40, 40},
        {"defeat at admiral", 1, 0, 12, 10, 14, 18, 0, 3, 40, 90},
        {"defeat at cadet below 50", 1, 0, 12, 10, 14, 18, 0, 1, 40, 40},
        {"defeat at cadet from 50", 1, 0, 12, 10, 14, 18, 0, 1, 50, 0},
        {"major victory at cadet", 1, 3, 3, 5, 7, 9, 0, 1, 0, 500},
        {"aborted", 1, 100, 5, 10, 14, 18, 0, 2, 70, 70},
        {"the turn's low byte", 1, 3, 259, 5, 7, 9, 0, 2, 0, 550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Objective(c.kind, c.major, c.victory, c.minor);
        ObjectiveBlocks[1].TimeLimit = c.limit;
        MissionResult = c.result;
        TurnNumber = c.turn;
        Difficulty = c.difficulty;
        MissionScore = c.before;
        PlayerProductionPoints = 77;
        EXPECT_EQ(ApplyScoreEvent(ScoreMissionEnd), 0);
        EXPECT_EQ(MissionScore, c.after);
        EXPECT_EQ(PlayerProductionPoints, 77);
    }
}

// ---- the checks after a move ----

TEST_F(Victory, ObjectivesMetByATurnAreGradedAtTheirThresholdTurns) {
    // Thresholds (10, 14, 18); the objective is met in the turn of the case: the last computer
    // major port taken (kind 1), the last ship of the type sunk (kind 3), the last computer unit
    // destroyed (kind 5).
    struct Case {
        std::uint16_t turn;
        std::uint8_t result;
    };
    const Case cases[] = {{9, 3}, {10, 3}, {11, 2}, {12, 2}, {14, 2}, {15, 1}, {16, 1}, {18, 1}, {19, 0}};
    for (std::uint8_t kind : {1, 3, 5}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " turn " + std::to_string(c.turn));
            SetUp();
            Objective(kind, 10, 14, 18);
            ObjectiveBlocks[1].ObjectiveType = 56;
            ObjectiveBlocks[1].ObjectiveCount = 1;
            PlayerUnit(1, 60);
            Port(1, kind == 1 ? 1 : 2, 1);  // the computer's former major port
            Port(2, 2, 2);                  // an ordinary computer port does not count
            Loss(56, 2);
            if (kind != 5) EnemyUnit(1, 40);
            TurnNumber = c.turn;
            CheckVictoryNow();
            EXPECT_EQ(MissionOver, 1);
            EXPECT_EQ(MissionResult, c.result);
        }
    }
    SetUp();
    Objective(1, 10, 14, 18);
    PlayerUnit(1, 60);
    Port(1, 2, 1);
    TurnNumber = 9;
    CheckVictoryNow();
    EXPECT_EQ(MissionOver, 0);
}

TEST_F(Victory, EliminationCountsOnlyComputerLossesOfTheObjectiveType) {
    Objective(3, 9, 13, 17);
    ObjectiveBlocks[1].ObjectiveType = 56;
    ObjectiveBlocks[1].ObjectiveCount = 4;
    PlayerUnit(1, 60);
    TurnNumber = 13;
    Loss(56, 2);
    Loss(56, 2);
    Loss(56, 2);
    Loss(56, 1);  // the player's own ships of that type
    Loss(56, 1);
    Loss(57, 2);
    CheckVictoryNow();
    EXPECT_EQ(MissionOver, 0);
    Loss(56, 2);
    CheckVictoryNow();
    EXPECT_EQ(MissionOver, 1);
    EXPECT_EQ(MissionResult, 2);
}

TEST_F(Victory, AnEscortIsGradedByTheUnitsDeliveredAtItsThresholds) {
    // Thresholds (5, 4, 2) of delivered units; the escort ends once no escorted unit is left.
    struct Case {
        std::uint8_t delivered;
        std::uint8_t result;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 3}, {6, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("delivered " + std::to_string(c.delivered));
        SetUp();
        Objective(4, 5, 4, 2);
        ObjectiveBlocks[1].ObjectiveType = 90;
        ObjectiveBlocks[1].TimeLimit = 14;
        ObjectiveBlocks[1].ObjectiveProgress = c.delivered;
        PlayerUnit(1, 60);
        TurnNumber = 6;
        CheckVictoryNow();
        EXPECT_EQ(MissionOver, 1);
        EXPECT_EQ(MissionResult, c.result);
    }
}

TEST_F(Victory, AnEscortEndsAtTheLastMoveOfItsLastTurn) {
    Objective(4, 5, 4, 2);
    ObjectiveBlocks[1].ObjectiveType = 90;
    ObjectiveBlocks[1].TimeLimit = 14;
    ObjectiveBlocks[1].ObjectiveProgress = 4;
    PlayerUnit(1, 90, true);
    UnitObject& last = PlayerUnit(2, 60, false);
    TurnNumber = 13;
    CheckVictoryNow();
    EXPECT_EQ(MissionOver, 0);
    TurnNumber = 14;
    CheckVictoryNow();
    EXPECT_EQ(MissionOver, 0);  // one unit still to move
    last.Acted = 1;
    CheckVictoryNow();
    EXPECT_EQ(MissionOver, 1);
    EXPECT_EQ(MissionResult, 2);
}

TEST_F(Victory, DestroyingEveryComputerUnitIsGradedByTurnAndLosingEveryUnitIsADefeat) {
    Objective(5, 8, 10, 12);
    PlayerUnit(1, 60);
    UnitObject& enemy = EnemyUnit(1, 40);
    TurnNumber = 10;
    CheckVictoryNow();
    EXPECT_EQ(MissionOver, 0);
    enemy.InUse = 0;
    CheckVictoryNow();
    EXPECT_EQ(MissionOver, 1);
    EXPECT_EQ(MissionResult, 2);

    SetUp();
    Objective(1, 8, 10, 12);
    Port(1, 2, 1);
    UnitObjects[PlayerIdBase + 1].TypeId = 60;  // slot counted but sunk
    PlayerUnitCount = 1;
    MissionResult = 2;  // carried from the campaign's last mission
    CheckVictoryNow();
    EXPECT_EQ(MissionOver, 1);
    EXPECT_EQ(MissionResult, 0);
}

TEST_F(Victory, AQuitMissionIsOverAtTheNextCheck) {
    Objective(1, 10, 14, 18);
    PlayerUnit(1, 60);
    Port(1, 2, 1);
    MissionResult = 100;
    CheckVictoryNow();
    EXPECT_EQ(MissionOver, 1);
    EXPECT_EQ(MissionResult, 100);
}

TEST_F(Victory, AMissionEndedByTheCloseButtonStaysEndedThroughEveryCheck) {
    // The objective is far from met: a check that started afresh would let the mission go on.
    Objective(1, 10, 14, 18);
    PlayerUnit(1, 60);
    Port(1, 2, 1);
    EnemyUnit(1, 40);
    TurnNumber = 4;
    MissionOver = 1;
    MissionResult = 2;
    CheckVictoryNow();
    EXPECT_EQ(MissionOver, 1);
    CheckVictoryAtTurnEnd();
    EXPECT_EQ(MissionOver, 1);
    EXPECT_EQ(MissionResult, 2);
}

// ---- the check at the end of a turn ----

TEST_F(Victory, AtTurnEndATimedObjectiveEndsOnItsThresholdTurn) {
    struct Case {
        const char* what;
        std::uint8_t kind;
        std::uint16_t turn;
        bool enemyLeft;
        std::uint8_t over, result;
    };
    const Case cases[] = {
        {"port attack before its last turn", 1, 17, true, 0, 0},
        {"port attack at its last turn", 1, 18, true, 1, 0},
        {"elimination at its last turn", 3, 18, true, 1, 0},
        {"destruction before its last turn", 5, 17, false, 0, 0},
        {"destruction at its last turn, none left", 5, 18, false, 1, 1},
        {"destruction at its last turn, one left", 5, 18, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Objective(c.kind, 10, 14, 18);
        PlayerUnit(1, 60, true);
        Port(1, 2, 1);
        UnitObject& enemy = EnemyUnit(1, 40, true);
        enemy.InUse = c.enemyLeft ? 1 : 0;
        TurnNumber = c.turn;
        MissionResult = 3;
        CheckVictoryAtTurnEnd();
        EXPECT_EQ(MissionOver, c.over);
        if (c.over) {
            EXPECT_EQ(MissionResult, c.result);
        }
    }
}

TEST_F(Victory, ADefenceEndsWithTheTurnThatReachesItsLimitGradedByMajorPortsHeld) {
    struct Case {
        int held;
        std::uint8_t result;
    };
    const Case cases[] = {{3, 3}, {2, 2}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("held " + std::to_string(c.held));
        SetUp();
        Objective(2, 3, 2, 1);
        ObjectiveBlocks[1].TimeLimit = 20;
        PlayerUnit(1, 60, true);
        for (int p = 1; p <= 3; ++p) Port(p, p <= c.held ? 1 : 2, 1);
        Port(4, 1, 2);  // an ordinary port of the player does not count
        // A computer unit left without orders never acts; the limit holds all the same.
        EnemyUnit(1, 40, false);
        GameType = 3;
        MissionResult = 2;  // the campaign's last mission was won
        TurnNumber = 19;
        CheckVictoryAtTurnEnd();
        EXPECT_EQ(MissionOver, 0);
        TurnNumber = 20;
        CheckVictoryAtTurnEnd();
        EXPECT_EQ(MissionOver, 1);
        EXPECT_EQ(MissionResult, c.result);
    }
}

TEST_F(Victory, AtTurnEndAnEscortEndsAtItsLimitAndNoUnitLeftIsADefeat) {
    Objective(4, 5, 4, 2);
    ObjectiveBlocks[1].ObjectiveType = 90;
    ObjectiveBlocks[1].TimeLimit = 14;
    ObjectiveBlocks[1].ObjectiveProgress = 5;
    PlayerUnit(1, 90, true);
    TurnNumber = 13;
    CheckVictoryAtTurnEnd();
    EXPECT_EQ(MissionOver, 0);
    TurnNumber = 14;
    CheckVictoryAtTurnEnd();
    EXPECT_EQ(MissionOver, 1);
    EXPECT_EQ(MissionResult, 3);

    SetUp();
    Objective(1, 10, 14, 18);
    UnitObjects[PlayerIdBase + 1].TypeId = 60;
    PlayerUnitCount = 1;
    MissionResult = 3;
    TurnNumber = 4;
    CheckVictoryAtTurnEnd();
    EXPECT_EQ(MissionOver, 1);
    EXPECT_EQ(MissionResult, 0);
}

TEST_F(Victory, TheGradingBoundariesMoveWithTheDifficultyTheMissionWasLoadedAt) {
    // Port attack thresholds (10, 14, 18) become (12, 16, 20) for a cadet and (9, 12, 16) for an
    // admiral; a defence limit of 22 turns becomes 20 for an admiral.
    struct Case {
        std::uint8_t difficulty, kind;
        std::uint16_t turn;
        std::uint8_t over, result;
    };
    const Case cases[] = {
        {1, 1, 12, 1, 3}, {2, 1, 12, 1, 2}, {3, 1, 12, 1, 2}, {3, 1, 10, 1, 2}, {2, 1, 10, 1, 3},
        {1, 1, 20, 1, 1}, {2, 1, 20, 1, 0}, {3, 2, 20, 1, 3}, {2, 2, 20, 0, 0},
    };
    TempDataRoot root;
    GlobalConfig.DataFileSuffix.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE("difficulty " + std::to_string(c.difficulty) + " kind " + std::to_string(c.kind) + " turn " +
                     std::to_string(c.turn));
        SetUp();
        ScenarioRecord r;
        r.RecordNumber = 1;
        r.ScenarioId = 40;
        r.GameType = 2;
        r.MapNumber = 900;
        r.PlayerObjective.ObjectiveKind = c.kind;
        r.PlayerObjective.MajorThreshold = c.kind == 1 ? 10 : 5;
        r.PlayerObjective.VictoryThreshold = c.kind == 1 ? 14 : 4;
        r.PlayerObjective.MinorThreshold = c.kind == 1 ? 18 : 3;
        r.PlayerObjective.TimeLimit = c.kind == 1 ? 0 : 22;
        root.WriteBytes("BAZE/SCEN/SCENARIO2.FLS", EncodeScenarioRecord(r));
        Difficulty = c.difficulty;
        ASSERT_TRUE(LoadScenarioRecord(1));
        PlayerUnit(1, 60, true);
        for (int p = 1; p <= 5; ++p) Port(p, 1, 1);  // every major port is the player's
        TurnNumber = c.turn;
        if (c.kind == 1)
            CheckVictoryNow();
        else
            CheckVictoryAtTurnEnd();
        EXPECT_EQ(MissionOver, c.over);
        EXPECT_EQ(MissionResult, c.result);
    }
}

// ---- the end of a mission ----

TEST_F(Victory, EndMissionShowsTheVictoryMessageForPortsEliminationAndEscortOnly) {
    struct Case {
        std::uint8_t kind, result, space;
        bool message;
    };
    const Case cases[] = {{1, 3, 0, true},  {3, 1, 0, true},  {4, 2, 0, true},    {2, 3, 0, false},
                          {5, 3, 0, false}, {1, 0, 0, false}, {1, 100, 0, false}, {1, 3, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " result " + std::to_string(c.result) +
                     (c.space ? " in space" : ""));
        SetUp();
        SpaceMode = c.space;
        Objective(c.kind, 10, 14, 18);
        MissionResult = c.result;
        EndMission();
        EXPECT_EQ(MessageCode, 0);  // the screens wait until no handler runs
        RunLoopPass();
        EXPECT_EQ(MessageCode, c.message ? 3 : 0);
    }
}

TEST_F(Victory, EndMissionRunsOnceUntilItsScreensHaveRun) {
    Objective(1, 5, 7, 9);
    MissionResult = 3;
    TurnNumber = 3;
    EndMission();
    EndMission();
    EXPECT_EQ(MissionScore, 550);
    RunLoopPass();
    EXPECT_EQ(MissionEndPending, 0);

    // A step dropped unrun, as when the program closes, leaves no mark behind.
    EndMission();
    EXPECT_EQ(MissionEndPending, 1);
    kit::Headless::Stop();
    EXPECT_EQ(MissionEndPending, 0);
    kit::Headless::Start(640, 480);
}

TEST_F(Victory, ALostOrQuitCampaignMissionFinishesTheCampaign) {
    for (std::uint8_t result : {0, 100}) {
        SCOPED_TRACE("result " + std::to_string(result));
        SetUp();
        GameType = 3;
        CampaignState.CampaignId = 500;
        CampaignState.MissionNumber = 2;
        MissionResult = result;
        EndMission();
        EXPECT_EQ(CampaignState.CampaignFinished, 1);
        RunLoopPass();
    }
}

}  // namespace
