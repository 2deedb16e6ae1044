// The tutorial's page pictures: scenes of the shipped mission "HAWAII ATTACK" as the tactical view
// shows them, drawn by the game's own cell and unit painters from the built sprite sheets, with
// the player's orders, radar ranges and the turn's steps marked over them.
//   gen_tutorial_art <marvesh data folder> [<folder for PNG copies to look at>]
// Writes BMP/tut/tut1.JPG (moving units), tut2 (finding the enemy), tut3 (radar on, then off at
// the turn's end), tut4 (a game turn) and tut5 (the classic paper grids against the one map).
// Each picture is 384 x 576: the tutorial draws it 120 pixels above its page, so what matters
// stands below that.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/view/map_painters.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/jpeg_writer.h"
#include "tools/naval_sprite_setup.h"
#include "tools/screen_art/game_view.h"

namespace fs = std::filesystem;

namespace {

constexpr int W = 384, H = 576;
constexpr int Hidden = 120;  // the part of each picture above its page
constexpr std::uint16_t HawaiiAttack = 37;
constexpr int CoverageStep = 10;  // adds radar coverage (mark 1) to a terrain code

// The part of the map the scenes show: 6 columns from here, 9 rows.
constexpr int Left = 26, Top = 19;

int Px(int x) { return (x - Left) * TileSize; }
int Py(int y) { return (y - Top) * TileSize; }
double Cx(int x) { return Px(x) + TileSize / 2.0; }
double Cy(int y) { return Py(y) + TileSize / 2.0; }

// ---- the map state of one scene ----

// The map as the mission set it up, with its units taken off, so each scene places its own.
CheckedArray<CheckedArray<MapCellCode, 1, MapSide>, 1, MapSide> Terrain;

void SaveTerrain() {
    for (int x = 1; x <= MapSide; ++x)
        for (int y = 1; y <= MapSide; ++y) {
            MapCellCode c = MapCells[x][y];
            if (IsUnitCode(c)) c = UnitObjects[c].Background;
            Terrain[x][y] = IsUnitCode(c) ? 0 : c;
        }
}

void ResetScene() {
    for (int x = 1; x <= MapSide; ++x)
        for (int y = 1; y <= MapSide; ++y) MapCells[x][y] = Terrain[x][y];
    for (int id = FirstUnitId; id <= LastUnitId; ++id) UnitObjects[id] = UnitObject{};
}

bool IsSea(int x, int y) { return SplitCellCode(Terrain[x][y]).Family < FirstLandFamily; }

// Places a unit of a type on a cell, its strength full.
void Place(UnitId id, UnitTypeId type, int x, int y, int heading, bool visible = true, int highlight = 0) {
    UnitObject& u = UnitObjects[id];
    u = UnitObject{};
    u.InUse = 1;
    u.TypeId = type;
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Heading = static_cast<std::uint8_t>(heading);
    u.Visible = visible ? 1 : 0;
    u.Highlight = static_cast<std::uint8_t>(highlight);
    u.PictureRow = UnitTypes[type].PictureRow;
    u.Armour = UnitTypes[type].TypeArmour;
    u.Background = MapCells[x][y];
    MapCells[x][y] = id;
}

// Adds step to the terrain code of every sea cell within radius of (cx, cy), under units too.
void Mark(int cx, int cy, int radius, int step) {
    for (int x = cx - radius; x <= cx + radius; ++x)
        for (int y = cy - radius; y <= cy + radius; ++y) {
            if (x < 1 || y < 1 || x > MapCols || y > MapRows) continue;
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius + radius) continue;
            if (step == RangeMarkStep && !IsSea(x, y)) continue;
            MapCellCode& c = MapCells[x][y];
            MapCellCode& terrain = IsUnitCode(c) ? UnitObjects[c].Background : c;
            if (SplitCellCode(terrain).Tens % 5 != 0 && step == CoverageStep) continue;
            terrain = static_cast<MapCellCode>(terrain + step);
        }
}

kit::Bitmap Compose(int x0, int y0, int cols, int rows) { return game_view::Compose(x0, y0, cols, rows); }

// ---- marks over the map, antialiased ----

