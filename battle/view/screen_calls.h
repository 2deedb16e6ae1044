#pragma once
// The game screen's calls into the mission screens around it, declared here so the battle
// includes nothing above it; screens/ defines them. The last two, which the end of a mission
// calls, are the game screen's own (battle/view/game_screen_calls.cpp).
#include <functional>

// Hides the backdrop form behind the menus, should it be shown.
void HideBackdrop();

// The screens the game screen's buttons open: the headquarters, the buy screen and the
// technology screen modally, the developer's state dump modelessly.
void ShowHeadquarters();
void ShowBuyScreen();
void ShowTechnologyScreen();
void ShowStateDump();
// The space program's game help picture (the "?" button), modally.
void ShowGameHelpPicture();
// Closes the main menu, which ends the program.
void EndProgram();

// Runs step once the outermost handler running now has returned, before any other input: the
// screens that follow a mission must not open under the old mission's handler.
void RunAfterHandler(std::function<void()> step);
// Clears the battle log, hides the game screen and closes it.
void CloseGameScreen();
