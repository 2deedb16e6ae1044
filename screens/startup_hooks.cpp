#include "screens/startup_hooks.h"

#include "state/data_folders.h"
#include "state/game_state.h"
#include "state/scenario_records.h"
#include "state/sound_effects.h"
#include "state/unit_types.h"

namespace startup_hooks {
void EnableMusic() { SetMusicEnabled(1); }
void SetUpDataFolders() { ::SetUpDataFolders(); }
void FillUnitTypes() { FillUnitTypeTable(); }
void RunScenarioBaseStep() {
    if (SpaceMode) {
        InitSpaceScenarioBase();
        return;
    }
    InitScenarioBase();
}
}  // namespace startup_hooks
