#pragma once
// The turn cycle's flags, which the rules below it read and set, and the one call into it that
// they make: a finished order hands on to the next unit. The turn cycle (battle/turn_cycle.h)
// defines the call and includes this header.
#include <cstdint>

// The turn cycle's flags, set by the game screen's start of a new mission (blinking on, no
// computer phase) and by the turn cycle as it goes.
struct TurnFlagsRecord {
    std::uint8_t BlinkEnabled = 0;      // 1 while the selected unit's cell may blink
    std::uint8_t EnemyPhaseActive = 0;  // 1 while the computer's phase runs
    // 1 while an order (a move, the group move) or the phases run inside a handler. The
    // fire-mode wait of the contact scan lets input through meanwhile; the map handlers, buttons
    // and timers then start no second move, selection or phase, and take only the fire order.
    std::uint8_t OrderRunning = 0;
};
inline TurnFlagsRecord TurnFlags;
inline auto& BlinkEnabled = TurnFlags.BlinkEnabled;
inline auto& EnemyPhaseActive = TurnFlags.EnemyPhaseActive;
inline auto& OrderRunning = TurnFlags.OrderRunning;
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

// Selects the nearest own unit that has not acted, or ends the player's phase.
void SelectNextUnit();
