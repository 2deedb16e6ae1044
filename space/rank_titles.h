#pragma once
// The rank titles of the space program's score tables and end-of-mission screen, read from a
// shipped text file below AppFolder: "\BAZE\RANK\1RANK.TXT", which every side shares (outside
// the space program side n reads "\BAZE\RANK\<n>RANK.TXT").
//
// A line holds the rank number (1, the highest, to 28), then exactly six characters that are
// skipped, then the title in the next 23 characters, trimmed of blanks; what follows the title's
// 23 characters is ignored. Lines of blanks are passed over.
//
// Rules a caller relies on:
// - A bad line is left out and the rank it names gets an empty title: no rank number, a rank
//   outside 1..28, a line that ends before its title, a title that runs on past its 23
//   characters (its last character and the next one both non-blank), a control character in the
//   title. The lines around it are read as usual.
// - A bad or missing file is told in one message naming the file (its first bad line and how many
//   more), once in the run however often the titles are asked for; a missing file gives empty
//   titles. Nothing is thrown.
// - The first line of a rank gives its title; a rank the file does not hold has an empty one.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int HighestRank = 1;
inline constexpr int LowestSpaceRank = 28;
inline constexpr std::size_t RankSkippedChars = 6;
inline constexpr std::size_t RankTitleChars = 23;

// One line of a rank file.
struct RankLine {
    int Rank = 0;       // the rank the line names, 0 when it names none
    std::string Title;  // trimmed; empty for a bad line
    std::string Fault;  // what is wrong with the line; empty for a good line or a line of blanks
};
RankLine ParseRankLine(std::string_view line);

// The game path of side n's rank file.
std::string RankFileName(std::uint8_t side);

// The title of the rank for side n, from its rank file; empty when the file holds none for it.
void ReadRankTitle(std::uint8_t side, std::uint8_t rank, std::string& title);
