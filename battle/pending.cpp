// Stand-ins for battle routines not written yet, each doing the least its callers need. Every
// pending.cpp is linked whole, so writing the real routine fails the link until its stand-in here
// is deleted.
#include "battle/ai_zones.h"
#include "battle/enemy_turn.h"
#include "battle/movement_rules.h"
#include "battle/reach.h"
#include "battle/turn_cycle.h"
#include "state/game_state.h"
#include "state/map_grid.h"
