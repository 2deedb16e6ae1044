// The pictures of the game screen's side column: the backgrounds per display size, the unit
// panel backgrounds of both sides, the label box under the column, the strip below the map and
// the message panel's background.
// Riveted naval steel in the colours of the map art, drawn antialiased with cairo.
//   gen_gamescreen_art <marvesh data folder>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/noise.h"

namespace fs = std::filesystem;
using gen::Rgb;

namespace {

constexpr Rgb Steel{44, 58, 76};
constexpr Rgb SteelLight{92, 110, 132};
constexpr Rgb SteelDark{18, 24, 34};
constexpr Rgb Brass{196, 160, 84};
constexpr Rgb PlayerPlate{156, 174, 194};
constexpr Rgb EnemyPlate{176, 160, 160};  // steel with a red cast: the computer's side

void Color(cairo_t* cr, Rgb c, double a = 1.0) { gen::SetColor(cr, c, a); }

// Brushed plate: base colour shaded by streaky noise, long along y.
void PaintPlate(cairo_t* cr, int w, int h, Rgb base, std::uint32_t seed, double strength) {
    gen::PaintPixels(cr, 0, 0, w, h, [&](int x, int y) {
        const double streak = gen::PeriodicFbm(x / 97.0, y / 1531.0, 8, 3, seed);
        const double grain = gen::Hash01(std::uint32_t(x), std::uint32_t(y), seed + 7);
        return gen::Shade(base, 1.0 + strength * ((streak - 0.5) * 1.6 + (grain - 0.5) * 0.35));
    });
}

// A raised (or sunken) bevelled frame inside the rectangle.
void Bevel(cairo_t* cr, double x, double y, double w, double h, double width, bool raised) {
    gen::Bevel(cr, x, y, w, h, width, raised ? SteelLight : SteelDark, raised ? SteelDark : SteelLight);
}

void Rivet(cairo_t* cr, double x, double y, double r, Rgb base) { gen::Rivet(cr, x, y, r, base, 1.8); }

void RivetRow(cairo_t* cr, double x1, double y1, double x2, double y2, double pitch, Rgb base) {
    const double len = std::hypot(x2 - x1, y2 - y1);
    const int n = std::max(1, int(len / pitch));
    for (int i = 0; i <= n; ++i) Rivet(cr, x1 + (x2 - x1) * i / n, y1 + (y2 - y1) * i / n, 2.2, base);
}

// A plate seam: a dark groove with a light lip below it, and rivets along both sides.
void Seam(cairo_t* cr, double x1, double x2, double y, Rgb base) {
    cairo_set_line_width(cr, 2);
    Color(cr, SteelDark, 0.85);
    cairo_move_to(cr, x1, y);
    cairo_line_to(cr, x2, y);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    Color(cr, SteelLight, 0.6);
    cairo_move_to(cr, x1, y + 1.5);
    cairo_line_to(cr, x2, y + 1.5);
    cairo_stroke(cr);
    RivetRow(cr, x1 + 8, y - 6, x2 - 8, y - 6, 22, base);
    RivetRow(cr, x1 + 8, y + 7, x2 - 8, y + 7, 22, base);
}

// A chart compass rose, etched faintly in brass.
void CompassRose(cairo_t* cr, double cx, double cy, double r) {
    gen::CompassRose(cr, cx, cy, r, Brass, 0.55, 0.85, 0.6);
    Rivet(cr, cx, cy, 3.5, Brass);
}

// A depth gauge: a vertical scale with ticks, in brass.
void Gauge(cairo_t* cr, double x, double y1, double y2) {
    Color(cr, SteelDark, 0.8);
    cairo_rectangle(cr, x - 7, y1 - 4, 14, y2 - y1 + 8);
    cairo_fill(cr);
    Bevel(cr, x - 8, y1 - 5, 16, y2 - y1 + 10, 1.5, false);
    cairo_set_line_width(cr, 1);
    Color(cr, Brass, 0.8);
    for (double y = y1, i = 0; y <= y2; y += 8, ++i) {
        const double len = (int(i) % 5 == 0) ? 5 : 2.5;
        cairo_move_to(cr, x - len, y + 0.5);
        cairo_line_to(cr, x + len, y + 0.5);
        cairo_stroke(cr);
    }
}

// A warship in side view, for the recognition strip below the map: hull, superstructure and
// turrets, scaled to length len.
void ShipProfile(cairo_t* cr, double x, double waterline, double len, int kind, Rgb c) {
    const double h = len * 0.09;
    cairo_new_path(cr);
    cairo_move_to(cr, x, waterline - h * 0.9);
    cairo_line_to(cr, x + len * 0.06, waterline);
    cairo_line_to(cr, x + len * 0.94, waterline);
    cairo_line_to(cr, x + len, waterline - h * 1.1);
    cairo_close_path(cr);
    Color(cr, c);
    cairo_fill(cr);
    const double deck = waterline - h * 0.9;
    if (kind == 2) {  // carrier: flight deck and island
        cairo_rectangle(cr, x - len * 0.02, deck - h * 0.35, len * 1.04, h * 0.35);
        cairo_fill(cr);
        cairo_rectangle(cr, x + len * 0.62, deck - h * 1.6, len * 0.08, h * 1.3);
        cairo_fill(cr);
        return;
    }
    // superstructure and funnel
    cairo_rectangle(cr, x + len * 0.38, deck - h * 1.2, len * 0.2, h * 1.2);
    cairo_fill(cr);
    cairo_rectangle(cr, x + len * 0.44, deck - h * 2.3, len * 0.06, h * 1.2);
    cairo_fill(cr);
    cairo_rectangle(cr, x + len * 0.6, deck - h * 1.5, len * 0.05, h * 1.5);
    cairo_fill(cr);
    const int turrets = kind == 1 ? 4 : 2;
    const double at[] = {0.16, 0.28, 0.72, 0.84};
    for (int t = 0; t < turrets; ++t) {
        const double tx = x + len * (turrets == 2 ? (t == 0 ? 0.2 : 0.8) : at[t]);
        cairo_rectangle(cr, tx - len * 0.035, deck - h * 0.55, len * 0.07, h * 0.55);
        cairo_fill(cr);
        cairo_set_line_width(cr, std::max(1.0, h * 0.18));
        const double dir = tx < x + len / 2 ? -1 : 1;
        cairo_move_to(cr, tx, deck - h * 0.35);
        cairo_line_to(cr, tx + dir * len * 0.08, deck - h * 0.4);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x + len * 0.47, deck - h * 2.3);
    cairo_line_to(cr, x + len * 0.47, deck - h * 3.4);
    cairo_stroke(cr);
}

gen::Image Render(int w, int h, const std::function<void(cairo_t*)>& draw) {
    return gen::Render(w, h, SteelDark, draw);
}

// The side column's background. Only its top (down to the label box at y 597) shows, and only
// as far right as the screen reaches: the several display sizes that share one picture show
// between shownMin and shownMax of its width. The panels cover x 0..205; the instruments sit in
// the strip from the black rule at 209 to shownMin so none is cut, and the plate beyond carries
// only rivets, which read whole at any cut.
gen::Image SideBackground(int w, int h, int shownMin, int shownMax) {
    return Render(w, h, [=](cairo_t* cr) {
        constexpr double Shown = 597;  // the label box covers the column below this
        PaintPlate(cr, w, h, Steel, 11, 0.16);
        Bevel(cr, 0, 0, w, h, 3, true);
        for (int y = 210; y < h - 20; y += 230) Seam(cr, 0, 209, y, Steel);
        // The instrument strip, framed in its own sunken plate.
        const double sx = 212, sw = shownMin - sx - 3;
        Color(cr, gen::Shade(Steel, 0.82), 1);
        cairo_rectangle(cr, sx, 3, sw, Shown - 6);
        cairo_fill(cr);
        Bevel(cr, sx, 3, sw, Shown - 6, 2, false);
        const double cx = sx + sw / 2;
        if (sw >= 120) {
            // Wide: two chart roses and a depth gauge between them.
            const double r = std::min(70.0, sw / 2 - 10);
            CompassRose(cr, cx, 18 + r, r);
            CompassRose(cr, cx, Shown - 18 - r, r);
            Gauge(cr, cx, 36 + 2 * r + 12, Shown - 36 - 2 * r - 12);
        } else if (sw >= 60) {
            // Middling: two small roses at the ends and a gauge down the middle.
            const double r = sw / 2 - 6;
            CompassRose(cr, cx, 10 + r, r);
            CompassRose(cr, cx, Shown - 10 - r, r);
            Gauge(cr, cx, 24 + 2 * r, Shown - 24 - 2 * r);
        } else {
            // Narrow: one gauge the height of the strip.
            Gauge(cr, cx, 24, Shown - 24);
        }
        // The plate beyond the narrowest screen: rivet rows only.
        for (double x = shownMin + 8; x < std::max<double>(shownMax, shownMin + 8) + 1; x += 16)
            RivetRow(cr, x, 12, x, h - 12, 24, Steel);
        RivetRow(cr, 6, 6, w - 6, 6, 24, Steel);
        RivetRow(cr, 6, h - 6, w - 6, h - 6, 24, Steel);
    });
}

// A sunken panel: a darker fill inside a thin inverted bevel.
void Recess(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double alpha) {
    Color(cr, fill, alpha);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    Bevel(cr, x, y, w, h, 1, false);
}

// One side's part of the unit panel, laid out under what the panel draws: the name plate behind
// the type and unit names (the flag sits right of it), the bay of the picture and the attack and
// technology icons, the bar rows with their labels and scale ticks, and the radar screen behind
// the 7 x 7 grid (x 150..205, y 72..128) with its range rings. With no unit drawn over it the
// part reads as an instrument waiting for a contact.
void PanelPart(cairo_t* cr, double w, double top, Rgb base, std::uint32_t seed) {
    PaintPlate(cr, int(w), int(top + 129), base, seed, 0.06);
    Recess(cr, 1, top + 1, 149, 33, gen::Shade(base, 0.86), 0.9);   // names
    Recess(cr, 1, top + 35, 149, 35, gen::Shade(base, 0.92), 0.8);  // picture and icons
    Recess(cr, 1, top + 68, 148, 60, gen::Shade(base, 0.9), 0.85);  // bar rows
    cairo_set_line_width(cr, 1);
    Color(cr, gen::Shade(base, 0.7), 0.5);
    for (double y : {84.5, 99.5, 114.5}) {
        cairo_move_to(cr, 3, top + y);
        cairo_line_to(cr, 147, top + y);
        cairo_stroke(cr);
    }
    // Scale ticks under the thirteen blocks of each bar row.
    Color(cr, gen::Shade(base, 0.62), 0.7);
    for (int k = 0; k < 3; ++k)
        for (int j = 1; j <= 13; ++j) {
            const double x = 7 * j + 55.5, y = top + 75 + 15 * k + 9;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 2);
            cairo_stroke(cr);
        }
    Recess(cr, 149, top + 70, w - 149, 59, Rgb{14, 26, 52}, 1.0);  // radar screen
    const double cx = 178, cy = top + 100;
    Color(cr, Rgb{60, 150, 120}, 0.55);
    for (double r : {8.0, 16.0, 24.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 151, cy + 0.5);
    cairo_line_to(cr, w - 2, cy + 0.5);
    cairo_move_to(cr, cx + 0.5, top + 72);
    cairo_line_to(cr, cx + 0.5, top + 127);
    cairo_stroke(cr);
}

// The player's picture holds the own part above and, from y 129, the computer's part as it looks
// with no unit under the mouse; the computer's picture is that part alone, so clearing the lower
// part after a sinking shows the same idle panel.
gen::Image PanelMask(int w, int h, bool twoParts) {
    return Render(w, h, [=](cairo_t* cr) {
        if (twoParts) {
            PanelPart(cr, w, 0, PlayerPlate, 41);
            cairo_save(cr);
            cairo_translate(cr, 0, 129);
            PanelPart(cr, w, 0, EnemyPlate, 43);
            // The lower part's plate runs to the picture's foot.
            gen::PaintPixels(cr, 0, 129, w, h - 258, [](int x, int y) {
                return gen::Shade(EnemyPlate, 1.0 + 0.06 * (gen::Hash01(std::uint32_t(x), std::uint32_t(y), 44) - 0.5));
            });
            cairo_restore(cr);
            Color(cr, gen::Shade(PlayerPlate, 0.55), 1);
            cairo_rectangle(cr, 2, 128, w - 4, 1);
            cairo_fill(cr);
        } else {
            PanelPart(cr, w, 0, EnemyPlate, 43);
            gen::PaintPixels(cr, 0, 129, w, h - 129, [](int x, int y) {
                return gen::Shade(EnemyPlate, 1.0 + 0.06 * (gen::Hash01(std::uint32_t(x), std::uint32_t(y), 44) - 0.5));
            });
        }
        Bevel(cr, 0, 0, w, h, 2, true);
        for (double x : {5.0, w - 5.0})
            for (double y : {5.0, h - 5.0}) Rivet(cr, x, y, 2, PlayerPlate);
    });
}

// A ship's chronometer: a brass-ringed dial with hour ticks and two hands.
void Chronometer(cairo_t* cr, double cx, double cy, double r) {
    Color(cr, Rgb{226, 218, 196});
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_line_width(cr, 3);
    Color(cr, Brass);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    Color(cr, SteelDark);
    for (int i = 0; i < 60; ++i) {
        const double a = i * M_PI / 30, in = i % 5 == 0 ? r * 0.78 : r * 0.88;
        cairo_set_line_width(cr, i % 5 == 0 ? 2 : 1);
        cairo_move_to(cr, cx + std::sin(a) * in, cy - std::cos(a) * in);
        cairo_line_to(cr, cx + std::sin(a) * r * 0.94, cy - std::cos(a) * r * 0.94);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::sin(5.2) * r * 0.5, cy - std::cos(5.2) * r * 0.5);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::sin(1.9) * r * 0.75, cy - std::cos(1.9) * r * 0.75);
    cairo_stroke(cr);
    Rivet(cr, cx, cy, 3, Brass);
}

