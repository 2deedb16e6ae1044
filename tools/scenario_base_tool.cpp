// Writes the scenario list file of one naval edition, or of the space program, by running the
// program's own scenario-base step on the developer path (GFINALE 0, MakeScenarioBase 1).
//   scenario_base_tool <data folder> <edition 0..2>
//   scenario_base_tool <data folder> space
// The file is BAZE/SCEN/SCENARIO<edition><suffix>.FLS, or BAZE/SCEN/SCENARIO.FLS for the space
// program, under the data folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/data_path.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "screens/startup.h"
#include "state/game_state.h"
#include "state/scenario_records.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: scenario_base_tool <data folder> <edition 0..2 | space>\n");
        return 2;
    }
    const std::string edition = argv[2];
    const bool space = edition == "space";
    if (edition != "0" && edition != "1" && edition != "2" && !space) {
        std::fprintf(stderr, "scenario_base_tool: edition must be 0, 1, 2 or space\n");
        return 2;
    }
    // A build step has no screen: the developer texts the step shows are recorded and printed.
    kit::Headless::SetActive(true);
    try {
        std::filesystem::create_directories(argv[1]);
        // The program takes its data folder from the current folder.
        std::filesystem::current_path(argv[1]);
        kit::DataPath::SetRoot(std::filesystem::current_path().string());
        if (space) {
            StartUpQuorvex();
            GFINALE = 0;
            InitSpaceScenarioBase();
        } else {
            StartUpMarvesh(static_cast<std::uint8_t>(edition[0] - '0'));
            GFINALE = 0;
            MakeScenarioBase = 1;
            InitScenarioBase();
        }
        const std::string path = kit::DataPath::Resolve(ScenarioFileName());
        for (const std::string& m : kit::Headless::RecordsOf("messagebox"))
            std::fprintf(stderr, "scenario_base_tool: %s\n", m.c_str());
        std::printf("%s: %zu records\n", path.c_str(), kit::RecordCount(path, ScenarioRecordSizeFor(space)));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "scenario_base_tool: %s\n", e.what());
        return 1;
    }
    return 0;
}