struct Overlay {
    cairo_surface_t* s;
    cairo_t* cr;
    explicit Overlay(const kit::Bitmap& base) {
        s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, base.Width(), base.Height());
        cairo_surface_flush(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < base.Height(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            for (int x = 0; x < base.Width(); ++x) {
                const kit::Color c = base.GetPixel(x, y);
                row[x] = (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
            }
        }
        cairo_surface_mark_dirty(s);
        cr = cairo_create(s);
    }
    ~Overlay() {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
    gen::Image Result() {
        cairo_surface_flush(s);
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        gen::Image img(w, h);
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            for (int x = 0; x < w; ++x)
                img.at(x, y) = gen::Rgb{std::uint8_t(row[x] >> 16), std::uint8_t(row[x] >> 8), std::uint8_t(row[x])};
        }
        return img;
    }
};

constexpr gen::Rgb Yellow{255, 224, 40}, Red{230, 40, 30}, White{255, 255, 255}, Ink{10, 20, 60};
constexpr gen::Rgb Cyan{80, 230, 255};

// An arrow from (x0, y0) to (x1, y1), with a dark edge so it reads over sea and land.
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, gen::Rgb c, bool dashed = false) {
    const double a = std::atan2(y1 - y0, x1 - x0), head = 16;
    for (int pass = 0; pass < 2; ++pass) {
        gen::SetColor(cr, pass == 0 ? Ink : c, pass == 0 ? 0.7 : 1.0);
        cairo_set_line_width(cr, pass == 0 ? 7 : 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (dashed && pass == 1) {
            const double d[] = {10, 7};
            cairo_set_dash(cr, d, 2, 0);
        }
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1 - std::cos(a) * head * 0.6, y1 - std::sin(a) * head * 0.6);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x1 - head * std::cos(a - 0.45), y1 - head * std::sin(a - 0.45));
        cairo_line_to(cr, x1 - head * std::cos(a + 0.45), y1 - head * std::sin(a + 0.45));
        cairo_close_path(cr);
        if (pass == 0) {
            cairo_set_line_width(cr, 3);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
}

// A caption in a rounded box; (x, y) is its top-left corner.
void Tag(cairo_t* cr, double x, double y, const std::string& text, gen::Rgb face, gen::Rgb ink, double size = 13) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    const double w = e.x_advance + 12, h = size + 9, r = 5;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    gen::SetColor(cr, face, 0.9);
    cairo_fill_preserve(cr);
    gen::SetColor(cr, Ink, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    gen::SetColor(cr, ink);
    cairo_move_to(cr, x + 6, y + size + 2);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);
}

// A numbered step of the turn, as a disc.
void Step(cairo_t* cr, double x, double y, int n) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 12, 0, 2 * M_PI);
    gen::SetColor(cr, Red);
    cairo_fill_preserve(cr);
    gen::SetColor(cr, White);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 15);
    const std::string t = std::to_string(n);
    cairo_text_extents_t e;
    cairo_text_extents(cr, t.c_str(), &e);
    cairo_move_to(cr, x - e.x_advance / 2, y + 5.5);
    cairo_show_text(cr, t.c_str());
    cairo_new_path(cr);
}

