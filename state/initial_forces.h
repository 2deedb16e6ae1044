#pragma once
// The initial forces file BAZE/TAKT.TXT: for each scenario and side a key line (scenario id, plus
// 1 for the computer) and the forces line after it, 20 groups of two (type, count) pairs.
#include <cstdint>

inline constexpr const char* InitialForcesFile = "\\BAZE\\TAKT.TXT";

// Creates the side's units (0 player, 1 computer) group by group in consecutive ids and sets the
// side's count (and AiGroupCount for the computer). A key not found creates nothing. A missing
// file, or a key line with no forces line after it, throws kit::FileError naming the file.
// Creation stops at the side's last slot (the player's 89th unit, the computer's 100th); the
// rest of the entry is reported once and dropped.
void ReadInitialForces(std::uint16_t scenarioKey, std::uint8_t side);

// The space program's campaign carry-over: the type a group's first pair is created as, given
// the budget of carried points, which it lowers by the price difference when it upgrades.
std::uint8_t UpgradeCarriedType(std::uint8_t type, std::int32_t& budget);
