// The backgrounds of the message form, 426 x 294 JPEG pictures on printed paper: a naval signal
// pad for the general messages, an airfield sheet for the deployment messages and two harbour
// charts for the port changes (a friendly one for a liberated port, an enemy one for a lost
// port). The bands where the form writes its red and navy lines stay light and quiet; the motifs
// keep to the margins and lie faint under the text.
//   gen_message_art <marvesh data folder>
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

constexpr int W = 426, H = 294;
constexpr Rgb PaperLight{238, 232, 212};
constexpr Rgb PaperEdge{212, 200, 168};
constexpr Rgb PrintBlue{96, 122, 150};
constexpr Rgb PrintRed{170, 70, 60};
constexpr Rgb PrintGreen{70, 120, 84};
constexpr Rgb Water{150, 184, 204};
constexpr Rgb Land{200, 186, 150};
constexpr Rgb Grass{168, 182, 132};
constexpr Rgb Tarmac{160, 160, 152};

void Color(cairo_t* cr, Rgb c, double a = 1.0) { gen::SetColor(cr, c, a); }

// Paper: a warm sheet, darker toward the edges, with fibres and a faint stain.
void Paper(cairo_t* cr, std::uint32_t seed) {
    gen::PaintPixels(cr, 0, 0, W, H, [&](int x, int y) {
        const double dx = (x - W / 2.0) / (W / 2.0), dy = (y - H / 2.0) / (H / 2.0);
        const double edge = std::pow(std::max(std::fabs(dx), std::fabs(dy)), 6.0);
        const double cloud = gen::PeriodicFbm(x / 140.0, y / 140.0, 4, 4, seed);
        const double grain = gen::Hash01(std::uint32_t(x), std::uint32_t(y), seed + 3);
        const Rgb c = gen::Mix(PaperLight, PaperEdge, std::min(1.0, edge * 0.9 + (cloud - 0.5) * 0.25));
        return gen::Shade(c, 1.0 + (grain - 0.5) * 0.035);
    });
}

void Text(cairo_t* cr, double x, double y, double size, const char* s, Rgb c, double a, bool bold = false) {
    cairo_select_font_face(cr, "DejaVu Sans Condensed", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    Color(cr, c, a);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s);
}

// The printed frame of a form: a double rule inside the edge, with the pad's heading.
void PrintedFrame(cairo_t* cr, Rgb ink, const char* left, const char* right, double size = 7.5) {
    Color(cr, ink, 0.55);
    cairo_set_line_width(cr, 1.4);
    cairo_rectangle(cr, 6.5, 6.5, W - 13, H - 13);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.6);
    cairo_rectangle(cr, 9.5, 9.5, W - 19, H - 19);
    cairo_stroke(cr);
    Text(cr, 14, 19, size, left, ink, 0.6, true);
    cairo_text_extents_t e;
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, right, &e);
    Text(cr, W - 14 - e.x_advance, 19, size, right, ink, 0.6, true);
}

// Faint ruled lines under the text bands, with a red margin rule.
void Rules(cairo_t* cr, Rgb ink) {
    cairo_set_line_width(cr, 0.7);
    Color(cr, ink, 0.16);
    for (double y = 118.5; y < 222; y += 21) {
        cairo_move_to(cr, 22, y + 22);
        cairo_line_to(cr, W - 22, y + 22);
    }
    cairo_stroke(cr);
    Color(cr, PrintRed, 0.18);
    cairo_move_to(cr, 30.5, 30);
    cairo_line_to(cr, 30.5, H - 40);
    cairo_stroke(cr);
}

// A round rubber stamp, slightly turned, in the corner.
void Stamp(cairo_t* cr, double x, double y, double r, Rgb ink, const char* word) {
    cairo_new_path(cr);  // no line from where the last text ended
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.28);
    Color(cr, ink, 0.32);
    cairo_set_line_width(cr, 2.0);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.8);
    cairo_arc(cr, 0, 0, r - 4, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, r * 0.36);
    cairo_text_extents_t e;
    cairo_text_extents(cr, word, &e);
    cairo_move_to(cr, -e.x_advance / 2, e.height / 2);
    cairo_show_text(cr, word);
    cairo_restore(cr);
}

