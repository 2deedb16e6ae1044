#pragma once
// The pauses of a move and of an aim, by pause code and unit type: what a step, a turn on the
// spot or a gun's aim waits, through BusyWaitMs.
#include <cstdint>

#include "state/unit_types.h"

// The pause codes of movement, waited through DelayByMoveKind.
inline constexpr std::uint8_t MoveKindAnimationFrame = 10;   // DelayByUnitType
inline constexpr std::uint8_t MoveKindTurnStep = 20;         // 95 ms
inline constexpr std::uint8_t MoveKindAfterPlayerMove = 30;  // 240 ms
inline constexpr std::uint8_t MoveKindBetweenSteps = 40;     // DelayByUnitType
inline constexpr std::uint8_t MoveKindUnused = 50;           // 75 ms
inline constexpr std::uint8_t MoveKindAimStep = 60;          // 75 ms

// The pause of one animation frame or path step by unit type, in milliseconds.
int DelayByUnitType(UnitTypeId type);
// Waits the pause of a movement pause code through BusyWaitMs.
void DelayByMoveKind(std::uint8_t kind, UnitTypeId type);
