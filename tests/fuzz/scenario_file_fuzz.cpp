// The scenario list file: the bytes as the file of fixed-size records, naval and space layouts,
// read whole and record by record.
#include "state/scenario_records.h"
#include "tests/fuzz/harness.h"

FUZZ_HARNESS(scenario_file) {
    for (const bool space : {false, true}) {
        BeginFuzzRun(space);
        WriteGameFile(ScenarioFileName(), data, size);
        AcceptClearErrors([] { ReadScenarioFile(); });
        AcceptClearErrors([] {
            ScenarioRecord r;
            for (std::size_t n = 0; n <= 3; ++n) ReadScenarioRecord(n, r);
        });
    }
}
