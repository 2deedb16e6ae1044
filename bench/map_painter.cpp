// One map position composed into the cell bitmap, as every view does for each cell it shows:
// a mix of sea, shaded sea, land, ports, markers and range marks, and units over their cells.
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/view/painter_internals.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_grid.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"

namespace {

constexpr int kCell = LargeTileSize;

// A masked cell: a coloured blob in the middle, white around it.
kit::Bitmap Blob(int seed) {
    kit::Bitmap b(kCell, kCell, kit::colors::White);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            const int dx = x - kCell / 2, dy = y - kCell / 2;
            if (dx * dx * 4 + dy * dy * 9 < kCell * kCell)
                b.SetPixel(x, y, kit::Color(std::uint8_t(40 + seed), 90, std::uint8_t(110 + x)));
        }
    return b;
}

void Fill(kit::ImageList& l, int w, int h, bool masked, int count) {
    l = kit::ImageList(w, h, masked);
    for (int i = 0; i < count; ++i) {
        if (w == kCell && h == kCell)
            l.Add(Blob(i % 100));
        else
            l.Add(kit::Bitmap(w, h, kit::Color(std::uint8_t(i), 60, 160)));
    }
}

void SetUpMap() {
    SpaceMode = 0;
    TileSize = kCell;
    SpriteInsetA = LargeTileInsets.A;
    SpriteInsetB = LargeTileInsets.B;
    SpriteInsetC = LargeTileInsets.C;
    SpriteInsetD = LargeTileInsets.D;
    FillNavalUnitTypeTable();
    Fill(SeaTileImages, kCell, kCell, false, 52);
    Fill(SeaTileLightImages, kCell, kCell, false, 52);
    Fill(SymbolImages, kCell, kCell, true, 30);
    Fill(LandTileImages, kCell, kCell, true, 50);
    Fill(SmallFlagImages, 18, 13, false, 8);
    Fill(TinyFlagImages, LargeTileInsets.A, LargeTileInsets.B, false, 8);
    Fill(MarkerImages, 14, 10, false, 51);
    Fill(MarkerImages2, 14, 10, false, 51);
    Fill(EnemyMarkerImages, 14, 10, false, 51);
    Fill(PlayerUnitImages, kCell, kCell, true, 480);
    Fill(EnemyUnitImages, kCell, kCell, true, 480);
    Fill(JungleImages, kCell, kCell, false, 36);
    CellBitmap = kit::Bitmap(kCell, kCell);
    TextureBrush = kit::Bitmap(kCell, kCell);
    CurrentMission.SeaStyle = 2;
    CurrentMission.LandStyle = 1;
    GlobalConfig.LightSeaTiles = {1, 1, 1};
    PlayerNation = 1;
    EnemyNation = 3;
}

void BM_DrawMapPosition(benchmark::State& state) {
    SetUpMap();
    const std::vector<MapCellCode> codes = {0, 0, 0, 10, 20, 37000, 37030, 3700, 3800, 5500, 50, 57100};
    std::size_t i = 0;
    for (auto _ : state) {
        const MapCellCode code = codes[i % codes.size()];
        const int x = 1 + int(i % 30), y = 1 + int((i / 30) % 30);
        benchmark::DoNotOptimize(DrawMapPosition(code, std::int8_t(x), std::int8_t(y), 0));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawMapPosition);

void BM_DrawUnitObject(benchmark::State& state) {
    SetUpMap();
    const UnitId ids[] = {60001, 60201};
    for (UnitId id : ids) {
        UnitObject& u = UnitObjects[id];
        u.TypeId = 20;
        u.X = 5;
        u.Y = 5;
        u.Heading = 3;
        u.Visible = 1;
        u.Armour = 3;
        u.PictureRow = UnitTypes[20].PictureRow;
        u.Background = 3700;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        DrawUnitObject(0, ids[i++ % 2], true, 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawUnitObject);

}  // namespace
