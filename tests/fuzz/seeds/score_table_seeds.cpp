// Writes real score tables with the game's own writer into a folder, as seeds of the score-table
// harness: each layout's table full, partly filled and empty, entries of every game type, nation
// and medal count the game makes.
//
//   seed_score_table FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "state/game_state.h"
#include "state/global_config.h"
#include "state/score_tables.h"

namespace fs = std::filesystem;

namespace {

void Fill(int entries, int nations) {
    for (int i = 1; i <= ScoreEntryCount; ++i) ScoreEntries[i] = ScoreEntry{};
    const char* names[] = {"Ann", "Bo", "Captain Nemo", "Dana", "Eli", "Faye Okonkwo-Li"};
    for (int i = 1; i <= entries; ++i) {
        ScoreEntry& e = ScoreEntries[i];
        e.PlayerName = names[i % 6];
        e.Nation = static_cast<std::uint8_t>(1 + i % nations);
        e.EntryGameType = static_cast<std::uint8_t>(1 + i % 3);
        e.EntryScenarioId = static_cast<std::uint16_t>(10 + 7 * i);
        e.EntryTitle = i % 2 ? "HAWAII ATTACK" : "PACIFIC WAR";
        e.EntryScore = static_cast<std::uint16_t>(3000 - 190 * i);
        e.MajorVictories = static_cast<std::uint8_t>(i % 4);
        e.Victories = static_cast<std::uint8_t>(i % 3);
        e.MinorVictories = static_cast<std::uint8_t>(i == 1 ? 16 : i % 2);
        e.Rank = static_cast<std::uint8_t>(1 + (i * 5) % LowestRank);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path work = out / ".tables";
    fs::create_directories(work / "BAZE");
    AppFolder = work.string();
    GlobalConfig.ScoreFolder = work.string() + "/";
    for (const bool space : {false, true}) {
        SpaceMode = space ? 1 : 0;
        const int entries[] = {15, 4, 0};
        for (int k = 0; k < 3; ++k) {
            Fill(entries[k], space ? 12 : 8);
            WriteScoreTable(1);
            fs::rename(ScoreTableFileName(1),
                       out / ((space ? "space-" : "naval-") + std::to_string(entries[k]) + "-entries.obj"));
        }
    }
    fs::remove_all(work);
    return 0;
}
