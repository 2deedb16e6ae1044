// The pictures of the mission briefing: a background per player nation (a chart of its harbour
// with the fleet at anchor, which the score tables and an aborted mission show too), the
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
constexpr Rgb Land{214, 190, 140};
constexpr Rgb SeaPale{190, 212, 222};
constexpr Rgb SeaDeep{16, 30, 62};
constexpr Rgb Hull{150, 156, 162};

void Color(cairo_t* cr, Rgb c, double a = 1.0) { gen::SetColor(cr, c, a); }

struct NationLook {
    const char* file;
    Rgb band;    // the name pennant
    Rgb stripe;  // a second colour under it
};

const NationLook Nations[] = {
    {"GOTOVUSA.JPG", {28, 44, 104}, {178, 34, 44}},   {"GOTOVGER.JPG", {52, 52, 56}, {168, 32, 32}},
    {"GOTOVENG.JPG", {30, 40, 96}, {196, 40, 48}},    {"GOTOVJAPAN.JPG", {150, 24, 32}, {240, 236, 226}},
    {"GOTOVCAN.JPG", {160, 28, 30}, {236, 232, 224}}, {"GOTOVaus.JPG", {26, 38, 100}, {44, 120, 70}},
    {"GOTOVitaly.JPG", {30, 110, 60}, {196, 40, 40}},
};

// The harbour chart: land to the north with a bay in the middle, the sea deepening to the
// south. The shore's row at column x (land above it).
double CoastY(double x, std::uint32_t seed) {
    const double wobble = 30 * gen::PeriodicFbm(x / BackW, 0.5, 6, 3, seed) - 15;
    const double bay = 78 * std::exp(-std::pow((x - 515) / 115, 2));
    return 272 + 20 * std::sin(x / 61 + seed % 7) + wobble - bay;
}

// How deep the sea is, from 0 at the shore to 1 at the bottom edge (land gives -1).
double Depth(double x, double y, std::uint32_t seed) {
    const double coast = CoastY(x, seed);
    if (y < coast) return -1;
    return std::pow(std::clamp((y - coast) / (BackH - coast), 0.0, 1.0), 1.2);
}

// Paper with fibres, land tinted buff and the sea washed from pale blue at the shore to deep
// navy at the bottom, where OK stands.
void PaintChart(cairo_t* cr, std::uint32_t seed) {
    gen::PaintPixels(cr, 0, 0, BackW, BackH, [&](int x, int y) {
        const double fibre = gen::PeriodicFbm(x / 211.0, y / 61.0, 8, 4, seed);
        const double grain = gen::Hash01(std::uint32_t(x), std::uint32_t(y), seed + 3);
        const double edge = std::min({x, y, BackW - 1 - x, BackH - 1 - y}) / 18.0;
        const Rgb paper = gen::Mix(Parchment, ParchmentDark, fibre * 0.6);
        const double d = Depth(x, y, seed);
        Rgb c;
        if (d < 0) {
            const double hills = gen::PeriodicFbm(x / 160.0, y / 120.0, 5, 3, seed + 9);
            c = gen::Mix(paper, Land, 0.55 + 0.2 * hills);
        } else {
            c = gen::Mix(gen::Mix(paper, SeaPale, 0.7), SeaDeep, d);
        }
        const double dark = 1.0 - 0.12 * std::max(0.0, 1.0 - edge);
        return gen::Shade(c, dark * (0.975 + grain * 0.04));
    });
}

// The shore line, depth lines following it and soundings, in ink on the light water and in
// pale blue on the deep.
void ChartLines(cairo_t* cr, std::uint32_t seed) {
    cairo_set_line_width(cr, 1.2);
    Color(cr, Ink, 0.7);
    for (int x = 0; x <= BackW; x += 4) (x == 0 ? cairo_move_to : cairo_line_to)(cr, x, CoastY(x, seed));
    cairo_stroke(cr);
    // Hachures along the shore on the land side.
    cairo_set_line_width(cr, 0.8);
    Color(cr, Ink, 0.3);
    for (int x = 2; x < BackW; x += 6) {
        const double y = CoastY(x, seed);
        cairo_move_to(cr, x, y - 2);
        cairo_line_to(cr, x + 1, y - 7 - 4 * gen::Hash01(std::uint32_t(x), 1, seed));
    }
    cairo_stroke(cr);
    const double dash[] = {3, 4};
    cairo_set_dash(cr, dash, 2, 0);
    for (const double offset : {22.0, 58.0, 112.0, 190.0}) {
        const double depth = Depth(400, CoastY(400, seed) + offset, seed);
        Color(cr, depth < 0.45 ? Ink : SeaPale, 0.35);
        for (int x = 0; x <= BackW; x += 4) {
            const double y = std::min(CoastY(x, seed) + offset, BackH - 8.0);
            (x == 0 ? cairo_move_to : cairo_line_to)(cr, x, y);
        }
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 8);
    for (int i = 0; i < 46; ++i) {
        const double x = 16 + gen::Hash01(std::uint32_t(i), 7, seed) * (BackW - 40);
        const double y = CoastY(x, seed) + 12 + gen::Hash01(std::uint32_t(i), 8, seed) * 300;
        if (y > BackH - 14 || (x > 560 && y > 530)) continue;  // OK's place stays plain
        const double d = Depth(x, y, seed);
        Color(cr, d < 0.45 ? Ink : SeaPale, 0.45);
        cairo_move_to(cr, x, y);
        cairo_show_text(cr, std::to_string(int(2 + d * 60 + 4 * gen::Hash01(std::uint32_t(i), 9, seed))).c_str());
    }
    cairo_new_path(cr);
}

