#pragma once
// Saved games as files: fixed records of 64 bytes (62 in the space program), little-endian, in a
// fixed order: the game, the score, the losses, the campaign, its missions, the ports, the
// last-seen markers, the technology bonuses, then every unit object of both sides. The map is not
// stored: loading reads it again from the scenario's map object file.
#include <cstdint>
#include <string>
#include <vector>

#include "state/field_codec.h"
#include "state/unit_objects.h"

// The fixed records before the units, in file order: game, score, 17 loss, campaign, 16 campaign
// mission, 13 port, 30 marker and 12 technology records; the unit records follow them.
inline constexpr std::size_t LossRecordCount = 17;
inline constexpr std::size_t CampaignMissionRecordCount = 16;
inline constexpr std::size_t PortRecordCount = 13;
inline constexpr std::size_t MarkerRecordCount = 30;
inline constexpr std::size_t TechRecordCount = 12;
inline constexpr std::size_t GameRecordIndex = 0;
inline constexpr std::size_t ScoreRecordIndex = 1;
inline constexpr std::size_t FirstLossRecordIndex = 2;
inline constexpr std::size_t CampaignRecordIndex = FirstLossRecordIndex + LossRecordCount;
inline constexpr std::size_t FirstCampaignMissionRecordIndex = CampaignRecordIndex + 1;
inline constexpr std::size_t FirstPortRecordIndex = FirstCampaignMissionRecordIndex + CampaignMissionRecordCount;
inline constexpr std::size_t FirstMarkerRecordIndex = FirstPortRecordIndex + PortRecordCount;
inline constexpr std::size_t FirstTechRecordIndex = FirstMarkerRecordIndex + MarkerRecordCount;
inline constexpr std::size_t FixedSaveRecords = FirstTechRecordIndex + TechRecordCount;
static_assert(FixedSaveRecords == 91);

// The records of the game in progress, in file order, as one byte string, with the turn it is
// saved at (the turn report saves the turn before the one just begun).
std::vector<std::uint8_t> EncodeSaveGame(std::uint16_t turn);
std::vector<std::uint8_t> EncodeSaveGame();  // at TurnNumber
// Writes them to path through a temporary file renamed over it, so a failed write leaves an
// existing save whole. Raises kit::FileError naming the file, also when the game in progress
// cannot be written as records.
void WriteSaveGameFile(const std::string& path, std::uint16_t turn);
void WriteSaveGameFile(const std::string& path);  // at TurnNumber

// What is wrong with a saved game's bytes, checked before anything is restored; empty when the
// layout is whole, every field holds what its list allows (cell codes by the map decoder's own
// rules), every byte no field covers is 0, and the scenario record and map it names exist.
std::string CheckSaveGame(const std::vector<std::uint8_t>& bytes);
// Loads a saved game: the file is checked whole, the state cleared, the mission rebuilt from its
// scenario record and map, and the saved state restored over it. A game loads only when its map
// then passes the map checker (state/map_invariants.h) and it encodes again to the very bytes
// read. On any problem the game in progress is left exactly as it was and the result says what
// is wrong (naming the file); empty on success.
std::string ReadSaveGameFile(const std::string& path);

// Every record of a saved game's bytes with its fields by name, offset, width and value, in file
// order, as far as the bytes hold whole records; the unit records as far as the counts of the game
// record name them. The record names: "game", "score", "loss 0".."loss 16", "campaign",
// "campaign mission 1".."16", "port 0".."12", "marker 0".."29", "technology 1".."12",
// "unit <id>" and "companion <id>". The game in progress: ListSaveGameFields(EncodeSaveGame()).
struct SaveRecordFields {
    std::string record;
    std::vector<FieldValue> fields;
};
std::vector<SaveRecordFields> ListSaveGameFields(const std::vector<std::uint8_t>& bytes);

// The background code a unit standing on a last-seen marker's cell is saved with: the class the
// cell had before the marker, with the code's last two digits; 65000 when no marker lies on its
// cell or the unit stands over another unit. Loading puts the marker's own saved cell code back
// under the unit, so the marker reappears once the unit moves on.
std::uint16_t WreckBackground(UnitId id);

// The file name the save dialog proposes: in a campaign a prefix by nation, the mission's name,
// " T" and the turn.
std::string ProposedSaveName(std::uint16_t turn);
// The chosen file with its base name in lower case and ".sav" added when missing; the folder is
// kept as it is.
std::string SaveFileNameFor(const std::string& chosen);
