// The rank title file: the bytes as BAZE/RANK/1RANK.TXT, ranks' titles read for two sides in both
// programs, and each line parsed. Whatever the bytes, a title is at most its field's
// width, trimmed, and free of control characters, and a line's title belongs to a rank in range.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/data_path.h"
#include "platform/files.h"
#include "space/rank_titles.h"
#include "space/text_tables.h"
#include "state/game_state.h"
#include "tests/fuzz/harness.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "rank_file: %s\n", what);
    std::abort();
}

void RequireCleanTitle(const std::string& t) {
    Require(t.size() <= RankTitleChars, "a title longer than its field");
    if (t.empty()) return;
    Require(t.front() != ' ' && t.back() != ' ', "a title not trimmed");
    for (unsigned char c : t) Require(c >= 32 && c != 127, "a control character in a title");
}

}  // namespace

FUZZ_HARNESS(rank_file) {
    // The reader touches no game state: the state is not cleared, and a few ranks at the ends and
    // in the middle stand for all of them.
    for (const bool space : {true, false}) {
        BeginFuzzRun(space, false);
        WriteGameFile("BAZE/RANK/1RANK.TXT", data, size);
        for (const int rank : {0, HighestRank, 2, 14, LowestSpaceRank, LowestSpaceRank + 1, 255}) {
            std::string title = "stale";
            ReadRankTitle(space && rank == 14 ? 12 : 1, static_cast<std::uint8_t>(rank), title);
            RequireCleanTitle(title);
            Require(title.empty() || (rank >= HighestRank && rank <= LowestSpaceRank), "a title for no rank");
        }
    }
    AcceptClearErrors([] {
        for (const std::string& line : ReadTextTable("\\BAZE\\RANK\\1RANK.TXT")) {
            const RankLine r = ParseRankLine(line);
            RequireCleanTitle(r.Title);
            Require(r.Title.empty() || (r.Rank >= HighestRank && r.Rank <= LowestSpaceRank), "a title for no rank");
            Require(r.Title.empty() || r.Fault.empty(), "a title from a bad line");
        }
    });
}
