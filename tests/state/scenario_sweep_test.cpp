// Sets up every scenario of the shipped edition-2 data tree and checks what the set-up leaves:
// every unit on its own cell, companions beside their ships, no stale unit ids on the map,
// counts inside their bounds, the player's fixed placements where the record puts them, ports
// named where their geography has a name, and objectives the forces can meet (escorts that reach
// their port in time, enough targets to sink). The records themselves are checked field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "battle/movement_rules.h"
#include "battle/reach.h"
#include "platform/data_path.h"
#include "platform/headless.h"
#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/geography_labels.h"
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
#include "tests/support/scenario_choice.h"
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

// The fewest turns unit id needs to reach (tx, ty) by the engine's movement reach, with every
// other unit taken off the map, so only land stands in the way; 0 when not within limit turns.
// Leaves the map without its units.
int TurnsToReach(UnitId id, int tx, int ty, int limit) {
    for (int x = 1; x <= MapSide; ++x)
        for (int y = 1; y <= MapSide; ++y) {
            std::uint16_t code = MapCells[x][y];
            while (IsUnitCode(code)) code = UnitObjects[code].Background;
            MapCells[x][y] = code;
            OverlayMap[x][y] = 0;
        }
    UnitObject& u = UnitObjects[id];
    auto moveTo = [&](int x, int y) {
        MapCells[u.X][u.Y] = u.Background;
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Background = MapCells[x][y];
        MapCells[x][y] = id;
    };
    u.Background = MapCells[u.X][u.Y];
    MapCells[u.X][u.Y] = id;
    std::vector<std::vector<bool>> seen(MapSide + 1, std::vector<bool>(MapSide + 1, false));
    std::vector<std::pair<int, int>> frontier{{u.X, u.Y}};
    seen[u.X][u.Y] = true;
    for (int turn = 1; turn <= limit && !frontier.empty(); ++turn) {
        std::vector<std::pair<int, int>> next;
        for (const auto& [x, y] : frontier) {
            moveTo(x, y);
            ComputeReach(id, 1);
            for (int dx = -ReachRadius; dx <= ReachRadius; ++dx)
                for (int dy = -ReachRadius; dy <= ReachRadius; ++dy) {
                    const int cx = x + dx, cy = y + dy;
                    if (ReachWindow[ReachIndex(dx, dy)] == 0 || seen[cx][cy]) continue;
                    seen[cx][cy] = true;
                    next.push_back({cx, cy});
                }
        }
        if (seen[tx][ty]) return turn;
        frontier = std::move(next);
    }
    return 0;
}

int CountUnits(UnitId base, int count, int type) {
    int n = 0;
    for (int s = 1; s <= count; ++s) {
        const UnitObject& u = UnitObjects[base + s];
        n += u.InUse && u.TypeId == type ? 1 : 0;
    }
    return n;
}

// The objective can be met with the forces the set-up gives: targets enough to sink, escorts
// enough for a major victory that reach their port within the time limit, and for a port
// objective a computer major port to take.
void CheckObjectiveForces(const ScenarioRecord& r) {
    const ObjectiveBlock& o = r.PlayerObjective;
    const int ports = PortList[0].X;
    if (o.ObjectiveKind == 1) {
        int enemyMajor = 0;
        for (int p = 1; p <= ports; ++p) enemyMajor += PortList[p].Owner == 2 && PortList[p].PortClass == 1;
        EXPECT_GT(enemyMajor, 0) << "no computer major port to conquer";
    }
    if (o.ObjectiveKind == 3) {
        EXPECT_GE(CountUnits(EnemyIdBase, EnemyUnitCount, o.ObjectiveType), o.ObjectiveCount)
            << "too few computer units of type " << int(o.ObjectiveType);
    }
    if (o.ObjectiveKind != 4) return;
    ASSERT_TRUE(o.ObjectivePort >= 1 && o.ObjectivePort <= ports) << "escort port " << int(o.ObjectivePort);
    EXPECT_GE(CountUnits(PlayerIdBase, PlayerUnitCount, o.ObjectiveType), o.MajorThreshold)
        << "too few escorted units of type " << int(o.ObjectiveType);
    const PortRecord& target = PortList[o.ObjectivePort];
    std::vector<UnitId> escorts;
    for (int s = 1; s <= PlayerUnitCount; ++s) {
        const UnitObject& u = UnitObjects[PlayerIdBase + s];
        if (u.InUse && u.TypeId == o.ObjectiveType) escorts.push_back(static_cast<UnitId>(PlayerIdBase + s));
    }
    for (const UnitId id : escorts) {
        // Each escort alone on the map, the others standing where they were set up.
        const int startX = UnitObjects[id].X, startY = UnitObjects[id].Y;
        EXPECT_NE(TurnsToReach(id, target.X, target.Y, o.TimeLimit), 0)
            << "escort " << id << " from " << startX << "," << startY << " does not reach port " << int(o.ObjectivePort)
            << " at " << int(target.X) << "," << int(target.Y) << " in " << int(o.TimeLimit) << " turns";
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
        ChooseScenario(r);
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

        // A port whose geography has a place name for it shows that name, not its cell.
        for (int p = 1; p <= PortList[0].X; ++p) {
            const std::string name = PlaceName(static_cast<std::uint8_t>(p));
            if (name.empty()) continue;
            const std::string prefix = PortList[p].PortClass == 1 ? "Major Port " : "Port ";
            EXPECT_EQ(PortLabel(static_cast<std::uint8_t>(p)), prefix + name) << "map " << r.MapNumber << " port " << p;
        }

        if (r.ScenarioId == 37 || r.ScenarioId == 72) {
            std::filesystem::create_directories(std::string(ENGINE_SHOTS_DIR) + "/setup");
            std::ofstream(std::string(ENGINE_SHOTS_DIR) + "/setup/scenario_" + std::to_string(r.ScenarioId) + ".txt")
                << r.Title.Str() << " (map " << r.MapNumber << ")\n"
                << Picture();
        }
        CheckObjectiveForces(r);  // last: the escort check takes the units off the map
    }
    EXPECT_EQ(played, 68);
}

