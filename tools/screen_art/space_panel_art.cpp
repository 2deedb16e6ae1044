// The smaller pictures of the space screens, in its data tree:
//   BMP/MENI/maska.BMP, maska2.BMP  the game screen's unit panel backgrounds, a player's unit
//                                   (205 x 285) and a computer unit's half (205 x 156)
//   BMP/MENI/MALIbrod.BMP           the strip under the game screen's buttons (201 x 39)
//   BMP/MENI/HQ.BMP                 the headquarters' right column from (475, 0)
//   BMP/MENI/SSSATURN.BMP           the buy screen's ringed world from (315, 400)
//   BMP/MENI/SSlevel.JPG            the level screen's lower right picture from (420, 280)
//   BMP/MR_CIN.BMP, BMP/bmPOM1.BMP  the eight rank insignia (51 x 15, one under the other at a
//                                   pitch of 16) and the blank template they are cut into
//   BMP/MR_MED.BMP                  six campaign medals of 70 x 100 (three across, two down,
//                                   pitch 71 x 101), masked on white
// Drawn antialiased with cairo; the panels are dark, so the yellow text written on them reads.
//   gen_space_panel_art <quorvex data folder>
#include <cairo.h>

#include <cmath>
#include <filesystem>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/jpeg_writer.h"
#include "tools/content_gen/noise.h"
#include "tools/content_gen/space_art.h"

namespace fs = std::filesystem;
using gen::Rgb;

