#pragma once
// The globals of one folder's list (BattleGlobals, ViewGlobals, ScreenGlobals) saved when the
// scope is made and put back when it ends, as StateScope does for state/. Make it a member of a
// fixture.
#include <memory>
#include <tuple>

template <auto List>
class GlobalsScope {
public:
    GlobalsScope() : saved_(std::make_unique<Saved>(List())) {}
    ~GlobalsScope() { List() = *saved_; }
    GlobalsScope(const GlobalsScope&) = delete;
    GlobalsScope& operator=(const GlobalsScope&) = delete;

private:
    template <typename... T>
    static std::tuple<T...> Values(const std::tuple<T&...>&);
    using Saved = decltype(Values(List()));
    std::unique_ptr<Saved> saved_;
};
