#include "tools/content_gen/misc.h"

#include <cmath>
#include <cstring>

#include "tools/content_gen/noise.h"

namespace gen {

namespace {

void Rect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    cairo_rectangle(cr, x, y, w, h);
    SetColor(cr, c);
    cairo_fill(cr);
}

// A harbour basin walled by quays along all four edges of the cell. The land cells beside a port
// reach its edge (the coast pieces count a port as land), so on the land side the quay meets the
// shore and on the sea sides it is the harbour wall; sheds and cranes stand on the quays.
void Port(cairo_t* cr, bool major, bool own) {
    const Rgb concrete{168, 160, 146}, wall{92, 88, 80}, roof = own ? Rgb{70, 96, 150} : Rgb{166, 62, 44};
    const double q = major ? 11 : 9;  // quay width
    Rect(cr, 0, 0, 64, q, concrete);
    Rect(cr, 0, 64 - q, 64, q, concrete);
    Rect(cr, 0, 0, q, 64, concrete);
    Rect(cr, 64 - q, 0, q, 64, concrete);
    // The quay walls round the basin, and a pier into it from the east quay.
    const double pier = major ? 7 : 5, py = major ? 28 : 30;
    Rect(cr, 32, py, 64 - q - 32, pier, concrete);
    SetColor(cr, wall);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 64 - q, py);
    cairo_line_to(cr, 32, py);
    cairo_line_to(cr, 32, py + pier);
    cairo_line_to(cr, 64 - q, py + pier);
    cairo_stroke(cr);
    cairo_rectangle(cr, q, q, 64 - 2 * q, 64 - 2 * q);
    cairo_stroke(cr);
    // Bollards along the basin's edge.
    for (double x = q + 4; x < 64 - q - 2; x += 8) {
        Rect(cr, x, q - 2, 1.5, 1.5, wall);
        Rect(cr, x, 64 - q + 0.5, 1.5, 1.5, wall);
    }
    // Sheds on the south and west quays, their roofs in the holder's colour.
    const int sheds = major ? 3 : 2;
    for (int i = 0; i < sheds; ++i) {
        const double x = 24 + i * 11;
        Rect(cr, x, 64 - q + 1.5, 9, q - 3, roof);
        Rect(cr, x + 4.5, 64 - q + 1.5, 4.5, q - 3, Shade(roof, 0.7));
    }
    Rect(cr, 1.5, 30, q - 3, 10, roof);
    Rect(cr, 1.5, 35, q - 3, 5, Shade(roof, 0.7));
    if (major) {
        // Cranes on the north quay, their jibs over the basin.
        SetColor(cr, Rgb{214, 170, 40});
        cairo_set_line_width(cr, 1.6);
        for (int i = 0; i < 2; ++i) {
            const double x = 30 + i * 14, y = q - 4;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 5, y + 9);
            cairo_stroke(cr);
            cairo_arc(cr, x, y, 2, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        // A freighter moored along the pier.
        cairo_save(cr);
        cairo_translate(cr, 42, py + pier + 5.5);
        cairo_scale(cr, 9, 3);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, Rgb{88, 84, 80});
        cairo_fill(cr);
        Rect(cr, 44, py + pier + 4, 4, 3, Rgb{200, 196, 186});
    }
}

void GhostShip(cairo_t* cr, double len, double beam, bool carrier, bool sub) {
    // A dashed outline of the class last seen here.
    Rgb c{236, 108, 40};
    cairo_save(cr);
    cairo_translate(cr, 32, 24);
    cairo_new_path(cr);
    if (carrier) {
        cairo_rectangle(cr, -len / 2, -beam / 2, len, beam);
    } else {
        cairo_move_to(cr, -len / 2, -beam / 2 * (sub ? 0.6 : 0.8));
        cairo_line_to(cr, len * 0.2, -beam / 2);
        cairo_curve_to(cr, len * 0.4, -beam / 2, len / 2, -beam / 4, len / 2, 0);
        cairo_curve_to(cr, len / 2, beam / 4, len * 0.4, beam / 2, len * 0.2, beam / 2);
        cairo_line_to(cr, -len / 2, beam / 2 * (sub ? 0.6 : 0.8));
        cairo_close_path(cr);
    }
    double dash[] = {3.0, 2.0};
    cairo_set_dash(cr, dash, 2, 0);
    SetColor(cr, c);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_restore(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13);
    cairo_move_to(cr, 28, 29);
    cairo_text_path(cr, "?");
    SetColor(cr, Rgb{40, 20, 10});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke_preserve(cr);
    SetColor(cr, c);
    cairo_fill(cr);
}

}  // namespace

