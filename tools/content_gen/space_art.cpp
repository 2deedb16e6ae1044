#include "tools/content_gen/space_art.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/content_gen/art_kit.h"
#include "tools/content_gen/noise.h"

namespace gen {

namespace {

using Points = std::initializer_list<std::pair<double, double>>;

// A closed outline in units of the ship's length, filled with a lit gradient and edged in trim.
void Shape(cairo_t* cr, double L, Points pts, Rgb fill, Rgb edge, double edgeWidth = 0.7) {
    bool first = true;
    for (const auto& [x, y] : pts) {
        if (first)
            cairo_move_to(cr, x * L, y * L);
        else
            cairo_line_to(cr, x * L, y * L);
        first = false;
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -0.4 * L, 0, 0.4 * L);
    AddStop(g, 0, Shade(fill, 1.25));
    AddStop(g, 0.5, fill);
    AddStop(g, 1, Shade(fill, 0.7));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, edge);
    cairo_set_line_width(cr, edgeWidth);
    cairo_stroke(cr);
}

// Mirrored about the ship's axis: the points give the upper half, bow first.
void Hull2(cairo_t* cr, double L, std::vector<std::pair<double, double>> half, Rgb fill, Rgb edge,
           double edgeWidth = 0.7) {
    std::vector<std::pair<double, double>> all = half;
    for (auto it = half.rbegin(); it != half.rend(); ++it) all.push_back({it->first, -it->second});
    cairo_new_path(cr);
    for (size_t i = 0; i < all.size(); ++i) {
        if (i == 0)
            cairo_move_to(cr, all[i].first * L, all[i].second * L);
        else
            cairo_line_to(cr, all[i].first * L, all[i].second * L);
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -0.3 * L, 0, 0.3 * L);
    AddStop(g, 0, Shade(fill, 1.3));
    AddStop(g, 0.45, fill);
    AddStop(g, 1, Shade(fill, 0.65));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, edge);
    cairo_set_line_width(cr, edgeWidth);
    cairo_stroke(cr);
}

// An engine nozzle at the stern, (x, y) in units of L, with its exhaust glow behind it.
void Engine(cairo_t* cr, double L, double x, double y, double r, const SideLook& look) {
    const double gx = x * L - r * L * 0.8, gy = y * L;
    cairo_pattern_t* g = cairo_pattern_create_radial(gx, gy, 0, gx, gy, r * L * 2.2);
    AddStop(g, 0, Rgb{255, 255, 240}, 0.95);
    AddStop(g, 0.3, look.glow, 0.8);
    AddStop(g, 1, look.glow, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, gx, gy, r * L * 2.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SetColor(cr, Shade(look.plate, 0.6));
    cairo_rectangle(cr, x * L - r * L * 0.6, y * L - r * L, r * L * 1.2, 2 * r * L);
    cairo_fill(cr);
}

// A gun turret at (x, y) in units of L, its barrel toward the bow.
void Turret(cairo_t* cr, double L, double x, double y, double r, const SideLook& look) {
    SetColor(cr, Shade(look.trim, 0.8));
    cairo_set_line_width(cr, std::max(0.8, r * L * 0.45));
    cairo_move_to(cr, x * L, y * L);
    cairo_line_to(cr, (x + r * 2.4) * L, y * L);
    cairo_stroke(cr);
    Rivet(cr, x * L, y * L, r * L, Shade(look.plate, 1.35), Shade(look.plate, 0.6));
}

// The bridge: a lit window strip.
void Bridge(cairo_t* cr, double L, double x, double w, double h, const SideLook& look) {
    SetColor(cr, Shade(look.plate, 1.2));
    cairo_rectangle(cr, (x - w / 2) * L, -h / 2 * L, w * L, h * L);
    cairo_fill(cr);
    SetColor(cr, look.glow, 0.95);
    cairo_rectangle(cr, (x + w / 2 - w * 0.25) * L, -h * 0.35 * L, w * 0.2 * L, h * 0.7 * L);
    cairo_fill(cr);
}

}  // namespace

SideLook SpaceSide(int side) {
    if (side == 0) return {Rgb{176, 190, 206}, Rgb{120, 138, 160}, Rgb{38, 48, 64}, Rgb{90, 190, 255}};
    return {Rgb{150, 44, 40}, Rgb{104, 30, 30}, Rgb{34, 12, 12}, Rgb{255, 150, 40}};
}

