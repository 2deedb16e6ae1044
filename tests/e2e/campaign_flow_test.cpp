// A campaign of two missions played from the naval program's real start-up: NEW CAMPAIGN, the
// selection, the nation text and the first briefing; the first mission won by sinking its
// target, its end screen and the next mission's name; the second briefing with the points the
// first mission carried over and the campaign's score and medal; the second mission won, the
// final rank on the end screen, the name typed and the entry in the campaign table; and the menu
// with the campaign gone.
//
// The campaign is the shipped "JAPAN CAMPAIGN" cut, in the test's copy of the data, to two of
// its missions: "PRINCE OF WALES" (sink one Heavy Battleship, type 66, price 120; major victory
// up to turn 6; 280 starting points) and then "IMPERIAL STANDARD" (sink three Cruisers, type 53,
// price 80; major victory up to turn 10; 300 starting points).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "screens/briefing.h"
#include "screens/level_nation_text.h"
#include "screens/message_form.h"
#include "screens/mission_end.h"
#include "screens/score_tables.h"
#include "state/campaign_state.h"
#include "state/map_objects.h"
#include "state/score_tables.h"
#include "tests/support/naval_program.h"
#include "tests/support/score_rules.h"
#include "tests/support/state_scope.h"

namespace {

using kit::Driver;
namespace fs = std::filesystem;
using naval_program::ClickUnit;
using naval_program::ComputerUnitsOfType;
using naval_program::SpentUnit;

constexpr std::uint16_t JapanCampaign = 213;
constexpr std::uint16_t PrinceOfWales = 83, ImperialStandard = 54;
constexpr UnitTypeId HeavyBattleship = 66, Cruiser = 53;

// Rewrites the campaign's member list in the copy's scenario list: the two missions, then none.
// A record is 248 bytes: its scenario id at 2, its game type at 4, sixteen members from 58 and
// the end member at 90, little-endian.
void CutCampaignToTwoMissions(const fs::path& root) {
    const fs::path file = root / "BAZE/SCEN/SCENARIO2.FLS";
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    auto put16 = [&](std::size_t at, std::uint16_t v) {
        bytes[at] = static_cast<unsigned char>(v & 0xFF);
        bytes[at + 1] = static_cast<unsigned char>(v >> 8);
    };
    bool found = false;
    for (std::size_t r = 0; r + 248 <= bytes.size(); r += 248) {
        if (bytes[r + 4] != 3 || (bytes[r + 2] | bytes[r + 3] << 8) != JapanCampaign) continue;
        found = true;
        for (int k = 1; k <= 16; ++k) put16(r + 58 + 2 * (k - 1), 0);
        put16(r + 90, 0);
        put16(r + 58, PrinceOfWales);
        put16(r + 60, ImperialStandard);
    }
    ASSERT_TRUE(found) << "no campaign " << JapanCampaign << " in " << file;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

using score_rules::HalfEven;
using score_rules::MaximumScoreOfMission;

// A campaign's rank: 29 - k for the first k of 1..27 whose threshold total x k / 28 the score
// stays below, else 1.
int RankOfCampaign(long score, long total) {
    for (int k = 1; k <= 27; ++k)
        if (score < HalfEven(total * k, 28)) return 29 - k;
    return 1;
}

class CampaignFlow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!naval_program::TreeBuilt()) GTEST_SKIP() << "the naval data tree is not built";
        program_.Start(CutCampaignToTwoMissions);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(program_.Ready());
    }

    // Sinks the computer's units of the type by the player's fire and lets a unit that fired its
    // last point stand, which ends the mission; each answer runs as its screen comes.
    static void WinBySinking(UnitTypeId type, std::size_t count) {
        const std::vector<UnitId> targets = ComputerUnitsOfType(type);
        ASSERT_GE(targets.size(), count);
        for (std::size_t i = 0; i < count; ++i) ASSERT_TRUE(naval_program::SinkByPlayerFire(targets[i]));
        const UnitId stander = SpentUnit();
        ASSERT_NE(stander, 0u);
        ClickUnit(stander);
        ASSERT_EQ(SelectedUnit, stander);
        Driver::Click("Form1", "sbtStand");
    }

    static std::string Text(const char* form, const char* label) {
        return Driver::Get<kit::Label>(form, label).Caption;
    }

    StateScope state_;
    NavalProgram program_;
};

