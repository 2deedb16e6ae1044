// The pictures of the space program's loading screen and menu, in its data tree's BMP/MENI: the
// splash (a fleet leaving a ringed gas giant under the title), the menu's background (a steel
// console with a plate behind each button, a window on a planet and its moon), the badge and the
// program's mark drawn transparent on white, the row of side flags on magenta, and the four
// pictures of the menu's right column. Drawn antialiased with cairo.
//   gen_space_menu_art <quorvex data folder>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/jpeg_writer.h"
#include "tools/content_gen/noise.h"
#include "tools/content_gen/space_art.h"

namespace fs = std::filesystem;
using gen::Rgb;

namespace {

constexpr int ScreenW = 800, ScreenH = 600;
constexpr int MenuPictureLeft = 15;  // the menu draws its background this far right
// The menu's button tops and size on the form (the hidden tutorial button's place included).
constexpr int ButtonTops[] = {62, 115, 168, 221, 370, 421, 470, 518};
constexpr int ButtonLeft = 10, ButtonW = 185, ButtonH = 33;
constexpr Rgb Steel{200, 206, 216};
constexpr Rgb Cyan{110, 220, 255};
constexpr Rgb TitleInk{226, 236, 250};
constexpr int SideCount = 12;

void Title(cairo_t* cr, double x, double y, double size, const char* text, Rgb ink, double glowAlpha) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    for (int k = 4; k >= 1; --k) {  // a soft blue glow behind the letters
        gen::SetColor(cr, Rgb{60, 140, 255}, glowAlpha / k);
        cairo_set_line_width(cr, k * size * 0.05);
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - size, 0, y);
    gen::AddStop(g, 0, gen::White);
    gen::AddStop(g, 0.55, ink);
    gen::AddStop(g, 1, Rgb{120, 150, 190});
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A ringed gas giant: the far half of the ring, the planet, then the near half over it.
void RingedGiant(cairo_t* cr, double cx, double cy, double r, std::uint32_t seed) {
    auto ring = [&](double from, double to) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -0.32);
        cairo_scale(cr, 1.0, 0.28);
        for (int k = 0; k < 6; ++k) {
            cairo_set_line_width(cr, r * 0.06);
            gen::SetColor(cr, gen::Mix(Rgb{210, 180, 140}, Rgb{150, 120, 110}, k / 6.0), 0.55 - k * 0.06);
            cairo_arc(cr, 0, 0, r * (1.35 + 0.08 * k), from, to);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    };
    ring(M_PI, 2 * M_PI);
    gen::Planet(cr, cx, cy, r, Rgb{196, 146, 96}, Rgb{120, 70, 50}, Rgb{255, 190, 130}, true, seed);
    ring(0, M_PI);
}

// A fleet in formation toward the upper right, the flagship first.
void Fleet(cairo_t* cr, double x, double y, double scale, double angle) {
    const gen::SideLook look = gen::SpaceSide(0);
    struct Ship {
        gen::Hull hull;
        double dx, dy, length;
    };
    const Ship ships[] = {
        {gen::Hull::Battleship, 0, 0, 120},     {gen::Hull::Cruiser, -95, 60, 80},
        {gen::Hull::Cruiser, -110, -70, 80},    {gen::Hull::Destroyer, -190, 110, 56},
        {gen::Hull::Destroyer, -200, -120, 56}, {gen::Hull::Mothership, -220, 0, 100},
        {gen::Hull::Fighter, -60, 140, 18},     {gen::Hull::Fighter, -40, 160, 18},
        {gen::Hull::Fighter, -80, 165, 18},
    };
    for (const Ship& s : ships) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_translate(cr, s.dx * scale, s.dy * scale);
        gen::Starship(cr, s.hull, s.length * scale, look, 2);
        cairo_restore(cr);
    }
}

