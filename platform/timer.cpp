#include "platform/timer.h"

#include "platform/app_internal.h"
#include "platform/clock.h"

namespace kit {

Timer::Timer() {
    detail::RegisterTimer(this);
    Restart();
}

Timer::~Timer() { detail::ForgetTimer(this); }

void Timer::Setup(Form* owner, std::string name, int intervalMs, bool enabled) {
    owner_ = owner;
    Name = std::move(name);
    interval_ = intervalMs;
    enabled_ = enabled;
    Restart();
}

void Timer::SetEnabled(bool on) {
    enabled_ = on;
    if (on) Restart();
}

void Timer::SetInterval(int ms) {
    interval_ = ms;
    Restart();
}

void Timer::Restart() { due_ = Clock::NowMs() + interval_; }

void Timer::Fire(std::int64_t now) {
    firing_ = true;
    due_ = now + interval_;
    ++detail::State().timerTicks;
    struct Done {
        Timer* t;
        ~Done() { t->firing_ = false; }
    } done{this};
    const NotifyHandler handler = OnTimer;
    detail::Guard(handler);
}

}  // namespace kit
