#pragma once
// The battle log: the game screen's list box LBinfo, newest lines at the top, each line with its
// own colour, the newest 500 kept. Declared in game types so the rules can write to it; without a game screen the
// calls do nothing.
#include <cstdint>
#include <string>

// Line colours as the log stores them: 0x00BBGGRR.
inline constexpr std::uint32_t LogBlack = 0x000000;
inline constexpr std::uint32_t LogRed = 0x0000FF;
inline constexpr std::uint32_t LogBlue = 0xFF0000;
inline constexpr std::uint32_t LogGreen = 0x008000;

// The log keeps this many lines: an insert beyond it drops the oldest, at the bottom.
inline constexpr int BattleLogMaxLines = 500;

// Inserts text with its colour before line position (0 the top, 1 below the top line; a position
// past the end appends).
void InsertBattleLogLine(int position, const std::string& text, std::uint32_t colour);
// Paints the log again.
void RepaintBattleLog();
