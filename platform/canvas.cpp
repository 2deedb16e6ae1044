#include "platform/canvas.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/app_internal.h"
#include "platform/fonts.h"

namespace kit {
namespace {

constexpr std::uint32_t kRgb = 0x00FFFFFF;
// The bytes of one row of the largest map cell (64 pixels).
constexpr std::size_t CellRowBytes = 64 * 4;

inline std::uint32_t Combine(std::uint32_t dst, std::uint32_t pen, PenMode mode) {
    switch (mode) {
        case PenMode::Copy: return pen;
        case PenMode::NotXor: return ~(pen ^ dst) & kRgb;
        case PenMode::Xor: return (pen ^ dst) & kRgb;
        case PenMode::Not: return ~dst & kRgb;
    }
    return pen;
}

// Combines pen into the pixels [d, end) in mode. The mode is chosen once, so each has a plain
// loop of its own.
inline void CombineRun(std::uint32_t* d, std::uint32_t* end, std::uint32_t pen, PenMode mode) {
    switch (mode) {
        case PenMode::Copy: std::fill(d, end, pen); return;
        case PenMode::NotXor:
            for (; d != end; ++d) *d = Combine(*d, pen, PenMode::NotXor);
            return;
        case PenMode::Xor:
            for (; d != end; ++d) *d = Combine(*d, pen, PenMode::Xor);
            return;
        case PenMode::Not:
            for (; d != end; ++d) *d = Combine(*d, pen, PenMode::Not);
            return;
    }
}

// A rectangle in canvas coordinates, right and bottom excluded. Wide enough for any pair of int
// corners and any origin, so no sum overflows.
struct Box {
    long long left, top, right, bottom;
};

// 128 bits, for the products of two line lengths a far line's clip needs.
using Wide = __int128;

Wide CeilDiv(Wide a, Wide b) {  // b > 0
    const Wide q = a / b;
    return q + (a % b != 0 && a > 0 ? 1 : 0);
}

// The pixels of the Bresenham line from (x0, y0) towards (x1, y1), leaving out the end pixel,
// that lie inside `box`, in the order of the walk. The walk takes one step along the major axis
// each pixel (N steps in all) and, after k steps, has taken floor((2nk + N) / 2N) steps along
// the minor axis (n its length); so the steps inside the box are found by arithmetic and only
// those are walked.
template <typename F>
void WalkLineIn(int x0, int y0, int x1, int y1, const Box& box, F&& f) {
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = std::llabs(static_cast<long long>(y1) - y0);
    const bool xMajor = dx >= dy;
    const long long N = std::max(dx, dy), n = std::min(dx, dy);
    if (N == 0) return;
    const long long sa = (xMajor ? x0 < x1 : y0 < y1) ? 1 : -1;
    const long long sb = (xMajor ? y0 < y1 : x0 < x1) ? 1 : -1;
    const long long a0 = xMajor ? x0 : y0, b0 = xMajor ? y0 : x0;
    const long long aLo = xMajor ? box.left : box.top, aHi = xMajor ? box.right : box.bottom;
    const long long bLo = xMajor ? box.top : box.left, bHi = xMajor ? box.bottom : box.right;
    // Steps k in [kLo, kHi) whose major coordinate a0 + sa * k lies in [aLo, aHi).
    long long kLo = 0, kHi = N;
    if (sa > 0) {
        kLo = std::max(kLo, aLo - a0);
        kHi = std::min(kHi, aHi - a0);
    } else {
        kLo = std::max(kLo, a0 - aHi + 1);
        kHi = std::min(kHi, a0 - aLo + 1);
    }
    // Minor steps m in [mLo, mHi) keep b0 + sb * m in [bLo, bHi).
    const long long mLo = sb > 0 ? bLo - b0 : b0 - bHi + 1;
    const long long mHi = sb > 0 ? bHi - b0 : b0 - bLo + 1;
    if (n == 0) {
        if (mLo > 0 || mHi <= 0) return;
    } else {
        // The first step with at least M minor steps is ceil((2NM - N) / 2n).
        auto first = [&](long long M) {
            const Wide k = CeilDiv(Wide{2} * N * M - N, Wide{2} * n);
            return static_cast<long long>(std::clamp<Wide>(k, 0, N));
        };
        kLo = std::max(kLo, first(mLo));
        kHi = std::min(kHi, first(mHi));
    }
    if (kLo >= kHi) return;
    const Wide start = Wide{2} * n * kLo + N;
    long long rem = static_cast<long long>(start % (2 * N));
    long long a = a0 + sa * kLo, b = b0 + sb * static_cast<long long>(start / (2 * N));
    for (long long k = kLo; k < kHi; ++k) {
        if (xMajor) {
            f(static_cast<int>(a), static_cast<int>(b));
        } else {
            f(static_cast<int>(b), static_cast<int>(a));
        }
        a += sa;
        rem += 2 * n;
        if (rem >= 2 * N) {
            rem -= 2 * N;
            b += sb;
        }
    }
}

// One source pixel's share of a destination pixel along one axis; weights of a pixel add up
// to kOne.
constexpr std::uint32_t kOneShift = 12;
constexpr std::uint32_t kOne = 1u << kOneShift;
struct Tap {
    int index;
    std::uint32_t weight;
};
struct Taps {
    std::vector<int> first;  // per destination pixel, into taps; one extra at the end
    std::vector<Tap> taps;
};

// Source span [s0, s0+n) onto destination pixels [d0, d1) of a destination of length m:
// nearest neighbour when growing, area averaging when shrinking.
Taps MakeTaps(int s0, int n, int m, int d0, int d1) {
    Taps t;
    t.first.reserve(static_cast<std::size_t>(d1 - d0) + 1);
    for (int i = d0; i < d1; ++i) {
        t.first.push_back(static_cast<int>(t.taps.size()));
        if (m >= n) {
            const long long k = ((2LL * i + 1) * n) / (2LL * m);
            t.taps.push_back({s0 + static_cast<int>(k), kOne});
            continue;
        }
        // Destination pixel i covers [i*n, (i+1)*n) in units where a source pixel is m long.
        const long long lo = static_cast<long long>(i) * n, hi = lo + n;
        std::uint32_t given = 0;
        std::size_t biggest = t.taps.size();
        for (long long k = lo / m; k * m < hi; ++k) {
            const long long a = std::max(lo, k * m), b = std::min(hi, (k + 1) * m);
            const auto w = static_cast<std::uint32_t>(((b - a) * kOne) / n);
            if (biggest == t.taps.size() || w > t.taps[biggest].weight) biggest = t.taps.size();
            t.taps.push_back({s0 + static_cast<int>(k), w});
            given += w;
        }
        t.taps[biggest].weight += kOne - given;  // rounding left-over
    }
    t.first.push_back(static_cast<int>(t.taps.size()));
    return t;
}

}  // namespace

Canvas::Canvas(Bitmap& target) : target_(&target) {}

Canvas::Canvas(Bitmap& target, Point origin, Rect clip)
    : target_(&target), origin_(origin), clip_(clip), hasClip_(true) {}

Rect Canvas::Clip() const {
    const Rect whole{0, 0, target_->Width(), target_->Height()};
    return hasClip_ ? clip_.Intersect(whole) : whole;
}

namespace {

// The clip in canvas coordinates (the origin taken off).
Box ClipBox(const Rect& clip, Point origin) {
    return Box{static_cast<long long>(clip.left) - origin.x, static_cast<long long>(clip.top) - origin.y,
               static_cast<long long>(clip.right) - origin.x, static_cast<long long>(clip.bottom) - origin.y};
}

// The box with corners (x1, y1) and (x2, y2) in either order.
Box Normalized(int x1, int y1, int x2, int y2) {
    return Box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool Misses(const Box& shape, const Box& clip) {
    return shape.right <= clip.left || shape.left >= clip.right || shape.bottom <= clip.top || shape.top >= clip.bottom;
}

}  // namespace

Color Canvas::GetPixel(int x, int y) const { return target_->GetPixel(x + origin_.x, y + origin_.y); }

void Canvas::SetPixel(int x, int y, Color c) {
    const long long px = static_cast<long long>(x) + origin_.x, py = static_cast<long long>(y) + origin_.y;
    const Rect clip = Clip();
    if (px < clip.left || px >= clip.right || py < clip.top || py >= clip.bottom) return;
    target_->WriteRow(static_cast<int>(py), static_cast<int>(px), static_cast<int>(px) + 1)[px] = c.Pixel();
}

void Canvas::Plot(int x, int y, Color c) {
    const long long px = static_cast<long long>(x) + origin_.x, py = static_cast<long long>(y) + origin_.y;
    const Rect clip = Clip();
    if (px < clip.left || px >= clip.right || py < clip.top || py >= clip.bottom) return;
    std::uint32_t& d = target_->WriteRow(static_cast<int>(py), static_cast<int>(px), static_cast<int>(px) + 1)[px];
    d = Combine(d, c.Pixel(), pen.mode);
}

void Canvas::Span(long long x1, long long x2, long long y, Color c, bool penMode) {
    SpanIn(Clip(), penMode ? pen.mode : PenMode::Copy, x1, x2, y, c);
}

void Canvas::SpanIn(const Rect& clip, PenMode mode, long long x1, long long x2, long long y, Color c) {
    const long long yy = y + origin_.y;
    if (yy < clip.top || yy >= clip.bottom) return;
    const long long a = std::max<long long>(x1 + origin_.x, clip.left);
    const long long b = std::min<long long>(x2 + origin_.x, clip.right - 1);
    if (a > b) return;
    std::uint32_t* row = target_->WriteRow(static_cast<int>(yy), static_cast<int>(a), static_cast<int>(b) + 1);
    CombineRun(row + a, row + b + 1, c.Pixel(), mode);
}

namespace {

// Collects the pixels a thick pen covers in one call, so that each is combined once.
class PixelSet {
public:
    PixelSet(const Rect& clip, Point origin, int width) : clip_(clip), origin_(origin), w_(std::max(1, width)) {}

