#pragma once
// Saved games: the writer asks for a file in the message form's save dialog, the reader in the
// main menu's open dialog.

// Writes the game in progress; a cancelled dialog writes nothing. A failed write raises
// kit::FileError naming the file.
void WriteSaveGame();
// Reads a saved game over the game state; false when the player chose no file.
bool ReadSaveGame();
