#pragma once
// The turn cycle: the start of each player turn, the one selected unit, the automatic choice of
// the next unit after every order, and the phases that close the player's turn and run the
// computer's. There is no end-turn command: the phase ends when no own unit is left to act.
#include <cstdint>

#include "state/unit_objects.h"

// 1 while the selected unit's cell may blink; 1 while the computer's phase runs.
inline std::uint8_t BlinkEnabled = 0;
inline std::uint8_t EnemyPhaseActive = 0;

// 1 while an order (a move, the group move) or the phases run inside a handler. The fire-mode
// wait of the contact scan lets input through meanwhile; the map handlers, buttons and timers
// then start no second move, selection or phase, and take only the fire order.
inline std::uint8_t OrderRunning = 0;
// Sets OrderRunning for its lifetime and puts back what was there, whichever way it is left.
class OrderRunningScope {
public:
    OrderRunningScope() : was_(OrderRunning) { OrderRunning = 1; }
    ~OrderRunningScope() { OrderRunning = was_; }
    OrderRunningScope(const OrderRunningScope&) = delete;
    OrderRunningScope& operator=(const OrderRunningScope&) = delete;

private:
    std::uint8_t was_;
};

// Raises the turn number, clears the turn flags, lets the port installations act, selects the
// first unit and shows the turn report.
void StartPlayerTurn();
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
// Selects the nearest own unit that has not acted, or ends the player's phase.
void SelectNextUnit();
// The end of the player's phase up to the next player turn (or the end of the mission).
void RunTurnPhases();
// Scrolls the tactical view so that the unit is inside it.
void CentreViewOnUnit(UnitId id);
// Composes the unit over its position (strength bars on, plain style) and copies it to its cell
// on the map. A unit that stands on no cell (X or Y 0) is not painted.
void PaintUnitCell(UnitId id);
