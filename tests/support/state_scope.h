#pragma once
// Every game global of state/ saved when the scope is made and put back when it ends, from the
// one list in state/game_globals.h. Make it a member of a fixture: a test may then change any
// global, and the next test starts from what was there before.
#include "state/game_globals.h"

class StateScope {
public:
    StateScope() = default;
    ~StateScope() { saved_.Restore(); }
    StateScope(const StateScope&) = delete;
    StateScope& operator=(const StateScope&) = delete;

private:
    GameStateSnapshot saved_;
};
