#pragma once
// Headless mode: no window, no sound card, no child processes. The screen is an offscreen
// bitmap, the clock is virtual, and what would have been heard, started or shown in a message
// box is recorded instead, so tests can check it in order.
#include <string>
#include <utility>
#include <vector>

namespace kit {

class Headless {
public:
    // Headless mode with an offscreen screen of this size, the virtual clock on, and a fresh
    // application (no forms, no records, no scripts).
    static void Start(int width, int height);
    // Forgets the forms and scripts, leaves headless mode and the virtual clock.
    static void Stop();

    static bool Active();
    static void SetActive(bool on);

    // Appends one record: a kind ("sound", "music", "launch", "mail", "messagebox", "confirm",
    // ...) and its detail.
    static void Record(const std::string& kind, const std::string& detail);
    static const std::vector<std::pair<std::string, std::string>>& Records();
    // The details of the records of one kind, in order.
    static std::vector<std::string> RecordsOf(const std::string& kind);
    static void ClearRecords();
};

}  // namespace kit
