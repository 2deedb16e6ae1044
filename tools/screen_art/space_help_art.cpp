// The two pictures of the space program's help form, in its data tree's BMP/MENI: GAMEHELP.bmp,
// a legend of what the space map shows (stations, the two sides' ships, strength bars, radar and
// detector coverage, the sector grid, ghosts of enemies last seen), and HELPBUY.bmp, the parts
// of the unit card the buy screen shows beside its list. Drawn antialiased with cairo at the
// sizes the form takes for them.
//   gen_space_help_art <quorvex data folder>
#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/image.h"
#include "tools/content_gen/space_art.h"

namespace fs = std::filesystem;
using gen::Rgb;

namespace {

constexpr int GameW = 606, GameH = 540, BuyW = 667, BuyH = 492;
constexpr int Cell = 42;
constexpr Rgb Panel{12, 16, 34};
constexpr Rgb Cyan{110, 220, 255};
constexpr Rgb Ink{230, 236, 246};
constexpr Rgb Yellow{255, 236, 110};

void Text(cairo_t* cr, double x, double y, double size, const std::string& s, Rgb c, bool bold = false) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    gen::SetColor(cr, c);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
}

void Page(cairo_t* cr, int w, int h, const char* title) {
    gen::SetColor(cr, Panel);
    cairo_paint(cr);
    gen::StarField(cr, w, h, w * h / 900, 401);
    gen::SetColor(cr, Panel, 0.7);
    cairo_paint(cr);
    gen::Bevel(cr, 1, 1, w - 2, h - 2, 3, Cyan, gen::Shade(Cyan, 0.35));
    Text(cr, 20, 34, 20, title, Cyan, true);
    Text(cr, w - 110, h - 8, 11, "Click to close", gen::Shade(Ink, 0.8));
}

// One map cell of empty space with what draw puts on it, framed.
void CellBox(cairo_t* cr, double x, double y, const std::function<void(cairo_t*)>& draw) {
    gen::SetColor(cr, Rgb{4, 6, 18});
    cairo_rectangle(cr, x, y, Cell, Cell);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, Cell, Cell);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    draw(cr);
    cairo_restore(cr);
    gen::SetColor(cr, gen::Shade(Cyan, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, x - 0.5, y - 0.5, Cell + 1, Cell + 1);
    cairo_stroke(cr);
}

void ShipIn(cairo_t* cr, gen::Hull hull, double length, int side) {
    cairo_translate(cr, Cell / 2.0, Cell / 2.0);
    gen::Starship(cr, hull, length, gen::SpaceSide(side), 1);
}

void Bars(cairo_t* cr, int n, Rgb c) {
    for (int i = 0; i < n; ++i) {
        gen::SetColor(cr, Rgb{0, 0, 0});
        cairo_rectangle(cr, 16 + 3 * i - 1, 0, 4, 4);
        cairo_fill(cr);
        gen::SetColor(cr, c);
        cairo_rectangle(cr, 16 + 3 * i, 0, 2, 2);
        cairo_fill(cr);
    }
}

