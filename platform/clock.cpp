#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace kit {
namespace {

constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

struct ClockState {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    // Added to real readings so that leaving virtual mode never turns time back.
    std::int64_t realOffset = 0;
    bool isVirtual = false;
    std::int64_t virtualNow = 0;
    std::int64_t tickPerRead = 0;
    Clock::IdleHook idle = nullptr;
};

ClockState& State() {
    static ClockState state;
    return state;
}

std::int64_t RealReading(const ClockState& s) {
    auto elapsed = std::chrono::steady_clock::now() - s.start;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() + s.realOffset;
}

}  // namespace

std::int64_t Clock::NowMs() {
    ClockState& s = State();
    if (!s.isVirtual) return RealReading(s);
    s.virtualNow += s.tickPerRead;
    return s.virtualNow;
}

void Clock::SetVirtual(bool on) {
    ClockState& s = State();
    if (on == s.isVirtual) return;
    std::int64_t real = RealReading(s);
    if (on) {
        if (real > s.virtualNow) s.virtualNow = real;
    } else if (s.virtualNow > real) {
        s.realOffset += s.virtualNow - real;
    }
    s.isVirtual = on;
}

bool Clock::IsVirtual() { return State().isVirtual; }

void Clock::Advance(std::int64_t ms) {
    ClockState& s = State();
    if (s.isVirtual && ms > 0) s.virtualNow += ms;
}

void Clock::SetNow(std::int64_t ms) {
    ClockState& s = State();
    if (s.isVirtual && ms > s.virtualNow) s.virtualNow = ms;
}

void Clock::SetVirtualTickPerRead(std::int64_t ms) { State().tickPerRead = ms > 0 ? ms : 0; }

void Clock::SetIdleHook(IdleHook hook) { State().idle = hook; }

void Clock::Idle() {
    if (IdleHook hook = State().idle) hook();
}

std::uint32_t Clock::TimeOfDayMs() {
    const ClockState& s = State();
    if (s.isVirtual) return static_cast<std::uint32_t>(s.virtualNow % kDayMs);

    auto now = std::chrono::system_clock::now();
    std::time_t secs = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::int64_t sinceMidnight = ((local.tm_hour * 60LL + local.tm_min) * 60LL + local.tm_sec) * 1000LL + ms;
    // A leap second may read as 60; keep within the day.
    return static_cast<std::uint32_t>(sinceMidnight % kDayMs);
}

}  // namespace kit