// A recessed tide table: a brass scale and a day of tide drawn across it.
void TideTable(cairo_t* cr, double x, double y, double w, double h) {
    Recess(cr, x, y, w, h, Rgb{22, 44, 78}, 1.0);
    cairo_set_line_width(cr, 1);
    Color(cr, Brass, 0.55);
    for (double ty = y + 12; ty < y + h - 6; ty += 14) {
        cairo_move_to(cr, x + 6, ty + 0.5);
        cairo_line_to(cr, x + w - 6, ty + 0.5);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 2);
    Color(cr, Rgb{120, 190, 220}, 0.9);
    for (double tx = x + 6; tx <= x + w - 6; tx += 2) {
        const double ty = y + h / 2 + std::sin((tx - x) / w * 4 * M_PI) * (h / 2 - 14);
        if (tx == x + 6)
            cairo_move_to(cr, tx, ty);
        else
            cairo_line_to(cr, tx, ty);
    }
    cairo_stroke(cr);
}

// The box under the side column, from y 597. The display sizes show from 254 to 398 of its width
// and from 123 (1280 x 720) to all 483 of its height, so each of its instruments fits one of
// the heights shown: the chart table under the quick-help label fits the lowest, a chronometer
// the 303 rows of a 900 high screen (below the 171 of a 768 high one), a tide table the 453 of a 1050 high one. The
// label itself sits in a green slot at (1, 11). Right of the narrowest width lie rivet rows only.
gen::Image LabelBox(int w, int h, int shownWidth) {
    return Render(w, h, [=](cairo_t* cr) {
        PaintPlate(cr, w, h, gen::Shade(Steel, 0.9), 23, 0.14);
        Bevel(cr, 0, 0, w, h, 3, true);
        // The slot of the quick-help label.
        Color(cr, Rgb{18, 70, 36});
        cairo_rectangle(cr, 0, 9, 100, 20);
        cairo_fill(cr);
        Bevel(cr, 0, 9, 100, 20, 1.5, false);
        RivetRow(cr, 112, 19, shownWidth - 10, 19, 20, Steel);
        // A recessed chart table with a faint grid and a compass rose, inside the lowest height.
        const double tx = 8, ty = 34, tw = shownWidth - 16, th = 123 - 8 - ty;
        Color(cr, Rgb{22, 44, 78});
        cairo_rectangle(cr, tx, ty, tw, th);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1);
        Color(cr, Rgb{70, 110, 160}, 0.35);
        for (double x = tx + 8; x < tx + tw; x += 16) {
            cairo_move_to(cr, x + 0.5, ty);
            cairo_line_to(cr, x + 0.5, ty + th);
            cairo_stroke(cr);
        }
        for (double y = ty + 8; y < ty + th; y += 16) {
            cairo_move_to(cr, tx, y + 0.5);
            cairo_line_to(cr, tx + tw, y + 0.5);
            cairo_stroke(cr);
        }
        CompassRose(cr, tx + tw / 2, ty + th / 2, th / 2 - 6);
        Bevel(cr, tx, ty, tw, th, 2, false);
        Seam(cr, 0, w, 146, Steel);
        // The chronometer plate, rows 180..293, below what a 768 high screen shows.
        Recess(cr, 8, 180, tw, 113, gen::Shade(Steel, 0.8), 1.0);
        Chronometer(cr, 8 + tw * 0.3, 236, 46);
        Gauge(cr, 8 + tw * 0.78, 194, 278);
        Seam(cr, 0, w, 308, Steel);
        // The tide table, rows 330..443.
        TideTable(cr, 8, 330, tw, 113);
        for (double y : {462.0}) Seam(cr, 0, w, y, Steel);
        // The plate beside them, for the wider screens.
        cairo_set_line_width(cr, 2);
        Color(cr, SteelDark, 0.85);
        cairo_move_to(cr, shownWidth + 1, 30);
        cairo_line_to(cr, shownWidth + 1, h - 3);
        cairo_stroke(cr);
        for (double x = shownWidth + 12; x < w - 4; x += 16) RivetRow(cr, x, 40, x, h - 12, 24, Steel);
    });
}

