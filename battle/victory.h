#pragma once
// Victory checks, score events and the end of a mission.
#include <cstdint>

// After a player unit's move, a port capture and a repair; the caller runs EndMission when
// MissionOver is set.
void CheckVictoryNow();
// After the computer's phase; the caller runs EndMission when MissionOver is set.
void CheckVictoryAtTurnEnd();
// Books one score event; type is the unit type for events 30 and 40, else 0. Returns the change
// of PlayerProductionPoints it caused.
std::int32_t ApplyScoreEvent(std::uint8_t event, std::uint8_t type = 0);
void EndMission();
