#pragma once
// The orders the player gives with the mouse on the map paint box EKR: selection, the move and
// fire orders by right click, aircraft placement, and the drag rectangle that makes a group of up
// to 49 units, which a right click then sends on with its formation kept. The handlers are
// members of TForm1 (battle/view/game_screen.h); this header holds their state and helpers.
#include <cstdint>

#include "platform/color.h"

// A pixel corner of the drag rectangle on EKR.
struct DragPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};
struct DragPoints {
    DragPoint DragStart;
    DragPoint DragEnd;
};
// Both corners, set by each press of the drag and its moves.
inline DragPoints DragCorners;
inline auto& DragStart = DragCorners.DragStart;
inline auto& DragEnd = DragCorners.DragEnd;

// The most units one drag takes into a group.
inline constexpr int GroupCapacity = 49;

// The map column (or row) of pixel p on a view with cells of size s scrolled to origin: pixels
// 1..s are the first visible cell, pixel 0 names the cell before it.
int CellOfPixel(int p, int s, int origin);

// Sends every member of GroupList toward cell (x, y), keeping the formation: the destinations
// are assigned, the orders shown for 800 ms, then the members move nearest first.
void GroupMove(int x, int y);
// The first half of GroupMove: sorts GroupList nearest to (x, y) first (equal distances keep
// their order) and gives each member its destination, its offset from the formation's centre
// kept on each axis where it stays on the map. Members' highlights are cleared.
void AssignGroupDestinations(int x, int y);
// The frame around the group's target (x, y) and one arrow per member to its destination, on
// EKR in not-xor: drawn once they show, drawn again they are gone.
void ToggleGroupOrders(int x, int y);
// A not-xor arrow on EKR from pixel (x1, y1) to (x2, y2); drawn again at the same place it is
// erased.
void DrawMoveArrow(int x1, int y1, int x2, kit::Color colour, int y2);