Image Symbol(int index, int ts) {
    Surface surf(ts, ts);
    cairo_t* cr = surf.cr();
    cairo_scale(cr, ts / 64.0, ts / 64.0);
    bool patterned = index == 4 || index == 5 || (index >= 17 && index <= 23);
    if (patterned) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    switch (index) {
        case 0: Port(cr, true, true); break;
        case 1: Port(cr, true, false); break;
        case 2: Port(cr, false, true); break;
        case 3: Port(cr, false, false); break;
        case 4:  // radar and anti-air cover: a light hatching
            for (int k = -64; k < 64; k += 8) {
                for (int x = 0; x < 64; ++x) {
                    int y = x + k;
                    if (y >= 0 && y < 64 && (x / 2) % 2 == 0) Rect(cr, x, y, 1, 1, Rgb{150, 206, 228});
                }
            }
            break;
        case 5:  // sonar cover as well: a dot grid over the hatching
            for (int y = 2; y < 64; y += 6)
                for (int x = 2 + (y / 6 % 2) * 3; x < 64; x += 6) Rect(cr, x, y, 1, 1, Rgb{170, 226, 240});
            break;
        case 6:  // rocks
            for (int i = 0; i < 5; ++i) {
                double x = 20 + Hash01(i, 1, 4) * 24, y = 20 + Hash01(i, 2, 4) * 24, r = 4 + Hash01(i, 3, 4) * 4;
                cairo_arc(cr, x, y, r + 1.5, 0, 2 * M_PI);
                SetColor(cr, Rgb{206, 222, 232});
                cairo_fill(cr);
                cairo_arc(cr, x, y, r, 0, 2 * M_PI);
                SetColor(cr, Rgb{112, 108, 100});
                cairo_fill(cr);
                cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.4, 0, 2 * M_PI);
                SetColor(cr, Rgb{150, 146, 138});
                cairo_fill(cr);
            }
            break;
        case 7: GhostShip(cr, 34, 9, false, false); break;    // transports
        case 8: GhostShip(cr, 30, 6, false, true); break;     // submarines
        case 9: GhostShip(cr, 38, 8, false, false); break;    // escorts and destroyers
        case 10: GhostShip(cr, 48, 11, false, false); break;  // cruisers and battleships
        case 11: GhostShip(cr, 48, 14, true, false); break;   // carriers
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
        case 22: {
            bool major = index >= 20;
            int which = (index - (major ? 19 : 16));
            Rgb c = major ? Rgb{150, 188, 214} : Rgb{96, 140, 176};
            for (int i = 0; i < 64; ++i) {
                if (!major && i % 4 >= 2) continue;
                if (which & 1) Rect(cr, 63, i, 1, 1, c);
                if (which & 2) Rect(cr, i, 63, 1, 1, c);
            }
            break;
        }
        case 23:  // inside the movement reach
            for (int y = 1; y < 64; y += 4)
                for (int x = 1 + (y / 4 % 2) * 2; x < 64; x += 4) Rect(cr, x, y, 1, 1, Rgb{236, 226, 96});
            break;
        default: break;
    }
    return surf.Masked();
}

