// The strategic view of a shipped scenario at 1920 x 1080 (24 x 16 tactical cells of 64 pixels,
// so 38 x 25 strategic cells of 40 pixels): every cell composed at full size and resampled into
// its smaller square, then the view copied to the map.
// The data folder is $MARVESH_DATA_DIR, else build/data/marvesh beside the bench folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "battle/view/strategic_view.h"
#include "battle/view/tactical_view.h"
#include "bench/bench_data.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_grid.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "tools/naval_sprite_setup.h"

namespace {

// Scenario 37 set up on a 1920 x 1080 headless game screen in the strategic view; false when it
// cannot be.
bool SetUpHawaiiStrategic(benchmark::State& state) {
    static bool done = false, ok = false;
    if (done) return ok;
    done = true;
    if (!SetUpHawaii(state)) return false;
    ToggleStrategicView();
    ok = !Form1->TacticalShown();
    if (!ok) state.SkipWithError("the strategic view could not be shown");
    return ok;
}

void BM_DrawStrategicMap(benchmark::State& state) {
    if (!SetUpHawaiiStrategic(state)) return;
    for (auto _ : state) DrawStrategicMap();
    const StrategicLayout g = StrategicGeometry(ViewCols, ViewRows, MapCols, MapRows);
    state.counters["cells"] = g.Cols * g.Rows;
}
BENCHMARK(BM_DrawStrategicMap)->Unit(benchmark::kMillisecond);

}  // namespace
