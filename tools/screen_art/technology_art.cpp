// The picture behind the technology centre: a riveted steel bulkhead of a naval design office,
// a dark recess for the list of technologies, a blueprint board for the details panel with a
// faint hull plan on it, a drawing-table strip under the buttons with a ship's side elevation in
// dimension lines, and a brass plate under the legend. Drawn antialiased with cairo.
//   gen_technology_art <marvesh data folder>
#include <cairo.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/jpeg_writer.h"
#include "tools/content_gen/noise.h"

namespace fs = std::filesystem;
using gen::Rgb;

namespace {

constexpr int PictureW = 800, PictureH = 600;
constexpr Rgb Steel{58, 66, 76};
constexpr Rgb SteelDark{30, 35, 42};
constexpr Rgb Brass{196, 160, 84};
constexpr Rgb Blueprint{18, 44, 92};
constexpr Rgb BlueprintLine{120, 170, 230};
constexpr Rgb Recess{8, 12, 20};

// The places the screen puts its grid, details panel, legend and buttons on.
constexpr int GridX = 20, GridY = 50, GridW = 450, GridH = 240;
constexpr int PanelX = 484, PanelY = 48, PanelW = 305, PanelH = 450;
constexpr int LegendX = 270, LegendY = 300, LegendW = 160, LegendH = 45;
constexpr int ButtonsY = 346, ButtonsH = 120;

void Color(cairo_t* cr, Rgb c, double a = 1.0) { gen::SetColor(cr, c, a); }

// Brushed steel: noise stretched along x, with faint horizontal plate seams.
void SteelPlate(cairo_t* cr, int x0, int y0, int w, int h, Rgb base, std::uint32_t seed) {
    gen::PaintPixels(cr, x0, y0, w, h, [&](int x, int y) {
        const double n = gen::PeriodicFbm(x / 220.0, y / 10.0, 4, 4, seed);
        const double grain = gen::Hash01(std::uint32_t(x), std::uint32_t(y), seed + 7);
        return gen::Shade(base, 1.0 + 0.16 * ((n - 0.5) * 1.6 + (grain - 0.5) * 0.3));
    });
}

void Rivets(cairo_t* cr, double x0, double y0, double x1, double y1, double pitch) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const int n = std::max(1, static_cast<int>(length / pitch));
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        gen::Rivet(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 2.2, Steel, 1.6);
    }
}

// A sunken frame around a rectangle, in the bulkhead's shades.
void Sunken(cairo_t* cr, double x, double y, double w, double h, double width) {
    gen::Bevel(cr, x - width, y - width, w + 2 * width, h + 2 * width, width, gen::Shade(Steel, 0.45),
               gen::Shade(Steel, 1.5));
}

void BlueprintGrid(cairo_t* cr, double x0, double y0, double w, double h, double pitch) {
    cairo_set_line_width(cr, 1);
    for (int pass = 0; pass < 2; ++pass) {
        const double step = pass == 0 ? pitch / 5 : pitch;
        Color(cr, BlueprintLine, pass == 0 ? 0.07 : 0.16);
        for (double x = x0 + step; x < x0 + w; x += step) {
            cairo_move_to(cr, std::floor(x) + 0.5, y0);
            cairo_line_to(cr, std::floor(x) + 0.5, y0 + h);
        }
        for (double y = y0 + step; y < y0 + h; y += step) {
            cairo_move_to(cr, x0, std::floor(y) + 0.5);
            cairo_line_to(cr, x0 + w, std::floor(y) + 0.5);
        }
        cairo_stroke(cr);
    }
}