gen::Image Splash() {
    return gen::Render(ScreenW, ScreenH, Rgb{0, 0, 0}, [](cairo_t* cr) {
        gen::StarField(cr, ScreenW, ScreenH, 900, 11);
        gen::Nebula(cr, ScreenW, ScreenH, Rgb{120, 60, 200}, 0.55, 5);
        gen::Nebula(cr, ScreenW, ScreenH, Rgb{40, 150, 190}, 0.35, 9);
        RingedGiant(cr, 190, 470, 190, 3);
        gen::Planet(cr, 450, 520, 34, Rgb{150, 160, 170}, Rgb{90, 96, 110}, Rgb{170, 200, 255}, false, 21);
        Fleet(cr, 400, 300, 0.9, -0.45);
        // Darker ground under the progress bar and the loading text.
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, ScreenH - 110, 0, ScreenH);
        gen::AddStop(shade, 0, Rgb{0, 0, 0}, 0);
        gen::AddStop(shade, 1, Rgb{0, 0, 0}, 0.75);
        cairo_set_source(cr, shade);
        cairo_rectangle(cr, 0, ScreenH - 110, ScreenW, 110);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
        Title(cr, 36, 86, 68, "QUORVEX", TitleInk, 0.35);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 19);
        gen::SetColor(cr, Cyan, 0.9);
        cairo_move_to(cr, 42, 118);
        cairo_show_text(cr, "FLEETS  AMONG  THE  STARS");
    });
}

gen::Image MenuBackground() {
    const int w = ScreenW - MenuPictureLeft, h = ScreenH;
    return gen::Render(w, h, Rgb{0, 0, 0}, [w, h](cairo_t* cr) {
        // The window on space, right of the console.
        gen::StarField(cr, w, h, 700, 31);
        gen::Nebula(cr, w, h, Rgb{40, 90, 200}, 0.5, 17);
        gen::Nebula(cr, w, h, Rgb{170, 50, 120}, 0.3, 23);
        gen::Planet(cr, 390, 330, 150, Rgb{60, 110, 170}, Rgb{200, 210, 220}, Rgb{120, 190, 255}, false, 8);
        gen::Planet(cr, 250, 150, 26, Rgb{170, 160, 150}, Rgb{100, 92, 88}, Rgb{200, 200, 220}, false, 41);
        cairo_save(cr);
        cairo_translate(cr, 360, 520);
        cairo_rotate(cr, -0.2);
        gen::Starship(cr, gen::Hull::Cruiser, 90, gen::SpaceSide(0), 2);
        cairo_restore(cr);
        // The console: brushed steel, its edge lit, a plate behind each button.
        const double edge = ButtonLeft + ButtonW + 12 - MenuPictureLeft;
        gen::PaintPixels(cr, 0, 0, int(edge), h, [](int x, int y) {
            const double n = gen::Hash01(std::uint32_t(x / 3), std::uint32_t(y), 4) * 0.08;
            return gen::Shade(Rgb{70, 78, 92}, 0.9 + n + 0.1 * (x % 40 == 0));
        });
        gen::SetColor(cr, Cyan, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, edge, 0);
        cairo_line_to(cr, edge, h);
        cairo_stroke(cr);
        for (int top : ButtonTops) {
            const double x = ButtonLeft - MenuPictureLeft + 2, y = top - 1;
            cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + ButtonH + 2);
            gen::AddStop(g, 0, gen::Shade(Steel, 1.12));
            gen::AddStop(g, 1, gen::Shade(Steel, 0.86));
            cairo_set_source(cr, g);
            cairo_rectangle(cr, x, y, ButtonW - 4, ButtonH + 2);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            gen::Bevel(cr, x, y, ButtonW - 4, ButtonH + 2, 2, gen::White, Rgb{60, 66, 80});
            for (double rx : {x + 5.0, x + ButtonW - 9.0}) gen::Rivet(cr, rx, y + ButtonH / 2.0 + 1, 1.8, Steel, 1.3);
        }
        // A pale plate under the version text, which is written in blue.
        gen::SetColor(cr, gen::Shade(Steel, 0.95));
        cairo_rectangle(cr, 0, 566, edge - 2, 22);
        cairo_fill(cr);
        gen::Bevel(cr, 0, 566, edge - 2, 22, 1.5, gen::White, Rgb{60, 66, 80});
    });
}

