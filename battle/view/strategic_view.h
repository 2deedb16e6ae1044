#pragma once
// The strategic view: the same paint box as the tactical view, showing more of the map with
// smaller cells. The view state is the caption of the view button sbtSTR ("STR" while the
// tactical view is shown, "TAC" while the strategic one is).
//
// One count of shown cells, StrategicSpan, rules every use of the strategic window: the cells
// painted, the scroll clamp, the shift on the way there and back, the minimap frame and the
// mapping of the mouse. So the window never claims a row it does not paint, and the last row and
// column of the map can always be brought into view.
#include <cstdint>

// The ratio of strategic to tactical cells across the view: 1.6 with 64-pixel cells, else 1.4.
double TacticalZoom();
// The strategic cell side in pixels: 40 with 64-pixel cells, 30 with 42; any other tile size
// gets TileSize / TacticalZoom, truncated (38 for 54), so the shown cells fit the view.
std::uint8_t StrategicCellSize();

// The strategic cells shown along one side: min(mapCells, Int(viewCells x TacticalZoom)).
int StrategicSpan(int viewCells, int mapCells);

struct StrategicLayout {
    int CellSize = 0;  // pixels per strategic cell
    int Cols = 0;      // cells shown across
    int Rows = 0;      // cells shown down
};
StrategicLayout StrategicGeometry(int viewCols, int viewRows, int mapCols, int mapRows);

// The smallest map side the strategic view needs for a tactical view whose smaller side is
// viewSide. Sides between the listed ones take the next larger listed side's value, sides
// below 11 that of 11 and sides above 30 that of 30.
int StrategicMapSideNeeded(int viewSide);
// Whether a map of this size is large enough for the strategic view of this view size.
bool StrategicViewAvailable(int mapCols, int mapRows, int viewCols, int viewRows);

// The view button's switch between the two views, keeping the centre of the view in place (in
// the space program with its own zoom, cell size and buttons).
void ToggleStrategicView();
// Paints the strategic view into ViewBuffer, centred, and copies it to the map paint box.
void DrawStrategicMap();

// The map cell painted under pixel (px, py) of the strategic view, false on the margin around
// the shown cells.
bool StrategicCellAt(int px, int py, int& cx, int& cy);