// The strip below the map: a recognition chart of ship profiles on a brass-railed plate. It
// repeats every StripPeriod pixels and has no end frame, so the game screen lays a second copy
// beside it on maps wider than the picture without a visible joint.
constexpr int StripPeriod = 610;

gen::Image LabelStrip(int w, int h) {
    return Render(w, h, [w, h](cairo_t* cr) {
        gen::PaintPixels(cr, 0, 0, w, h, [&](int x, int y) {
            const int px = x % StripPeriod;
            const double streak = gen::PeriodicFbm(px / (StripPeriod / 8.0), y / 1531.0, 8, 3, 31);
            const double grain = gen::Hash01(std::uint32_t(px), std::uint32_t(y), 38);
            return gen::Shade(Steel, 1.0 + 0.14 * ((streak - 0.5) * 1.6 + (grain - 0.5) * 0.35));
        });
        // Top and bottom edges only: the strip continues past either end.
        cairo_set_line_width(cr, 3);
        Color(cr, SteelLight, 0.9);
        cairo_move_to(cr, 0, 1.5);
        cairo_line_to(cr, w, 1.5);
        cairo_stroke(cr);
        Color(cr, SteelDark, 0.9);
        cairo_move_to(cr, 0, h - 1.5);
        cairo_line_to(cr, w, h - 1.5);
        cairo_stroke(cr);
        Color(cr, Brass, 0.7);
        cairo_rectangle(cr, 0, 6, w, 2);
        cairo_fill(cr);
        const double water = h - 16;
        Color(cr, Rgb{30, 70, 120}, 0.9);
        cairo_rectangle(cr, 0, water, w, 8);
        cairo_fill(cr);
        const Rgb silhouette = gen::Shade(SteelDark, 0.8);
        const double lens[] = {110, 150, 170};
        for (double base = 0; base < w; base += StripPeriod) {
            double x = base + 24;
            for (int kind = 0; kind < 3; ++kind) {
                ShipProfile(cr, x, water + 1, lens[kind], kind, silhouette);
                x += lens[kind] + 60;
            }
        }
        for (double x = 10; x < w; x += StripPeriod / 25.0) Rivet(cr, x, h - 5, 2.2, Steel);
    });
}

