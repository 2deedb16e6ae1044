// The picture behind the headquarters (and the other screens drawn over it): an operations room
// wall of panelled wood with a cream title plate, a steel status board ruled in the rows the
// order of battle is written in, a paper strip for its column headers, and a sea chart pinned
// beside it where the buttons stand. Drawn antialiased with cairo in the colours of the map art.
//   gen_hq_art <marvesh data folder>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/noise.h"

namespace fs = std::filesystem;
using gen::Rgb;

namespace {

constexpr int W = 800, H = 600;

constexpr Rgb Brass{196, 160, 84};
constexpr Rgb Wood{92, 56, 30};
constexpr Rgb WoodDark{52, 30, 16};
constexpr Rgb Cream{228, 216, 182};
constexpr Rgb Steel{128, 140, 152};
constexpr Rgb SteelLine{88, 98, 110};
constexpr Rgb Tape{216, 220, 222};
constexpr Rgb PaperSea{196, 212, 218};
constexpr Rgb PaperLand{206, 186, 140};
constexpr Rgb Ink{96, 120, 146};

// The order of battle's rows: the first at 72, one every 25 pixels, 21 to a column; the second
// column begins 300 pixels to the right of the first.
constexpr int FirstRow = 72, RowPitch = 25, Rows = 21;
constexpr double BoardX = 6, BoardY = 50, BoardW = 598, BoardH = 546;
constexpr double ChartX = 610, ChartY = 50, ChartW = 184, ChartH = 546;

void Color(cairo_t* cr, Rgb c, double a = 1.0) { gen::SetColor(cr, c, a); }

// A textured fill: the base colour shaded by noise, stretched along x by sx and along y by sy.
void Texture(cairo_t* cr, int x0, int y0, int w, int h, Rgb base, std::uint32_t seed, double strength, double sx,
             double sy) {
    gen::PaintPixels(cr, x0, y0, w, h, [&](int x, int y) {
        const double n = gen::PeriodicFbm(x / sx, y / sy, 4, 4, seed);
        const double grain = gen::Hash01(std::uint32_t(x), std::uint32_t(y), seed + 3);
        return gen::Shade(base, 1.0 + strength * ((n - 0.5) * 1.5 + (grain - 0.5) * 0.25));
    });
}

void Rivet(cairo_t* cr, double x, double y, double r) { gen::Rivet(cr, x, y, r, Brass, 1.7); }

// A soft shadow under a pinned or mounted sheet.
void DropShadow(cairo_t* cr, double x, double y, double w, double h) {
    Color(cr, Rgb{0, 0, 0}, 0.35);
    cairo_rectangle(cr, x + 5, y + 6, w, h);
    cairo_fill(cr);
}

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

void PanelledWall(cairo_t* cr) {
    Texture(cr, 0, 0, W, H, Wood, 71, 0.24, 380, 20);
    cairo_set_line_width(cr, 3);
    for (int x = 0; x < W; x += 160) {
        Color(cr, WoodDark, 0.8);
        cairo_move_to(cr, x + 1.5, 0);
        cairo_line_to(cr, x + 1.5, H);
        cairo_stroke(cr);
    }
}

// The cream plate along the top that the title, the flag and the status line stand on.
void TitlePlate(cairo_t* cr) {
    DropShadow(cr, 6, 4, 598, 42);
    Texture(cr, 6, 4, 598, 42, Cream, 73, 0.06, 160, 60);
    gen::Bevel(cr, 6, 4, 598, 42, 2, gen::Shade(Cream, 1.08), gen::Shade(Cream, 0.62));
    for (double x : {14.0, 596.0}) Rivet(cr, x, 25, 3);
}

// The steel board of the order of battle: a light tape for the headers, then one faint rule
// under every row of both columns and a seam between the columns.
void StatusBoard(cairo_t* cr) {
    DropShadow(cr, BoardX, BoardY, BoardW, BoardH);
    Texture(cr, int(BoardX), int(BoardY), int(BoardW), int(BoardH), Steel, 79, 0.07, 420, 90);
    Texture(cr, int(BoardX) + 4, int(BoardY) + 3, int(BoardW) - 8, 17, Tape, 83, 0.05, 90, 40);
    cairo_set_line_width(cr, 1);
    Color(cr, SteelLine, 0.55);
    for (int r = 1; r <= Rows; ++r) {
        const double y = FirstRow + RowPitch * r - 1.5;
        cairo_move_to(cr, BoardX + 4, y);
        cairo_line_to(cr, BoardX + BoardW - 4, y);
    }
    cairo_stroke(cr);
    // The seam between the two columns, pressed into the plate.
    Color(cr, gen::Shade(Steel, 0.7), 0.6);
    cairo_move_to(cr, 303.5, BoardY + 22);
    cairo_line_to(cr, 303.5, BoardY + BoardH - 4);
    cairo_stroke(cr);
    Color(cr, gen::Shade(Steel, 1.2), 0.5);
    cairo_move_to(cr, 306.5, BoardY + 22);
    cairo_line_to(cr, 306.5, BoardY + BoardH - 4);
    cairo_stroke(cr);
    gen::Bevel(cr, BoardX, BoardY, BoardW, BoardH, 3, gen::Shade(Steel, 1.25), gen::Shade(Steel, 0.5));
    for (double x : {BoardX + 9, BoardX + BoardW - 9})
        for (double y : {BoardY + 30, BoardY + BoardH - 9}) Rivet(cr, x, y, 2.5);
}

// The sea chart pinned where the buttons stand: light paper, a grid, a few islands, a pencilled
// course and a compass rose between the two groups of buttons.
void PinnedChart(cairo_t* cr) {
    DropShadow(cr, ChartX, ChartY, ChartW, ChartH);
    Texture(cr, int(ChartX), int(ChartY), int(ChartW), int(ChartH), PaperSea, 89, 0.06, 200, 200);
    cairo_set_line_width(cr, 1);
    Color(cr, Ink, 0.3);
    for (double x = ChartX + 23; x < ChartX + ChartW; x += 46) {
        cairo_move_to(cr, std::floor(x) + 0.5, ChartY);
        cairo_line_to(cr, std::floor(x) + 0.5, ChartY + ChartH);
    }
    for (double y = ChartY + 23; y < ChartY + ChartH; y += 46) {
        cairo_move_to(cr, ChartX, std::floor(y) + 0.5);
        cairo_line_to(cr, ChartX + ChartW, std::floor(y) + 0.5);
    }
    cairo_stroke(cr);
    const double isles[][3] = {{650, 120, 16}, {760, 210, 22}, {640, 470, 14}, {744, 560, 18}, {700, 300, 9}};
    std::uint32_t seed = 91;
    for (const auto& i : isles) {
        Island(cr, i[0], i[1], i[2], seed++);
        Color(cr, PaperLand, 0.7);
        cairo_fill_preserve(cr);
        Color(cr, Rgb{130, 100, 60}, 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    gen::CompassRose(cr, ChartX + ChartW / 2, 372, 52, Rgb{120, 96, 60}, 0.35, 0.45, 0.3);
    const double dash[] = {6, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.5);
    Color(cr, Rgb{170, 40, 40}, 0.35);
    cairo_move_to(cr, 630, 590);
    cairo_curve_to(cr, 700, 520, 640, 420, 780, 330);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    gen::Bevel(cr, ChartX, ChartY, ChartW, ChartH, 2, gen::Shade(PaperSea, 1.08), gen::Shade(PaperSea, 0.6));
    for (double x : {ChartX + 8, ChartX + ChartW - 8}) Rivet(cr, x, ChartY + 8, 4);
}

// A brass plaque over the chart, engraved with lines, with a small anchor.
void Plaque(cairo_t* cr) {
    const double x = 610, y = 6, w = 184, h = 38;
    DropShadow(cr, x, y, w, h);
    Texture(cr, int(x), int(y), int(w), int(h), Brass, 97, 0.1, 200, 30);
    gen::Bevel(cr, x, y, w, h, 2, gen::Shade(Brass, 1.25), gen::Shade(Brass, 0.5));
    const double ax = x + w / 2, ay = y + h / 2;
    Color(cr, gen::Shade(Brass, 0.45), 0.9);
    cairo_set_line_width(cr, 2);
    cairo_arc(cr, ax, ay - 10, 3, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, ax, ay - 7);
    cairo_line_to(cr, ax, ay + 11);
    cairo_move_to(cr, ax - 7, ay - 3);
    cairo_line_to(cr, ax + 7, ay - 3);
    cairo_stroke(cr);
    cairo_arc(cr, ax, ay + 1, 10, M_PI * 0.15, M_PI * 0.85);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1);
    for (double lx : {x + 14, ax + 20}) {
        cairo_move_to(cr, lx, ay - 0.5);
        cairo_line_to(cr, lx + 58, ay - 0.5);
        cairo_move_to(cr, lx + 8, ay + 5.5);
        cairo_line_to(cr, lx + 50, ay + 5.5);
    }
    cairo_stroke(cr);
    for (double rx : {x + 6, x + w - 6}) Rivet(cr, rx, ay, 2);
}

gen::Image Headquarters() {
    return gen::Render(W, H, Wood, [](cairo_t* cr) {
        PanelledWall(cr);
        TitlePlate(cr);
        StatusBoard(cr);
        PinnedChart(cr);
        Plaque(cr);
    });
}

}  // namespace

int main(int argc, char** argv) {
    return gen::RunGenerator(argc, argv, "gen_hq_art", {"<marvesh data folder>"}, [](char** args) {
        const fs::path meni2 = fs::path(args[1]) / "BMP" / "MENI2";  // the shipped edition's menu pictures
        fs::create_directories(meni2);
        gen::SaveBmp(Headquarters(), (meni2 / "HQ.BMP").string());
    });
}
