#include "screens/startup_hooks.h"

// Not built yet: each of these becomes a call into its own piece as that piece lands.
namespace startup_hooks {
void EnableMusic() {}
void SetUpDataFolders() {}
void FillUnitTypes() {}
void RunScenarioBaseStep() {}
void ArmBriefingHelp() {}
}  // namespace startup_hooks
