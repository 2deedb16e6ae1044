#pragma once
// The tactical map view (a window of ViewCols x ViewRows cells in the paint box EKR) and the
// minimap of the whole map in SMPBox with the frame of the part in view.
#include <cstdint>
#include <string>

#include "battle/view/view_marks.h"
#include "platform/color.h"

// Repaints the whole view on EKR, then puts the transient marks back over it. The cells come
// from the store of composed cells (battle/view/composed_cells.h) and are copied straight onto
// EKR, with the pixels a pass through ViewBuffer would give; ViewBuffer is left to the
// strategic view.
void RedrawTacticalMap();
// The same, putting the marks back over each cell as it is painted (CopyCellToMapView).
void DrawTacticalMap();

// Sets MinimapScale and the offsets inside the 200 x 200 minimap area and places SMPBox.
void PlaceMinimap();
// Paints the whole minimap and the view frame.
void DrawMinimap();
// Repaints the terrain of cell (x, y) when both are non-zero and the unit at (x2, y2) when
// either is non-zero.
void PaintMinimapCells(int x, int y, int x2, int y2);
// A click at pixel (x, y) of SMPBox: recentres the view there.
void MinimapClick(int x, int y);
// Draws the view frame for scroll origin (x, y); drawn again at the same place it is erased.
void DrawMinimapViewport(int x, int y);

// The minimap's scale for a map whose larger side is m: the size table, and for sizes outside
// it the largest of 4, 3, 2 pixels per cell that keeps the map inside the 200-pixel area.
std::uint8_t MinimapScaleFor(int m);
// Land colour of the minimap for a scenario's land tile set text ("1", "2", "6", other).
kit::Color MinimapLandColor(const std::string& landTileSet);

// The marks shown on the minimap (its view frame), put back over cells repainted under them.
inline ViewMarks MinimapMarks;
