#pragma once
// Saved games as files: fixed records of 64 bytes (62 in the space program), little-endian, in a
// fixed order: the game, the score, the losses, the campaign, its missions, the ports, the
// last-seen markers, the technology bonuses, then every unit object of both sides. The map is not
// stored: loading reads it again from the scenario's map object file.
#include <cstdint>
#include <string>
#include <vector>

#include "state/unit_objects.h"

// The fixed records before the units: game, score, 17 loss, campaign, 16 campaign mission,
// 13 port, 30 marker and 12 technology records.
inline constexpr std::size_t FixedSaveRecords = 91;

// The records of the game in progress, in file order, as one byte string, with the turn it is
// saved at (the turn report saves the turn before the one just begun).
std::vector<std::uint8_t> EncodeSaveGame(std::uint16_t turn);
std::vector<std::uint8_t> EncodeSaveGame();  // at TurnNumber
// Writes them to path through a temporary file renamed over it, so a failed write leaves an
// existing save whole. Raises kit::FileError naming the file.
void WriteSaveGameFile(const std::string& path, std::uint16_t turn);
void WriteSaveGameFile(const std::string& path);  // at TurnNumber

// What is wrong with a saved game's bytes, checked before anything is restored; empty when the
// layout is whole and every index in it lies in range.
std::string CheckSaveGame(const std::vector<std::uint8_t>& bytes);
// Loads a saved game: the file is checked whole, the state cleared, the mission rebuilt from its
// scenario record and map, and the saved state restored over it. On any problem the game in
// progress is left exactly as it was and the result says what is wrong (naming the file); empty
// on success.
std::string ReadSaveGameFile(const std::string& path);

// The background code a unit standing on a last-seen marker's cell is saved with, so the marker
// reappears once the unit moves on after loading; 65000 when no marker lies on its cell.
std::uint16_t WreckBackground(UnitId id);

// The file name the save dialog proposes: in a campaign a prefix by nation, the mission's name,
// " T" and the turn.
std::string ProposedSaveName(std::uint16_t turn);
// The chosen file with its base name in lower case and ".sav" added when missing; the folder is
// kept as it is.
std::string SaveFileNameFor(const std::string& chosen);
