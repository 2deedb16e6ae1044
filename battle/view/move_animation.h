#pragma once
// The frames a player unit shows between two cells of a move, so ships glide and turn instead
// of jumping, and the turn on the spot before a move. Drawn straight onto the map paint box and
// erased by repainting the cells underneath; the space program has none of it.
#include <cstdint>

#include "state/unit_objects.h"

// One path step's frames: heading before the step, its direction, the unit's cell (column, row),
// the previous path entry, the second cell's cell and the new cell.
void MoveAnimation(UnitId id, int column, int row, std::uint8_t heading, std::uint8_t direction, int previousRow,
                   int previousColumn, int companionRow, int companionColumn, int newRow, int newColumn);
// Turns the unit on its cell from one heading to another, one octant per pause.
void TurnInPlace(UnitId id, std::uint8_t from, std::uint8_t to);

// The developer's trace of the animation: when set, called once a frame is on the paint box and
// before its pause, with the name of the routine that drew it. Unset in the programs.
inline void (*MoveAnimationTrace)(const char* routine) = nullptr;

// ---- the frame tables ----

// The frame a two-cell ship shows at a mild-diagonal angle (20, 70, 110, 160, 200, 250, 290 or 340
// degrees clockwise from east): image list 1 (two cells across) or 2 (two cells down) of
// TurnFrameImages and the frame within the class; any other angle gives list 0 and NoTurnFrame.
inline constexpr std::uint16_t NoTurnFrame = 60000;
struct TurnFrameRef {
    std::uint8_t List = 0;
    std::uint16_t Frame = NoTurnFrame;
};
TurnFrameRef TurnFrameSprite(int angle);
// From the drawing origin of a mild-diagonal frame back to the bow's cell, and the heading whose
// marker and flag offsets the frame uses.
struct TurnFrameShift {
    int Column = 0;
    int Row = 0;
    std::uint8_t MarkerHeading = 0;
};
TurnFrameShift TurnFrameOffset(int angle);
// A turn frame chosen by (heading before the step, direction of the step): its list and frame,
// the flags (0 or -1) that move the drawing origin a column left or a row up, and its angle (0
// for none).
struct TurnFrame {
    std::uint8_t List = 0;
    std::uint16_t Frame = NoTurnFrame;
    int ColumnFlag = 0;
    int RowFlag = 0;
    int Angle = 0;
};
TurnFrame FirstTurnFrame(std::uint8_t heading, std::uint8_t direction);
TurnFrame SecondTurnFrame(std::uint8_t heading, std::uint8_t direction);
// The frame of the diagonal list for a diagonal heading (7, 1, 3, 5 give 0..3); NoTurnFrame for
// an orthogonal heading.
std::uint16_t DiagonalFrame(std::uint8_t heading);
// The top-left pixel of a diagonal ship's 2 x 2 block from its bow cell's pixel (px, py).
struct PixelPoint {
    int x = 0;
    int y = 0;
};
PixelPoint DiagonalBlockOrigin(std::uint8_t heading, int px, int py);
// Heading 0 or 4 with direction 2 or 6, heading 2 or 6 with direction 0 or 4.
bool IsStraightQuarterTurn(std::uint8_t heading, std::uint8_t direction);
// Heading 1 or 5 with direction 3 or 7, heading 3 or 7 with direction 1 or 5.
bool IsDiagonalQuarterTurn(std::uint8_t heading, std::uint8_t direction);

// ---- drawing helpers, straight onto the map paint box ----

// The unit's ordinary picture at pixel (px, py), with a player unit's marker and flag.
void DrawUnitSpriteAt(UnitId id, int px, int py);
// A turn frame of the unit's class at pixel (px, py), with the marker and flag of its angle.
void DrawTurnFrame(UnitId id, int angle, std::uint8_t list, std::uint16_t frame, int px, int py);
// Repaints one cell of the view from the map: terrain, or the unit standing there.
void RedrawMapCell(int column, int row);
// RedrawMapCell for the 3 x 3 cells around (column, row) that are inside the view.
void RedrawCellBlock(int column, int row);
// ScrollX < column <= ScrollX + ViewCols and ScrollY < row <= ScrollY + ViewRows.
bool IsCellInsideView(int column, int row);
