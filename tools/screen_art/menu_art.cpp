// The main menu's backgrounds, one per display size: a fleet at sea off a harbour under a warm
// dusk sky, with a dark steel plaque at the left for the button column and open sky at the top
// for the title. Drawn antialiased with cairo in the colours of the map and side-column art.
// Also writes the help pages' pictures (PNG) from the same scene.
//   gen_menu_art <marvesh data folder> <help picture folder>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/noise.h"

namespace fs = std::filesystem;
using gen::Rgb;

namespace {

constexpr Rgb SkyHigh{34, 40, 82};
constexpr Rgb SkyMid{132, 78, 104};
constexpr Rgb SkyLow{246, 158, 86};
constexpr Rgb SunCore{255, 236, 176};
constexpr Rgb SeaFar{96, 72, 84};
constexpr Rgb SeaNear{14, 30, 52};
constexpr Rgb Silhouette{20, 20, 30};
constexpr Rgb LandFar{70, 48, 70};
constexpr Rgb LandNear{30, 24, 38};
constexpr Rgb Steel{44, 58, 76};
constexpr Rgb SteelDark{14, 18, 26};
constexpr Rgb Brass{196, 160, 84};
constexpr Rgb Lamp{255, 204, 120};

void Color(cairo_t* cr, Rgb c, double a = 1.0) { gen::SetColor(cr, c, a); }

// Where things stand: the part of the picture that shows on the screen (the 1366 picture is
// drawn higher up by the menu on some screens, so it is taller than the screen), its horizon
// and its sun.
struct Scene {
    int w, h;           // picture size
    double top, vh;     // the shown window: its top row and its height
    double horizon;     // row of the horizon
    double sunX, sunY;  // the sun's centre
    double s;           // scale against a 768-row window
};

Scene MakeScene(int w, int h, int shownTop, int shownHeight) {
    Scene sc{w, h, double(shownTop), double(shownHeight), 0, 0, 0, 0};
    sc.s = shownHeight / 768.0;
    sc.horizon = shownTop + shownHeight * 0.56;
    sc.sunX = w * 0.64;
    sc.sunY = sc.horizon - shownHeight * 0.035;
    return sc;
}

// Sky and sea, pixel by pixel: the dusk gradient with lit cloud streaks, the sun's glow, the sea
// darkening towards the viewer with a path of glitter under the sun.
void PaintSkyAndSea(cairo_t* cr, const Scene& sc) {
    cairo_surface_t* tex = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sc.w, sc.h);
    cairo_surface_flush(tex);
    unsigned char* data = cairo_image_surface_get_data(tex);
    const int stride = cairo_image_surface_get_stride(tex);
    const double skyTop = sc.top - sc.vh * 0.05;
    for (int y = 0; y < sc.h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < sc.w; ++x) {
            Rgb c;
            const double dx = (x - sc.sunX) / sc.vh, dy = (y - sc.sunY) / sc.vh;
            if (y < sc.horizon) {
                const double t = std::clamp((y - skyTop) / (sc.horizon - skyTop), 0.0, 1.0);
                c = t < 0.55 ? gen::Mix(SkyHigh, SkyMid, t / 0.55) : gen::Mix(SkyMid, SkyLow, (t - 0.55) / 0.45);
                // Long cloud streaks, lit from below near the horizon.
                const double n = gen::PeriodicFbm(x / (sc.vh * 4.0), y / (sc.vh * 0.55), 6, 4, 11);
                const double cloud = std::clamp((n - 0.52) * 3.2, 0.0, 1.0) * (0.35 + 0.65 * t);
                const Rgb lit = gen::Mix(Rgb{90, 52, 84}, Rgb{255, 176, 120}, std::clamp(t * 1.2, 0.0, 1.0));
                c = gen::Mix(c, lit, cloud * 0.75);
                const double glow = std::exp(-(dx * dx * 3.0 + dy * dy * 9.0));
                c = gen::Mix(c, SunCore, glow * 0.55);
            } else {
                const double t = std::clamp((y - sc.horizon) / (sc.h - sc.horizon), 0.0, 1.0);
                c = gen::Mix(SeaFar, SeaNear, std::pow(t, 0.6));
                const double wave =
                    gen::PeriodicFbm(x / (sc.vh * 1.2), (y - sc.horizon) / (sc.vh * 0.08 + t * 60), 10, 3, 23);
                c = gen::Shade(c, 0.88 + 0.28 * wave);
                // The glitter path: a band under the sun, widening towards the viewer.
                const double band = std::exp(-dx * dx / (0.004 + t * 0.05));
                const double sparkle = gen::Hash01(std::uint32_t(x / 3), std::uint32_t(y), 5);
                if (sparkle > 0.86 - band * 0.3 && wave > 0.5)
                    c = gen::Mix(c, SunCore, band * (0.9 - t * 0.5));
                else
                    c = gen::Mix(c, SkyLow, band * 0.25 * (1 - t));
            }
            row[x] = (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
        }
    }
    cairo_surface_mark_dirty(tex);
    cairo_set_source_surface(cr, tex, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(tex);

    // The sun's disc, half sunk behind a haze band on the horizon.
    cairo_pattern_t* g = cairo_pattern_create_radial(sc.sunX, sc.sunY, 0, sc.sunX, sc.sunY, 30 * sc.s);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.97, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.8, 1, 0.86, 0.55, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.4, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, sc.sunX, sc.sunY, 30 * sc.s, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A headland on the right with a harbour: hills, warehouses, cranes, a lighthouse and a mole,
// with warm lit windows.
void PaintHarbour(cairo_t* cr, const Scene& sc) {
    const double hz = sc.horizon, s = sc.s, x0 = sc.w * 0.74;
    // The far ridge across the horizon.
    Color(cr, LandFar);
    cairo_move_to(cr, sc.w * 0.30, hz);
    for (double x = sc.w * 0.30; x <= sc.w; x += 8) {
        const double t = (x - sc.w * 0.30) / (sc.w * 0.70);
        const double n = gen::PeriodicFbm(x / 700.0, 0.3, 4, 3, 41);
        cairo_line_to(cr, x, hz - (6 + 50 * t * t + 26 * n * t) * s);
    }
    cairo_line_to(cr, sc.w, hz);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The near headland.
    Color(cr, LandNear);
    cairo_move_to(cr, x0, hz + 2 * s);
    for (double x = x0; x <= sc.w; x += 6) {
        const double t = (x - x0) / (sc.w - x0);
        const double n = gen::PeriodicFbm(x / 300.0, 0.7, 4, 3, 43);
        cairo_line_to(cr, x, hz - (18 + 120 * std::sqrt(t) + 30 * n) * s);
    }
    cairo_line_to(cr, sc.w, hz + 40 * s);
    cairo_line_to(cr, x0 - 40 * s, hz + 40 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The quay, warehouses and their windows.
    const double quay = hz + 34 * s;
    Color(cr, Silhouette);
    cairo_rectangle(cr, x0 - 140 * s, quay - 6 * s, sc.w - x0 + 140 * s, 10 * s);
    cairo_fill(cr);
    double x = x0 - 120 * s;
    for (int i = 0; x < sc.w; ++i) {
        const double bw = (40 + (i * 37) % 50) * s, bh = (22 + (i * 53) % 40) * s;
        Color(cr, gen::Shade(Silhouette, 1.0 + 0.15 * (i % 3)));
        cairo_rectangle(cr, x, quay - 6 * s - bh, bw, bh);
        cairo_fill(cr);
        for (double wy = quay - bh; wy < quay - 12 * s; wy += 9 * s)
            for (double wx = x + 5 * s; wx < x + bw - 6 * s; wx += 10 * s)
                if (gen::Hash01(std::uint32_t(wx), std::uint32_t(wy), 7) > 0.55) {
                    Color(cr, Lamp, 0.85);
                    cairo_rectangle(cr, wx, wy, 3.5 * s, 4 * s);
                    cairo_fill(cr);
                }
        x += bw + 6 * s;
    }
    // Two cranes on the quay.
    cairo_set_line_width(cr, 2.2 * s);
    for (double cx : {x0 - 60 * s, x0 + 90 * s}) {
        Color(cr, Silhouette);
        cairo_move_to(cr, cx, quay - 6 * s);
        cairo_line_to(cr, cx, quay - 110 * s);
        cairo_line_to(cr, cx - 70 * s, quay - 96 * s);
        cairo_move_to(cr, cx, quay - 110 * s);
        cairo_line_to(cr, cx + 20 * s, quay - 100 * s);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 60 * s, quay - 97 * s);
        cairo_line_to(cr, cx - 60 * s, quay - 60 * s);
        cairo_set_line_width(cr, 1 * s);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 2.2 * s);
    }
    // The mole out into the water, and its lighthouse with a beam.
    const double lx = x0 - 200 * s;
    Color(cr, Silhouette);
    cairo_rectangle(cr, lx - 10 * s, quay - 2 * s, x0 - lx, 7 * s);
    cairo_fill(cr);
    cairo_move_to(cr, lx - 7 * s, quay - 2 * s);
    cairo_line_to(cr, lx - 4 * s, quay - 64 * s);
    cairo_line_to(cr, lx + 4 * s, quay - 64 * s);
    cairo_line_to(cr, lx + 7 * s, quay - 2 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_t* beam = cairo_pattern_create_linear(lx, 0, lx - 420 * s, 0);
    cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.9, 0.6, 0.45);
    cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.9, 0.6, 0);
    cairo_set_source(cr, beam);
    cairo_move_to(cr, lx, quay - 68 * s);
    cairo_line_to(cr, lx - 420 * s, quay - 100 * s);
    cairo_line_to(cr, lx - 420 * s, quay - 52 * s);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    Color(cr, SunCore);
    cairo_arc(cr, lx, quay - 68 * s, 4 * s, 0, 2 * M_PI);
    cairo_fill(cr);
}