void StarField(cairo_t* cr, int w, int h, int count, std::uint32_t seed) {
    cairo_pattern_t* bg = cairo_pattern_create_linear(0, 0, w * 0.3, h);
    AddStop(bg, 0, Rgb{2, 3, 10});
    AddStop(bg, 1, Rgb{6, 8, 22});
    cairo_set_source(cr, bg);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(bg);
    for (int i = 0; i < count; ++i) {
        const double x = Hash01(std::uint32_t(i), 1, seed) * w, y = Hash01(std::uint32_t(i), 2, seed) * h;
        const double m = Hash01(std::uint32_t(i), 3, seed);
        const double b = m * m * m;  // most stars faint, a few bright
        const double tint = Hash01(std::uint32_t(i), 4, seed);
        const Rgb c = tint < 0.2 ? Rgb{255, 220, 180} : tint < 0.4 ? Rgb{180, 200, 255} : Rgb{240, 244, 255};
        const double r = 0.45 + 1.3 * b;
        if (b > 0.55) {
            cairo_pattern_t* halo = cairo_pattern_create_radial(x, y, 0, x, y, r * 4);
            AddStop(halo, 0, c, 0.5);
            AddStop(halo, 1, c, 0);
            cairo_set_source(cr, halo);
            cairo_arc(cr, x, y, r * 4, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(halo);
        }
        SetColor(cr, c, 0.35 + 0.65 * std::min(1.0, b * 2 + 0.2));
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void Nebula(cairo_t* cr, int w, int h, Rgb tint, double strength, std::uint32_t seed) {
    cairo_surface_t* gas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(gas);
    unsigned char* data = cairo_image_surface_get_data(gas);
    const int stride = cairo_image_surface_get_stride(gas);
    const int period = std::max(w, h);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const double n = PeriodicFbm(double(x) / period, double(y) / period, 3, 5, seed);
            const double wisp = PeriodicFbm(double(x) / period, double(y) / period, 6, 4, seed + 77);
            double a = std::clamp((n - 0.45) * 2.6, 0.0, 1.0) * (0.6 + 0.4 * wisp) * strength;
            const double bright = 0.6 + 0.6 * wisp;
            const auto ch = [&](std::uint8_t v) { return std::uint32_t(std::clamp(v * bright * a, 0.0, 255.0)); };
            row[x] = (std::uint32_t(a * 255) << 24) | (ch(tint.r) << 16) | (ch(tint.g) << 8) | ch(tint.b);
        }
    }
    cairo_surface_mark_dirty(gas);
    cairo_set_source_surface(cr, gas, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(gas);
}

void Planet(cairo_t* cr, double cx, double cy, double r, Rgb base, Rgb detail, Rgb glow, bool banded,
            std::uint32_t seed) {
    // The atmosphere's glow round the disc.
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, r * 0.9, cx, cy, r * 1.18);
    AddStop(halo, 0, glow, 0.55);
    AddStop(halo, 1, glow, 0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, cx, cy, r * 1.18, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);

    // The surface, painted pixel by pixel inside the disc and shaded as a sphere.
    const int size = int(std::ceil(2 * r)) + 2;
    cairo_surface_t* tex = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_surface_flush(tex);
    unsigned char* data = cairo_image_surface_get_data(tex);
    const int stride = cairo_image_surface_get_stride(tex);
    const double lx = -0.55, ly = -0.5, lz = 0.67;  // light from the upper left, toward the viewer
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < size; ++x) {
            const double dx = (x + 0.5 - size / 2.0) / r, dy = (y + 0.5 - size / 2.0) / r;
            const double d2 = dx * dx + dy * dy;
            if (d2 >= 1.0) {
                row[x] = 0;
                continue;
            }
            const double dz = std::sqrt(1 - d2);
            const double lit = std::clamp(dx * lx + dy * ly + dz * lz, 0.0, 1.0);
            // Surface coordinates that bend round the sphere.
            const double u = 0.5 + std::asin(std::clamp(dx / std::sqrt(std::max(1e-6, 1 - dy * dy)), -1.0, 1.0)) / M_PI;
            const double v = 0.5 + std::asin(dy) / M_PI;
            double t;
            if (banded) {
                const double wob = PeriodicFbm(u * 0.5, v, 4, 3, seed);
                t = 0.5 + 0.5 * std::sin(v * 26 + wob * 5.0);
            } else {
                t = PeriodicFbm(u * 0.5, v * 0.5, 5, 5, seed);
                t = std::clamp((t - 0.35) * 2.2, 0.0, 1.0);
            }
            Rgb c = Mix(base, detail, t);
            const double shade = 0.08 + 1.05 * std::pow(lit, 0.8);
            c = Shade(c, shade);
            const double edge = std::clamp((1 - std::sqrt(d2)) * r, 0.0, 1.0);  // antialiased rim
            const std::uint32_t a = std::uint32_t(edge * 255);
            row[x] = (a << 24) | (std::uint32_t(c.r * edge) << 16) | (std::uint32_t(c.g * edge) << 8) |
                     std::uint32_t(c.b * edge);
        }
    }
    cairo_surface_mark_dirty(tex);
    cairo_set_source_surface(cr, tex, cx - size / 2.0, cy - size / 2.0);
    cairo_paint(cr);
    cairo_surface_destroy(tex);
}

