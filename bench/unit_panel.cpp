// The unit information panel of a shipped scenario's game screen at 1920 x 1080: one full
// composition of the selected ship's part, and of a computer ship's lower part, as the mouse
// hover draws it. The data folder is $MARVESH_DATA_DIR, else build/data/marvesh beside the
// bench folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

// The first computer ship in use; 0 when there is none.
UnitId FirstEnemyShip() {
    for (int slot = 1; slot <= EnemyUnitCount; ++slot) {
        const UnitId id = static_cast<UnitId>(EnemyIdBase + slot);
        if (UnitObjects[id].InUse && UnitObjects[id].TypeId >= 10 && UnitObjects[id].TypeId < 80) return id;
    }
    return 0;
}

void BM_DrawUnitInfoPanel(benchmark::State& state) {
    if (!SetUpHawaii(state)) return;
    HoverUnit = 0;
    for (auto _ : state) DrawUnitInfoPanel(SelectedUnit, 1);
}
BENCHMARK(BM_DrawUnitInfoPanel)->Unit(benchmark::kMicrosecond);

void BM_DrawUnitInfoPanelHover(benchmark::State& state) {
    if (!SetUpHawaii(state)) return;
    const UnitId enemy = FirstEnemyShip();
    if (enemy == 0) {
        state.SkipWithError("no computer ship in scenario 37");
        return;
    }
    for (auto _ : state) DrawUnitInfoPanel(enemy, 1);
}
BENCHMARK(BM_DrawUnitInfoPanelHover)->Unit(benchmark::kMicrosecond);

}  // namespace
