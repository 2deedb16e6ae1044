// Stand-ins for battle routines not written yet, each doing the least its callers need. Every
// pending.cpp is linked whole, so writing the real routine fails the link until its stand-in here
// is deleted.
#include "battle/ai_zones.h"
#include "battle/combat.h"
#include "battle/contacts.h"
#include "battle/enemy_turn.h"
#include "battle/movement.h"
#include "battle/movement_rules.h"
#include "battle/reach.h"
#include "battle/turn_cycle.h"
#include "state/game_state.h"
#include "state/map_grid.h"

// The turn start: only the turn count moves on, so a later activation knows the mission has begun.
void StartPlayerTurn() { ++TurnNumber; }
// The space program's turn start with refuelling: the turn count moves on as above.
void StartPlayerTurnWithRefuel() { ++TurnNumber; }

// Turn cycle: the selection routines do nothing and the view stays where it is.
void DeselectCurrentUnit() {}
void SelectCurrentUnit(int, int) {}
void SelectNextUnit() {}
void RunTurnPhases() {}
void CentreViewOnUnit(UnitId) {}

// Movement rules: every step is allowed, no path is found and no repair is offered.
int ReachIndex(int dx, int dy) { return (dx + ReachRadius) * ReachSide + (dy + ReachRadius); }
void HeadingTo(UnitId, int, int, HeadingSteps& out, std::uint8_t, std::uint8_t, int, int) { out = HeadingSteps{}; }
bool IsOnPortCell(UnitId) { return false; }
bool IsOnMapEdge(UnitId) { return false; }
bool IsStepAllowedByHeading(int, int, int, UnitId) { return true; }
void SearchPath(UnitId, int sx, int sy, MovePathRecord& path, int, int, int) {
    path.Fill(PathStep{});
    path[0] = PathStep{static_cast<std::uint8_t>(sx), static_cast<std::uint8_t>(sy), 0};
}
int ClampToMapX(int v) { return v > MapCols ? MapCols : v < 1 ? 1 : v; }
int ClampToMapY(int v) { return v > MapRows ? MapRows : v < 1 ? 1 : v; }
std::uint8_t FindRepairSource(UnitId) { return 0; }
SpaceRepairSource SpaceFindRepairSource(UnitId) { return {}; }
void UpdateRepairButton(UnitId) {}

// The movement reach: nothing is reachable, no cell is marked or cleared.
void ComputeReach(UnitId, std::uint8_t) { ReachWindow.Fill(0); }
void RevealRadarRange(UnitId, std::uint8_t) {}

// Unit movement: the unit has acted and stays where it is.
void MoveUnitObject(UnitId id) {
    if (id != 0) UnitObjects[id].Acted = 1;
}
void ChooseMoveTarget(UnitId id) { UnitObjects[id].DestX = UnitObjects[id].DestY = 0; }
ReachableCell FindReachableCellNear(UnitId, int, int) { return {}; }
bool KeepsComputerSpacing(UnitId, int, int) { return true; }
void AnimateMoveStep(UnitId, int, int, bool, std::uint8_t, std::uint8_t, int, int, int, int) {}
void LiftUnitFromCell(UnitId, int, int, bool, std::uint8_t) {}
void PlaceUnitOnCell(UnitId, int, int, bool, bool, std::uint8_t) {}
bool IsCellOnScreen(int, int) { return false; }
int DelayByUnitType(UnitTypeId) { return 0; }
void DelayByMoveKind(std::uint8_t, UnitTypeId) {}
bool ReachedEscortTarget(UnitId) { return false; }
void DeliverEscortedUnit(UnitId) {}

// Contacts and combat: nothing is seen, no attack is allowed.
void UpdateContacts(UnitId, std::uint8_t) { NewContactFound = 0; }
bool CanFireAt(UnitId, UnitId) { return false; }
void ResolveAttack(UnitId, UnitId) {}
std::int32_t DestroyUnit(UnitId) { return 0; }
void HideSeenEnemies() {}
