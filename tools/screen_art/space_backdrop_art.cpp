// The backgrounds of the space screens after the menu, in the space data tree's BMP/MENI. Several
// screens share them, so one generator draws them all:
//   VICTORY.JPG   a fleet over a liberated world (mission won; the first side's score table)
//   GALAXY.JPG    the galaxy, far and cold (mission lost; the tutorial's last page)
//   SKUP.JPG      a battle line in formation (mission ended otherwise; score table; tutorial)
//   SSMOON.JPG    a moon over its planet (score table; tutorial)
//   SSMEN1.JPG    a cruiser passing a ringed world (score table; tutorial)
//   ssStation.JPG a station in orbit (the tutorial's first page)
//   SSMENI.JPG    a star chart of sectors (the tutorial's map page)
//   ORDER.JPG     the fleet's order of battle, under its category boxes (fleet screen; tutorial)
//   GUBICI.JPG    drifting wreckage, under the loss tables (fleet screen)
//   SSCORNER.JPG  the briefing's corner picture, above its badge
//   SSBLUECORNER.JPG the blue lower right corner of the scenario selection
//   ssTECH.JPG    a research station in a blue nebula, dark under the grid and the details panel
//                 (technology centre)
// Drawn antialiased with cairo and kept dark where the screens write over them.
//   gen_space_backdrop_art <quorvex data folder>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/jpeg_writer.h"
#include "tools/content_gen/noise.h"
#include "tools/content_gen/space_art.h"

namespace fs = std::filesystem;
using gen::Rgb;

namespace {

constexpr int W = 800, H = 600;

void Ship(cairo_t* cr, double x, double y, double angle, gen::Hull hull, double length, int side, int grade) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    gen::Starship(cr, hull, length, gen::SpaceSide(side), grade);
    cairo_restore(cr);
}