// A frame around a cell, for a selected or targeted unit.
void CellFrame(cairo_t* cr, int x, int y, gen::Rgb c, bool dashed = false) {
    gen::SetColor(cr, c);
    cairo_set_line_width(cr, 3);
    if (dashed) {
        const double d[] = {8, 5};
        cairo_set_dash(cr, d, 2, 0);
    }
    cairo_rectangle(cr, Px(x) + 2.5, Py(y) + 2.5, TileSize - 5, TileSize - 5);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The explosion of a hit, from the game's own explosion pictures.
void Hit(kit::Bitmap& map, int x, int y) { ExplosionImages.Draw(map, Px(x), Py(y), 2); }

// ---- the scenes ----

// Player and computer unit slots used by the scenes.
constexpr UnitId P1 = PlayerIdBase + 1, P2 = PlayerIdBase + 2, P3 = PlayerIdBase + 3;
constexpr UnitId E1 = EnemyIdBase + 1, E2 = EnemyIdBase + 2;
constexpr UnitTypeId Destroyer = 43, Submarine = 13, Escort = 20, Fighter = 80, EnemyDestroyer = 40;

gen::Image MovingUnits() {
    ResetScene();
    // One destroyer selected, its reach marked, its destination chosen.
    Place(P1, Destroyer, 27, 25, 0, true, 1);
    Mark(27, 25, 2, RangeMarkStep);
    // Two ships caught by a drag, moving as a group.
    Place(P2, Destroyer, 28, 21, 2);
    Place(P3, Submarine, 29, 21, 2);
    kit::Bitmap map = Compose(Left, Top, 6, 9);
    Overlay o(map);
    CellFrame(o.cr, 27, 25, Yellow);
    Arrow(o.cr, Cx(27) + 12, Cy(25) - 14, Cx(29), Cy(23) + 4, Yellow);
    CellFrame(o.cr, 29, 23, Cyan, true);
    Tag(o.cr, Px(26) + 6, Py(26) + 36, "LEFT CLICK: SELECT", Yellow, Ink);
    Tag(o.cr, Px(29) - 30, Py(23) - 28, "RIGHT CLICK: GO", Cyan, Ink);
    // The drag box and the group's way.
    gen::SetColor(o.cr, White);
    cairo_set_line_width(o.cr, 2.5);
    const double d[] = {9, 6};
    cairo_set_dash(o.cr, d, 2, 0);
    cairo_rectangle(o.cr, Px(28) - 6, Py(21) - 6, 2 * TileSize + 12, TileSize + 12);
    cairo_stroke(o.cr);
    cairo_set_dash(o.cr, nullptr, 0, 0);
    Arrow(o.cr, Cx(29) + 30, Cy(21), Cx(31) - 6, Cy(22) + 20, White, true);
    Tag(o.cr, Px(26) + 4, Py(22) + 2, "DRAG: GROUP", White, Ink);
    return o.Result();
}

gen::Image FindingEnemy() {
    ResetScene();
    Place(P1, Destroyer, 28, 25, 6, true, 1);
    Mark(28, 25, 2, CoverageStep);
    Place(E1, EnemyDestroyer, 29, 23, 2);        // inside the radar range: discovered
    Place(E2, Submarine + 0, 30, 21, 4, false);  // outside it: unseen
    kit::Bitmap map = Compose(Left, Top, 6, 9);
    Hit(map, 29, 23);
    Overlay o(map);
    Arrow(o.cr, Cx(28), Cy(25) - 16, Cx(29) - 6, Cy(23) + 14, Red);
    CellFrame(o.cr, 29, 23, Red);
    Tag(o.cr, Px(27) - 20, Py(23) + 18, "ENEMY FOUND", Red, White);
    Tag(o.cr, Px(26) + 4, Py(27) + 12, "RADAR RANGE", Cyan, Ink);
    Tag(o.cr, Px(29) + 4, Py(24) + 30, "RIGHT CLICK: FIRE", Yellow, Ink);
    return o.Result();
}

gen::Image RadarOnAndOff() {
    // Two views of the same water, one above the other: after moving, and after the turn's end.
    kit::Bitmap pic(W, H, kit::Color{14, 26, 52});
    auto scene = [](bool on) {
        ResetScene();
        Place(P1, Destroyer, 27, 24, 2);
        Place(P2, Escort, 29, 25, 2);
        Place(E1, EnemyDestroyer, 30, 23, 6, on);
        if (on) {
            Mark(27, 24, 1, CoverageStep);
            Mark(29, 25, 1, CoverageStep);
            Mark(30, 23, 0, CoverageStep);
        }
        return Compose(Left, 23, 6, 3);
    };
    const int panelTop[2] = {Hidden + 26, Hidden + 26 + 3 * TileSize + 36};
    pic.GetCanvas().Draw(0, panelTop[0], scene(true));
    pic.GetCanvas().Draw(0, panelTop[1], scene(false));
    Overlay o(pic);
    Tag(o.cr, 6, panelTop[0] - 25, "AFTER MOVING: RADAR ON", Cyan, Ink);
    Tag(o.cr, 6, panelTop[1] - 25, "END OF TURN: RADAR OFF", Yellow, Ink);
    Arrow(o.cr, W - 40.0, panelTop[0] + 3 * TileSize + 4, W - 40.0, panelTop[1] - 2, White);
    return o.Result();
}

gen::Image GameTurn() {
    ResetScene();
    // The destroyer has moved from (27, 26); its radar finds the enemy, and it fires.
    Place(P1, Destroyer, 28, 24, 1, true, 1);
    Mark(28, 24, 2, CoverageStep);
    Place(E1, EnemyDestroyer, 30, 23, 6);
    Place(P2, Fighter, 27, 21, 2);
    kit::Bitmap map = Compose(Left, Top, 6, 9);
    Hit(map, 30, 23);
    Overlay o(map);
    Arrow(o.cr, Cx(27) - 6, Cy(26) + 10, Cx(28) - 10, Cy(24) + 18, Yellow, true);
    Arrow(o.cr, Cx(28) + 16, Cy(24) - 8, Cx(30) - 16, Cy(23) + 6, Red);
    Step(o.cr, Cx(27) - 14, Cy(26) + 14, 1);
    Step(o.cr, Px(28) + 8, Py(25) + 14, 2);
    Step(o.cr, Px(30) + 12, Py(22) + 40, 3);
    Step(o.cr, Cx(29), Cy(23) - 12, 4);
    Tag(o.cr, 8, Hidden + 8, "1 MOVE  2 RADAR  3 FOUND  4 FIRE", White, Ink, 12);
    return o.Result();
}

// A classic paper grid of 10 x 10 squares with pencilled ships.
void PaperGrid(cairo_t* cr, double x, double y, double side, const char* title, bool shots) {
    gen::SetColor(cr, gen::Rgb{246, 242, 226});
    cairo_rectangle(cr, x, y, side, side);
    cairo_fill(cr);
    const double c = side / 10;
    gen::SetColor(cr, gen::Rgb{110, 140, 190});
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= 10; ++i) {
        cairo_move_to(cr, x + i * c, y);
        cairo_line_to(cr, x + i * c, y + side);
        cairo_move_to(cr, x, y + i * c);
        cairo_line_to(cr, x + side, y + i * c);
    }
    cairo_stroke(cr);
    // Ships as pencilled bars: lengths 4, 3, 3, 2, 2.
    const int ships[][4] = {{1, 1, 4, 0}, {6, 2, 3, 1}, {2, 5, 3, 0}, {8, 6, 2, 1}, {3, 8, 2, 0}};
    gen::SetColor(cr, gen::Rgb{70, 70, 80}, 0.85);
    for (const auto& s : ships) {
        const double w = s[3] ? c : s[2] * c, h = s[3] ? s[2] * c : c;
        cairo_rectangle(cr, x + s[0] * c + 2, y + s[1] * c + 2, w - 4, h - 4);
        cairo_fill(cr);
    }
    if (shots) {
        const int hits[][2] = {{2, 1}, {5, 4}, {8, 7}, {4, 8}, {0, 6}};
        gen::SetColor(cr, Red);
        cairo_set_line_width(cr, 2);
        for (const auto& h : hits) {
            const double hx = x + h[0] * c, hy = y + h[1] * c;
            cairo_move_to(cr, hx + 3, hy + 3);
            cairo_line_to(cr, hx + c - 3, hy + c - 3);
            cairo_move_to(cr, hx + c - 3, hy + 3);
            cairo_line_to(cr, hx + 3, hy + c - 3);
        }
        cairo_stroke(cr);
    }
    Tag(cr, x, y - 24, title, White, Ink, 11);
}