// A warship seen from above, bow up, as the hull plan of a blueprint: outline, centre line,
// frame stations, turrets and the superstructure.
void HullPlan(cairo_t* cr, double cx, double top, double length, double beam, double alpha) {
    const double bottom = top + length, half = beam / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + half * 0.7, top + length * 0.12, cx + half, top + length * 0.3, cx + half,
                   top + length * 0.45);
    cairo_line_to(cr, cx + half, top + length * 0.8);
    cairo_curve_to(cr, cx + half, top + length * 0.93, cx + half * 0.6, bottom, cx, bottom);
    cairo_curve_to(cr, cx - half * 0.6, bottom, cx - half, top + length * 0.93, cx - half, top + length * 0.8);
    cairo_line_to(cr, cx - half, top + length * 0.45);
    cairo_curve_to(cr, cx - half, top + length * 0.3, cx - half * 0.7, top + length * 0.12, cx, top);
    cairo_close_path(cr);
    Color(cr, BlueprintLine, alpha);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Centre line, dashed, and frame stations.
    const double dash[] = {9, 4, 2, 4};
    cairo_set_dash(cr, dash, 4, 0);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, cx, top - 12);
    cairo_line_to(cr, cx, bottom + 12);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    Color(cr, BlueprintLine, alpha * 0.55);
    for (int k = 1; k < 10; ++k) {
        const double y = top + length * k / 10.0;
        cairo_move_to(cr, cx - half - 6, y);
        cairo_line_to(cr, cx - half + 4, y);
        cairo_move_to(cr, cx + half - 4, y);
        cairo_line_to(cr, cx + half + 6, y);
    }
    cairo_stroke(cr);
    // Turrets fore and aft with their barrels, and the bridge between them.
    Color(cr, BlueprintLine, alpha);
    cairo_set_line_width(cr, 1.3);
    for (double t : {0.24, 0.34, 0.76}) {
        const double y = top + length * t;
        const double r = beam * 0.2;
        const double dir = t < 0.5 ? -1 : 1;
        cairo_arc(cr, cx, y, r, 0, 2 * M_PI);
        cairo_stroke(cr);
        for (double dx : {-r * 0.35, r * 0.35}) {
            cairo_move_to(cr, cx + dx, y + dir * r);
            cairo_line_to(cr, cx + dx, y + dir * (r + beam * 0.35));
        }
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, cx - beam * 0.28, top + length * 0.43, beam * 0.56, length * 0.2);
    cairo_stroke(cr);
    cairo_arc(cr, cx, top + length * 0.56, beam * 0.12, 0, 2 * M_PI);
    cairo_stroke(cr);
}