// One warship in side view, bow to the left or right: hull with sheer, turrets with barrels,
// bridge, funnels with smoke, masts, a few lit scuttles and a reflection on the water.
void Warship(cairo_t* cr, double x, double water, double len, int kind, bool bowLeft, Rgb body, double light) {
    cairo_save(cr);
    if (!bowLeft) {
        cairo_translate(cr, 2 * x + len, 0);
        cairo_scale(cr, -1, 1);
    }
    const double h = len * 0.075;
    // Reflection first, under the hull.
    Color(cr, body, 0.35);
    cairo_rectangle(cr, x + len * 0.05, water, len * 0.9, h * 0.8);
    cairo_fill(cr);
    // Hull: a raised bow, a straight sheer, a rounded stern.
    cairo_new_path(cr);
    cairo_move_to(cr, x, water - h * 1.35);
    cairo_curve_to(cr, x + len * 0.03, water - h * 0.5, x + len * 0.05, water, x + len * 0.09, water);
    cairo_line_to(cr, x + len * 0.95, water);
    cairo_curve_to(cr, x + len * 0.99, water - h * 0.2, x + len, water - h * 0.6, x + len, water - h * 0.85);
    cairo_line_to(cr, x + len * 0.3, water - h * 1.05);
    cairo_close_path(cr);
    Color(cr, body);
    cairo_fill(cr);
    const double deck = water - h * 1.05;
    if (kind == 2) {  // carrier: flight deck overhang and island
        cairo_rectangle(cr, x - len * 0.02, deck - h * 0.6, len * 1.04, h * 0.42);
        cairo_fill(cr);
        cairo_rectangle(cr, x + len * 0.62, deck - h * 2.2, len * 0.1, h * 1.7);
        cairo_fill(cr);
        cairo_rectangle(cr, x + len * 0.66, deck - h * 3.0, len * 0.03, h * 0.9);
        cairo_fill(cr);
    } else {
        const bool big = kind == 1;
        // Deckhouse, then the bridge tower stepped up in platforms.
        cairo_move_to(cr, x + len * 0.30, deck);
        cairo_line_to(cr, x + len * 0.31, deck - h * 0.9);
        cairo_line_to(cr, x + len * 0.66, deck - h * 0.8);
        cairo_line_to(cr, x + len * 0.68, deck);
        cairo_close_path(cr);
        cairo_fill(cr);
        const double top = big ? 2.7 : 1.7;
        for (int step = 0; step < (big ? 4 : 2); ++step) {
            const double y0 = deck - h * (0.9 + (top - 0.9) * step / (big ? 4 : 2));
            const double wdt = len * (0.1 - step * 0.018);
            cairo_rectangle(cr, x + len * 0.36 - wdt / 2, y0 - h * (top - 0.9) / (big ? 4 : 2), wdt,
                            h * (top - 0.9) / (big ? 4 : 2) + 1);
            cairo_fill(cr);
        }
        // Funnels.
        const int funnels = big ? 1 : 2;
        for (int f = 0; f < funnels; ++f) {
            const double fx = x + len * (0.47 + 0.09 * f);
            cairo_move_to(cr, fx, deck - h * 0.8);
            cairo_line_to(cr, fx + len * 0.015, deck - h * (big ? 2.1 : 2.0));
            cairo_line_to(cr, fx + len * 0.05, deck - h * (big ? 2.1 : 2.0));
            cairo_line_to(cr, fx + len * 0.045, deck - h * 0.8);
            cairo_close_path(cr);
            cairo_fill(cr);
            // Smoke drifting aft.
            for (int p = 0; p < 6; ++p) {
                Color(cr, gen::Mix(body, Rgb{120, 90, 100}, 0.5), 0.16 - p * 0.02);
                cairo_arc(cr, fx + len * (0.04 + 0.05 * p), deck - h * (big ? 2.8 : 2.4) - p * h * 0.25,
                          h * (0.45 + 0.2 * p), 0, 2 * M_PI);
                cairo_fill(cr);
            }
            Color(cr, body);
        }
        // Turrets with their barrels pointing out over bow and stern.
        const double fore[] = {0.16, 0.25}, aft[] = {0.76, 0.86};
        const int pairs = big ? 2 : 1;
        cairo_set_line_width(cr, std::max(1.0, h * 0.16));
        for (int t = 0; t < pairs; ++t) {
            for (double at : {fore[t], aft[big ? t : 1]}) {
                const double tx = x + len * at, ty = deck - h * (t == 1 ? 0.9 : 0.55);
                cairo_rectangle(cr, tx - len * 0.035, ty, len * 0.07, deck - ty + 1);
                cairo_fill(cr);
                const double dir = at < 0.5 ? -1 : 1;
                for (double b : {0.2, 0.38}) {
                    cairo_move_to(cr, tx + dir * len * 0.03, ty + h * b);
                    cairo_line_to(cr, tx + dir * len * 0.1, ty + h * b - h * 0.05);
                }
                cairo_stroke(cr);
            }
        }
        // Mast with a yard.
        cairo_set_line_width(cr, std::max(1.0, h * 0.12));
        cairo_move_to(cr, x + len * 0.36, deck - h * top);
        cairo_line_to(cr, x + len * 0.36, deck - h * (big ? 4.4 : 3.2));
        cairo_move_to(cr, x + len * 0.33, deck - h * (big ? 3.9 : 2.8));
        cairo_line_to(cr, x + len * 0.39, deck - h * (big ? 3.9 : 2.8));
        cairo_stroke(cr);
    }
    // Lit scuttles along the hull and a warm rim of light on the deck edge.
    if (light > 0) {
        Color(cr, Lamp, 0.8 * light);
        for (double px = x + len * 0.14; px < x + len * 0.9; px += len * 0.045)
            if (gen::Hash01(std::uint32_t(px), std::uint32_t(water), 3) > 0.5) {
                cairo_arc(cr, px, water - h * 0.55, std::max(0.8, h * 0.09), 0, 2 * M_PI);
                cairo_fill(cr);
            }
        Color(cr, SkyLow, 0.5 * light);
        cairo_set_line_width(cr, std::max(1.0, h * 0.08));
        cairo_move_to(cr, x + len * 0.02, water - h * 1.3);
        cairo_line_to(cr, x + len * 0.3, deck - h * 0.05);
        cairo_line_to(cr, x + len * 0.98, water - h * 0.9);
        cairo_stroke(cr);
    }
    // The bow wave and the wake.
    Color(cr, Rgb{230, 220, 210}, 0.55);
    cairo_set_line_width(cr, std::max(1.0, h * 0.12));
    cairo_move_to(cr, x - len * 0.02, water + h * 0.1);
    cairo_line_to(cr, x + len * 0.12, water + h * 0.05);
    cairo_stroke(cr);
    Color(cr, Rgb{230, 220, 210}, 0.3);
    cairo_move_to(cr, x + len * 0.95, water + h * 0.1);
    cairo_line_to(cr, x + len * 1.35, water + h * 0.25);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The fleet: a line of ships on the horizon, a carrier group in the middle distance, and a
// battleship and two destroyers close by, all clear of the button column.
void PaintFleet(cairo_t* cr, const Scene& sc) {
    const double hz = sc.horizon, s = sc.s;
    const Rgb far = gen::Mix(Silhouette, SeaFar, 0.45), mid = gen::Mix(Silhouette, SeaFar, 0.2);
    for (int i = 0; i < 5; ++i) {
        const double x = sc.w * 0.28 + i * 70 * s * (1 + 0.1 * (i % 2));
        Warship(cr, x, hz + 1, (40 + (i % 3) * 10) * s, i % 3 == 2 ? 1 : 0, true, far, 0);
    }
    Warship(cr, sc.w * 0.50, hz + 18 * s, 150 * s, 2, true, mid, 0.4);
    Warship(cr, sc.w * 0.42, hz + 26 * s, 70 * s, 0, true, mid, 0.3);
    Warship(cr, sc.w * 0.80, hz + 60 * s, 110 * s, 0, false, Silhouette, 0.6);
    Warship(cr, sc.w * 0.33, hz + 122 * s, 150 * s, 0, true, Silhouette, 0.7);
    Warship(cr, sc.w * 0.44, hz + 190 * s, 400 * s, 1, true, Silhouette, 1.0);
}

// A steel rivet on the plaque, lit from the upper left.
void Rivet(cairo_t* cr, double x, double y, double r) { gen::Rivet(cr, x, y, r, Rgb{153, 168, 189}, Rgb{20, 26, 36}); }

// The plaque behind the buttons, from row y for hgt rows: dark steel, a brass rim and rivets, a
// little translucent so the sea shows through.
void PaintPlaque(cairo_t* cr, double y, double hgt) {
    const double x = 0, w = 214;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    gen::AddStop(g, 0, SteelDark, 0.92);
    gen::AddStop(g, 1, Steel, 0.78);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, x, y, w, hgt);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Color(cr, Brass, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, x + 3, y + 3, w - 6, hgt - 6);
    cairo_stroke(cr);
    Color(cr, Brass, 0.4);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x + 7.5, y + 7.5, w - 15, hgt - 15);
    cairo_stroke(cr);
    for (double ry : {y + 14, y + hgt - 14})
        for (double rx = x + 16; rx < x + w - 8; rx += 26) Rivet(cr, rx, ry, 2.6);
    // A soft shadow to the right of the plaque.
    cairo_pattern_t* sh = cairo_pattern_create_linear(w, 0, w + 40, 0);
    cairo_pattern_add_color_stop_rgba(sh, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(sh, 1, 0, 0, 0, 0);
    cairo_set_source(cr, sh);
    cairo_rectangle(cr, w, y, 40, hgt);
    cairo_fill(cr);
    cairo_pattern_destroy(sh);
}

