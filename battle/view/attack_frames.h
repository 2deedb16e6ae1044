#pragma once
// What the contact and combat rules show on the game screen, in game types: map cells repainted
// and put on the map view, the explosion frames over a unit's cell and the fire-mode wait for
// the player's click. Without a game screen they do nothing.
#include <cstdint>

#include "state/unit_objects.h"

// Composes cell (x, y) as the map shows it (the unit on top when visible, else the terrain under
// it) and puts it on the map view when the cell is in view.
void RepaintMapCell(int x, int y);
// Composes the unit over its cell with DrawUnitObject(mode, id, bars on) and puts it on the map
// view at the unit's cell when in view; mode 1 and 2 are the sinking pictures.
void PutUnitOnMap(UnitId id, std::uint8_t mode);
// The same with explosion picture `picture` drawn over the unit. A picture beyond the explosion
// list shows its last picture; an empty list shows the plain unit.
void PutExplosionOnMap(UnitId id, int picture);
// The map paint box's brush made solid, as the attack display wants it.
void SetMapBrushSolid();

// True while the player can answer the fire mode: the game screen is shown and the program has
// not been told to end (its window closed).
bool FireModeCanWait();
// The fire-mode wait: sleeps until the player's next input or a timer and handles it. It returns
// at once when FireModeCanWait is false.
void WaitForPlayerInput();
// The game screen's headquarters button, disabled during the fire mode.
void SetHQButtonEnabled(bool enabled);
