#pragma once
// What the space program's two small text tables (the level chart and the rank titles) share:
// reading their lines, taking a decimal number from a line, and telling a bad file once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Each table is a few dozen short lines; a file of more than this is no such table.
inline constexpr std::uint64_t TextTableLimit = std::uint64_t(64) << 10;

// The lines of a table by its game path below AppFolder ("\BAZE\LEVEL.TXT"). A missing, unreadable
// or oversized file throws kit::FileError naming it.
std::vector<std::string> ReadTextTable(const std::string& gamePath);
// The real path of a table, for its messages.
std::string TextTablePath(const std::string& gamePath);

// A blank between items: a space or a tab.
bool IsTableBlank(char c);
// A line of blanks only (or empty).
bool IsBlankLine(std::string_view line);

// Reads a decimal number at pos after any blanks: its digits must end at a blank or the end of
// the line. False, with pos left where the item starts, when there is no such number. A number
// of more digits than any table holds reads as TableNumberTooLarge, so it fails every range.
inline constexpr long TableNumberTooLarge = 100000;
bool ReadTableNumber(std::string_view line, std::size_t& pos, long& value);

// One message for a table's bad lines: the file, the first bad line with what is wrong with it,
// what was done with it, and how many more there are.
std::string TableFaultText(const std::string& path, std::size_t firstLine, const std::string& fault,
                           const std::string& outcome, std::size_t badLines);
// Shows the text in a message box the first time a fault of the table at gamePath (below AppFolder)
// is told in this run; later ones (each paint of a screen, each row of a table) are silent.
void TellTableFaultOnce(const std::string& gamePath, const std::string& text);