// The signal pad: perforated top, printed boxes for the addressee and the time group at the
// foot, signal flags down the left margin.
gen::Image SignalPad() {
    gen::Surface s(W, H);
    cairo_t* cr = s.cr();
    Paper(cr, 11);
    // Short corner headings: the pad's title line carries the longest captions (the about text).
    PrintedFrame(cr, PrintBlue, "SIGNAL S.1320", "TIME OF ORIGIN", 6.5);
    Rules(cr, PrintBlue);
    // Perforation along the top edge.
    Color(cr, PaperEdge, 0.9);
    for (double x = 4; x < W; x += 7) {
        cairo_arc(cr, x, 2.5, 1.3, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Boxes of the foot line, printed around the save button and the continue line.
    Color(cr, PrintBlue, 0.35);
    cairo_set_line_width(cr, 0.8);
    for (int i = 0; i < 4; ++i) {
        const double x = 110 + i * 76;
        cairo_rectangle(cr, x + 0.5, 258.5, 70, 12);
    }
    cairo_stroke(cr);
    const char* box[] = {"FROM", "TO", "SERIAL", "CIPHER"};
    for (int i = 0; i < 4; ++i) Text(cr, 113 + i * 76, 267, 6, box[i], PrintBlue, 0.5);
    // Signal flags down the right margin, small and faint.
    const Rgb flagColours[][2] = {
        {{196, 60, 50}, {240, 236, 220}}, {{40, 70, 140}, {230, 200, 60}}, {{230, 200, 60}, {196, 60, 50}}};
    for (int i = 0; i < 3; ++i) {
        const double y = 34 + i * 22;
        Color(cr, flagColours[i][0], 0.45);
        cairo_rectangle(cr, W - 34, y, 16, 12);
        cairo_fill(cr);
        Color(cr, flagColours[i][1], 0.55);
        cairo_rectangle(cr, W - 30, y + 3, 8, 6);
        cairo_fill(cr);
        Color(cr, PrintBlue, 0.4);
        cairo_set_line_width(cr, 0.6);
        cairo_move_to(cr, W - 34, y);
        cairo_line_to(cr, W - 34, y + 18);
        cairo_stroke(cr);
    }
    Stamp(cr, 60, 234, 20, PrintBlue, "SIGNALS");
    return s.Over(PaperLight);
}

// A top-down aircraft silhouette.
void Aircraft(cairo_t* cr, double x, double y, double size, double angle, Rgb ink, double a) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, size / 40.0, size / 40.0);
    Color(cr, ink, a);
    // Fuselage.
    cairo_move_to(cr, 0, -20);
    cairo_curve_to(cr, 3, -16, 3, 10, 1.5, 18);
    cairo_line_to(cr, -1.5, 18);
    cairo_curve_to(cr, -3, 10, -3, -16, 0, -20);
    cairo_fill(cr);
    // Wings and tail.
    cairo_move_to(cr, -19, -2);
    cairo_line_to(cr, 19, -2);
    cairo_line_to(cr, 17, 3);
    cairo_line_to(cr, -17, 3);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, -7, 14);
    cairo_line_to(cr, 7, 14);
    cairo_line_to(cr, 6, 17);
    cairo_line_to(cr, -6, 17);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The airfield sheet: a runway plan under the text, aircraft parked along the margins.
gen::Image Airfield() {
    gen::Surface s(W, H);
    cairo_t* cr = s.cr();
    Paper(cr, 23);
    // Grass of the field and the crossing runways, washed out.
    Color(cr, Grass, 0.22);
    cairo_rectangle(cr, 14, 26, W - 28, H - 52);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, W / 2.0, H / 2.0 + 10);
    for (double angle : {-0.18, 0.95}) {
        cairo_save(cr);
        cairo_rotate(cr, angle);
        Color(cr, Tarmac, 0.24);
        cairo_rectangle(cr, -240, -17, 480, 34);
        cairo_fill(cr);
        Color(cr, PaperLight, 0.5);
        cairo_set_line_width(cr, 1.5);
        const double dash[] = {9, 8};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, -230, 0);
        cairo_line_to(cr, 230, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // The paper shows again over the middle, where the lines are written.
    cairo_pattern_t* veil = cairo_pattern_create_linear(0, 0, 0, H);
    gen::AddStop(veil, 0.0, PaperLight, 0.2);
    gen::AddStop(veil, 0.35, PaperLight, 0.6);
    gen::AddStop(veil, 0.8, PaperLight, 0.6);
    gen::AddStop(veil, 1.0, PaperLight, 0.2);
    cairo_set_source(cr, veil);
    cairo_rectangle(cr, 14, 26, W - 28, H - 52);
    cairo_fill(cr);
    cairo_pattern_destroy(veil);
    PrintedFrame(cr, PrintGreen, "AIR STATION  -  DISPERSAL PLAN", "SQUADRON / FLIGHT");
    // Parked aircraft in the corners.
    Aircraft(cr, 40, 48, 30, 0.5, PrintGreen, 0.42);
    Aircraft(cr, 70, 44, 26, 0.5, PrintGreen, 0.36);
    Aircraft(cr, W - 44, 50, 30, -0.5, PrintGreen, 0.42);
    Aircraft(cr, W - 40, H - 46, 30, M_PI - 0.4, PrintGreen, 0.42);
    Aircraft(cr, 44, H - 48, 28, M_PI + 0.4, PrintGreen, 0.36);
    // The control tower, a small square with its mark.
    Color(cr, PrintGreen, 0.35);
    cairo_rectangle(cr, W - 76, H - 60, 18, 18);
    cairo_fill(cr);
    Text(cr, W - 80, H - 30, 6, "TOWER", PrintGreen, 0.5);
    return s.Over(PaperLight);
}