// Drawn on white and cut at half coverage: the screens draw it transparent on its white.
gen::Image Badge(int w, int h) {
    gen::Surface s(w, h);
    gen::DrawInside(s, 3, [w, h](cairo_t* cr) {
        const double cx = w / 2.0, cy = h / 2.0, r = h * 0.36;
        // Wings of light either side, then the orbit ring and the star in its middle.
        for (double side : {-1.0, 1.0})
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, cx + side * r * 0.7, cy - r * 0.2 + k * r * 0.25);
                cairo_line_to(cr, cx + side * (r * 2.4 - k * r * 0.35), cy - r * 0.55 + k * r * 0.4);
                cairo_line_to(cr, cx + side * (r * 2.2 - k * r * 0.35), cy - r * 0.35 + k * r * 0.4);
                cairo_line_to(cr, cx + side * r * 0.7, cy + k * r * 0.25);
                cairo_close_path(cr);
                gen::SetColor(cr, gen::Mix(Rgb{190, 210, 235}, Rgb{70, 110, 170}, k / 2.0));
                cairo_fill(cr);
            }
        gen::Rivet(cr, cx, cy, r, Rgb{90, 150, 230}, Rgb{14, 30, 80});
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1.0, 0.34);
        cairo_set_line_width(cr, r * 0.3);
        gen::SetColor(cr, Rgb{230, 200, 110});
        cairo_arc(cr, 0, 0, r * 1.3, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_move_to(cr, cx, cy - r * 0.7);
        for (int k = 1; k <= 8; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 4, rr = (k % 2) ? r * 0.22 : r * 0.7;
            cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        }
        cairo_close_path(cr);
        gen::SetColor(cr, Rgb{250, 244, 220});
        cairo_fill(cr);
    });
    return s.Masked();
}

// The program's mark: a ringed planet over the name.
gen::Image ProgramMark(int w, int h) {
    gen::Surface s(w, h);
    gen::DrawInside(s, 2, [w, h](cairo_t* cr) {
        gen::Planet(cr, w / 2.0, h * 0.36, h * 0.24, Rgb{80, 140, 220}, Rgb{190, 220, 250}, Rgb{60, 120, 255}, true, 7);
        cairo_save(cr);
        cairo_translate(cr, w / 2.0, h * 0.36);
        cairo_rotate(cr, -0.25);
        cairo_scale(cr, 1.0, 0.3);
        cairo_set_line_width(cr, h * 0.05);
        gen::SetColor(cr, Rgb{230, 200, 110});
        cairo_arc(cr, 0, 0, h * 0.4, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, h * 0.22);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, "QUORVEX", &ext);
        cairo_move_to(cr, (w - ext.width) / 2 - ext.x_bearing, h * 0.92);
        gen::SetColor(cr, Rgb{196, 218, 250});
        cairo_show_text(cr, "QUORVEX");
    });
    return s.Masked();
}

// The side flags in a row on magenta, the menu's transparent colour for this picture.
gen::Image FlagRow() {
    constexpr int FlagW = 19, FlagH = 13, Gap = 2;
    gen::Image row(SideCount * (FlagW + Gap) + Gap, FlagH + 4, Rgb{255, 0, 255});
    for (int n = 1; n <= SideCount; ++n) row.Blit(gen::SpaceFlag(n, FlagW, FlagH), Gap + (n - 1) * (FlagW + Gap), 2);
    return row;
}

