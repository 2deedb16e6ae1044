// What saving and loading a full mission costs: scenario 37 with its forces and every free unit
// slot of both sides filled through the real unit creation (89 player and 100 computer units),
// written and read as the SAVE GAME button and the menu's LOAD GAME do, each beside a plain write
// or read of the same bytes. The steps of a load are timed one by one as well, to show where the
// time of a load goes. The texture tiles are kept between loads over the same sheet: the load
// and its texture step are timed as a second load of the mission is, and the step once more
// with nothing kept.
// The data folder is $MARVESH_DATA_DIR, else build/data/marvesh beside the bench folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "platform/data_path.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "state/game_globals.h"
#include "state/geography_labels.h"
#include "state/map_object_file.h"
#include "state/mission_setup.h"
#include "state/range_masks.h"
#include "state/saved_game_file.h"
#include "state/sprite_sheets.h"
#include "state/unit_creation.h"

namespace {

std::string SaveFile() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("bench_saved_game_" + std::to_string(::getpid()) + ".sav")).string();
    return path;
}

std::string PlainFile() { return SaveFile() + ".plain"; }

// The texture sheet of the naval tiles, every geography's row in one picture.
std::string TextureSheetPath() { return kit::DataPath::Resolve(SpriteFolder + "MR_TEX.BMP"); }

// Every free slot of a side filled with the types the mission's own forces use, in turn, each
// created and placed as a bought unit is.
void FillSide(UnitId base, int slots, std::uint8_t& count) {
    std::vector<UnitTypeId> types;
    for (int slot = 1; slot <= count; ++slot) types.push_back(UnitObjects[base + slot].TypeId);
    if (types.empty()) types.push_back(1);
    for (int slot = count + 1; slot <= slots; ++slot) {
        const UnitId id = static_cast<UnitId>(base + slot);
        if (!CreateUnitObject(id, types[static_cast<std::size_t>(slot) % types.size()], 0)) break;
        PlaceNewUnit(id);
        count = static_cast<std::uint8_t>(slot);
    }
}

// The full mission, set up once; every benchmark starts from this snapshot of it.
GameStateSnapshot* FullMission(benchmark::State& state) {
    static std::unique_ptr<GameStateSnapshot> made;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (!SetUpHawaii(state)) return nullptr;
        FillSide(PlayerIdBase, PlayerSlots, PlayerUnitCount);
        FillSide(EnemyIdBase, SideSlots, EnemyUnitCount);
        TurnNumber = 5;
        if (!kit::Headless::RecordsOf("messagebox").empty()) {
            state.SkipWithError(kit::Headless::RecordsOf("messagebox").front().c_str());
            return nullptr;
        }
        made = std::make_unique<GameStateSnapshot>();
        WriteSaveGameFile(SaveFile());
    }
    if (!made) {
        state.SkipWithError("the full mission could not be set up");
        return nullptr;
    }
    made->Restore();
    return made.get();
}

