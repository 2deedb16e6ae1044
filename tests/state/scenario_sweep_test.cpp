// Sets up every scenario of the shipped edition-2 data tree and checks what the set-up leaves:
// every unit on its own cell, companions beside their ships, no stale unit ids on the map,
// counts inside their bounds, and the player's fixed placements where the record puts them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/data_path.h"
#include "platform/headless.h"
#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/headless_scope.h"
#include "tests/support/map_invariants.h"
#include "tests/support/state_scope.h"

namespace {

const std::string DataTree = std::string(ENGINE_DATA_DIR) + "/marvesh";

class ScenarioSweep : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT({"BAZE/SCEN/SCENARIO2.FLS"});
        previousRoot_ = kit::DataPath::Root();
        kit::DataPath::SetRoot(DataTree);
        SpaceMode = 0;
        EditionIndex = 2;
        GlobalConfig.DataFileSuffix.clear();
        FillUnitTypeTable();
    }
    void TearDown() override {
        if (previousRoot_.empty()) return;
        kit::DataPath::SetRoot(previousRoot_);
        ClearGameState();
    }
    static std::string Messages() {
        std::string out;
        for (const auto& [kind, detail] : kit::Headless::Records())
            if (kind == "messagebox") out += detail + "; ";
        kit::Headless::ClearRecords();
        return out;
    }
    std::string previousRoot_;
    HeadlessScope headless_;
    StateScope state_;
};

// The map as the set-up leaves it: '#' land, '.' sea, 'P'/'p' player's/computer's port, and
// the units by side ('A' aircraft, 'S' ship, 'X' installation; lower case for the computer).
std::string Picture() {
    std::ostringstream out;
    for (int y = 1; y <= MapRows; ++y) {
        for (int x = 1; x <= MapCols; ++x) {
            const std::uint16_t v = MapCells[x][y];
            char c = '.';
            if (v >= PlayerIdBase) {
                const UnitObject& u = UnitObjects[v];
                const int t = u.TypeId;
                c = t >= 80 && t <= 89 ? 'A' : t >= 100 ? 'X' : 'S';
                if (v > EnemyIdBase) c = static_cast<char>(c - 'A' + 'a');
            } else {
                DecodeTerrainCell(x, y);
                if (DecodedCell.IsLand)
                    c = '#';
                else if (DecodedCell.PortKind == 1 || DecodedCell.PortKind == 3)
                    c = 'P';
                else if (DecodedCell.PortKind)
                    c = 'p';
            }
            out << c;
        }
        out << '\n';
    }
    return out.str();
}

bool IsCompanion(long id) {
    return (id > PlayerIdBase + CompanionOffset && id < EnemyIdBase) || id > EnemyIdBase + CompanionOffset;
}

void CheckSide(const ScenarioRecord& r, UnitId base, int count) {
    for (int s = 1; s <= count; ++s) {
        const UnitId id = static_cast<UnitId>(base + s);
        const UnitObject& u = UnitObjects[id];
        if (!u.InUse) continue;
        ASSERT_NE(u.X, 0) << r.ScenarioId << " unit " << id << " type " << int(u.TypeId) << " is off the map";
        EXPECT_EQ(MapCells[u.X][u.Y], id) << r.ScenarioId << " unit " << id;
        DecodeTerrainCell(u.X, u.Y);
        const bool onLand = DecodedCell.IsLand != 0;
        const bool landUnit = (u.TypeId >= 80 && u.TypeId <= 89) || u.TypeId >= 100;
        EXPECT_EQ(onLand, landUnit) << r.ScenarioId << " unit " << id << " type " << int(u.TypeId);
        if (u.TypeId >= 50 && u.TypeId <= 79) {
            const UnitObject& c = UnitObjects[id + CompanionOffset];
            ASSERT_NE(c.X, 0) << r.ScenarioId << " companion of " << id;
            EXPECT_EQ(MapCells[c.X][c.Y], id + CompanionOffset);
            const int dx = std::abs(c.X - u.X), dy = std::abs(c.Y - u.Y);
            EXPECT_TRUE(dx <= 1 && dy <= 1 && dx + dy > 0)
                << r.ScenarioId << " companion of " << id << " not beside it";
            DecodeTerrainCell(c.X, c.Y);
            EXPECT_EQ(DecodedCell.IsLand, 0) << r.ScenarioId << " companion of " << id << " on land";
        }
    }
}

