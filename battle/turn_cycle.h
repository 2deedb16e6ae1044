#pragma once
// The turn cycle: the start of each player turn, the one selected unit, the automatic choice of
// the next unit after every order, and the phases that close the player's turn and run the
// computer's. There is no end-turn command: the phase ends when no own unit is left to act.
#include <cstdint>

#include "state/unit_objects.h"

// 1 while the selected unit's cell may blink; 1 while the computer's phase runs.
inline std::uint8_t BlinkEnabled = 0;
inline std::uint8_t EnemyPhaseActive = 0;

// Raises the turn number, clears the turn flags, lets the port installations act, selects the
// first unit and shows the turn report.
void StartPlayerTurn();
// The space program's turn start, which refuels the units first.
void StartPlayerTurnWithRefuel();
// Removes the selection from SelectedUnit.
void DeselectCurrentUnit();
// Marks the unit already in SelectedUnit as selected and paints it at (column, row).
void SelectCurrentUnit(int column, int row);
// Selects the nearest own unit that has not acted, or ends the player's phase.
void SelectNextUnit();
// The end of the player's phase up to the next player turn (or the end of the mission).
void RunTurnPhases();
// Scrolls the tactical view so that the unit is inside it.
void CentreViewOnUnit(UnitId id);
