// The kit's present of a changed screen through the real backend, on SDL's dummy video driver
// (the window's own surface, the path taken under a virtual X server): a game screen whose map,
// a paint box under a label and a panel of buttons, was written whole is composed again and
// handed to the window, at three display sizes. x_copy is the time of one present over that of
// a memcpy of one frame of the same size, timed in the same run (the lower of the medians of
// rounds timed before and after the presents).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/app.h"
#include "platform/controls.h"
#include "platform/display.h"
#include "platform/form.h"

namespace {

struct GameLikeScreen : kit::Form {
    GameLikeScreen() : kit::Form("GameLikeScreen") {
        Color = kit::Color{0, 0, 48};
        map.Setup(this, "map", 0, 0, 640, 480);
        map.OnPaint = [this] {
            kit::Canvas& c = map.Canvas();
            c.brush.color = kit::Color{0, 90, 160};
            c.FillRect(kit::Rect{0, 0, map.Width, map.Height});
        };
        LBturn.Setup(this, "LBturn", 10, 10, 120, 20, "12. turn");
        LBturn.Color = kit::colors::Black;
        LBturn.Font.color = kit::colors::Yellow;
        side.Setup(this, "side", 0, 0, 200, 300);
        for (int i = 0; i < 4; ++i)
            buttons[i].Setup(&side, "btSide" + std::to_string(i), 10, 10 + 40 * i, 180, 30, "Order");
    }
    // The map fills the screen; the panel stands at its right edge.
    void Fit(int w, int h) {
        Width = w;
        Height = h;
        map.Width = w;
        map.Height = h;
        side.Left = w - side.Width - 10;
        side.Top = 60;
    }
    kit::PaintBox map;
    kit::Label LBturn;
    kit::Panel side;
    kit::Button buttons[4];
};

// Nanoseconds of one memcpy of bytes, the median of rounds of a few copies each.
double MemcpyNs(std::size_t bytes) {
    std::vector<std::uint8_t> from(bytes, 0x5A), to(bytes, 0);
    std::vector<double> rounds;
    for (int r = 0; r < 9; ++r) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 4; ++i) {
            from[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(r + i);
            std::memcpy(to.data(), from.data(), bytes);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        rounds.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / 4);
    }
    std::nth_element(rounds.begin(), rounds.begin() + 4, rounds.end());
    return rounds[4];
}

void BM_ComposePresent(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    // The dummy driver is taken only when named; a window of the screen's own size.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("KIT_WINDOWED", "1", 1);
    static GameLikeScreen* screen = nullptr;
    if (!screen) {
        screen = new GameLikeScreen;
        kit::App::CreateForm(*screen);
        screen->Show();
    }
    kit::Display::ForceLogicalSize(w, h);
    screen->Fit(w, h);
    screen->map.Invalidate();
    kit::App::Present();
    const std::size_t frame = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    const double copyBefore = MemcpyNs(frame);
    std::int64_t n = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        screen->map.Surface().Data();  // the whole map written, as a redraw of the view writes it
        kit::App::Present();
        ++n;
    }
    const double each = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() /
                        static_cast<double>(std::max<std::int64_t>(n, 1));
    const double copy = std::min(copyBefore, MemcpyNs(frame));
    state.counters["x_copy"] = each / copy;
    state.counters["copy_ms"] = copy / 1e6;
}
BENCHMARK(BM_ComposePresent)->Args({1024, 768})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace
