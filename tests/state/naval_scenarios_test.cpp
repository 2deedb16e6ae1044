// The scenario base: the records each edition's scenario list file holds, the rows given in
// full, campaign member lists and the developer-path writing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "platform/files.h"
#include "platform/headless.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/scenario_records.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

class NavalScenarios : public ::testing::Test {
protected:
    void SetUp() override { SpaceMode = 0; }
    // The edition's configuration as the start-up sets it, then the developer-path step.
    std::vector<ScenarioRecord> Write(std::uint8_t edition) {
        EditionIndex = edition;
        GlobalConfig.StoreEdition = {1, 0, 0};
        GlobalConfig.DataFileSuffix = GlobalConfig.StoreEdition[edition] ? "_fzk" : "";
        TechnologyEnabled = {1, 0, 0};
        GFINALE = 0;
        MakeScenarioBase = 1;
        InitScenarioBase();
        return ReadScenarioFile();
    }
    static std::vector<std::string> Messages() {
        auto out = kit::Headless::RecordsOf("messagebox");
        kit::Headless::ClearRecords();
        return out;
    }
    static const ScenarioRecord& ById(const std::vector<ScenarioRecord>& rs, std::uint16_t id) {
        for (const ScenarioRecord& r : rs)
            if (r.ScenarioId == id) return r;
        throw std::runtime_error("no scenario " + std::to_string(id));
    }
    TempDataRoot root_;
    HeadlessScope headless_;
    StateScope state_;
};

TEST_F(NavalScenarios, EachEditionWritesItsRecordsNumberedInSlotOrder) {
    struct Case {
        std::uint8_t edition;
        std::size_t records, missions, deathMatches, campaigns;
        const char* file;
    };
    for (const Case c :
         {Case{0, 79, 58, 18, 3, "BAZE/SCEN/SCENARIO0_fzk.FLS"}, Case{1, 76, 50, 22, 4, "BAZE/SCEN/SCENARIO1.FLS"},
          Case{2, 70, 42, 26, 2, "BAZE/SCEN/SCENARIO2.FLS"}}) {
        const std::vector<ScenarioRecord> rs = Write(c.edition);
        ASSERT_EQ(rs.size(), c.records) << int(c.edition);
        EXPECT_EQ(std::filesystem::file_size(root_.Path() / c.file), c.records * 248);
        std::size_t counts[4] = {};
        std::set<std::uint16_t> ids;
        for (std::size_t i = 0; i < rs.size(); ++i) {
            EXPECT_EQ(rs[i].RecordNumber, i + 1);
            ASSERT_TRUE(rs[i].GameType >= 1 && rs[i].GameType <= 3);
            ++counts[rs[i].GameType];
            EXPECT_TRUE(ids.insert(rs[i].ScenarioId).second);
            EXPECT_LE(rs[i].Title.LengthByte(), 25);
            if (rs[i].GameType != 3) {
                EXPECT_NE(rs[i].MapNumber, 0);
                EXPECT_EQ(rs[i].PlayerObjective.ObjectiveKind == 5, rs[i].GameType == 1) << rs[i].ScenarioId;
            }
        }
        EXPECT_EQ(counts[2], c.missions);
        EXPECT_EQ(counts[1], c.deathMatches);
        EXPECT_EQ(counts[3], c.campaigns);
        // The developer check reports members missing from the edition: only campaign 507,
        // which edition 2 checks but does not offer, names two (its 5th and 8th, 320 and 236).
        std::vector<std::string> expected = {"PRAVI SCENARIO BAZU,GFINALE=FALSE"};
        if (c.edition == 2)
            expected.insert(expected.end(), {"campaign 507: member 5 (320) is not in this edition",
                                             "campaign 507: member 8 (236) is not in this edition"});
        EXPECT_EQ(Messages(), expected) << int(c.edition);
    }
}

