// The initial forces reader: keys one apart, group order, empty pairs and the ends of the file.
#include "state/initial_forces.h"

#include <gtest/gtest.h>

#include "platform/file_error.h"
#include "platform/headless.h"
#include "state/ai_groups.h"
#include "state/game_state.h"
#include "state/objectives.h"
#include "state/tech_bonus.h"
#include "state/unit_types.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

class InitialForces : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        FillUnitTypeTable();
        ClearGameState();
        ClearTechBonus();
        GameType = 0;  // no names, no ship-name files needed
    }
    void TearDown() override { ClearGameState(); }
    static std::string Line(std::initializer_list<int> groups) {
        std::string s = "0";
        int n = 0;
        for (int v : groups) {
            s += ' ';
            s += std::to_string(v);
            ++n;
        }
        for (; n < 80; ++n) s += " 0";
        return s;
    }
    static std::vector<std::string> Messages() { return kit::Headless::RecordsOf("messagebox"); }
    TempDataRoot root_;
    HeadlessScope headless_;
    StateScope state_;
};

TEST_F(InitialForces, KeysOneApartGiveEachSideItsOwnLine) {
    root_.Write("BAZE/TAKT.TXT", "00 header\n101 player\n" + Line({40, 3, 0, 0}) + "\n102 computer\n" +
                                     Line({0, 0, 50, 2, 43, 1, 43, 1, 20, 2}) + "\n");
    ReadInitialForces(101, 0);
    EXPECT_EQ(PlayerUnitCount, 3);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(UnitObjects[PlayerIdBase + s].TypeId, 40);
        EXPECT_EQ(UnitObjects[PlayerIdBase + s].GroupNumber, 1);
    }
    ReadInitialForces(101, 1);
    // Group 1 (0, 0, 50, 2) is skipped whole; groups 2 and 3 follow in file order.
    EXPECT_EQ(EnemyUnitCount, 4);
    EXPECT_EQ(AiGroupCount, 2);
    EXPECT_EQ(UnitObjects[EnemyIdBase + 1].TypeId, 43);
    EXPECT_EQ(UnitObjects[EnemyIdBase + 1].GroupNumber, 2);
    EXPECT_EQ(UnitObjects[EnemyIdBase + 2].TypeId, 43);
    EXPECT_EQ(UnitObjects[EnemyIdBase + 3].TypeId, 20);
    EXPECT_EQ(UnitObjects[EnemyIdBase + 3].GroupNumber, 3);
    EXPECT_EQ(UnitObjects[EnemyIdBase + 5].InUse, 0);
}

TEST_F(InitialForces, SearchStopsAtAnEmptyLineAndSkipsDoubleZeroLines) {
    root_.Write("BAZE/TAKT.TXT",
                "00 20 is not a key\n20 player\n" + Line({43, 2}) + "\n\n30 player\n" + Line({43, 2}) + "\n");
    ReadInitialForces(20, 0);
    EXPECT_EQ(PlayerUnitCount, 2);
    ReadInitialForces(30, 0);  // after the empty line: not found
    EXPECT_EQ(PlayerUnitCount, 0);
}

TEST_F(InitialForces, AKeyOnTheLastLineAndAMissingFileThrow) {
    root_.Write("BAZE/TAKT.TXT", "00 x\n50 player\n");
    EXPECT_THROW(ReadInitialForces(50, 0), kit::FileError);
    std::filesystem::remove(root_.Path() / "BAZE/TAKT.TXT");
    EXPECT_THROW(ReadInitialForces(50, 0), kit::FileError);
}

TEST_F(InitialForces, TheComputerStopsAtItsHundredthUnitAndThePlayerAtIts89th) {
    root_.Write("BAZE/TAKT.TXT",
                "60 player\n" + Line({80, 60, 80, 60}) + "\n61 computer\n" + Line({80, 60, 80, 60}) + "\n");
    ReadInitialForces(60, 1);
    EXPECT_EQ(EnemyUnitCount, 100);
    EXPECT_EQ(UnitObjects[EnemyIdBase + 100].InUse, 1);
    EXPECT_EQ(UnitObjects[EnemyIdBase + 101].InUse, 0);
    EXPECT_EQ(Messages().size(), 1u);
    kit::Headless::ClearRecords();

    ReadInitialForces(60, 0);
    EXPECT_EQ(PlayerUnitCount, 89);
    EXPECT_EQ(UnitObjects[PlayerIdBase + 89].InUse, 1);
    EXPECT_EQ(UnitObjects[PlayerIdBase + 90].InUse, 0);
    EXPECT_EQ(UnitObjects[PlayerIdBase + 100].InUse, 0);
    EXPECT_EQ(Messages().size(), 1u);  // once for the whole entry
}

TEST_F(InitialForces, TheSpaceCampaignUpgradesLeadingFightersFromItsBudget) {
    SpaceMode = 1;
    FillUnitTypeTable();
    struct Case {
        std::uint8_t type;
        std::int32_t budget;
        std::uint8_t becomes;
    };
    for (const Case c : {Case{80, 70, 80}, Case{80, 71, 83}, Case{83, 90, 83}, Case{83, 91, 86}, Case{80, 5001, 80},
                         Case{43, 200, 43}}) {
        std::int32_t budget = c.budget;
        EXPECT_EQ(UpgradeCarriedType(c.type, budget), c.becomes) << int(c.type) << " " << c.budget;
        const std::int32_t cost = c.becomes == c.type ? 0 : UnitTypes[c.becomes].Price - UnitTypes[c.type].Price;
        EXPECT_EQ(budget, c.budget - cost);
    }
    // The player's objective to sink that very type keeps it.
    ObjectiveBlocks[1].ObjectiveKind = 3;
    ObjectiveBlocks[1].ObjectiveType = 83;
    std::int32_t budget = 100;
    EXPECT_EQ(UpgradeCarriedType(80, budget), 80);
    EXPECT_EQ(budget, 100);
    ObjectiveBlocks[1] = ObjectiveBlock{};
    SpaceMode = 0;
    FillUnitTypeTable();
}

}  // namespace
