// What the loading screen costs: every sheet of the naval data tree cut into its image lists, and
// the per-mission sea, jungle, texture and label sets.
// The data folder is $MARVESH_DATA_DIR, else build/data/marvesh beside the bench folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/bench_data.h"
#include "platform/headless.h"
#include "state/geography_labels.h"
#include "state/sprite_sheets.h"
#include "tools/naval_sprite_setup.h"

namespace {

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