TEST_F(CampaignFlow, TwoMissionsCarryTheirPointsAndScoreIntoTheFinalRankInTheCampaignTable) {
    // NEW CAMPAIGN: the campaign's row, its nation text and the first briefing.
    bool chosen = false;
    Driver::OnModal("F04_SIDE", [&] { chosen = naval_program::StartScenarioRow(JapanCampaign); });
    Driver::Click("F2_MENI", "SBtCAMP");
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(F130_tekst_CIN->Visible());
    Driver::OnModal("F08_UVOD", [] {
        EXPECT_EQ(Text("F08_UVOD", "LbIMEkamp"), "JAPAN CAMPAIGN");
        EXPECT_EQ(Text("F08_UVOD", "LbIMEsc"), "PRINCE OF WALES");
        EXPECT_EQ(Text("F08_UVOD", "lbPP"), "280 PP");
        EXPECT_EQ(Text("F08_UVOD", "lbKSC"), "Current Campaign Score: 0");
        EXPECT_EQ(Text("F08_UVOD", "lbLEV"), "CAPTAIN");
        Driver::Click("F08_UVOD", "SBTok");
    });
    Driver::Click("F130_tekst_CIN", "sBtnOK");
    ASSERT_TRUE(Form1->Visible());
    ASSERT_EQ(ScenarioId, PrinceOfWales);
    ASSERT_EQ(CampaignState.MissionNumber, 1);
    ASSERT_EQ(PlayerProductionPoints, 280);

    // The first mission won in turn 1: 12 for the battleship, 500 for a major victory and 25 for
    // each of turns 2..6; 280 + 17 points carried (120 x 14 / 100 = 16.8).
    long maximum1 = 0, maximum2 = 0;
    std::string nextName;
    Driver::OnModal("F70_PORUKA", [] { Driver::Press(kit::keys::Return); });  // the victory text
    Driver::OnModal("F85_KRAJ", [&] {
        maximum1 = MaximumScoreOfMission();
        EXPECT_EQ(Text("F85_KRAJ", "lbTEXT"), "MAJOR VICTORY");
        EXPECT_EQ(Text("F85_KRAJ", "lbRANK"), "");
        EXPECT_EQ(Text("F85_KRAJ", "lbmisSCORE"), "MISSION SCORE: 637");
        EXPECT_EQ(Text("F85_KRAJ", "LBcamSCORE"), "CURRENT CAMPAIGN SCORE: 637");
        EXPECT_EQ(CampaignState.CarriedPoints, 297);
        // OK offers no name before the campaign's end: the next mission is named, then briefed.
        Driver::OnModal("F70_PORUKA", [&] {
            nextName = F70_PORUKA->Caption;
            Driver::Press(kit::keys::Return);
        });
        Driver::OnModal("F08_UVOD", [] {
            EXPECT_EQ(Text("F08_UVOD", "LbIMEkamp"), "JAPAN CAMPAIGN");
            EXPECT_EQ(Text("F08_UVOD", "LbIMEsc"), "IMPERIAL STANDARD");
            EXPECT_EQ(Text("F08_UVOD", "lbPP"), "597 PP");  // 300 of its own and 297 carried
            EXPECT_EQ(Text("F08_UVOD", "lbKSC"), "Current Campaign Score: 637");
            Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/flow_campaign_second_briefing.png");
            Driver::Click("F08_UVOD", "SBTok");
        });
        Driver::Click("F85_KRAJ", "SBtOK");
        EXPECT_FALSE(Driver::Find("F85_KRAJ", "edIME").Visible);
    });
    WinBySinking(HeavyBattleship, 1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(nextName, "IMPERIAL STANDARD");
    ASSERT_TRUE(Form1->Visible());
    ASSERT_EQ(ScenarioId, ImperialStandard);
    ASSERT_EQ(TurnNumber, 1);
    EXPECT_EQ(CampaignState.MissionNumber, 2);
    EXPECT_EQ(CampaignState.CampaignMissions[1].Result, 3);
    EXPECT_EQ(PlayerProductionPoints, 597);
    EXPECT_EQ(MissionScore, 0);

    // The second mission won in turn 1: 3 x 8 for the cruisers, 500 and 25 for each of turns
    // 2..10; the campaign's score 637 + 749.
    std::string finalRank;
    bool tableShown = false;
    Driver::OnModal("F70_PORUKA", [] { Driver::Press(kit::keys::Return); });
    Driver::OnModal("F85_KRAJ", [&] {
        maximum2 = MaximumScoreOfMission();
        EXPECT_EQ(Text("F85_KRAJ", "lbTEXT"), "MAJOR VICTORY");
        EXPECT_EQ(Text("F85_KRAJ", "lbmisSCORE"), "MISSION SCORE: 749");
        EXPECT_EQ(Text("F85_KRAJ", "LBcamSCORE"), "CURRENT CAMPAIGN SCORE: 1386");
        finalRank = Text("F85_KRAJ", "lbRANK");
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/flow_campaign_end.png");
        Driver::Click("F85_KRAJ", "SBtOK");
        ASSERT_TRUE(Driver::Find("F85_KRAJ", "edIME").Visible);
        Driver::Type("Yamamoto");
        Driver::OnModal("F88_SKOR", [&] {
            tableShown = ScoreTableNumber == 3;
            Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/flow_campaign_table.png");
            Driver::Click("F88_SKOR", "btOK");
        });
        Driver::Press(kit::keys::Return);
        Driver::Click("F85_KRAJ", "SBttOK2");
    });
    WinBySinking(Cruiser, 3);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(tableShown);
    const int rank = RankOfCampaign(1386, maximum1 + maximum2);
    EXPECT_EQ(finalRank, "FINAL RANK: " + RankTitle(4, rank)) << "maxima " << maximum1 << " and " << maximum2;

    // The menu, with the campaign and its missions gone.
    EXPECT_TRUE(F2_MENI->Visible());
    EXPECT_EQ(kit::App::ActiveForm(), F2_MENI);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_EQ(CampaignState.CampaignId, 0);
    EXPECT_EQ(CampaignState.CampaignScore, 0);
    EXPECT_EQ(CampaignState.CarriedPoints, 0);
    EXPECT_EQ(CampaignState.MissionNumber, 0);
    EXPECT_EQ(TurnNumber, 0);
    EXPECT_EQ(MissionScore, 0);
    EXPECT_EQ(PlayerUnitCount, 0);
    EXPECT_EQ(Driver::PendingAnswers(), "");
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) ADD_FAILURE() << m;

    ASSERT_EQ(ReadScoreTable(3), "");
    const ScoreEntry& e = ScoreEntries[1];
    EXPECT_EQ(e.PlayerName.Str(), "Yamamoto");
    EXPECT_EQ(e.Nation, 4);
    EXPECT_EQ(e.EntryGameType, 3);
    EXPECT_EQ(e.EntryScenarioId, JapanCampaign);
    EXPECT_EQ(e.EntryTitle.Str(), "JAPAN CAMPAIGN");
    EXPECT_EQ(e.EntryScore, 1386);
    EXPECT_EQ(e.MajorVictories, 2);
    EXPECT_EQ(e.Victories, 0);
    EXPECT_EQ(e.MinorVictories, 0);
    EXPECT_EQ(e.Rank, rank);
    EXPECT_EQ(ScoreEntries[2].EntryGameType, 0);
}

}  // namespace
