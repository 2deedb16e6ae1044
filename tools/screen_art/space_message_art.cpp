// The space message form's four backgrounds, at the form's size, in the space data tree's
// BMP/MENI: a station's communications deck for the general messages, a launch bay for the
// deployment texts, and a station under the player's and under the enemy's lights for the
// liberated and the conquered station. Kept dark, so the form's yellow lines read over them, with
// a pale strip at the bottom for its navy one.
//   gen_space_message_art <quorvex data folder>
#include <cairo.h>

#include <cmath>
#include <filesystem>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/jpeg_writer.h"
#include "tools/content_gen/space_art.h"

namespace fs = std::filesystem;
using gen::Rgb;

namespace {

constexpr int FormW = 426, FormH = 294;

// A dim veil over the lower part, where the text lines stand.
void TextVeil(cairo_t* cr) {
    cairo_pattern_t* v = cairo_pattern_create_linear(0, FormH * 0.15, 0, FormH);
    gen::AddStop(v, 0, Rgb{0, 0, 0}, 0.15);
    gen::AddStop(v, 1, Rgb{0, 0, 0}, 0.6);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

// The frame, and the pale console strip along the bottom where the form writes "Click To
// Continue" in navy beside its save button.
constexpr int StripTop = 266;
void Frame(cairo_t* cr, Rgb glow) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, StripTop, 0, FormH);
    gen::AddStop(g, 0, Rgb{214, 220, 230});
    gen::AddStop(g, 1, Rgb{168, 176, 190});
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, StripTop, FormW, FormH - StripTop);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    gen::SetColor(cr, glow, 0.9);
    cairo_rectangle(cr, 0, StripTop - 1, FormW, 1.5);
    cairo_fill(cr);
    gen::Bevel(cr, 1, 1, FormW - 2, FormH - 2, 3, gen::Shade(glow, 0.9), gen::Shade(glow, 0.35));
}

gen::Image Message() {
    return gen::Render(FormW, FormH, Rgb{0, 0, 0}, [](cairo_t* cr) {
        gen::StarField(cr, FormW, FormH, 300, 81);
        gen::Nebula(cr, FormW, FormH, Rgb{40, 80, 170}, 0.45, 83);
        gen::Planet(cr, FormW * 0.85, FormH * 0.25, 46, Rgb{70, 120, 170}, Rgb{180, 200, 220}, Rgb{110, 180, 255},
                    false, 84);
        // The scan lines of a communications screen.
        for (int y = 0; y < FormH; y += 3) {
            gen::SetColor(cr, Rgb{80, 160, 255}, 0.05);
            cairo_rectangle(cr, 0, y, FormW, 1);
            cairo_fill(cr);
        }
        TextVeil(cr);
        Frame(cr, Rgb{110, 200, 255});
    });
}

gen::Image LaunchBay() {
    return gen::Render(FormW, FormH, Rgb{0, 0, 0}, [](cairo_t* cr) {
        gen::StarField(cr, FormW, FormH, 260, 91);
        cairo_save(cr);
        cairo_translate(cr, FormW * 0.32, FormH * 0.36);
        cairo_rotate(cr, -0.15);
        gen::Starship(cr, gen::Hull::Mothership, 230, gen::SpaceSide(0), 3);
        cairo_restore(cr);
        for (int k = 0; k < 6; ++k) {
            cairo_save(cr);
            cairo_translate(cr, FormW * (0.6 + 0.06 * k), FormH * (0.18 + 0.05 * (k % 3)));
            cairo_rotate(cr, -0.15);
            gen::Starship(cr, gen::Hull::Fighter, 22, gen::SpaceSide(0), 0);
            cairo_restore(cr);
        }
        TextVeil(cr);
        Frame(cr, Rgb{110, 200, 255});
    });
}

gen::Image StationUnder(int side) {
    return gen::Render(FormW, FormH, Rgb{0, 0, 0}, [side](cairo_t* cr) {
        gen::StarField(cr, FormW, FormH, 260, 101 + side);
        gen::Nebula(cr, FormW, FormH, side ? Rgb{170, 40, 30} : Rgb{30, 90, 190}, 0.45, 103 + side);
        gen::Planet(cr, FormW * 0.2, FormH * 1.05, 150, Rgb{90, 120, 90}, Rgb{60, 80, 120}, Rgb{150, 210, 255}, false,
                    105);
        cairo_save(cr);
        cairo_translate(cr, FormW * 0.62, FormH * 0.36);
        gen::Warstar(cr, 78, gen::SpaceSide(side), 2);
        cairo_restore(cr);
        TextVeil(cr);
        Frame(cr, side ? Rgb{255, 150, 60} : Rgb{110, 200, 255});
    });
}

}  // namespace

int main(int argc, char** argv) {
    return gen::RunGenerator(argc, argv, "gen_space_message_art", {"<quorvex data folder>"}, [](char** args) {
        const fs::path meni = fs::path(args[1]) / "BMP" / "MENI";
        fs::create_directories(meni);
        gen::SaveJpeg(Message(), (meni / "PORUKA.JPG").string());
        gen::SaveJpeg(LaunchBay(), (meni / "AVIO.JPG").string());
        gen::SaveJpeg(StationUnder(0), (meni / "LUKAPC.JPG").string());
        gen::SaveJpeg(StationUnder(1), (meni / "LUKA.JPG").string());
    });
}
