#pragma once
// The map painters: one map position, or one unit over its position, composed into CellBitmap,
// which the views then copy to the screen.
#include <array>
#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "state/checked_array.h"
#include "state/map_grid.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

// ---- hooks the game screen sets ----

// The canvas of the game screen's map paint box EKR. Null while there is no game screen: the
// painters then compose into CellBitmap and skip the copies to the screen.
inline kit::Canvas* EKRCanvas = nullptr;
// The space program's view state (the caption of the view button reads "TAC"). Unset: tactical.
inline bool (*StrategicViewShown)() = nullptr;

// ---- map cell painter ----

// One neighbour of a cell that may hold the ship whose corner piece lies in the cell.
struct CornerNeighbour {
    std::int8_t dx = 0;
    std::int8_t dy = 0;
    std::uint8_t half = 0;  // 1 the ship's main cell, 2 its companion's
};
// CornerNeighbours[corner 1..4][1..2]: where to look for the ship, in this order.
using CornerNeighbourTable = CheckedArray<CheckedArray<CornerNeighbour, 1, 2>, 1, 4>;
extern const CornerNeighbourTable CornerNeighbours;

// Composes map position (x, y) with terrain code into CellBitmap; mode 0 tactical, 1 strategic.
// Returns 1 when anything beyond sea and coverage shading was drawn, else 0. The space program
// ignores mode (it reads StrategicViewShown) and returns 0.
std::uint16_t DrawMapPosition(MapCellCode code, std::int8_t x, std::int8_t y, std::uint8_t mode);

// Index into SeaTileImages / SeaTileLightImages for a cell.
int SeaTileIndex(int x, int y, int mode);

struct MarkerSprite {
    std::uint8_t Symbol = 0;   // drawn as SymbolImages[Symbol - 1]; 0 none
    UnitTypeId Type = 0;       // the ship type whose marker picture is drawn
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

// The space program's station-name cells: the two lines of a station's place name.
void SpacePlaceName(std::uint8_t station, std::string& first, std::string& second);

// ---- unit painter ----

inline constexpr int BarWidth = 3;
inline constexpr int BarPitch = 4;
inline constexpr int AircraftBarWidth = 2;
inline constexpr int AircraftBarPitch = 3;
inline constexpr int BarHeight = 2;

// Composes unit id over its position into CellBitmap. mode as DrawMapPosition; bars draws the
// strength bars and the highlight square; style 0 plain, 1 blended 50 %, 2 blended 25 %. The
// space program always draws bars and plainly.
void DrawUnitObject(std::uint8_t mode, UnitId id, bool bars = true, std::uint8_t style = 0);
// The strength bars at offset (x, y): on CellBitmap when onCell, else straight on EKR.
void DrawStrengthBars(UnitId id, std::uint8_t heading, int x, bool onCell, int y);
// The flag and type marker of a unit (only the marker in the space program).
void DrawUnitBadge(UnitId id, std::uint8_t heading);
// Position of the type marker in the cell.
kit::Point UnitSpriteOffset(UnitId id, std::uint8_t heading);
// Offset of the flag from the marker; for aircraft an absolute position in the cell.
kit::Point TypeSpriteOffset(UnitTypeId type, std::uint8_t heading);

// Adds (remove false) or removes the corner pieces of a diagonal two-cell ship in its two corner
// cells (UpdateCornerPieces, battle/corner_pieces.h) and repaints those cells on EKR.
void RedrawUnitWithNeighbours(UnitId id, bool remove);

// Copies CellBitmap to EKR at pixel (px, py), keeping the transient marks shown there intact.
void CopyCellToMapView(int px, int py);
