// Small cairo drawing pieces the picture generators share: pixel-painted textures, gradient
// stops, bevelled frames, rivets, a compass rose, two-colour gradients, drawing kept inside its
// box, a surface rendered over a ground and the frame of a generator's main.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "tools/content_gen/image.h"

namespace gen {

// Paints the w x h rectangle at (x0, y0) pixel by pixel: pixel(x, y) gives the colour at x, y
// counted from the rectangle's corner. Textures (plates, wood, paper) are written this way.
template <class PixelFn>
void PaintPixels(cairo_t* cr, int x0, int y0, int w, int h, PixelFn pixel) {
    cairo_surface_t* tex = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_surface_flush(tex);
    unsigned char* data = cairo_image_surface_get_data(tex);
    const int stride = cairo_image_surface_get_stride(tex);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const Rgb c = pixel(x, y);
            row[x] = (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
        }
    }
    cairo_surface_mark_dirty(tex);
    cairo_set_source_surface(cr, tex, x0, y0);
    cairo_rectangle(cr, x0, y0, w, h);
    cairo_fill(cr);
    cairo_surface_destroy(tex);
}

// Adds a colour stop at offset at (0 to 1) of a gradient, in the colour c at opacity alpha.
void AddStop(cairo_pattern_t* p, double at, Rgb c, double alpha = 1.0);

// A bevelled frame inside the rectangle: hi along the top and left edges, lo along the others
// (swap them for a sunken frame).
void Bevel(cairo_t* cr, double x, double y, double w, double h, double width, Rgb hi, Rgb lo);

// A domed rivet of radius r lit from the upper left, from the hi colour to the lo colour.
void Rivet(cairo_t* cr, double x, double y, double r, Rgb hi, Rgb lo);
// The same in the plate's colour base: its highlight is base brightened by shine.
void Rivet(cairo_t* cr, double x, double y, double r, Rgb base, double shine);

// A chart compass rose in ink: rings and ticks at lineAlpha, eight points of which the north
// one is drawn at northAlpha and the others at pointAlpha.
void CompassRose(cairo_t* cr, double cx, double cy, double r, Rgb ink, double lineAlpha, double northAlpha,
                 double pointAlpha);

// Fills the rectangle with a vertical gradient from top (at y) to bottom (at y + h).
void VerticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);

// Draws onto the surface so that everything draw paints stays inside it with margin pixels clear
// on every side: draw is tried on a larger scratch surface first, then drawn again centred on
// what it painted, scaled down when that would reach past the margin. For marks drawn
// transparent, whose edge would otherwise show as a straight cut.
void DrawInside(Surface& s, int margin, const std::function<void(cairo_t*)>& draw);

// Draws onto a fresh w x h surface and flattens it over the ground colour.
Image Render(int w, int h, Rgb ground, const std::function<void(cairo_t*)>& draw);

// The frame of a generator's main: checks that it was given the named arguments, runs draw with
// them (args[1] is the first) and reports a failure. Returns the exit code: 0 when all was
// drawn, 1 on a failure, 2 on wrong arguments.
int RunGenerator(int argc, char** argv, const char* name, std::initializer_list<const char*> arguments,
                 const std::function<void(char** args)>& draw);

}  // namespace gen
