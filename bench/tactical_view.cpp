// The tactical view of a shipped scenario (37, "HAWAII ATTACK") at every display size the naval
// program runs at: the whole view repainted through the view buffer and straight onto the map,
// and one edge-scrolling step, which paints one new column and shifts the rest. Each reports
// x_copy, its time over that of a memcpy of one frame of the display size (width x height x 4
// bytes) timed in the same run. BM_RepaintMapCell repaints single cells of the view, as the
// reach, radar and contact updates do: its x_copy is against a memcpy of one cell.
// The data folder is $MARVESH_DATA_DIR, else build/data/marvesh beside the bench folder.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "battle/view/attack_frames.h"
#include "battle/view/game_screen.h"
#include "battle/view/map_scrolling.h"
#include "battle/view/painter_internals.h"
#include "battle/view/tactical_view.h"
#include "bench/bench_data.h"
#include "bench/frame_copy.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"

namespace {

// The screen sizes the resolution table runs at itself (every other size is switched to one of
// these), smallest first.
void RunningSizes(benchmark::internal::Benchmark* b) {
    for (auto [w, h] : {std::pair{1024, 768},
                        {1280, 720},
                        {1280, 768},
                        {1360, 768},
                        {1366, 768},
                        {1440, 900},
                        {1600, 900},
                        {1680, 1050},
                        {1920, 1080}})
        b->Args({w, h});
}

// Lays the game screen of scenario 37 out for a display of w x h: the view the table gives that
// size, the map paint box and the view buffer sized to it. False, with the benchmark skipped,
// when the scenario cannot be set up.
bool SetUpSize(benchmark::State& state, int w, int h) {
    if (!SetUpHawaii(state)) return false;
    FindResolutionEntry(0, 2, static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h));
    if (DisplayMode.EntryWidth != w || DisplayMode.EntryHeight != h) {
        state.SkipWithError("the display size is not one the table runs at");
        return false;
    }
    ViewCols = DisplayMode.EntryViewCols;
    ViewRows = DisplayMode.EntryViewRows;
    Form1->SetBounds(0, 0, w, h);
    LayoutGameScreen();
    EKRCanvas = &Form1->EKR.Canvas();
    ScrollX = 0;
    ScrollY = 0;
    RedrawTacticalMap();
    return true;
}

std::size_t FrameBytes(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }

void BM_RedrawTacticalMap(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    if (!SetUpSize(state, w, h)) return;
    FrameCopyReference copy(FrameBytes(w, h));
    for (auto _ : state) {
        copy.TimeOne([] { RedrawTacticalMap(); });
        copy.TimeOneCopy(state);
    }
    copy.Report(state);
}
BENCHMARK(BM_RedrawTacticalMap)->Apply(RunningSizes)->Unit(benchmark::kMillisecond);

void BM_DrawTacticalMap(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    if (!SetUpSize(state, w, h)) return;
    FrameCopyReference copy(FrameBytes(w, h));
    for (auto _ : state) {
        copy.TimeOne([] { DrawTacticalMap(); });
        copy.TimeOneCopy(state);
    }
    copy.Report(state);
}
BENCHMARK(BM_DrawTacticalMap)->Apply(RunningSizes)->Unit(benchmark::kMillisecond);

// One step right and one back left per pair of iterations, so the view stays in the map.
void BM_ScrollMapStep(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    if (!SetUpSize(state, w, h)) return;
    if (MapCols <= ViewCols) {
        state.SkipWithError("the map is no wider than the view");
        return;
    }
    FrameCopyReference copy(FrameBytes(w, h));
    bool right = true;
    for (auto _ : state) {
        copy.TimeOne([&right] {
            if (right) {
                ScrollMapStep(ScrollX, ScrollY, ViewCols, 0);
                ++ScrollX;
            } else {
                ScrollMapStep(ScrollX, ScrollY, -1, 0);
                --ScrollX;
            }
        });
        right = !right;
        copy.TimeOneCopy(state);
    }
    ScrollX = 0;
    copy.Report(state);
}
BENCHMARK(BM_ScrollMapStep)->Apply(RunningSizes)->Unit(benchmark::kMillisecond);

// Each iteration repaints the next cell of the view, column by column; with marked, the cell's
// terrain gets a range mark first and loses it again after, as a reach shown and cleared does.
void BM_RepaintMapCell(benchmark::State& state) {
    const bool marked = state.range(0) != 0;
    if (!SetUpSize(state, 1920, 1080)) return;
    FrameCopyReference copy(static_cast<std::size_t>(TileSize) * TileSize * 4);
    int i = 0;
    const int cells = ViewCols * ViewRows;
    for (auto _ : state) {
        const int x = ScrollX + 1 + i / ViewRows, y = ScrollY + 1 + i % ViewRows;
        i = (i + 1) % cells;
        MapCellCode& code = MapCells[x][y];
        const bool mark =
            marked && IsTerrainCode(code) && SplitCellCode(code).Range == 0 && code + RangeMarkStep <= LastTerrainCode;
        copy.TimeOne([&] {
            if (mark) {
                code = static_cast<MapCellCode>(code + RangeMarkStep);
                RepaintMapCell(x, y);
                code = static_cast<MapCellCode>(code - RangeMarkStep);
            }
            RepaintMapCell(x, y);
        });
        copy.TimeOneCopy(state);
    }
    copy.Report(state);
}
BENCHMARK(BM_RepaintMapCell)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
