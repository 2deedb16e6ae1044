#pragma once
// A scenario chosen from its record as the selection screen chooses it: the game type, the
// record, its code, both sides and the map, at a difficulty, ready for StartMissionSetUp.
#include <cstdint>

#include "state/game_state.h"
#include "state/scenario_records.h"

inline void ChooseScenario(const ScenarioRecord& r, std::uint8_t difficulty = 2) {
    GameType = r.GameType;
    ScenarioRecordNumber = r.RecordNumber;
    ScenarioId = r.ScenarioId;
    PlayerNation = r.PlayerNation;
    EnemyNation = r.EnemyNation;
    MapNumber = r.MapNumber;
    Difficulty = difficulty;
}