gen::Image GameHelp() {
    gen::Surface s(GameW, GameH);
    cairo_t* cr = s.cr();
    Page(cr, GameW, GameH, "THE SPACE MAP");
    struct Entry {
        std::function<void(cairo_t*)> draw;
        const char* line1;
        const char* line2;
    };
    const Entry entries[] = {
        {[](cairo_t* c) { ShipIn(c, gen::Hull::Cruiser, 36, 0); }, "Your ships: steel hulls, blue drives.",
         "Silver bars above them: their shield."},
        {[](cairo_t* c) { ShipIn(c, gen::Hull::Cruiser, 36, 1); }, "Enemy ships: crimson hulls, orange drives.",
         "Red bars above them: their shield."},
        {[](cairo_t* c) {
             // A station's habitat wheel on its spokes, with its solar wings.
             cairo_translate(c, Cell / 2.0, Cell / 2.0);
             const gen::SideLook look = gen::SpaceSide(0);
             gen::SetColor(c, Rgb{40, 60, 120});
             cairo_rectangle(c, Cell * 0.3, -Cell * 0.1, Cell * 0.18, Cell * 0.2);
             cairo_rectangle(c, -Cell * 0.48, -Cell * 0.1, Cell * 0.18, Cell * 0.2);
             cairo_fill(c);
             gen::SetColor(c, look.plate);
             cairo_set_line_width(c, 1.5);
             for (int k = 0; k < 6; ++k) {
                 cairo_move_to(c, 0, 0);
                 cairo_line_to(c, std::cos(k * M_PI / 3) * Cell * 0.3, std::sin(k * M_PI / 3) * Cell * 0.3);
             }
             cairo_stroke(c);
             cairo_set_line_width(c, 5);
             gen::SetColor(c, look.hull);
             cairo_arc(c, 0, 0, Cell * 0.3, 0, 2 * M_PI);
             cairo_stroke(c);
             gen::Rivet(c, 0, 0, Cell * 0.12, gen::Shade(look.hull, 1.3), gen::Shade(look.hull, 0.5));
         },
         "A station, its owner's flag beside it.", "Take the enemy's, hold your own."},
        {[](cairo_t* c) {
             for (int y = 0; y < Cell; ++y)
                 for (int x = 0; x < Cell; ++x)
                     if ((x + y) % 4 == 0) {
                         gen::SetColor(c, Rgb{40, 120, 200});
                         cairo_rectangle(c, x, y, 1, 1);
                         cairo_fill(c);
                     }
         },
         "Hatched blue: space your radars cover.", "Green hatching: your detectors see stealths."},
        {[](cairo_t* c) {
             gen::SetColor(c, Rgb{60, 90, 150});
             cairo_rectangle(c, Cell / 2 - 1, 0, 1, Cell);
             cairo_rectangle(c, 0, Cell / 2 - 1, Cell, 1);
             cairo_fill(c);
         },
         "The sector grid, a line every eight cells.", ""},
        {[](cairo_t* c) {
             gen::SetColor(c, Rgb{240, 120, 110});
             cairo_set_line_width(c, 1);
             const double dash[] = {2, 2};
             cairo_set_dash(c, dash, 2, 0);
             cairo_rectangle(c, 8.5, 15.5, 25, 11);
             cairo_stroke(c);
         },
         "A red outline: an enemy last seen here.", "It may have moved on since."},
        {[](cairo_t* c) {
             gen::Planet(c, Cell / 2.0, Cell / 2.0, 17, Rgb{196, 150, 90}, Rgb{130, 80, 50}, Rgb{255, 200, 140}, true,
                         7);
         },
         "Planets and meteor fields block the way.", "Ships fly round them."},
    };
    const double left = 30, top = 56, pitch = 58;
    int k = 0;
    for (const Entry& e : entries) {
        const double y = top + pitch * k++;
        CellBox(cr, left, y, e.draw);
        Text(cr, left + Cell + 20, y + 17, 14, e.line1, Ink);
        if (*e.line2) Text(cr, left + Cell + 20, y + 36, 13, e.line2, gen::Shade(Ink, 0.8));
    }
    // How the bars look over a cell.
    CellBox(cr, GameW - 100, 56, [](cairo_t* c) {
        ShipIn(c, gen::Hull::Destroyer, 34, 0);
        cairo_identity_matrix(c);
        cairo_translate(c, GameW - 100, 56);
        Bars(c, 6, Rgb{192, 192, 192});
    });
    CellBox(cr, GameW - 100, 114, [](cairo_t* c) {
        ShipIn(c, gen::Hull::Destroyer, 34, 1);
        cairo_identity_matrix(c);
        cairo_translate(c, GameW - 100, 114);
        Bars(c, 4, Rgb{255, 0, 0});
    });
    const char* buttons[] = {"STAND: the unit holds its place this turn.",
                             "REPAIR: mends a damaged unit beside a station or an auxiliary.",
                             "STR shows the whole map; TAC returns to the close view."};
    for (int b = 0; b < 3; ++b) Text(cr, 30, 470 + 18 * b, 13, buttons[b], Yellow);
    return s.Over(Panel);
}