    void Dot(int x, int y) {
        const int lo = -(w_ - 1) / 2;
        const long long bx = static_cast<long long>(x) + origin_.x, by = static_cast<long long>(y) + origin_.y;
        for (int dy = lo; dy < lo + w_; ++dy)
            for (int dx = lo; dx < lo + w_; ++dx) {
                const long long px = bx + dx, py = by + dy;
                if (px >= clip_.left && px < clip_.right && py >= clip_.top && py < clip_.bottom)
                    pts_.push_back({static_cast<int>(px), static_cast<int>(py)});
            }
    }
    // Only the steps whose pen tip can reach into the clip are walked.
    void Line(int x0, int y0, int x1, int y1) {
        const Box c = ClipBox(clip_, origin_);
        const Box reach{c.left - w_, c.top - w_, c.right + w_, c.bottom + w_};
        WalkLineIn(x0, y0, x1, y1, reach, [this](int x, int y) { Dot(x, y); });
    }
    // Sorts the pixels row by row and drops repeats; Contains and Apply need this first.
    void Finish() {
        std::sort(pts_.begin(), pts_.end(), Before);
        pts_.erase(std::unique(pts_.begin(), pts_.end()), pts_.end());
    }
    bool Contains(int x, int y) const { return std::binary_search(pts_.begin(), pts_.end(), Point{x, y}, Before); }
    void Apply(Bitmap& bmp, std::uint32_t pen, PenMode mode) {
        Finish();
        for (Point p : pts_) {
            std::uint32_t& d = bmp.WriteRow(p.y, p.x, p.x + 1)[p.x];
            d = Combine(d, pen, mode);
        }
    }

private:
    static bool Before(Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }

