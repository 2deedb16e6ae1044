// Renders every image list the game cuts from a naval data tree into contact sheets, and the
// geography labels of geography 6 over an empty map, for a person to look at:
//   render_lists <marvesh data folder> <shots folder>
// or the lists of the space program from its tree, into lists/quorvex_<list>.png:
//   render_lists --space <quorvex data folder> <shots folder>
// Masked lists are drawn over sea blue, so a white fringe or a hole would show.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/data_path.h"
#include "platform/headless.h"
#include "platform/image_list.h"
#include "platform/picture.h"
#include "state/game_state.h"
#include "state/geography_labels.h"
#include "state/map_grid.h"
#include "state/sprite_sheets.h"
#include "tools/naval_sprite_setup.h"

namespace fs = std::filesystem;

namespace {

constexpr kit::Color SeaBlue{28, 74, 128};
constexpr kit::Color Backing{64, 64, 64};
constexpr int Gap = 3, Margin = 36, Title = 22;

struct Shot {
    const char* name;
    const kit::ImageList* list;
    int columns;
};

// One page of rows [firstRow, firstRow + rows).
void SavePage(const Shot& s, int firstRow, int rows, const fs::path& path) {
    const kit::ImageList& l = *s.list;
    const int n = l.Count();
    const int w = Margin + s.columns * (l.Width() + Gap) + Gap, h = Title + rows * (l.Height() + Gap) + Gap;
    kit::Bitmap sheet(std::max(w, 300), h, kit::Color{32, 32, 36});
    kit::Canvas& c = sheet.GetCanvas();
    c.brush.style = kit::BrushStyle::Clear;
    c.font.name = "Arial";
    c.font.size = 9;
    c.font.color = kit::colors::Yellow;
    c.TextOut(4, 3,
              std::string(s.name) + ": " + std::to_string(n) + " cells of " + std::to_string(l.Width()) + " x " +
                  std::to_string(l.Height()) + (l.Masked() ? ", masked" : ", drawn whole"));
    c.font.size = 7;
    c.font.color = kit::colors::Silver;
    for (int i = firstRow * s.columns; i < n && i < (firstRow + rows) * s.columns; ++i) {
        const int col = i % s.columns, row = i / s.columns - firstRow;
        const int x = Margin + Gap + col * (l.Width() + Gap), y = Title + Gap + row * (l.Height() + Gap);
        if (col == 0) c.TextOut(2, y, std::to_string(i));
        c.brush.style = kit::BrushStyle::Solid;
        c.brush.color = l.Masked() ? SeaBlue : Backing;
        c.FillRect(kit::Rect{x, y, x + l.Width(), y + l.Height()});
        c.brush.style = kit::BrushStyle::Clear;
        l.Draw(sheet, x, y, i);
    }
    kit::SavePng(sheet, path.string());
}

// Long lists are split into pages of about 1400 pixels, one PNG each (name_1.png, name_2.png...).
void SaveContactSheet(const Shot& s, const fs::path& dir) {
    const kit::ImageList& l = *s.list;
    const int rows = std::max(1, (l.Count() + s.columns - 1) / s.columns);
    const int perPage = std::max(1, 1400 / (l.Height() + Gap));
    if (rows <= perPage) {
        SavePage(s, 0, rows, dir / (std::string(s.name) + ".png"));
        return;
    }
    for (int first = 0, page = 1; first < rows; first += perPage, ++page)
        SavePage(s, first, std::min(perPage, rows - first),
                 dir / (std::string(s.name) + "_" + std::to_string(page) + ".png"));
}

// The labels of geography 6 as the cell painter lays them over plain sea.
void SaveLabelMap(const fs::path& path) {
    const int ts = TileSize, cols = 56, rows = 42;
    kit::Bitmap map(cols * ts, rows * ts);
    for (int x = 1; x <= cols; ++x)
        for (int y = 1; y <= rows; ++y) {
            const int px = (x - 1) * ts, py = (y - 1) * ts;
            SeaTileImages.Draw(map, px, py, PlainSeaTile);
            const int v = MapLayers[3][x][y];
            if (v >= GeoLabelBase) GeoLabelImages.Draw(map, px, py, v - GeoLabelBase);
        }
    kit::SavePng(map, path.string());
    // The northern part at full size, where small and large labels meet.
    kit::Bitmap detail(27 * ts, 16 * ts);
    kit::Canvas(detail).Draw(-13 * ts, 0, map);
    fs::path d = path;
    d.replace_filename(path.stem().string() + "_detail.png");
    kit::SavePng(detail, d.string());
}

// The space lists as the space program cuts them: the start-up lists, one mission's sea and the
// terrain tiles of set 1.
int RenderSpaceLists(const fs::path& tree, const fs::path& shots) {
    const fs::path dir = shots / "lists";
    fs::create_directories(dir);
    kit::DataPath::SetRoot(tree.string());
    SpaceMode = 1;
    TileSize = SmallTileSize;
    AppFolder = kit::DataPath::Root();
    kit::Headless::SetActive(true);
    LoadSpriteSheets();
    LoadSeaTiles();
    LoadTerrainTiles(1);
    int problems = 0;
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) {
        std::fprintf(stderr, "render_lists: %s\n", m.c_str());
        ++problems;
    }
    const Shot shots_[] = {
        {"quorvex_SymbolImages", &SymbolImages, 7},
        {"quorvex_CornerPieceImages", &CornerPieceImages, 4},
        {"quorvex_FlagImages", &FlagImages, 6},
        {"quorvex_MarkerImages", &MarkerImages, 3},
        {"quorvex_MarkerImages2", &MarkerImages2, 3},
        {"quorvex_EnemyMarkerImages", &EnemyMarkerImages, 3},
        {"quorvex_PlayerUnitImages", &PlayerUnitImages, 8},
        {"quorvex_EnemyUnitImages", &EnemyUnitImages, 8},
        {"quorvex_LandShoreImages", &LandShoreImages, 3},
        {"quorvex_ExplosionImages", &ExplosionImages, 5},
        {"quorvex_SmallFlagImages", &SmallFlagImages, 6},
        {"quorvex_DamageImages", &DamageImages, 4},
        {"quorvex_TechIconImages", &TechIconImages, 5},
        {"quorvex_SeaTileImages", &SeaTileImages, 8},
        {"quorvex_LandTileImages_set1", &LandTileImages, 10},
    };
    for (const Shot& s : shots_) SaveContactSheet(s, dir);
    std::printf("render_lists: %zu contact sheets in %s\n", std::size(shots_), dir.c_str());
    return problems ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--space") {
        try {
            return RenderSpaceLists(argv[2], argv[3]);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "render_lists: %s\n", e.what());
            return 1;
        }
    }
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: render_lists <marvesh data folder> <shots folder>\n"
                     "       render_lists --space <quorvex data folder> <shots folder>\n");
        return 2;
    }
    try {
        const fs::path shots = argv[2], dir = shots / "lists";
        fs::create_directories(dir);
        PrepareNavalSpriteLoad(argv[1]);
        kit::Headless::SetActive(true);  // problems are recorded, and printed below

        LoadSpriteSheets();
        LoadSeaTiles();
        LoadTerrainTexture(6);
        DrawGeographyLabels(6);
        int problems = 0;
        for (const std::string& m : kit::Headless::RecordsOf("messagebox")) {
            std::fprintf(stderr, "render_lists: %s\n", m.c_str());
            ++problems;
        }

        const Shot shots_[] = {
            {"SymbolImages", &SymbolImages, 10},
            {"LandTileImages", &LandTileImages, 5},
            {"FlagImages", &FlagImages, 8},
            {"MarkerImages", &MarkerImages, 3},
            {"MarkerImages2", &MarkerImages2, 3},
            {"EnemyMarkerImages", &EnemyMarkerImages, 3},
            {"TurnFrameImages0", &TurnFrameImages[0], 4},
            {"TurnFrameImages1", &TurnFrameImages[1], 4},
            {"TurnFrameImages2", &TurnFrameImages[2], 4},
            {"PlayerUnitImages", &PlayerUnitImages, 8},
            {"UnitIconImages", &UnitIconImages, 8},
            {"EnemyUnitImages", &EnemyUnitImages, 8},
            {"NewUnitImages", &NewUnitImages, 8},
            {"NewEnemyUnitImages", &NewEnemyUnitImages, 8},
            {"LargeUnitImages", &LargeUnitImages, 6},
            {"ExplosionImages", &ExplosionImages, 5},
            {"JungleImages", &JungleImages, 6},
            {"SmallFlagImages", &SmallFlagImages, 8},
            {"TinyFlagImages", &TinyFlagImages, 8},
            {"DamageImages", &DamageImages, 4},
            {"TechIconImages", &TechIconImages, 5},
            {"SeaTileImages", &SeaTileImages, 9},
            {"SeaTileLightImages", &SeaTileLightImages, 9},
            {"TextureImages_geo6", &TextureImages, 6},
            {"GeoLabelImages_geo6", &GeoLabelImages, 8},
        };
        for (const Shot& s : shots_) SaveContactSheet(s, dir);
        SaveLabelMap(shots / "labels_geo6.png");
        std::printf("render_lists: %zu contact sheets in %s, labels in %s\n", std::size(shots_), dir.c_str(),
                    (shots / "labels_geo6.png").c_str());
        return problems ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_lists: %s\n", e.what());
        return 1;
    }
}