namespace {

constexpr int ScreenW = 800, ScreenH = 600;
constexpr Rgb Cyan{110, 220, 255};
constexpr Rgb Gold{230, 190, 90};

// Dark brushed plate with a lit edge, in the tint of its side.
gen::Image Plate(int w, int h, Rgb tint, Rgb edge) {
    return gen::Render(w, h, Rgb{0, 0, 0}, [w, h, tint, edge](cairo_t* cr) {
        gen::PaintPixels(cr, 0, 0, w, h, [tint](int x, int y) {
            const double n = gen::Hash01(std::uint32_t(x / 2), std::uint32_t(y), 9) * 0.12;
            return gen::Shade(tint, 0.85 + n);
        });
        // Panel seams every so often, as on a console.
        gen::SetColor(cr, gen::Shade(tint, 0.55));
        for (int y = 64; y < h; y += 64) {
            cairo_rectangle(cr, 4, y, w - 8, 1);
            cairo_fill(cr);
        }
        gen::Bevel(cr, 0, 0, w, h, 2, edge, gen::Shade(edge, 0.3));
    });
}

gen::Image ButtonStrip() {
    constexpr int w = 201, h = 39;
    return gen::Render(w, h, Rgb{0, 0, 0}, [](cairo_t* cr) {
        gen::StarField(cr, w, h, 60, 501);
        for (int k = 0; k < 3; ++k) {
            cairo_save(cr);
            cairo_translate(cr, 40 + 60 * k, h / 2.0);
            gen::Starship(cr, k == 1 ? gen::Hull::Cruiser : gen::Hull::Destroyer, k == 1 ? 50 : 36, gen::SpaceSide(0),
                          1);
            cairo_restore(cr);
        }
        gen::Bevel(cr, 0, 0, w, h, 1.5, Cyan, gen::Shade(Cyan, 0.3));
    });
}

gen::Image Headquarters() {
    constexpr int w = ScreenW - 475, h = ScreenH;
    return gen::Render(w, h, Rgb{0, 0, 0}, [](cairo_t* cr) {
        gen::StarField(cr, w, h, 400, 511);
        gen::Nebula(cr, w, h, Rgb{40, 80, 170}, 0.45, 512);
        gen::Planet(cr, w * 0.55, h * 0.62, 120, Rgb{70, 120, 170}, Rgb{190, 200, 220}, Rgb{120, 190, 255}, false, 513);
        cairo_save(cr);
        cairo_translate(cr, w * 0.4, h * 0.33);
        gen::Warstar(cr, 60, gen::SpaceSide(0), 3);
        cairo_restore(cr);
        gen::SetColor(cr, Cyan, 0.8);
        cairo_rectangle(cr, 0, 0, 2, h);
        cairo_fill(cr);
        // Steel plates under the buttons' captions, which are black (and red for the exit, yellow
        // or black for the two below the gap): light ones for black, darker for the two that may
        // be yellow. The buttons stand at x 611 of the screen, 40 pixels apart from y 64.
        constexpr double PlateX = 611 - 475, PlateW = 182, PlateH = 34;
        for (const int slot : {0, 1, 2, 4, 5, 6, 7, 9, 10, 11}) {
            const double y = 64 + 40 * slot;
            const Rgb plate = slot == 9 || slot == 10 ? Rgb{105, 115, 135} : Rgb{165, 175, 195};
            gen::SetColor(cr, plate, 0.88);
            cairo_rectangle(cr, PlateX, y, PlateW, PlateH);
            cairo_fill(cr);
            gen::Bevel(cr, PlateX, y, PlateW, PlateH, 1.5, gen::Shade(plate, 1.25), gen::Shade(plate, 0.55));
        }
    });
}

gen::Image BuyWorld() {
    constexpr int w = ScreenW - 315, h = ScreenH - 400;
    return gen::Render(w, h, Rgb{0, 0, 0}, [](cairo_t* cr) {
        gen::StarField(cr, w, h, 250, 521);
        cairo_save(cr);
        cairo_translate(cr, w * 0.62, h * 0.62);
        cairo_rotate(cr, -0.2);
        cairo_scale(cr, 1.0, 0.26);
        cairo_set_line_width(cr, 18);
        gen::SetColor(cr, Rgb{220, 190, 150}, 0.45);
        cairo_arc(cr, 0, 0, 200, M_PI, 2 * M_PI);
        cairo_stroke(cr);
        cairo_restore(cr);
        gen::Planet(cr, w * 0.62, h * 0.62, 110, Rgb{196, 150, 100}, Rgb{120, 80, 60}, Rgb{255, 200, 150}, true, 522);
        cairo_save(cr);
        cairo_translate(cr, w * 0.62, h * 0.62);
        cairo_rotate(cr, -0.2);
        cairo_scale(cr, 1.0, 0.26);
        cairo_set_line_width(cr, 18);
        gen::SetColor(cr, Rgb{220, 190, 150}, 0.5);
        cairo_arc(cr, 0, 0, 200, 0, M_PI);
        cairo_stroke(cr);
        cairo_restore(cr);
    });
}

gen::Image LevelCorner() {
    constexpr int w = ScreenW - 420, h = ScreenH - 280;
    return gen::Render(w, h, Rgb{0, 0, 0}, [](cairo_t* cr) {
        gen::StarField(cr, w, h, 300, 531);
        gen::Nebula(cr, w, h, Rgb{140, 60, 170}, 0.5, 532);
        gen::Planet(cr, w * 0.75, h * 0.8, 130, Rgb{150, 90, 60}, Rgb{220, 170, 120}, Rgb{255, 170, 120}, false, 533);
        for (int k = 0; k < 3; ++k) {
            cairo_save(cr);
            cairo_translate(cr, 90 + 70 * k, 90 + 40 * k);
            cairo_rotate(cr, 0.5);
            gen::Starship(cr, gen::Hull::Destroyer, 60, gen::SpaceSide(0), k);
            cairo_restore(cr);
        }
    });
}

// Rank insignia, lowest first: one to three chevrons, then one to four stars, then a star in a
// ring, gold on a navy plate.
gen::Image Insignia(int rank) {
    constexpr int w = 51, h = 15;
    return gen::Render(w, h, Rgb{20, 30, 70}, [rank](cairo_t* cr) {
        gen::SetColor(cr, Rgb{20, 30, 70});
        cairo_paint(cr);
        gen::SetColor(cr, Gold);
        auto star = [cr](double cx, double cy, double r) {
            cairo_new_path(cr);
            for (int k = 0; k < 10; ++k) {
                const double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.42 : r;
                cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
            }
            cairo_close_path(cr);
            cairo_fill(cr);
        };
        if (rank < 3) {
            cairo_set_line_width(cr, 2);
            for (int k = 0; k <= rank; ++k) {
                const double x = 25.5 - rank * 5 + k * 10;
                cairo_move_to(cr, x - 5, 4);
                cairo_line_to(cr, x, 10);
                cairo_line_to(cr, x + 5, 4);
                cairo_stroke(cr);
            }
        } else if (rank < 7) {
            const int n = rank - 2;
            for (int k = 0; k < n; ++k) star(25.5 - (n - 1) * 5.5 + k * 11, 7.5, 5.5);
        } else {
            cairo_set_line_width(cr, 1.5);
            cairo_arc(cr, 25.5, 7.5, 6.3, 0, 2 * M_PI);
            cairo_stroke(cr);
            star(25.5, 7.5, 4.5);
            star(12, 7.5, 3.5);
            star(39, 7.5, 3.5);
        }
        gen::SetColor(cr, Gold, 0.7);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
        cairo_stroke(cr);
    });
}

// A medal on its ribbon: gold, silver and bronze, each in two ribbons.
gen::Image Medal(int index) {
    constexpr int w = 70, h = 100;
    gen::Surface s(w, h);
    cairo_t* cr = s.cr();
    const Rgb metal[3] = {{236, 196, 80}, {200, 206, 216}, {196, 128, 70}};
    const Rgb ribbon[2][2] = {{{30, 70, 170}, {230, 230, 240}}, {{140, 30, 40}, {240, 200, 60}}};
    const Rgb m = metal[index % 3];
    const Rgb* rb = ribbon[index / 3];
    cairo_move_to(cr, 20, 2);
    cairo_line_to(cr, 50, 2);
    cairo_line_to(cr, 44, 50);
    cairo_line_to(cr, 26, 50);
    cairo_close_path(cr);
    gen::SetColor(cr, rb[0]);
    cairo_fill(cr);
    gen::SetColor(cr, rb[1]);
    cairo_rectangle(cr, 32, 2, 6, 48);
    cairo_fill(cr);
    gen::Rivet(cr, 35, 70, 24, gen::Shade(m, 1.25), gen::Shade(m, 0.5));
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, r = k % 2 ? 6.5 : 16;
        cairo_line_to(cr, 35 + r * std::cos(a), 70 + r * std::sin(a));
    }
    cairo_close_path(cr);
    gen::SetColor(cr, gen::Shade(m, 1.35));
    cairo_fill(cr);
    return s.Masked();
}

}  // namespace

