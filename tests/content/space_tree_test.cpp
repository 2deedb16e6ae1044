// The text data of the space data tree: every text file the space program names is there and
// reads as the program reads it (the scenario list, the map object file of every map a record
// names, the initial forces of both sides of every scenario, the unit names of the twelve sides,
// the texts shown before each campaign, the level chart and the rank titles).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data_path.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "screens/level_nation_text.h"
#include "state/game_state.h"
#include "state/initial_forces.h"
#include "state/map_grid.h"
#include "state/map_object_file.h"
#include "state/map_objects.h"
#include "state/scenario_records.h"
#include "state/unit_creation.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"

namespace {

class SpaceTreeText : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_SPACE_BUILT({"BAZE/SCEN/SCENARIO.FLS"});
        previousRoot_ = kit::DataPath::Root();
        kit::DataPath::SetRoot(data_tree::Space);
        SpaceMode = 1;
        FillUnitTypeTable();
        records_ = ReadScenarioFile();
    }
    void TearDown() override {
        if (!previousRoot_.empty()) kit::DataPath::SetRoot(previousRoot_);
    }
    static std::vector<std::string> Lines(const std::string& relative) {
        return kit::ReadTextLines(kit::DataPath::Resolve(relative));
    }
    static std::string Messages() {
        std::string out;
        for (const std::string& m : kit::Headless::RecordsOf("messagebox")) out += m + "; ";
        kit::Headless::ClearRecords();
        return out;
    }
    std::string previousRoot_;
    std::vector<ScenarioRecord> records_;
    HeadlessScope headless_;
    StateScope state_;
};

TEST_F(SpaceTreeText, EveryMapARecordNamesReadsWithItsStationsNamed) {
    ASSERT_EQ(records_.size(), 50u);
    std::set<std::uint16_t> maps;
    for (const ScenarioRecord& r : records_)
        if (r.GameType != 3) maps.insert(r.MapNumber);
    for (std::uint16_t map : maps) {
        SCOPED_TRACE("map " + std::to_string(map));
        ClearWholeMapLayers();
        ASSERT_TRUE(IN80_INIC_OSTRVA_ZONA_LUKA(map)) << Messages();
        EXPECT_EQ(Messages(), "");
        EXPECT_TRUE(TerrainSet >= 1) << "no terrain tile set";
        const int stations = PortList[0].X;
        EXPECT_TRUE(stations >= 2 && stations <= 10) << stations;
        // Every station carries a name cell, so none is labelled by its coordinates.
        EXPECT_EQ(NameCellCount, stations);
        EXPECT_TRUE(SeaZoneCount >= 1 && SeaZoneCount + 4 <= MaxZones);
        bool playerStation = false, computerStation = false;
        for (int p = 1; p <= stations; ++p) {
            (PortList[p].Owner == 1 ? playerStation : computerStation) = true;
            EXPECT_TRUE(PortList[p].X >= 1 && PortList[p].X <= MapCols && PortList[p].Y >= 1 &&
                        PortList[p].Y <= MapRows);
        }
        EXPECT_TRUE(playerStation && computerStation);
        for (int z = 1; z <= 4; ++z) EXPECT_EQ(Zones[z].MajorPower, z) << "home zone " << z;
    }
}

TEST_F(SpaceTreeText, EveryScenarioHasForcesOfSpaceTypesForBothSides) {
    for (const ScenarioRecord& r : records_) {
        if (r.GameType == 3) continue;
        SCOPED_TRACE("scenario " + std::to_string(r.ScenarioId));
        ClearGameState();
        GameType = 0;  // no names needed: only the forces are read
        ReadInitialForces(r.ScenarioId, 0);
        ReadInitialForces(r.ScenarioId, 1);
        EXPECT_GT(PlayerUnitCount, 0);
        EXPECT_GT(EnemyUnitCount, 0);
        EXPECT_GT(AiGroupCount, 0);
        int objectiveUnits = 0;
        for (int side = 0; side < 2; ++side) {
            const UnitId base = side == 0 ? PlayerIdBase : EnemyIdBase;
            const int count = side == 0 ? PlayerUnitCount : EnemyUnitCount;
            for (int s = 1; s <= count; ++s) {
                const UnitObject& u = UnitObjects[base + s];
                if (!u.InUse) continue;
                EXPECT_FALSE(UnitTypes[u.TypeId].TypeName.Str().empty()) << "type " << int(u.TypeId) << " has no name";
                // What the objective asks for is there: the enemy units to eliminate, the own
                // units to escort.
                const bool counted = r.PlayerObjective.ObjectiveKind == 3 ? side == 1 : side == 0;
                if (counted && u.TypeId == r.PlayerObjective.ObjectiveType) ++objectiveUnits;
            }
        }
        if (r.PlayerObjective.ObjectiveKind == 3) {
            EXPECT_GE(objectiveUnits, r.PlayerObjective.ObjectiveCount);
        }
        if (r.PlayerObjective.ObjectiveKind == 4) {
            EXPECT_GE(objectiveUnits, r.PlayerObjective.MajorThreshold);
        }
    }
}

