#pragma once
// The sentences the briefing, the scenario selection and the turn report show for a mission.
#include <cstdint>
#include <string>

// The objective sentence of a side (1 the player, 2 the computer) from its objective block;
// empty when the side has none.
std::string ObjectiveText(std::uint8_t side);
// The two lines (at most 50 characters each) of a mission condition code.
void MissionConditionText(std::uint8_t code, std::string& first, std::string& second);
