#pragma once
// A timer component. It fires only from a loop (the main loop, a modal loop, or an explicit
// App::ProcessMessages), never inside a handler, and never while its own handler runs. Ticks
// that fall due while no loop runs are merged into one.
#include <cstdint>
#include <string>

#include "platform/input.h"

namespace kit {

class Form;

class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void Setup(Form* owner, std::string name, int intervalMs, bool enabled = true);

    std::string Name;
    int Tag = 0;
    NotifyHandler OnTimer;

    bool Enabled() const { return enabled_; }
    // Enabling (also again while enabled) starts a new interval from now.
    void SetEnabled(bool on);
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    Form* Owner() const { return owner_; }

    // ---- used by the loop ----
    std::int64_t DueAt() const { return due_; }
    bool Running() const { return enabled_ && interval_ > 0 && OnTimer != nullptr; }
    bool Firing() const { return firing_; }
    void Fire(std::int64_t now);

private:
    void Restart();
    Form* owner_ = nullptr;
    int interval_ = 1000;
    bool enabled_ = true;
    bool firing_ = false;
    std::int64_t due_ = 0;
};

}  // namespace kit
