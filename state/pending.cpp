// Stand-ins for game-state routines not written yet, each doing the least its callers need. Every
// pending.cpp is linked whole, so writing the real routine fails the link until its stand-in here
// is deleted.
#include "state/sprite_sheets.h"

// The space program's sprite sheets: its image lists stay empty.
void LoadSpaceSpriteSheets() {}
// The space program's sea tiles: its two sea lists stay empty.
void LoadSpaceSeaTiles() {}
