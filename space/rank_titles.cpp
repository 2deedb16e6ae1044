#include "space/rank_titles.h"

#include <vector>

#include "platform/file_error.h"
#include "space/text_tables.h"
#include "state/game_state.h"

RankLine ParseRankLine(std::string_view line) {
    RankLine r;
    if (IsBlankLine(line)) return r;
    std::size_t pos = 0;
    long rank = 0;
    if (!ReadTableNumber(line, pos, rank)) {
        r.Fault = "no rank number";
        return r;
    }
    if (rank < HighestRank || rank > LowestSpaceRank) {
        r.Fault = "rank " + std::to_string(rank) + " outside " + std::to_string(HighestRank) + ".." +
                  std::to_string(LowestSpaceRank);
        return r;
    }
    r.Rank = static_cast<int>(rank);
    const std::size_t start = pos + RankSkippedChars;
    const std::string_view field = start < line.size() ? line.substr(start, RankTitleChars) : std::string_view();
    const std::size_t first = field.find_first_not_of(' '), last = field.find_last_not_of(' ');
    if (first == std::string_view::npos) {
        r.Fault = "no title after the rank number and its six characters";
        return r;
    }
    for (unsigned char c : field)
        if (c < 32 || c == 127) {
            r.Fault = "a control character in the title";
            return r;
        }
    const std::size_t after = start + RankTitleChars;
    if (after < line.size() && field.back() != ' ' && line[after] != ' ') {
        r.Fault = "a title longer than " + std::to_string(RankTitleChars) + " characters";
        return r;
    }
    r.Title = std::string(field.substr(first, last - first + 1));
    return r;
}

std::string RankFileName(std::uint8_t side) {
    if (SpaceMode) return "\\BAZE\\RANK\\1RANK.TXT";
    return "\\BAZE\\RANK\\" + std::to_string(side) + "RANK.TXT";
}

void ReadRankTitle(std::uint8_t side, std::uint8_t rank, std::string& title) {
    title.clear();
    const std::string name = RankFileName(side);
    std::vector<std::string> lines;
    try {
        lines = ReadTextTable(name);
    } catch (const kit::FileError& e) {
        TellTableFaultOnce(name, std::string(e.what()) + "; the rank titles are left empty.");
        return;
    }
    bool found = false;
    std::size_t bad = 0, firstBad = 0;
    std::string firstFault;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const RankLine r = ParseRankLine(lines[i]);
        if (!r.Fault.empty() && bad++ == 0) {
            firstBad = i + 1;
            firstFault = r.Fault;
        }
        if (!found && r.Rank != 0 && r.Rank == rank) {
            found = true;
            title = r.Title;
        }
    }
    if (bad > 0)
        TellTableFaultOnce(name,
                           TableFaultText(TextTablePath(name), firstBad, firstFault, "the line is left out", bad));
}
