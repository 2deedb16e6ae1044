#pragma once
// For the picture generators that draw the game itself: a shipped mission set up from a built
// naval data tree, and parts of its map composed by the game's own cell and unit painters, as
// the tactical view shows them. Headless: problems are recorded, and raised here as errors.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "battle/view/map_painters.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/headless.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "tools/content_gen/image.h"
#include "tools/naval_sprite_setup.h"

namespace game_view {

// Headless, with the naval sprite sheets of the data tree loaded.
inline void Start(const std::string& dataFolder) {
    PrepareNavalSpriteLoad(dataFolder);
    kit::Headless::Start(1024, 768);
    LoadSpriteSheets();
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) throw std::runtime_error(m);
}

// Sets the shipped mission of a scenario id up as a new game would; false when the scenario base
// has no such mission.
inline bool SetUpMission(std::uint16_t scenarioId) {
    ClearGameState();
    ClearMissionState();
    kit::Headless::ClearRecords();
    GameType = 2;
    ScenarioId = scenarioId;
    ScenarioRecordNumber = FindScenarioByCode(scenarioId);
    if (ScenarioRecordNumber == 0 || !LoadScenarioRecord(ScenarioRecordNumber)) return false;
    MapNumber = CurrentMission.MapNumber;
    PlayerNation = CurrentMission.PlayerNation;
    EnemyNation = CurrentMission.EnemyNation;
    if (!StartMissionSetUp()) throw std::runtime_error("mission " + std::to_string(scenarioId) + " was not set up");
    CreateViewBitmaps();
    LoadSeaTiles();
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) throw std::runtime_error(m);
    return true;
}

// The window of cols x rows cells from (x0, y0), as the tactical view composes it; cells off the
// map stay black.
inline kit::Bitmap Compose(int x0, int y0, int cols, int rows) {
    kit::Bitmap out(cols * TileSize, rows * TileSize, kit::colors::Black);
    for (int x = x0; x < x0 + cols; ++x)
        for (int y = y0; y < y0 + rows; ++y) {
            if (x < 1 || y < 1 || x > MapCols || y > MapRows) continue;
            const MapCellCode c = MapCells[x][y];
            if (IsUnitCode(c))
                DrawUnitObject(0, c, true, 0);
            else
                DrawMapPosition(c, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
            out.GetCanvas().Draw((x - x0) * TileSize, (y - y0) * TileSize, CellBitmap);
        }
    return out;
}

inline gen::Image ToImage(const kit::Bitmap& b) {
    gen::Image img(b.Width(), b.Height());
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const kit::Color c = b.GetPixel(x, y);
            img.at(x, y) = gen::Rgb{c.r, c.g, c.b};
        }
    return img;
}

inline kit::Bitmap ToBitmap(const gen::Image& img) {
    kit::Bitmap b(img.w, img.h);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) b.SetPixel(x, y, kit::Color{img.at(x, y).r, img.at(x, y).g, img.at(x, y).b});
    return b;
}

}  // namespace game_view
