#pragma once
// The painters' own helpers: what the cell and unit painters, the views and the game screen
// share among themselves, with the hooks the game screen sets. Rules call the painters through
// battle/view/map_painters.h, never through this header.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
// The naval painter in mode 0 in two passes, for the store of composed cells: a cell inside the
// reach or the coverage is painted short of its area edges (everything else, tints included, as
// far as the edges), then the edges and what lies over them (corner pieces outside jungle, the
// label) over that picture. PaintUnderAreaEdges returns what PaintMapPosition returns and leaves
// in underlay what PaintOverAreaEdges needs of the picture beneath; the second pass over the
// first's picture gives PaintMapPosition's pixels, whatever the neighbours; the second takes
// them as AreaNeighboursOf(x, y) gives them now.
// Both leave the canvas state as PaintMapPosition does and the cell's overlay decoded.
struct AreaNeighbours;
bool PaintsAroundAreaEdges(MapCellCode code);
std::uint16_t PaintUnderAreaEdges(MapCellCode code, int x, int y, std::vector<std::uint32_t>& underlay);
void PaintOverAreaEdges(MapCellCode code, int x, int y, const std::vector<std::uint32_t>& underlay,
                        const AreaNeighbours& around);
// The label piece of map cell (x, y), if it carries one, over what CellBitmap holds: drawn
// again after a unit so the unit never hides a place name. Nothing in the space program.
void DrawLabelPieceOver(int x, int y);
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

// ---- area marks ----

// The reach (range mark) and the sensor coverage (coverage digit) are drawn as areas: every cell
// of an area gets a light tint, and an edge runs along each side where the area ends. The edge of
// a cell depends on its eight neighbours, read from the bottom terrain codes of their cells.
// Bits of a neighbour mask: 0 north, 1 west, 2 east, 3 south, 4 north-west, 5 north-east,
// 6 south-west, 7 south-east; a neighbour off the map lies outside every area.
struct AreaNeighbours {
    std::uint8_t reach = 0;     // the neighbours inside the reach
    std::uint8_t coverage = 0;  // the neighbours with a coverage digit
    friend bool operator==(const AreaNeighbours&, const AreaNeighbours&) = default;
};
AreaNeighbours AreaNeighboursOf(int x, int y);
// What the edges drawn in cell (x, y) follow: its neighbours in the reach when it lies in the
// reach, its neighbours in the coverage when it lies in the coverage; none of either otherwise.
AreaNeighbours AreaEdgesOf(int x, int y);
// The areas of the 5 x 5 cells around a cell, read once for it and its eight neighbours: bit 0
// the reach, bit 1 the coverage, none off the map; in[dx + 2][dy + 2].
struct AreaBlock {
    std::array<std::array<std::uint8_t, 5>, 5> in{};
    bool Marked(int dx, int dy) const { return in[dx + 2][dy + 2] != 0; }
    // AreaEdgesOf the cell at (dx, dy) from the centre, for dx and dy in -1..1.
    AreaNeighbours EdgesAt(int dx, int dy) const;
};
AreaBlock AreaBlockAround(int x, int y);
// Whether cell (x, y) lies inside either area (its bottom terrain code carries a mark).
bool InMarkedArea(int x, int y);

// Cell (x, y) was copied to the tactical view as composed from the present marks: it is noted as
// shown (NoteAreaCellShown), and the neighbours in view whose edge has changed since they were
// shown are composed and copied again. CellBitmap and its canvas state are kept.
void NoteAreaCellCopied(int x, int y);
// Cell (x, y) is shown in the tactical view as composed from the present marks.
void NoteAreaCellShown(int x, int y);

// ---- unit painter ----

// CopyCellToMapView of another picture of a cell than CellBitmap.
void CopyPictureToMapView(const kit::Bitmap& cell, int px, int py);

// What DrawUnitObject draws after the unit's Background: the unit itself over what CellBitmap
// holds, nothing for a unit that is not Visible; then, with labelOver, the cell's label piece
// over the unit (the strategic view writes its names itself and passes false).
void DrawUnitOverBackground(UnitId id, bool bars, std::uint8_t style, bool labelOver = true);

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
