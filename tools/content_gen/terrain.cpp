#include "tools/content_gen/terrain.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "state/place_names.h"
#include "tools/content_gen/noise.h"

namespace gen {

namespace {

// A ripple on the shore that repeats every cell, so pieces still meet at their edges.
double Ripple(double x, double y, double ts) {
    const double k = 2 * M_PI / ts;
    return 1.2 * std::sin(k * (3 * x + y) + 0.4) + 0.9 * std::sin(k * (2 * x - 4 * y) + 1.9) +
           0.6 * std::sin(k * (5 * x + 3 * y) + 2.6) + 0.5 * std::sin(k * (x - 6 * y) + 0.8);
}

// How far inland a point of a piece lies (negative at sea), from its shape. Along every edge the
// value depends only on the two cells beside it, so neighbouring pieces agree where they meet.
double ShoreField(double px, double py, double ts, const coast::TileShape& shape) {
    using namespace coast;
    const unsigned pattern = shape.pattern;
    const double m = 14.0 * ts / 64, R = ts / 2 - m, K = R;
    auto land = [pattern](Neighbour n) { return (pattern & Bit(n)) != 0; };
    bool east = px >= ts / 2, south = py >= ts / 2;
    bool h = land(east ? E : W), v = land(south ? S : N);
    bool d = land(east ? (south ? SE : NE) : (south ? SW : NW));
    double dx = east ? ts - px : px, dy = south ? ts - py : py;
    double f;
    if (h && v)
        f = d ? K : dx + dy - m;  // an inner corner, cut straight between its two edge crossings
    else if (h)
        f = dy - m;
    else if (v)
        f = dx - m;
    else
        f = R - std::hypot(ts / 2 - dx, ts / 2 - dy);
    if (shape.cut) {
        // One straight shore joining the crossings of the two land-side edges, at 45 degrees.
        const double u = land(E) ? px : ts - px, w = land(S) ? py : ts - py;
        f = std::min(f, u + w - ts - m);
    }
    return std::min(f, K);
}

const Rgb SeaTone{34, 84, 132}, Shallow{66, 150, 168}, WetSand{184, 170, 122}, DrySand{216, 200, 146};

Image CoastPiece(const coast::TileShape& shape, int ts) {
    Image img(ts, ts);
    const double s = ts / 64.0, sandW = 3.5 * s, shallowW = 6.0 * s;
    for (int y = 0; y < ts; ++y)
        for (int x = 0; x < ts; ++x) {
            double cx = x + 0.5, cy = y + 0.5;
            double f = ShoreField(cx, cy, ts, shape) + Ripple(cx, cy, ts) * s;
            Rgb c = White;
            if (f >= sandW) {
                c = KeyGreen;
            } else if (f >= 0) {
                double grain = Hash01(x, y, 7) * 0.25;
                c = Mix(WetSand, DrySand, f / sandW * 0.8 + grain);
            } else if (f >= -shallowW) {
                double t = -f / shallowW;
                if (t > 0.5 && Bayer4(x, y) < (t - 0.5) / 0.5)
                    c = White;
                else
                    c = Mix(Shallow, SeaTone, t * 0.8);
            }
            img.at(x, y) = c;
        }
    return img;
}

// Interior land: key green, where the ground texture of the mission's tile set shows.
Image PlainLand(int ts) { return Image(ts, ts, KeyGreen); }

// One train of the swell: a sine with a whole number of cycles over the field's period, so the
// field repeats exactly at that period, seamlessly.
struct SwellWave {
    int kx, ky;  // cycles over one period across and down
    double a, ph;
};

// Many waves of wavelengths between a quarter of a cell and a cell, their crests spread
// over a wide fan: their sum reads as a moving sea, with no stripe or lattice a few waves show.
std::vector<SwellWave> Swell(int periodCells, std::uint32_t seed) {
    const std::size_t count = periodCells == 1 ? 16 : 120;
    std::vector<SwellWave> waves;
    for (std::uint32_t i = 0; waves.size() < count && i < 4000; ++i) {
        const double lambda = 0.28 + Hash01(i, 1, seed) * 0.8;  // in cells
        const double k = periodCells / lambda;
        const double ang = 0.5 + (Hash01(i, 2, seed) - 0.5) * 2.8;
        const int kx = int(std::lround(k * std::cos(ang))), ky = int(std::lround(k * std::sin(ang)));
        if (kx == 0 && ky == 0) continue;
        bool taken = false;
        for (const SwellWave& w : waves) taken |= (w.kx == kx && w.ky == ky) || (w.kx == -kx && w.ky == -ky);
        if (taken) continue;
        waves.push_back({kx, ky, lambda, Hash01(i, 3, seed) * 2 * M_PI});
    }
    return waves;
}

// Open sea repeating every periodCells cells: tone from the swell's height and a light from the
// north-west on its slopes, in a narrow band of blues so no single spot catches the eye.
Image SeaField(int w, int h, int ts, int periodCells, bool light, std::uint32_t seed, double calm) {
    Image img(w, h);
    const double P = double(ts) * periodCells;
    const std::vector<SwellWave> waves = Swell(periodCells, seed);
    double power = 0, slopePower = 0;
    for (const SwellWave& wv : waves) {
        power += wv.a * wv.a / 2;
        slopePower += wv.a * wv.a * (wv.kx * wv.kx + wv.ky * wv.ky) / 2;
    }
    const double hNorm = 1 / std::sqrt(power), sNorm = 1 / std::sqrt(slopePower);
    const double lx = -0.7071, ly = -0.7071;
    Rgb deep{24, 66, 112}, mid{34, 86, 136}, crest{58, 112, 158};
    if (light) {
        deep = Mix(deep, Rgb{120, 180, 210}, 0.35);
        mid = Mix(mid, Rgb{120, 180, 210}, 0.35);
        crest = Mix(crest, Rgb{150, 200, 226}, 0.35);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = (x + 0.5) / P, v = (y + 0.5) / P;
            double hs = 0, gx = 0, gy = 0;
            for (const SwellWave& wv : waves) {
                const double th = 2 * M_PI * (wv.kx * u + wv.ky * v) + wv.ph;
                hs += wv.a * std::sin(th);
                const double c = wv.a * std::cos(th);
                gx += c * wv.kx;
                gy += c * wv.ky;
            }
            const double height = hs * hNorm, lit = (gx * lx + gy * ly) * sNorm;
            const double t = std::clamp(0.5 + (0.10 * height + 0.06 * lit) * calm, 0.0, 1.0);
            const Rgb c = t < 0.5 ? Mix(deep, mid, t * 2) : Mix(mid, crest, (t - 0.5) * 2);
            img.at(x, y) = Nudge(c);
        }
    return img;
}

}  // namespace

Image LandTile(int index, int ts, const coast::Scheme& scheme) {
    if (index == 0) return PlainLand(ts);
    return CoastPiece(scheme.tiles[static_cast<std::size_t>(index)], ts);
}

Image SeaSheetPlain(int ts, bool light) {
    Sheet sheet(7, 1, ts, ts, 1);
    for (int i = 0; i < 7; ++i) sheet.Put(i, 0, SeaField(ts, ts, ts, 1, light, 300 + i, 0.6));
    return sheet.img;
}

Image SeaSheetWaves(int ts, int cells, bool light) {
    return SeaField(ts * cells, ts * cells, ts, cells, light, cells == 3 ? 500 : 600, 1.0);
}

namespace {

struct GroundStyle {
    Rgb c[4];
    Rgb speck;
    double speckRate;
    bool fields;
};

GroundStyle StyleFor(const std::string& set) {
    static const std::map<std::string, GroundStyle> styles = {
        {"", {{{52, 104, 44}, {70, 124, 52}, {92, 140, 62}, {60, 96, 40}}, {30, 70, 28}, 0.10, false}},
        {"1", {{{214, 220, 226}, {196, 204, 214}, {236, 238, 240}, {170, 178, 188}}, {130, 138, 146}, 0.05, false}},
        {"2", {{{120, 118, 58}, {138, 132, 70}, {104, 100, 50}, {156, 146, 86}}, {78, 78, 40}, 0.08, false}},
        {"3", {{{34, 110, 48}, {48, 130, 56}, {26, 92, 40}, {70, 148, 64}}, {16, 66, 28}, 0.16, false}},
        {"4", {{{64, 110, 48}, {86, 128, 56}, {110, 140, 70}, {52, 90, 40}}, {34, 70, 30}, 0.07, true}},
        {"5", {{{110, 124, 66}, {130, 136, 80}, {150, 140, 96}, {90, 108, 56}}, {70, 84, 44}, 0.08, false}},
        {"6", {{{120, 122, 118}, {138, 138, 132}, {104, 106, 102}, {156, 154, 146}}, {78, 78, 76}, 0.09, false}},
        {"9", {{{20, 84, 36}, {30, 100, 42}, {14, 70, 30}, {44, 118, 50}}, {10, 52, 22}, 0.2, false}},
        {"14", {{{86, 100, 60}, {104, 112, 70}, {120, 104, 76}, {70, 84, 52}}, {60, 54, 40}, 0.07, false}},
        {"17", {{{90, 134, 58}, {120, 150, 70}, {150, 150, 80}, {76, 118, 50}}, {50, 84, 36}, 0.05, true}},
        {"19", {{{60, 140, 60}, {84, 156, 70}, {46, 120, 52}, {110, 168, 84}}, {30, 90, 36}, 0.12, false}},
        {"20", {{{84, 128, 56}, {110, 144, 64}, {136, 150, 76}, {70, 110, 48}}, {44, 80, 34}, 0.06, true}},
        {"21", {{{116, 140, 64}, {140, 152, 76}, {100, 124, 56}, {160, 160, 92}}, {84, 100, 48}, 0.06, false}},
    };
    auto it = styles.find(set);
    return it != styles.end() ? it->second : styles.at("");
}

}  // namespace

Image JungleSheet(int ts, const std::string& set) {
    const int n = ts * 6;
    GroundStyle st = StyleFor(set);
    std::uint32_t seed = 900 + std::uint32_t(std::hash<std::string>{}(set)&0xFFF);
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double u = double(x) / n, v = double(y) / n;
            double a = PeriodicFbm(u, v, 6, 4, seed);
            double b = PeriodicFbm(u, v, 24, 3, seed + 7);
            Rgb c;
            if (st.fields) {
                // A patchwork of fields with darker hedges where one field meets the next.
                auto patch = [&](double uu, double vv) {
                    return int(PeriodicValue(uu, vv, 12, seed + 3) * 4) * 5 +
                           int(PeriodicValue(uu, vv, 12, seed + 5) * 4);
                };
                int p0 = patch(u, v);
                int p1 = patch(double((x + 1) % n) / n, v), p2 = patch(u, double((y + 1) % n) / n);
                c = st.c[p0 % 4];
                c = Shade(c, 0.92 + 0.16 * b);
                if (p0 != p1 || p0 != p2) c = Shade(st.speck, 1.1);
            } else {
                double t = a * 3;
                int i = std::clamp(int(t), 0, 2);
                c = Mix(st.c[i], st.c[i + 1], t - i);
                c = Shade(c, 0.9 + 0.2 * b);
            }
            double sp = PeriodicValue(u, v, 96, seed + 11);
            if (sp > 1.0 - st.speckRate) c = Mix(c, st.speck, 0.5 + (sp - (1.0 - st.speckRate)) / st.speckRate * 0.5);
            img.at(x, y) = Nudge(c);
        }
    return img;
}