// Darker corners, so the eye stays on the sunset and the fleet.
void PaintVignette(cairo_t* cr, const Scene& sc) {
    const double cx = sc.w * 0.58, cy = sc.top + sc.vh * 0.5, r = std::hypot(sc.w * 0.6, sc.vh * 0.6);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.45, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0.05, 0.55);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// The buttons stand at fixed screen rows 75 to 704 whatever the picture: the plaque covers them
// wherever the menu draws the picture (shifts lists the rows it is drawn higher up by).
gen::Image DrawMenu(int w, int h, int shownTop, int shownHeight, std::initializer_list<int> shifts = {0},
                    bool plaque = true) {
    const Scene sc = MakeScene(w, h, shownTop, shownHeight);
    gen::Surface surface(w, h);
    cairo_t* cr = surface.cr();
    PaintSkyAndSea(cr, sc);
    PaintHarbour(cr, sc);
    PaintFleet(cr, sc);
    PaintVignette(cr, sc);
    if (plaque) {
        const int low = std::min(shifts), high = std::max(shifts);
        PaintPlaque(cr, 58 + low, 658 + high - low);
    }
    return surface.Over(SeaNear);
}

void Save(const gen::Image& img, const fs::path& path) {
    fs::create_directories(path.parent_path());
    gen::SaveBmp(img, path.string());
}

