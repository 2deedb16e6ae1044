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

// The kinds of ground a tile set's places have.
enum class Ground { Jungle, Tundra, Fields, Ash, Sand };

// One tile set's ground: its kind, four tones from dark to light and a second ground mixed in by
// patches (volcanic earth among the jungle, rock on the tundra, hedges between fields).
struct GroundStyle {
    Ground kind;
    Rgb c[4];
    Rgb other;
    double otherShare;  // about how much of the ground the second one covers
};

GroundStyle StyleFor(const std::string& set) {
    static const std::map<std::string, GroundStyle> styles = {
        // Start-up ground and the temperate coasts: meadows and fields.
        {"", {Ground::Fields, {{70, 102, 52}, {88, 116, 60}, {108, 126, 70}, {126, 132, 82}}, {58, 78, 44}, 0}},
        // Snow and ice with grey rock showing through.
        {"1",
         {Ground::Tundra, {{196, 202, 210}, {204, 210, 216}, {212, 216, 222}, {222, 224, 230}}, {178, 184, 192}, 0.1}},
        // Dry scrub on sand.
        {"2",
         {Ground::Sand, {{170, 150, 104}, {186, 166, 116}, {198, 180, 130}, {208, 192, 144}}, {140, 136, 88}, 0.15}},
        // Tropical islands: jungle with bare patches of dark volcanic earth.
        {"3", {Ground::Jungle, {{34, 62, 34}, {46, 78, 40}, {60, 92, 46}, {76, 104, 54}}, {86, 76, 62}, 0.18}},
        // Farmland.
        {"4", {Ground::Fields, {{78, 106, 56}, {94, 118, 62}, {120, 126, 76}, {138, 134, 90}}, {60, 80, 46}, 0}},
        // Dry grass and scrub.
        {"5", {Ground::Sand, {{128, 130, 84}, {146, 140, 94}, {162, 150, 106}, {176, 160, 116}}, {88, 100, 60}, 0.25}},
        // Volcanic ash and lava rock.
        {"6", {Ground::Ash, {{70, 66, 62}, {88, 82, 76}, {106, 98, 90}, {124, 116, 104}}, {92, 100, 70}, 0.12}},
        // Dense rain forest.
        {"9", {Ground::Jungle, {{26, 56, 30}, {36, 70, 36}, {50, 84, 42}, {64, 96, 50}}, {72, 66, 50}, 0.08}},
        // Japan and Europe: small fields, woods and villages.
        {"14", {Ground::Fields, {{72, 98, 54}, {92, 112, 62}, {118, 122, 76}, {138, 128, 92}}, {56, 74, 44}, 0}},
        // Northern farmland under a cold sky.
        {"17", {Ground::Fields, {{84, 100, 66}, {100, 112, 76}, {118, 120, 90}, {134, 130, 104}}, {66, 78, 56}, 0}},
        // Monsoon forest.
        {"19", {Ground::Jungle, {{40, 70, 36}, {54, 86, 42}, {70, 100, 50}, {88, 112, 60}}, {110, 96, 70}, 0.1}},
        // North Atlantic shores: moss and heath on grey rock.
        {"20", {Ground::Tundra, {{84, 88, 70}, {100, 102, 80}, {116, 112, 88}, {130, 122, 98}}, {120, 120, 114}, 0.22}},
        // Sand and dunes with sparse grass.
        {"21",
         {Ground::Sand, {{188, 168, 120}, {200, 182, 132}, {212, 194, 146}, {222, 206, 160}}, {160, 156, 104}, 0.1}},
    };
    auto it = styles.find(set);
    return it != styles.end() ? it->second : styles.at("");
}

// The tone of t (0..1) along a style's four tones.
Rgb Tone(const GroundStyle& st, double t) {
    t = std::clamp(t, 0.0, 1.0) * 3;
    const int i = std::min(int(t), 2);
    return Mix(st.c[i], st.c[i + 1], t - i);
}

// Distances to the nearest and second nearest seed of a jittered grid of `cells` x `cells`
// seeds over one period (in period units), and the nearest seed's number.
void NearestSeeds(double u, double v, int cells, std::uint32_t seed, double& d1, double& d2, std::uint32_t& id) {
    const double gu = u * cells, gv = v * cells;
    const int i0 = int(std::floor(gu)), j0 = int(std::floor(gv));
    d1 = d2 = 1e9;
    id = 0;
    for (int j = j0 - 1; j <= j0 + 1; ++j)
        for (int i = i0 - 1; i <= i0 + 1; ++i) {
            const std::uint32_t wi = std::uint32_t(((i % cells) + cells) % cells);
            const std::uint32_t wj = std::uint32_t(((j % cells) + cells) % cells);
            const double sx = i + 0.1 + 0.8 * Hash01(wi, wj, seed), sy = j + 0.1 + 0.8 * Hash01(wi, wj, seed + 1);
            const double d = std::hypot(gu - sx, gv - sy);
            if (d < d1) {
                d2 = d1;
                d1 = d;
                id = wi + 97 * wj;
            } else if (d < d2) {
                d2 = d;
            }
        }
}

}  // namespace

