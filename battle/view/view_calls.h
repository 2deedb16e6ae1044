#pragma once
// The game screen's view routines that rules call, declared in game types so a rule includes
// nothing of the kit: the strip of unit boxes, the turn line, the minimap, one unit's cell and
// the view's scroll to a unit. The game screen and the tactical view define them
// (battle/view/game_screen.h, battle/view/tactical_view.h declare some of them too).
#include "state/unit_objects.h"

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
// Scrolls the tactical view so that the unit is inside it.
void CentreViewOnUnit(UnitId id);
// Composes the unit over its position (strength bars on, plain style) and copies it to its cell
// on the map. A unit that stands on no cell (X or Y 0) is not painted.
void PaintUnitCell(UnitId id);