namespace {

Image NameLabel(const char* text, int ts) {
    Surface surf(2 * ts, ts);
    cairo_t* cr = surf.cr();
    if (*text) {
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 12.0 * ts / 64);
        cairo_text_extents_t e;
        cairo_text_extents(cr, text, &e);
        double x = (2 * ts - e.width) / 2 - e.x_bearing, y = ts * 0.5 - e.y_bearing - e.height / 2;
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text);
        SetColor(cr, Rgb{24, 28, 36});
        cairo_set_line_width(cr, 3.0);
        cairo_stroke_preserve(cr);
        SetColor(cr, Rgb{250, 238, 180});
        cairo_fill(cr);
    }
    return surf.Masked();
}

// Shoals, reefs and rocks, each inside its own cell.
Image Shoal(int k, int ts) {
    Image img(ts, ts);
    const double s = ts / 64.0;
    int kind = k % 4;
    double cx = ts / 2 + (Hash01(k, 1, 3) - 0.5) * 10 * s, cy = ts / 2 + (Hash01(k, 2, 3) - 0.5) * 10 * s;
    double r0 = (12 + Hash01(k, 3, 3) * 8) * s;
    for (int y = 0; y < ts; ++y)
        for (int x = 0; x < ts; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double ang = std::atan2(dy, dx);
            double wob = 1 + 0.22 * std::sin(3 * ang + k) + 0.12 * std::sin(5 * ang + 2 * k);
            double d = std::hypot(dx * (kind == 1 ? 0.7 : 1.0), dy) / (r0 * wob);
            Rgb c = White;
            if (kind == 0 || kind == 1) {  // sandbanks
                if (d < 0.75)
                    c = Mix(DrySand, WetSand, d / 0.75);
                else if (d < 1.0 && !(d > 0.9 && Bayer4(x, y) < (d - 0.9) * 10))
                    c = Shallow;
            } else if (kind == 2) {  // a reef ring round a lagoon
                if (d > 0.55 && d < 0.85)
                    c = Mix(Rgb{196, 176, 136}, Rgb{150, 130, 110}, Hash01(x, y, k) * 0.6);
                else if (d <= 0.55)
                    c = Mix(Shallow, Rgb{96, 178, 180}, 0.6);
                else if (d < 1.0 && Bayer4(x, y) > (d - 0.85) * 6.6)
                    c = Shallow;
            } else {  // rocks
                for (int i = 0; i < 4; ++i) {
                    double bx = cx + (Hash01(k, 10 + i, 9) - 0.5) * r0 * 1.4,
                           by = cy + (Hash01(k, 20 + i, 9) - 0.5) * r0 * 1.4;
                    double rr = (3 + Hash01(k, 30 + i, 9) * 4) * s;
                    double q = std::hypot(x + 0.5 - bx, y + 0.5 - by);
                    if (q < rr)
                        c = Mix(Rgb{140, 136, 128}, Rgb{84, 82, 78}, (x + 0.5 - bx + y + 0.5 - by) / (2 * rr) + 0.5);
                    else if (q < rr + 2 * s && c.r == 255)
                        c = Rgb{210, 226, 234};
                }
            }
            img.at(x, y) = c;
        }
    return img;
}

}  // namespace

Image TextureSheet(int ts) {
    const int pair = 2 * ts + 1;
    Image img(18 * pair, 18 * (ts + 1), Rgb{40, 40, 48});
    std::vector<Image> shoals;
    for (int k = 0; k < 16; ++k) shoals.push_back(Shoal(k, ts));
    for (int g = 0; g < 18; ++g) {
        int y0 = g * (ts + 1);
        for (int i = 0; i < 10; ++i) img.Blit(NameLabel(PlaceNames[g][i], ts), i * pair, y0);
        for (int i = 10; i < 18; ++i) {
            img.Blit(shoals[(i - 10) * 2], i * pair, y0);
            img.Blit(shoals[(i - 10) * 2 + 1], i * pair + ts, y0);
        }
    }
    return img;
}

}  // namespace gen
