// The pictures of the mission briefing: a background per player nation (a chart-table panel for
// the mission texts above a fleet at sea, the campaign record box where the medals go), the
// medal sheet (three grades of two sets, ribbon and metal) and the rank insignia the
// level and score screens cut. Drawn antialiased with cairo in the colours of the map art.
//   gen_briefing_art <marvesh data folder>
#include <cairo.h>

#include <algorithm>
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

// The briefing background: the size the briefing runs at (800 x 600, centred on the screen).
constexpr int BackW = 800, BackH = 600;
// The medal sheet: 70 x 100 medals at a pitch of 71 x 101, two rows of three.
constexpr int MedalW = 70, MedalH = 100, MedalSheetW = 220, MedalSheetH = 410;
// The insignia: eight of 51 x 15, one under the other at a pitch of 16.
constexpr int BadgeW = 51, BadgeH = 15, BadgePitch = 16, BadgeCount = 8;

constexpr Rgb Parchment{226, 214, 182};
constexpr Rgb ParchmentDark{188, 170, 130};
constexpr Rgb Ink{62, 52, 40};
constexpr Rgb Steel{44, 58, 76};
constexpr Rgb SteelDark{18, 24, 34};
constexpr Rgb Brass{196, 160, 84};
constexpr Rgb Gold{214, 176, 62};
constexpr Rgb Silver{196, 200, 206};
constexpr Rgb Bronze{178, 112, 58};
constexpr Rgb Navy{24, 34, 72};

void Color(cairo_t* cr, Rgb c, double a = 1.0) { gen::SetColor(cr, c, a); }

struct NationLook {
    const char* file;
    Rgb band;    // the title band and the record box frame
    Rgb stripe;  // a second colour along the band
    Rgb sky;     // the horizon's glow
};

const NationLook Nations[] = {
    {"GOTOVUSA.JPG", {28, 44, 104}, {178, 34, 44}, {236, 176, 120}},
    {"GOTOVGER.JPG", {52, 52, 56}, {168, 32, 32}, {200, 170, 150}},
    {"GOTOVENG.JPG", {30, 40, 96}, {196, 40, 48}, {220, 196, 170}},
    {"GOTOVJAPAN.JPG", {150, 24, 32}, {240, 236, 226}, {246, 160, 110}},
    {"GOTOVCAN.JPG", {160, 28, 30}, {236, 232, 224}, {230, 186, 140}},
    {"GOTOVaus.JPG", {26, 38, 100}, {44, 120, 70}, {240, 190, 110}},
    {"GOTOVitaly.JPG", {30, 110, 60}, {196, 40, 40}, {226, 196, 150}},
};

// Paper with fibres and a darker edge, over the rectangle.
void PaintParchment(cairo_t* cr, int x0, int y0, int w, int h, std::uint32_t seed) {
    gen::PaintPixels(cr, x0, y0, w, h, [&](int x, int y) {
        const double fibre = gen::PeriodicFbm(x / 211.0, y / 61.0, 8, 4, seed);
        const double grain = gen::Hash01(std::uint32_t(x), std::uint32_t(y), seed + 3);
        const double edge = std::min({x, y, w - 1 - x, h - 1 - y}) / 18.0;
        const double dark = 1.0 - 0.14 * std::max(0.0, 1.0 - edge);
        return gen::Shade(gen::Mix(Parchment, ParchmentDark, fibre * 0.7), dark * (0.97 + grain * 0.05));
    });
}

// A faint chart grid with a few depth soundings' dots, in ink.
void ChartGrid(cairo_t* cr, int x0, int y0, int w, int h) {
    cairo_set_line_width(cr, 0.8);
    Color(cr, Ink, 0.12);
    for (int x = x0 + 24; x < x0 + w; x += 48) {
        cairo_move_to(cr, x + 0.5, y0 + 6);
        cairo_line_to(cr, x + 0.5, y0 + h - 6);
    }
    for (int y = y0 + 24; y < y0 + h; y += 48) {
        cairo_move_to(cr, x0 + 6, y + 0.5);
        cairo_line_to(cr, x0 + w - 6, y + 0.5);
    }
    cairo_stroke(cr);
}

