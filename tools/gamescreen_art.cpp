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
constexpr Rgb EnemyPlate{190, 172, 160};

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

gen::Image SideBackground(int w, int h) {
    return Render(w, h, [w, h](cairo_t* cr) {
        PaintPlate(cr, w, h, Steel, 11, 0.16);
        Bevel(cr, 0, 0, w, h, 3, true);
        // Plate seams, and a vertical one beside the buttons.
        for (int y = 210; y < h - 20; y += 230) Seam(cr, 0, w, y, Steel);
        cairo_set_line_width(cr, 2);
        Color(cr, SteelDark, 0.85);
        cairo_move_to(cr, 209, 0);
        cairo_line_to(cr, 209, h);
        cairo_stroke(cr);
        RivetRow(cr, 216, 10, 216, h - 10, 24, Steel);
        // The instruments in the part of the column that shows beside the panels.
        const double gx = std::min(w - 20.0, 240.0);
        Gauge(cr, gx, 30, h - 40);
        if (w >= 380) {
            CompassRose(cr, 318, 118, 70);
            CompassRose(cr, 318, h * 0.62, 52);
            Bevel(cr, 262, 250, 112, std::max(60.0, h * 0.62 - 330), 2, false);
        }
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

// The background of one side's part of the unit panel, laid out under what the panel draws: the
// name plate behind the type and unit names (the flag sits right of it), the bay of the picture
// and the attack and technology icons, the bar rows with their labels, and the dark screen
// behind the 7 x 7 radar grid (x 150..205, y 72..128). The player's picture holds the upper part
// and, from y 129, the empty lower part the computer's unit is drawn over.
gen::Image PanelMask(int w, int h, Rgb base, std::uint32_t seed, bool twoParts) {
    return Render(w, h, [=](cairo_t* cr) {
        PaintPlate(cr, w, h, base, seed, 0.06);
        Bevel(cr, 0, 0, w, h, 2, true);
        auto part = [&](double top) {
            Recess(cr, 1, top + 1, 149, 33, gen::Shade(base, 0.86), 0.9);   // names
            Recess(cr, 1, top + 35, 149, 35, gen::Shade(base, 0.92), 0.8);  // picture and icons
            Recess(cr, 1, top + 68, 148, 60, gen::Shade(base, 0.9), 0.85);  // bar rows
            // Faint rules between the four bar rows.
            cairo_set_line_width(cr, 1);
            Color(cr, gen::Shade(base, 0.7), 0.5);
            for (double y : {84.5, 99.5, 114.5}) {
                cairo_move_to(cr, 3, top + y);
                cairo_line_to(cr, 147, top + y);
                cairo_stroke(cr);
            }
            Recess(cr, 149, top + 70, w - 149, 59, Rgb{14, 26, 52}, 1.0);  // radar screen
        };
        part(0);
        if (twoParts) {
            // The groove between the own part and the lower part, which shows a blank plate
            // until a computer unit is under the mouse.
            Color(cr, gen::Shade(base, 0.55), 1);
            cairo_rectangle(cr, 2, 128, w - 4, 1);
            cairo_fill(cr);
            Recess(cr, 6, 136, w - 12, h - 148, gen::Shade(base, 0.94), 0.6);
        }
        for (double x : {5.0, w - 5.0})
            for (double y : {5.0, h - 5.0}) Rivet(cr, x, y, 2, base);
    });
}

gen::Image LabelBox(int w, int h) {
    return Render(w, h, [w, h](cairo_t* cr) {
        PaintPlate(cr, w, h, gen::Shade(Steel, 0.9), 23, 0.14);
        Bevel(cr, 0, 0, w, h, 3, true);
        // A recessed chart table with a faint grid under the quick-help label.
        const double iw = std::min(w - 16.0, 262.0);
        Color(cr, Rgb{22, 44, 78});
        cairo_rectangle(cr, 8, 34, iw, h - 44);
        cairo_fill(cr);
        cairo_set_line_width(cr, 1);
        Color(cr, Rgb{70, 110, 160}, 0.35);
        for (double x = 8; x < 8 + iw; x += 16) {
            cairo_move_to(cr, x + 0.5, 34);
            cairo_line_to(cr, x + 0.5, h - 10);
            cairo_stroke(cr);
        }
        for (double y = 34; y < h - 10; y += 16) {
            cairo_move_to(cr, 8, y + 0.5);
            cairo_line_to(cr, 8 + iw, y + 0.5);
            cairo_stroke(cr);
        }
        CompassRose(cr, 8 + iw / 2, 34 + std::min(110.0, (h - 44) / 2.0), 46);
        Bevel(cr, 8, 34, iw, h - 44, 2, false);
        RivetRow(cr, 8, 24, 8 + iw, 24, 20, Steel);
    });
}

gen::Image LabelStrip(int w, int h) {
    return Render(w, h, [w, h](cairo_t* cr) {
        PaintPlate(cr, w, h, Steel, 31, 0.14);
        Bevel(cr, 0, 0, w, h, 3, true);
        // A brass rail, then a row of ship profiles as on a recognition chart.
        Color(cr, Brass, 0.7);
        cairo_rectangle(cr, 6, 6, w - 12, 2);
        cairo_fill(cr);
        const double water = h - 16;
        Color(cr, Rgb{30, 70, 120}, 0.9);
        cairo_rectangle(cr, 6, water, w - 12, 8);
        cairo_fill(cr);
        const Rgb silhouette = gen::Shade(SteelDark, 0.8);
        double x = 24;
        for (int i = 0; x < w - 120; ++i) {
            const int kind = i % 3;
            const double len = kind == 1 ? 150 : kind == 2 ? 170 : 110;
            ShipProfile(cr, x, water + 1, len, kind, silhouette);
            x += len + 60;
        }
        RivetRow(cr, 10, h - 5, w - 10, h - 5, 26, Steel);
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
        Save(PanelMask(205, 285, PlayerPlate, 41, true), meni / "maska.BMP");
        Save(PanelMask(205, 156, EnemyPlate, 43, false), meni / "maska2.BMP");
        Save(LabelBox(400, 483), meni / "label1024.BMP");
        Save(MessagePanel(425, 297), meni / "MessagePanel.bmp");
        Save(LabelStrip(1401, 67), poz / "FlipLabelDownShip.bmp");
        Save(SideBackground(400, 1080), poz / "Backg-Right-1080.bmp");
        const gen::Image b900 = SideBackground(400, 900);
        Save(b900, poz / "Backg-Right-900.bmp");
        Save(b900, poz / "Backg-Right-900jy.bmp");
        Save(SideBackground(265, 768), poz / "Backg-Right-768-1024.bmp");
        Save(SideBackground(400, 768), poz / "Backg-Right-768-1366.bmp");
    });
}
