// The score tables: the bytes as a table file of the naval layout (54-byte entries) and of the
// space layout (52-byte entries), read, mended when damaged, a finished game inserted and every
// entry's rank title looked up. Whatever the bytes, the table read holds only entries in range,
// a mended file is a whole table that reads back the same without a word, and the damaged bytes
// are kept beside it unchanged.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "platform/headless.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/scenario_records.h"
#include "state/score_tables.h"
#include "tests/fuzz/harness.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "score_table: %s\n", what);
    std::abort();
}

// Every entry of ScoreEntries, as the screen would index its flag and title with it.
void RequireEntriesInRange() {
    for (int i = 1; i <= ScoreEntryCount; ++i) {
        const ScoreEntry& e = ScoreEntries[i];
        Require(e.Nation <= NationCount(), "a nation out of range was read");
        Require(e.Rank <= LowestRank, "a rank out of range was read");
        Require(e.EntryGameType <= 3, "a game type out of range was read");
        Require(e.PlayerName.Str().size() <= 15 && e.EntryTitle.Str().size() <= 25, "a string beyond its capacity");
        (void)RankTitle(e.Nation, e.Rank);
    }
}

std::vector<std::uint8_t> TableImage() {
    std::vector<std::uint8_t> out;
    for (int i = 1; i <= ScoreEntryCount; ++i) {
        const std::vector<std::uint8_t> b = EncodeScoreEntry(ScoreEntries[i], SpaceMode != 0);
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

}  // namespace

FUZZ_HARNESS(score_table) {
    for (const bool space : {false, true}) {
        BeginFuzzRun(space);
        AppFolder = FuzzDataPath("");
        GlobalConfig.ScoreFolder = FuzzDataPath("skor") + "/";
        GameType = 2;
        const std::string file = ScoreTableFileName(2);
        // A fresh folder for the table: the damaged copies of earlier inputs would pile up.
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(file).parent_path(), ec);
        WriteGameFile(space ? "BAZE/SK2.OBJ" : "skor/SK2.OBJ", data, size);

        const std::size_t tableSize = (space ? SpaceScoreEntrySize : ScoreEntrySize) * ScoreEntryCount;
        const bool whole = size == tableSize;
        const std::string problem = ReadScoreTable(2);
        Require(whole == problem.empty(), "a whole table was refused, or a damaged one passed");
        RequireEntriesInRange();
        const std::vector<std::uint8_t> read = TableImage();
        Require(kit::ReadFileBytes(file).size() == tableSize, "the table on disk is not whole after reading");
        if (!whole) {
            Require(kit::ReadFileBytes(file + ".bad") == std::vector<std::uint8_t>(data, data + size),
                    "the damaged bytes were not kept");
            kit::Headless::ClearRecords();
            Require(ReadScoreTable(2).empty(), "a mended table does not read back whole");
            Require(kit::Headless::RecordsOf("messagebox").empty(), "a mended table was told about twice");
            Require(TableImage() == read, "a mended table reads back other entries");
        }

        // A finished mission of a score in the middle, named by its player.
        MissionScore = 500;
        MissionResult = 2;
        PlayerNation = 1;
        CurrentMission.ScenarioId = 37;
        CurrentMission.Title = "HAWAII ATTACK";
        const std::uint8_t place = InsertScore(2, "FUZZ", 1300);
        Require(place <= ScoreEntryCount, "a place beyond the table");
        Require(ReadScoreTable(2).empty(), "a table written by the insertion does not read back whole");
        RequireEntriesInRange();
        if (place != 0) Require(ScoreEntries[place].PlayerName.Str() == "FUZZ", "the entry is not at its place");
    }
}
