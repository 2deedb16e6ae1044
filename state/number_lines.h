#pragma once
// Lines of blank-separated decimal numbers in the shipped text tables. A bad line is reported in
// a message box and the caller goes on with what was stored.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Every run of blanks (character 32 only) becomes one blank.
std::string CollapseBlanks(std::string_view line);

// Stores the low 16 bits of the first count numbers of the line into out[0..count-1]. At the
// first missing or malformed item it shows "error DajBrojeveIzLinije_OdeljeneSpejsovima" once and
// returns; elements from that item on keep what the caller put there. out must hold count words.
void DajBrojeveIzLinije_OdeljeneSpejsovima(std::string_view line, std::uint8_t count, std::span<std::uint16_t> out);
// The same for exactly 81 numbers, with the text "error 81 DajBrojeveIzLinije_OdeljeneSpejsovima".
void DajBrojeveIzLinije81(std::string_view line, std::span<std::uint16_t, 81> out);
