#include "battle/victory.h"

#include <cstdint>
#include <memory>

#include "battle/messages.h"
#include "battle/view/screen_buttons.h"
#include "battle/view/screen_calls.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/losses.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/rounding.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

namespace {

ObjectiveBlock& PlayerObjective() { return ObjectiveBlocks[1]; }

// num / den rounded to the nearest integer, an exact half upwards (num >= 0, den > 0).
std::int64_t RoundHalfUp(std::int64_t num, std::int64_t den) { return (2 * num + den) / (2 * den); }

bool AnyPlayerUnitInUse() {
    for (int slot = 1; slot <= PlayerUnitCount; ++slot)
        if (UnitObjects[PlayerIdBase + slot].InUse) return true;
    return false;
}

bool AnyEnemyUnitInUse() {
    for (int slot = 1; slot <= EnemyUnitCount; ++slot)
        if (UnitObjects[EnemyIdBase + slot].InUse) return true;
    return false;
}

bool EveryPlayerUnitActed() {
    for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
        const UnitObject& u = UnitObjects[PlayerIdBase + slot];
        if (u.InUse && !u.Acted) return false;
    }
    return true;
}

bool AnyPlayerUnitOfType(int type) {
    for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
        const UnitObject& u = UnitObjects[PlayerIdBase + slot];
        if (u.InUse && u.TypeId == type) return true;
    }
    return false;
}

// The number of major ports that side holds.
int MajorPortsOf(int owner) {
    int n = 0;
    for (int p = 1; p <= PortCount(); ++p)
        if (PortList[p].PortClass == 1 && PortList[p].Owner == owner) ++n;
    return n;
}

int EnemyLossesOfType(int type) {
    const int count = LossList.LossCount < 101 ? LossList.LossCount : 101;
    int n = 0;
    for (int i = 1; i <= count; ++i)
        if (LossList.Entries[i].LossSide == 2 && LossList.Entries[i].LossType == type) ++n;
    return n;
}

// Objectives met by a turn (kinds 1, 3, 5): the earlier the turn, the greater the victory.
std::uint8_t GradeByTurn(const ObjectiveBlock& o) {
    std::uint8_t r = 0;
    if (TurnNumber <= o.MinorThreshold) {
        r = 1;
        if (TurnNumber <= o.VictoryThreshold) {
            r = 2;
            if (TurnNumber <= o.MajorThreshold) r = 3;
        }
    }
    return r;
}

// Objectives counted (kinds 2, 4): the more ports held or units delivered, the greater.
std::uint8_t GradeByCount(const ObjectiveBlock& o, int c) {
    std::uint8_t r = 0;
    if (c >= o.MinorThreshold) {
        r = 1;
        if (c >= o.VictoryThreshold) {
            r = 2;
            if (c >= o.MajorThreshold) r = 3;
        }
    }
    return r;
}

// The escort ends at the last move of its last turn, or once no unit of the escorted type is
// left to deliver.
bool EscortEnded(const ObjectiveBlock& o) {
    return (TurnNumber == o.TimeLimit && EveryPlayerUnitActed()) || !AnyPlayerUnitOfType(o.ObjectiveType);
}

// The score bonus of the end of a mission: the result, the turns left, the difficulty.
void AddEndOfMissionBonus() {
    const ObjectiveBlock& o = PlayerObjective();
    const int kind = o.ObjectiveKind;
    const int result = MissionResult;
    const auto turn = static_cast<std::uint8_t>(TurnNumber & 0xFF);
    std::uint8_t t = 0;
    if (result >= 1 && result <= 3) {
        if (kind == 1 || kind == 3 || kind == 5) {
            const std::uint8_t threshold =
                result == 1 ? o.MinorThreshold : (result == 2 ? o.VictoryThreshold : o.MajorThreshold);
            t = static_cast<std::uint8_t>(threshold - turn);
        } else if (kind == 2 || kind == 4) {
            t = static_cast<std::uint8_t>(o.TimeLimit - turn);
        }
    }
    int score = MissionScore;
    if (result == 1) score += 100;
    if (result == 2) score += 300;
    if (result == 3) score += 500;
    score += o.MajorThreshold < 47 ? 25 * t : t;
    score &= 0xFFFF;
    if (Difficulty == 1 && score >= 50) score -= 50;
    if (Difficulty == 3) score += 50;
    MissionScore = static_cast<std::uint16_t>(score);
}

std::int32_t PriceOf(std::uint8_t type) { return UnitTypes[type].Price; }

void AddScore(std::int64_t points) { MissionScore = static_cast<std::uint16_t>(MissionScore + points); }

// The space program pays its own amounts; its unit losses round an exact half upwards.
std::int32_t SpaceApplyScoreEvent(std::uint8_t event, std::uint8_t type) {
    const std::int32_t before = PlayerProductionPoints;
    switch (event) {
        case ScoreMajorPortLiberated: PlayerProductionPoints += 300; break;
        case ScorePortLiberated:
            PlayerProductionPoints += 150;
            AddScore(8);
            break;
        case ScoreComputerUnitLost:
            PlayerProductionPoints += static_cast<std::int32_t>(RoundHalfEven(PriceOf(type) * 14, 100));
            if (PlayerObjective().ObjectiveKind != 5) AddScore(RoundHalfUp(PriceOf(type), 100));
            break;
        case ScorePlayerUnitLost:
            PlayerProductionPoints -= static_cast<std::int32_t>(RoundHalfUp(PriceOf(type) * 14, 1000));
            break;
        case ScoreEscortDelivered: PlayerProductionPoints += 200; break;
        case ScoreMissionEnd: AddEndOfMissionBonus(); break;
        default: break;
    }
    ShowPointsAndScore();
    return PlayerProductionPoints - before;
}

}  // namespace

