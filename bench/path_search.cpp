// The reach of a speed-10 unit and the path search to the far edge of it, as every move of
// the player and the computer runs them: on open sea, and on a crowded coast with land, ports
// and diagonal two-cell ships whose corner pieces cut the diagonals.
#include <benchmark/benchmark.h>

#include <array>

#include "battle/corner_pieces.h"
#include "battle/movement_rules.h"
#include "battle/reach.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/ship_geometry.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

namespace {

constexpr int Side = 40;
constexpr int Cx = 20, Cy = 20;  // the moving unit
constexpr UnitId Mover = PlayerIdBase + 1;

void Put(UnitId id, UnitTypeId type, int x, int y, std::uint8_t heading, bool visible) {
    UnitObject& u = UnitObjects[id];
    u.InUse = 1;
    u.TypeId = type;
    u.Heading = heading;
    u.Visible = visible ? 1 : 0;
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Background = MapCells[x][y];
    MapCells[x][y] = id;
    if (!IsTwoCellType(type)) return;
    UnitObject& c = UnitObjects[CompanionIdOf(id)];
    c = UnitObject{};
    c.TypeId = type;
    c.Heading = heading;
    c.Visible = u.Visible;
    int cx = 0, cy = 0;
    CompanionCell(x, y, heading, cx, cy);
    c.X = static_cast<std::uint8_t>(cx);
    c.Y = static_cast<std::uint8_t>(cy);
    c.Background = MapCells[cx][cy];
    MapCells[cx][cy] = CompanionIdOf(id);
    std::array<CornerCellChange, 2> changed;
    UpdateCornerPieces(id, false, changed);
}

void SetUpMap(bool coast) {
    SpaceMode = 0;
    EditionIndex = 2;
    GlobalConfig.BigShipHeadingRule = {1, 1, 1};
    FillNavalUnitTypeTable();
    MapCells.Fill({});
    OverlayMap.Fill({});
    UnitObjects.Fill(UnitObject{});
    PortList.Fill(PortRecord{});
    MapCols = MapRows = Side;
    if (coast) {
        // Land to the west of a ragged shore, two ports on it, shading on the water.
        for (int y = 1; y <= Side; ++y)
            for (int x = 1; x <= 14 + (y * 7) % 5; ++x) MapCells[x][y] = 37100;
        for (int y = 1; y <= Side; y += 3) MapCells[24][y] = 20;
        PortList[0].X = 2;
        PortList[1] = PortRecord{19, 16, 1, 1, 0, 2, 0};
        PortList[2] = PortRecord{18, 25, 2, 2, 0, 2, 0};
        MapCells[19][16] = 3900;
        MapCells[18][25] = 4000;
        // Ships of both sides around the mover, the big ones on diagonal headings.
        struct Ship {
            UnitId id;
            UnitTypeId type;
            int x, y;
            std::uint8_t heading;
            bool visible;
        };
        const Ship ships[] = {
            {PlayerIdBase + 2, 50, 22, 19, 1, true}, {PlayerIdBase + 3, 40, 21, 22, 0, true},
            {PlayerIdBase + 4, 63, 25, 24, 3, true}, {PlayerIdBase + 5, 90, 19, 18, 0, true},
            {PlayerIdBase + 6, 73, 27, 17, 5, true}, {EnemyIdBase + 1, 60, 24, 14, 7, true},
            {EnemyIdBase + 2, 40, 28, 21, 0, false}, {EnemyIdBase + 3, 50, 23, 27, 1, false},
            {EnemyIdBase + 4, 43, 26, 20, 0, true},  {EnemyIdBase + 5, 66, 29, 25, 5, true},
            {PlayerIdBase + 7, 46, 22, 16, 0, true}, {PlayerIdBase + 8, 71, 26, 12, 1, true},
        };
        for (const Ship& s : ships) Put(s.id, s.type, s.x, s.y, s.heading, s.visible);
    }
    Put(Mover, 40, Cx, Cy, 0, true);
    UnitObjects[Mover].Speed = 10;
    PlayerUnitCount = 8;
}

void BM_ComputeReach(benchmark::State& state) {
    SetUpMap(state.range(0) != 0);
    for (auto _ : state) {
        ComputeReach(Mover, 1);
        benchmark::DoNotOptimize(ReachWindow);
    }
}

void BM_SearchPath(benchmark::State& state) {
    SetUpMap(state.range(0) != 0);
    ComputeReach(Mover, 1);
    // The farthest reachable cell: the search expands nearly the whole reach to find it.
    int tx = Cx, ty = Cy, far = 0;
    for (int dx = -10; dx <= 10; ++dx)
        for (int dy = -10; dy <= 10; ++dy) {
            const int d = dx * dx + dy * dy;
            if (ReachWindow[ReachIndex(dx, dy)] == 1 && d > far) {
                far = d;
                tx = Cx + dx;
                ty = Cy + dy;
            }
        }
    MovePathRecord path;
    for (auto _ : state) {
        SearchPath(Mover, Cx, Cy, path, 10, ty, tx);
        benchmark::DoNotOptimize(path);
    }
    if (path[1].Column == 0) state.SkipWithError("no path to the farthest reachable cell");
}

}  // namespace

BENCHMARK(BM_ComputeReach)->ArgName("coast")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchPath)->ArgName("coast")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
