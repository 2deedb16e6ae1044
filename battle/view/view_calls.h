#pragma once
// The game screen's view routines that rules call, declared in game types so a rule includes
// nothing of the kit: the strip of unit boxes and the minimap. The game screen and the tactical
// view define them (battle/view/game_screen.h, battle/view/tactical_view.h declare them too).

// The strip of unit boxes below the map, with the units that have acted.
void DrawSideStrip();
// Repaints the terrain of cell (x, y) when both are non-zero and the unit at (x2, y2) when
// either is non-zero.
void PaintMinimapCells(int x, int y, int x2, int y2);
// Draws the minimap's view frame for scroll origin (x, y); drawn again at the same place it is
// erased.
void DrawMinimapViewport(int x, int y);