Image Flag(int nation, int w, int h) {
    Surface surf(w, h);
    cairo_t* cr = surf.cr();
    cairo_scale(cr, w / 52.0, h / 33.0);
    auto band = [cr](double x, double y, double bw, double bh, Rgb c) { Rect(cr, x, y, bw, bh, c); };
    const Rgb offWhite{244, 242, 234}, red{196, 32, 40}, navy{22, 40, 104}, black{24, 24, 26};
    switch (nation) {
        case 1:  // stripes with a blue canton of three stars
            for (int i = 0; i < 7; ++i) band(0, i * 33.0 / 7, 52, 33.0 / 7 + 0.2, i % 2 ? offWhite : red);
            band(0, 0, 22, 33.0 * 4 / 7, navy);
            for (int st = 0; st < 3; ++st) {
                cairo_save(cr);
                cairo_translate(cr, 4.5 + st * 6.5, 6 + (st % 2) * 7);
                cairo_new_path(cr);
                for (int k = 0; k < 10; ++k) {
                    double r = k % 2 ? 1.3 : 3.0, a = -M_PI / 2 + k * M_PI / 5;
                    cairo_line_to(cr, r * cos(a), r * sin(a));
                }
                cairo_close_path(cr);
                SetColor(cr, offWhite);
                cairo_fill(cr);
                cairo_restore(cr);
            }
            break;
        case 2:  // field grey with a black band edged red
            band(0, 0, 52, 33, Rgb{118, 122, 112});
            band(0, 12, 52, 9, black);
            band(0, 10.5, 52, 1.5, red);
            band(0, 21, 52, 1.5, red);
            break;
        case 3:  // navy with an upright cross, white edged
            band(0, 0, 52, 33, navy);
            band(18, 0, 10, 33, offWhite);
            band(0, 11.5, 52, 10, offWhite);
            band(20, 0, 6, 33, red);
            band(0, 13.5, 52, 6, red);
            break;
        case 4:  // white with a red ring and red edges
            band(0, 0, 52, 33, offWhite);
            band(0, 0, 52, 3, red);
            band(0, 30, 52, 3, red);
            cairo_arc(cr, 26, 16.5, 8.5, 0, 2 * M_PI);
            SetColor(cr, red);
            cairo_fill(cr);
            cairo_arc(cr, 26, 16.5, 4.5, 0, 2 * M_PI);
            SetColor(cr, offWhite);
            cairo_fill(cr);
            break;
        case 5:  // red, white, red with a red diamond
            band(0, 0, 13, 33, red);
            band(13, 0, 26, 33, offWhite);
            band(39, 0, 13, 33, red);
            cairo_move_to(cr, 26, 7);
            cairo_line_to(cr, 33, 16.5);
            cairo_line_to(cr, 26, 26);
            cairo_line_to(cr, 19, 16.5);
            cairo_close_path(cr);
            SetColor(cr, red);
            cairo_fill(cr);
            break;
        case 6:  // green and gold
            band(0, 0, 52, 33, Rgb{0, 110, 62});
            band(0, 12, 52, 9, Rgb{236, 190, 40});
            band(0, 0, 6, 33, navy);
            break;
        case 7:  // black with a silver wave over blue
            band(0, 0, 52, 33, black);
            band(0, 24, 52, 9, Rgb{30, 70, 150});
            cairo_move_to(cr, 0, 20);
            for (int x = 0; x <= 52; x += 2) cairo_line_to(cr, x, 20 + 3 * std::sin(x * 0.35));
            SetColor(cr, Rgb{200, 204, 210});
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
            break;
        case 8:  // green, white, red, with a blue border
            band(0, 0, 52, 33, Rgb{30, 60, 150});
            band(2, 2, 16, 29, Rgb{0, 140, 70});
            band(18, 2, 16, 29, offWhite);
            band(34, 2, 16, 29, Rgb{206, 40, 48});
            break;
        default: band(0, 0, 52, 33, Rgb{128, 128, 128}); break;
    }
    cairo_rectangle(cr, 0.5, 0.5, 51, 32);
    SetColor(cr, Rgb{20, 20, 20});
    cairo_set_line_width(cr, 52.0 / w);
    cairo_stroke(cr);
    return surf.Over(Rgb{128, 128, 128});
}

