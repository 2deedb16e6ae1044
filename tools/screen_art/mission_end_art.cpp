// The pictures behind the end of a mission: a victory at sea per nation, the defeat, and the
// strip under the buy screen's grid. Painted sea and sky in the colours
// of the map art, with ship silhouettes, drawn antialiased with cairo.
//   gen_mission_end_art <marvesh data folder>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/jpeg_writer.h"
#include "tools/content_gen/noise.h"

namespace fs = std::filesystem;
using gen::Rgb;

namespace {

constexpr int W = 800, H = 600;

struct Sky {
    Rgb top, horizon, sea, seaDeep, sun;
    double sunX, sunY, sunR;
};

void Color(cairo_t* cr, Rgb c, double a = 1.0) { gen::SetColor(cr, c, a); }

void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb a, Rgb b) {
    gen::VerticalGradient(cr, 0, y0, W, y1 - y0, a, b);
}

// Sky, sun glow, clouds and a sea with wave glints under a horizon at y.
void PaintSeascape(cairo_t* cr, const Sky& s, double horizon, std::uint32_t seed, double storm) {
    VerticalGradient(cr, 0, horizon, s.top, s.horizon);
    cairo_pattern_t* glow = cairo_pattern_create_radial(s.sunX, s.sunY, 0, s.sunX, s.sunY, s.sunR * 7);
    gen::AddStop(glow, 0, s.sun, 0.85);
    gen::AddStop(glow, 1, s.sun, 0);
    cairo_rectangle(cr, 0, 0, W, horizon);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    if (storm < 0.5) {
        Color(cr, s.sun, 0.95);
        cairo_arc(cr, s.sunX, s.sunY, s.sunR, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Cloud banks: soft, wide ellipses in layers, lit from below near the horizon, heavy in a storm.
    const int clouds = 90 + int(160 * storm);
    for (int i = 0; i < clouds; ++i) {
        const double cy = horizon * (0.1 + 0.85 * std::pow(gen::Hash01(i, 11, seed), 0.8));
        const double cx = gen::Hash01(i, 12, seed) * (W + 200) - 100;
        const double rx = 60 + 200 * gen::Hash01(i, 13, seed), ry = 8 + 26 * gen::Hash01(i, 14, seed) * (1 + storm);
        const double lit = cy / horizon;
        const Rgb cloud = storm > 0.5 ? gen::Mix(Rgb{30, 30, 36}, Rgb{96, 80, 70}, lit * 0.6)
                                      : gen::Mix(gen::Mix(s.top, Rgb{200, 190, 200}, 0.35), s.sun, lit * 0.55);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        const double a = (0.10 + 0.16 * gen::Hash01(i, 15, seed)) * (1 + storm);
        gen::AddStop(p, 0, cloud, a);
        gen::AddStop(p, 1, cloud, 0);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
    }
    VerticalGradient(cr, horizon, H, s.sea, s.seaDeep);
    // Swell: darker long troughs across the whole sea.
    for (int i = 0; i < 500; ++i) {
        const double y = horizon + 2 + std::pow(gen::Hash01(i, 21, seed), 1.4) * (H - horizon);
        const double depth = (y - horizon) / (H - horizon);
        const double x = gen::Hash01(i, 22, seed) * W, len = 20 + 120 * depth;
        Color(cr, s.seaDeep, 0.25 + 0.2 * depth);
        cairo_set_line_width(cr, 0.6 + 2.2 * depth);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 1.5 * depth, x + len * 0.7, y + 1.5 * depth, x + len, y);
        cairo_stroke(cr);
    }
    // Glints in the sun's path, thinning out away from it.
    for (int i = 0; i < 1400; ++i) {
        const double y = horizon + 1 + std::pow(gen::Hash01(i, 1, seed), 1.8) * (H - horizon);
        const double depth = (y - horizon) / (H - horizon);
        const double spread = 40 + 220 * depth;
        const double x = s.sunX + spread * (gen::Hash01(i, 2, seed) + gen::Hash01(i, 4, seed) - 1.0) * 1.6;
        const double nearSun = std::exp(-std::pow((x - s.sunX) / spread, 2));
        const double len = 2 + 14 * depth * (0.3 + gen::Hash01(i, 3, seed));
        Color(cr, gen::Mix(s.sea, s.sun, 0.5 + 0.5 * nearSun), (0.15 + 0.7 * nearSun) * (1 - 0.6 * storm));
        cairo_set_line_width(cr, 0.7 + 1.2 * depth);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        cairo_stroke(cr);
    }
}

// A warship's silhouette on the waterline y, bow to the right, of length len.
void Warship(cairo_t* cr, double x, double y, double len, Rgb colour, bool carrier) {
    const double h = len * 0.07;
    Color(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len * 0.03, y - h);
    cairo_line_to(cr, x + len * 0.92, y - h);
    cairo_line_to(cr, x + len, y - h * 1.4);
    cairo_line_to(cr, x + len * 0.96, y);
    cairo_close_path(cr);
    cairo_fill(cr);
    if (carrier) {
        cairo_rectangle(cr, x - len * 0.02, y - h * 1.6, len * 1.0, h * 0.6);
        cairo_fill(cr);
        cairo_rectangle(cr, x + len * 0.62, y - h * 3.6, len * 0.08, h * 2.0);
        cairo_fill(cr);
        return;
    }
    cairo_rectangle(cr, x + len * 0.38, y - h * 2.6, len * 0.2, h * 1.6);
    cairo_fill(cr);
    cairo_rectangle(cr, x + len * 0.44, y - h * 4.6, len * 0.05, h * 2.0);  // funnel
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(1.0, len * 0.006));
    cairo_move_to(cr, x + len * 0.52, y - h * 2.6);
    cairo_line_to(cr, x + len * 0.52, y - h * 6.5);  // mast
    cairo_stroke(cr);
    for (double t : {0.2, 0.72, 0.82}) {  // turrets and guns
        cairo_rectangle(cr, x + len * t, y - h * 1.7, len * 0.06, h * 0.7);
        cairo_fill(cr);
        cairo_move_to(cr, x + len * (t + 0.06), y - h * 1.45);
        cairo_line_to(cr, x + len * (t + (t < 0.5 ? -0.06 : 0.14)), y - h * 1.6);
        cairo_stroke(cr);
    }
}

