// One whole computer phase, waits at zero: 100 computer units (80 ships in 20 groups over four
// sea zones, 10 aircraft, 10 port installations) on a 100 x 100 map with islands.
#include <benchmark/benchmark.h>

#include "battle/ai_zones.h"
#include "battle/enemy_turn.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "state/ai_groups.h"
#include "state/deployment.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/unit_types.h"

namespace {

constexpr std::uint16_t Land = 57000;

// Everything a phase changes: the units, their groups and zones, and the map they stand on.
struct Snapshot {
    decltype(UnitObjects) units;
    decltype(AiGroups) groups;
    decltype(Zones) zones;
    decltype(MapCells) cells;
    decltype(OverlayMap) overlay;
};

void SetUpPhase() {
    kit::Headless::SetActive(true);
    kit::Clock::SetVirtual(true);
    SpaceMode = 0;
    FillUnitTypeTable();
    ClearGameState();
    MapCols = MapRows = 100;
    MapCells.Fill({});
    for (int i = 0; i < 12; ++i)  // islands of 4 x 4 cells
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) MapCells[8 + (i * 37) % 84 + x][6 + (i * 53) % 86 + y] = Land;
    for (int z = 1; z <= MaxZones; ++z) Zones[z] = Zone{};
    for (int p = 0; p <= MaxPorts; ++p) PortList[p] = PortRecord{};
    SeaZoneCount = 0;
    const int origins[4][2] = {{1, 1}, {51, 1}, {1, 51}, {51, 51}};
    for (int k = 0; k < 4; ++k) {
        Zone& z = Zones[5 + k];
        z.Extent = 48;
        z.OriginX = static_cast<std::uint8_t>(origins[k][0]);
        z.OriginY = static_cast<std::uint8_t>(origins[k][1]);
        z.ZoneLinks[1] = static_cast<std::uint8_t>(5 + (k + 1) % 4);
        z.ZoneLinks[2] = static_cast<std::uint8_t>(5 + (k + 3) % 4);
    }
    SeaZoneCount = 4;
    PortList[0].X = 1;
    PortList[1] = PortRecord{50, 50, 1, 1, 0, 1, 1};
    MapCells[50][50] = 3700;
    SetUpAiZones();
    TurnNumber = 5;
    AiGroupCount = MaxAiGroups;
    int slot = 0;
    auto place = [&slot](int type, int x, int y, int speed) {
        const UnitId id = static_cast<UnitId>(EnemyIdBase + ++slot);
        UnitObject& u = UnitObjects[id];
        u.InUse = 1;
        u.TypeId = static_cast<std::uint8_t>(type);
        u.Speed = static_cast<std::uint8_t>(speed);
        u.RadarRange = 3;
        PlaceShip(id, x, y, 2);
        return id;
    };
    for (int g = 1; g <= MaxAiGroups; ++g) {
        const int zone = 5 + (g - 1) % 4;
        AiGroup& group = AiGroups[g];
        group.GroupZone = group.PreviousZone = static_cast<std::uint8_t>(zone);
        const int cx = Zones[zone].OriginX + 10 + (g % 5) * 6, cy = Zones[zone].OriginY + 10 + (g / 5) * 6;
        for (int k = 1; k <= 4; ++k) {
            const UnitId id = place(k == 2 ? 50 : 40, cx + (k - 1) * 2, cy + (k % 2) * 3, 4);
            UnitObject& u = UnitObjects[id];
            u.GroupNumber = static_cast<std::uint8_t>(g);
            u.ZoneNumber = static_cast<std::uint8_t>(zone);
            u.AiState = g % 3 == 0 ? AiStateNeedsSector : g % 3 == 1 ? AiStateSailingToZone : AiStateSailingToPort;
            u.HomeX = static_cast<std::uint8_t>(Zones[zone].OriginX + 24);
            u.HomeY = static_cast<std::uint16_t>(Zones[zone].OriginY + 24);
            u.AiCounter = g % 7 == 0 ? 100 : 0;
            group.Members[k] = id;
        }
        group.MemberCount = 4;
    }
    for (int a = 0; a < 10; ++a) place(80 + a % 4, 10 + a * 8, 97, 6);
    for (int p = 0; p < 10; ++p) place(100 + p % 10, 5 + p * 9, 99, 0);
    EnemyUnitCount = static_cast<std::uint8_t>(slot);
    // A first phase puts the groups into their sectors and on their way.
    RunEnemyTurn();
}

void BM_RunEnemyTurn(benchmark::State& state) {
    SetUpPhase();
    static Snapshot saved;
    saved = Snapshot{UnitObjects, AiGroups, Zones, MapCells, OverlayMap};
    for (auto _ : state) {
        state.PauseTiming();
        UnitObjects = saved.units;
        AiGroups = saved.groups;
        Zones = saved.zones;
        MapCells = saved.cells;
        OverlayMap = saved.overlay;
        state.ResumeTiming();
        RunEnemyTurn();
    }
}
BENCHMARK(BM_RunEnemyTurn)->Unit(benchmark::kMillisecond);

}  // namespace