// A PNG of a part of the scene for the help pages, scaled down.
void SavePng(const gen::Image& img, int x, int y, int w, int h, double scale, const fs::path& path) {
    const int ow = int(w * scale), oh = int(h * scale);
    cairo_surface_t* src = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(src);
    unsigned char* data = cairo_image_surface_get_data(src);
    const int stride = cairo_image_surface_get_stride(src);
    for (int r = 0; r < h; ++r) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + r * stride);
        for (int c = 0; c < w; ++c) {
            const Rgb p = img.at(x + c, y + r);
            row[c] = (std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b;
        }
    }
    cairo_surface_mark_dirty(src);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, ow, oh);
    cairo_t* cr = cairo_create(out);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_destroy(cr);
    fs::create_directories(path.parent_path());
    if (cairo_surface_write_to_png(out, path.string().c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string());
    cairo_surface_destroy(out);
    cairo_surface_destroy(src);
}

}  // namespace

int main(int argc, char** argv) {
    const auto draw = [](char** args) {
        // The shipped edition's folder: "\BMP\MENI" + edition digit 2, no picture suffix.
        const fs::path meni = fs::path(args[1]) / "BMP" / "MENI2";
        Save(DrawMenu(1920, 1080, 0, 1080), meni / "uvod1920.bmp");
        Save(DrawMenu(1600, 900, 0, 900), meni / "uvod1600.bmp");
        Save(DrawMenu(1440, 900, 0, 900), meni / "uvod1440.bmp");
        const gen::Image small = DrawMenu(1024, 768, 0, 768);
        Save(small, meni / "uvod1024.bmp");
        // The 1366 picture serves every other screen (1366, 1360 and 1280 wide, 768 or 720 high),
        // and the menu draws it 90 or 130 rows higher: 130 rows more than the screen.
        Save(DrawMenu(1366, 898, 90, 768, {90, 130}), meni / "uvod1366.bmp");

        // The help pages' pictures: the harbour at dusk and the fleet, from the same scene.
        const fs::path help(args[2]);
        const gen::Image open = DrawMenu(1024, 768, 0, 768, {0}, false);
        SavePng(open, 0, 0, 1024, 768, 0.5, help / "dusk.png");
        SavePng(open, 300, 380, 640, 300, 0.75, help / "fleet.png");
        SavePng(small, 0, 40, 420, 700, 0.5, help / "plaque.png");
    };
    return gen::RunGenerator(argc, argv, "gen_menu_art", {"<marvesh data folder>", "<help picture folder>"}, draw);
}