void FramedRect(cairo_t* cr, double x, double y, double w, double h, Rgb c, double width) {
    cairo_set_line_width(cr, width);
    Color(cr, c);
    cairo_rectangle(cr, x + width / 2, y + width / 2, w - width, h - width);
    cairo_stroke(cr);
}

// The sea below the panels: a dusk sky over dark water with the silhouettes of a fleet.
void PaintSeaScene(cairo_t* cr, int top, const NationLook& n, std::uint32_t seed) {
    const int horizon = top + 120;
    const Rgb high = gen::Mix(Navy, n.sky, 0.25);
    gen::VerticalGradient(cr, 0, top, BackW, horizon - top, high, n.sky);
    // Clouds in long bands.
    for (int i = 0; i < 7; ++i) {
        const double cx = gen::Hash01(i, 1, seed) * BackW, cy = top + 12 + gen::Hash01(i, 2, seed) * 70;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 90 + 80 * gen::Hash01(i, 3, seed), 7 + 5 * gen::Hash01(i, 4, seed));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        Color(cr, gen::Mix(high, Rgb{250, 240, 230}, 0.35), 0.35);
        cairo_fill(cr);
    }
    // Water: darker toward the viewer, with glints of the low sun.
    gen::VerticalGradient(cr, 0, horizon, BackW, BackH - horizon, gen::Mix(Rgb{34, 58, 84}, n.sky, 0.2),
                          Rgb{10, 22, 38});
    cairo_set_line_width(cr, 1);
    for (int i = 0; i < 260; ++i) {
        const double y = horizon + 2 + std::pow(gen::Hash01(i, 5, seed), 1.6) * (BackH - horizon - 4);
        const double depth = (y - horizon) / (BackH - horizon);
        const double x = 380 + (gen::Hash01(i, 6, seed) - 0.5) * (120 + 520 * depth);
        const double len = 4 + 22 * depth * gen::Hash01(i, 7, seed);
        Color(cr, n.sky, 0.18 + 0.3 * (1 - depth));
        cairo_move_to(cr, x, y + 0.5);
        cairo_line_to(cr, x + len, y + 0.5);
        cairo_stroke(cr);
    }
    // Ships on the horizon: hulls, superstructure and turrets as silhouettes.
    struct Ship {
        double x, len, h;
    };
    const Ship ships[] = {{60, 150, 12}, {250, 96, 9}, {420, 190, 14}, {640, 110, 10}};
    for (const Ship& s : ships) {
        const double base = horizon + 2;
        Color(cr, SteelDark, 0.92);
        cairo_move_to(cr, s.x, base - s.h * 0.6);
        cairo_line_to(cr, s.x + s.len, base - s.h * 0.75);
        cairo_line_to(cr, s.x + s.len * 0.96, base);
        cairo_line_to(cr, s.x + s.len * 0.05, base);
        cairo_close_path(cr);
        cairo_fill(cr);
        const double mid = s.x + s.len * 0.48;
        cairo_rectangle(cr, mid - s.len * 0.09, base - s.h * 1.7, s.len * 0.18, s.h * 1.2);
        cairo_rectangle(cr, mid - s.len * 0.03, base - s.h * 2.7, s.len * 0.06, s.h * 1.1);
        cairo_rectangle(cr, mid + s.len * 0.12, base - s.h * 1.6, s.len * 0.05, s.h * 0.9);
        cairo_fill(cr);
        for (double t : {0.2, 0.3, 0.72, 0.82}) {
            cairo_rectangle(cr, s.x + s.len * t - 4, base - s.h * 1.05, 8, s.h * 0.45);
            cairo_move_to(cr, s.x + s.len * t, base - s.h * 0.9);
            cairo_line_to(cr, s.x + s.len * t + (t < 0.5 ? -s.len * 0.07 : s.len * 0.07), base - s.h * 0.95);
        }
        cairo_fill(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 1);
    }
}

