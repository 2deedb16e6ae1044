// The unit information panel of a shipped scenario's game screen at 1920 x 1080, as the soak
// player draws it: the player's ships in turn, each shown twice (a move redraws the selected
// ship, so about half the soak's calls repeat the one before, and a fleet's ships come round
// again with the same values). Also the ships in turn with values new at every call, which no
// kept composition fits; one ship shown again and again; a computer ship's lower part as the
// mouse hover draws it; and the selected ship with a computer ship under the mouse, which redraws
// the lower part after the upper. The data folder is $MARVESH_DATA_DIR, else build/data/marvesh
// beside the bench folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "battle/view/unit_panel.h"
#include "bench/bench_data.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "tools/naval_sprite_setup.h"

namespace {

// The ships of a side in use, in slot order.
std::vector<UnitId> Ships(UnitId base, int count) {
    std::vector<UnitId> ships;
    for (int slot = 1; slot <= count; ++slot) {
        const UnitId id = static_cast<UnitId>(base + slot);
        if (UnitObjects[id].InUse && UnitObjects[id].TypeId >= 10 && UnitObjects[id].TypeId < 80) ships.push_back(id);
    }
    return ships;
}

// Scenario 37 set up with nothing hovered, and the ships of one side; empty, with the benchmark
// skipped, when the set-up fails or the side has none.
std::vector<UnitId> HawaiiShips(benchmark::State& state, bool computer) {
    if (!SetUpHawaii(state)) return {};
    HoverUnit = 0;
    std::vector<UnitId> ships = computer ? Ships(EnemyIdBase, EnemyUnitCount) : Ships(PlayerIdBase, PlayerUnitCount);
    if (ships.empty())
        state.SkipWithError(computer ? "no computer ship in scenario 37" : "no player ship in scenario 37");
    return ships;
}

void BM_DrawUnitInfoPanel(benchmark::State& state) {
    const std::vector<UnitId> ships = HawaiiShips(state, false);
    if (ships.empty()) return;
    std::size_t call = 0;
    for (auto _ : state) DrawUnitInfoPanel(ships[call++ / 2 % ships.size()], 1);
}
BENCHMARK(BM_DrawUnitInfoPanel)->Unit(benchmark::kMicrosecond);

void BM_DrawUnitInfoPanelNewValues(benchmark::State& state) {
    const std::vector<UnitId> ships = HawaiiShips(state, false);
    if (ships.empty()) return;
    std::vector<UnitObject> saved;
    for (const UnitId id : ships) saved.push_back(UnitObjects[id]);
    // Speed and fire run through 14 x 14 pairs, so no pair comes back within the kept few.
    constexpr int Values = 14;
    std::size_t call = 0;
    for (auto _ : state) {
        UnitObject& u = UnitObjects[ships[call % ships.size()]];
        u.Speed = static_cast<std::uint8_t>(call % Values);
        u.FirePoints = static_cast<std::uint8_t>(call / Values % Values);
        DrawUnitInfoPanel(ships[call++ % ships.size()], 1);
    }
    for (std::size_t i = 0; i < ships.size(); ++i) UnitObjects[ships[i]] = saved[i];
}
BENCHMARK(BM_DrawUnitInfoPanelNewValues)->Unit(benchmark::kMicrosecond);

void BM_DrawUnitInfoPanelSameShip(benchmark::State& state) {
    if (!SetUpHawaii(state)) return;
    HoverUnit = 0;
    for (auto _ : state) DrawUnitInfoPanel(SelectedUnit, 1);
}
BENCHMARK(BM_DrawUnitInfoPanelSameShip)->Unit(benchmark::kMicrosecond);

void BM_DrawUnitInfoPanelHover(benchmark::State& state) {
    const std::vector<UnitId> enemies = HawaiiShips(state, true);
    if (enemies.empty()) return;
    for (auto _ : state) DrawUnitInfoPanel(enemies.front(), 1);
}
BENCHMARK(BM_DrawUnitInfoPanelHover)->Unit(benchmark::kMicrosecond);

void BM_DrawUnitInfoPanelWithHoverRedraw(benchmark::State& state) {
    const std::vector<UnitId> enemies = HawaiiShips(state, true);
    if (enemies.empty()) return;
    HoverUnit = enemies.front();
    for (auto _ : state) DrawUnitInfoPanel(SelectedUnit, 1);
    HoverUnit = 0;
}
BENCHMARK(BM_DrawUnitInfoPanelWithHoverRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
