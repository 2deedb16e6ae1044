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
// The score events: every change of the player's production points and mission score in a
// mission is one of these.
inline constexpr std::uint8_t ScoreMajorPortLiberated = 10;  // a computer major port taken, never held before
inline constexpr std::uint8_t ScorePortLiberated = 20;       // an ordinary port taken, never held before
inline constexpr std::uint8_t ScoreComputerUnitLost = 30;    // a computer unit destroyed
inline constexpr std::uint8_t ScorePlayerUnitLost = 40;      // a player unit destroyed
inline constexpr std::uint8_t ScoreEscortDelivered = 50;     // an escorted unit reached its goal
inline constexpr std::uint8_t ScoreMissionEnd = 100;         // the end-of-mission bonus

// Books one score event; type is the unit type for the unit losses, else 0. Returns the change
// of PlayerProductionPoints it caused.
std::int32_t ApplyScoreEvent(std::uint8_t event, std::uint8_t type = 0);
void EndMission();
