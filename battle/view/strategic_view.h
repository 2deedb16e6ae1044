#pragma once
// The strategic view: the same paint box as the tactical view, with smaller cells.
#include <cstdint>

// The ratio of strategic to tactical cells across the view.
double TacticalZoom();
std::uint8_t StrategicCellSize();
// Whether a map of this size is large enough for the strategic view of this view size.
bool StrategicViewAvailable(int mapCols, int mapRows, int viewCols, int viewRows);
// The view button's click: switches between the two views.
void ToggleStrategicView();
// Paints the strategic view into ViewBuffer and copies it to the map paint box.
void DrawStrategicMap();
