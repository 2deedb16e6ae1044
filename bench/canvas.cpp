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

// A mark repainted in one 64-pixel cell of a 1024 x 768 map, as selection circles are when a
// cell under them is redrawn: an ellipse inside the cell (0), a larger one the cell cuts an arc
// from (1), one that misses the cell (2), and three marks of other sizes in turn, as a cell
// under several marks is repainted (3). Not-xor pen, clear brush.
void BM_EllipseInCellClip(benchmark::State& state) {
    constexpr int kCell = 64, kLeft = 448, kTop = 320;
    kit::Bitmap b(1024, 768);
    kit::Canvas c(b, {0, 0}, {kLeft, kTop, kLeft + kCell, kTop + kCell});
    c.pen.mode = kit::PenMode::NotXor;
    c.brush.style = kit::BrushStyle::Clear;
    kit::Rect box{kLeft + 8, kTop + 8, kLeft + kCell - 8, kTop + kCell - 8};
    if (state.range(0) == 1) box = {kLeft - 80, kTop - 80, kLeft + 80, kTop + 80};
    if (state.range(0) == 2) box = {kLeft + kCell, kTop - 40, kLeft + kCell + 160, kTop + 120};
    if (state.range(0) == 3) {
        const kit::Rect marks[] = {{kLeft - 4, kTop - 4, kLeft + kCell + 4, kTop + kCell + 4},
                                   {kLeft - 12, kTop - 12, kLeft + kCell + 12, kTop + kCell + 12},
                                   {kLeft - 70, kTop + 10, kLeft + 30, kTop + 110}};
        for (auto _ : state) {
            for (const kit::Rect& m : marks) c.Ellipse(m.left, m.top, m.right, m.bottom);
            benchmark::DoNotOptimize(b.Row(kTop));
        }
        return;
    }
    for (auto _ : state) {
        c.Ellipse(box.left, box.top, box.right, box.bottom);
        benchmark::DoNotOptimize(b.Row(kTop));
    }
}
BENCHMARK(BM_EllipseInCellClip)->Arg(0)->Arg(1)->Arg(2)->Arg(3);

// A line whose ends lie thousands of pixels outside the same cell, crossing it.
void BM_FarLineAcrossCellClip(benchmark::State& state) {
    kit::Bitmap b(1024, 768);
    kit::Canvas c(b, {0, 0}, {448, 320, 512, 384});
    c.pen.mode = kit::PenMode::NotXor;
    for (auto _ : state) {
        c.MoveTo(-6000, -4000);
        c.LineTo(7000, 4800);
        benchmark::DoNotOptimize(b.Row(320));
    }
}
BENCHMARK(BM_FarLineAcrossCellClip);

}  // namespace
