#pragma once
// The turn cycle: the start of each player turn, the selection of units and the phases.
#include <cstdint>

// Raises the turn number, clears the turn flags, lets the port installations act, selects the
// first unit and shows the turn report.
void StartPlayerTurn();
// The space program's turn start, which refuels the units first.
void StartPlayerTurnWithRefuel();
