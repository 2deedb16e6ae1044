#include "platform/headless.h"

namespace kit {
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

bool Headless::Active() { return State().active; }

void Headless::SetActive(bool on) { State().active = on; }

void Headless::Record(const std::string& kind, const std::string& detail) {
    State().records.emplace_back(kind, detail);
}

const std::vector<std::pair<std::string, std::string>>& Headless::Records() {
    return State().records;
}

void Headless::ClearRecords() { State().records.clear(); }

}  // namespace kit