TEST_F(ScenarioSweep, EveryEditionTwoScenarioSetsUpWithEveryUnitOnItsCell) {
    const std::vector<ScenarioRecord> records = ReadScenarioFile();
    ASSERT_EQ(records.size(), 70u);
    int played = 0;
    for (const ScenarioRecord& r : records) {
        if (r.GameType == 3) continue;
        SCOPED_TRACE("scenario " + std::to_string(r.ScenarioId) + " " + r.Title.Str());
        ClearGameState();
        ClearMissionState();
        GameType = r.GameType;
        ScenarioRecordNumber = r.RecordNumber;
        ScenarioId = r.ScenarioId;
        PlayerNation = r.PlayerNation;
        EnemyNation = r.EnemyNation;
        MapNumber = r.MapNumber;
        Difficulty = 2;
        ASSERT_TRUE(StartMissionSetUp()) << Messages();
        EXPECT_EQ(Messages(), "");
        ++played;

        ASSERT_GT(PlayerUnitCount, 0);
        ASSERT_GT(EnemyUnitCount, 0);
        EXPECT_LE(PlayerUnitCount, SideSlots);
        EXPECT_LE(EnemyUnitCount, SideSlots);
        EXPECT_LE(AiGroupCount, MaxAiGroups);
        EXPECT_LE(PortList[0].X, MaxPorts);
        EXPECT_LE(SeaZoneCount + 4, MaxZones);
        EXPECT_TRUE(MapCols >= 1 && MapCols <= MapSide && MapRows >= 1 && MapRows <= MapSide);
        for (int g = 1; g <= AiGroupCount; ++g) EXPECT_LE(AiGroups[g].MemberCount, 4);

        CheckSide(r, PlayerIdBase, PlayerUnitCount);
        CheckSide(r, EnemyIdBase, EnemyUnitCount);
        EXPECT_EQ(MapInvariantViolation(), "") << r.ScenarioId;

        // No cell names a unit that is not in use or that stands elsewhere.
        for (int x = 1; x <= MapSide; ++x)
            for (int y = 1; y <= MapSide; ++y) {
                const std::uint16_t v = MapCells[x][y];
                if (v < PlayerIdBase) continue;
                const UnitObject& u = UnitObjects[v];
                const UnitObject& main = UnitObjects[IsCompanion(v) ? v - CompanionOffset : v];
                EXPECT_TRUE(main.InUse) << "cell " << x << "," << y << " names " << v;
                EXPECT_TRUE(u.X == x && u.Y == y) << "cell " << x << "," << y << " names " << v;
                EXPECT_TRUE(x <= MapCols && y <= MapRows) << "unit " << v << " beyond the map";
            }

        // The player's fixed placements stand where the record says.
        for (int k = 1; k <= NavalFixedPlacements && r.FixedPlacements[1].Column != 0; ++k) {
            const FixedPlacement& e = r.FixedPlacements[k];
            if (e.Column == 0) continue;
            const std::uint16_t v = MapCells[e.Column][e.Row];
            ASSERT_TRUE(v > PlayerIdBase && v < EnemyIdBase)
                << "fixed entry " << k << " at " << int(e.Column) << "," << int(e.Row);
            EXPECT_EQ(UnitObjects[v].TypeId, e.TypeId) << "fixed entry " << k;
            EXPECT_EQ(UnitObjects[v].Heading, r.PlacementHeading) << "fixed entry " << k;
        }

        if (r.ScenarioId == 37 || r.ScenarioId == 72) {
            std::filesystem::create_directories(std::string(ENGINE_SHOTS_DIR) + "/setup");
            std::ofstream(std::string(ENGINE_SHOTS_DIR) + "/setup/scenario_" + std::to_string(r.ScenarioId) + ".txt")
                << r.Title.Str() << " (map " << r.MapNumber << ")\n"
                << Picture();
        }
    }
    EXPECT_EQ(played, 68);
}

TEST_F(ScenarioSweep, CampaignMembersOfEditionTwoAreInTheFile) {
    const std::vector<ScenarioRecord> records = ReadScenarioFile();
    std::set<std::uint16_t> ids;
    for (const ScenarioRecord& r : records) ids.insert(r.ScenarioId);
    int campaigns = 0;
    for (const ScenarioRecord& r : records) {
        if (r.GameType != 3) continue;
        ++campaigns;
        for (int k = 1; k <= 16 && r.CampaignMembers[k] != 0; ++k)
            EXPECT_TRUE(ids.count(r.CampaignMembers[k])) << r.ScenarioId << " member " << r.CampaignMembers[k];
        EXPECT_NE(FindScenarioByCode(r.CampaignMembers[1]), 0);
    }
    EXPECT_EQ(campaigns, 2);
}

}  // namespace