    Rect clip_;
    Point origin_;
    int w_;
    std::vector<Point> pts_;
};

}  // namespace

void Canvas::FillRect(const Rect& r) {
    if (brush.style == BrushStyle::Clear) return;
    const Box clip = ClipBox(Clip(), origin_);
    const long long top = std::max<long long>(r.top, clip.top), bottom = std::min<long long>(r.bottom, clip.bottom);
    for (long long y = top; y < bottom; ++y) Span(r.left, r.right - 1LL, y, brush.color, false);
}

void Canvas::FrameRect(const Rect& r) {
    if (brush.style == BrushStyle::Clear || r.Empty()) return;
    const long long left = r.left, right = r.right - 1LL, top = r.top, bottom = r.bottom - 1LL;
    Span(left, right, top, brush.color, false);
    if (bottom > top) Span(left, right, bottom, brush.color, false);
    const Box clip = ClipBox(Clip(), origin_);
    const long long from = std::max(top + 1, clip.top), to = std::min(bottom, clip.bottom);
    for (long long y = from; y < to; ++y) {
        Span(left, left, y, brush.color, false);
        if (right > left) Span(right, right, y, brush.color, false);
    }
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    const Box r = Normalized(x1, y1, x2, y2);
    const Box clip = ClipBox(Clip(), origin_);
    if (r.left >= r.right || r.top >= r.bottom || Misses(r, clip)) return;
    // A wide pen grows inwards so the outline stays inside the box.
    const long long t = std::max(1, pen.width);
    const bool fill = brush.style == BrushStyle::Solid;
    const long long ylo = std::max(r.top, clip.top), yhi = std::min(r.bottom, clip.bottom);
    for (long long y = ylo; y < yhi; ++y) {
        const bool band = y < r.top + t || y >= r.bottom - t || 2 * t >= r.right - r.left;
        if (band) {
            Span(r.left, r.right - 1, y, pen.color, true);
            continue;
        }
        Span(r.left, r.left + t - 1, y, pen.color, true);
        if (fill) Span(r.left + t, r.right - t - 1, y, brush.color, true);
        Span(r.right - t, r.right - 1, y, pen.color, true);
    }
}

void Canvas::MoveTo(int x, int y) { penPos_ = {x, y}; }

void Canvas::LineTo(int x, int y) {
    const Point from = penPos_;
    penPos_ = {x, y};
    if (pen.width <= 1) {
        // A thin Bresenham line never visits a pixel twice.
        WalkLineIn(from.x, from.y, x, y, ClipBox(Clip(), origin_), [this](int px, int py) { Plot(px, py, pen.color); });
        return;
    }
    PixelSet set(Clip(), origin_, pen.width);
    set.Line(from.x, from.y, x, y);
    set.Apply(*target_, pen.color.Pixel(), pen.mode);
}

void Canvas::Polyline(const std::vector<Point>& pts) {
    if (pts.size() < 2) return;
    PixelSet set(Clip(), origin_, pen.width);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) set.Line(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y);
    set.Apply(*target_, pen.color.Pixel(), pen.mode);
}

// Even-odd fill sampled at pixel centres, then the closed outline. The fill leaves out the
// outline's pixels, so in a combining pen mode every pixel of the shape is combined once.
void Canvas::Polygon(const std::vector<Point>& pts) {
    if (pts.empty()) return;
    // Everything drawn lies within the points' bounds grown by the pen's width.
    Box bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (Point p : pts)
        bounds = {std::min<long long>(bounds.left, p.x), std::min<long long>(bounds.top, p.y),
                  std::max<long long>(bounds.right, p.x), std::max<long long>(bounds.bottom, p.y)};
    const long long reach = std::max(1, pen.width);
    if (Misses(Box{bounds.left - reach, bounds.top - reach, bounds.right + reach + 1, bounds.bottom + reach + 1},
               ClipBox(Clip(), origin_)))
        return;
    const std::size_t n = pts.size();
    PixelSet outline(Clip(), origin_, pen.width);
    if (n == 1) {
        outline.Dot(pts[0].x, pts[0].y);
    } else {
        for (std::size_t i = 0; i < n; ++i) outline.Line(pts[i].x, pts[i].y, pts[(i + 1) % n].x, pts[(i + 1) % n].y);
    }
    outline.Finish();
    if (brush.style == BrushStyle::Solid && n >= 3) {
        const Box clip = ClipBox(Clip(), origin_);
        const long long ymin = std::max(bounds.top, clip.top), ymax = std::min(bounds.bottom, clip.bottom);
        std::vector<double> xs;
        for (long long y = ymin; y < ymax; ++y) {
            const double cy = static_cast<double>(y) + 0.5;
            xs.clear();
            for (std::size_t i = 0; i < n; ++i) {
                const Point a = pts[i], b = pts[(i + 1) % n];
                if (a.y == b.y) continue;
                const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
                if (cy < lo || cy >= hi) continue;
                xs.push_back(a.x + (cy - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y));
            }
            std::sort(xs.begin(), xs.end());
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
                const double l = std::max(std::ceil(xs[i] - 0.5), static_cast<double>(clip.left) - 1);
                const double r = std::min(std::ceil(xs[i + 1] - 0.5) - 1, static_cast<double>(clip.right));
                if (l > r) continue;
                const auto from = static_cast<long long>(l), to = static_cast<long long>(r);
                if (pen.mode == PenMode::Copy) {
                    Span(from, to, y, brush.color, false);
                    continue;
                }
                for (long long x = from; x <= to; ++x)
                    if (!outline.Contains(static_cast<int>(x + origin_.x), static_cast<int>(y + origin_.y)))
                        Span(x, x, y, brush.color, true);
            }
        }
    }
    outline.Apply(*target_, pen.color.Pixel(), pen.mode);
}

