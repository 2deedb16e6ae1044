#pragma once
// The steps of the programs' start-up that call routines of other folders, each a plain call.
// Those not written yet are stand-ins in a pending.cpp (ArmBriefingHelp in screens/pending.cpp).
namespace startup_hooks {
void EnableMusic();          // music enabled with 1
void SetUpDataFolders();     // the save and score folders into GlobalConfig
void FillUnitTypes();        // the unit-type table of the running program
void RunScenarioBaseStep();  // writes the scenario list only on the developer path
void ArmBriefingHelp();      // the space briefing's help panel shows first
}  // namespace startup_hooks
