#pragma once
// The turn cycle: the start of each player turn, the one selected unit, the automatic choice of
// the next unit after every order, and the phases that close the player's turn and run the
// computer's. There is no end-turn command: the phase ends when no own unit is left to act.
#include <cstdint>

#include "battle/turn_state.h"
#include "battle/view/view_calls.h"
#include "state/unit_objects.h"

// Raises the turn number, clears the turn flags, lets the port installations act, selects the
// first unit and shows the turn report.
void StartPlayerTurn();
// The start both programs' player turns share: the turn counted and its line drawn, every own
// unit's turn flag cleared and its cell painted; when the player owns installations the turn
// report is shown first, with the first installation selected. True when there are any.
bool BeginPlayerTurn();
// The space program's turn start, which refuels the units first.
void StartPlayerTurnWithRefuel();
// The player's installations (types 100..109) on the map that have not acted act on their own, in
// slot order: each is centred, makes one full turn on its cell when fullTurn is set, shows its
// radar range and passes through the move routine, which marks it as acted.
void InstallationsAct(bool fullTurn);
// Removes the selection from SelectedUnit.
void DeselectCurrentUnit();
// Marks the unit already in SelectedUnit as selected and paints it at (column, row).
void SelectCurrentUnit(int column, int row);
// The end of the player's phase up to the next player turn (or the end of the mission).
void RunTurnPhases();