void Starship(cairo_t* cr, Hull hull, double L, const SideLook& look, int grade) {
    const Rgb H = look.hull, P = look.plate, E = look.trim;
    const double ew = std::max(0.6, L * 0.02);
    switch (hull) {
        case Hull::Transport:
            Hull2(cr, L, {{0.5, 0.0}, {0.44, 0.1}, {0.3, 0.14}, {-0.42, 0.14}, {-0.5, 0.1}}, H, E, ew);
            for (int k = 0; k < 3 + grade; ++k) {  // the cargo pods along both sides
                const double x = -0.36 + k * (0.62 / (3 + grade));
                for (double s : {-1.0, 1.0})
                    Shape(cr, L, {{x, s * 0.14}, {x + 0.13, s * 0.14}, {x + 0.13, s * 0.27}, {x, s * 0.27}}, P, E, ew);
            }
            Bridge(cr, L, 0.34, 0.1, 0.12, look);
            Engine(cr, L, -0.5, -0.06, 0.05, look);
            Engine(cr, L, -0.5, 0.06, 0.05, look);
            break;
        case Hull::Stealth:
            Hull2(cr, L, {{0.5, 0.0}, {0.1, 0.12}, {-0.3, 0.36}, {-0.46, 0.36}, {-0.36, 0.1}, {-0.46, 0.06}},
                  Shade(H, 0.55), Shade(look.glow, 0.7), ew);
            Hull2(cr, L, {{0.34, 0.0}, {0.0, 0.06}, {-0.3, 0.06}}, Shade(P, 0.6), E, ew * 0.6);
            for (int k = 0; k <= grade; ++k) {
                SetColor(cr, look.glow, 0.7);
                cairo_arc(cr, (0.18 - 0.14 * k) * L, 0, L * 0.018, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            Engine(cr, L, -0.44, 0.0, 0.035, look);
            break;
        case Hull::Explorer:
            Hull2(cr, L, {{0.22, 0.0}, {0.14, 0.07}, {-0.3, 0.07}, {-0.44, 0.2}, {-0.5, 0.2}, {-0.44, 0.05}}, H, E, ew);
            // The sensor dish at the bow.
            Rivet(cr, 0.32 * L, 0, 0.16 * L, Shade(P, 1.5), Shade(P, 0.55));
            SetColor(cr, look.glow);
            cairo_arc(cr, 0.32 * L, 0, 0.04 * L, 0, 2 * M_PI);
            cairo_fill(cr);
            if (grade > 0) {  // a second ring of antennae
                SetColor(cr, E);
                cairo_set_line_width(cr, ew);
                cairo_arc(cr, 0.32 * L, 0, 0.2 * L, -0.8, 0.8);
                cairo_stroke(cr);
            }
            Engine(cr, L, -0.46, 0.0, 0.05, look);
            break;
        case Hull::Gunboat:
            Hull2(cr, L, {{0.36, 0.0}, {0.3, 0.12}, {0.0, 0.22}, {-0.34, 0.22}, {-0.42, 0.12}}, H, E, ew);
            SetColor(cr, Shade(E, 1.2));
            cairo_set_line_width(cr, L * 0.07);
            cairo_move_to(cr, 0.0, 0);
            cairo_line_to(cr, 0.5 * L, 0);  // the one heavy gun
            cairo_stroke(cr);
            Turret(cr, L, 0.02, 0.0, 0.1, look);
            for (int k = 0; k < grade; ++k) Turret(cr, L, -0.24, (k ? 0.12 : -0.12), 0.05, look);
            Engine(cr, L, -0.42, -0.1, 0.05, look);
            Engine(cr, L, -0.42, 0.1, 0.05, look);
            break;
        case Hull::Frigate:
            Hull2(cr, L,
                  {{0.5, 0.0}, {0.3, 0.06}, {-0.1, 0.08}, {-0.28, 0.3}, {-0.42, 0.3}, {-0.36, 0.08}, {-0.5, 0.06}}, H,
                  E, ew);
            Turret(cr, L, 0.16, 0.0, 0.055, look);
            if (grade > 0) Turret(cr, L, -0.04, 0.0, 0.05, look);
            Bridge(cr, L, -0.16, 0.08, 0.08, look);
            Engine(cr, L, -0.5, 0.0, 0.05, look);
            break;
        case Hull::Destroyer:
            Hull2(cr, L, {{0.5, 0.0}, {0.1, 0.12}, {-0.3, 0.17}, {-0.5, 0.17}, {-0.46, 0.06}}, H, E, ew);
            Hull2(cr, L, {{0.3, 0.0}, {0.0, 0.06}, {-0.36, 0.06}}, P, E, ew * 0.6);
            Turret(cr, L, 0.18, 0.0, 0.05, look);
            Turret(cr, L, 0.04, 0.0, 0.05, look);
            if (grade > 0) Turret(cr, L, -0.3, 0.0, 0.05, look);
            if (grade > 1) Turret(cr, L, -0.14, 0.11, 0.035, look), Turret(cr, L, -0.14, -0.11, 0.035, look);
            Bridge(cr, L, -0.14, 0.07, 0.08, look);
            Engine(cr, L, -0.5, -0.1, 0.045, look);
            Engine(cr, L, -0.5, 0.1, 0.045, look);
            break;
        case Hull::Cruiser:
            Hull2(cr, L, {{0.5, 0.0}, {0.3, 0.1}, {0.0, 0.14}, {-0.12, 0.3}, {-0.3, 0.32}, {-0.36, 0.14}, {-0.5, 0.13}},
                  H, E, ew);
            Hull2(cr, L, {{0.34, 0.0}, {0.1, 0.07}, {-0.4, 0.07}}, P, E, ew * 0.6);
            Turret(cr, L, 0.22, 0.0, 0.05, look);
            Turret(cr, L, 0.08, 0.0, 0.05, look);
            Turret(cr, L, -0.2, 0.22, 0.04, look);
            Turret(cr, L, -0.2, -0.22, 0.04, look);
            for (int k = 0; k < grade; ++k) Turret(cr, L, -0.34 + 0.0 * k, 0.0, 0.045, look);
            Bridge(cr, L, -0.08, 0.08, 0.1, look);
            Engine(cr, L, -0.5, -0.08, 0.05, look);
            Engine(cr, L, -0.5, 0.08, 0.05, look);
            break;
        case Hull::Battleship:
            Hull2(cr, L, {{0.5, 0.0}, {0.42, 0.1}, {0.2, 0.18}, {-0.2, 0.2}, {-0.3, 0.3}, {-0.44, 0.3}, {-0.5, 0.16}},
                  H, E, ew);
            Hull2(cr, L, {{0.4, 0.0}, {0.2, 0.09}, {-0.42, 0.09}}, P, E, ew * 0.6);
            for (double x : {0.3, 0.16, -0.3}) Turret(cr, L, x, 0.0, 0.055, look);
            for (double s : {-1.0, 1.0}) {
                Turret(cr, L, 0.04, s * 0.14, 0.04, look);
                if (grade > 0) Turret(cr, L, -0.16, s * 0.15, 0.04, look);
            }
            Bridge(cr, L, -0.08, 0.1, 0.12, look);
            for (double y : {-0.2, 0.0, 0.2}) Engine(cr, L, -0.5, y, 0.05, look);
            break;
        case Hull::Mothership:
            Hull2(cr, L, {{0.5, 0.0}, {0.46, 0.2}, {0.3, 0.3}, {-0.4, 0.3}, {-0.5, 0.2}}, H, E, ew);
            // The flight deck along the axis, with its landing lights.
            SetColor(cr, Shade(P, 0.45));
            cairo_rectangle(cr, -0.42 * L, -0.09 * L, 0.86 * L, 0.18 * L);
            cairo_fill(cr);
            SetColor(cr, look.glow, 0.9);
            for (int k = 0; k < 7; ++k) {
                cairo_rectangle(cr, (-0.38 + 0.12 * k) * L, -0.012 * L, 0.05 * L, 0.024 * L);
                cairo_fill(cr);
            }
            Shape(cr, L, {{-0.1, 0.16}, {0.16, 0.16}, {0.16, 0.27}, {-0.1, 0.27}}, P, E, ew);  // the island
            for (int k = 0; k < grade; ++k) Turret(cr, L, 0.3 - 0.22 * k, -0.21, 0.035, look);
            for (double y : {-0.2, 0.2}) Engine(cr, L, -0.5, y, 0.06, look);
            break;
        case Hull::Fighter:
            Hull2(cr, L, {{0.5, 0.0}, {0.2, 0.07}, {0.0, 0.1}, {-0.2, 0.42}, {-0.38, 0.44}, {-0.3, 0.1}, {-0.46, 0.08}},
                  H, E, ew);
            SetColor(cr, look.glow);
            cairo_arc(cr, 0.18 * L, 0, 0.05 * L, 0, 2 * M_PI);
            cairo_fill(cr);
            Engine(cr, L, -0.44, 0.0, 0.06, look);
            break;
        case Hull::Interceptor:  // a slim delta
            Hull2(cr, L, {{0.5, 0.0}, {0.1, 0.1}, {-0.32, 0.34}, {-0.44, 0.34}, {-0.36, 0.08}, {-0.44, 0.06}}, H, E,
                  ew);
            SetColor(cr, look.glow);
            cairo_arc(cr, 0.2 * L, 0, 0.045 * L, 0, 2 * M_PI);
            cairo_fill(cr);
            Engine(cr, L, -0.4, 0.0, 0.07, look);
            break;
        case Hull::Bomber:
            Shape(cr, L,
                  {{0.4, 0.0},
                   {0.1, 0.12},
                   {-0.2, 0.5},
                   {-0.42, 0.5},
                   {-0.3, 0.1},
                   {-0.3, -0.1},
                   {-0.42, -0.5},
                   {-0.2, -0.5},
                   {0.1, -0.12}},
                  H, E, ew);
            for (double s : {-1.0, 1.0}) {  // the bomb racks under the wings
                SetColor(cr, Shade(P, 0.6));
                cairo_rectangle(cr, -0.2 * L, s * 0.28 * L - 0.04 * L, 0.18 * L, 0.08 * L);
                cairo_fill(cr);
            }
            SetColor(cr, look.glow);
            cairo_arc(cr, 0.2 * L, 0, 0.05 * L, 0, 2 * M_PI);
            cairo_fill(cr);
            Engine(cr, L, -0.3, -0.06, 0.05, look);
            Engine(cr, L, -0.3, 0.06, 0.05, look);
            break;
        case Hull::Auxiliary:
            Hull2(cr, L, {{0.46, 0.0}, {0.4, 0.06}, {-0.44, 0.06}, {-0.5, 0.03}}, P, E, ew);
            for (int k = 0; k < 3; ++k)  // the spherical tanks
                for (double s : {-1.0, 1.0})
                    Rivet(cr, (0.24 - 0.26 * k) * L, s * 0.13 * L, 0.12 * L, Shade(H, 1.3), Shade(H, 0.55));
            Bridge(cr, L, 0.4, 0.08, 0.1, look);
            Engine(cr, L, -0.5, 0.0, 0.05, look);
            break;
    }
}

Image SpaceFlag(int side, int w, int h) {
    struct Design {
        Rgb a, b, c;
        int pattern;  // 0 bands across, 1 bands down, 2 disc, 3 diagonal, 4 chevron, 5 border, 6 star
    };
    static const Design designs[12] = {
        {{30, 70, 170}, {230, 230, 240}, {220, 180, 40}, 6}, {{170, 30, 30}, {20, 20, 24}, {240, 200, 60}, 4},
        {{20, 120, 70}, {240, 240, 230}, {20, 60, 40}, 4},   {{110, 40, 150}, {230, 200, 90}, {60, 20, 90}, 2},
        {{220, 130, 30}, {30, 30, 40}, {250, 240, 220}, 3},  {{40, 150, 190}, {240, 250, 255}, {20, 60, 100}, 3},
        {{140, 20, 60}, {240, 220, 230}, {60, 10, 30}, 5},   {{60, 60, 70}, {230, 60, 40}, {220, 220, 220}, 4},
        {{200, 190, 40}, {40, 80, 160}, {30, 30, 30}, 2},    {{30, 110, 110}, {230, 120, 40}, {240, 240, 240}, 3},
        {{90, 60, 30}, {220, 200, 160}, {170, 40, 30}, 0},   {{20, 30, 80}, {120, 220, 240}, {240, 240, 255}, 1},
    };
    const Design& d = designs[std::clamp(side, 1, 12) - 1];
    return Render(w, h, d.a, [&](cairo_t* cr) {
        SetColor(cr, d.a);
        cairo_paint(cr);
        switch (d.pattern) {
            case 0:
                SetColor(cr, d.b);
                cairo_rectangle(cr, 0, h / 3.0, w, h / 3.0);
                cairo_fill(cr);
                break;
            case 1:
                SetColor(cr, d.b);
                cairo_rectangle(cr, w / 3.0, 0, w / 3.0, h);
                cairo_fill(cr);
                break;
            case 2:
                SetColor(cr, d.b);
                cairo_arc(cr, w / 2.0, h / 2.0, h * 0.3, 0, 2 * M_PI);
                cairo_fill(cr);
                break;
            case 3:
                SetColor(cr, d.b);
                cairo_move_to(cr, 0, h);
                cairo_line_to(cr, w, 0);
                cairo_line_to(cr, w, h);
                cairo_close_path(cr);
                cairo_fill(cr);
                break;
            case 4:
                SetColor(cr, d.b);
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, w * 0.45, h / 2.0);
                cairo_line_to(cr, 0, h);
                cairo_close_path(cr);
                cairo_fill(cr);
                break;
            case 5:
                SetColor(cr, d.b);
                cairo_set_line_width(cr, std::max(1.5, h * 0.16));
                cairo_rectangle(cr, h * 0.14, h * 0.14, w - h * 0.28, h - h * 0.28);
                cairo_stroke(cr);
                break;
            default: {
                // A four-pointed star over a band.
                SetColor(cr, d.b);
                cairo_rectangle(cr, 0, h * 0.42, w, h * 0.16);
                cairo_fill(cr);
                const double cx = w / 2.0, cy = h / 2.0, r = h * 0.42;
                cairo_move_to(cr, cx, cy - r);
                cairo_line_to(cr, cx + r * 0.25, cy);
                cairo_line_to(cr, cx, cy + r);
                cairo_line_to(cr, cx - r * 0.25, cy);
                cairo_close_path(cr);
                cairo_move_to(cr, cx - r, cy);
                cairo_line_to(cr, cx, cy - r * 0.25);
                cairo_line_to(cr, cx + r, cy);
                cairo_line_to(cr, cx, cy + r * 0.25);
                cairo_close_path(cr);
                SetColor(cr, d.c);
                cairo_fill(cr);
                break;
            }
        }
        if (d.pattern != 6 && d.pattern != 5) {  // a thin third-colour stripe along the hoist
            SetColor(cr, d.c);
            cairo_rectangle(cr, 0, 0, std::max(1.0, w * 0.08), h);
            cairo_fill(cr);
        }
        SetColor(cr, Rgb{10, 10, 14}, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
        cairo_stroke(cr);
    });
}

void Warstar(cairo_t* cr, double r, const SideLook& look, int variant) {
    const Rgb H = look.hull, P = look.plate;
    // The outer ring with its docking arms, then the armoured core.
    cairo_set_line_width(cr, r * 0.16);
    SetColor(cr, Shade(P, 0.9));
    cairo_arc(cr, 0, 0, r * 0.82, 0, 2 * M_PI);
    cairo_stroke(cr);
    const int arms = 4 + (variant % 2) * 2;
    for (int k = 0; k < arms; ++k) {
        const double a = k * 2 * M_PI / arms + variant * 0.3;
        cairo_save(cr);
        cairo_rotate(cr, a);
        cairo_rectangle(cr, r * 0.3, -r * 0.07, r * 0.72, r * 0.14);
        SetColor(cr, H);
        cairo_fill_preserve(cr);
        SetColor(cr, look.trim);
        cairo_set_line_width(cr, std::max(0.6, r * 0.03));
        cairo_stroke(cr);
        SetColor(cr, look.glow, 0.9);
        cairo_arc(cr, r * 0.98, 0, r * 0.06, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    Rivet(cr, 0, 0, r * 0.5, Shade(H, 1.35), Shade(H, 0.45));
    SetColor(cr, look.trim);
    cairo_set_line_width(cr, std::max(0.6, r * 0.03));
    cairo_arc(cr, 0, 0, r * 0.5, 0, 2 * M_PI);
    cairo_stroke(cr);
    // The weapon and sensor pits on the core, one more for each variant.
    for (int k = 0; k <= variant; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / (variant + 1);
        SetColor(cr, look.glow, 0.85);
        cairo_arc(cr, std::cos(a) * r * 0.26, std::sin(a) * r * 0.26, r * 0.08, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

}  // namespace gen