TEST_F(NavalScenarios, TheShippedProgramNeverWritesTheFile) {
    EditionIndex = 2;
    GFINALE = 1;
    MakeScenarioBase = 1;
    InitScenarioBase();
    GFINALE = 0;
    MakeScenarioBase = 0;
    InitScenarioBase();
    EXPECT_FALSE(std::filesystem::exists(root_.Path() / "BAZE"));
}

TEST_F(NavalScenarios, RowsGivenInFullAreStoredAsGiven) {
    const std::vector<ScenarioRecord> rs = Write(2);
    const ScenarioRecord& hawaii = ById(rs, 37);
    EXPECT_EQ(hawaii.Title, "HAWAII ATTACK");
    EXPECT_EQ(hawaii.LandTileSet, "3");
    EXPECT_EQ(hawaii.RecordNumber, 4);
    EXPECT_EQ(hawaii.PlayerNation, 4);
    EXPECT_EQ(hawaii.EnemyNation, 1);
    EXPECT_EQ(hawaii.MapNumber, 520);
    EXPECT_EQ(hawaii.GeographyNumber, 11);
    EXPECT_EQ(hawaii.StartPoints, 550);
    EXPECT_EQ(hawaii.ArtilleryPerPort, 100);
    EXPECT_EQ(hawaii.ArtilleryGrades, 1);
    EXPECT_EQ(hawaii.PortAttackPeriod, 2);
    EXPECT_EQ(hawaii.PlayerObjective.ObjectiveKind, 1);
    EXPECT_EQ(hawaii.PlayerObjective.MajorThreshold, 11);
    EXPECT_EQ(hawaii.PlayerObjective.VictoryThreshold, 13);
    EXPECT_EQ(hawaii.PlayerObjective.MinorThreshold, 16);
    EXPECT_EQ(hawaii.PlayerObjective.ObjectiveCount, 1);
    EXPECT_EQ(hawaii.TypeRange1, 110);
    EXPECT_EQ(hawaii.FixedPlacements[1].TypeId, 16);
    EXPECT_EQ(hawaii.FixedPlacements[1].Column, 18);
    EXPECT_EQ(hawaii.FixedPlacements[1].Row, 2);
    EXPECT_EQ(hawaii.FixedPlacements[2].TypeId, 13);
    EXPECT_EQ(hawaii.FixedPlacements[3].Column, 0);
    EXPECT_EQ(hawaii.PlacementHeading, 0);

    const ScenarioRecord& pearl = ById(rs, 42);
    EXPECT_EQ(pearl.MapNumber, 521);
    EXPECT_EQ(pearl.PortAttackPeriod, 1);
    EXPECT_EQ(pearl.PlayerObjective.TimeLimit, 22);
    EXPECT_EQ(pearl.TypeRange1, 170);
    EXPECT_EQ(pearl.TypeRange2, 110);
    EXPECT_EQ(pearl.FixedPlacements[6].TypeId, 48);
    EXPECT_EQ(pearl.FixedPlacements[6].Column, 26);
    EXPECT_EQ(pearl.FixedPlacements[6].Row, 33);
    EXPECT_EQ(pearl.PlacementHeading, 4);

    const ScenarioRecord& hunt = ById(rs, 218);
    EXPECT_EQ(hunt.GameType, 1);
    EXPECT_EQ(hunt.LandTileSet, "20");
    EXPECT_EQ(hunt.MapNumber, 490);
    EXPECT_EQ(hunt.StartPoints, 480);
    EXPECT_EQ(hunt.TypeRange1, 160);
    EXPECT_EQ(hunt.FixedPlacements[5].TypeId, 63);
    EXPECT_EQ(hunt.FixedPlacements[5].Column, 5);
    EXPECT_EQ(hunt.FixedPlacements[6].Column, 0);
    // The edition-2 file holds no technology grants.
    for (const ScenarioRecord& r : rs)
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(r.PlayerTechGrants[k].Category, 0) << r.ScenarioId;
}

