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
// The port-change text (MessageCode 101..125 liberated, 131..155 conquered) on the message form
// (target 0) or on the game screen's message panel (target 1).
void ShowPortChange(std::uint8_t target);
// Saves the game from the turn report with the turn number one lower, then hides the save button
// (target 0 also closes the message form, target 1 hides the game screen's message panel).
void SaveFromReport(std::uint8_t target);
// The message form's Tag, which the liberation text shows as the production points earned.
void SetMessageFormTag(std::int32_t tag);

// The calls of the end of a mission into the screens after it.
// Makes the main menu visible again.
void ShowMainMenu();
// Shows the end-of-mission screen modally.
void ShowMissionEndScreen();
