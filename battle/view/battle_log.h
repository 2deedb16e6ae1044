#pragma once
// The battle's calls into the game screen's battle log (the event list LBinfo), in game types.
// Nothing is written while the game screen does not exist.
#include <cstdint>
#include <string>

// A colour as the rules give it: $00BBGGRR.
inline constexpr std::uint32_t LogBlack = 0x000000, LogRed = 0x0000FF;

// Inserts a line at the top of the battle log, in its own colour.
void InsertBattleLogLine(const std::string& text, std::uint32_t colour);