namespace {

// Row j of the ellipse inscribed in a W x H box covers columns a..b of the box: the pixels whose
// centres lie inside the ellipse, or at a very thin end the centre pixel(s), so that the outline
// closes.
inline void EllipseRow(long long W, long long H, long long j, long long& a, long long& b) {
    const double rx = static_cast<double>(W) / 2.0, ry = static_cast<double>(H) / 2.0;
    const double dy = (static_cast<double>(j) + 0.5 - ry) / ry;
    const double hw = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    a = static_cast<long long>(std::ceil(rx - hw - 0.5));
    b = static_cast<long long>(std::floor(rx + hw - 0.5));
    if (a > b) {
        a = (W - 1) / 2;
        b = W / 2;
    }
}

// The rows of the last few ellipse sizes drawn, each row worked out the first time it is
// needed: a mark redrawn cell by cell, as the selection circles are whenever the map under them
// is repainted, then costs only its spans. The rows depend on the box's size alone, so that is
// the key. Only ellipses of at most kCachedRows rows, whose columns fit in 32 bits, are kept, so
// the cache holds at most 128 KB a thread.
constexpr long long kCachedRows = 2048;
struct EllipseRows {
    long long w = 0, h = 0;
    long long lo = 0, hi = 0;  // rows lo..hi-1 are worked out
    std::vector<std::int32_t> a, b;
};

// The cached rows of a W x H ellipse with rows k0..k1-1 worked out.
const EllipseRows& CachedEllipseRows(long long W, long long H, long long k0, long long k1) {
    constexpr std::size_t Slots = 8;
    thread_local EllipseRows cache[Slots];
    thread_local std::size_t next = 0;
    EllipseRows* e =
        std::find_if(std::begin(cache), std::end(cache), [&](const EllipseRows& c) { return c.w == W && c.h == H; });
    if (e == std::end(cache)) {
        e = &cache[next];
        next = (next + 1) % Slots;
        e->w = W;
        e->h = H;
        e->lo = e->hi = k0;
        e->a.assign(static_cast<std::size_t>(H), 0);
        e->b.assign(static_cast<std::size_t>(H), 0);
    }
    auto work = [&](long long from, long long to) {
        for (long long j = from; j < to; ++j) {
            long long a = 0, b = 0;
            EllipseRow(W, H, j, a, b);
            e->a[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(a);
            e->b[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(b);
        }
    };
    // The rows worked out stay one run: a gap between it and the rows asked for is filled too.
    if (k0 < e->lo) {
        work(k0, e->lo);
        e->lo = k0;
    }
    if (k1 > e->hi) {
        work(e->hi, k1);
        e->hi = k1;
    }
    return *e;
}

// What one ellipse call draws: the box (canvas coordinates), the clip (bitmap pixels), the pen's
// arm t, the colours and the mode.
// Rows of an ellipse whose runs are gathered at a time, on the stack.
constexpr long long kChunk = 256;
struct EllipseDraw {
    Box box;
    long long W, H, t;
    Rect pixels;
    Point origin;
    std::uint32_t pen, brush;
    bool fill;
    PenMode mode;
};

// Draws rows j0..j1-1 of the ellipse, row j spanning A(j)..B(j) of the box (rows j0 - t..j1 + t - 1
// known). The outline is what a cross of arm t cannot fit into; the rest is the interior. The
// bitmap is told of one rectangle for a clip of up to kChunk rows: the box around every pixel
// written, which is what a rectangle for each span would add up to.
template <typename RowA, typename RowB>
void DrawEllipseRows(Bitmap& target, const EllipseDraw& e, long long j0, long long j1, RowA A, RowB B) {
    const long long t = e.t, H = e.H;
    // The clip's columns, from the box's left.
    const long long cl = e.pixels.left - e.origin.x - e.box.left, cr = e.pixels.right - e.origin.x - e.box.left;
    auto spans = [&](long long j, auto&& f) {
        const long long aj = A(j), bj = B(j);
        auto cut = [&](long long x1, long long x2, std::uint32_t c) {
            x1 = std::max(x1, cl);
            x2 = std::min(x2, cr - 1);
            if (x1 <= x2) f(x1, x2, c);
        };
        long long il = 1, ir = 0;
        if (j - t >= 0 && j + t < H) {
            il = std::max({aj + t, A(j - t), A(j + t)});
            ir = std::min({bj - t, B(j - t), B(j + t)});
        }
        if (il > ir) {
            cut(aj, bj, e.pen);
            return;
        }
        cut(aj, il - 1, e.pen);
        if (e.fill) cut(il, ir, e.brush);
        cut(ir + 1, bj, e.pen);
    };
    // Bitmap coordinates of the box's corner; every pixel written lies inside the clip.
    const long long dx = e.box.left + e.origin.x, dy = e.box.top + e.origin.y;
    const auto width = static_cast<std::size_t>(target.Width());
    // An ellipse wholly inside the clip writes every row, each from its first pixel to its last:
    // the box around them is known before drawing.
    if (j0 == 0 && j1 == H && cl <= 0 && cr >= e.W) {
        long long left = LLONG_MAX, right = LLONG_MIN;
        for (long long j = 0; j < H; ++j) {
            left = std::min(left, A(j));
            right = std::max(right, B(j));
        }
        std::uint32_t* const data = target.WriteArea(Rect{static_cast<int>(dx + left), static_cast<int>(dy),
                                                          static_cast<int>(dx + right + 1), static_cast<int>(dy + H)});
        for (long long j = 0; j < H; ++j) {
            std::uint32_t* const row = data + static_cast<std::size_t>(dy + j) * width;
            spans(j, [&](long long x1, long long x2, std::uint32_t c) {
                CombineRun(row + (dx + x1), row + (dx + x2) + 1, c, e.mode);
            });
        }
        return;
    }
    // Otherwise the runs of up to kChunk rows are gathered first, then the bitmap is told of the
    // box around them, then they are combined.
    struct Run {  // bitmap pixels x1..x2 of row y
        int y, x1, x2;
        std::uint32_t c;
    };
    std::array<Run, 3 * kChunk> runs;
    for (long long from = j0; from < j1; from += kChunk) {
        std::size_t n = 0;
        long long left = LLONG_MAX, right = LLONG_MIN;
        for (long long j = from; j < std::min(j1, from + kChunk); ++j)
            spans(j, [&](long long x1, long long x2, std::uint32_t c) {
                runs[n++] = Run{static_cast<int>(dy + j), static_cast<int>(dx + x1), static_cast<int>(dx + x2), c};
                left = std::min(left, x1);
                right = std::max(right, x2);
            });
        if (n == 0) continue;
        std::uint32_t* const data =
            target.WriteArea(Rect{static_cast<int>(dx + left), static_cast<int>(runs[0].y),
                                  static_cast<int>(dx + right + 1), static_cast<int>(runs[n - 1].y + 1)});
        for (std::size_t i = 0; i < n; ++i) {
            std::uint32_t* const row = data + static_cast<std::size_t>(runs[i].y) * width;
            CombineRun(row + runs[i].x1, row + runs[i].x2 + 1, runs[i].c, e.mode);
        }
    }
}

// An ellipse too tall for the cache: only the rows needed, row j at j - k0, on the stack while
// they fit.
void DrawUncachedEllipse(Bitmap& target, const EllipseDraw& e, long long j0, long long j1, long long k0, long long k1) {
    constexpr std::size_t StackRows = 2048;
    const auto rows = static_cast<std::size_t>(k1 - k0);
    std::array<long long, 2 * StackRows> onStack;
    std::vector<long long> onHeap(rows > StackRows ? 2 * rows : 0);
    long long* const a = rows > StackRows ? onHeap.data() : onStack.data();
    long long* const b = a + rows;
    for (long long j = k0; j < k1; ++j)
        EllipseRow(e.W, e.H, j, a[static_cast<std::size_t>(j - k0)], b[static_cast<std::size_t>(j - k0)]);
    DrawEllipseRows(
        target, e, j0, j1, [a, k0](long long j) { return a[static_cast<std::size_t>(j - k0)]; },
        [b, k0](long long j) { return b[static_cast<std::size_t>(j - k0)]; });
}

// Draws the ellipse e that meets the clip. Apart from Ellipse's checks, so that an ellipse that
// misses the clip, the commonest call when marks are repainted cell by cell, costs only those.
[[gnu::noinline]] void DrawEllipse(Bitmap& target, const EllipseDraw& e) {
    const Box clip = ClipBox(e.pixels, e.origin);
    // Rows [j0, j1) are inside the clip; a row's interior also needs the rows t above and below.
    const long long j0 = std::max(0LL, clip.top - e.box.top), j1 = std::min(e.H, clip.bottom - e.box.top);
    const long long k0 = std::max(0LL, j0 - e.t), k1 = std::min(e.H, j1 + e.t);
    if (e.H > kCachedRows || e.W > INT32_MAX) {
        DrawUncachedEllipse(target, e, j0, j1, k0, k1);
        return;
    }
    const EllipseRows& rows = CachedEllipseRows(e.W, e.H, k0, k1);
    const std::int32_t* const a = rows.a.data();
    const std::int32_t* const b = rows.b.data();
    DrawEllipseRows(
        target, e, j0, j1, [a](long long j) -> long long { return a[j]; },
        [b](long long j) -> long long { return b[j]; });
}

}  // namespace

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    const Box r = Normalized(x1, y1, x2, y2);
    const long long W = r.right - r.left, H = r.bottom - r.top;
    const Rect pixels = Clip();
    if (W <= 0 || H <= 0 || Misses(r, ClipBox(pixels, origin_))) return;
    DrawEllipse(*target_, EllipseDraw{r, W, H, std::max(1, pen.width), pixels, origin_, pen.color.Pixel(),
                                      brush.color.Pixel(), brush.style == BrushStyle::Solid, pen.mode});
}

void Canvas::TextOut(int x, int y, std::string_view text) {
    if (text.empty()) return;
    if (brush.style == BrushStyle::Solid) FillRect(Rect{x, y, x + TextWidth(text), y + TextHeight(text)});
    fonts::DrawText(*target_, Clip(), x + origin_.x, y + origin_.y, font, text);
}

int Canvas::TextWidth(std::string_view text) { return fonts::TextWidth(font, text); }

int Canvas::TextHeight(std::string_view) { return fonts::TextHeight(font); }

void Canvas::Draw(int x, int y, const Bitmap& src) {
    if (src.Empty()) return;
    if (&src == target_) {
        const Bitmap copy(src);
        Draw(x, y, copy);
        return;
    }
    const int dx = x + origin_.x, dy = y + origin_.y;
    const Rect r = Clip().Intersect(Rect{dx, dy, dx + src.Width(), dy + src.Height()});
    if (r.Empty()) return;
    detail::NoteSource(target_, src, Rect{0, 0, src.Width(), src.Height()},
                       Rect{dx, dy, dx + src.Width(), dy + src.Height()}, r);
    // Rows that run the whole width of both bitmaps lie end to end: one copy takes them all.
    std::uint32_t* const data = target_->WriteArea(r);
    const int tw = target_->Width(), sw = src.Width();
    const std::size_t rowBytes = static_cast<std::size_t>(r.Width()) * 4;
    if (r.Width() == tw && r.Width() == sw) {
        std::memcpy(data + static_cast<std::size_t>(r.top) * tw, src.Row(r.top - dy),
                    rowBytes * static_cast<std::size_t>(r.Height()));
        return;
    }
    // A whole row of a 64-pixel map cell is copied by a copy of fixed size, which the compiler
    // lays out inline: through the library's call, cells copied onto a map whose rows are 4096
    // bytes long (1280 x 720 and 1280 x 768) took up to half as long again.
    if (rowBytes == CellRowBytes) {
        for (int ty = r.top; ty < r.bottom; ++ty)
            std::memcpy(data + static_cast<std::size_t>(ty) * tw + r.left, src.Row(ty - dy) + (r.left - dx),
                        CellRowBytes);
        return;
    }
    for (int ty = r.top; ty < r.bottom; ++ty)
        std::memcpy(data + static_cast<std::size_t>(ty) * tw + r.left, src.Row(ty - dy) + (r.left - dx), rowBytes);
}

void Canvas::DrawTransparent(int x, int y, const Bitmap& src, Color transparent) {
    if (src.Empty()) return;
    if (&src == target_) return;  // every pixel would land on itself or on one already copied
    const int dx = x + origin_.x, dy = y + origin_.y;
    const Rect r = Clip().Intersect(Rect{dx, dy, dx + src.Width(), dy + src.Height()});
    detail::NoteSource(target_, src, Rect{0, 0, src.Width(), src.Height()},
                       Rect{dx, dy, dx + src.Width(), dy + src.Height()}, r);
    const std::uint32_t key = transparent.Pixel();
    for (int ty = r.top; ty < r.bottom; ++ty) {
        const std::uint32_t* s = src.Row(ty - dy) + (r.left - dx);
        std::uint32_t* d = target_->WriteRow(ty, r.left, r.right) + r.left;
        for (int i = 0; i < r.Width(); ++i)
            if ((s[i] & kRgb) != key) d[i] = s[i];
    }
}

void Canvas::StretchDraw(const Rect& dst, const Bitmap& src) {
    Copy(dst, src, Rect{0, 0, src.Width(), src.Height()}, nullptr);
}

void Canvas::StretchDraw(const Rect& dst, const Bitmap& src, Color transparent) {
    Copy(dst, src, Rect{0, 0, src.Width(), src.Height()}, &transparent);
}

void Canvas::CopyRect(const Rect& dst, const Bitmap& src, const Rect& srcRect) { Copy(dst, src, srcRect, nullptr); }

void Canvas::Copy(const Rect& dst, const Bitmap& src, const Rect& srcRect, const Color* key) {
    if (dst.Empty() || srcRect.Empty() || src.Empty()) return;
    if (&src == target_) {
        const Bitmap copy(src);
        Copy(dst, copy, srcRect, key);
        return;
    }
    // Only the part of srcRect inside the source is copied, to where it would have landed.
    const Rect s = srcRect.Intersect(Rect{0, 0, src.Width(), src.Height()});
    if (s.Empty()) return;
    const long long sw = srcRect.Width(), sh = srcRect.Height(), dw = dst.Width(), dh = dst.Height();
    auto mapX = [&](int sx) { return static_cast<int>(dst.left + ((sx - srcRect.left) * dw + sw / 2) / sw); };
    auto mapY = [&](int sy) { return static_cast<int>(dst.top + ((sy - srcRect.top) * dh + sh / 2) / sh); };
    const Rect d{mapX(s.left), mapY(s.top), mapX(s.right), mapY(s.bottom)};
    if (d.Empty()) return;
    const Rect dd = d.Offset(origin_.x, origin_.y);
    const Rect vis = Clip().Intersect(dd);
    if (vis.Empty()) return;
    detail::NoteSource(target_, src, s, dd, vis);
    const bool keyed = key != nullptr;
    const std::uint32_t k = keyed ? key->Pixel() : 0;
    auto put = [&](std::uint32_t& out, std::uint32_t in) {
        if (!keyed || (in & kRgb) != k) out = in;
    };

    if (d.Width() == s.Width() && d.Height() == s.Height()) {
        for (int ty = vis.top; ty < vis.bottom; ++ty) {
            const std::uint32_t* in = src.Row(s.top + ty - dd.top) + s.left + (vis.left - dd.left);
            std::uint32_t* out = target_->WriteRow(ty, vis.left, vis.right) + vis.left;
            if (!keyed) {
                std::memcpy(out, in, static_cast<std::size_t>(vis.Width()) * 4);
                continue;
            }
            for (int i = 0; i < vis.Width(); ++i) put(out[i], in[i]);
        }
        return;
    }
    const Taps tx = MakeTaps(s.left, s.Width(), d.Width(), vis.left - dd.left, vis.right - dd.left);
    const Taps ty = MakeTaps(s.top, s.Height(), d.Height(), vis.top - dd.top, vis.bottom - dd.top);
    const bool nearest = d.Width() >= s.Width() && d.Height() >= s.Height();
    if (nearest) {
        for (int row = 0; row < vis.Height(); ++row) {
            std::uint32_t* out = target_->WriteRow(vis.top + row, vis.left, vis.right) + vis.left;
            const std::uint32_t* in = src.Row(ty.taps[row].index);
            for (int col = 0; col < vis.Width(); ++col) put(out[col], in[tx.taps[col].index]);
        }
        return;
    }
    // Area averaging, one axis at a time: each source row is summed across once, into a small
    // ring of rows (an output row needs only a few consecutive source rows), then down. With a
    // key, a fourth channel sums the weight of the pixels that are drawn.
    const int ch = keyed ? 4 : 3;
    const int vw = vis.Width();
    int ring = 1;
    for (int row = 0; row < vis.Height(); ++row) ring = std::max(ring, ty.first[row + 1] - ty.first[row] + 1);
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(ring) * vw * ch);
    std::vector<int> held(ring, -1);
    auto across = [&](int sr) -> const std::uint32_t* {
        std::uint32_t* out = sums.data() + static_cast<std::size_t>(sr % ring) * vw * ch;
        if (held[sr % ring] == sr) return out;
        held[sr % ring] = sr;
        const std::uint32_t* in = src.Row(sr);
        for (int col = 0; col < vw; ++col) {
            std::uint32_t rr = 0, gg = 0, bb = 0, ww = 0;
            for (int t = tx.first[col]; t < tx.first[col + 1]; ++t) {
                const std::uint32_t p = in[tx.taps[t].index], w = tx.taps[t].weight;
                if (keyed && (p & kRgb) == k) continue;
                rr += w * ((p >> 16) & 0xFF);
                gg += w * ((p >> 8) & 0xFF);
                bb += w * (p & 0xFF);
                ww += w;
            }
            std::uint32_t* o = out + static_cast<std::size_t>(col) * ch;
            o[0] = rr;
            o[1] = gg;
            o[2] = bb;
            if (keyed) o[3] = ww;
        }
        return out;
    };
    constexpr unsigned kShift = 2 * kOneShift;
    constexpr std::uint64_t kHalf = 1ull << (kShift - 1);
    std::vector<std::uint64_t> acc(static_cast<std::size_t>(vw) * ch);
    for (int row = 0; row < vis.Height(); ++row) {
        std::fill(acc.begin(), acc.end(), keyed ? 0 : kHalf);
        for (int i = ty.first[row]; i < ty.first[row + 1]; ++i) {
            const std::uint64_t wy = ty.taps[i].weight;
            const std::uint32_t* in = across(ty.taps[i].index);
            for (int j = 0; j < vw * ch; ++j) acc[j] += wy * in[j];
        }
        std::uint32_t* out = target_->WriteRow(vis.top + row, vis.left, vis.right) + vis.left;
        for (int col = 0; col < vw; ++col) {
            const std::uint64_t* a = acc.data() + static_cast<std::size_t>(col) * ch;
            if (!keyed) {
                out[col] =
                    static_cast<std::uint32_t>(((a[0] >> kShift) << 16) | ((a[1] >> kShift) << 8) | (a[2] >> kShift));
                continue;
            }
            const std::uint64_t w = a[3];  // of kOne * kOne for a whole pixel
            if (2 * w < (std::uint64_t{1} << kShift)) continue;
            auto mean = [w](std::uint64_t v) { return (v + w / 2) / w; };
            out[col] = static_cast<std::uint32_t>((mean(a[0]) << 16) | (mean(a[1]) << 8) | mean(a[2]));
        }
    }
}

}  // namespace kit
