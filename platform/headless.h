#pragma once
// Headless mode: no window, no sound card, no child processes. What would have been heard or
// started is recorded instead, so tests can check it in order.
#include <string>
#include <utility>
#include <vector>

namespace kit {

class Headless {
public:
    static bool Active();
    static void SetActive(bool on);

    // Appends one record: a kind ("sound", "music", "launch", "mail", ...) and its detail.
    static void Record(const std::string& kind, const std::string& detail);
    static const std::vector<std::pair<std::string, std::string>>& Records();
    static void ClearRecords();
};

}  // namespace kit