TEST_F(NavalScenarios, EveryDefinitionKeepsItsRulesWithinTheirValues) {
    // Each definition once, from whichever edition offers it.
    std::map<std::uint16_t, ScenarioRecord> defs;
    for (std::uint8_t e = 0; e <= 2; ++e)
        for (const ScenarioRecord& r : Write(e)) defs.emplace(r.ScenarioId, r);
    ASSERT_EQ(defs.size(), 123u);
    int roughSea = 0;
    for (const auto& [id, r] : defs) {
        if (r.GameType == 3) continue;
        EXPECT_TRUE(r.SeaStyle == 1 || r.SeaStyle == 2) << id;
        roughSea += r.SeaStyle == 1 ? 1 : 0;
        EXPECT_EQ(r.LandStyle, 1) << id;
        EXPECT_TRUE(std::set<int>({0, 1, 2, 100}).count(r.PortAttackPeriod)) << id;
        EXPECT_TRUE(std::set<int>({0, 2, 3, 4}).count(r.MissionCondition)) << id;
        EXPECT_TRUE(std::set<int>({0, 2, 3, 4, 6}).count(r.PlacementHeading)) << id;
        EXPECT_TRUE(r.MapNumber >= 40 && r.MapNumber <= 561) << id;
        EXPECT_TRUE(r.GeographyNumber >= 1 && r.GeographyNumber <= 18) << id;
        EXPECT_LE(r.StartPoints, 2950) << id;
    }
    EXPECT_EQ(roughSea, 12);
}

TEST_F(NavalScenarios, TechnologyGrantsOnlyInTheEditionThatSellsTechnology) {
    const ScenarioRecord bismarck = ById(Write(0), 60);
    EXPECT_EQ(bismarck.TargetName1, "BIZMARK");
    EXPECT_EQ(bismarck.TargetType1, 166);
    EXPECT_EQ(bismarck.PlayerTechGrants[3].Category, 5);
    EXPECT_EQ(bismarck.PlayerTechGrants[3].Kind, 2);
    EXPECT_EQ(bismarck.EnemyTechGrants[2].Category, 6);
    EXPECT_EQ(bismarck.EnemyTechGrants[3].Category, 0);
    const ScenarioRecord inOne = ById(Write(1), 60);
    EXPECT_EQ(inOne.PlayerTechGrants[1].Category, 0);
    const ScenarioRecord convoy = ById(Write(1), 160);
    EXPECT_EQ(convoy.PlayerObjective.ObjectiveKind, 4);
    EXPECT_EQ(convoy.PlayerObjective.ObjectivePort, 7);
    EXPECT_EQ(convoy.PlayerObjective.TimeLimit, 17);
    EXPECT_EQ(convoy.MapNumber, 411);
}

TEST_F(NavalScenarios, CampaignsKeepTheirMemberListsAndNothingElse) {
    const std::vector<ScenarioRecord> rs = Write(2);
    const ScenarioRecord& usn = ById(rs, 211);
    const std::uint16_t expected[] = {42, 72, 46, 44, 62, 48, 56, 67, 32, 27, 102, 20, 92};
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(usn.CampaignMembers[k], expected[k - 1]);
    EXPECT_EQ(usn.CampaignMembers[14], 0);
    EXPECT_EQ(usn.MapNumber, 0);
    EXPECT_EQ(usn.EnemyNation, 0);
    EXPECT_EQ(usn.CheckWordA, 0);
    EXPECT_EQ(usn.PlacementHeading, 6);
    EXPECT_EQ(usn.SeaStyle, 2);
    // A scenario outside the edition (507) changes nothing in the written slots.
    for (const ScenarioRecord& r : rs) EXPECT_NE(r.ScenarioId, 507);
    const ScenarioRecord legacy = ById(Write(0), 205);
    EXPECT_EQ(legacy.CampaignMembers[10], 230);
    EXPECT_EQ(legacy.CampaignMembers[11], 0);
    EXPECT_EQ(ById(Write(1), 220).Title.Str(), "KRIEGSMARINE I ");
}

}  // namespace
