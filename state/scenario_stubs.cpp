#include "state/scenario_records.h"

// Not built yet: the naval scenario definitions fill ScenarioTable for EditionIndex here.
void BuildScenarioTable() {}
