// What the loading screen costs: every sheet of the naval data tree cut into its image lists, in
// this process and in a fresh process that has loaded nothing yet (as the program starts), and
// the per-mission sea, jungle, texture and label sets. The cold load reports x_copy, its time
// over that of a memcpy of the pixels it cut, timed in the same run.
// The data folder is $MARVESH_DATA_DIR, else build/data/marvesh beside the bench folder.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "bench/frame_copy.h"
#include "platform/headless.h"
#include "state/geography_labels.h"
#include "state/sprite_sheets.h"
#include "tools/naval_sprite_setup.h"

extern char** environ;

namespace {

// The variable that turns a start of this program into the cold load: the child loads the
// sheets once, prints the seconds it took and the bytes of pixels cut, and exits.
constexpr const char* ColdLoadVariable = "BENCH_COLD_SPRITE_LOAD";

std::size_t PixelBytes(const kit::ImageList& l) {
    return static_cast<std::size_t>(l.Count()) * static_cast<std::size_t>(l.Width()) *
           static_cast<std::size_t>(l.Height()) * 4;
}

std::size_t LoadedPixelBytes() {
    std::size_t n = 0;
    for (const kit::ImageList* l :
         {&SymbolImages,      &LandTileImages,     &FlagImages,         &MarkerImages,       &MarkerImages2,
          &EnemyMarkerImages, &TurnFrameImages[0], &TurnFrameImages[1], &TurnFrameImages[2], &PlayerUnitImages,
          &UnitIconImages,    &EnemyUnitImages,    &NewUnitImages,      &NewEnemyUnitImages, &LargeUnitImages,
          &ExplosionImages,   &JungleImages,       &SmallFlagImages,    &TinyFlagImages,     &DamageImages,
          &TechIconImages,    &SeaTileImages,      &SeaTileLightImages})
        n += PixelBytes(*l);
    return n;
}

// Runs before the benchmark library's main in the child only.
const bool ColdChild = [] {
    const char* data = std::getenv(ColdLoadVariable);
    if (data == nullptr) return false;
    PrepareNavalSpriteLoad(data);
    kit::Headless::SetActive(true);
    const auto t0 = std::chrono::steady_clock::now();
    LoadSpriteSheets();
    const auto t1 = std::chrono::steady_clock::now();
    const bool clean = kit::Headless::RecordsOf("messagebox").empty();
    std::printf("%.9f %zu %d\n", std::chrono::duration<double>(t1 - t0).count(), LoadedPixelBytes(), clean ? 1 : 0);
    std::fflush(stdout);
    std::_Exit(clean ? 0 : 1);
}();

// Starts this program as the cold child and reads what it printed; false when it failed.
bool RunColdChild(const std::string& data, double& seconds, std::size_t& bytes) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
    env.push_back(std::string(ColdLoadVariable) + "=" + data);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe";
    char* argv[] = {self.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    std::string out;
    char buf[256];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    int clean = 0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           std::sscanf(out.c_str(), "%lf %zu %d", &seconds, &bytes, &clean) == 3 && clean == 1;
}

// False, with the benchmark skipped, when the tree is missing or a sheet could not be cut.
bool Prepare(benchmark::State& state) {
    const std::string data = DataFolder();
    if (!std::filesystem::is_directory(data)) {
        state.SkipWithError(("no data tree at " + data + " (set MARVESH_DATA_DIR)").c_str());
        return false;
    }
    PrepareNavalSpriteLoad(data);
    kit::Headless::SetActive(true);
    kit::Headless::ClearRecords();
    return true;
}

bool Clean(benchmark::State& state) {
    const auto problems = kit::Headless::RecordsOf("messagebox");
    if (problems.empty()) return true;
    state.SkipWithError(problems.front().c_str());
    return false;
}

void BM_LoadSpriteSheets(benchmark::State& state) {
    if (!Prepare(state)) return;
    for (auto _ : state) {
        LoadSpriteSheets();
        benchmark::DoNotOptimize(PlayerUnitImages.Count());
    }
    Clean(state);
}
BENCHMARK(BM_LoadSpriteSheets)->Unit(benchmark::kMillisecond);

// A fresh process loading every sheet: the time is the child's whole run, start to exit; load_ms is
// the load itself as the child timed it, x_copy that over a memcpy of the pixels it cut.
void BM_LoadSpriteSheetsColdProcess(benchmark::State& state) {
    const std::string data = DataFolder();
    if (!std::filesystem::is_directory(data)) {
        state.SkipWithError(("no data tree at " + data + " (set MARVESH_DATA_DIR)").c_str());
        return;
    }
    std::vector<double> loads;
    std::vector<double> copies;
    for (auto _ : state) {
        double seconds = 0;
        std::size_t bytes = 0;
        if (!RunColdChild(data, seconds, bytes)) {
            state.SkipWithError("the cold child failed to load the sheets");
            return;
        }
        loads.push_back(seconds);
        state.PauseTiming();
        std::vector<std::uint8_t> from(bytes, 0x5a), to(bytes, 0);
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
        copies.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        state.ResumeTiming();
    }
    const double load = FrameCopyReference::Median(loads);
    state.counters["load_ms"] = load * 1e3;
    state.counters["x_copy"] = load / FrameCopyReference::Median(copies);
}
BENCHMARK(BM_LoadSpriteSheetsColdProcess)->Unit(benchmark::kMillisecond)->Iterations(10);

// The sets made again at each mission start.
void BM_LoadMissionTiles(benchmark::State& state) {
    if (!Prepare(state)) return;
    SetSpriteFolders();
    for (auto _ : state) {
        LoadSeaTiles();
        LoadJungleTiles("3");
        LoadTerrainTexture(6);
        DrawGeographyLabels(6);
        benchmark::DoNotOptimize(GeoLabelImages.Count());
    }
    Clean(state);
}
BENCHMARK(BM_LoadMissionTiles)->Unit(benchmark::kMillisecond);

}  // namespace
