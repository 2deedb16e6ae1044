#pragma once
// The three score tables (1 death match, 2 mission, 3 campaign): files of 15 entries sorted by
// score, best first, of equal scores the older first; the rank formulas and the rank titles.
#include <cstdint>
#include <string>
#include <vector>

#include "state/checked_array.h"
#include "state/short_string.h"

struct ScoreEntry {
    ShortString<15> PlayerName;
    std::uint8_t Nation = 0;
    std::uint16_t EntryScenarioId = 0;  // a byte in the space layout
    ShortString<25> EntryTitle;
    std::uint8_t EntryGameType = 0;  // 1..3; 0 an empty entry
    std::uint16_t EntryScore = 0;
    std::uint8_t MajorVictories = 0;
    std::uint8_t Victories = 0;
    std::uint8_t MinorVictories = 0;
    std::uint8_t Rank = 0;  // 1..28, 1 the highest
};

inline constexpr int ScoreEntryCount = 15;
inline constexpr std::size_t ScoreEntrySize = 54;
inline constexpr std::size_t SpaceScoreEntrySize = 52;
inline constexpr int LowestRank = 28;

// The table last read, and the table the score screen shows.
inline CheckedArray<ScoreEntry, 1, ScoreEntryCount> ScoreEntries;
inline std::uint8_t ScoreTableNumber = 1;

std::vector<std::uint8_t> EncodeScoreEntry(const ScoreEntry& e, bool space);
ScoreEntry DecodeScoreEntry(const std::uint8_t* data, std::size_t size, bool space);

// The real path of table n's file.
std::string ScoreTableFileName(int n);
// Reads table n into ScoreEntries. A missing file is made with 15 empty entries. A damaged one
// (of another size, or not a regular file) keeps every whole entry it holds, up to 15: the file
// is renamed to "<file>.bad" (".bad2" and on when that name is taken), the table is written
// again with those entries, and the player is told, naming both files. A file that cannot be
// read at all is told once in a run, shown empty and never written over. What was wrong, naming
// the file, or empty. Nations and ranks outside their ranges read as 0, so they index no flag
// and no title. Only the first 15 entries' bytes are ever read, whatever the file's size.
std::string ReadScoreTable(int n);
// Writes ScoreEntries as table n through a temporary file renamed over it. Raises kit::FileError.
void WriteScoreTable(int n);
// Rewrites table n with 15 empty entries.
void ClearScoreTable(int n);
// The first place (1..15) of the current GameType's table whose score is lower than score; 0
// when none is, or when the table cannot be read (so nothing is written over it).
std::uint8_t FindScorePlace(std::uint16_t score);
// Inserts the finished game into table n when its score earns a place; the place, or 0. A
// mission's rank is taken against its maximum score.
std::uint8_t InsertScore(int n, const std::string& playerName, std::uint32_t missionMaxScore);

// The name as a table stores it: at most 15 characters of the 8-bit set, control characters
// dropped.
std::string CleanPlayerName(const std::string& typed);

// A mission's rank 16..28 for its score against the mission's maximum score.
std::uint8_t MissionRank(std::uint16_t score, std::uint32_t maxScore);
// A campaign's rank 1..28 for CampaignScore against the maxima of its played missions.
std::uint8_t CampaignRank();
// The title of a rank (1..28) in a navy (1..8); empty for anything else. In the space program the
// title the shared rank file gives (ReadRankTitle, space/rank_titles.h), for any side.
std::string RankTitle(int navy, int rank);