// The left column: a dark steel plate (the campaign title, score and turn are written on it in
// yellow and red) with a stripe of the nation's colours under the title.
void LeftColumn(cairo_t* cr, const NationLook& n, int bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, bottom);
    const Rgb top = gen::Mix(Steel, n.band, 0.35), low = SteelDark;
    gen::AddStop(g, 0, top);
    gen::AddStop(g, 1, low);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 4, 4, 260, bottom - 6);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Color(cr, n.band);
    cairo_rectangle(cr, 8, 37, 250, 3);
    cairo_fill(cr);
    Color(cr, n.stripe);
    cairo_rectangle(cr, 8, 40, 250, 2);
    cairo_fill(cr);
    FramedRect(cr, 4, 4, 260, bottom - 6, Brass, 1.5);
}

// The campaign record: a box of fifteen slots, three rows of five, where the medals of the
// missions won are drawn (cells of 22 x 31 from (37, 160), at a pitch of 24 x 33).
void CampaignRecordBox(cairo_t* cr, std::uint32_t seed) {
    // Just around the cells: the turn is written right above the box.
    PaintParchment(cr, 32, 157, 128, 104, seed);
    FramedRect(cr, 31, 156, 130, 106, Brass, 1.5);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            const double x = 37 + col * 24, y = 160 + row * 33;
            cairo_set_line_width(cr, 1);
            Color(cr, Ink, 0.22);
            cairo_rectangle(cr, x - 0.5, y - 0.5, 23, 32);
            cairo_stroke(cr);
        }
}

gen::Image DrawBackground(const NationLook& n, std::uint32_t seed) {
    gen::Surface s(BackW, BackH);
    cairo_t* cr = s.cr();
    Color(cr, Steel);
    cairo_paint(cr);
    const int panelBottom = 280;
    PaintSeaScene(cr, panelBottom, n, seed);
    // The chart table: the left column and the mission panel, both paper on a steel frame.
    Color(cr, SteelDark);
    cairo_rectangle(cr, 0, 0, BackW, panelBottom + 4);
    cairo_fill(cr);
    LeftColumn(cr, n, panelBottom);
    PaintParchment(cr, 268, 4, BackW - 272, panelBottom - 6, seed + 23);
    ChartGrid(cr, 268, 4, BackW - 272, panelBottom - 6);
    FramedRect(cr, 268, 4, BackW - 272, panelBottom - 6, Brass, 1.5);
    // A rule under the mission name and one above the grade table, in ink.
    Color(cr, Ink, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, 276, 56.5);
    cairo_line_to(cr, 508, 56.5);
    cairo_move_to(cr, 518.5, 12);
    cairo_line_to(cr, 518.5, 84);
    cairo_move_to(cr, 276, 228.5);
    cairo_line_to(cr, BackW - 16, 228.5);
    cairo_stroke(cr);
    // The flag's mount.
    Color(cr, SteelDark, 0.85);
    cairo_rectangle(cr, 19, 44, 56, 37);
    cairo_fill(cr);
    CampaignRecordBox(cr, seed + 11);
    // The OK plate at the bottom right.
    Color(cr, SteelDark, 0.8);
    cairo_rectangle(cr, 566, 544, 221, 43);
    cairo_fill(cr);
    FramedRect(cr, 566, 544, 221, 43, Brass, 1.5);
    return s.Over(Steel);
}

// A five-pointed star centred at (cx, cy).
void StarPath(cairo_t* cr, double cx, double cy, double r, double inner) {
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * inner : r;
        if (i == 0)
            cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else
            cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
}

// A burst of eight rays round the centre (cx, cy).
void BurstPath(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 16; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 8, rr = i % 2 ? r * 0.62 : r;
        if (i == 0)
            cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else
            cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
}

void MetalFill(cairo_t* cr, double cx, double cy, double r, Rgb metal) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r * 1.1);
    const Rgb hi = gen::Shade(metal, 1.35), lo = gen::Shade(metal, 0.55);
    gen::AddStop(g, 0, hi);
    gen::AddStop(g, 1, lo);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Color(cr, gen::Shade(metal, 0.4));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// One medal: a striped ribbon above the metal, a starred disc for the first set, a burst of rays
