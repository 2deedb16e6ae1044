// The space program's level chart file: the bytes as BAZE/LEVEL.TXT, read and drawn on the level
// screen. Whatever the bytes, every entry read lies in the ranges the painter indexes with, and
// drawing the chart takes only checked indexes.
#include <cstdio>
#include <cstdlib>

#include "platform/app.h"
#include "screens/level_nation_text.h"
#include "screens/level_text_space.h"
#include "space/level_chart.h"
#include "state/game_state.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"
#include "tests/fuzz/harness.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "level_chart: %s\n", what);
    std::abort();
}

bool InRange(const LevelChartEntry& e) {
    if (e.Group >= 1 && e.Group <= 3)
        return e.X >= 1 && e.X <= LevelPanelCells && e.Y >= 1 && e.Y <= LevelPanelCells && e.Picture >= 1 &&
               e.Picture <= UnitTypeCount && !(e.Picture >= 50 && e.Picture <= 79 && e.Y == LevelPanelCells);
    if (e.Group == 10 || e.Group == 20 || e.Group == 30)
        return e.Picture == FramePicture || e.Picture < InsigniaPictureCount;
    return false;
}

}  // namespace

FUZZ_HARNESS(level_chart) {
    BeginFuzzRun(true, false);
    static const bool ready = [] {
        TileSize = SmallTileSize;
        FillUnitTypeTable();
        PlayerUnitImages = kit::ImageList(SmallTileSize, SmallTileSize, true);
        for (int i = 0; i < 16; ++i) PlayerUnitImages.Add(kit::Bitmap(SmallTileSize, SmallTileSize, kit::colors::Red));
        InsigniaImages = kit::ImageList(51, 15, false);
        for (int i = 0; i < InsigniaPictureCount; ++i) InsigniaImages.Add(kit::Bitmap(51, 15, kit::colors::Blue));
        kit::App::CreateForm(F130_TEKST);
        return true;
    }();
    (void)ready;
    SpaceMode = 1;
    TileSize = SmallTileSize;
    LevelPanelTop = SpaceLevelPanelTop;
    WriteGameFile(LevelChartFile, data, size);
    AcceptClearErrors([] {
        for (const LevelChartEntry& e : ReadLevelChart()) Require(InRange(e), "an entry out of range was read");
        DrawLevelChart();
    });
}