// A ship's side elevation with a dimension line under it, the drawing on the office's table.
void SideElevation(cairo_t* cr, double x0, double waterline, double length, double alpha) {
    Color(cr, BlueprintLine, alpha);
    cairo_set_line_width(cr, 1.4);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, waterline - 14);
    cairo_line_to(cr, x0 + length * 0.06, waterline + 10);
    cairo_line_to(cr, x0 + length * 0.95, waterline + 10);
    cairo_curve_to(cr, x0 + length * 0.99, waterline + 6, x0 + length, waterline - 4, x0 + length, waterline - 10);
    cairo_line_to(cr, x0, waterline - 14);
    cairo_close_path(cr);
    cairo_stroke(cr);
    // Superstructure, funnel, mast and the turrets.
    cairo_rectangle(cr, x0 + length * 0.4, waterline - 34, length * 0.16, 20);
    cairo_rectangle(cr, x0 + length * 0.45, waterline - 52, length * 0.06, 18);
    cairo_stroke(cr);
    cairo_move_to(cr, x0 + length * 0.42, waterline - 34);
    cairo_line_to(cr, x0 + length * 0.42, waterline - 66);
    cairo_stroke(cr);
    for (double t : {0.2, 0.29, 0.72}) {
        cairo_rectangle(cr, x0 + length * t - 10, waterline - 22, 20, 8);
        cairo_move_to(cr, x0 + length * t + (t < 0.5 ? -10 : 10), waterline - 19);
        cairo_line_to(cr, x0 + length * t + (t < 0.5 ? -30 : 30), waterline - 20);
    }
    cairo_stroke(cr);
    // Waterline, dashed, and the dimension line with its arrow heads.
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, x0 - 14, waterline);
    cairo_line_to(cr, x0 + length + 14, waterline);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    const double dy = waterline + 26;
    cairo_move_to(cr, x0, waterline + 14);
    cairo_line_to(cr, x0, dy + 5);
    cairo_move_to(cr, x0 + length, waterline + 14);
    cairo_line_to(cr, x0 + length, dy + 5);
    cairo_move_to(cr, x0, dy);
    cairo_line_to(cr, x0 + length, dy);
    cairo_stroke(cr);
    for (double x : {x0, x0 + length}) {
        const double d = x == x0 ? 1 : -1;
        cairo_move_to(cr, x, dy);
        cairo_line_to(cr, x + 8 * d, dy - 3);
        cairo_line_to(cr, x + 8 * d, dy + 3);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// A cog of n teeth, the design office's badge.
void Cog(cairo_t* cr, double cx, double cy, double r, int n, Rgb colour, double alpha) {
    cairo_new_path(cr);
    for (int i = 0; i < 2 * n; ++i) {
        const double a0 = i * M_PI / n, a1 = (i + 1) * M_PI / n;
        const double rr = i % 2 == 0 ? r : r * 0.82;
        cairo_arc(cr, cx, cy, rr, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.4, 2 * M_PI, 0);
    Color(cr, colour, alpha);
    cairo_fill(cr);
}

gen::Image TechnologyCentre() {
    return gen::Render(PictureW, PictureH, SteelDark, [](cairo_t* cr) {
        SteelPlate(cr, 0, 0, PictureW, PictureH, Steel, 21);
        // Plate seams with their rivets.
        Color(cr, SteelDark, 0.8);
        cairo_set_line_width(cr, 2);
        for (double y : {44.0, 508.0}) {
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, PictureW, y);
        }
        cairo_move_to(cr, 478, 44);
        cairo_line_to(cr, 478, 508);
        cairo_stroke(cr);
        Rivets(cr, 8, 36, PictureW - 8, 36, 24);
        Rivets(cr, 8, 516, PictureW - 8, 516, 24);
        Rivets(cr, 8, 8, PictureW - 8, 8, 24);
        Rivets(cr, 8, PictureH - 8, PictureW - 8, PictureH - 8, 24);

        // The list's recess.
        Color(cr, Recess);
        cairo_rectangle(cr, GridX, GridY, GridW, GridH);
        cairo_fill(cr);
        Sunken(cr, GridX, GridY, GridW, GridH, 3);

        // The blueprint board of the details panel, with a hull plan in its lower half.
        gen::VerticalGradient(cr, PanelX, PanelY, PanelW, PanelH, gen::Shade(Blueprint, 1.15),
                              gen::Shade(Blueprint, 0.8));
        BlueprintGrid(cr, PanelX, PanelY, PanelW, PanelH, 50);
        HullPlan(cr, PanelX + PanelW - 60, PanelY + 150, 280, 56, 0.22);
        Sunken(cr, PanelX, PanelY, PanelW, PanelH, 3);

        // The drawing table under the buttons: a side elevation in fine lines.
        Color(cr, Blueprint, 0.55);
        cairo_rectangle(cr, GridX - 4, ButtonsY - 4, GridW + 8, ButtonsH + 8 + 40);
        cairo_fill(cr);
        BlueprintGrid(cr, GridX - 4, ButtonsY - 4, GridW + 8, ButtonsH + 48, 40);
        SideElevation(cr, GridX + 40, ButtonsY + 136, GridW - 80, 0.3);
        Sunken(cr, GridX - 4, ButtonsY - 4, GridW + 8, ButtonsH + 48, 2);

        // The brass plate under the legend and the one under the points.
        for (const auto& [x, y, w, h] :
             {std::array<double, 4>{LegendX - 6.0, LegendY - 5.0, LegendW + 12.0, LegendH + 8.0},
              std::array<double, 4>{GridX - 4.0, LegendY - 5.0, 240.0, 26.0}}) {
            Color(cr, SteelDark, 0.9);
            cairo_rectangle(cr, x, y, w, h);
            cairo_fill(cr);
            gen::Bevel(cr, x, y, w, h, 2, gen::Shade(Brass, 1.2), gen::Shade(Brass, 0.5));
        }

        // The design office's badge, right of the panel's foot.
        Cog(cr, 740, 556, 30, 12, Brass, 0.75);
        Cog(cr, 700, 572, 16, 9, gen::Shade(Brass, 0.8), 0.7);
        Color(cr, gen::Shade(Brass, 1.2), 0.5);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 484.5, 522.5, 305, 66);
        cairo_stroke(cr);
    });
}

}  // namespace

int main(int argc, char** argv) {
    return gen::RunGenerator(argc, argv, "gen_technology_art", {"<marvesh data folder>"}, [](char** args) {
        const fs::path meni2 = fs::path(args[1]) / "BMP" / "MENI2";  // the shipped edition's menu pictures
        fs::create_directories(meni2);
        gen::SaveJpeg(TechnologyCentre(), (meni2 / "ssTECH.JPG").string(), 92);
    });
}