// for the second;
// the grade sets the metal and the ribbon's stripes.
gen::Image DrawMedal(int set, int grade) {
    gen::Surface s(MedalW, MedalH);
    cairo_t* cr = s.cr();
    const Rgb metal = grade == 0 ? Gold : grade == 1 ? Silver : Bronze;
    const Rgb ribbonA = set == 0 ? Rgb{30, 60, 140} : Rgb{34, 96, 62};
    const Rgb ribbonB = set == 0 ? Rgb{190, 40, 44} : Rgb{222, 190, 96};
    // Ribbon: a tapering band with vertical stripes, more stripes for a higher grade.
    cairo_move_to(cr, 14, 2);
    cairo_line_to(cr, 56, 2);
    cairo_line_to(cr, 46, 44);
    cairo_line_to(cr, 24, 44);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    Color(cr, ribbonA);
    cairo_fill(cr);
    const int stripes = 3 - grade;
    for (int k = 0; k < stripes; ++k) {
        const double x = 35 + (k - (stripes - 1) / 2.0) * 9;
        Color(cr, ribbonB);
        cairo_rectangle(cr, x - 2.5, 0, 5, 46);
        cairo_fill(cr);
    }
    Color(cr, Rgb{0, 0, 0}, 0.18);
    cairo_rectangle(cr, 14, 0, 6, 46);
    cairo_fill(cr);
    cairo_restore(cr);
    // Clasp bar.
    cairo_rectangle(cr, 20, 41, 30, 6);
    MetalFill(cr, 35, 44, 15, metal);
    // The metal.
    const double cx = 35, cy = 70, r = 25;
    if (set == 0) {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        MetalFill(cr, cx, cy, r, metal);
        StarPath(cr, cx, cy, r * 0.78, 0.42);
        MetalFill(cr, cx, cy, r * 0.8, gen::Shade(metal, 1.1));
    } else {
        BurstPath(cr, cx, cy, r);
        MetalFill(cr, cx, cy, r, metal);
        cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * M_PI);
        MetalFill(cr, cx, cy, r * 0.42, gen::Shade(metal, 0.85));
    }
    return s.Masked();
}

// Rank badge k (1 lowest .. 8 highest): a navy shoulder board with gold bars, stars above four.
gen::Image DrawBadge(int k) {
    gen::Surface s(BadgeW, BadgeH);
    cairo_t* cr = s.cr();
    cairo_move_to(cr, 1, 1);
    cairo_line_to(cr, BadgeW - 8, 1);
    cairo_line_to(cr, BadgeW - 1, BadgeH / 2.0);
    cairo_line_to(cr, BadgeW - 8, BadgeH - 1);
    cairo_line_to(cr, 1, BadgeH - 1);
    cairo_close_path(cr);
    Color(cr, Navy);
    cairo_fill_preserve(cr);
    Color(cr, Brass);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const int bars = k <= 4 ? k : k - 4;
    for (int b = 0; b < bars; ++b) {
        Color(cr, Gold);
        cairo_rectangle(cr, 5 + b * 5, 3, 3, BadgeH - 6);
        cairo_fill(cr);
    }
    if (k > 4) {
        StarPath(cr, 36, BadgeH / 2.0, 5, 0.45);
        Color(cr, Gold);
        cairo_fill(cr);
    }
    return s.Over(gen::White);
}

}  // namespace

int main(int argc, char** argv) {
    return gen::RunGenerator(argc, argv, "gen_briefing_art", {"<marvesh data folder>"}, [](char** args) {
        const fs::path data = args[1];
        const fs::path menu = data / "BMP" / "MENI2";
        fs::create_directories(menu);
        std::uint32_t seed = 401;
        for (const NationLook& n : Nations) gen::SaveJpeg(DrawBackground(n, seed++), (menu / n.file).string(), 88);

        gen::Image medals(MedalSheetW, MedalSheetH, gen::White);
        for (int set = 0; set < 2; ++set)
            for (int grade = 0; grade < 3; ++grade)
                medals.Blit(DrawMedal(set, grade), grade * (MedalW + 1), set * (MedalH + 1));
        gen::SaveBmp(medals, (data / "BMP" / "MR_MED.BMP").string());

        gen::Image badges(BadgeW, BadgePitch * BadgeCount, gen::White);
        for (int k = 1; k <= BadgeCount; ++k) badges.Blit(DrawBadge(k), 0, (k - 1) * BadgePitch);
        gen::SaveBmp(badges, (data / "BMP" / "MR_CIN.BMP").string());
    });
}