// Lattices of the patches of a second ground and of the fields over the 6 x 6 cell block.
constexpr int PatchCells = 24, FieldCells = 12;
// How far from the line between two fields its hedge reaches, in field-lattice units.
constexpr double HedgeWidth = 0.06;

// Every feature is a few cells across at most and spread evenly, so the 6 x 6 cell texture shows
// no stamp where it repeats across the map.
Image JungleSheet(int ts, const std::string& set) {
    const int n = ts * 6;
    const GroundStyle st = StyleFor(set);
    const std::uint32_t seed = 900 + std::uint32_t(std::hash<std::string>{}(set)&0xFFF);
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double u0 = (x + 0.5) / n, v0 = (y + 0.5) / n;
            // A gentle warp of the plane so no feature lines up with the noise lattices.
            const double u = u0 + 0.012 * (PeriodicFbm(u0, v0, 12, 2, seed + 50) - 0.5);
            const double v = v0 + 0.012 * (PeriodicFbm(u0, v0, 12, 2, seed + 60) - 0.5);
            const double broad = PeriodicFbm(u, v, 16, 3, seed);
            const double fine = PeriodicFbm(u, v, 48, 2, seed + 7);
            const double grain = Hash01(std::uint32_t(x), std::uint32_t(y), seed + 9) - 0.5;
            const double crowns = PeriodicFbm(u, v, 96, 2, seed + 30);
            const double patch = PeriodicFbm(u, v, PatchCells, 3, seed + 20) + 0.05 * (fine - 0.5);
            // The second ground where the patch noise rises above the level that leaves it its share
            // (the noise is spread about 0.12 round 0.5), with a soft rim.
            const double patchLevel = 0.5 + 0.12 * (1.7 - 4.2 * st.otherShare);
            const double inPatch = st.otherShare > 0 ? std::clamp((patch - patchLevel) / 0.03, 0.0, 1.0) : 0.0;
            Rgb c;
            switch (st.kind) {
                case Ground::Jungle: {
                    // Tree crowns: bright tops and dark gaps at the scale of a few pixels.
                    c = Tone(st, 0.15 + 0.5 * broad + 0.9 * (crowns - 0.5) + 0.3 * (fine - 0.5));
                    // Clearings of bare earth with bushes left standing in them.
                    if (inPatch > 0 && crowns < 0.55)
                        c = Mix(c, Shade(st.other, 0.85 + 0.3 * fine + 0.3 * (crowns - 0.5)), 0.9 * inPatch);
                    break;
                }
                case Ground::Tundra: {
                    // Heath: tufts of a few pixels over broader drifts of moss.
                    c = Tone(st, 0.2 + 0.8 * (broad - 0.3) + 0.3 * (fine - 0.5) + 0.5 * (crowns - 0.5));
                    if (inPatch > 0) {
                        // Rock, lit from the north-west along the patch's slope.
                        const double e = 1.0 / n;
                        const double slope = PeriodicFbm(u + e, v + e, PatchCells, 3, seed + 20) - patch;
                        const Rgb rock = Shade(st.other, std::clamp(0.92 + 0.2 * fine - slope * 25, 0.8, 1.1));
                        c = Mix(c, rock, inPatch);
                    }
                    break;
                }
                case Ground::Fields: {
                    // Irregular fields of a few tones, woods in some, soft hedges between them.
                    double d1, d2;
                    std::uint32_t id;
                    NearestSeeds(u + 0.03 * (patch - 0.5), v + 0.03 * (broad - 0.5), FieldCells, seed + 40, d1, d2, id);
                    const double pick = Hash01(id, 5, seed);
                    c = Tone(st, 0.1 + 0.8 * pick);
                    c = Shade(c, 0.94 + 0.12 * fine);
                    if (pick > 0.86) c = Shade(Tone(st, 0.1), 0.8 + 0.4 * PeriodicFbm(u, v, 96, 2, seed + 31));
                    const double edge = d2 - d1;
                    if (edge < HedgeWidth)
                        c = Mix(Shade(st.other, 0.9 + 0.3 * crowns), c, 0.4 + 0.6 * edge / HedgeWidth);
                    break;
                }
                case Ground::Ash: {
                    c = Tone(st, 0.25 + 0.7 * (broad - 0.3) + 0.5 * (fine - 0.5));
                    if (inPatch > 0) c = Mix(c, st.other, 0.8 * inPatch);
                    break;
                }
                case Ground::Sand: {
                    c = Tone(st, 0.3 + 0.7 * (broad - 0.3) + 0.3 * (fine - 0.5));
                    // Scrub: single bushes, thicker where the patches lie.
                    if (inPatch > 0 && crowns > 0.56) c = Mix(c, Shade(st.other, 0.9 + 0.2 * fine), 0.8 * inPatch);
                    break;
                }
            }
            img.at(x, y) = Nudge(Shade(c, 1 + 0.05 * grain));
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