// The harbour chart: water round the edges, a quay with piers, a breakwater, soundings; a
// liberated port carries the friendly stamp, a lost port the enemy's.
gen::Image Harbour(bool liberated) {
    gen::Surface s(W, H);
    cairo_t* cr = s.cr();
    Paper(cr, liberated ? 37 : 41);
    const Rgb ink = liberated ? PrintBlue : PrintRed;
    // Water over the lower half and along the right, in tinted bands like a chart's depths.
    for (int band = 0; band < 3; ++band) {
        Color(cr, Water, 0.12 + band * 0.06);
        cairo_move_to(cr, 14, 150 + band * 34);
        cairo_curve_to(cr, 120, 130 + band * 34, 260, 170 + band * 30, W - 14, 118 + band * 40);
        cairo_line_to(cr, W - 14, H - 14);
        cairo_line_to(cr, 14, H - 14);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // Land and the quay along the top.
    Color(cr, Land, 0.35);
    cairo_rectangle(cr, 14, 14, W - 28, 48);
    cairo_fill(cr);
    Color(cr, ink, 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 14, 62.5);
    cairo_line_to(cr, W - 14, 62.5);
    cairo_stroke(cr);
    // Piers at the sides, clear of the title and the flag.
    for (double x : {34.0, 72.0, 110.0, W - 128.0, W - 90.0, W - 52.0}) {
        cairo_rectangle(cr, x, 62, 8, 44);
        cairo_stroke(cr);
    }
    // A breakwater with its light at the foot.
    cairo_set_line_width(cr, 3.0);
    Color(cr, ink, 0.3);
    cairo_move_to(cr, 14, 246);
    cairo_curve_to(cr, 100, 236, 160, 250, 196, 244);
    cairo_stroke(cr);
    Color(cr, ink, 0.45);
    cairo_arc(cr, 198, 244, 3.5, 0, 2 * M_PI);
    cairo_fill(cr);
    // Soundings in the water margins.
    const char* depths[] = {"4", "7", "9", "12", "6", "15", "11", "18"};
    for (int i = 0; i < 8; ++i) {
        const double x = 40 + (i % 4) * 110 + (i / 4) * 30, y = 232 + (i / 4) * 30 - (i % 2) * 8;
        if (y > 270) continue;
        Text(cr, x, y, 7, depths[i], PrintBlue, 0.4);
    }
    // Warehouses on the quay.
    Color(cr, ink, 0.25);
    for (double x : {24.0, 60.0, W - 96.0, W - 58.0}) {
        cairo_rectangle(cr, x, 28, 26, 16);
        cairo_fill(cr);
    }
    PrintedFrame(cr, ink, liberated ? "HARBOUR CHART  -  OWN FORCES" : "HARBOUR CHART  -  ENEMY HELD", "SHEET 7");
    Stamp(cr, W - 52, 250, 24, ink, liberated ? "FREED" : "LOST");
    return s.Over(PaperLight);
}

void Save(const gen::Image& img, const fs::path& path) {
    fs::create_directories(path.parent_path());
    gen::SaveJpeg(img, path.string(), 90);
}

}  // namespace

int main(int argc, char** argv) {
    return gen::RunGenerator(argc, argv, "gen_message_art", {"<marvesh data folder>"}, [](char** args) {
        const fs::path folder = fs::path(args[1]) / "BMP" / "MENI" / "message";
        Save(SignalPad(), folder / "PORUKA.JPG");
        Save(Airfield(), folder / "AVIO.JPG");
        Save(Harbour(true), folder / "LUKAPC.JPG");
        Save(Harbour(false), folder / "LUKA.JPG");
    });
}
