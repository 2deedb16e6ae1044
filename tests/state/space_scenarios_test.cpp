// The space scenario base: the developer path writes the 50 space records, the rows given in
// full land byte for byte, and the campaigns name scenarios the file holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless.h"
#include "state/game_state.h"
#include "state/scenario_records.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

constexpr const char* SpaceFile = "BAZE/SCEN/SCENARIO.FLS";

class SpaceScenarios : public ::testing::Test {
protected:
    void SetUp() override { SpaceMode = 1; }
    std::vector<std::vector<std::uint8_t>> Write() {
        GFINALE = 0;
        InitSpaceScenarioBase();
        return kit::ReadRecords((root_.Path() / SpaceFile).string(), SpaceScenarioRecordSize);
    }
    TempDataRoot root_;
    HeadlessScope headless_;
    StateScope state_;
};

// A record built by offset, as the space layout places its fields.
struct Bytes {
    std::vector<std::uint8_t> b = std::vector<std::uint8_t>(SpaceScenarioRecordSize, 0);
    Bytes& u8(std::size_t at, int v) {
        b.at(at) = static_cast<std::uint8_t>(v);
        return *this;
    }
    Bytes& u16(std::size_t at, int v) { return u8(at, v & 0xFF).u8(at + 1, v >> 8); }
    Bytes& str(std::size_t at, const std::string& s) {
        u8(at, static_cast<int>(s.size()));
        for (std::size_t i = 0; i < s.size(); ++i) u8(at + 1 + i, s[i]);
        return *this;
    }
    Bytes& placements(std::initializer_list<std::array<int, 3>> list) {
        std::size_t at = 148;
        for (const auto& p : list) {
            u8(at, p[0]).u8(at + 1, p[1]).u8(at + 2, p[2]);
            at += 3;
        }
        return *this;
    }
};

// The check words are the writer's own (no reader tests them): taken from the record's fields.
Bytes WithCheckWords(Bytes e) {
    const ScenarioRecord r = DecodeSpaceScenarioRecord(e.b.data(), e.b.size());
    return e.u16(76, ScenarioCheckWordA(r)).u16(78, ScenarioCheckWordB(r));
}

TEST_F(SpaceScenarios, TheDeveloperPathWritesFiftyRecordsNumberedInOrder) {
    const auto records = Write();
    ASSERT_EQ(records.size(), 50u);
    EXPECT_EQ(std::filesystem::file_size(root_.Path() / SpaceFile), 50u * 260u);
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox"), std::vector<std::string>{"PRAVI SCENARIO BAZU,GFINALE=FALSE"});
    std::set<std::uint16_t> codes;
    int counts[4] = {};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ScenarioRecord r = DecodeSpaceScenarioRecord(records[i].data(), records[i].size());
        EXPECT_EQ(r.RecordNumber, i + 1);
        EXPECT_TRUE(codes.insert(r.ScenarioId).second) << r.ScenarioId;
        EXPECT_TRUE(r.ScenarioId >= 10 && r.ScenarioId <= 244) << r.ScenarioId;
        ASSERT_TRUE(r.GameType >= 1 && r.GameType <= 3);
        ++counts[r.GameType];
        EXPECT_FALSE(r.Title.Str().empty());
        // The gap bytes stay zero.
        for (std::size_t gap : {71u, 75u, 259u}) EXPECT_EQ(records[i][gap], 0) << i + 1 << " byte " << gap;
        if (r.GameType == 3) continue;
        EXPECT_TRUE(r.PlayerNation >= 1 && r.PlayerNation <= 12);
        EXPECT_TRUE(r.EnemyNation >= 1 && r.EnemyNation <= 12);
        EXPECT_NE(r.MapNumber, 0);
        EXPECT_TRUE(r.GeographyNumber >= 1 && r.GeographyNumber <= 15) << r.ScenarioId;
        EXPECT_LE(r.ArtilleryPerPort, 300);
        EXPECT_LE(r.ArtilleryGrades, 5);
        EXPECT_LE(r.StationGrades, 5);
        EXPECT_LE(r.StationChance, 100);
        const int kind = r.PlayerObjective.ObjectiveKind;
        EXPECT_EQ(kind == 5, r.GameType == 1) << r.ScenarioId;
        EXPECT_TRUE(kind >= 1 && kind <= 5) << r.ScenarioId;
    }
    EXPECT_EQ(counts[1], 16);
    EXPECT_EQ(counts[2], 31);
    EXPECT_EQ(counts[3], 3);
}

TEST_F(SpaceScenarios, TheShippedProgramNeverWritesTheFile) {
    GFINALE = 1;
    InitSpaceScenarioBase();
    EXPECT_FALSE(std::filesystem::exists(root_.Path() / "BAZE"));
    EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
}

