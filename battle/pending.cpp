// Stand-ins for battle routines not written yet, each doing the least its callers need. Every
// pending.cpp is linked whole, so writing the real routine fails the link until its stand-in here
// is deleted.
#include "battle/ai_zones.h"
#include "battle/turn_cycle.h"
#include "state/game_state.h"

// The turn start: only the turn count moves on, so a later activation knows the mission has begun.
void StartPlayerTurn() { ++TurnNumber; }
// The space program's turn start with refuelling: the turn count moves on as above.
void StartPlayerTurnWithRefuel() { ++TurnNumber; }
// The computer opponent's zone sectors and rails: none are set up.
void SetUpAiZones() {}
