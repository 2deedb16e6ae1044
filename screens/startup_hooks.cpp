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
    if (SpaceMode) return;  // Not built yet: the space program's own scenario base
    InitScenarioBase();
}
// Not built yet: the space briefing's help panel (with the briefing screen).
void ArmBriefingHelp() {}
}  // namespace startup_hooks