// The harbour works: two moles closing the bay with a light at each head, piers along its
// shore and the town's blocks behind them.
void HarbourWorks(cairo_t* cr, std::uint32_t seed) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double moles[][4] = {{408, 0, 458, 320}, {644, 0, 592, 324}};
    for (const auto& m : moles) {
        const double y0 = CoastY(m[0], seed) + 2;
        cairo_move_to(cr, m[0], y0);
        cairo_line_to(cr, m[2], m[3]);
        cairo_set_line_width(cr, 9);
        Color(cr, Ink, 0.75);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 6);
        Color(cr, Land);
        cairo_stroke(cr);
        // The light on the mole's head: a star in a ring.
        Color(cr, Rgb{176, 40, 36});
        cairo_arc(cr, m[2], m[3], 4, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1);
        Color(cr, Ink, 0.6);
        cairo_arc(cr, m[2], m[3], 8, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    for (const double x : {478.0, 516.0, 554.0}) {
        const double y = CoastY(x, seed);
        Color(cr, Land);
        cairo_rectangle(cr, x - 3, y - 4, 7, 30);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        Color(cr, Ink, 0.6);
        cairo_stroke(cr);
    }
    // Blocks of the town on the rise behind the bay, away from the mission's texts.
    Color(cr, Ink, 0.18);
    for (int i = 0; i < 26; ++i) {
        const double x = 440 + (i % 9) * 16 + 5 * gen::Hash01(std::uint32_t(i), 3, seed);
        const double y = CoastY(x, seed) - 12 - (i / 9) * 11;
        if (y < 200) continue;
        cairo_rectangle(cr, x, y - 7, 10 + 4 * gen::Hash01(std::uint32_t(i), 4, seed), 7);
        cairo_fill(cr);
    }
}

