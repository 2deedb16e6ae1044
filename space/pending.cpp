// Stand-ins for space-program routines not written yet, each doing the least its callers need.
// Every pending.cpp is linked whole, so writing the real routine fails the link until its
// stand-in here is deleted.
#include "battle/turn_cycle.h"

// The space program's turn start: the naval one, without refuelling the units first.
void StartPlayerTurnWithRefuel() { StartPlayerTurn(); }