// The four pictures of the menu's right column, framed in cyan.
gen::Image ColumnPicture(int index, int w, int h) {
    return gen::Render(w, h, Rgb{0, 0, 0}, [index, w, h](cairo_t* cr) {
        gen::StarField(cr, w, h, w * h / 60, 50 + index);
        switch (index) {
            case 0:  // a squadron of fighters crossing
                for (int k = 0; k < 5; ++k) {
                    cairo_save(cr);
                    cairo_translate(cr, 24 + k * 34, h / 2.0 + (k % 2 ? 5 : -5));
                    gen::Starship(cr, gen::Hull::Fighter, 20, gen::SpaceSide(0), 0);
                    cairo_restore(cr);
                }
                break;
            case 1:  // a planet and a station in orbit
                gen::Planet(cr, w * 0.3, h * 0.9, h * 0.75, Rgb{60, 140, 90}, Rgb{40, 80, 150}, Rgb{140, 220, 255},
                            false, 61);
                cairo_save(cr);
                cairo_translate(cr, w * 0.72, h * 0.45);
                gen::Warstar(cr, h * 0.32, gen::SpaceSide(0), 1);
                cairo_restore(cr);
                break;
            case 2:  // two fleets meeting
                for (int side = 0; side < 2; ++side) {
                    cairo_save(cr);
                    cairo_translate(cr, side ? w * 0.75 : w * 0.25, h / 2.0);
                    cairo_rotate(cr, side ? M_PI : 0);
                    gen::Starship(cr, gen::Hull::Destroyer, h * 0.8, gen::SpaceSide(side), 1);
                    cairo_restore(cr);
                }
                gen::SetColor(cr, Rgb{255, 230, 120}, 0.9);
                cairo_set_line_width(cr, 1.5);
                cairo_move_to(cr, w * 0.42, h * 0.5);
                cairo_line_to(cr, w * 0.6, h * 0.42);
                cairo_stroke(cr);
                break;
            default:  // a mothership launching its wing over a moon
                gen::Planet(cr, w * 0.8, h * 0.85, h * 0.4, Rgb{150, 150, 160}, Rgb{90, 90, 100}, Rgb{190, 200, 230},
                            false, 62);
                cairo_save(cr);
                cairo_translate(cr, w * 0.4, h * 0.45);
                cairo_rotate(cr, -0.3);
                gen::Starship(cr, gen::Hull::Mothership, w * 0.5, gen::SpaceSide(0), 2);
                cairo_restore(cr);
                for (int k = 0; k < 4; ++k) {
                    cairo_save(cr);
                    cairo_translate(cr, w * (0.7 + 0.06 * k), h * (0.2 + 0.1 * k));
                    cairo_rotate(cr, -0.3);
                    gen::Starship(cr, gen::Hull::Fighter, 12, gen::SpaceSide(0), 0);
                    cairo_restore(cr);
                }
                break;
        }
        gen::SetColor(cr, Cyan, 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_rectangle(cr, 0.75, 0.75, w - 1.5, h - 1.5);
        cairo_stroke(cr);
    });
}

}  // namespace

int main(int argc, char** argv) {
    return gen::RunGenerator(argc, argv, "gen_space_menu_art", {"<quorvex data folder>"}, [](char** args) {
        const fs::path meni = fs::path(args[1]) / "BMP" / "MENI";
        fs::create_directories(meni);
        gen::SaveJpeg(Splash(), (meni / "SSintro.JPG").string(), 90);
        gen::SaveBmp(MenuBackground(), (meni / "SSmeni.bmp").string());
        gen::SaveBmp(Badge(200, 140), (meni / "SSZNAK.BMP").string());
        gen::SaveBmp(ProgramMark(110, 70), (meni / "LOGO.BMP").string());
        gen::SaveBmp(FlagRow(), (meni / "MENUFLAGS.BMP").string());
        // The column's pictures fill the gaps between their places on the menu.
        const int sizes[4][2] = {{180, 34}, {196, 50}, {180, 50}, {184, 110}};
        for (int i = 0; i < 4; ++i)
            gen::SaveBmp(ColumnPicture(i, sizes[i][0], sizes[i][1]), (meni / (std::to_string(i) + ".BMP")).string());
    });
}