int main(int argc, char** argv) {
    return gen::RunGenerator(argc, argv, "gen_space_panel_art", {"<quorvex data folder>"}, [](char** args) {
        const fs::path bmp = fs::path(args[1]) / "BMP", meni = bmp / "MENI";
        fs::create_directories(meni);
        gen::SaveBmp(Plate(205, 285, Rgb{34, 44, 66}, Cyan), (meni / "maska.BMP").string());
        gen::SaveBmp(Plate(205, 156, Rgb{60, 26, 28}, Rgb{255, 150, 60}), (meni / "maska2.BMP").string());
        gen::SaveBmp(ButtonStrip(), (meni / "MALIbrod.BMP").string());
        gen::SaveBmp(Headquarters(), (meni / "HQ.BMP").string());
        gen::SaveBmp(BuyWorld(), (meni / "SSSATURN.BMP").string());
        gen::SaveJpeg(LevelCorner(), (meni / "SSlevel.JPG").string(), 88);
        gen::Image ranks(51, 8 * 16, Rgb{40, 40, 48});
        for (int r = 0; r < 8; ++r) ranks.Blit(Insignia(r), 0, 16 * r);
        gen::SaveBmp(ranks, (bmp / "MR_CIN.BMP").string());
        gen::SaveBmp(gen::Image(51, 15), (bmp / "bmPOM1.BMP").string());
        gen::Sheet medals(3, 2, 70, 100, 1);
        for (int k = 0; k < 6; ++k) medals.Put(k % 3, k / 3, Medal(k));
        gen::SaveBmp(medals.img, (bmp / "MR_MED.BMP").string());
    });
}
