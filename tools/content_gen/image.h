#pragma once
// Pixel buffers, cairo drawing surfaces and the BMP writer of the content generators.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb KeyGreen{0, 128, 0};

// An opaque picture: what goes into a sheet file.
struct Image {
    int w = 0, h = 0;
    std::vector<Rgb> px;
    Image() = default;
    Image(int width, int height, Rgb fill = White) : w(width), h(height), px(size_t(width) * height, fill) {}
    Rgb& at(int x, int y) { return px[size_t(y) * w + x]; }
    const Rgb& at(int x, int y) const { return px[size_t(y) * w + x]; }
    // Copies src (or its part sx, sy, sw, sh) to (dx, dy), clipped.
    void Blit(const Image& src, int dx, int dy);
    void Blit(const Image& src, int sx, int sy, int sw, int sh, int dx, int dy);
    Image Crop(int x, int y, int cw, int ch) const;
};

// A cairo ARGB surface to draw on, antialiased.
class Surface {
public:
    Surface(int width, int height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    cairo_t* cr() const { return cr_; }
    int w() const { return w_; }
    int h() const { return h_; }
    // Alpha at least one half keeps its colour, anything less becomes pure white; pure white
    // and the key green are nudged one step so they never read as transparent or textured.
    Image Masked() const;
    // The same, but partial coverage is dithered instead of cut at one half (smoke, shades).
    Image MaskedDither() const;
    // Composited over a background colour (for lists drawn whole).
    Image Over(Rgb background) const;

private:
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Keeps a colour away from the transparent white and the texture key.
Rgb Nudge(Rgb c);

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Shade(Rgb c, double factor);

// 24-bit BMP, bottom-up rows.
void SaveBmp(const Image& img, const std::string& path);

// A sheet of equal cells: pitch = cell + separator; the grid starts at (0, 0).
struct Sheet {
    Image img;
    int cw, ch, pitchX, pitchY;
    Sheet(int cols, int rows, int cellW, int cellH, int separator, Rgb sepColor = Rgb{40, 40, 48});
    void Put(int col, int row, const Image& cell) { img.Blit(cell, col * pitchX, row * pitchY); }
};

}  // namespace gen