gen::Image BuyHelp() {
    gen::Surface s(BuyW, BuyH);
    cairo_t* cr = s.cr();
    Page(cr, BuyW, BuyH, "THE UNIT CARD");
    // A card drawn as the buy screen lays it out (205 x 135), scaled up, with its parts named.
    const double k = 1.6, cx = 30, cy = 70;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, k, k);
    gen::SetColor(cr, Rgb{72, 72, 72});
    cairo_rectangle(cr, 0, 0, 205, 135);
    cairo_fill(cr);
    gen::SetColor(cr, Rgb{0, 0, 255});
    cairo_rectangle(cr, 2, 2, 118, 12);
    cairo_fill(cr);
    Text(cr, 4, 12, 9, " AntiStealth Cruiser ", Yellow, true);
    Text(cr, 3, 26, 7, "Equiped with AntiStealth Radar", Yellow, true);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 5; ++i) {
            gen::SetColor(cr, Rgb{128, 128, 128});
            cairo_rectangle(cr, 85 + 14 * i, 31 + 19 * j, 14, 17);
            cairo_fill_preserve(cr);
            gen::SetColor(cr, Rgb{0, 0, 0});
            cairo_set_line_width(cr, 0.6);
            cairo_stroke(cr);
        }
    gen::SetColor(cr, Rgb{0, 0, 0});
    cairo_rectangle(cr, 1, 31, 84, 39);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 43, 50);
    gen::Starship(cr, gen::Hull::Cruiser, 70, gen::SpaceSide(0), 1);
    cairo_restore(cr);
    const char* labels[4] = {"FIRE", "SHIELD", "SPEED", "ENERGY"};
    const Rgb colours[4] = {{255, 0, 0}, {0, 0, 128}, {0, 255, 255}, {0, 128, 0}};
    const int values[4] = {2, 7, 3, 45};  // the antistealth cruiser's own
    for (int b = 0; b < 4; ++b) {
        const double y = 75 + 15 * b;
        Text(cr, 3, y + 5, 8, labels[b], Yellow);
        gen::SetColor(cr, Rgb{192, 192, 192});
        cairo_rectangle(cr, 57, y - 4, 15, 12);
        if (b < 3) cairo_rectangle(cr, 73, y - 4, 71, 12);
        cairo_fill(cr);
        Text(cr, 58, y + 6, 8, std::to_string(values[b]), Rgb{0, 0, 128}, true);
        gen::SetColor(cr, colours[b]);
        if (b < 3)
            for (int f = 1; f <= values[b]; ++f) cairo_rectangle(cr, 68 + 5 * f, y - 2, 4, 9);
        else
            cairo_rectangle(cr, 73, y - 2, values[b], 9);
        cairo_fill(cr);
    }
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const bool in = std::abs(dx) + std::abs(dy) <= 2;
            gen::SetColor(cr, in ? Rgb{40, 190, 150} : Rgb{0, 0, 0});
            cairo_rectangle(cr, 170 + 8 * dx, 96 + 8 * dy, 7.5, 7.5);
            cairo_fill(cr);
        }
    gen::SetColor(cr, Rgb{0, 0, 128});
    cairo_rectangle(cr, 170, 96, 7.5, 7.5);
    cairo_fill(cr);
    cairo_restore(cr);

    // The names of the parts, right of the card.
    const double tx = cx + 205 * k + 24;
    const char* notes[][3] = {
        {"Class and ability", "the class's name, and what", "it alone can do"},
        {"Technology", "one icon for each level you own", ""},
        {"FIRE", "the damage of a salvo", ""},
        {"SHIELD", "the hits it takes before it is lost", ""},
        {"SPEED", "cells it moves in one turn", ""},
        {"ENERGY", "used up by moving; refilled each", "turn beside a station or an auxiliary"},
        {"Radar", "the cells it sees round itself", ""},
    };
    double y = cy + 8;
    for (const auto& note : notes) {
        Text(cr, tx, y, 14, note[0], Yellow, true);
        Text(cr, tx, y + 16, 12, note[1], Ink);
        if (*note[2]) Text(cr, tx, y + 31, 12, note[2], Ink);
        y += *note[2] ? 52 : 38;
    }
    Text(cr, 30, BuyH - 60, 14, "Click a row of the list to see its card; buy it with your resource points.", Ink);
    Text(cr, 30, BuyH - 40, 14, "Bought units are deployed round your own stations.", Ink);
    return s.Over(Panel);
}

}  // namespace

int main(int argc, char** argv) {
    return gen::RunGenerator(argc, argv, "gen_space_help_art", {"<quorvex data folder>"}, [](char** args) {
        const fs::path meni = fs::path(args[1]) / "BMP" / "MENI";
        fs::create_directories(meni);
        gen::SaveBmp(GameHelp(), (meni / "GAMEHELP.bmp").string());
        gen::SaveBmp(BuyHelp(), (meni / "HELPBUY.bmp").string());
    });
}
