// The score tables: the entry layouts byte for byte, places at ties and at the ends, the two rank
// formulas at their thresholds, the rank titles, and tables that are missing or damaged.
#include "state/score_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/scenario_records.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

class ScoreTables : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        GlobalConfig.ScoreFolder = (root_.Path() / "skor").string() + "/";
        GameType = 2;
    }
    // Table 2 with the given scores from place 1 down, the rest empty.
    void WriteTable(const std::vector<std::uint16_t>& scores) {
        for (int i = 1; i <= ScoreEntryCount; ++i) ScoreEntries[i] = ScoreEntry{};
        for (std::size_t i = 0; i < scores.size(); ++i) {
            ScoreEntry& e = ScoreEntries[int(i) + 1];
            e.PlayerName = "OLD" + std::to_string(i + 1);
            e.EntryGameType = 2;
            e.EntryScore = scores[i];
            e.Nation = 1;
            e.Rank = 20;
        }
        std::filesystem::create_directories(root_.Path() / "skor");
        WriteScoreTable(2);
    }
    TempDataRoot root_;
    HeadlessScope headless_;
    StateScope state_;
};

TEST_F(ScoreTables, AnEntryLiesAtItsOffsetsInBothLayouts) {
    ScoreEntry e;
    e.PlayerName = "ANN";
    e.Nation = 3;
    e.EntryScenarioId = 0x0102;
    e.EntryTitle = "MIDWAY";
    e.EntryGameType = 2;
    e.EntryScore = 0x0304;
    e.MajorVictories = 5;
    e.Victories = 6;
    e.MinorVictories = 7;
    e.Rank = 8;
    const std::vector<std::uint8_t> n = EncodeScoreEntry(e, false);
    ASSERT_EQ(n.size(), 54u);
    EXPECT_EQ(n[0], 3);
    EXPECT_EQ(n[1], 'A');
    EXPECT_EQ(n[16], 3);
    EXPECT_EQ(n[17], 0);  // gap
    EXPECT_EQ(n[18], 0x02);
    EXPECT_EQ(n[19], 0x01);
    EXPECT_EQ(n[20], 6);
    EXPECT_EQ(n[21], 'M');
    EXPECT_EQ(n[46], 2);
    EXPECT_EQ(n[47], 0);  // gap
    EXPECT_EQ(n[48], 0x04);
    EXPECT_EQ(n[49], 0x03);
    EXPECT_EQ((std::vector<std::uint8_t>{n[50], n[51], n[52], n[53]}), (std::vector<std::uint8_t>{5, 6, 7, 8}));
    const std::vector<std::uint8_t> s = EncodeScoreEntry(e, true);
    ASSERT_EQ(s.size(), 52u);
    EXPECT_EQ(s[17], 0x02);  // the scenario code as one byte
    EXPECT_EQ(s[18], 6);
    EXPECT_EQ(s[44], 2);
    EXPECT_EQ(s[46], 0x04);
    EXPECT_EQ(s[51], 8);
    EXPECT_EQ(DecodeScoreEntry(s.data(), s.size(), true).EntryTitle.Str(), "MIDWAY");
    EXPECT_EQ(DecodeScoreEntry(n.data(), n.size(), false).EntryScore, 0x0304);
}

TEST_F(ScoreTables, AMissingTableIsMadeEmptyInBothLayouts) {
    EXPECT_EQ(ReadScoreTable(1), "");
    const std::string file = ScoreTableFileName(1);
    EXPECT_EQ(kit::ReadFileBytes(file), std::vector<std::uint8_t>(810, 0));
    SpaceMode = 1;
    AppFolder = root_.Path().string();
    EXPECT_EQ(ReadScoreTable(3), "");
    EXPECT_EQ(kit::ReadFileBytes(ScoreTableFileName(3)).size(), 780u);
    EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
}

