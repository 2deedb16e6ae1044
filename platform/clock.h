#pragma once
// The one millisecond clock of the program. Monotonic; in virtual mode (headless runs and tests)
// time stands still until something advances it, and a wait advances it at once.
#include <cstdint>

namespace kit {

class Clock {
public:
    // Milliseconds since an arbitrary start; never runs backwards.
    static std::int64_t NowMs();

    static void SetVirtual(bool on);
    static bool IsVirtual();
    // Virtual mode only: moves time forward (negative amounts are ignored).
    static void Advance(std::int64_t ms);
    // Virtual mode only: sets the current time (never below the present reading).
    static void SetNow(std::int64_t ms);
    // Each reading of the virtual clock advances it by this much (default 0), so loops that spin
    // on the clock still end. Busy waits use it.
    static void SetVirtualTickPerRead(std::int64_t ms);

    // Called by busy waits between clock readings, so the window stays alive and what was drawn
    // is presented; it must not dispatch input. The forms half of the kit installs it.
    using IdleHook = void (*)();
    static void SetIdleHook(IdleHook hook);
    static void Idle();

    // Seconds-and-milliseconds time of day, for reseeding the random generator.
    static std::uint32_t TimeOfDayMs();
};

}  // namespace kit
