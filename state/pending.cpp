// Stand-ins for game-state routines not written yet, each doing the least its callers need. Every
// pending.cpp is linked whole, so writing the real routine fails the link until its stand-in here
// is deleted.
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"

// The space program's sprite sheets: its image lists stay empty.
void LoadSpaceSpriteSheets() {}
// The space program's sea tiles: its two sea lists stay empty.
void LoadSpaceSeaTiles() {}
// The space program's own scenario base: no scenario list is written.
void InitSpaceScenarioBase() {}
