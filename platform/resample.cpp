#include "platform/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kit {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Sinc(double x) {
    if (x == 0.0) return 1.0;
    x *= kPi;
    return std::sin(x) / x;
}

double Kernel(ResampleFilter f, double x) {
    x = std::fabs(x);
    switch (f) {
        case ResampleFilter::Triangle: return x < 1.0 ? 1.0 - x : 0.0;
        case ResampleFilter::Lanczos3: return x < 3.0 ? Sinc(x) * Sinc(x / 3.0) : 0.0;
    }
    return 0.0;
}

double Radius(ResampleFilter f) { return f == ResampleFilter::Triangle ? 1.0 : 3.0; }

// For each output position along one axis: the first source index and the normalised weights
// of a run of consecutive source pixels.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<int> offset;  // into weight
    std::vector<float> weight;
};

Taps BuildTaps(int srcN, int dstN, ResampleFilter f) {
    Taps t;
    t.first.resize(dstN);
    t.count.resize(dstN);
    t.offset.resize(dstN);
    const double scale = double(dstN) / double(srcN);
    // Shrinking stretches the kernel over the source so that it covers every source pixel.
    const double stretch = scale < 1.0 ? 1.0 / scale : 1.0;
    const double support = Radius(f) * stretch;
    std::vector<double> acc;
    for (int i = 0; i < dstN; ++i) {
        const double center = (i + 0.5) / scale - 0.5;
        const int lo = int(std::ceil(center - support));
        const int hi = int(std::floor(center + support));
        const int first = std::clamp(lo, 0, srcN - 1);
        const int last = std::clamp(hi, 0, srcN - 1);
        acc.assign(std::size_t(last - first + 1), 0.0);
        double sum = 0.0;
        for (int j = lo; j <= hi; ++j) {
            const double w = Kernel(f, (j - center) / stretch);
            if (w == 0.0) continue;
            // Taps past an edge fall on the edge pixel.
            acc[std::size_t(std::clamp(j, 0, srcN - 1) - first)] += w;
            sum += w;
        }
        t.first[i] = first;
        t.count[i] = int(acc.size());
        t.offset[i] = int(t.weight.size());
        if (sum == 0.0) {  // cannot happen for these kernels; keep the nearest pixel then
            const int near = std::clamp(int(std::lround(center)), first, last);
            for (std::size_t k = 0; k < acc.size(); ++k) acc[k] = (int(k) + first == near) ? 1.0 : 0.0;
            sum = 1.0;
        }
        for (double w : acc) t.weight.push_back(float(w / sum));
    }
    return t;
}

// The taps of the last few sizes: painters resample many cells of one size in a row, and the
// kernel's sines cost more than the filtering itself.
struct SizeTaps {
    int sw = -1, sh = -1, dw = -1, dh = -1;
    ResampleFilter f = ResampleFilter::Triangle;
    Taps x, y;
};

const SizeTaps& CachedTaps(int sw, int sh, int dw, int dh, ResampleFilter f) {
    constexpr std::size_t Slots = 4;
    thread_local SizeTaps cache[Slots];
    thread_local std::size_t next = 0;
    for (const SizeTaps& e : cache)
        if (e.sw == sw && e.sh == sh && e.dw == dw && e.dh == dh && e.f == f) return e;
    SizeTaps& e = cache[next];
    next = (next + 1) % Slots;
    e = SizeTaps{sw, sh, dw, dh, f, BuildTaps(sw, dw, f), BuildTaps(sh, dh, f)};
    return e;
}

inline std::uint32_t Channel(float v) {
    const float r = v + 0.5f;
    if (r <= 0.0f) return 0;
    if (r >= 255.0f) return 255;
    return std::uint32_t(r);
}

}  // namespace

void Stretch(Bitmap& dst, const Bitmap& src, ResampleFilter f) {
    if (dst.Empty() || src.Empty()) return;
    const int sw = src.Width(), sh = src.Height();
    const int dw = dst.Width(), dh = dst.Height();
    if (sw == dw && sh == dh) {
        for (int y = 0; y < sh; ++y) std::copy(src.Row(y), src.Row(y) + sw, dst.Row(y));
        return;
    }
    const SizeTaps& taps = CachedTaps(sw, sh, dw, dh, f);
    const Taps& tx = taps.x;
    const Taps& ty = taps.y;

    // Horizontal pass: every source row to dw pixels of three float channels.
    std::vector<float> mid(std::size_t(sh) * dw * 3);
    for (int y = 0; y < sh; ++y) {
        const std::uint32_t* in = src.Row(y);
        float* out = mid.data() + std::size_t(y) * dw * 3;
        for (int x = 0; x < dw; ++x) {
            const float* w = tx.weight.data() + tx.offset[x];
            const std::uint32_t* p = in + tx.first[x];
            float r = 0, g = 0, b = 0;
            for (int k = 0, n = tx.count[x]; k < n; ++k) {
                const std::uint32_t v = p[k];
                r += w[k] * float((v >> 16) & 0xFF);
                g += w[k] * float((v >> 8) & 0xFF);
                b += w[k] * float(v & 0xFF);
            }
            out[3 * x] = r;
            out[3 * x + 1] = g;
            out[3 * x + 2] = b;
        }
    }

    // Vertical pass, accumulated row by row so the inner loop runs along memory.
    std::vector<float> acc(std::size_t(dw) * 3);
    for (int y = 0; y < dh; ++y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        const float* w = ty.weight.data() + ty.offset[y];
        for (int k = 0, n = ty.count[y]; k < n; ++k) {
            const float wk = w[k];
            const float* row = mid.data() + std::size_t(ty.first[y] + k) * dw * 3;
            for (int i = 0; i < dw * 3; ++i) acc[i] += wk * row[i];
        }
        std::uint32_t* out = dst.Row(y);
        for (int x = 0; x < dw; ++x)
            out[x] = (Channel(acc[3 * x]) << 16) | (Channel(acc[3 * x + 1]) << 8) | Channel(acc[3 * x + 2]);
    }
}

Bitmap Resample(const Bitmap& src, int w, int h, ResampleFilter f) {
    if (w <= 0 || h <= 0) return Bitmap();
    Bitmap out(w, h);
    Stretch(out, src, f);
    return out;
}

}  // namespace kit
