#pragma once
// Noise that repeats exactly over a given period, so tiles cut from it join without seams.
#include <cmath>
#include <cstdint>

namespace gen {

inline std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

inline double Hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    return (Hash(x, y, seed) & 0xFFFFFF) / double(0xFFFFFF);
}

// Value noise on a lattice of `cells` x `cells` over one period; x, y in period units (0..1).
inline double PeriodicValue(double x, double y, int cells, std::uint32_t seed) {
    double u = x * cells, v = y * cells;
    double fu = std::floor(u), fv = std::floor(v);
    int i = int(fu), j = int(fv);
    double tx = u - fu, ty = v - fv;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto wrap = [cells](int k) { return std::uint32_t(((k % cells) + cells) % cells); };
    double a = Hash01(wrap(i), wrap(j), seed), b = Hash01(wrap(i + 1), wrap(j), seed);
    double c = Hash01(wrap(i), wrap(j + 1), seed), d = Hash01(wrap(i + 1), wrap(j + 1), seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Fractal sum in 0..1, lattice doubling each octave.
inline double PeriodicFbm(double x, double y, int cells, int octaves, std::uint32_t seed) {
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * PeriodicValue(x, y, cells, seed + o * 101);
        norm += amp;
        amp *= 0.5;
        cells *= 2;
    }
    return sum / norm;
}

// A 4 x 4 ordered-dither threshold in (0, 1).
inline double Bayer4(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

}  // namespace gen
