// The initial forces file: every key the file seems to hold (the first numbers of its lines, a
// few of them) read for both sides, naval and space, and in a space campaign's first turn, where
// the computer's carried points upgrade its types.
#include <cstdlib>
#include <set>
#include <string>

#include "platform/data_path.h"
#include "platform/files.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/initial_forces.h"
#include "state/tech_bonus.h"
#include "state/unit_types.h"
#include "tests/fuzz/harness.h"

namespace {

// Up to three keys from the lines' first fields, and 0.
std::set<std::uint16_t> KeysOf(const std::string& path) {
    std::set<std::uint16_t> keys{0};
    for (const std::string& line : kit::ReadTextLines(path)) {
        if (keys.size() > 3) break;
        const long v = std::strtol(line.c_str(), nullptr, 10);
        if (v > 0 && v <= 65535) keys.insert(static_cast<std::uint16_t>(v));
    }
    return keys;
}

// A ship-name file whose lists 0..120 (every list a type takes names from) are there, empty.
const std::string& EmptyNameLists() {
    static const std::string text = [] {
        std::string t;
        for (int list = 0; list <= 120; ++list) t += std::to_string(list) + "\n";
        return t;
    }();
    return text;
}

}  // namespace

FUZZ_HARNESS(initial_forces) {
    for (const int variant : {0, 1, 2}) {
        const bool space = variant != 0;
        BeginFuzzRun(space);
        WriteGameFile(InitialForcesFile, data, size);
        // Names are read in campaigns; the name files hold every list without names, so units
        // get numbered names (the ship-name harness fuzzes those files).
        WriteGameFile("BAZE/IME/F30_NUSA.TXT", EmptyNameLists());
        WriteGameFile("BAZE/IME/F30_NGER.TXT", EmptyNameLists());
        FillUnitTypeTable();
        ClearTechBonus();
        PlayerNation = 1;
        EnemyNation = 2;
        GameType = variant == 2 ? 3 : 0;
        TurnNumber = 0;
        CampaignState.CarriedPoints = 95;
        std::set<std::uint16_t> keys;
        AcceptClearErrors([&] { keys = KeysOf(kit::DataPath::Resolve(InitialForcesFile)); });
        // One side after the other, as a mission's set-up reads them.
        for (const std::uint16_t key : keys)
            for (const std::uint8_t side : {0, 1})
                AcceptClearErrors([&] { ReadInitialForces(static_cast<std::uint16_t>(key - side), side); });
    }
    GameType = 0;
}
