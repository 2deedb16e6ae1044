#include "tools/content_gen/image.h"

#include "tools/content_gen/noise.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace gen {

void Image::Blit(const Image& src, int dx, int dy) { Blit(src, 0, 0, src.w, src.h, dx, dy); }

void Image::Blit(const Image& src, int sx, int sy, int sw, int sh, int dx, int dy) {
    for (int y = 0; y < sh; ++y) {
        int ty = dy + y, fy = sy + y;
        if (ty < 0 || ty >= h || fy < 0 || fy >= src.h) continue;
        for (int x = 0; x < sw; ++x) {
            int tx = dx + x, fx = sx + x;
            if (tx < 0 || tx >= w || fx < 0 || fx >= src.w) continue;
            at(tx, ty) = src.at(fx, fy);
        }
    }
}

Image Image::Crop(int x, int y, int cw, int ch) const {
    Image out(cw, ch);
    out.Blit(*this, x, y, cw, ch, 0, 0);
    return out;
}

Surface::Surface(int width, int height) : w_(width), h_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Surface::~Surface() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Rgb Nudge(Rgb c) {
    if (c.r == 255 && c.g == 255 && c.b == 255) return Rgb{254, 254, 254};
    if (c.r == 0 && c.g == 128 && c.b == 0) return Rgb{0, 129, 0};
    return c;
}

namespace {
template <typename F>
Image Convert(cairo_surface_t* s, int w, int h, F f) {
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            int a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            out.at(x, y) = f(a, r, g, b);
        }
    }
    return out;
}
}  // namespace

Image Surface::Masked() const {
    return Convert(surface_, w_, h_, [](int a, int r, int g, int b) {
        if (a < 128) return White;
        auto un = [a](int v) { return std::uint8_t(std::min(255, (v * 255 + a / 2) / a)); };
        return Nudge(Rgb{un(r), un(g), un(b)});
    });
}

Image Surface::MaskedDither() const {
    Image out = Convert(surface_, w_, h_, [](int a, int r, int g, int b) {
        if (a == 0) return White;
        auto un = [a](int v) { return std::uint8_t(std::min(255, (v * 255 + a / 2) / a)); };
        Rgb c = Nudge(Rgb{un(r), un(g), un(b)});
        return Rgb{c.r, c.g, std::uint8_t(c.b)};
    });
    // A second pass drops pixels whose coverage falls below the ordered threshold.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < h_; ++y) {
        const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w_; ++x) {
            double a = (row[x] >> 24) / 255.0;
            if (a < Bayer4(x, y)) out.at(x, y) = White;
        }
    }
    return out;
}

Image Surface::Over(Rgb bg) const {
    return Convert(surface_, w_, h_, [bg](int a, int r, int g, int b) {
        auto ov = [a](int v, int back) { return std::uint8_t(std::min(255, v + back * (255 - a) / 255)); };
        return Rgb{ov(r, bg.r), ov(g, bg.g), ov(b, bg.b)};
    });
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

Rgb Mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto m = [t](int x, int y) { return std::uint8_t(x + (y - x) * t + 0.5); };
    return Rgb{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb Shade(Rgb c, double f) {
    auto s = [f](int v) { return std::uint8_t(std::clamp(v * f, 0.0, 255.0)); };
    return Rgb{s(c.r), s(c.g), s(c.b)};
}

void SaveBmp(const Image& img, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    int rowBytes = (img.w * 3 + 3) & ~3;
    std::uint32_t dataSize = std::uint32_t(rowBytes) * img.h;
    unsigned char hdr[54] = {'B', 'M'};
    auto put32 = [&hdr](int off, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) hdr[off + i] = (v >> (8 * i)) & 255;
    };
    put32(2, 54 + dataSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, std::uint32_t(img.w));
    put32(22, std::uint32_t(img.h));
    hdr[26] = 1;
    hdr[28] = 24;
    put32(34, dataSize);
    put32(38, 2835);
    put32(42, 2835);
    std::vector<unsigned char> row(rowBytes, 0);
    bool ok = std::fwrite(hdr, 1, 54, f) == 54;
    for (int y = img.h - 1; y >= 0 && ok; --y) {
        for (int x = 0; x < img.w; ++x) {
            const Rgb& c = img.at(x, y);
            row[x * 3] = c.b;
            row[x * 3 + 1] = c.g;
            row[x * 3 + 2] = c.r;
        }
        ok = std::fwrite(row.data(), 1, row.size(), f) == row.size();
    }
    if (std::fclose(f) != 0 || !ok) throw std::runtime_error("cannot write " + path);
}

Sheet::Sheet(int cols, int rows, int cellW, int cellH, int separator, Rgb sepColor)
    : img(cols * (cellW + separator), rows * (cellH + separator), sepColor),
      cw(cellW),
      ch(cellH),
      pitchX(cellW + separator),
      pitchY(cellH + separator) {}

}  // namespace gen
