// The pictures of the loading screen and the backdrop: a fleet on the horizon at dusk for the
// splash at every display size, the naval badge over its titles, the studio and program marks
// in its corner (the menu draws the same badge and marks), and a moonlit sea behind the menus
// (the backdrop draws its frame itself, at the size it is shown at). Drawn antialiased with cairo.
//   gen_splash_art <marvesh data folder>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/jpeg_writer.h"
#include "tools/content_gen/noise.h"

namespace fs = std::filesystem;
using gen::Rgb;

namespace {

constexpr Rgb Silhouette{14, 14, 24};
constexpr Rgb Gold{214, 172, 78};
constexpr Rgb GoldLight{246, 214, 130};
constexpr Rgb Navy{18, 34, 68};
constexpr int EmblemMargin = 3;  // clear pixels round the badge

void Color(cairo_t* cr, Rgb c, double a = 1.0) { gen::SetColor(cr, c, a); }

// A warship seen from the side, bow to the right, its waterline at y: hull, turrets fore and
// aft, the bridge tower, funnels and masts. Small ones are destroyers.
void DrawShip(cairo_t* cr, double x, double y, double L, bool capital, Rgb colour, double lightAlpha) {
    const double f = capital ? 1.0 : 0.7;
    Color(cr, colour);
    cairo_move_to(cr, x, y - 0.045 * L * f);
    cairo_line_to(cr, x + 0.93 * L, y - 0.05 * L * f);
    cairo_line_to(cr, x + L, y - 0.075 * L * f);
    cairo_line_to(cr, x + 0.965 * L, y);
    cairo_line_to(cr, x + 0.03 * L, y);
    cairo_close_path(cr);
    cairo_fill(cr);
    const double deck = y - 0.045 * L * f;
    auto box = [&](double a, double b, double top) {
        cairo_rectangle(cr, x + a * L, deck - top * L * f, (b - a) * L, top * L * f + 1);
        cairo_fill(cr);
    };
    if (capital) {
        box(0.36, 0.58, 0.06);
        box(0.42, 0.54, 0.11);
        box(0.46, 0.51, 0.19);
        box(0.60, 0.66, 0.14);  // funnel
        box(0.68, 0.73, 0.11);  // funnel
        for (double t : {0.18, 0.27, 0.79, 0.87}) {
            box(t - 0.03, t + 0.03, 0.035);
            cairo_set_line_width(cr, std::max(1.0, 0.006 * L));
            const double dir = t < 0.5 ? -1.0 : 1.0;
            cairo_move_to(cr, x + (t + dir * 0.02) * L, deck - 0.025 * L);
            cairo_line_to(cr, x + (t + dir * 0.08) * L, deck - 0.027 * L);
            cairo_stroke(cr);
        }
        cairo_set_line_width(cr, std::max(1.0, 0.004 * L));
        cairo_move_to(cr, x + 0.485 * L, deck - 0.19 * L);
        cairo_line_to(cr, x + 0.485 * L, deck - 0.30 * L);
        cairo_move_to(cr, x + 0.80 * L, deck);
        cairo_line_to(cr, x + 0.80 * L, deck - 0.16 * L);
        cairo_stroke(cr);
    } else {
        box(0.30, 0.48, 0.07);
        box(0.34, 0.44, 0.14);
        box(0.52, 0.57, 0.13);
        box(0.62, 0.67, 0.12);
        box(0.16, 0.22, 0.04);
        box(0.80, 0.86, 0.04);
        cairo_set_line_width(cr, std::max(1.0, 0.006 * L));
        cairo_move_to(cr, x + 0.40 * L, deck - 0.14 * L * f);
        cairo_line_to(cr, x + 0.40 * L, deck - 0.30 * L * f);
        cairo_stroke(cr);
    }
    // A few lit scuttles and the masthead light.
    if (lightAlpha > 0) {
        Color(cr, Rgb{255, 214, 140}, lightAlpha);
        for (int i = 0; i < 6; ++i) {
            cairo_arc(cr, x + (0.38 + 0.03 * i) * L, deck - 0.03 * L * f, std::max(0.8, 0.004 * L), 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
}

// Sky, sun, clouds, sea, reflections and the fleet. night: a moonlit sea instead of dusk.
void DrawSeaScene(cairo_t* cr, int w, int h, bool night, std::uint32_t seed) {
    const double horizon = h * (night ? 0.58 : 0.64);
    const double sunX = w * 0.30, sunY = horizon - h * 0.035;
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
    if (night) {
        gen::AddStop(sky, 0, Rgb{4, 8, 20});
        gen::AddStop(sky, 0.7, Rgb{14, 26, 52});
        gen::AddStop(sky, 1, Rgb{38, 56, 88});
    } else {
        gen::AddStop(sky, 0, Rgb{12, 18, 44});
        gen::AddStop(sky, 0.45, Rgb{58, 44, 92});
        gen::AddStop(sky, 0.78, Rgb{176, 86, 82});
        gen::AddStop(sky, 1, Rgb{246, 150, 70});
    }
    cairo_set_source(cr, sky);
    cairo_rectangle(cr, 0, 0, w, horizon + 1);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);

    // The glow of the low sun (the moon at night).
    cairo_pattern_t* glow = cairo_pattern_create_radial(sunX, sunY, 0, sunX, sunY, h * 0.45);
    gen::AddStop(glow, 0, night ? Rgb{180, 200, 230} : Rgb{255, 200, 120}, night ? 0.35 : 0.7);
    gen::AddStop(glow, 1, night ? Rgb{180, 200, 230} : Rgb{255, 160, 90}, 0);
    cairo_set_source(cr, glow);
    cairo_rectangle(cr, 0, 0, w, horizon);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    Color(cr, night ? Rgb{226, 232, 240} : Rgb{255, 226, 170});
    cairo_arc(cr, sunX, sunY, h * (night ? 0.022 : 0.04), 0, 2 * M_PI);
    cairo_fill(cr);
    if (night) {
        for (int i = 0; i < 220; ++i) {
            const double sx = gen::Hash01(std::uint32_t(i), 1, seed) * w;
            const double sy = gen::Hash01(std::uint32_t(i), 2, seed) * horizon * 0.8;
            Color(cr, Rgb{230, 236, 255}, 0.3 + 0.6 * gen::Hash01(std::uint32_t(i), 3, seed));
            cairo_arc(cr, sx, sy, 0.6 + gen::Hash01(std::uint32_t(i), 4, seed), 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }

    // Long clouds, dark with lit undersides.
    for (int i = 0; i < 14; ++i) {
        const double cx = gen::Hash01(std::uint32_t(i), 11, seed) * w * 1.2 - w * 0.1;
        const double cy = horizon * (0.18 + 0.7 * gen::Hash01(std::uint32_t(i), 12, seed));
        const double cw = w * (0.12 + 0.25 * gen::Hash01(std::uint32_t(i), 13, seed));
        const double ch = h * (0.008 + 0.02 * gen::Hash01(std::uint32_t(i), 14, seed));
        // Soft-edged: each cloud fades out from its middle, its lit underside likewise.
        for (int layer = 0; layer < 2; ++layer) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy + layer * ch * 0.45);
            cairo_scale(cr, cw * (layer ? 0.85 : 1.0), ch * (layer ? 0.6 : 1.0));
            cairo_pattern_t* puff = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
            const Rgb tone =
                layer ? (night ? Rgb{120, 140, 170} : Rgb{250, 150, 90}) : (night ? Rgb{20, 30, 54} : Rgb{44, 30, 60});
            gen::AddStop(puff, 0, tone, layer ? 0.5 : 0.8);
            gen::AddStop(puff, 0.6, tone, layer ? 0.3 : 0.55);
            gen::AddStop(puff, 1, tone, 0);
            cairo_set_source(cr, puff);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(puff);
            cairo_restore(cr);
        }
    }

    // The sea, darker toward the viewer, with wave streaks and the sun's road on it.
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, horizon, 0, h);
    gen::AddStop(sea, 0, night ? Rgb{26, 40, 66} : Rgb{78, 52, 78});
    gen::AddStop(sea, 0.3, night ? Rgb{12, 22, 42} : Rgb{30, 32, 60});
    gen::AddStop(sea, 1, night ? Rgb{4, 8, 18} : Rgb{8, 14, 30});
    cairo_set_source(cr, sea);
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    const int streaks = w * 3;
    for (int i = 0; i < streaks; ++i) {
        const double t = gen::Hash01(std::uint32_t(i), 21, seed);
        const double y = horizon + (h - horizon) * t * t;
        const double x = gen::Hash01(std::uint32_t(i), 22, seed) * w;
        const double len = (4 + 40 * t) * (0.5 + gen::Hash01(std::uint32_t(i), 23, seed)) * h / 1080.0;
        const double road = std::exp(-std::pow((x - sunX) / (w * (0.04 + 0.12 * t)), 2));
        cairo_set_line_width(cr, std::max(0.8, 2.2 * t * h / 1080.0));
        if (road > 0.05) {
            Color(cr, night ? Rgb{200, 214, 236} : Rgb{255, 186, 110}, 0.8 * road);
        } else {
            Color(cr, night ? Rgb{70, 96, 130} : Rgb{120, 80, 110}, 0.25 * (1 - t) + 0.05);
        }
        cairo_move_to(cr, x - len / 2, y);
        cairo_line_to(cr, x + len / 2, y);
        cairo_stroke(cr);
    }

    // The fleet on the horizon, left of the titles: a battle line and its escorts.
    struct Ship {
        double x, len, drop;
        bool capital;
    };
    const Ship fleet[] = {{0.04, 0.075, 0.002, false}, {0.14, 0.20, 0.010, true},    {0.38, 0.16, 0.004, true},
                          {0.56, 0.07, 0.001, false},  {0.25, 0.055, -0.004, false}, {0.47, 0.045, -0.006, false}};
    for (const Ship& s : fleet) {
        const double L = s.len * w, y = horizon + s.drop * h;
        // The dark reflection under the hull.
        Color(cr, Silhouette, 0.35);
        cairo_rectangle(cr, s.x * w + 0.04 * L, y, 0.9 * L, 0.02 * L + 2);
        cairo_fill(cr);
        DrawShip(cr, s.x * w, y, L, s.capital, Silhouette, night ? 0.0 : 0.85);
    }

    // A soft darkening at the corners keeps the eye on the fleet and the titles.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(w / 2.0, h * 0.55, h * 0.35, w / 2.0, h * 0.55, w * 0.75);
    gen::AddStop(vignette, 0, Rgb{0, 0, 0}, 0);
    gen::AddStop(vignette, 1, Rgb{0, 0, 0}, night ? 0.7 : 0.5);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
}

void SaveSceneJpeg(const std::string& path, int w, int h, bool night) {
    gen::Surface s(w, h);
    DrawSeaScene(s.cr(), w, h, night, night ? 77u : 31u);
    gen::SaveJpeg(s.Over(Rgb{0, 0, 0}), path, 90);
}

// An anchor centred at (0, 0), about 2 units tall.
void AnchorPath(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 0.13);
    cairo_arc(cr, 0, -0.78, 0.13, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, -0.64);
    cairo_line_to(cr, 0, 0.86);
    cairo_move_to(cr, -0.42, -0.42);
    cairo_line_to(cr, 0.42, -0.42);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0.24, 0.62, 0.15 * M_PI, 0.85 * M_PI);
    cairo_stroke(cr);
    for (double side : {-1.0, 1.0}) {
        const double a = side > 0 ? 0.15 * M_PI : 0.85 * M_PI;
        const double px = 0.62 * std::cos(a), py = 0.24 + 0.62 * std::sin(a);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + side * 0.16, py - 0.22);
        cairo_line_to(cr, px - side * 0.04, py - 0.08);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// A laurel branch of gold leaves curving up from under the badge to one side.
void DrawLaurel(cairo_t* cr, double cx, double cy, double r, double side) {
    for (int i = 0; i < 9; ++i) {
        const double a = M_PI / 2 - side * (0.35 + i * 0.2);
        const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        for (double lean : {-0.55, 0.55}) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, a + side * M_PI / 2 + lean);
            cairo_scale(cr, r * 0.16, r * 0.06);
            Color(cr, i % 2 ? Gold : GoldLight);
            cairo_arc(cr, 1, 0, 1, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    Color(cr, Rgb{150, 112, 44});
    cairo_set_line_width(cr, r * 0.03);
    cairo_arc(cr, cx, cy, r, side > 0 ? M_PI / 2 - 2.0 : M_PI / 2 + 0.35, side > 0 ? M_PI / 2 - 0.35 : M_PI / 2 + 2.0);
    cairo_stroke(cr);
}

// The naval badge: a rope ring in gold round a navy disc with an anchor and two stars, between
// two laurel branches. Wider than high, as the screens' emblem boxes are. The screens draw it
// transparent, so it keeps clear of its edges: a leaf touching one would be cut flat there.
gen::Image DrawEmblem(int width, int height) {
    gen::Surface s(width, height);
    gen::DrawInside(s, EmblemMargin, [&](cairo_t* cr) {
        const double c = width / 2.0, r = height * 0.46;
        const double size = height;
        for (double side : {-1.0, 1.0}) DrawLaurel(cr, c, height / 2.0, r * 1.12, side);
        const double cy = height / 2.0;
        cairo_save(cr);
        cairo_translate(cr, c - cy, 0);  // the badge's own square, centred
        Color(cr, Gold);
        cairo_arc(cr, cy, cy, r, 0, 2 * M_PI);
        cairo_fill(cr);
        Color(cr, Rgb{120, 88, 30});
        cairo_set_line_width(cr, size * 0.012);
        for (int i = 0; i < 48; ++i) {  // the rope's twists
            const double a = i * 2 * M_PI / 48;
            cairo_move_to(cr, cy + r * 0.86 * std::cos(a), cy + r * 0.86 * std::sin(a));
            cairo_line_to(cr, cy + r * 0.99 * std::cos(a + 0.09), cy + r * 0.99 * std::sin(a + 0.09));
        }
        cairo_stroke(cr);
        Color(cr, Navy);
        cairo_arc(cr, cy, cy, r * 0.82, 0, 2 * M_PI);
        cairo_fill(cr);
        Color(cr, GoldLight);
        cairo_set_line_width(cr, size * 0.01);
        cairo_arc(cr, cy, cy, r * 0.76, 0, 2 * M_PI);
        cairo_stroke(cr);
        // Waves under the anchor.
        Color(cr, Rgb{70, 120, 180});
        cairo_set_line_width(cr, size * 0.014);
        for (int k = 0; k < 2; ++k) {
            const double y = cy + r * (0.46 + 0.1 * k);
            cairo_move_to(cr, cy - r * 0.5, y);
            for (int i = 0; i < 4; ++i) cairo_rel_curve_to(cr, r * 0.06, -r * 0.07, r * 0.19, -r * 0.07, r * 0.25, 0);
            cairo_stroke(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, cy, cy - r * 0.05);
        cairo_scale(cr, r * 0.45, r * 0.45);
        Color(cr, GoldLight);
        AnchorPath(cr);
        cairo_restore(cr);
        for (double side : {-1.0, 1.0}) {
            const double sx = cy + side * r * 0.52, sy = cy - r * 0.2, sr = r * 0.09;
            Color(cr, GoldLight);
            cairo_move_to(cr, sx, sy - sr);
            for (int i = 1; i < 10; ++i) {
                const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? sr * 0.42 : sr;
                cairo_line_to(cr, sx + rr * std::cos(a), sy + rr * std::sin(a));
            }
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    });
    return s.Masked();
}

void Text(cairo_t* cr, const char* face, double size, bool bold, double x, double y, const char* text,
          bool centred = false) {
    cairo_select_font_face(cr, face, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_move_to(cr, centred ? x - e.width / 2 - e.x_bearing : x, y);
    cairo_show_text(cr, text);
}

// The studio's mark: a lighthouse on a dark plaque with its name.
gen::Image DrawStudioLogo(int w, int h) {
    gen::Surface s(w, h);
    cairo_t* cr = s.cr();
    Color(cr, Rgb{10, 18, 34});
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    Color(cr, Gold);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, 3, 3, w - 6, h - 6);
    cairo_stroke(cr);
    // The lighthouse and its beam.
    const double bx = w * 0.22, base = h * 0.8;
    Color(cr, Rgb{255, 226, 150}, 0.35);
    cairo_move_to(cr, bx, h * 0.27);
    cairo_line_to(cr, w * 0.95, h * 0.12);
    cairo_line_to(cr, w * 0.95, h * 0.42);
    cairo_close_path(cr);
    cairo_fill(cr);
    Color(cr, Rgb{232, 228, 216});
    cairo_move_to(cr, bx - w * 0.05, base);
    cairo_line_to(cr, bx - w * 0.03, h * 0.32);
    cairo_line_to(cr, bx + w * 0.03, h * 0.32);
    cairo_line_to(cr, bx + w * 0.05, base);
    cairo_close_path(cr);
    cairo_fill(cr);
    Color(cr, Rgb{176, 40, 36});
    for (double t : {0.45, 0.62}) {
        cairo_rectangle(cr, bx - w * 0.045, h * t, w * 0.09, h * 0.06);
        cairo_fill(cr);
    }
    Color(cr, Rgb{255, 226, 150});
    cairo_rectangle(cr, bx - w * 0.03, h * 0.2, w * 0.06, h * 0.12);
    cairo_fill(cr);
    Color(cr, Rgb{60, 90, 130});
    cairo_rectangle(cr, 6, base, w - 12, h - base - 6);
    cairo_fill(cr);
    Color(cr, GoldLight);
    Text(cr, "DejaVu Serif", h * 0.15, true, w * 0.67, h * 0.48, "HARBOUR", true);
    Text(cr, "DejaVu Serif", h * 0.15, true, w * 0.67, h * 0.68, "LIGHT", true);
    return s.Over(Rgb{10, 18, 34});
}

// The program's own mark: its name over a breaking wave, drawn on transparent white.
gen::Image DrawProgramLogo(int w, int h) {
    gen::Surface s(w, h);
    cairo_t* cr = s.cr();
    Color(cr, Rgb{40, 110, 170});
    cairo_set_line_width(cr, h * 0.07);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.08, h * 0.42);
    cairo_curve_to(cr, w * 0.3, h * 0.12, w * 0.5, h * 0.52, w * 0.7, h * 0.22);
    cairo_curve_to(cr, w * 0.8, h * 0.08, w * 0.92, h * 0.2, w * 0.88, h * 0.34);
    cairo_stroke(cr);
    Color(cr, Rgb{120, 180, 220});
    cairo_set_line_width(cr, h * 0.04);
    cairo_move_to(cr, w * 0.12, h * 0.55);
    cairo_curve_to(cr, w * 0.35, h * 0.35, w * 0.55, h * 0.65, w * 0.86, h * 0.45);
    cairo_stroke(cr);
    Color(cr, Rgb{10, 20, 40});
    Text(cr, "DejaVu Serif", h * 0.22, true, w / 2.0 + 1, h * 0.88 + 1, "MARVESH", true);
    Color(cr, GoldLight);
    Text(cr, "DejaVu Serif", h * 0.22, true, w / 2.0, h * 0.88, "MARVESH", true);
    return s.Masked();
}

}  // namespace

int main(int argc, char** argv) {
    return gen::RunGenerator(argc, argv, "gen_splash_art", {"<marvesh data folder>"}, [](char** args) {
        const fs::path root = args[1];
        const fs::path edition = root / "BMP" / "MENI2";  // the shipped edition's screen folder
        const fs::path common = root / "BMP" / "MENI";
        fs::create_directories(edition);
        fs::create_directories(common);
        struct Size {
            const char* name;
            int w, h;
        };
        // The 1366 picture also serves 1360, 1280 x 768 and 1280 x 720, drawn raised by up to
        // 150 pixels, so it is taller than its screen.
        const Size splash[] = {
            {"1920", 1920, 1080}, {"1600", 1600, 900}, {"1024", 1024, 768}, {"1440", 1440, 900}, {"1366", 1366, 900}};
        for (const Size& s : splash)
            SaveSceneJpeg((edition / ("sareni" + std::string(s.name) + ".JPG")).string(), s.w, s.h, false);
        const Size backdrop[] = {
            {"1920", 1920, 1080}, {"1600", 1600, 900}, {"1024", 1024, 768}, {"1440", 1440, 900}, {"1366", 1366, 768}};
        for (const Size& s : backdrop)
            SaveSceneJpeg((common / ("ram" + std::string(s.name) + ".jpg")).string(), s.w, s.h, true);
        gen::SaveBmp(DrawEmblem(248, 180), (edition / "ZNAK.BMP").string());
        gen::SaveBmp(DrawStudioLogo(140, 90), (common / "LOGO_fesk.BMP").string());
        gen::SaveBmp(DrawProgramLogo(120, 80), (common / "LOGO.BMP").string());
    });
}
