#include "tests/fuzz/harness.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/headless.h"
#include "state/game_state.h"
#include "tests/support/temp_data_root.h"

namespace {

std::map<std::string, FuzzHarnessFn>& Registry() {
    static std::map<std::string, FuzzHarnessFn> registry;
    return registry;
}

// One data folder for the whole process: a fresh folder per input would cost more than the
// reader. It is removed when the process ends normally.
TempDataRoot& DataRoot() {
    static TempDataRoot root;
    return root;
}

std::string RelativeOf(std::string_view gamePath) {
    std::string p(gamePath);
    std::replace(p.begin(), p.end(), '\\', '/');
    const std::size_t start = p.find_first_not_of('/');
    return start == std::string::npos ? std::string() : p.substr(start);
}

}  // namespace

FuzzHarnessRegistration::FuzzHarnessRegistration(const char* name, FuzzHarnessFn run) { Registry()[name] = run; }

std::vector<FuzzHarness> FuzzHarnesses() {
    std::vector<FuzzHarness> out;
    for (const auto& [name, run] : Registry()) out.push_back({name.c_str(), run});
    return out;
}

void BeginFuzzRun(bool space, bool clearGameState) {
    DataRoot();
    // A small headless screen: every message box a reader shows is laid out and painted on it.
    static const bool started = [] {
        kit::Headless::Start(320, 240);
        return true;
    }();
    (void)started;
    kit::Headless::SetActive(true);
    kit::Headless::ClearRecords();
    SpaceMode = space ? 1 : 0;
    EditionIndex = 2;
    if (clearGameState) ClearGameState();
}

void WriteGameFile(std::string_view gamePath, const std::uint8_t* data, std::size_t size) {
    DataRoot().WriteBytes(RelativeOf(gamePath), std::vector<std::uint8_t>(data, data + size));
}

void WriteGameFile(std::string_view gamePath, std::string_view text) {
    DataRoot().Write(RelativeOf(gamePath), std::string(text));
}

std::string FuzzDataPath(std::string_view relative) { return (DataRoot().Path() / RelativeOf(relative)).string(); }
