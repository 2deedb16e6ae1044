#pragma once
// Victory checks, score events and the end of a mission. MissionOver, once a check (or the
// headquarters' quit, or the close button) has set it, stays set for the rest of the mission; the
// checks then change nothing. EndMission books the end at once and leaves its screens (the
// victory message, closing the game screen, the end-of-mission screen) to run after the handler
// that ended the mission has returned.
#include <cstdint>

// 1 from EndMission until its screens run: a second EndMission meanwhile does nothing.
inline std::uint8_t MissionEndPending = 0;

// After a player unit's move, a port capture and a repair; the caller runs EndMission when
// MissionOver is set.
void CheckVictoryNow();
// After the computer's phase; the caller runs EndMission when MissionOver is set.
void CheckVictoryAtTurnEnd();
// Books one score event; type is the unit type for events 30 and 40, else 0. Returns the change
// of PlayerProductionPoints it caused.
std::int32_t ApplyScoreEvent(std::uint8_t event, std::uint8_t type = 0);
void EndMission();
