#include "platform/headless.h"

#include "platform/app.h"
#include "platform/app_internal.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/driver.h"

namespace kit {
namespace detail {
void SetHeadlessDesktop(int w, int h);
}

namespace {

struct HeadlessState {
    bool active = false;
    std::vector<std::pair<std::string, std::string>> records;
};

HeadlessState& State() {
    static HeadlessState state;
    return state;
}

}  // namespace

void Headless::Start(int width, int height) {
    App::Shutdown();
    Driver::Reset();
    State().active = true;
    State().records.clear();
    Clock::SetVirtual(true);
    Display::SetHeadlessModes({});
    detail::SetHeadlessDesktop(width, height);
    detail::SetScreenSize(width, height);
}

void Headless::Stop() {
    App::Shutdown();
    Driver::Reset();
    Display::SetHeadlessModes({});
    State().active = false;
    State().records.clear();
    Clock::SetVirtual(false);
}

bool Headless::Active() { return State().active; }

void Headless::SetActive(bool on) { State().active = on; }

void Headless::Record(const std::string& kind, const std::string& detail) {
    State().records.emplace_back(kind, detail);
}

const std::vector<std::pair<std::string, std::string>>& Headless::Records() { return State().records; }

std::vector<std::string> Headless::RecordsOf(const std::string& kind) {
    std::vector<std::string> out;
    for (const auto& [k, d] : State().records)
        if (k == kind) out.push_back(d);
    return out;
}

void Headless::ClearRecords() { State().records.clear(); }

}  // namespace kit