namespace {
// Capital letters three pixels wide and five high; drawn twice as large in the markers.
const char* Glyph(char ch) {
    switch (ch) {
        case 'A': return "010101111101101";
        case 'B': return "110101110101110";
        case 'C': return "011100100100011";
        case 'D': return "110101101101110";
        case 'E': return "111100110100111";
        case 'F': return "111100110100100";
        case 'H': return "101101111101101";
        case 'L': return "100100100100111";
        case 'N': return "101111111101101";
        case 'O': return "010101101101010";
        case 'P': return "110101110100100";
        case 'R': return "110101110101101";
        case 'S': return "011100010001110";
        case 'T': return "111010010010010";
        case 'U': return "101101101101111";
        case 'V': return "101101101101010";
        case 'X': return "101101010101101";
        default: return "000000000000000";
    }
}
}  // namespace

Image Marker(const char* code, int variant) {
    static const Rgb bg[3] = {{28, 58, 138}, {92, 98, 112}, {138, 30, 24}};
    static const Rgb fg[3] = {{250, 226, 90}, {196, 198, 204}, {252, 222, 200}};
    Image img(14, 10, bg[variant]);
    if (!code) return img;
    for (int l = 0; l < 2 && code[l]; ++l) {
        const char* g = Glyph(code[l]);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (g[r * 3 + c] == '1')
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) img.at(l * 8 + c * 2 + dx, r * 2 + dy) = fg[variant];
    }
    return img;
}

Image Explosion(int frame, int frames, int ts) {
    Surface surf(ts, ts);
    cairo_t* cr = surf.cr();
    cairo_scale(cr, ts / 64.0, ts / 64.0);
    double t = double(frame) / (frames - 1);  // 0..1
    // Every part is drawn opaque and the frame masked at half coverage, so the shapes stay solid
    // on the map: the fireball shrinks as it dies, the smoke puffs lighten and thin out, and the
    // splash ring spreads on the water until it is gone.
    double fire = t < 0.6 ? 1.0 : std::max(0.0, 1 - (t - 0.6) / 0.35);
    double rFire = (6 + std::min(t, 0.4) / 0.4 * 20) * (0.35 + 0.65 * fire);
    if (t > 0.25 && t < 0.8) {
        SetColor(cr, Mix(Rgb{214, 228, 238}, Rgb{120, 160, 196}, (t - 0.25) / 0.55));
        cairo_set_line_width(cr, 2.6 - (t - 0.25) * 1.2);
        cairo_arc(cr, 32, 34, 10 + t * 22, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    int puffs = 9;
    for (int i = 0; i < puffs && t > 0.2; ++i) {
        double a = i * 2 * M_PI / puffs + Hash01(i, 1, 77);
        double d = (t - 0.2) * 26 * (0.6 + 0.4 * Hash01(i, 2, 77));
        double r = 6 + (t - 0.2) * 16 * (0.6 + 0.5 * Hash01(i, 3, 77));
        // Late puffs shrink away one after another instead of fading through.
        double left = std::min(1.0, (1.15 - t) / 0.3 + Hash01(i, 4, 77) * 0.3);
        if (left <= 0.15) continue;
        Rgb smoke = Mix(Rgb{54, 50, 46}, Rgb{126, 124, 120}, t);
        cairo_arc(cr, 32 + d * cos(a), 32 + d * sin(a) - t * 6, r * left, 0, 2 * M_PI);
        SetColor(cr, smoke);
        cairo_fill(cr);
    }
    if (fire > 0.05) {
        cairo_pattern_t* g = cairo_pattern_create_radial(32, 32, 0, 32, 32, rFire);
        cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.97, 0.78);
        cairo_pattern_add_color_stop_rgb(g, 0.35, 1.0, 0.78, 0.25);
        cairo_pattern_add_color_stop_rgb(g, 0.75, 0.86, 0.3, 0.08);
        cairo_pattern_add_color_stop_rgb(g, 1.0, 0.6, 0.16, 0.05);
        cairo_set_source(cr, g);
        cairo_arc(cr, 32, 32, rFire, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    return surf.Masked();
}

Image DamageIcon(int index) {
    Surface surf(17, 17);
    cairo_t* cr = surf.cr();
    Rect(cr, 0, 0, 17, 17, Rgb{22, 30, 48});
    cairo_rectangle(cr, 0.5, 0.5, 16, 16);
    SetColor(cr, Rgb{120, 130, 150});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Rgb c{236, 150, 50};
    switch (index) {
        case 0:  // hit from the air: a small aircraft
            SetColor(cr, Rgb{200, 210, 224});
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, 8.5, 3);
            cairo_line_to(cr, 8.5, 14);
            cairo_move_to(cr, 3, 7);
            cairo_line_to(cr, 14, 7);
            cairo_move_to(cr, 6, 13);
            cairo_line_to(cr, 11, 13);
            cairo_stroke(cr);
            break;
        case 1:  // gunfire: a burst
            cairo_new_path(cr);
            for (int k = 0; k < 16; ++k) {
                double r = k % 2 ? 2.5 : 6.5, a = k * M_PI / 8;
                cairo_line_to(cr, 8.5 + r * cos(a), 8.5 + r * sin(a));
            }
            cairo_close_path(cr);
            SetColor(cr, c);
            cairo_fill(cr);
            break;
        case 2:  // torpedo and its track
            SetColor(cr, Rgb{180, 200, 220});
            cairo_set_line_width(cr, 1);
            cairo_move_to(cr, 2, 12);
            cairo_line_to(cr, 8, 9);
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, 10.5, 7.5);
            cairo_rotate(cr, -0.45);
            cairo_scale(cr, 4.5, 1.6);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColor(cr, c);
            cairo_fill(cr);
            break;
        default:  // port artillery: a gun on its mount
            Rect(cr, 3, 10, 8, 4, Rgb{150, 146, 136});
            SetColor(cr, c);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, 7, 11);
            cairo_line_to(cr, 14, 5);
            cairo_stroke(cr);
            break;
    }
    return surf.Over(White);
}