void CheckVictoryNow() {
    // A mission once ended (by a check, the headquarters or the close button) stays ended: the
    // stack that unwinds after it must not start it again or grade it anew.
    if (MissionOver) return;
    if (MissionResult == 100) {
        MissionOver = 1;
        return;
    }
    if (!AnyPlayerUnitInUse()) {
        MissionOver = 1;
        MissionResult = 0;
    }
    const ObjectiveBlock& o = PlayerObjective();
    switch (o.ObjectiveKind) {
        case 1:
            if (MajorPortsOf(2) == 0) {
                MissionOver = 1;
                MissionResult = GradeByTurn(o);
            }
            break;
        case 3:
            if (EnemyLossesOfType(o.ObjectiveType) >= o.ObjectiveCount) {
                MissionOver = 1;
                MissionResult = GradeByTurn(o);
            }
            break;
        case 4:
            if (EscortEnded(o)) {
                MissionOver = 1;
                MissionResult = GradeByCount(o, o.ObjectiveProgress);
            }
            break;
        case 5:
            if (!AnyEnemyUnitInUse()) {
                MissionOver = 1;
                MissionResult = GradeByTurn(o);
            }
            break;
        default: break;
    }
}

void CheckVictoryAtTurnEnd() {
    if (MissionOver) return;
    if (!AnyPlayerUnitInUse()) {
        MissionOver = 1;
        MissionResult = 0;
        return;
    }
    const ObjectiveBlock& o = PlayerObjective();
    switch (o.ObjectiveKind) {
        case 1:
        case 3:
            if (TurnNumber == o.MinorThreshold) {
                MissionOver = 1;
                MissionResult = 0;
            }
            break;
        case 2:
            // The defence ends with the turn that reaches the time limit. Computer units that get
            // no order in their phase never act, so waiting for every one of them to have acted
            // could keep the mission from ever ending; a limit of 0 sets none.
            if (o.TimeLimit != 0 && TurnNumber >= o.TimeLimit) {
                MissionOver = 1;
                MissionResult = GradeByCount(o, MajorPortsOf(1));
            }
            break;
        case 4:
            if (EscortEnded(o)) {
                MissionOver = 1;
                MissionResult = GradeByCount(o, o.ObjectiveProgress);
            }
            break;
        case 5:
            if (TurnNumber >= o.MinorThreshold) {
                MissionOver = 1;
                MissionResult = AnyEnemyUnitInUse() ? 0 : 1;
            }
            break;
        default: break;
    }
}

std::int32_t ApplyScoreEvent(std::uint8_t event, std::uint8_t type) {
    if (SpaceMode) return SpaceApplyScoreEvent(event, type);
    const std::int32_t before = PlayerProductionPoints;
    switch (event) {
        case ScoreMajorPortLiberated: PlayerProductionPoints += 30; break;
        case ScorePortLiberated:
            PlayerProductionPoints += 15;
            AddScore(8);
            break;
        case ScoreComputerUnitLost:
            PlayerProductionPoints += static_cast<std::int32_t>(RoundHalfEven(PriceOf(type) * 14, 100));
            if (PlayerObjective().ObjectiveKind != 5) AddScore(RoundHalfEven(PriceOf(type), 10));
            break;
        case ScorePlayerUnitLost:
            PlayerProductionPoints -= static_cast<std::int32_t>(RoundHalfEven(PriceOf(type) * 14, 100));
            break;
        case ScoreEscortDelivered: PlayerProductionPoints += 20; break;
        case ScoreMissionEnd: AddEndOfMissionBonus(); break;
        default: break;
    }
    ShowPointsAndScore();
    return PlayerProductionPoints - before;
}

void EndMission() {
    // Only one end per mission: a second call while the screens of the first are still to come
    // would pay the bonus twice and open the end-of-mission screen twice.
    if (MissionEndPending) return;
    ApplyScoreEvent(ScoreMissionEnd);
    const bool won = MissionResult >= 1 && MissionResult <= 3;
    if (GameType == 3) {
        if (MissionResult == 0 || MissionResult == 100)
            CampaignState.CampaignFinished = 1;
        else if (NextCampaignMission(CampaignState.CampaignId,
                                     static_cast<std::uint8_t>(CampaignState.MissionNumber + 1)) == 0)
            CampaignState.CampaignFinished = 1;
        if (won) RecordCampaignMission();
    }
    const int kind = PlayerObjective().ObjectiveKind;
    const bool victoryText = !SpaceMode && won && (kind == 1 || kind == 3 || kind == 4);
    const bool showMenu = !SpaceMode && ForEdition(GlobalConfig.HideMenuDuringGame);
    // The screens run once the handler that ended the mission has returned, so nothing of the
    // old mission runs on under them or on the next mission's state. Should the step be dropped
    // unrun (the program closing), the mark goes with it.
    MissionEndPending = 1;
    const std::shared_ptr<void> pending(nullptr, [](void*) { MissionEndPending = 0; });
    RunAfterHandler([pending, victoryText, showMenu] {
        MissionEndPending = 0;
        if (victoryText) ShowGameMessage(MsgVictory);
        if (showMenu) ShowMainMenu();
        CloseGameScreen();
        ShowMissionEndScreen();
    });
}