// Every field of the shipped records lies within the values its rules give, and every value of
// the rules a record switches (sea style, land style, port-attack period, purchase restriction,
// placement heading) is used by at least one mission or death match.
TEST_F(ScenarioSweep, ShippedRecordsKeepTheirFieldsInRangeAndUseEveryRuleValue) {
    struct Rule {
        const char* field;
        std::function<int(const ScenarioRecord&)> value;
        std::set<int> allowed;
    };
    const Rule rules[] = {
        {"SeaStyle", [](const ScenarioRecord& r) { return r.SeaStyle; }, {1, 2}},
        {"LandStyle", [](const ScenarioRecord& r) { return r.LandStyle; }, {1}},
        {"PortAttackPeriod", [](const ScenarioRecord& r) { return r.PortAttackPeriod; }, {0, 1, 2, 100}},
        {"MissionCondition", [](const ScenarioRecord& r) { return r.MissionCondition; }, {0, 2, 3, 4}},
        {"PlacementHeading", [](const ScenarioRecord& r) { return r.PlacementHeading; }, {0, 2, 4, 6}},
    };
    const std::set<std::string> tileSets = {"", "1", "2", "3", "4", "5", "6", "9", "14", "17", "19", "20", "21"};
    auto typeRange = [](int v) { return v <= 200 || v == 210; };
    std::map<std::string, std::set<int>> used;
    for (const ScenarioRecord& r : ReadScenarioFile()) {
        SCOPED_TRACE("scenario " + std::to_string(r.ScenarioId) + " " + r.Title.Str());
        EXPECT_TRUE(r.ScenarioId >= 10 && r.ScenarioId <= 513);
        if (r.GameType == 3) {
            // A campaign sets its id, title, nation and members; everything else stays cleared.
            ScenarioRecord cleared;
            cleared.RecordNumber = r.RecordNumber;
            cleared.ScenarioId = r.ScenarioId;
            cleared.GameType = 3;
            cleared.Title = r.Title;
            cleared.PlayerNation = r.PlayerNation;
            cleared.CampaignMembers = r.CampaignMembers;
            cleared.SeaStyle = 2;
            cleared.LandStyle = 1;
            cleared.PlacementHeading = 6;
            EXPECT_EQ(EncodeScenarioRecord(r), EncodeScenarioRecord(cleared));
            continue;
        }
        for (const Rule& rule : rules) {
            const int v = rule.value(r);
            EXPECT_TRUE(rule.allowed.count(v)) << rule.field << " " << v;
            used[rule.field].insert(v);
        }
        EXPECT_TRUE(r.GameType == 1 || r.GameType == 2);
        EXPECT_TRUE(r.MapNumber >= 40 && r.MapNumber <= 561) << r.MapNumber;
        EXPECT_TRUE(r.GeographyNumber >= 1 && r.GeographyNumber <= 18) << int(r.GeographyNumber);
        EXPECT_TRUE(tileSets.count(r.LandTileSet.Str())) << r.LandTileSet.Str();
        EXPECT_LE(r.StartPoints, 2950);
        EXPECT_TRUE(r.ArtilleryPerPort == 0 || (r.ArtilleryGrades >= 1 && r.ArtilleryGrades <= 3));
        EXPECT_EQ(r.SpareText.Str(), "");
        EXPECT_EQ(r.SpareByteA + r.SpareByteB + r.PortDefenceSwitch + r.MemberEnd, 0);
        for (int k = 1; k <= 16; ++k) EXPECT_EQ(r.CampaignMembers[k], 0);
        EXPECT_TRUE(typeRange(r.TypeRange1) && typeRange(r.TypeRange2));
        EXPECT_TRUE(r.TargetType1 <= 200 && r.TargetType2 <= 200);
        EXPECT_EQ(r.TargetName1.Str().empty(), r.TargetType1 == 0);
        EXPECT_EQ(r.TargetName2.Str().empty(), r.TargetType2 == 0);

        const ObjectiveBlock& o = r.PlayerObjective;
        std::uint8_t enemy[ObjectiveBlockSize], none[ObjectiveBlockSize] = {};
        EncodeObjectiveBlock(r.EnemyObjective, enemy);
        EXPECT_TRUE(std::equal(enemy, enemy + ObjectiveBlockSize, none)) << "computer objective set";
        EXPECT_EQ(o.Reserved4 + o.ObjectiveProgress + o.Reserved9, 0);
        EXPECT_TRUE(r.GameType == 1 ? o.ObjectiveKind == 5 : o.ObjectiveKind >= 1 && o.ObjectiveKind <= 4)
            << int(o.ObjectiveKind);
        // Turns grow from a major to a minor victory, counts shrink.
        if (o.ObjectiveKind == 2 || o.ObjectiveKind == 4) {
            EXPECT_TRUE(o.MajorThreshold >= o.VictoryThreshold && o.VictoryThreshold >= o.MinorThreshold);
            EXPECT_GT(o.TimeLimit, 0);
        } else {
            EXPECT_TRUE(o.MajorThreshold < o.VictoryThreshold && o.VictoryThreshold < o.MinorThreshold);
        }
    }
    for (const Rule& rule : rules)
        for (const int v : rule.allowed) EXPECT_TRUE(used[rule.field].count(v)) << rule.field << " " << v << " unused";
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