Image TechIcon(int index) {
    Surface surf(13, 15);
    cairo_t* cr = surf.cr();
    Rect(cr, 0, 0, 13, 15, Rgb{24, 32, 50});
    Rgb c[5] = {{196, 200, 210}, {236, 140, 48}, {90, 210, 230}, {120, 220, 120}, {240, 220, 80}};
    SetColor(cr, c[index]);
    cairo_set_line_width(cr, 1.5);
    switch (index) {
        case 0:  // armour: a shield
            cairo_move_to(cr, 2.5, 3);
            cairo_line_to(cr, 10.5, 3);
            cairo_line_to(cr, 10.5, 8);
            cairo_curve_to(cr, 10.5, 11, 6.5, 13, 6.5, 13);
            cairo_curve_to(cr, 6.5, 13, 2.5, 11, 2.5, 8);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 1:  // fire: a shell
            cairo_move_to(cr, 4.5, 13);
            cairo_line_to(cr, 4.5, 6);
            cairo_curve_to(cr, 4.5, 3, 6.5, 2, 6.5, 2);
            cairo_curve_to(cr, 6.5, 2, 8.5, 3, 8.5, 6);
            cairo_line_to(cr, 8.5, 13);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 2:  // speed: chevrons
            for (int i = 0; i < 2; ++i) {
                cairo_move_to(cr, 3 + i * 4, 3.5);
                cairo_line_to(cr, 7 + i * 4, 7.5);
                cairo_line_to(cr, 3 + i * 4, 11.5);
            }
            cairo_stroke(cr);
            break;
        case 3:  // radar: arcs over a mast
            cairo_move_to(cr, 6.5, 13);
            cairo_line_to(cr, 6.5, 8);
            cairo_stroke(cr);
            for (int r = 2; r <= 6; r += 2) {
                cairo_new_path(cr);
                cairo_arc(cr, 6.5, 8, r, -2.4, -0.74);
                cairo_stroke(cr);
            }
            break;
        default:  // range: a crosshair
            cairo_arc(cr, 6.5, 7.5, 4, 0, 2 * M_PI);
            cairo_stroke(cr);
            cairo_move_to(cr, 6.5, 1.5);
            cairo_line_to(cr, 6.5, 13.5);
            cairo_move_to(cr, 0.5, 7.5);
            cairo_line_to(cr, 12.5, 7.5);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            break;
    }
    return surf.Over(White);
}

}  // namespace gen