void Report(benchmark::State& state, std::size_t bytes) {
    state.counters["units"] = PlayerUnitCount + EnemyUnitCount;
    state.counters["records"] = static_cast<double>(bytes / UnitRecordSize);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_WriteSaveGameFile(benchmark::State& state) {
    if (!FullMission(state)) return;
    for (auto _ : state) WriteSaveGameFile(SaveFile());
    Report(state, EncodeSaveGame().size());
}
BENCHMARK(BM_WriteSaveGameFile)->Unit(benchmark::kMicrosecond);

// The records built in memory, with no file.
void BM_EncodeSaveGame(benchmark::State& state) {
    if (!FullMission(state)) return;
    std::size_t n = 0;
    for (auto _ : state) n = EncodeSaveGame().size();
    Report(state, n);
}
BENCHMARK(BM_EncodeSaveGame)->Unit(benchmark::kMicrosecond);

// The same bytes through the same temporary file and rename, with nothing encoded.
void BM_PlainWriteOfTheSameBytes(benchmark::State& state) {
    if (!FullMission(state)) return;
    const std::vector<std::uint8_t> bytes = EncodeSaveGame();
    for (auto _ : state) kit::WriteFileAtomic(PlainFile(), bytes);
    Report(state, bytes.size());
}
BENCHMARK(BM_PlainWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// The same bytes written straight into the file, as one fwrite.
void BM_PlainFwriteOfTheSameBytes(benchmark::State& state) {
    if (!FullMission(state)) return;
    const std::vector<std::uint8_t> bytes = EncodeSaveGame();
    for (auto _ : state) {
        std::FILE* f = std::fopen(PlainFile().c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    Report(state, bytes.size());
}
BENCHMARK(BM_PlainFwriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

void BM_ReadSaveGameFile(benchmark::State& state) {
    if (!FullMission(state)) return;
    for (auto _ : state) {
        const std::string problem = ReadSaveGameFile(SaveFile());
        if (!problem.empty()) {
            state.SkipWithError(problem.c_str());
            break;
        }
    }
    Report(state, kit::ReadFileBytes(SaveFile()).size());
}
BENCHMARK(BM_ReadSaveGameFile)->Unit(benchmark::kMillisecond);

void BM_PlainReadOfTheSameBytes(benchmark::State& state) {
    if (!FullMission(state)) return;
    std::size_t n = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = kit::ReadFileBytes(SaveFile());
        n = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    Report(state, n);
}
BENCHMARK(BM_PlainReadOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// The steps a load takes, one at a time over the full mission, in the order the loader runs them.
enum LoadStep {
    ReadAndCheck,     // the file read and its records split and checked
    Snapshot,         // the copy of the game kept to put back after a failed load
    ClearState,       // every unit slot and map layer cleared
    MapObjects,       // the map layers cleared and the map read again from its object file
    Scenario,         // the scenario record read again
    TerrainTexture,   // the mission's texture tiles, kept from the load before
    GeographyLabels,  // the place names drawn into their tiles
    // Inside the texture step: the bytes of the whole texture sheet (every geography's row), and
    // that sheet read and decoded into a bitmap, as the texture step does before it cuts one row.
    TextureSheetBytes,
    TextureSheetDecoded,
    TextureReadAnew,  // the texture step with nothing kept: the sheet decoded and the row cut
    // The other tile sets made per mission: the land tile set's jungle tiles (inside the scenario
    // record step) and the sea tiles the game screen makes when it opens.
    JungleTiles,
    SeaTiles
};

void BM_LoadStep(benchmark::State& state) {
    if (!FullMission(state)) return;
    const auto step = static_cast<LoadStep>(state.range(0));
    const std::uint8_t geography = CurrentMission.GeographyNumber;
    const std::uint16_t map = MapNumber, record = ScenarioRecordNumber;
    const std::string landTiles = CurrentMission.LandTileSet.Str();
    for (auto _ : state) {
        switch (step) {
            case ReadAndCheck: benchmark::DoNotOptimize(CheckSaveGame(kit::ReadFileBytes(SaveFile()))); break;
            case Snapshot: {
                GameStateSnapshot copy;
                benchmark::DoNotOptimize(&copy);
                break;
            }
            case ClearState: ClearGameState(); break;
            case MapObjects:
                ClearMapLayers();
                benchmark::DoNotOptimize(IN80_INIC_OSTRVA_ZONA_LUKA(map));
                break;
            case Scenario: benchmark::DoNotOptimize(LoadScenarioRecord(record)); break;
            case TerrainTexture: LoadTerrainTexture(geography); break;
            case GeographyLabels: DrawGeographyLabels(geography); break;
            case TextureSheetBytes: benchmark::DoNotOptimize(kit::ReadFileBytes(TextureSheetPath()).size()); break;
            case TextureSheetDecoded: benchmark::DoNotOptimize(kit::LoadBmp(TextureSheetPath()).Width()); break;
            case TextureReadAnew:
                ForgetTerrainTextures();
                LoadTerrainTexture(geography);
                break;
            case JungleTiles: LoadJungleTiles(landTiles); break;
            case SeaTiles: LoadSeaTiles(); break;
        }
    }
    static const char* const names[] = {
        "read and check",        "snapshot",          "clear state",      "map objects",
        "scenario record",       "terrain texture",   "geography labels", "texture sheet bytes",
        "texture sheet decoded", "texture read anew", "jungle tiles",     "sea tiles"};
    state.SetLabel(names[step]);
}
BENCHMARK(BM_LoadStep)->DenseRange(ReadAndCheck, SeaTiles)->Unit(benchmark::kMicrosecond);

}  // namespace