void Veil(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    gen::SetColor(cr, Rgb{0, 0, 0}, alpha);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void Space(cairo_t* cr, int w, int h, std::uint32_t seed, Rgb gas) {
    gen::StarField(cr, w, h, w * h / 500, seed);
    gen::Nebula(cr, w, h, gas, 0.5, seed + 1);
}

gen::Image Victory() {
    return gen::Render(W, H, Rgb{0, 0, 0}, [](cairo_t* cr) {
        Space(cr, W, H, 201, Rgb{60, 110, 200});
        gen::Planet(cr, 560, 760, 420, Rgb{60, 130, 90}, Rgb{50, 90, 170}, Rgb{140, 220, 255}, false, 202);
        const double a = -0.35;
        Ship(cr, 300, 260, a, gen::Hull::Battleship, 150, 0, 3);
        Ship(cr, 180, 350, a, gen::Hull::Cruiser, 100, 0, 2);
        Ship(cr, 170, 180, a, gen::Hull::Cruiser, 100, 0, 2);
        Ship(cr, 80, 300, a, gen::Hull::Destroyer, 70, 0, 1);
        for (int k = 0; k < 6; ++k) Ship(cr, 430 + 30 * k, 150 + 12 * (k % 2), a, gen::Hull::Fighter, 18, 0, 0);
    });
}

gen::Image Galaxy() {
    return gen::Render(W, H, Rgb{0, 0, 0}, [](cairo_t* cr) {
        gen::StarField(cr, W, H, 1200, 211);
        // A spiral of arms of faint stars round a bright core.
        cairo_save(cr);
        cairo_translate(cr, W / 2.0, H / 2.0);
        cairo_scale(cr, 1.0, 0.55);
        for (int i = 0; i < 5000; ++i) {
            const double t = gen::Hash01(std::uint32_t(i), 1, 212), arm = (i % 2) * M_PI;
            const double r = 20 + t * 330, ang = arm + t * 5.5 + (gen::Hash01(std::uint32_t(i), 2, 212) - 0.5) * 0.7;
            gen::SetColor(cr, gen::Mix(Rgb{255, 230, 200}, Rgb{140, 160, 255}, t), 0.5 * (1 - t) + 0.1);
            cairo_arc(cr, r * std::cos(ang), r * std::sin(ang), 0.8 + (1 - t), 0, 2 * M_PI);
            cairo_fill(cr);
        }
        cairo_pattern_t* core = cairo_pattern_create_radial(0, 0, 0, 0, 0, 90);
        gen::AddStop(core, 0, Rgb{255, 240, 210}, 0.9);
        gen::AddStop(core, 1, Rgb{200, 160, 255}, 0);
        cairo_set_source(cr, core);
        cairo_arc(cr, 0, 0, 90, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(core);
        cairo_restore(cr);
    });
}

gen::Image BattleLine() {
    return gen::Render(W, H, Rgb{0, 0, 0}, [](cairo_t* cr) {
        Space(cr, W, H, 221, Rgb{140, 60, 170});
        for (int k = 0; k < 5; ++k) Ship(cr, 120 + 140 * k, 380 - 50 * k, -0.3, gen::Hull::Battleship, 120, 0, k % 4);
        for (int k = 0; k < 6; ++k) Ship(cr, 80 + 130 * k, 520 - 40 * k, -0.3, gen::Hull::Destroyer, 60, 0, 1);
        Veil(cr, 0, 0, W, H, 0.25);
    });
}

gen::Image Moon() {
    return gen::Render(W, H, Rgb{0, 0, 0}, [](cairo_t* cr) {
        Space(cr, W, H, 231, Rgb{40, 80, 160});
        gen::Planet(cr, 250, 700, 360, Rgb{70, 110, 170}, Rgb{210, 215, 225}, Rgb{120, 190, 255}, false, 232);
        gen::Planet(cr, 600, 180, 90, Rgb{170, 165, 160}, Rgb{100, 96, 92}, Rgb{210, 210, 220}, false, 233);
        Veil(cr, 0, 0, W, H, 0.2);
    });
}

gen::Image RingedPassage() {
    return gen::Render(W, H, Rgb{0, 0, 0}, [](cairo_t* cr) {
        Space(cr, W, H, 241, Rgb{170, 100, 60});
        gen::Planet(cr, 560, 330, 210, Rgb{196, 150, 100}, Rgb{120, 80, 60}, Rgb{255, 200, 150}, true, 242);
        cairo_save(cr);
        cairo_translate(cr, 560, 330);
        cairo_rotate(cr, -0.3);
        cairo_scale(cr, 1.0, 0.25);
        cairo_set_line_width(cr, 26);
        gen::SetColor(cr, Rgb{220, 190, 150}, 0.45);
        cairo_arc(cr, 0, 0, 330, 0, M_PI);
        cairo_stroke(cr);
        cairo_restore(cr);
        Ship(cr, 200, 420, -0.2, gen::Hull::Cruiser, 170, 0, 3);
        Veil(cr, 0, 0, W, H, 0.2);
    });
}

gen::Image StationInOrbit() {
    return gen::Render(W, H, Rgb{0, 0, 0}, [](cairo_t* cr) {
        Space(cr, W, H, 251, Rgb{40, 120, 160});
        gen::Planet(cr, 150, 650, 380, Rgb{90, 130, 80}, Rgb{60, 90, 150}, Rgb{150, 220, 255}, false, 252);
        cairo_save(cr);
        cairo_translate(cr, 520, 250);
        gen::Warstar(cr, 150, gen::SpaceSide(0), 3);
        cairo_restore(cr);
        Ship(cr, 330, 120, 0.3, gen::Hull::Transport, 60, 0, 1);
    });
}

gen::Image ResearchStation() {
    return gen::Render(W, H, Rgb{0, 0, 0}, [](cairo_t* cr) {
        Space(cr, W, H, 271, Rgb{30, 90, 180});
        gen::Planet(cr, 700, 640, 260, Rgb{60, 90, 150}, Rgb{130, 160, 210}, Rgb{110, 180, 255}, true, 272);
        cairo_save(cr);
        cairo_translate(cr, 250, 470);
        gen::Warstar(cr, 110, gen::SpaceSide(0), 2);
        cairo_restore(cr);
        Ship(cr, 420, 520, -0.2, gen::Hull::Transport, 50, 0, 1);
        Ship(cr, 90, 400, 0.2, gen::Hull::Destroyer, 60, 0, 1);
        // Dark where the grid, the legend and the details panel are written.
        Veil(cr, 16, 44, 460, 300, 0.55);
        Veil(cr, 480, 44, 313, 458, 0.6);
    });
}

gen::Image StarChart() {
    return gen::Render(W, H, Rgb{0, 0, 0}, [](cairo_t* cr) {
        Space(cr, W, H, 261, Rgb{30, 60, 140});
        gen::SetColor(cr, Rgb{80, 140, 220}, 0.35);
        cairo_set_line_width(cr, 1);
        for (int x = 0; x <= W; x += 50) cairo_move_to(cr, x + 0.5, 0), cairo_line_to(cr, x + 0.5, H);
        for (int y = 0; y <= H; y += 50) cairo_move_to(cr, 0, y + 0.5), cairo_line_to(cr, W, y + 0.5);
        cairo_stroke(cr);
        const double sys[][2] = {{150, 140}, {330, 260}, {520, 170}, {640, 380}, {260, 450}, {460, 470}};
        gen::SetColor(cr, Rgb{120, 200, 255}, 0.6);
        cairo_set_line_width(cr, 1.5);
        for (int k = 0; k + 1 < 6; ++k)
            cairo_move_to(cr, sys[k][0], sys[k][1]), cairo_line_to(cr, sys[k + 1][0], sys[k + 1][1]);
        cairo_stroke(cr);
        for (int k = 0; k < 6; ++k)
            gen::Planet(cr, sys[k][0], sys[k][1], 14 + 4 * (k % 3),
                        gen::Mix(Rgb{80, 140, 220}, Rgb{220, 140, 80}, k / 5.0), Rgb{200, 200, 210}, Rgb{150, 200, 255},
                        k % 2, std::uint32_t(262 + k));
    });
}

gen::Image OrderOfBattle() {
    return gen::Render(W, H, Rgb{0, 0, 0}, [](cairo_t* cr) {
        Space(cr, W, H, 271, Rgb{40, 70, 150});
        const gen::Hull rows[] = {gen::Hull::Mothership, gen::Hull::Battleship, gen::Hull::Cruiser,
                                  gen::Hull::Destroyer,  gen::Hull::Frigate,    gen::Hull::Stealth,
                                  gen::Hull::Fighter};
        for (int r = 0; r < 7; ++r)
            for (int k = 0; k < 4; ++k) Ship(cr, 470 + 80 * k, 60 + 75 * r, 0, rows[r], r < 3 ? 70 : 44, 0, k);
        Veil(cr, 0, 0, W, H, 0.45);
    });
}

gen::Image Wreckage() {
    return gen::Render(W, H, Rgb{0, 0, 0}, [](cairo_t* cr) {
        Space(cr, W, H, 281, Rgb{160, 60, 40});
        for (int k = 0; k < 60; ++k) {
            cairo_save(cr);
            cairo_translate(cr, gen::Hash01(k, 1, 282) * W, gen::Hash01(k, 2, 282) * H);
            cairo_rotate(cr, gen::Hash01(k, 3, 282) * 6.3);
            const double s = 4 + 22 * gen::Hash01(k, 4, 282);
            gen::SetColor(cr, gen::Mix(Rgb{70, 70, 80}, Rgb{150, 140, 130}, gen::Hash01(k, 5, 282)));
            cairo_move_to(cr, -s, -s * 0.3);
            cairo_line_to(cr, s * 0.8, -s * 0.5);
            cairo_line_to(cr, s, s * 0.2);
            cairo_line_to(cr, -s * 0.6, s * 0.4);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        cairo_pattern_t* fire = cairo_pattern_create_radial(560, 300, 0, 560, 300, 160);
        gen::AddStop(fire, 0, Rgb{255, 200, 120}, 0.5);
        gen::AddStop(fire, 1, Rgb{200, 60, 20}, 0);
        cairo_set_source(cr, fire);
        cairo_paint(cr);
        cairo_pattern_destroy(fire);
        Veil(cr, 0, 0, W, H, 0.4);
    });
}

// The briefing's corner: a planet's limb under a strip of stars, above the badge.
gen::Image BriefingCorner() {
    constexpr int w = 240, h = 72;
    return gen::Render(w, h, Rgb{0, 0, 0}, [](cairo_t* cr) {
        Space(cr, w, h, 291, Rgb{40, 90, 180});
        gen::Planet(cr, 60, 240, 200, Rgb{60, 110, 170}, Rgb{190, 200, 220}, Rgb{120, 190, 255}, false, 292);
        Ship(cr, 170, 30, -0.2, gen::Hull::Cruiser, 70, 0, 2);
        gen::SetColor(cr, Rgb{110, 200, 255}, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_rectangle(cr, 0.75, 0.75, w - 1.5, h - 1.5);
        cairo_stroke(cr);
    });
}

// The selection's lower right corner, under its map preview and its two buttons.
gen::Image SelectionCorner() {
    constexpr int w = W - 419, h = H - 283;
    return gen::Render(w, h, Rgb{0, 0, 0}, [](cairo_t* cr) {
        Space(cr, w, h, 301, Rgb{30, 70, 190});
        gen::Planet(cr, w * 0.8, h * 0.85, 150, Rgb{40, 80, 170}, Rgb{120, 170, 230}, Rgb{100, 170, 255}, true, 302);
        Veil(cr, 0, h - 70, w, 70, 0.5);  // under the buttons
    });
}

}  // namespace

int main(int argc, char** argv) {
    return gen::RunGenerator(argc, argv, "gen_space_backdrop_art", {"<quorvex data folder>"}, [](char** args) {
        const fs::path meni = fs::path(args[1]) / "BMP" / "MENI";
        fs::create_directories(meni);
        const std::pair<const char*, std::function<gen::Image()>> pictures[] = {
            {"VICTORY.JPG", Victory},
            {"GALAXY.JPG", Galaxy},
            {"SKUP.JPG", BattleLine},
            {"SSMOON.JPG", Moon},
            {"SSMEN1.JPG", RingedPassage},
            {"ssStation.JPG", StationInOrbit},
            {"SSMENI.JPG", StarChart},
            {"ORDER.JPG", OrderOfBattle},
            {"GUBICI.JPG", Wreckage},
            {"SSCORNER.JPG", BriefingCorner},
            {"SSBLUECORNER.JPG", SelectionCorner},
            {"ssTECH.JPG", ResearchStation},
        };
        for (const auto& [name, draw] : pictures) gen::SaveJpeg(draw(), (meni / name).string(), 88);
    });
}
