#pragma once
// The game screen's view routines that rules call, declared in game types so a rule includes
// nothing of the kit: the strip of unit boxes, the turn line and the minimap. The game screen and the tactical
// view define them (battle/view/game_screen.h, battle/view/tactical_view.h declare them too).

// The strip of unit boxes below the map, with the units that have acted.
void DrawSideStrip();
// The side panel's turn line: the turn number and the production points, drawn at once.
void DrawTurnLine();
// Repaints the terrain of cell (x, y) when both are non-zero and the unit at (x2, y2) when
// either is non-zero.
void PaintMinimapCells(int x, int y, int x2, int y2);
// Draws the minimap's view frame for scroll origin (x, y); drawn again at the same place it is
// erased.
void DrawMinimapViewport(int x, int y);
