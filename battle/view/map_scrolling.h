#pragma once
// Edge scrolling of the tactical view, one column or row per tick of T1SKROL, and the blink of the
// selected unit. The handlers are members of TForm1 (battle/view/game_screen.h).
#include <cstdint>

// 1 left, 2 right, 3 up, 4 down: set by the edge strips, read by the scroll timer.
inline std::uint8_t ScrollDirection = 0;
// Toggled by each blink tick.
inline std::uint8_t BlinkPhase = 0;

// Shifts the view at origin (scrollX, scrollY) by one cell in place and paints only the cells it
// exposes (the full repaint's back buffer is not needed for one line):
// dx is -1 (left), ViewCols (right) or 0, dy is -1 (up), ViewRows (down) or 0. The caller moves
// ScrollX or ScrollY afterwards.
void ScrollMapStep(int scrollX, int scrollY, int dx, int dy);
