#include "tools/content_gen/space_sprites.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/misc.h"
#include "tools/content_gen/noise.h"
#include "tools/content_gen/parallel_jobs.h"
#include "tools/content_gen/space_art.h"

namespace fs = std::filesystem;

namespace gen {

namespace {

constexpr int TS = 42;           // the space program's one cell size
constexpr int PictureRows = 55;  // MR_OBJ 16 + MR_OBJ2 17 + MR_OBJ3 22
constexpr int MarkerW = 14, MarkerH = 8, MarkerRows = 22;
constexpr int TerrainCols = 10, TerrainRows = 25;

bool TwoCell(int type) { return type >= 50 && type <= 79; }

// Which hull each class flies and how strong a version of it is (0 light .. 3 galactic).
struct HullOf {
    Hull hull;
    int grade;
    double length;  // of a one-cell ship, in pixels
};

HullOf ClassHull(int type) {
    auto grade = [type](std::initializer_list<int> steps) {
        int g = 0;
        for (int s : steps) g += type >= s;
        return g;
    };
    if (type < 10) return {Hull::Transport, grade({3, 6, 8}), 34};
    if (type < 20) return {Hull::Stealth, grade({13, 14, 16}), 34};
    if (type < 25) return {Hull::Explorer, grade({22, 23}), 30};
    if (type < 30) return {Hull::Gunboat, grade({27, 28}), 30};
    if (type < 35) return {Hull::Frigate, grade({32, 33}), 34};
    if (type < 50) return {Hull::Destroyer, grade({42, 44, 46}), 38};
    if (type < 60) return {Hull::Cruiser, grade({53, 54, 56}), 0};
    if (type < 70) return {Hull::Battleship, grade({64, 66, 68}), 0};
    if (type < 80) return {Hull::Mothership, grade({73, 74, 76}), 0};
    if (type < 83) return {Hull::Fighter, grade({81, 82}), 26};
    if (type < 86) return {Hull::Interceptor, grade({84}), 28};
    if (type < 90) return {Hull::Bomber, grade({87, 88}), 34};
    return {Hull::Auxiliary, grade({93, 96}), 36};
}

const SpaceArt* TypeOfRow(int row) {
    for (int i = 0; i < SpaceUnitCount; ++i)
        if (SpaceUnits[i].pictureRow == row) return &SpaceUnits[i];
    return nullptr;
}
// The two-cell class whose stern half takes this row (its picture row plus one).
const SpaceArt* SternOfRow(int row) {
    for (int i = 0; i < SpaceUnitCount; ++i)
        if (TwoCell(SpaceUnits[i].type) && SpaceUnits[i].pictureRow + 1 == row) return &SpaceUnits[i];
    return nullptr;
}

// The step from the stern half to the bow half for each heading (0 east, clockwise).
const int HeadingStep[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

// A two-cell ship drawn whole on a 3 x 3 cell surface with its bow half in the middle cell.
Image TwoCellScene(const SpaceArt& a, int side, int heading, bool neutral = false) {
    Surface s(3 * TS, 3 * TS);
    cairo_t* cr = s.cr();
    const int* d = HeadingStep[heading];
    cairo_translate(cr, 1.5 * TS - d[0] * TS / 2.0, 1.5 * TS - d[1] * TS / 2.0);
    cairo_rotate(cr, heading * M_PI / 4);
    // Drawn slimmer than a one-cell ship, so the beam stays inside the cells it lies across.
    cairo_scale(cr, 1.0, 0.6);
    const double length = (heading % 2 ? 2.6 : 1.92) * TS;
    const HullOf h = ClassHull(a.type);
    SideLook look = SpaceSide(side);
    if (neutral) look = {Rgb{120, 124, 134}, Rgb{86, 90, 100}, Rgb{30, 32, 38}, Rgb{200, 200, 210}};
    Starship(cr, h.hull, length, look, h.grade);
    return s.Masked();
}

// A one-cell unit by its class: ships turned to the heading, warstars and radars by column.
Image OneCell(const SpaceArt& a, int side, int column) {
    Surface s(TS, TS);
    cairo_t* cr = s.cr();
    const SideLook look = SpaceSide(side);
    cairo_translate(cr, TS / 2.0, TS / 2.0);
    if (a.type >= 35 && a.type <= 39) {
        Warstar(cr, TS * 0.46, look, column % 4);
    } else if (a.type >= 107) {
        // A radar station: a dish on a small platform, its sweep shown by the column.
        Rivet(cr, 0, 0, TS * 0.3, Shade(look.plate, 1.3), Shade(look.plate, 0.5));
        cairo_rotate(cr, column * M_PI / 4);
        SetColor(cr, Shade(look.hull, 1.2));
        cairo_set_line_width(cr, 3);
        cairo_arc(cr, 0, 0, TS * 0.22 + (a.type - 107) * 2, -0.9, 0.9);
        cairo_stroke(cr);
        SetColor(cr, look.glow);
        cairo_arc(cr, 0, 0, 3, 0, 2 * M_PI);
        cairo_fill(cr);
    } else if (a.type >= 100) {
        // A gun platform: a hexagonal base and a turret turned to the heading.
        const double r = TS * (0.28 + 0.03 * (a.type - 100) / 2.0);
        cairo_new_path(cr);
        for (int k = 0; k < 6; ++k) cairo_line_to(cr, r * std::cos(k * M_PI / 3), r * std::sin(k * M_PI / 3));
        cairo_close_path(cr);
        SetColor(cr, look.plate);
        cairo_fill_preserve(cr);
        SetColor(cr, look.trim);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_rotate(cr, column * M_PI / 4);
        const int barrels = a.type >= 105 ? 2 : 1;
        SetColor(cr, Shade(look.hull, 1.2));
        cairo_set_line_width(cr, 2.5);
        for (int b = 0; b < barrels; ++b) {
            const double y = barrels == 1 ? 0 : (b ? 3 : -3);
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, TS * 0.46, y);
        }
        cairo_stroke(cr);
        Rivet(cr, 0, 0, r * 0.55, Shade(look.hull, 1.3), Shade(look.hull, 0.5));
    } else {
        const HullOf h = ClassHull(a.type);
        cairo_rotate(cr, column * M_PI / 4);
        Starship(cr, h.hull, h.length, look, h.grade);
    }
    return s.Masked();
}

Image PictureCell(int row, int heading, int side) {
    if (const SpaceArt* a = TypeOfRow(row)) {
        if (TwoCell(a->type)) return TwoCellScene(*a, side, heading).Crop(TS, TS, TS, TS);
        return OneCell(*a, side, heading);
    }
    if (const SpaceArt* a = SternOfRow(row)) {
        const int* d = HeadingStep[heading];
        return TwoCellScene(*a, side, heading).Crop(TS - d[0] * TS, TS - d[1] * TS, TS, TS);
    }
    return Image(TS, TS);
}

Image ObjectSheet(int firstRow, int rows, int side) {
    Sheet sheet(8, rows, TS, TS, 1);
    for (int j = 0; j < rows; ++j)
        for (int h = 0; h < 8; ++h) sheet.Put(h, j, PictureCell(firstRow + j, h, side));
    return sheet.img;
}

// The corner pieces of the two-cell classes by piece row (motherships, spare, cruisers,
// battleships) and corner 1..4 (the ship passes the cell's top-left, top-right, bottom-right,
// bottom-left corner). Both sides share them, so they are drawn in a neutral grey.
Image CornerSheet() {
    const int classOfRow[4] = {73, 50, 53, 63};
    Sheet sheet(4, 4, TS, TS, 1);
    for (int r = 0; r < 4; ++r) {
        const SpaceArt* a = nullptr;
        for (int i = 0; i < SpaceUnitCount; ++i)
            if (SpaceUnits[i].type == classOfRow[r]) a = &SpaceUnits[i];
        const Image ne = TwoCellScene(*a, 0, 7, true), se = TwoCellScene(*a, 0, 1, true);
        // corner 1: the cell under the bow of a north-east ship; 2: left of the bow of a
        // south-east one; 3: left of a north-east bow; 4: above a south-east bow.
        sheet.Put(0, r, ne.Crop(TS, 2 * TS, TS, TS));
        sheet.Put(1, r, se.Crop(0, TS, TS, TS));
        sheet.Put(2, r, ne.Crop(0, TS, TS, TS));
        sheet.Put(3, r, se.Crop(TS, 0, TS, TS));
    }
    return sheet.img;
}

// Capital letters three pixels wide and five high, for the class markers.
const char* Glyph(char ch) {
    switch (std::toupper(static_cast<unsigned char>(ch))) {
        case 'A': return "010101111101101";
        case 'B': return "110101110101110";
        case 'C': return "011100100100011";
        case 'D': return "110101101101110";
        case 'E': return "111100110100111";
        case 'F': return "111100110100100";
        case 'G': return "011100101101011";
        case 'I': return "111010010010111";
        case 'L': return "100100100100111";
        case 'M': return "101111111101101";
        case 'N': return "110101101101101";
        case 'O': return "010101101101010";
        case 'P': return "110101110100100";
        case 'R': return "110101110101101";
        case 'S': return "011100010001110";
        case 'T': return "111010010010010";
        case 'W': return "101101111111101";
        case 'X': return "101101010101101";
        default: return "000000000000000";
    }
}

// A class marker: its two letters on the side's colour (0 player, 1 acted, 2 computer).
Image SpaceMarker(const char* code, int variant) {
    static const Rgb bg[3] = {{24, 70, 150}, {86, 92, 104}, {150, 30, 26}};
    static const Rgb fg[3] = {{255, 236, 110}, {200, 202, 208}, {255, 226, 204}};
    Image img(MarkerW, MarkerH, bg[variant]);
    if (!code) return Image(MarkerW, MarkerH, Rgb{40, 40, 48});
    for (int l = 0; l < 2 && code[l]; ++l) {
        const char* g = Glyph(code[l]);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (g[r * 3 + c] == '1') img.at(3 + l * 5 + c, 1 + r) = fg[variant];
    }
    return img;
}

// A station seen from above: a major one is a ring with four docks, a minor one a small hub.
void Station(cairo_t* cr, bool major, const SideLook& look) {
    if (major) {
        // Solar wings either side, the habitat wheel on its spokes, the hub.
        for (double side : {-1.0, 1.0}) {
            SetColor(cr, Rgb{40, 60, 120});
            cairo_rectangle(cr, side > 0 ? TS * 0.3 : -TS * 0.48, -TS * 0.1, TS * 0.18, TS * 0.2);
            cairo_fill(cr);
        }
        SetColor(cr, look.plate);
        cairo_set_line_width(cr, 1.5);
        for (int k = 0; k < 6; ++k) {
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, std::cos(k * M_PI / 3) * TS * 0.3, std::sin(k * M_PI / 3) * TS * 0.3);
        }
        cairo_stroke(cr);
        cairo_set_line_width(cr, 5);
        SetColor(cr, look.hull);
        cairo_arc(cr, 0, 0, TS * 0.3, 0, 2 * M_PI);
        cairo_stroke(cr);
        SetColor(cr, look.glow);
        for (int k = 0; k < 6; ++k) {
            cairo_arc(cr, std::cos(k * M_PI / 3 + 0.5) * TS * 0.3, std::sin(k * M_PI / 3 + 0.5) * TS * 0.3, 1.2, 0,
                      2 * M_PI);
            cairo_fill(cr);
        }
        Rivet(cr, 0, 0, TS * 0.12, Shade(look.hull, 1.3), Shade(look.hull, 0.5));
        return;
    }
    SetColor(cr, look.plate);
    cairo_rectangle(cr, -TS * 0.4, -2, TS * 0.8, 4);
    cairo_rectangle(cr, -2, -TS * 0.4, 4, TS * 0.8);
    cairo_fill(cr);
    Rivet(cr, 0, 0, TS * 0.22, Shade(look.hull, 1.3), Shade(look.hull, 0.5));
    SetColor(cr, look.glow);
    for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, std::cos(k * M_PI / 2) * TS * 0.4, std::sin(k * M_PI / 2) * TS * 0.4, 2.2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// The ghost of a class last seen: its outline, dashed, in a pale red.
void Ghost(cairo_t* cr, Hull hull, double length) {
    const SideLook ghost{Rgb{255, 255, 255}, Rgb{255, 255, 255}, Rgb{240, 110, 100}, Rgb{240, 110, 100}};
    Surface tmp(TS, TS);
    cairo_translate(tmp.cr(), TS / 2.0, TS / 2.0);
    Starship(tmp.cr(), hull, length, ghost, 0);
    // Only the outline survives: the pixels next to a clear one.
    const Image m = tmp.Masked();
    for (int y = 0; y < TS; ++y)
        for (int x = 0; x < TS; ++x) {
            const bool in = m.at(x, y).r != 255 || m.at(x, y).g != 255 || m.at(x, y).b != 255;
            if (!in || (x + y) % 3 == 0) continue;
            bool edge = false;
            for (int k = 0; k < 4 && !edge; ++k) {
                const int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
                if (nx < 0 || ny < 0 || nx >= TS || ny >= TS) {
                    edge = true;
                    continue;
                }
                const Rgb n = m.at(nx, ny);
                edge = n.r == 255 && n.g == 255 && n.b == 255;
            }
            if (edge) {
                SetColor(cr, Rgb{240, 120, 110});
                cairo_rectangle(cr, x, y, 1, 1);
                cairo_fill(cr);
            }
        }
}

// A sparse even dither of one colour: a shade the painters lay over a cell, every other pixel
// of every step-th row clear.
Image DitherShade(Rgb c, int step, int block) {
    Image img(TS, TS);
    for (int y = 0; y < TS; ++y)
        for (int x = 0; x < TS; ++x)
            if (((x / block) + (y / block)) % step == 0) img.at(x, y) = c;
    return img;
}

Image SymbolCell(int index) {
    if (index == 19) return DitherShade(Rgb{40, 120, 200}, 4, 1);  // radar coverage
    if (index == 20) return DitherShade(Rgb{40, 190, 150}, 3, 1);  // radar and detector coverage
    Surface s(TS, TS);
    cairo_t* cr = s.cr();
    switch (index) {
        case 0:
        case 1:
        case 2:
        case 3:
            cairo_translate(cr, TS / 2.0, TS / 2.0 - 3);
            Station(cr, index < 2, SpaceSide(index % 2));
            break;
        case 4:
        case 5:
        case 6:
            // The space grid: a faint line through the cell, both where the two cross.
            SetColor(cr, Rgb{60, 90, 150});
            if (index != 5) cairo_rectangle(cr, TS / 2 - 1, 0, 1, TS);
            if (index != 4) cairo_rectangle(cr, 0, TS / 2 - 1, TS, 1);
            cairo_fill(cr);
            if (index == 6) {
                cairo_set_line_width(cr, 1);
                cairo_arc(cr, TS / 2 - 0.5, TS / 2 - 0.5, 4, 0, 2 * M_PI);
                cairo_stroke(cr);
            }
            break;
        case 17: {  // a beacon
            cairo_translate(cr, TS / 2.0, TS / 2.0);
            SetColor(cr, Rgb{255, 220, 80});
            for (int k = 0; k < 4; ++k) {
                cairo_move_to(cr, 0, 0);
                cairo_arc(cr, 0, 0, TS * 0.3, k * M_PI / 2 - 0.2, k * M_PI / 2 + 0.2);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            Rivet(cr, 0, 0, 4, Rgb{255, 250, 200}, Rgb{200, 150, 40});
            break;
        }
        case 18: {  // drifting wreckage
            for (int k = 0; k < 7; ++k) {
                cairo_save(cr);
                cairo_translate(cr, 8 + 26 * Hash01(k, 1, 5), 8 + 26 * Hash01(k, 2, 5));
                cairo_rotate(cr, Hash01(k, 3, 5) * 6);
                SetColor(cr, Mix(Rgb{90, 90, 100}, Rgb{160, 150, 140}, Hash01(k, 4, 5)));
                cairo_rectangle(cr, -3, -1.5, 6, 3);
                cairo_fill(cr);
                cairo_restore(cr);
            }
            break;
        }
        default: {
            // Last-seen ghosts 7..16, by the wreck symbol of the class group.
            static const Hull ghosts[10] = {Hull::Transport,  Hull::Stealth, Hull::Explorer, Hull::Frigate,
                                            Hull::Destroyer,  Hull::Cruiser, Hull::Gunboat,  Hull::Battleship,
                                            Hull::Mothership, Hull::Gunboat};
            if (index == 13) {  // a warstar's ghost: its ring
                SetColor(cr, Rgb{240, 120, 110});
                cairo_set_line_width(cr, 1.5);
                cairo_set_dash(cr, (const double[]){3, 2}, 2, 0);
                cairo_arc(cr, TS / 2.0, TS / 2.0, TS * 0.38, 0, 2 * M_PI);
                cairo_stroke(cr);
                break;
            }
            Ghost(cr, ghosts[index - 7], index >= 12 ? 40 : 34);
            break;
        }
    }
    return s.Masked();
}

// A fireball with flying sparks and a spreading shock ring, frame 0..frames - 1. Every part is
// drawn opaque and the frame masked at half cover, so the shapes stay solid on the map: the ring
// darkens into the void, the sparks cool and shrink, the fireball shrinks as it dies.
Image Blast(int frame, int frames) {
    Surface s(TS, TS);
    cairo_t* cr = s.cr();
    const double t = double(frame) / (frames - 1), c = TS / 2.0;
    if (t > 0.15 && t < 0.85) {
        SetColor(cr, Mix(Rgb{170, 220, 255}, Rgb{70, 100, 150}, (t - 0.15) / 0.7));
        cairo_set_line_width(cr, std::max(1.6, 2.4 - 1.2 * t));
        cairo_arc(cr, c, c, 4 + t * 15, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    for (int k = 0; k < 10 && t < 0.9; ++k) {
        const double a = k * 2 * M_PI / 10 + Hash01(k, 1, 9), d = 3 + t * 17 * (0.6 + 0.4 * Hash01(k, 2, 9));
        SetColor(cr, Mix(Rgb{255, 210, 120}, Rgb{200, 90, 40}, t));
        cairo_arc(cr, c + d * std::cos(a), c + d * std::sin(a), 1.9 - 0.5 * t, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    const double fire = t < 0.55 ? 1.0 : std::max(0.0, 1 - (t - 0.55) / 0.4);
    const double r = (4 + std::min(t, 0.4) / 0.4 * 12) * (0.35 + 0.65 * fire);
    if (fire > 0.05) {
        cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, r);
        AddStop(g, 0, Rgb{255, 255, 230});
        AddStop(g, 0.4, Rgb{255, 190, 70});
        AddStop(g, 0.8, Rgb{220, 70, 30});
        AddStop(g, 1, Rgb{150, 30, 14});
        cairo_set_source(cr, g);
        cairo_arc(cr, c, c, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    return s.Masked();
}

// The background tiles: 0..2 spare starfields, 3 and 4 the strategic view's shaded cells
// (detector and radar coverage), 5 plain space, 6 a spare, 7..15 a 3 x 3 starfield that
// joins without seams.
Image SpaceTile(int index) {
    Image img(TS, TS);
    const int period = 3 * TS;
    const int ox = index >= 7 ? ((index - 7) % 3) * TS : 0, oy = index >= 7 ? ((index - 7) / 3) * TS : 0;
    for (int y = 0; y < TS; ++y)
        for (int x = 0; x < TS; ++x) {
            const double u = double(ox + x) / period, v = double(oy + y) / period;
            const double gas = PeriodicFbm(u, v, 3, 4, 71);
            Rgb c = Mix(Rgb{3, 4, 14}, Rgb{22, 16, 44}, std::clamp((gas - 0.4) * 1.6, 0.0, 1.0));
            if (index == 3) c = Mix(c, Rgb{20, 110, 90}, 0.45);
            if (index == 4) c = Mix(c, Rgb{20, 70, 150}, 0.45);
            img.at(x, y) = c;
        }
    // Stars: hashed per pixel of the whole period, so neighbouring tiles continue each other.
    if (index != 3 && index != 4)
        for (int y = 0; y < TS; ++y)
            for (int x = 0; x < TS; ++x) {
                const std::uint32_t gx = std::uint32_t((ox + x) % period), gy = std::uint32_t((oy + y) % period);
                const double h = Hash01(gx, gy, index >= 7 || index == 5 ? 5u : 30u + index);
                if (h > 0.992) {
                    const double b = (h - 0.992) / 0.008;
                    img.at(x, y) = Mix(Rgb{120, 130, 170}, Rgb{255, 255, 245}, b);
                }
            }
    return img;
}

// How a terrain tile belongs to a block of the map files: the block's first tile, its size and
// the tile's place in it. Single tiles have size 1.
struct BlockPlace {
    int first = 0, size = 1, i = 0, j = 0;
};

BlockPlace PlaceInBlock(int tile) {
    // First tiles of the blocks (the tile of offset (0, 0)) by size, as the map codes place them.
    const struct {
        int first, size;
    } blocks[] = {{185, 5}, {141, 5}, {190, 2}, {192, 2}, {210, 2}, {212, 2}, {120, 2}, {122, 2}, {124, 2}, {126, 2},
                  {128, 2}, {148, 2}, {168, 2}, {60, 3},  {63, 3},  {66, 3},  {90, 3},  {93, 3},  {96, 3},  {145, 3}};
    for (const auto& b : blocks) {
        const int from = b.size == 5 ? -1 : 0, to = b.size == 5 ? 3 : b.size - 1;
        for (int j = 0; j < b.size; ++j)
            for (int i = from; i <= to; ++i) {
                if (b.size == 5 && (i == from || i == to) && (j == 0 || j == 4)) continue;
                if (b.first + i + 10 * j == tile) return {b.first, b.size, i, j};
            }
    }
    return {};
}

struct TerrainLook {
    Rgb base, detail, glow;
    bool banded;
};

// Each terrain set has its own worlds: temperate, desert, ice, volcanic, gas giants ...
TerrainLook WorldLook(int set, int which) {
    static const TerrainLook looks[] = {
        {{60, 110, 170}, {90, 150, 80}, {120, 190, 255}, false},
        {{196, 150, 90}, {130, 80, 50}, {255, 200, 140}, true},
        {{200, 210, 225}, {120, 150, 190}, {200, 230, 255}, false},
        {{90, 40, 30}, {250, 120, 30}, {255, 120, 60}, false},
        {{120, 90, 170}, {200, 160, 220}, {190, 150, 255}, true},
        {{150, 140, 120}, {90, 84, 76}, {200, 200, 200}, false},
        {{60, 150, 140}, {200, 230, 200}, {140, 240, 220}, true},
        {{170, 60, 60}, {230, 170, 120}, {255, 150, 120}, true},
    };
    return looks[(set * 3 + which) % 8];
}

// A world of size cells drawn across its block, the tile (i, j) of it cut out.
Image WorldTile(int set, const BlockPlace& p) {
    const int cells = p.size;
    Surface s(TS, TS);
    cairo_t* cr = s.cr();
    const double from = p.size == 5 ? -1 : 0;
    // The block's middle, relative to this tile's corner.
    const double cx = (from + cells / 2.0 - p.i) * TS, cy = (cells / 2.0 - p.j) * TS;
    const TerrainLook look = WorldLook(set, p.first % 7);
    // A five-cell world keeps out of the four corner cells its block leaves out.
    const double r = cells == 5 ? 2.05 * TS : cells * TS / 2.0 - 3;
    Planet(cr, cx, cy, r, look.base, look.detail, look.glow, look.banded, std::uint32_t(set * 100 + p.first));
    return s.Masked();
}

// A single tile: an asteroid, a cluster of rocks, a small moon or a frozen comet.
Image SingleTile(int set, int tile) {
    Surface s(TS, TS);
    cairo_t* cr = s.cr();
    const std::uint32_t seed = std::uint32_t(set * 1000 + tile);
    const int kind = tile < 5 ? 3 : int(Hash01(tile, 7, set) * 3);
    const Rgb rock = Mix(Rgb{110, 96, 84}, Rgb{150, 140, 130}, Hash01(tile, 1, set));
    auto asteroid = [&](double x, double y, double r, std::uint32_t k) {
        cairo_new_path(cr);
        for (int a = 0; a < 11; ++a) {
            const double ang = a * 2 * M_PI / 11, rr = r * (0.7 + 0.3 * Hash01(k, a, seed));
            cairo_line_to(cr, x + rr * std::cos(ang), y + rr * std::sin(ang));
        }
        cairo_close_path(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, r * 0.1, x, y, r * 1.1);
        AddStop(g, 0, Shade(rock, 1.35));
        AddStop(g, 1, Shade(rock, 0.35));
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        SetColor(cr, Shade(rock, 0.5));
        cairo_arc(cr, x + r * 0.2, y + r * 0.1, r * 0.18, 0, 2 * M_PI);  // a crater
        cairo_fill(cr);
    };
    if (kind == 3) {
        // A dense meteor field filling the whole cell (the plain tiles 0..4).
        for (int k = 0; k < 9; ++k)
            asteroid(4 + 34 * Hash01(k, 1, seed), 4 + 34 * Hash01(k, 2, seed), 4 + 5 * Hash01(k, 3, seed), k);
    } else if (kind == 0) {
        asteroid(TS / 2.0, TS / 2.0, 11 + 6 * Hash01(tile, 2, set), 1);
    } else if (kind == 1) {
        for (int k = 0; k < 4; ++k)
            asteroid(9 + 24 * Hash01(k, 4, seed), 9 + 24 * Hash01(k, 5, seed), 4 + 4 * Hash01(k, 6, seed), k);
    } else {
        const TerrainLook look = WorldLook(set, tile % 5);
        Planet(cr, TS / 2.0, TS / 2.0, 13 + 4 * Hash01(tile, 3, set), look.base, look.detail, look.glow, false, seed);
    }
    return s.Masked();
}

Image TerrainSheet(int set) {
    Sheet sheet(TerrainCols, TerrainRows, TS, TS, 1);
    for (int tile = 0; tile < TerrainCols * TerrainRows; ++tile) {
        const BlockPlace p = PlaceInBlock(tile);
        sheet.Put(tile % TerrainCols, tile / TerrainCols, p.size > 1 ? WorldTile(set, p) : SingleTile(set, tile));
    }
    return sheet.img;
}

// Coverage over a world's tiles: finer for the tactical view, coarser for the reduced
// strategic views (24 columns, and the rest), so the shade still shows when shrunk.
Image ShoreSheet() {
    Sheet sheet(3, 1, TS, TS, 1);
    sheet.Put(0, 0, DitherShade(Rgb{40, 190, 150}, 3, 1));
    sheet.Put(1, 0, DitherShade(Rgb{40, 190, 150}, 2, 3));
    sheet.Put(2, 0, DitherShade(Rgb{40, 190, 150}, 2, 6));
    return sheet.img;
}

// The technology icons of the space program: shield, fire, speed, radar and energy.
Image EnergyIcon() {
    Surface s(13, 15);
    cairo_t* cr = s.cr();
    SetColor(cr, Rgb{24, 32, 50});
    cairo_paint(cr);
    SetColor(cr, Rgb{240, 220, 80});
    cairo_move_to(cr, 8, 1.5);
    cairo_line_to(cr, 3, 8.5);
    cairo_line_to(cr, 6.5, 8.5);
    cairo_line_to(cr, 5, 13.5);
    cairo_line_to(cr, 10, 6.5);
    cairo_line_to(cr, 6.5, 6.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    return s.Over(White);
}

// The unit card's radar cells (8 x 8): plain radar, detector radar; the detector's picture.
Image RadarCell(Rgb c) {
    Image img(8, 8, Rgb{0, 0, 0});
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 7; ++x) img.at(x, y) = (x + y) % 2 ? c : Shade(c, 0.7);
    return img;
}

Image DetectorPicture() {
    return Render(50, 8 + 1, Rgb{72, 72, 72}, [](cairo_t* cr) {
        SetColor(cr, Rgb{40, 190, 150});
        cairo_set_line_width(cr, 1.2);
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, 4, 4.5, 2 + k * 2.2, -0.9, 0.9);
            cairo_stroke(cr);
        }
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 8);
        cairo_move_to(cr, 14, 8);
        cairo_show_text(cr, "DETECT");
    });
}

}  // namespace

bool WriteSpaceSheets(const fs::path& root) {
    const fs::path B = root / "BMP";
    fs::create_directories(B);
    auto save = [](const Image& img, const fs::path& p) { SaveBmp(img, p.string()); };
    std::vector<std::function<void()>> jobs;
    for (int side = 0; side < 2; ++side)
        jobs.push_back([=] {
            const std::string pc = side ? "pc" : "";
            save(ObjectSheet(0, 16, side), B / ("ssMR_OBJ" + pc + ".BMP"));
            save(ObjectSheet(16, 17, side), B / ("ssMR_OBJ2" + pc + ".BMP"));
            save(ObjectSheet(33, 22, side), B / ("ssMR_OBJ3" + pc + ".BMP"));
        });
    jobs.push_back([=] {
        const char* names[3] = {"ssMR_OZN.BMP", "ssMR_OZN2.BMP", "ssMR_OZNpc.BMP"};
        for (int v = 0; v < 3; ++v) {
            Sheet m(3, MarkerRows, MarkerW, MarkerH, 1);
            for (int k = 0; k < 3 * MarkerRows; ++k) {
                const char* code = nullptr;
                for (int i = 0; i < SpaceUnitCount && !code; ++i)
                    if (SpaceUnits[i].mapSpriteRow == k) code = SpaceUnits[i].code;
                m.Put(k % 3, k / 3, SpaceMarker(code, v));
            }
            save(m.img, B / names[v]);
        }
    });
    jobs.push_back([=] {
        Sheet sim(21, 1, TS, TS, 1);
        for (int i = 0; i < 21; ++i) sim.Put(i, 0, SymbolCell(i));
        save(sim.img, B / "MR_SIM.BMP");
        save(CornerSheet(), B / "MR_COSAK.BMP");
        save(ShoreSheet(), B / "MR_SARA.BMP");
    });
    jobs.push_back([=] {
        Sheet poz(16, 1, TS, TS, 1);
        for (int i = 0; i < 16; ++i) poz.Put(i, 0, SpaceTile(i));
        save(poz.img, B / "ssMR_POZ.BMP");
        Sheet bum(5, 3, TS, TS, 1);
        for (int k = 0; k < 15; ++k) bum.Put(k % 5, k / 5, Blast(k, 15));
        save(bum.img, B / "MR_BUM.BMP");
    });
    jobs.push_back([=] {
        Sheet flags(11, 1, 50, 35, 1), small(12, 1, 17, 12, 1);
        for (int n = 1; n <= 12; ++n) {
            if (n <= 11) flags.Put(n - 1, 0, SpaceFlag(n, 50, 35));
            small.Put(n - 1, 0, SpaceFlag(n, 17, 12));
        }
        save(flags.img, B / "ZASTAVE.BMP");
        save(small.img, B / "MR_MZAS.BMP");
        Sheet steta(4, 1, 17, 17, 1), tech(5, 1, 13, 15, 1);
        for (int k = 0; k < 4; ++k) steta.Put(k, 0, DamageIcon(k));
        for (int k = 0; k < 4; ++k) tech.Put(k, 0, TechIcon(k));
        tech.Put(4, 0, EnergyIcon());
        save(steta.img, B / "MR_STETA.BMP");
        save(tech.img, B / "ssMR_TECH.BMP");
        save(RadarCell(Rgb{200, 60, 60}), B / "ssBRUSH1.BMP");
        save(RadarCell(Rgb{40, 190, 150}), B / "ssBRUSH2.BMP");
        save(DetectorPicture(), B / "AntiStealth.BMP");
    });
    for (int set : SpaceTerrainSets)
        jobs.push_back([=] { save(TerrainSheet(set), B / ("ssMR_ZEM" + std::to_string(set) + ".BMP")); });
    return RunJobs(jobs, "gen_sprites") != 0;
}

}  // namespace gen