TEST_F(SpaceScenarios, TheRowsGivenInFullAreWrittenByteForByte) {
    const auto records = Write();
    ASSERT_EQ(records.size(), 50u);
    struct Case {
        int slot;
        Bytes expected;
    };
    const Case cases[] = {
        {1, WithCheckWords(Bytes{}
                               .u16(0, 1)
                               .u8(2, 30)
                               .u8(3, 2)
                               .str(4, "Star Front")
                               .u8(41, 1)
                               .u8(42, 2)
                               .u16(72, 30)
                               .u8(74, 2)
                               .u16(80, 1300)
                               .u16(82, 100)
                               .u8(84, 3)
                               .u8(90, 1)
                               .u8(91, 10)
                               .u8(92, 12)
                               .u8(93, 15)
                               .u8(146, 135)
                               .placements({{32, 1, 1},
                                            {43, 2, 2},
                                            {63, 4, 3},
                                            {43, 2, 4},
                                            {32, 1, 5},
                                            {27, 1, 15},
                                            {27, 2, 16},
                                            {27, 3, 17},
                                            {20, 20, 8},
                                            {20, 22, 6},
                                            {20, 24, 4}})
                               .u8(193, 0)
                               .u8(225, 10)
                               .u8(226, 3)
                               .u8(227, 1)
                               .u8(255, 100)
                               .u8(256, 4))},
        {9, WithCheckWords(Bytes{}
                               .u16(0, 9)
                               .u8(2, 82)
                               .u8(3, 2)
                               .str(4, "Station Fox")
                               .u8(41, 1)
                               .u8(42, 2)
                               .u16(72, 81)
                               .u8(74, 1)
                               .u16(80, 1000)
                               .u16(82, 100)
                               .u8(84, 4)
                               .u8(90, 4)
                               .u8(91, 4)
                               .u8(92, 3)
                               .u8(93, 2)
                               .u8(95, 3)
                               .u8(97, 7)
                               .u8(100, 11)
                               .u8(146, 160)
                               .u8(193, 6))},
        {12, WithCheckWords(Bytes{}
                                .u16(0, 12)
                                .u8(2, 150)
                                .u8(3, 1)
                                .str(4, "Free Hunt Frontier")
                                .u8(41, 9)
                                .u8(42, 4)
                                .u16(72, 150)
                                .u8(74, 15)
                                .u16(80, 15000)
                                .u16(82, 200)
                                .u8(84, 5)
                                .u8(90, 5)
                                .u8(91, 4)
                                .u8(92, 46)
                                .u8(93, 58)
                                .u8(146, 150)
                                .u8(147, 160)
                                .u8(193, 6)
                                .u8(225, 5)
                                .u8(226, 2)
                                .u8(227, 1))},
        // A campaign record: side, members, and nothing else (check words 0).
        {48, Bytes{}
                 .u16(0, 48)
                 .u8(2, 240)
                 .u8(3, 3)
                 .str(4, "United Planets Campaign")
                 .u8(41, 1)
                 .u8(54, 80)
                 .u8(55, 192)
                 .u8(56, 10)
                 .u8(57, 82)
                 .u8(58, 50)
                 .u8(59, 112)
                 .u8(60, 172)
                 .u8(61, 170)
                 .u8(62, 64)
                 .u8(63, 200)
                 .u8(64, 120)
                 .u8(65, 140)
                 .u8(193, 6)},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t>& got = records[static_cast<std::size_t>(c.slot - 1)];
        for (std::size_t at = 0; at < SpaceScenarioRecordSize; ++at)
            EXPECT_EQ(int(got[at]), int(c.expected.b[at])) << "slot " << c.slot << " byte " << at;
    }
}

TEST_F(SpaceScenarios, EveryCampaignMemberButCodeFiftyIsInTheFile) {
    std::set<std::uint16_t> codes;
    std::vector<ScenarioRecord> campaigns;
    for (const auto& bytes : Write()) {
        const ScenarioRecord r = DecodeSpaceScenarioRecord(bytes.data(), bytes.size());
        codes.insert(r.ScenarioId);
        if (r.GameType == 3) campaigns.push_back(r);
    }
    struct Case {
        std::uint16_t code;
        std::uint8_t side;
        std::vector<std::uint16_t> members;
    };
    const Case cases[] = {
        {240, 1, {80, 192, 10, 82, 50, 112, 172, 170, 64, 200, 120, 140}},
        {242, 2, {92, 62, 12, 174, 142}},
        {244, 3, {72, 30, 14, 190, 124, 42}},
    };
    ASSERT_EQ(campaigns.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        const ScenarioRecord& r = campaigns[i];
        EXPECT_EQ(r.ScenarioId, c.code);
        EXPECT_EQ(r.PlayerNation, c.side);
        EXPECT_EQ(r.EnemyNation, 0);
        for (std::size_t k = 0; k < 16; ++k) {
            const std::uint16_t want = k < c.members.size() ? c.members[k] : 0;
            EXPECT_EQ(r.CampaignMembers[static_cast<long>(k + 1)], want) << c.code << " member " << k + 1;
            if (want == 0) continue;
            EXPECT_EQ(codes.count(want) == 1, want != 50) << c.code << " member " << want;
        }
        EXPECT_EQ(r.MemberEnd, 0);
    }
}

}  // namespace
