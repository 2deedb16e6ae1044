// Sets up every scenario of the shipped space data tree and checks what the set-up leaves: every
// unit of both sides on its own cell, counts inside their bounds, and the player's fixed
// placements where the record puts them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/data_path.h"
#include "platform/headless.h"
#include "state/ai_groups.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/headless_scope.h"
#include "tests/support/map_invariants.h"
#include "tests/support/scenario_choice.h"
#include "tests/support/state_scope.h"

namespace {

class SpaceScenarioSweep : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_SPACE_BUILT({"BAZE/SCEN/SCENARIO.FLS"});
        previousRoot_ = kit::DataPath::Root();
        kit::DataPath::SetRoot(data_tree::Space);
        SpaceMode = 1;
        TileSize = 42;
        FillUnitTypeTable();
    }
    void TearDown() override {
        if (previousRoot_.empty()) return;
        kit::DataPath::SetRoot(previousRoot_);
        ClearGameState();
    }
    static std::string Messages() {
        std::string out;
        for (const std::string& m : kit::Headless::RecordsOf("messagebox")) out += m + "; ";
        kit::Headless::ClearRecords();
        return out;
    }
    std::string previousRoot_;
    HeadlessScope headless_;
    StateScope state_;
};

void CheckSide(const ScenarioRecord& r, UnitId base, int count) {
    for (int s = 1; s <= count; ++s) {
        const UnitId id = static_cast<UnitId>(base + s);
        const UnitObject& u = UnitObjects[id];
        if (!u.InUse) continue;
        ASSERT_NE(u.X, 0) << r.ScenarioId << " unit " << id << " type " << int(u.TypeId) << " is off the map";
        EXPECT_TRUE(IsOnMap(u.X, u.Y)) << r.ScenarioId << " unit " << id;
        EXPECT_EQ(MapCells[u.X][u.Y], id) << r.ScenarioId << " unit " << id;
        DecodeTerrainCell(u.X, u.Y);
        const bool landUnit = IsAircraftType(u.TypeId) || IsPortInstallationType(u.TypeId);
        EXPECT_EQ(DecodedCell.IsLand != 0, landUnit) << r.ScenarioId << " unit " << id << " type " << int(u.TypeId);
        if (IsTwoCellType(u.TypeId)) {
            const UnitObject& c = UnitObjects[CompanionIdOf(id)];
            ASSERT_NE(c.X, 0) << r.ScenarioId << " companion of " << id;
            EXPECT_EQ(MapCells[c.X][c.Y], CompanionIdOf(id));
        }
    }
}

TEST_F(SpaceScenarioSweep, EverySpaceScenarioSetsUpWithEveryUnitOnItsCell) {
    const std::vector<ScenarioRecord> records = ReadScenarioFile();
    ASSERT_EQ(records.size(), 50u);
    int played = 0;
    for (const ScenarioRecord& r : records) {
        if (r.GameType == 3) continue;
        SCOPED_TRACE("scenario " + std::to_string(r.ScenarioId) + " " + r.Title.Str());
        ClearGameState();
        ClearMissionState();
        ChooseScenario(r);
        if (!StartMissionSetUp()) {
            ADD_FAILURE() << "not set up: " << Messages();
            continue;
        }
        EXPECT_EQ(Messages(), "");
        ++played;

        ASSERT_GT(PlayerUnitCount, 0);
        ASSERT_GT(EnemyUnitCount, 0);
        EXPECT_LE(PlayerUnitCount, SideSlots);
        EXPECT_LE(EnemyUnitCount, SideSlots);
        EXPECT_LE(AiGroupCount, MaxAiGroups);
        EXPECT_LE(PortList[0].X, 10);
        EXPECT_EQ(NameCellCount, PortList[0].X);
        EXPECT_LE(SeaZoneCount + 4, MaxZones);
        for (int g = 1; g <= AiGroupCount; ++g) EXPECT_LE(AiGroups[g].MemberCount, 4);

        CheckSide(r, PlayerIdBase, PlayerUnitCount);
        CheckSide(r, EnemyIdBase, EnemyUnitCount);
        EXPECT_EQ(MapInvariantViolation(), "") << r.ScenarioId;

        for (int k = 1; k <= SpaceFixedPlacements && r.FixedPlacements[1].Column != 0; ++k) {
            const FixedPlacement& e = r.FixedPlacements[k];
            if (e.Column == 0) continue;
            const std::uint16_t v = MapCells[e.Column][e.Row];
            const bool player = v > PlayerIdBase && v < EnemyIdBase;
            EXPECT_TRUE(player) << "fixed entry " << k << " at " << int(e.Column) << "," << int(e.Row);
            if (player) {
                EXPECT_EQ(UnitObjects[v].TypeId, e.TypeId) << "fixed entry " << k;
            }
        }
    }
    EXPECT_EQ(played, 47);
}

}  // namespace
