// A full screen of map cells drawn from image lists, as the map view redraws them, and the
// per-cell resampling of the strategic view.
#include <benchmark/benchmark.h>

#include "platform/bitmap.h"
#include "platform/image_list.h"
#include "platform/resample.h"

namespace {

constexpr int kCell = 64;
constexpr int kScreenW = 1920, kScreenH = 1080;

// A ship-like cell: a coloured hull in the middle, white around it.
kit::Bitmap SpriteCell() {
    kit::Bitmap b(kCell, kCell, kit::colors::White);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const int dx = x - kCell / 2, dy = y - kCell / 2;
            if (dx * dx * 4 + dy * dy * 36 < kCell * kCell * 2)
                b.SetPixel(x, y, kit::Color(90, 100, std::uint8_t(110 + x)));
        }
    return b;
}

void DrawScreen(benchmark::State& state, bool masked, kit::ImageList::DrawStyle style) {
    kit::ImageList list(kCell, kCell, masked);
    list.SetBlendColor(kit::colors::Gray);
    for (int i = 0; i < 8; ++i) list.Add(SpriteCell());
    kit::Bitmap screen(kScreenW, kScreenH, kit::colors::Navy);
    int cells = 0;
    for (auto _ : state) {
        cells = 0;
        for (int y = 0; y < kScreenH; y += kCell)
            for (int x = 0; x < kScreenW; x += kCell) list.Draw(screen, x, y, cells++ % 8, style);
        benchmark::DoNotOptimize(screen.Data());
        benchmark::ClobberMemory();
    }
    state.counters["cells"] = cells;
    state.SetItemsProcessed(state.iterations() * cells);
}

void BM_DrawMaskedScreen(benchmark::State& s) { DrawScreen(s, true, kit::ImageList::Normal); }
void BM_DrawUnmaskedScreen(benchmark::State& s) { DrawScreen(s, false, kit::ImageList::Normal); }
void BM_DrawMaskedBlend50Screen(benchmark::State& s) { DrawScreen(s, true, kit::ImageList::Blend50); }
void BM_DrawUnmaskedBlend25Screen(benchmark::State& s) { DrawScreen(s, false, kit::ImageList::Blend25); }
BENCHMARK(BM_DrawMaskedScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawUnmaskedScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawMaskedBlend50Screen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawUnmaskedBlend25Screen)->Unit(benchmark::kMicrosecond);

void BM_ResampleCellToHalf(benchmark::State& state) {
    const kit::Bitmap cell = SpriteCell();
    const auto filter = state.range(0) ? kit::ResampleFilter::Lanczos3 : kit::ResampleFilter::Triangle;
    for (auto _ : state) {
        kit::Bitmap out = kit::Resample(cell, kCell / 2, kCell / 2, filter);
        benchmark::DoNotOptimize(out.Data());
    }
    state.SetLabel(state.range(0) ? "Lanczos3" : "Triangle");
}
BENCHMARK(BM_ResampleCellToHalf)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
