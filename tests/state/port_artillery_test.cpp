#include "state/port_artillery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/clock.h"
#include "platform/headless.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/scenario_records.h"
#include "tests/support/state_scope.h"

namespace {

constexpr std::int64_t DayMs = 86400000;
constexpr std::uint16_t Land = 37000;

// Moves the virtual clock forward to the given time of day, so the clock reseeds give known seeds.
void SetTimeOfDay(std::int64_t ms) {
    const std::int64_t now = kit::Clock::NowMs();
    kit::Clock::SetNow((now / DayMs + 1) * DayMs + ms);
}

class PortArtilleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Clock::SetVirtual(true);
        SpaceMode = 0;
        FillUnitTypeTable();
        ClearGameState();
        MapCols = 20;
        MapRows = 20;
    }
    void TearDown() override { kit::Clock::SetVirtual(false); }
    StateScope state_;
    static void AddPort(int x, int y, int owner) {
        const int n = ++PortList[0].X;
        PortList[n].X = static_cast<std::uint8_t>(x);
        PortList[n].Y = static_cast<std::uint8_t>(y);
        PortList[n].Owner = static_cast<std::uint8_t>(owner);
        MapCells[x][y] = owner == 2 ? 4000 : 3900;
    }
    static void Fill(int x0, int y0, int x1, int y1, std::uint16_t code) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                if (MapCells[x][y] == 0) MapCells[x][y] = code;
    }
    static std::vector<UnitId> Installations() {
        std::vector<UnitId> ids;
        for (int k = 1; k <= SideSlots; ++k)
            if (UnitObjects[EnemyIdBase + k].InUse) ids.push_back(static_cast<UnitId>(EnemyIdBase + k));
        return ids;
    }
};

TEST_F(PortArtilleryTest, CandidatesWeighNearCellsMore) {
    AddPort(10, 10, 2);
    Fill(1, 1, 20, 20, Land);
    MapCells[12][10] = 0;      // sea is no candidate
    MapCells[10][12] = 60250;  // nor a cell with a unit
    UnitObjects[60250].Background = Land;
    const std::vector<MapCell> cells = PortCandidateCells(10, 10, 3);
    auto times = [&](int x, int y) { return std::count(cells.begin(), cells.end(), MapCell{x, y}); };
    EXPECT_EQ(cells.size(), 83u - 3 - 2 - 2);
    EXPECT_EQ(times(11, 10), 3);
    EXPECT_EQ(times(11, 11), 3);
    EXPECT_EQ(times(8, 8), 2);
    EXPECT_EQ(times(13, 7), 1);
    EXPECT_EQ(times(10, 10), 0);
    EXPECT_EQ(times(12, 10), 0);
    EXPECT_EQ(times(10, 12), 0);
    // Cells off the running map are none.
    EXPECT_TRUE(PortCandidateCells(10, 10, 0).empty());
    MapCols = 11;
    EXPECT_EQ(times(12, 11), 2);
    const std::vector<MapCell> narrow = PortCandidateCells(10, 10, 3);
    EXPECT_EQ(std::count(narrow.begin(), narrow.end(), MapCell{12, 11}), 0);
}

TEST_F(PortArtilleryTest, ComputerPortsOnlyAndOnFreeLandWithinTheRadius) {
    AddPort(10, 15, 2);  // a computer port in open sea: nothing to place on
    AddPort(5, 5, 2);
    Fill(4, 4, 6, 6, Land);
    Fill(1, 1, 1, 1, Land);  // land far away
    AddPort(15, 15, 1);
    Fill(14, 14, 16, 16, Land);
    EnemyUnitCount = 3;
    for (int k = 1; k <= 3; ++k) UnitObjects[EnemyIdBase + k].InUse = 1;
    EnemySpentPoints = 11;
    SetTimeOfDay(1000);  // the chance draw gives 38: no extra piece for 300
    PlacePortArtillery(300, 1);

    const std::vector<UnitId> ids = Installations();
    ASSERT_EQ(ids.size(), 3u + 3u);
    EXPECT_EQ(EnemyUnitCount, 6);
    EXPECT_EQ(EnemySpentPoints, 11);
    std::set<std::pair<int, int>> cells;
    for (int k = 4; k <= 6; ++k) {  // the slot the empty port did not use goes to the next one
        const UnitObject& u = UnitObjects[EnemyIdBase + k];
        EXPECT_EQ(u.TypeId, 100);
        EXPECT_EQ(u.Armour, 3);
        EXPECT_EQ(u.RadarRange, 3);
        EXPECT_EQ(u.FirePoints, 2);
        EXPECT_EQ(u.Speed, 0);
        EXPECT_EQ(u.Visible, 0);
        EXPECT_EQ(u.PictureRow, 41);
        EXPECT_EQ(u.Background, Land);
        EXPECT_TRUE(u.Name.Empty());
        EXPECT_EQ(MapCells[u.X][u.Y], EnemyIdBase + k);
        EXPECT_LE(std::abs(u.X - 5), 1);
        EXPECT_LE(std::abs(u.Y - 5), 1);
        cells.insert({u.X, u.Y});
    }
    EXPECT_EQ(cells.size(), 3u);
    for (int x = 14; x <= 16; ++x)
        for (int y = 14; y <= 16; ++y) EXPECT_LT(MapCells[x][y], PlayerIdBase) << x << "," << y;
}

