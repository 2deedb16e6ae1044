#pragma once
// The painters' own helpers: what the cell and unit painters, the views and the game screen
// share among themselves, with the hooks the game screen sets. Rules call the painters through
// battle/view/map_painters.h, never through this header.
#include <cstdint>
#include <string>

#include "battle/view/map_painters.h"
#include "platform/canvas.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

// ---- hooks the game screen sets ----

// The canvas of the game screen's map paint box EKR. Null while there is no game screen: the
// painters then compose into CellBitmap and skip the copies to the screen.
inline kit::Canvas* EKRCanvas = nullptr;
// The space program's view state (the caption of the view button reads "TAC"). Unset: tactical.
inline bool (*StrategicViewShown)() = nullptr;

// ---- map cell painter ----

// Composes map cell (x, y) into CellBitmap as the views show it: terrain, a visible unit, or the
// ground under a hidden one. False, with nothing drawn, off the map or for a code that names no
// cell content.
bool ComposeMapCell(int x, int y);
// The cell painter itself, as DrawMapPosition without the store of composed cells: what the
// store composes when it has no picture to give.
std::uint16_t PaintMapPosition(MapCellCode code, std::int8_t x, std::int8_t y, std::uint8_t mode);
// Index into SeaTileImages / SeaTileLightImages for a cell.
int SeaTileIndex(int x, int y, int mode);

struct MarkerSprite {
    std::uint8_t Symbol = 0;  // drawn as SymbolImages[Symbol - 1]; 0 none
    UnitTypeId Type = 0;      // the ship type whose marker picture is drawn
};
// The last-seen marker of an object class 44..76; (0, 0) for any other class.
MarkerSprite MapObjectSprite(int objectClass);

// The main unit ids of both sides (slots 1..99), not the companions.
bool InFirstHundred(long id);

struct GridMarkSymbols {
    int Major = 0;  // SymbolImages index, 0 none
    int Minor = 0;
};
GridMarkSymbols SplitTensOnes(int mark, int mode);

// ---- unit painter ----

// What DrawUnitObject draws after the unit's Background: the unit itself over what CellBitmap
// holds, nothing for a unit that is not Visible.
void DrawUnitOverBackground(UnitId id, bool bars, std::uint8_t style);

inline constexpr int BarWidth = 3;
inline constexpr int BarPitch = 4;
inline constexpr int AircraftBarWidth = 2;
inline constexpr int AircraftBarPitch = 3;
inline constexpr int BarHeight = 2;

// The flag and type marker of a unit (only the marker in the space program).
void DrawUnitBadge(UnitId id, std::uint8_t heading);
// Position of the type marker in the cell.
kit::Point UnitSpriteOffset(UnitId id, std::uint8_t heading);
// Offset of the flag from the marker; for aircraft an absolute position in the cell.
kit::Point TypeSpriteOffset(UnitTypeId type, std::uint8_t heading);
