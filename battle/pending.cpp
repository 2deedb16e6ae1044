// Stand-ins for battle routines not written yet, each doing the least its callers need. Every
// pending.cpp is linked whole, so writing the real routine fails the link until its stand-in here
// is deleted.
#include "battle/ai_zones.h"
#include "battle/combat.h"
#include "battle/contacts.h"
#include "battle/enemy_turn.h"
#include "battle/movement_rules.h"
#include "battle/reach.h"
#include "battle/turn_cycle.h"
#include "state/game_state.h"
#include "state/map_grid.h"

// Contacts and combat: nothing is seen, no attack is allowed.
void UpdateContacts(UnitId, std::uint8_t) { NewContactFound = 0; }
bool CanFireAt(UnitId, UnitId) { return false; }
void ResolveAttack(UnitId, UnitId) {}
std::int32_t DestroyUnit(UnitId) { return 0; }
void HideSeenEnemies() {}