TEST_F(PortArtilleryTest, CountCodeAndChance) {
    struct Case {
        int countCode;
        std::int64_t timeOfDay;  // its chance draw (0..100) in the comment
        std::size_t placed;
    };
    const Case cases[] = {
        {150, 1000, 2},  // 38 <= 50
        {150, 1004, 1},  // 51 > 50
        {100, 1000, 1},  // 38 > 0
        {100, 1020, 2},  // 0 <= 0
        {50, 1019, 0},   // 98 > 50
        {50, 1000, 1},  {0, 1020, 0},
    };
    for (const Case& c : cases) {
        ClearGameState();
        MapCols = 20;
        MapRows = 20;
        AddPort(5, 5, 2);
        Fill(3, 3, 7, 7, Land);
        SetTimeOfDay(c.timeOfDay);
        PlacePortArtillery(static_cast<std::uint16_t>(c.countCode), 3);
        EXPECT_EQ(Installations().size(), c.placed) << c.countCode << " at " << c.timeOfDay;
        EXPECT_EQ(EnemyUnitCount, c.placed);
        for (UnitId id : Installations()) {
            const int t = UnitObjects[id].TypeId;
            EXPECT_TRUE(t == 100 || t == 103 || t == 106) << t;
        }
    }
}

TEST_F(PortArtilleryTest, FullSideIsRefusedNotWrittenIntoCompanions) {
    AddPort(5, 5, 2);
    Fill(2, 2, 8, 8, Land);
    EnemyUnitCount = 99;
    SetTimeOfDay(1000);
    const bool wasHeadless = kit::Headless::Active();
    kit::Headless::SetActive(true);
    kit::Headless::ClearRecords();
    PlacePortArtillery(300, 1);
    std::size_t messages = 0;
    for (const auto& r : kit::Headless::Records()) messages += r.first == "messagebox" ? 1 : 0;
    EXPECT_EQ(messages, 1u);
    kit::Headless::ClearRecords();
    kit::Headless::SetActive(wasHeadless);
    EXPECT_EQ(EnemyUnitCount, 100);
    EXPECT_EQ(UnitObjects[60300].InUse, 1);
    EXPECT_EQ(UnitObjects[60301].InUse, 0);
    EXPECT_EQ(UnitObjects[60301].TypeId, 0);
}

TEST(MotherGeneratorTest, ReferenceValues) {
    MotherGenerator zero(0), ones(4294967295u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(zero.Next(), ones.Next());
    MotherGenerator one(1);
    EXPECT_NEAR(one.Next(), 0.18787316512316465, 1e-15);
    EXPECT_EQ(one.Newest(), 806909100u);
    EXPECT_EQ((one.Next(), one.Newest()), 404163808u);
    EXPECT_EQ((one.Next(), one.Newest()), 448132079u);
    MotherGenerator g(12345);
    EXPECT_NEAR(g.Next(), 0.2604521759785712, 1e-15);
    EXPECT_NEAR(g.Next(), 0.49103972502052784, 1e-15);
    EXPECT_EQ((g.Next(), g.Newest()), 3489935663u);
    MotherGenerator z(0);
    EXPECT_NEAR(z.Next(), 0.7612323483917862, 1e-15);
}

TEST_F(PortArtilleryTest, SpaceStationObjectsTakeTheirClassFromTheirCell) {
    SpaceMode = 1;
    FillUnitTypeTable();
    MapCells[4][6] = 38400;  // land set 59
    MapCells[9][2] = 38400;
    MapCells[3][3] = 37000;  // other land
    CurrentMission.StationChance = 100;
    CurrentMission.StationGrades = 5;
    // The tick count, as the generator reads it, is the clock's low 32 bits.
    const std::int64_t now = kit::Clock::NowMs();
    kit::Clock::SetNow((((now >> 32) + 1) << 32) + 1001313160);
    PlacePortArtillery(0, 0);
    EXPECT_EQ(MapCells[4][6], 60201);
    EXPECT_EQ(UnitObjects[60201].TypeId, 100);  // class 1
    EXPECT_EQ(MapCells[9][2], 60202);
    EXPECT_EQ(UnitObjects[60202].TypeId, 106);  // class 5
    EXPECT_EQ(UnitObjects[60202].Background, 38400);
    EXPECT_EQ(EnemyUnitCount, 2);
}

TEST_F(PortArtilleryTest, SpaceStationsSkipDarkLand) {
    SpaceMode = 1;
    FillUnitTypeTable();
    AddPort(5, 5, 2);
    Fill(2, 2, 8, 8, 37500);  // land set 50: dark
    MapCells[6][7] = 37000;   // the one grey cell
    SetTimeOfDay(1000);
    PlacePortArtillery(100, 1);
    ASSERT_EQ(Installations().size(), 1u);
    EXPECT_EQ(MapCells[6][7], 60201);
    EXPECT_EQ(UnitObjects[60201].TypeId, 100);
    EXPECT_EQ(SpaceInstallationType(3), 104);
    EXPECT_EQ(SpaceInstallationType(4), 105);
}

}  // namespace