// A table of the wrong size keeps every whole entry it holds (the first 15 of a longer one), the
// player is told once by the file's name, and the damaged file stays beside the new one as .bad,
// so the end screen's road neither empties the table nor loses the file.
TEST_F(ScoreTables, ADamagedTableKeepsItsWholeEntriesTellsOnceAndIsKeptAsBad) {
    struct Case {
        bool space;
        std::size_t entries, extraBytes, kept;
    };
    const Case cases[] = {
        {false, 7, 20, 7}, {false, 15, 3, 15}, {false, 17, 0, 15}, {false, 0, 0, 0},
        {false, 0, 53, 0}, {true, 4, 51, 4},   {true, 16, 0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.entries << " entries + " << c.extraBytes << (c.space ? " space" : ""));
        SpaceMode = c.space ? 1 : 0;
        AppFolder = root_.Path().string();
        std::filesystem::remove_all(root_.Path() / "skor");
        std::filesystem::remove_all(root_.Path() / "BAZE");
        std::filesystem::create_directories(root_.Path() / "skor");
        std::filesystem::create_directories(root_.Path() / "BAZE");
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 0; i < c.entries; ++i) {
            ScoreEntry e;
            e.PlayerName = "E" + std::to_string(i + 1);
            e.EntryGameType = 2;
            e.EntryScore = static_cast<std::uint16_t>(2000 - 100 * i);
            e.Nation = 1;
            e.Rank = 20;
            const std::vector<std::uint8_t> b = EncodeScoreEntry(e, c.space);
            bytes.insert(bytes.end(), b.begin(), b.end());
        }
        bytes.insert(bytes.end(), c.extraBytes, 0x5A);
        const std::string file = ScoreTableFileName(2);
        kit::WriteFileAtomic(file, bytes);
        kit::Headless::ClearRecords();

        // The end screen's road: the place first, then the entry.
        MissionScore = 2050;
        MissionResult = 2;
        PlayerNation = 1;
        ASSERT_EQ(FindScorePlace(2050), 1);
        ASSERT_EQ(InsertScore(2, "NEW", 1300), 1);

        const std::vector<std::string> told = kit::Headless::RecordsOf("messagebox");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(file), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(file + ".bad"), std::string::npos) << told[0];
        EXPECT_EQ(kit::ReadFileBytes(file + ".bad"), bytes);

        ASSERT_EQ(ReadScoreTable(2), "");
        EXPECT_EQ(kit::ReadFileBytes(file).size(), (c.space ? 52u : 54u) * 15);
        EXPECT_EQ(ScoreEntries[1].PlayerName.Str(), "NEW");
        for (std::size_t i = 0; i < 14; ++i) {
            const ScoreEntry& e = ScoreEntries[int(i) + 2];
            if (i < c.kept) {
                EXPECT_EQ(e.PlayerName.Str(), "E" + std::to_string(i + 1));
                EXPECT_EQ(e.EntryScore, 2000 - 100 * i);
            } else {
                EXPECT_EQ(e.EntryGameType, 0) << "place " << i + 2;
            }
        }
        EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 1u);  // told once only
    }
}

// A second damaged table does not take the place of the first one kept.
TEST_F(ScoreTables, ASecondDamagedTableIsKeptBesideTheFirst) {
    const std::string file = ScoreTableFileName(1);
    std::filesystem::create_directories(root_.Path() / "skor");
    kit::WriteFileAtomic(file, std::vector<std::uint8_t>(100, 1));
    ReadScoreTable(1);
    kit::WriteFileAtomic(file, std::vector<std::uint8_t>(200, 2));
    ReadScoreTable(1);
    EXPECT_EQ(kit::ReadFileBytes(file + ".bad"), std::vector<std::uint8_t>(100, 1));
    EXPECT_EQ(kit::ReadFileBytes(file + ".bad2"), std::vector<std::uint8_t>(200, 2));
    EXPECT_EQ(kit::ReadFileBytes(file).size(), 810u);
}

TEST_F(ScoreTables, ANationOrRankOutOfRangeReadsAsZero) {
    WriteTable({500});
    std::vector<std::uint8_t> bytes = kit::ReadFileBytes(ScoreTableFileName(2));
    bytes[16] = 9;
    bytes[53] = 40;
    kit::WriteFileAtomic(ScoreTableFileName(2), bytes);
    EXPECT_EQ(ReadScoreTable(2), "");
    EXPECT_EQ(ScoreEntries[1].Nation, 0);
    EXPECT_EQ(ScoreEntries[1].Rank, 0);
    EXPECT_EQ(RankTitle(ScoreEntries[1].Nation, ScoreEntries[1].Rank), "");
}

TEST_F(ScoreTables, PlacesAtTiesAndAtBothEnds) {
    WriteTable({900, 800, 700, 600, 500, 400, 300, 250, 200, 150, 120, 100, 80, 60, 40});
    EXPECT_EQ(FindScorePlace(500), 6);  // after the older equal entry
    EXPECT_EQ(FindScorePlace(40), 0);   // equal to the last: no place
    EXPECT_EQ(FindScorePlace(901), 1);
    EXPECT_EQ(FindScorePlace(41), 15);

    MissionScore = 41;
    MissionResult = 1;
    PlayerNation = 2;
    CurrentMission.ScenarioId = 37;
    CurrentMission.Title = "HAWAII ATTACK";
    EXPECT_EQ(InsertScore(2, "Kim", 1300), 15);
    ASSERT_EQ(ReadScoreTable(2), "");
    EXPECT_EQ(ScoreEntries[14].EntryScore, 60);  // only the last entry is replaced
    EXPECT_EQ(ScoreEntries[15].PlayerName.Str(), "Kim");
    EXPECT_EQ(ScoreEntries[15].MinorVictories, 1);
    EXPECT_EQ(ScoreEntries[15].Rank, 28);

    MissionScore = 901;
    MissionResult = 3;
    EXPECT_EQ(InsertScore(2, "Lee", 1300), 1);
    ASSERT_EQ(ReadScoreTable(2), "");
    EXPECT_EQ(ScoreEntries[1].PlayerName.Str(), "Lee");
    EXPECT_EQ(ScoreEntries[1].EntryTitle.Str(), "HAWAII ATTACK");
    EXPECT_EQ(ScoreEntries[1].EntryScenarioId, 37);
    EXPECT_EQ(ScoreEntries[1].MajorVictories, 1);
    EXPECT_EQ(ScoreEntries[2].EntryScore, 900);
    EXPECT_EQ(ScoreEntries[15].EntryScore, 60);  // the old last one fell out
    EXPECT_EQ(kit::ReadFileBytes(ScoreTableFileName(2)).size(), 810u);
}

