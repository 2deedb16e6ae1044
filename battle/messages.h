#pragma once
// The battle's calls into the message form of the mission screens: declared here in game
// types, so the rules include nothing above battle/; the screens define them.
#include <cstdint>

// Sets MessageCode to code and shows the message form modally (closing it first should it be
// open).
void ShowGameMessage(std::uint8_t code);
// The turn report and the nation flag on the message form (target 0) or on the game screen's
// message panel (target 1).
void ShowTurnReport(std::uint8_t target);
void DrawNationFlag(std::uint8_t target);
