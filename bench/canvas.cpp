#include <benchmark/benchmark.h>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace {

void BM_FillRectFullHd(benchmark::State& state) {
    kit::Bitmap b(1920, 1080);
    kit::Canvas& c = b.GetCanvas();
    c.brush.color = kit::colors::Navy;
    for (auto _ : state) {
        c.FillRect({0, 0, 1920, 1080});
        benchmark::DoNotOptimize(b.Data());
    }
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_FillRectFullHd);

void BM_DrawFullHd(benchmark::State& state) {
    kit::Bitmap src(1920, 1080, kit::colors::Teal);
    kit::Bitmap dst(1920, 1080);
    kit::Canvas& c = dst.GetCanvas();
    for (auto _ : state) {
        c.Draw(0, 0, src);
        benchmark::DoNotOptimize(dst.Data());
    }
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}
BENCHMARK(BM_DrawFullHd);

void BM_StretchShrinkFullHd(benchmark::State& state) {
    kit::Bitmap src(1920, 1080, kit::colors::Teal);
    kit::Bitmap dst(800, 600);
    kit::Canvas& c = dst.GetCanvas();
    for (auto _ : state) {
        c.StretchDraw({0, 0, 800, 600}, src);
        benchmark::DoNotOptimize(dst.Data());
    }
}
BENCHMARK(BM_StretchShrinkFullHd);

void BM_TextOut(benchmark::State& state) {
    kit::Bitmap b(400, 40);
    kit::Canvas& c = b.GetCanvas();
    c.font.antialiased = state.range(0) != 0;
    c.TextOut(0, 0, "warm-up");  // opens the font once
    for (auto _ : state) {
        c.TextOut(4, 4, "Convoy sighted off the northern cape");
        benchmark::DoNotOptimize(b.Data());
    }
}
BENCHMARK(BM_TextOut)->Arg(0)->Arg(1);

}  // namespace