TEST_F(ScoreTables, ACampaignEntryCountsItsMedalsAndRanksTheCampaign) {
    WriteTable({});
    GameType = 3;
    CampaignState.CampaignId = 7;
    CampaignState.CampaignName = "PACIFIC WAR";
    CampaignState.CampaignScore = 2700;
    CampaignState.CampaignMissions[1] = {3, 1000, 1400};
    CampaignState.CampaignMissions[2] = {2, 900, 1400};
    CampaignState.CampaignMissions[3] = {0, 0, 5000};  // not played: its maximum does not count
    ASSERT_EQ(InsertScore(2, "Ann", 0), 1);
    ASSERT_EQ(ReadScoreTable(2), "");
    EXPECT_EQ(ScoreEntries[1].EntryTitle.Str(), "PACIFIC WAR");
    EXPECT_EQ(ScoreEntries[1].EntryScenarioId, 7);
    EXPECT_EQ(ScoreEntries[1].MajorVictories, 1);
    EXPECT_EQ(ScoreEntries[1].Victories, 1);
    EXPECT_EQ(ScoreEntries[1].Rank, 1);  // 2700 of 2800 reaches 27/28
}

TEST_F(ScoreTables, RanksAtTheirThresholds) {
    // A maximum of 1300 puts the mission thresholds at 100, 200, ... 1200.
    struct Case {
        std::uint16_t score;
        std::uint8_t rank;
    };
    for (const Case c : {Case{1200, 16}, Case{1199, 17}, Case{99, 28}, Case{100, 27}, Case{5000, 16}})
        EXPECT_EQ(MissionRank(c.score, 1300), c.rank) << c.score;

    // Two played missions of 1400 each: campaign thresholds at 100, 200, ... 2700.
    CampaignState.CampaignMissions[1] = {1, 0, 1400};
    CampaignState.CampaignMissions[2] = {2, 0, 1400};
    for (const Case c : {Case{2700, 1}, Case{2699, 2}, Case{0, 28}, Case{100, 27}}) {
        CampaignState.CampaignScore = c.score;
        EXPECT_EQ(CampaignRank(), c.rank) << c.score;
    }
    // A total of 14 puts the first threshold at one half, which rounds to the even 0.
    CampaignState.CampaignMissions[1] = {1, 0, 14};
    CampaignState.CampaignMissions[2] = {0, 0, 0};
    CampaignState.CampaignScore = 0;
    EXPECT_EQ(CampaignRank(), 27);
}

TEST_F(ScoreTables, RankTitlesByNavy) {
    struct Case {
        int navy, rank;
        const char* title;
    };
    const Case cases[] = {
        {1, 6, "Fleet Admiral"},
        {2, 11, "Kapitan zur See"},
        {3, 9, "Rear-Admiral"},
        {5, 6, "Admiral of the Fleet"},
        {6, 28, "Junior Seaman"},
        {7, 17, "Sub-Lieutenant"},
        {4, 6, "Joto-Thai (FADM"},
        {4, 9, "Sho-sho  (R.ADM)"},
        {8, 15, "Sottotenente di Vascell"},
        {0, 6, ""},
        {9, 6, ""},
        {1, 29, ""},
        {1, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RankTitle(c.navy, c.rank), c.title) << c.navy << "/" << c.rank;
    EXPECT_EQ(RankTitle(7, 1), RankTitle(6, 1));  // New Zealand shares Australia's flag officers
    EXPECT_NE(RankTitle(5, 1), RankTitle(3, 1));
    for (int navy = 1; navy <= 8; ++navy)
        for (int rank = 1; rank <= 5; ++rank) EXPECT_FALSE(RankTitle(navy, rank).empty());
}

TEST_F(ScoreTables, ANameKeepsFifteenPrintableCharacters) {
    EXPECT_EQ(CleanPlayerName("Captain\tNemo of the deep"), "CaptainNemo of ");
    EXPECT_EQ(CleanPlayerName("\x01\x1f\x7f"), "");
    EXPECT_EQ(CleanPlayerName("J\xf6rg"), "J\xf6rg");  // the 8-bit set passes
}

}  // namespace
