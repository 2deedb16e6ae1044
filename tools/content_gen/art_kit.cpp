#include "tools/content_gen/art_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace gen {

void AddStop(cairo_pattern_t* p, double at, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

void Bevel(cairo_t* cr, double x, double y, double w, double h, double width, Rgb hi, Rgb lo) {
    cairo_set_line_width(cr, width);
    const double o = width / 2;
    SetColor(cr, hi, 0.9);
    cairo_move_to(cr, x + o, y + h - o);
    cairo_line_to(cr, x + o, y + o);
    cairo_line_to(cr, x + w - o, y + o);
    cairo_stroke(cr);
    SetColor(cr, lo, 0.9);
    cairo_move_to(cr, x + w - o, y + o);
    cairo_line_to(cr, x + w - o, y + h - o);
    cairo_line_to(cr, x + o, y + h - o);
    cairo_stroke(cr);
}

void Rivet(cairo_t* cr, double x, double y, double r, Rgb hi, Rgb lo) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r);
    AddStop(g, 0, hi);
    AddStop(g, 1, lo);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Rivet(cairo_t* cr, double x, double y, double r, Rgb base, double shine) {
    Rivet(cr, x, y, r, Shade(base, shine), Shade(base, 0.45));
}

void CompassRose(cairo_t* cr, double cx, double cy, double r, Rgb ink, double lineAlpha, double northAlpha,
                 double pointAlpha) {
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, ink, lineAlpha);
    for (double k : {1.0, 0.86, 0.42}) {
        cairo_arc(cr, cx, cy, r * k, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    for (int d = 0; d < 72; ++d) {
        const double a = d * M_PI / 36, in = (d % 9 == 0) ? 0.78 : 0.92;
        cairo_move_to(cr, cx + std::cos(a) * r * in, cy + std::sin(a) * r * in);
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
        cairo_stroke(cr);
    }
    for (int p = 0; p < 8; ++p) {
        const double a = p * M_PI / 4 - M_PI / 2, len = (p % 2 == 0) ? 0.84 : 0.55, half = M_PI / 16;
        for (int side = 0; side < 2; ++side) {
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * r * len, cy + std::sin(a) * r * len);
            const double b = a + (side ? half : -half);
            cairo_line_to(cr, cx + std::cos(b) * r * 0.2, cy + std::sin(b) * r * 0.2);
            cairo_close_path(cr);
            SetColor(cr, side ? ink : Shade(ink, 0.55), p == 0 ? northAlpha : pointAlpha);
            cairo_fill(cr);
        }
    }
}

void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawInside(Surface& s, int margin, const std::function<void(cairo_t*)>& draw) {
    const int w = s.w(), h = s.h();
    Surface scratch(3 * w, 3 * h);
    cairo_translate(scratch.cr(), w, h);
    draw(scratch.cr());
    cairo_surface_t* target = cairo_get_target(scratch.cr());
    cairo_surface_flush(target);
    const unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    int left = 3 * w, right = -1, top = 3 * h, bottom = -1;
    for (int y = 0; y < 3 * h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < 3 * w; ++x)
            if (row[x] >> 24) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    // The drawn box, in the surface's own coordinates, moved to the centre and scaled to fit.
    double k = 1.0, dx = 0, dy = 0;
    if (right >= 0) {
        const double x0 = left - w, x1 = right + 1 - w, y0 = top - h, y1 = bottom + 1 - h;
        k = std::min({1.0, (w - 2.0 * margin) / (x1 - x0), (h - 2.0 * margin) / (y1 - y0)});
        dx = w / 2.0 - k * (x0 + x1) / 2;
        dy = h / 2.0 - k * (y0 + y1) / 2;
    }
    cairo_t* cr = s.cr();
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, k, k);
    draw(cr);
    cairo_restore(cr);
}

Image Render(int w, int h, Rgb ground, const std::function<void(cairo_t*)>& draw) {
    Surface s(w, h);
    draw(s.cr());
    return s.Over(ground);
}

int RunGenerator(int argc, char** argv, const char* name, std::initializer_list<const char*> arguments,
                 const std::function<void(char** args)>& draw) {
    if (argc != int(arguments.size()) + 1) {
        std::fprintf(stderr, "usage: %s", name);
        for (const char* a : arguments) std::fprintf(stderr, " %s", a);
        std::fprintf(stderr, "\n");
        return 2;
    }
    try {
        draw(argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", name, e.what());
        return 1;
    }
    return 0;
}

}  // namespace gen