gen::Image OneMap() {
    ResetScene();
    Place(P1, Destroyer, 27, 25, 2);
    Place(P2, Submarine, 28, 26, 2);
    Place(P3, Escort, 27, 23, 0);
    Place(E1, EnemyDestroyer, 30, 24, 6);
    Place(E2, EnemyDestroyer, 29, 22, 6);
    kit::Bitmap pic(W, H, kit::Color{14, 26, 52});
    const int mapTop = H - 4 * TileSize;
    pic.GetCanvas().Draw(0, mapTop, Compose(Left, 23, 6, 4));
    Overlay o(pic);
    PaperGrid(o.cr, 20, Hidden + 34, 140, "YOUR SHIPS", false);
    PaperGrid(o.cr, 224, Hidden + 34, 140, "ENEMY SHIPS", true);
    Tag(o.cr, 8, mapTop - 25, "HERE: ONE MAP FOR ALL SHIPS", Yellow, Ink);
    return o.Result();
}

void SavePngCopy(const gen::Image& img, const fs::path& path) { kit::SavePng(game_view::ToBitmap(img), path.string()); }

void Draw(const fs::path& data, const fs::path& previews) {
    game_view::Start(data.string());
    if (!game_view::SetUpMission(HawaiiAttack))
        throw std::runtime_error("the scenario base has no mission " + std::to_string(HawaiiAttack));
    SaveTerrain();

    const fs::path dir = data / "BMP" / "tut";
    fs::create_directories(dir);
    const std::pair<const char*, std::function<gen::Image()>> pictures[] = {
        {"tut1.JPG", MovingUnits}, {"tut2.JPG", FindingEnemy}, {"tut3.JPG", RadarOnAndOff},
        {"tut4.JPG", GameTurn},    {"tut5.JPG", OneMap},
    };
    for (const auto& [name, draw] : pictures) {
        gen::Image img = draw();
        if (img.w != W || img.h != H) {
            gen::Image sized(W, H, gen::Rgb{14, 26, 52});
            sized.Blit(img, 0, 0);
            img = sized;
        }
        gen::SaveJpeg(img, (dir / name).string(), 92);
        if (!previews.empty()) {
            fs::create_directories(previews);
            SavePngCopy(img, previews / (fs::path(name).stem().string() + ".png"));
        }
    }
    kit::Headless::Stop();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: gen_tutorial_art <marvesh data folder> [<preview folder>]\n");
        return 2;
    }
    try {
        Draw(argv[1], argc == 3 ? fs::path(argv[2]) : fs::path());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_tutorial_art: %s\n", e.what());
        return 1;
    }
    return 0;
}