// A warship seen from above, bow towards heading (radians, 0 east): hull, deck, turrets with
// their guns, the superstructure and a funnel; a carrier has a flight deck and an island.
void ShipFromAbove(cairo_t* cr, double cx, double cy, double len, double heading, bool carrier) {
    const double beam = len * (carrier ? 0.2 : 0.16);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, heading);
    cairo_move_to(cr, len / 2, 0);
    cairo_curve_to(cr, len * 0.3, -beam / 2, len * 0.1, -beam / 2, -len * 0.1, -beam / 2);
    cairo_line_to(cr, -len * 0.42, -beam / 2);
    cairo_curve_to(cr, -len * 0.5, -beam / 2, -len * 0.5, beam / 2, -len * 0.42, beam / 2);
    cairo_line_to(cr, -len * 0.1, beam / 2);
    cairo_curve_to(cr, len * 0.1, beam / 2, len * 0.3, beam / 2, len / 2, 0);
    cairo_close_path(cr);
    Color(cr, Hull);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    Color(cr, SteelDark);
    cairo_stroke(cr);
    if (carrier) {
        // The flight deck, wider than the hull and squared at both ends, with its edge lines,
        // the dashed centre line and the island to starboard.
        Color(cr, Rgb{78, 82, 88});
        cairo_rectangle(cr, -len * 0.47, -beam * 0.6, len * 0.9, beam * 1.2);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        Color(cr, SteelDark);
        cairo_stroke(cr);
        Color(cr, Rgb{226, 222, 210}, 0.85);
        cairo_set_line_width(cr, 0.8);
        for (const double side : {-0.48, 0.48}) {
            cairo_move_to(cr, -len * 0.44, beam * side);
            cairo_line_to(cr, len * 0.4, beam * side);
        }
        cairo_stroke(cr);
        const double dash[] = {4, 3};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, -len * 0.44, 0);
        cairo_line_to(cr, len * 0.4, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        Color(cr, SteelDark);
        cairo_rectangle(cr, -len * 0.02, beam * 0.62, len * 0.16, beam * 0.3);
        cairo_fill(cr);
    } else {
        Color(cr, SteelDark);
        cairo_rectangle(cr, -len * 0.12, -beam * 0.28, len * 0.24, beam * 0.56);
        cairo_fill(cr);
        Color(cr, Rgb{40, 40, 44});
        cairo_arc(cr, -len * 0.04, 0, beam * 0.2, 0, 2 * M_PI);
        cairo_fill(cr);
        for (const double t : {0.3, 0.19, -0.24, -0.34}) {
            const double dir = t > 0 ? 1 : -1;
            Color(cr, SteelDark);
            cairo_set_line_width(cr, std::max(1.0, beam * 0.1));
            cairo_move_to(cr, len * t, 0);
            cairo_line_to(cr, len * (t + dir * 0.1), 0);
            cairo_stroke(cr);
            Color(cr, Rgb{86, 92, 100});
            cairo_arc(cr, len * t, 0, beam * 0.24, 0, 2 * M_PI);
            cairo_fill_preserve(cr);
            Color(cr, SteelDark);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

// The fleet at anchor in the bay and the roads outside it, all swung to the same wind.
void FleetAtAnchor(cairo_t* cr, std::uint32_t seed) {
    struct Berth {
        double x, y, len;
        bool carrier;
    };
    const Berth berths[] = {{470, 268, 40, false}, {536, 256, 50, false}, {594, 280, 38, false}, {318, 362, 74, false},
                            {452, 352, 66, false}, {586, 382, 84, true},  {712, 344, 50, false}, {236, 430, 42, false},
                            {392, 446, 58, false}, {660, 452, 46, false}};
    for (const Berth& b : berths) {
        const double heading = -0.5 + 0.16 * (gen::Hash01(std::uint32_t(b.x), std::uint32_t(b.y), seed) - 0.5);
        // The swing circle of the anchor, faint.
        cairo_set_line_width(cr, 0.8);
        Color(cr, SeaPale, 0.25);
        cairo_arc(cr, b.x, b.y, b.len * 0.62, 0, 2 * M_PI);
        cairo_stroke(cr);
        ShipFromAbove(cr, b.x, b.y, b.len, heading, b.carrier);
    }
}

// A pennant in the nation's colours flying at the top left of the chart: the campaign's name
// stands on it in the briefing, the score tables' badge and CLEAR TABLE beside the table's title.
void NamePennant(cairo_t* cr, const NationLook& n) {
    constexpr double Left = 4, Top = 4, Body = 258, Tip = 270, Notch = 261, Bottom = 40;
    const double mid = (Top + Bottom) / 2;
    const auto shape = [&] {
        cairo_move_to(cr, Left, Top);
        cairo_line_to(cr, Tip, Top);
        cairo_line_to(cr, Notch, mid);
        cairo_line_to(cr, Tip, Bottom);
        cairo_line_to(cr, Left, Bottom);
        cairo_close_path(cr);
    };
    cairo_pattern_t* g = cairo_pattern_create_linear(0, Top, 0, Bottom);
    gen::AddStop(g, 0, gen::Mix(SteelDark, n.band, 0.75));
    gen::AddStop(g, 1, gen::Mix(SteelDark, n.band, 0.45));
    shape();
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The second colour along its lower edge, as far as the tails.
    Color(cr, n.stripe);
    cairo_rectangle(cr, Left, Bottom - 4, Body - Left, 2);
    cairo_fill(cr);
    shape();
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    Color(cr, Brass);
    cairo_stroke(cr);
}

// The nation's harbour as a sea chart: one picture for every screen that stands on it, so it
// holds no panel, box or plate of any one of them, only the pennant for the name at the top.
gen::Image DrawBackground(const NationLook& n, std::uint32_t seed) {
    gen::Surface s(BackW, BackH);
    cairo_t* cr = s.cr();
    PaintChart(cr, seed);
    ChartLines(cr, seed);
    gen::CompassRose(cr, 112, 486, 64, SeaPale, 0.35, 0.7, 0.45);
    HarbourWorks(cr, seed);
    FleetAtAnchor(cr, seed);
    NamePennant(cr, n);
    return s.Over(Parchment);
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
