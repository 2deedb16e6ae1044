#pragma once
// Saved games: the writer asks for a file in the message form's save dialog, the reader in the
// main menu's open dialog.

#include <cstdint>

// Writes the game in progress as saved at turn (the turn report saves the turn before the one
// just begun; the game's own turn stays as it is while the dialog is up). A cancelled dialog
// writes nothing. A failed write raises kit::FileError naming the file.
void WriteSaveGame(std::uint16_t turn);
// Reads a saved game over the game state; false when the player chose no file.
bool ReadSaveGame();
