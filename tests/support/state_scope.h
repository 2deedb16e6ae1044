#pragma once
// Every game global of state/ saved when the scope is made and put back when it ends, from the
// one list in state/game_globals.h. Make it a member of a fixture: a test may then change any
// global, and the next test starts from what was there before.
#include <memory>
#include <tuple>

#include "state/game_globals.h"

class StateScope {
public:
    StateScope() : saved_(std::make_unique<Saved>(GameGlobals())) {}
    ~StateScope() { GameGlobals() = *saved_; }
    StateScope(const StateScope&) = delete;
    StateScope& operator=(const StateScope&) = delete;

private:
    template <typename... T>
    static std::tuple<T...> Values(const std::tuple<T&...>&);
    using Saved = decltype(Values(GameGlobals()));
    std::unique_ptr<Saved> saved_;  // a few hundred kilobytes: the map layers and unit tables
};