TEST_F(SpaceTreeText, EverySideNamesEveryUnitTypeFromItsOwnFile) {
    for (int side = 1; side <= 12; ++side) {
        const std::string file = ShipNameFileName(side);
        SCOPED_TRACE(file);
        const std::vector<std::string> lines = Lines("/BAZE/IME/" + file);
        for (int type = 1; type <= 109; ++type) {
            if (UnitTypes[type].TypeName.Str().empty()) continue;
            const int list = NameListOfType(type);
            if (list == 0) continue;
            const std::vector<std::string> names = ShipNamesOfList(lines, list);
            EXPECT_GE(names.size(), 10u) << "type " << type << " list " << list;
        }
        EXPECT_EQ(Messages(), "");
    }
}

TEST_F(SpaceTreeText, EveryCampaignSideHasTheTextShownBeforeItsCampaign) {
    int campaigns = 0;
    for (const ScenarioRecord& r : records_) {
        if (r.GameType != 3) continue;
        ++campaigns;
        const std::string file = NationTextFile(r.PlayerNation);
        ASSERT_FALSE(file.empty()) << "side " << int(r.PlayerNation);
        EXPECT_GE(Lines(file).size(), 5u) << file;
    }
    EXPECT_EQ(campaigns, 3);
}

// The level chart file: four integers a line, a unit of the space table in a panel cell, or an
// insignia or frame above a panel.
TEST_F(SpaceTreeText, TheLevelChartDrawsSpaceUnitsAndInsigniaInsideItsPanels) {
    const std::vector<std::string> lines = Lines("/BAZE/LEVEL.TXT");
    ASSERT_FALSE(lines.empty());
    std::map<int, int> units;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        int group = 0, x = 0, y = 0, picture = 0;
        ASSERT_TRUE(in >> group >> x >> y >> picture) << line;
        if (group < 10) {
            ASSERT_TRUE(group >= 1 && group <= 3) << line;
            EXPECT_TRUE(x >= 1 && x <= 5 && y >= 1 && y <= 5) << line;
            ASSERT_TRUE(picture >= 1 && picture <= 109) << line;
            EXPECT_FALSE(UnitTypes[picture].TypeName.Str().empty()) << line;
            // A two-cell ship draws its second picture one cell lower, still inside the panel.
            if (picture >= 50 && picture <= 79) {
                EXPECT_LE(y, 4) << line;
            }
            ++units[group];
        } else {
            EXPECT_TRUE(group == 10 || group == 20 || group == 30) << line;
            EXPECT_TRUE(picture == 10 || (picture >= 0 && picture <= 7)) << line;
            EXPECT_TRUE(x >= 0 && x + 51 <= 5 * 42 && y >= 0 && y + 15 <= 74) << line;
        }
    }
    EXPECT_EQ(units.size(), 3u);
}

// The rank title file: rank, six skipped characters, a title of up to 23; ranks 1..28 once each.
TEST_F(SpaceTreeText, TheRankFileTitlesEveryRankOnce) {
    std::set<int> ranks;
    for (const std::string& line : Lines("\\BAZE\\RANK\\1RANK.TXT")) {
        std::size_t digits = 0;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
        ASSERT_GT(digits, 0u) << line;
        const int rank = std::stoi(line.substr(0, digits));
        ASSERT_GT(line.size(), digits + 6) << line;
        std::string title = line.substr(digits + 6, 23);
        title.erase(title.find_last_not_of(' ') + 1);
        EXPECT_FALSE(title.empty()) << line;
        EXPECT_EQ(title.front() == ' ', false) << line;
        EXPECT_TRUE(ranks.insert(rank).second) << "rank " << rank << " twice";
    }
    EXPECT_EQ(ranks.size(), 28u);
    EXPECT_EQ(*ranks.begin(), 1);
    EXPECT_EQ(*ranks.rbegin(), 28);
}

}  // namespace
