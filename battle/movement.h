#pragma once
// One unit's order for the turn, for the player and the computer alike: the target cell toward
// the destination, the path, the steps with their sound, animation and pauses, both cells of a
// two-cell ship kept consistent, then the checks that follow every move.
#include <cstdint>

#include "battle/move_pauses.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

// Carries out the unit's order for this turn (an id of 0 does nothing); the unit has acted
// afterwards, whether it moved or not.
void MoveUnitObject(UnitId id);
// Replaces DestX, DestY by this turn's reachable target, or (0, 0) when there is none.
void ChooseMoveTarget(UnitId id);
struct MoveTarget {
    int Column = 0;
    int Row = 0;
};
// This turn's target before the reach is asked: the destination when it lies within Speed of
// the unit, else the point on the edge of that box toward it.
MoveTarget TargetTowardDestination(UnitId id);
struct ReachableCell {
    std::uint8_t Column = 0;
    std::uint8_t Row = 0;
    std::uint8_t Ring = 0;
};
// The reachable cell nearest to (column, row); (0, 0, 0) for none.
ReachableCell FindReachableCellNear(UnitId id, int column, int row);
// False when a computer unit would end its move next to another computer unit.
bool KeepsComputerSpacing(UnitId id, int column, int row);
// The steps of MovePath entries 1..n, with the move sound, the turn on the spot and the pauses
// between the steps.
void MoveAlongPath(UnitId id, int n);
// What follows every order, moved or not: contact scan, pause, port checks, escort delivery,
// the destination cleared, the victory check and the next unit's selection.
void RunMoveChecks(UnitId id);
// One path step from the unit's cell (column, row); previous is path entry i - 1, new entry i.
void AnimateMoveStep(UnitId id, int column, int row, bool last, std::uint8_t heading, std::uint8_t direction,
                     int previousRow, int previousColumn, int newRow, int newColumn);
// Takes the unit (or its second cell) off a cell and repaints what lies beneath.
void LiftUnitFromCell(UnitId id, int column, int row, bool companion, std::uint8_t direction);
// Puts the unit (or its second cell) on a cell over what is there.
void PlaceUnitOnCell(UnitId id, int column, int row, bool last, bool companion, std::uint8_t direction);
// ScrollX <= column <= ScrollX + ViewCols and ScrollY <= row <= ScrollY + ViewRows.
bool IsCellOnScreen(int column, int row);
// The escort objective: the escorted unit stands on its objective port.
bool ReachedEscortTarget(UnitId id);
// The escorted unit arrives and leaves the map for the rest of the mission.
void DeliverEscortedUnit(UnitId id);