// The message panel over the map: a light plate, so the red and navy report lines read well, with
// a brass rule under the title and flag and a recessed band behind the report lines.
gen::Image MessagePanel(int w, int h) {
    return Render(w, h, [w, h](cairo_t* cr) {
        const Rgb plate{204, 210, 218};
        PaintPlate(cr, w, h, plate, 53, 0.05);
        Bevel(cr, 0, 0, w, h, 3, true);
        Color(cr, Brass, 0.8);
        cairo_rectangle(cr, 10, 62, w - 20, 2);
        cairo_fill(cr);
        Color(cr, gen::Shade(plate, 1.06), 1);
        cairo_rectangle(cr, 14, 146, w - 28, 74);
        cairo_fill(cr);
        Bevel(cr, 14, 146, w - 28, 74, 1, false);
        Color(cr, Brass, 0.8);
        cairo_rectangle(cr, 10, 256, w - 20, 2);
        cairo_fill(cr);
        for (double x : {8.0, w - 8.0})
            for (double y : {8.0, h - 8.0}) Rivet(cr, x, y, 2.5, plate);
    });
}

void Save(const gen::Image& img, const fs::path& path) {
    fs::create_directories(path.parent_path());
    gen::SaveBmp(img, path.string());
}

}  // namespace

int main(int argc, char** argv) {
    return gen::RunGenerator(argc, argv, "gen_gamescreen_art", {"<marvesh data folder>"}, [](char** args) {
        const fs::path meni = fs::path(args[1]) / "BMP" / "MENI";
        const fs::path poz = meni / "map-poz";
        Save(PanelMask(205, 285, true), meni / "maska.BMP");
        Save(PanelMask(205, 156, false), meni / "maska2.BMP");
        // The narrowest screen showing the label box is 254 pixels wide right of its map.
        Save(LabelBox(400, 483, 254), meni / "label1024.BMP");
        Save(MessagePanel(425, 297), meni / "MessagePanel.bmp");
        Save(LabelStrip(1401, 67), poz / "FlipLabelDownShip.bmp");
        // Each background for the widths its display sizes show right of the map: 1080 at 1920 x
        // 1080 (382) and 1680 x 1050 (398); 900 at 1440 x 900 (286) and 1600 x 900 (318); 768 at
        // 1024 x 768 (254); the rest at 1280, 1360 and 1366 wide (254 to 276).
        Save(SideBackground(400, 1080, 382, 398), poz / "Backg-Right-1080.bmp");
        const gen::Image b900 = SideBackground(400, 900, 286, 318);
        Save(b900, poz / "Backg-Right-900.bmp");
        Save(b900, poz / "Backg-Right-900jy.bmp");
        Save(SideBackground(265, 768, 254, 254), poz / "Backg-Right-768-1024.bmp");
        Save(SideBackground(400, 768, 254, 276), poz / "Backg-Right-768-1366.bmp");
    });
}
