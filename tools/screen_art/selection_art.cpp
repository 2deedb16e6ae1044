// The pictures of the scenario selection and the level chart: the chart table behind the
// mission list, the map room behind the campaign list, the level chart's board, the three
// level portraits and the blank template the insignia are cut into (the insignia sheet itself
// is the briefing's). Drawn antialiased with cairo in the colours of the map art.
//   gen_selection_art <marvesh data folder>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/jpeg_writer.h"
#include "tools/content_gen/noise.h"

namespace fs = std::filesystem;
using gen::Rgb;

namespace {

constexpr Rgb ChartDeep{16, 38, 70};
constexpr Rgb ChartLine{70, 110, 160};
constexpr Rgb Brass{196, 160, 84};
constexpr Rgb Wood{92, 56, 30};
constexpr Rgb WoodDark{52, 30, 16};
constexpr Rgb Parchment{226, 212, 176};
constexpr Rgb PaperSea{176, 200, 214};
constexpr Rgb PaperLand{200, 176, 128};
constexpr Rgb Board{196, 202, 210};
constexpr Rgb BoardChart{168, 188, 206};
constexpr Rgb Navy{20, 30, 72};
constexpr Rgb Gold{222, 186, 82};

void Color(cairo_t* cr, Rgb c, double a = 1.0) { gen::SetColor(cr, c, a); }

// A textured fill of the rectangle: base colour shaded by noise, stretched along x (grain) or not.
void Texture(cairo_t* cr, int x0, int y0, int w, int h, Rgb base, std::uint32_t seed, double strength, double sx,
             double sy) {
    gen::PaintPixels(cr, x0, y0, w, h, [&](int x, int y) {
        const double n = gen::PeriodicFbm(x / sx, y / sy, 4, 4, seed);
        const double grain = gen::Hash01(std::uint32_t(x), std::uint32_t(y), seed + 3);
        return gen::Shade(base, 1.0 + strength * ((n - 0.5) * 1.5 + (grain - 0.5) * 0.25));
    });
}

using gen::Bevel;

void Rivet(cairo_t* cr, double x, double y, double r, Rgb base) { gen::Rivet(cr, x, y, r, base, 1.7); }

void CompassRose(cairo_t* cr, double cx, double cy, double r, Rgb ink, double alpha) {
    gen::CompassRose(cr, cx, cy, r, ink, alpha, alpha, alpha * 0.8);
}

// A lat-long grid of thin lines over a rectangle.
void ChartGrid(cairo_t* cr, double x0, double y0, double w, double h, double pitch, Rgb ink, double alpha) {
    cairo_set_line_width(cr, 1);
    Color(cr, ink, alpha);
    for (double x = x0 + pitch; x < x0 + w; x += pitch) {
        cairo_move_to(cr, std::floor(x) + 0.5, y0);
        cairo_line_to(cr, std::floor(x) + 0.5, y0 + h);
    }
    for (double y = y0 + pitch; y < y0 + h; y += pitch) {
        cairo_move_to(cr, x0, std::floor(y) + 0.5);
        cairo_line_to(cr, x0 + w, std::floor(y) + 0.5);
    }
    cairo_stroke(cr);
}

// A coastline blob made of noise-bent circles, for the charts.
void Island(cairo_t* cr, double cx, double cy, double r, std::uint32_t seed) {
    cairo_new_path(cr);
    for (int i = 0; i <= 64; ++i) {
        const double a = i * 2 * M_PI / 64;
        const double n = gen::PeriodicValue(i / 64.0, 0.5, 8, seed);
        const double rr = r * (0.7 + 0.6 * n);
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr * 0.8;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// The plates under BACK TO MENU and START GAME, as large as the buttons: START GAME's ends on
// the chart, short of the table's wooden edge 10 pixels from the picture's right side.
constexpr int PlateW = 177, PlateH = 33;

// A dark plate with a brass edge behind a flat button's caption.
void ButtonPlate(cairo_t* cr, double x, double y, double w, double h, Rgb base) {
    Color(cr, base, 0.92);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    Bevel(cr, x, y, w, h, 2, gen::Shade(Brass, 1.2), gen::Shade(Brass, 0.5));
    for (double rx : {x + 6, x + w - 6}) Rivet(cr, rx, y + h / 2, 2, Brass);
}

void Recess(cairo_t* cr, double x, double y, double w, double h, Rgb fill) {
    Color(cr, fill, 0.95);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    Bevel(cr, x, y, w, h, 3, gen::Shade(Brass, 0.45), gen::Shade(Brass, 1.1));
}

gen::Image Render(int w, int h, const std::function<void(cairo_t*)>& draw) {
    return gen::Render(w, h, ChartDeep, draw);
}

// The chart table behind the mission and death-match list: a dark sea chart on a wooden
// table, a recess for the list, a frame for the map picture and plates under the buttons.
gen::Image ChartTable(int w, int h) {
    return Render(w, h, [w, h](cairo_t* cr) {
        Texture(cr, 0, 0, w, h, Wood, 5, 0.22, 300, 18);
        Texture(cr, 10, 10, w - 20, h - 20, ChartDeep, 9, 0.18, 260, 260);
        ChartGrid(cr, 10, 10, w - 20, h - 20, 40, ChartLine, 0.25);
        // Faint soundings and a pencilled course across the open chart.
        Color(cr, ChartLine, 0.35);
        for (int i = 0; i < 14; ++i) {
            Island(cr, 470 + 23 * (i % 7) * 2.1, 360 + 40 * (i / 7) + 9 * (i % 3), 6 + (i % 4), 40 + i);
            cairo_fill(cr);
        }
        cairo_set_line_width(cr, 1.5);
        const double dash[] = {7, 5};
        cairo_set_dash(cr, dash, 2, 0);
        Color(cr, gen::Shade(Parchment, 0.9), 0.45);
        cairo_move_to(cr, 470, 580);
        cairo_curve_to(cr, 520, 470, 640, 500, 780, 350);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        CompassRose(cr, 640, 430, 78, Brass, 0.55);
        // The list's recess and the frame of the map picture.
        Recess(cr, 22, 14, 288, 162, Rgb{6, 10, 18});
        Recess(cr, 440, 13, 312, 312, Rgb{6, 10, 18});
        // A brass rule around the information panel, left of BACK TO MENU.
        Color(cr, Brass, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 14.5, 188.5, 386, 376);
        cairo_stroke(cr);
        ButtonPlate(cr, 411, 536, PlateW, PlateH, Rgb{24, 30, 44});
        ButtonPlate(cr, 608, 536, PlateW, PlateH, Rgb{24, 30, 44});
        for (double x : {18.0, w - 18.0})
            for (double y : {18.0, h - 18.0}) Rivet(cr, x, y, 3, Brass);
    });
}

// The map room behind the campaign list: panelled walls, a large paper chart pinned up with
// the campaign's course, a light strip for the caption and plates under the buttons.
gen::Image MapRoom(int w, int h) {
    return Render(w, h, [w, h](cairo_t* cr) {
        Texture(cr, 0, 0, w, h, Wood, 17, 0.25, 400, 22);
        cairo_set_line_width(cr, 3);
        for (int x = 0; x < w; x += 133) {
            Color(cr, WoodDark, 0.8);
            cairo_move_to(cr, x + 1.5, 0);
            cairo_line_to(cr, x + 1.5, h);
            cairo_stroke(cr);
        }
        // The caption strip along the top.
        Texture(cr, 0, 0, 340, 17, Parchment, 21, 0.08, 120, 60);
        // The pinned chart.
        const double cx = 330, cy = 28, cw = 455, ch = 480;
        Color(cr, Rgb{0, 0, 0}, 0.35);
        cairo_rectangle(cr, cx + 6, cy + 8, cw, ch);
        cairo_fill(cr);
        Texture(cr, int(cx), int(cy), int(cw), int(ch), PaperSea, 33, 0.08, 200, 200);
        ChartGrid(cr, cx, cy, cw, ch, 38, Rgb{90, 120, 150}, 0.35);
        const double isles[][3] = {{420, 120, 40}, {600, 90, 55},  {700, 260, 45}, {470, 330, 30},
                                   {560, 420, 38}, {380, 440, 24}, {730, 440, 28}};
        int seed = 61;
        for (const auto& i : isles) {
            Island(cr, i[0], i[1], i[2], seed++);
            Color(cr, PaperLand);
            cairo_fill_preserve(cr);
            Color(cr, Rgb{120, 90, 50}, 0.8);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        CompassRose(cr, 720, 130, 42, Rgb{120, 90, 50}, 0.7);
        // The course of a campaign: red string from pin to pin.
        const double pins[][2] = {{380, 200}, {470, 260}, {560, 200}, {650, 330}, {610, 460}};
        cairo_set_line_width(cr, 2);
        Color(cr, Rgb{170, 30, 30}, 0.85);
        for (int i = 0; i < 5; ++i) (i == 0 ? cairo_move_to : cairo_line_to)(cr, pins[i][0], pins[i][1]);
        cairo_stroke(cr);
        for (const auto& p : pins) Rivet(cr, p[0], p[1], 5, Rgb{200, 40, 40});
        Bevel(cr, cx, cy, cw, ch, 2, gen::Shade(PaperSea, 1.1), gen::Shade(PaperSea, 0.6));
        // An order sheet pinned beside the list, and the list's recess.
        Color(cr, Rgb{0, 0, 0}, 0.3);
        cairo_rectangle(cr, 44, 226, 250, 290);
        cairo_fill(cr);
        Texture(cr, 38, 220, 250, 290, Parchment, 41, 0.07, 90, 90);
        Color(cr, Rgb{80, 70, 60}, 0.55);
        cairo_set_line_width(cr, 1);
        for (double y = 262; y < 490; y += 17) {
            const double len = 170 + 40 * gen::Hash01(std::uint32_t(y), 3, 7);
            cairo_move_to(cr, 60, y + 0.5);
            cairo_line_to(cr, 60 + len, y + 0.5);
            cairo_stroke(cr);
        }
        Color(cr, Navy, 0.8);
        cairo_rectangle(cr, 60, 236, 120, 8);
        cairo_fill(cr);
        Rivet(cr, 163, 228, 5, Rgb{200, 40, 40});
        Recess(cr, 22, 14, 288, 162, Rgb{6, 10, 18});
        ButtonPlate(cr, 411, 536, PlateW, PlateH, WoodDark);
        ButtonPlate(cr, 608, 536, PlateW, PlateH, WoodDark);
    });
}

// The level chart's board: three chart panels on a light plotting board, a light band for the
// level buttons and the caption, and a plate under OK.
gen::Image LevelBoard(int w, int h) {
    return Render(w, h, [w, h](cairo_t* cr) {
        Texture(cr, 0, 0, w, h, Board, 71, 0.08, 300, 300);
        const int p = 88;
        for (int i = 1; i <= 3; ++i) {
            const int x = 252 * i - 213, y = p - 3;
            Texture(cr, x, y, 216, 258, BoardChart, 80 + i, 0.06, 120, 120);
            ChartGrid(cr, x, y, 216, 258, 21, Rgb{120, 140, 170}, 0.4);
        }
        // The insignia rail above each panel.
        for (int i = 1; i <= 3; ++i) {
            const int x = 252 * i - 213;
            Color(cr, gen::Shade(Board, 0.88));
            cairo_rectangle(cr, x, 8, 216, 66);
            cairo_fill(cr);
            Bevel(cr, x, 8, 216, 66, 1.5, gen::Shade(Board, 1.1), gen::Shade(Board, 0.6));
        }
        // The button band and the rule under the caption.
        Color(cr, Brass, 0.6);
        cairo_rectangle(cr, 30, 349, 740, 1.5);
        cairo_fill(cr);
        cairo_rectangle(cr, 30, 416, 740, 1.5);
        cairo_fill(cr);
        CompassRose(cr, 400, 480, 52, gen::Shade(Brass, 0.7), 0.45);
        Color(cr, gen::Shade(Board, 0.92));
        cairo_rectangle(cr, 328, 552, 145, 33);
        cairo_fill(cr);
        Bevel(cr, 328, 552, 145, 33, 2, gen::Shade(Brass, 1.2), gen::Shade(Brass, 0.5));
        for (double x : {14.0, 786.0})
            for (double y : {14.0, 586.0}) Rivet(cr, x, y, 3, Brass);
    });
}

// An officer's portrait: uniform, face and peaked cap; rank shows in the cap band, the sleeve
// stripes and the leaves on the visor.
gen::Image Portrait(int level) {
    const int w = 76, h = 93;
    gen::Surface s(w, h);
    cairo_t* cr = s.cr();
    cairo_pattern_t* bg = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.32, 0.42, 0.55);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.12, 0.16, 0.24);
    cairo_set_source(cr, bg);
    cairo_paint(cr);
    cairo_pattern_destroy(bg);
    const Rgb uniform = level == 1 ? Rgb{40, 48, 70} : Rgb{22, 26, 48};
    // Shoulders and collar.
    cairo_new_path(cr);
    cairo_move_to(cr, 2, h);
    cairo_curve_to(cr, 4, 70, 20, 62, 38, 62);
    cairo_curve_to(cr, 56, 62, 72, 70, 74, h);
    cairo_close_path(cr);
    Color(cr, uniform);
    cairo_fill(cr);
    Color(cr, Rgb{240, 240, 236});
    cairo_move_to(cr, 30, 62);
    cairo_line_to(cr, 38, 76);
    cairo_line_to(cr, 46, 62);
    cairo_close_path(cr);
    cairo_fill(cr);
    Color(cr, Rgb{30, 30, 34});
    cairo_move_to(cr, 36, 66);
    cairo_line_to(cr, 38, 82);
    cairo_line_to(cr, 40, 66);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Shoulder boards with the rank's stripes.
    for (double x : {8.0, 54.0}) {
        Color(cr, Navy);
        cairo_rectangle(cr, x, 70, 14, 7);
        cairo_fill(cr);
        Color(cr, Gold);
        for (int k = 0; k < level; ++k) {
            cairo_rectangle(cr, x + 2 + 4 * k, 71, 2, 5);
            cairo_fill(cr);
        }
    }
    // Neck and face.
    Color(cr, Rgb{214, 170, 136});
    cairo_rectangle(cr, 32, 50, 12, 14);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 38, 42);
    cairo_scale(cr, 14, 17);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    Color(cr, Rgb{40, 30, 26});
    for (double x : {33.0, 43.0}) {
        cairo_arc(cr, x, 41, 1.4, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 1.2);
    Color(cr, Rgb{150, 90, 80});
    cairo_move_to(cr, 34, 52);
    cairo_curve_to(cr, 36, 53.5, 40, 53.5, 42, 52);
    cairo_stroke(cr);
    if (level == 3) {  // a grey beard for the admiral
        Color(cr, Rgb{190, 190, 196}, 0.9);
        cairo_move_to(cr, 25, 44);
        cairo_curve_to(cr, 26, 62, 50, 62, 51, 44);
        cairo_curve_to(cr, 46, 55, 30, 55, 25, 44);
        cairo_fill(cr);
    }
    // The cap: white top, dark band, black visor.
    Color(cr, level == 1 ? Rgb{70, 80, 110} : Rgb{244, 244, 240});
    cairo_save(cr);
    cairo_translate(cr, 38, 24);
    cairo_scale(cr, 22, 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    Color(cr, Rgb{24, 24, 30});
    cairo_rectangle(cr, 22, 25, 32, 6);
    cairo_fill(cr);
    if (level >= 2) {
        Color(cr, Gold);
        cairo_rectangle(cr, 22, 27, 32, 1.5);
        cairo_fill(cr);
    }
    Color(cr, Rgb{10, 10, 12});
    cairo_move_to(cr, 22, 31);
    cairo_curve_to(cr, 28, 37, 48, 37, 54, 31);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (level == 3) {
        Color(cr, Gold);
        for (int k = 0; k < 5; ++k) {
            cairo_arc(cr, 26 + 6 * k, 33, 1.5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    // The cap badge.
    Color(cr, Gold);
    cairo_arc(cr, 38, 23, 3, 0, 2 * M_PI);
    cairo_fill(cr);
    return s.Over(Rgb{20, 24, 36});
}

void SaveJpeg(const gen::Image& img, const fs::path& path) {
    fs::create_directories(path.parent_path());
    gen::SaveJpeg(img, path.string(), 92);
}

void SaveBmp(const gen::Image& img, const fs::path& path) {
    fs::create_directories(path.parent_path());
    gen::SaveBmp(img, path.string());
}

}  // namespace

int main(int argc, char** argv) {
    return gen::RunGenerator(argc, argv, "gen_selection_art", {"<marvesh data folder>"}, [](char** args) {
        const fs::path bmp = fs::path(args[1]) / "BMP";
        const fs::path meni2 = bmp / "MENI2";  // the shipped edition's menu pictures
        SaveJpeg(ChartTable(800, 602), meni2 / "tirp.jpg");
        SaveJpeg(MapRoom(800, 602), meni2 / "GOTOVnos.jpg");
        SaveJpeg(LevelBoard(907, 637), meni2 / "LEVEL.JPG");
        const char* portraits[] = {"cadet.jpg", "captain.jpg", "admiral.jpg"};
        for (int level = 1; level <= 3; ++level)
            SaveJpeg(Portrait(level), bmp / "MENI" / "level" / portraits[level - 1]);
        SaveBmp(gen::Image(51, 15, gen::White), bmp / "bmPOM1.BMP");
    });
}