enum class FlagStyle { Stripes, Bands, Cross, Disc, Upright, Canton };

// A nation's ensign flying from a staff top at (x, y), w wide, its cloth gently waved.
void Ensign(cairo_t* cr, double x, double y, double w, FlagStyle style, const std::vector<Rgb>& colours) {
    const double h = w * 0.62;
    Color(cr, Rgb{30, 30, 30});
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + h * 2.6);
    cairo_stroke(cr);
    cairo_save(cr);
    // The cloth: a clip of the waved outline, painted flat inside.
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + w * 0.35, y - 4, x + w * 0.65, y + 4, x + w, y);
    cairo_line_to(cr, x + w, y + h);
    cairo_curve_to(cr, x + w * 0.65, y + h + 4, x + w * 0.35, y + h - 4, x, y + h);
    cairo_close_path(cr);
    cairo_clip(cr);
    auto box = [&](double x0, double y0, double x1, double y1, Rgb c) {
        Color(cr, c);
        cairo_rectangle(cr, x + x0 * w, y - 5 + y0 * (h + 10), (x1 - x0) * w, (y1 - y0) * (h + 10));
        cairo_fill(cr);
    };
    const std::size_t n = colours.size();
    switch (style) {
        case FlagStyle::Stripes:
            for (int i = 0; i < 9; ++i) box(0, i / 9.0, 1, (i + 1) / 9.0, colours[i % 2]);
            box(0, 0, 0.42, 5 / 9.0, colours[2]);
            for (int i = 0; i < 12; ++i) {
                Color(cr, Rgb{240, 240, 240});
                cairo_arc(cr, x + w * (0.05 + 0.075 * (i % 5)), y + h * (0.08 + 0.13 * (i / 5)), 1.2, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            break;
        case FlagStyle::Bands:
            for (std::size_t i = 0; i < n; ++i) box(0, double(i) / n, 1, double(i + 1) / n, colours[i]);
            break;
        case FlagStyle::Upright:
            for (std::size_t i = 0; i < n; ++i) box(double(i) / n, 0, double(i + 1) / n, 1, colours[i]);
            break;
        case FlagStyle::Cross:
            box(0, 0, 1, 1, colours[0]);
            box(0, 0.42, 1, 0.58, colours[1]);
            box(0.42, 0, 0.55, 1, colours[1]);
            break;
        case FlagStyle::Disc:
            box(0, 0, 1, 1, colours[0]);
            Color(cr, colours[1]);
            cairo_arc(cr, x + w / 2, y + h / 2, h * 0.3, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        case FlagStyle::Canton:
            box(0, 0, 1, 1, colours[0]);
            box(0, 0, 0.45, 0.5, colours[1]);
            box(0.19, 0, 0.26, 0.5, colours[2]);
            box(0, 0.2, 0.45, 0.3, colours[2]);
            for (int i = 0; i < 4; ++i) {
                Color(cr, Rgb{240, 240, 240});
                cairo_arc(cr, x + w * (0.62 + 0.12 * (i % 2)), y + h * (0.3 + 0.35 * (i / 2)), 2.2, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            break;
    }
    cairo_restore(cr);
}

struct Nation {
    const char* suffix;  // of the victory picture; "" when the nation has none of its own
    FlagStyle style;
    std::vector<Rgb> colours;
};

constexpr Rgb White{240, 240, 240}, Red{200, 30, 40}, Navy{30, 44, 110};

const std::vector<Nation>& Nations() {
    static const std::vector<Nation> n = {
        {"usa", FlagStyle::Stripes, {Red, White, Navy}},
        {"nem", FlagStyle::Bands, {Rgb{30, 30, 30}, White, Red}},
        {"eng", FlagStyle::Cross, {White, Red}},
        {"jap", FlagStyle::Disc, {White, Red}},
        {"", FlagStyle::Canton, {Red, Navy, White}},
        {"", FlagStyle::Canton, {Navy, Navy, White}},
        {"", FlagStyle::Upright, {Rgb{0, 140, 70}, White, Rgb{206, 43, 55}}},
    };
    return n;
}

const Sky Dawn{{38, 64, 112}, {236, 170, 112}, {44, 86, 120}, {12, 34, 58}, {255, 222, 160}, 560, 250, 26};
const Sky Storm{{26, 28, 34}, {92, 84, 78}, {30, 44, 52}, {8, 14, 20}, {255, 150, 70}, 240, 262, 20};

gen::Image Victory(const Nation& n, std::uint32_t seed) {
    gen::Surface s(W, H);
    cairo_t* cr = s.cr();
    PaintSeascape(cr, Dawn, 300, seed, 0);
    const Rgb hull{26, 30, 40};
    Warship(cr, 90, 360, 300, hull, false);
    Warship(cr, 430, 330, 150, gen::Mix(hull, Dawn.sea, 0.45), true);
    Warship(cr, 620, 318, 90, gen::Mix(hull, Dawn.sea, 0.6), false);
    Ensign(cr, 265, 206, 62, n.style, n.colours);
    return s.Over(Rgb{0, 0, 0});
}

gen::Image Defeat(std::uint32_t seed) {
    gen::Surface s(W, H);
    cairo_t* cr = s.cr();
    PaintSeascape(cr, Storm, 290, seed, 1);
    // A sinking ship, listing, with fire and a column of smoke.
    cairo_save(cr);
    cairo_translate(cr, 330, 352);
    cairo_rotate(cr, -0.16);
    Warship(cr, -140, 0, 280, Rgb{18, 18, 22}, false);
    cairo_restore(cr);
    // A plume of smoke that climbs and drifts downwind, billowing as it goes.
    for (int i = 0; i < 420; ++i) {
        const double t = std::pow(gen::Hash01(i, 31, seed), 0.8);
        const double x = 320 + 260 * t * t + 40 * t * (gen::Hash01(i, 32, seed) - 0.5);
        const double y = 322 - 250 * t + 30 * t * (gen::Hash01(i, 33, seed) - 0.5);
        Color(cr, gen::Mix(Rgb{70, 62, 58}, Rgb{22, 22, 24}, t), 0.05 + 0.05 * (1 - t));
        cairo_arc(cr, x, y, 10 + 60 * t * (0.6 + 0.8 * gen::Hash01(i, 34, seed)), 0, 2 * M_PI);
        cairo_fill(cr);
    }
    for (int i = 0; i < 60; ++i) {
        const double x = 290 + 70 * gen::Hash01(i, 5, seed), y = 330 - 26 * gen::Hash01(i, 6, seed);
        Color(cr, gen::Mix(Rgb{255, 210, 90}, Rgb{220, 60, 20}, gen::Hash01(i, 7, seed)), 0.7);
        cairo_arc(cr, x, y, 3 + 6 * gen::Hash01(i, 8, seed), 0, 2 * M_PI);
        cairo_fill(cr);
    }
    return s.Over(Rgb{0, 0, 0});
}

// The strip under the buy screen's grid: a dark chart table with brass edging.
gen::Image BuyStrip(std::uint32_t seed) {
    gen::Image img(798, 180, Rgb{0, 0, 0});
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const double grain = gen::PeriodicFbm(x / 400.0, y / 30.0, 8, 4, seed);
            img.at(x, y) = gen::Shade(Rgb{70, 44, 26}, 0.7 + 0.6 * grain);
        }
    for (int x = 0; x < img.w; ++x)
        for (int y : {0, 1, 2, img.h - 3, img.h - 2, img.h - 1}) img.at(x, y) = Rgb{196, 160, 84};
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    return gen::RunGenerator(argc, argv, "gen_mission_end_art", {"<marvesh data folder>"}, [](char** args) {
        const fs::path data(args[1]);
        const fs::path edition = data / "BMP" / "MENI2", shared = data / "BMP" / "MENI";
        fs::create_directories(edition);
        fs::create_directories(shared);
        std::uint32_t seed = 11;
        for (const Nation& n : Nations()) {
            if (n.suffix[0] != '\0')
                gen::SaveJpeg(Victory(n, seed), (edition / (std::string("POB") + n.suffix + ".jpg")).string());
            ++seed;
        }
        // The nations without a picture of their own share one under the victory signal.
        const Nation signal{"", FlagStyle::Bands, {Rgb{20, 60, 160}, Rgb{250, 210, 40}, Rgb{20, 60, 160}}};
        gen::SaveJpeg(Victory(signal, 77), (shared / "victory.jpg").string());
        gen::SaveJpeg(Defeat(5), (edition / "PORAZ.jpg").string());
        gen::SaveJpeg(BuyStrip(9), (edition / "KRATKITIRP.jpg").string());
    });
}
