// The tactical view of a shipped scenario at 1920 x 1080 (24 x 16 cells of 64 pixels): the whole
// view repainted through the view buffer and straight onto the map, and one edge-scrolling step,
// which paints one new column and shifts the rest and must stay under a fifth of a redraw.
// The data folder is $MARVESH_DATA_DIR, else build/data/marvesh beside the bench folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/view/game_screen.h"
#include "battle/view/map_scrolling.h"
#include "battle/view/painter_internals.h"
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

void BM_RedrawTacticalMap(benchmark::State& state) {
    if (!SetUpHawaii(state)) return;
    for (auto _ : state) RedrawTacticalMap();
}
BENCHMARK(BM_RedrawTacticalMap)->Unit(benchmark::kMillisecond);

void BM_DrawTacticalMap(benchmark::State& state) {
    if (!SetUpHawaii(state)) return;
    for (auto _ : state) DrawTacticalMap();
}
BENCHMARK(BM_DrawTacticalMap)->Unit(benchmark::kMillisecond);

// One step right and one back left per pair of iterations, so the view stays in the map.
void BM_ScrollMapStep(benchmark::State& state) {
    if (!SetUpHawaii(state)) return;
    ScrollX = 0;
    RedrawTacticalMap();
    bool right = true;
    for (auto _ : state) {
        if (right) {
            ScrollMapStep(ScrollX, ScrollY, ViewCols, 0);
            ++ScrollX;
        } else {
            ScrollMapStep(ScrollX, ScrollY, -1, 0);
            --ScrollX;
        }
        right = !right;
    }
    ScrollX = 0;
}
BENCHMARK(BM_ScrollMapStep)->Unit(benchmark::kMillisecond);

}  // namespace
