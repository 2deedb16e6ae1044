// The canvas's shapes clip before they compute: only the rows and line steps inside the clip
// are worked out. These tests hold them to the pixels of the plain routines, which compute every
// row and every step of a shape and cut each pixel to the clip afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace kit {
namespace {

// The reference: the canvas's shape routines written the plain way, every row of a shape and
// every step of a line computed, each pixel then cut to the clip. Slow for shapes far larger
// than the clip, and meant for coordinates well inside the int range.
class ReferenceCanvas {
public:
    ReferenceCanvas(Bitmap& target, Point origin, Rect clip) : target_(&target), origin_(origin), clip_(clip) {}

    Pen pen;
    Brush brush;

    void FillRect(const Rect& r) {
        if (brush.style == BrushStyle::Clear) return;
        for (int y = r.top; y < r.bottom; ++y) Span(r.left, r.right - 1, y, brush.color, false);
    }

    void FrameRect(const Rect& r) {
        if (brush.style == BrushStyle::Clear || r.Empty()) return;
        Span(r.left, r.right - 1, r.top, brush.color, false);
        if (r.bottom - 1 > r.top) Span(r.left, r.right - 1, r.bottom - 1, brush.color, false);
        for (int y = r.top + 1; y < r.bottom - 1; ++y) {
            Span(r.left, r.left, y, brush.color, false);
            if (r.right - 1 > r.left) Span(r.right - 1, r.right - 1, y, brush.color, false);
        }
    }

    void Rectangle(int x1, int y1, int x2, int y2) {
        const Rect r = Normalized(x1, y1, x2, y2);
        if (r.Empty()) return;
        const int t = std::max(1, pen.width);
        const bool fill = brush.style == BrushStyle::Solid;
        for (int y = r.top; y < r.bottom; ++y) {
            const bool band = y < r.top + t || y >= r.bottom - t || 2 * t >= r.Width();
            if (band) {
                Span(r.left, r.right - 1, y, pen.color, true);
                continue;
            }
            Span(r.left, r.left + t - 1, y, pen.color, true);
            if (fill) Span(r.left + t, r.right - t - 1, y, brush.color, true);
            Span(r.right - t, r.right - 1, y, pen.color, true);
        }
    }

    void MoveTo(int x, int y) { penPos_ = {x, y}; }

    void LineTo(int x, int y) {
        const Point from = penPos_;
        penPos_ = {x, y};
        if (pen.width <= 1) {
            WalkLine(from.x, from.y, x, y, [this](int px, int py) { Plot(px, py); });
            return;
        }
        PixelSet set(Clip(), origin_, pen.width);
        set.Line(from.x, from.y, x, y);
        set.Apply(*target_, pen.color.Pixel(), pen.mode);
    }

    void Polyline(const std::vector<Point>& pts) {
        if (pts.size() < 2) return;
        PixelSet set(Clip(), origin_, pen.width);
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) set.Line(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y);
        set.Apply(*target_, pen.color.Pixel(), pen.mode);
    }

    void Polygon(const std::vector<Point>& pts) {
        if (pts.empty()) return;
        const std::size_t n = pts.size();
        PixelSet outline(Clip(), origin_, pen.width);
        if (n == 1) {
            outline.Dot(pts[0].x, pts[0].y);
        } else {
            for (std::size_t i = 0; i < n; ++i)
                outline.Line(pts[i].x, pts[i].y, pts[(i + 1) % n].x, pts[(i + 1) % n].y);
        }
        outline.Finish();
        if (brush.style == BrushStyle::Solid && n >= 3) {
            int ymin = INT_MAX, ymax = INT_MIN;
            for (Point p : pts) {
                ymin = std::min(ymin, p.y);
                ymax = std::max(ymax, p.y);
            }
            const Rect clip = Clip().Offset(-origin_.x, -origin_.y);
            ymin = std::max(ymin, clip.top);
            ymax = std::min(ymax, clip.bottom);
            std::vector<double> xs;
            for (int y = ymin; y < ymax; ++y) {
                const double cy = y + 0.5;
                xs.clear();
                for (std::size_t i = 0; i < n; ++i) {
                    const Point a = pts[i], b = pts[(i + 1) % n];
                    if (a.y == b.y) continue;
                    const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
                    if (cy < lo || cy >= hi) continue;
                    xs.push_back(a.x +
                                 (cy - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y));
                }
                std::sort(xs.begin(), xs.end());
                for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
                    const double l = std::max(std::ceil(xs[i] - 0.5), static_cast<double>(clip.left) - 1);
                    const double r = std::min(std::ceil(xs[i + 1] - 0.5) - 1, static_cast<double>(clip.right));
                    if (l > r) continue;
                    if (pen.mode == PenMode::Copy) {
                        Span(static_cast<int>(l), static_cast<int>(r), y, brush.color, false);
                        continue;
                    }
                    for (int x = static_cast<int>(l); x <= static_cast<int>(r); ++x)
                        if (!outline.Contains(x + origin_.x, y + origin_.y)) Span(x, x, y, brush.color, true);
                }
            }
        }
        outline.Apply(*target_, pen.color.Pixel(), pen.mode);
    }

    void Ellipse(int x1, int y1, int x2, int y2) {
        const Rect r = Normalized(x1, y1, x2, y2);
        const int W = r.Width(), H = r.Height();
        if (W <= 0 || H <= 0) return;
        std::vector<int> a(H), b(H);
        const double rx = W / 2.0, ry = H / 2.0;
        for (int j = 0; j < H; ++j) {
            const double dy = (j + 0.5 - ry) / ry;
            const double hw = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
            a[j] = static_cast<int>(std::ceil(rx - hw - 0.5));
            b[j] = static_cast<int>(std::floor(rx + hw - 0.5));
            if (a[j] > b[j]) {
                a[j] = (W - 1) / 2;
                b[j] = W / 2;
            }
        }
        const int t = std::max(1, pen.width);
        const bool fill = brush.style == BrushStyle::Solid;
        for (int j = 0; j < H; ++j) {
            int il = a[j] + t, ir = b[j] - t;
            if (j - t < 0 || j + t >= H) {
                il = 1;
                ir = 0;
            } else {
                il = std::max({il, a[j - t], a[j + t]});
                ir = std::min({ir, b[j - t], b[j + t]});
            }
            const int y = r.top + j;
            if (il > ir) {
                Span(r.left + a[j], r.left + b[j], y, pen.color, true);
                continue;
            }
            Span(r.left + a[j], r.left + il - 1, y, pen.color, true);
            if (fill) Span(r.left + il, r.left + ir, y, brush.color, true);
            Span(r.left + ir + 1, r.left + b[j], y, pen.color, true);
        }
    }

private:
    static std::uint32_t Combine(std::uint32_t dst, std::uint32_t p, PenMode mode) {
        switch (mode) {
            case PenMode::Copy: return p;
            case PenMode::NotXor: return ~(p ^ dst) & 0xFFFFFF;
            case PenMode::Xor: return (p ^ dst) & 0xFFFFFF;
            case PenMode::Not: return ~dst & 0xFFFFFF;
        }
        return p;
    }
    static Rect Normalized(int x1, int y1, int x2, int y2) {
        return Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }
    template <typename F>
    static void WalkLine(int x0, int y0, int x1, int y1, F&& f) {
        const long long dx = std::llabs(static_cast<long long>(x1) - x0);
        const long long dy = -std::llabs(static_cast<long long>(y1) - y0);
        const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
        long long err = dx + dy;
        int x = x0, y = y0;
        while (x != x1 || y != y1) {
            f(x, y);
            const long long e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }

    class PixelSet {
    public:
        PixelSet(const Rect& clip, Point origin, int width) : clip_(clip), origin_(origin), w_(std::max(1, width)) {}
        void Dot(int x, int y) {
            const int lo = -(w_ - 1) / 2;
            for (int dy = lo; dy < lo + w_; ++dy)
                for (int dx = lo; dx < lo + w_; ++dx) {
                    const int px = x + origin_.x + dx, py = y + origin_.y + dy;
                    if (clip_.Contains(px, py)) pts_.push_back({px, py});
                }
        }
        void Line(int x0, int y0, int x1, int y1) {
            WalkLine(x0, y0, x1, y1, [this](int x, int y) { Dot(x, y); });
        }
        void Finish() {
            std::sort(pts_.begin(), pts_.end(), Before);
            pts_.erase(std::unique(pts_.begin(), pts_.end()), pts_.end());
        }
        bool Contains(int x, int y) const { return std::binary_search(pts_.begin(), pts_.end(), Point{x, y}, Before); }
        void Apply(Bitmap& bmp, std::uint32_t p, PenMode mode) {
            Finish();
            for (Point q : pts_) {
                std::uint32_t& d = bmp.Row(q.y)[q.x];
                d = Combine(d, p, mode);
            }
        }

    private:
        static bool Before(Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }
        Rect clip_;
        Point origin_;
        int w_;
        std::vector<Point> pts_;
    };

    Rect Clip() const { return clip_.Intersect(Rect{0, 0, target_->Width(), target_->Height()}); }
    void Plot(int x, int y) {
        x += origin_.x;
        y += origin_.y;
        if (!Clip().Contains(x, y)) return;
        std::uint32_t& d = target_->Row(y)[x];
        d = Combine(d, pen.color.Pixel(), pen.mode);
    }
    void Span(int x1, int x2, int y, Color c, bool penMode) {
        const Rect clip = Clip();
        y += origin_.y;
        if (y < clip.top || y >= clip.bottom) return;
        const int a = std::max(x1 + origin_.x, clip.left), b = std::min(x2 + origin_.x, clip.right - 1);
        for (int x = a; x <= b; ++x) {
            std::uint32_t& d = target_->Row(y)[x];
            d = penMode ? Combine(d, c.Pixel(), pen.mode) : c.Pixel();
        }
    }

    Bitmap* target_;
    Point origin_;
    Rect clip_;
    Point penPos_{0, 0};
};

// One shape call, made the same way on the canvas under test and on the reference.
struct Shape {
    enum Kind { FillRect, FrameRect, Rectangle, Ellipse, Line, Polyline, Polygon } kind;
    std::vector<Point> pts;  // two corners for the boxes, the ends for a line

    template <typename C>
    void Draw(C& c) const {
        switch (kind) {
            case FillRect: c.FillRect(Rect{pts[0].x, pts[0].y, pts[1].x, pts[1].y}); break;
            case FrameRect: c.FrameRect(Rect{pts[0].x, pts[0].y, pts[1].x, pts[1].y}); break;
            case Rectangle: c.Rectangle(pts[0].x, pts[0].y, pts[1].x, pts[1].y); break;
            case Ellipse: c.Ellipse(pts[0].x, pts[0].y, pts[1].x, pts[1].y); break;
            case Line:
                c.MoveTo(pts[0].x, pts[0].y);
                c.LineTo(pts[1].x, pts[1].y);
                break;
            case Polyline: c.Polyline(pts); break;
            case Polygon: c.Polygon(pts); break;
        }
    }
};

struct DrawSetup {
    Point origin;
    Rect clip;
    Pen pen;
    Brush brush;
};

std::string Describe(const Shape& s, const DrawSetup& k) {
    static const char* const kNames[] = {"FillRect", "FrameRect", "Rectangle", "Ellipse",
                                         "Line",     "Polyline",  "Polygon"};
    std::string d = kNames[s.kind];
    for (Point p : s.pts) d += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    d += " origin (" + std::to_string(k.origin.x) + "," + std::to_string(k.origin.y) + ") clip " +
         std::to_string(k.clip.left) + "," + std::to_string(k.clip.top) + "," + std::to_string(k.clip.right) + "," +
         std::to_string(k.clip.bottom) + " pen width " + std::to_string(k.pen.width) + " mode " +
         std::to_string(static_cast<int>(k.pen.mode)) +
         (k.brush.style == BrushStyle::Solid ? " solid brush" : " clear brush");
    return d;
}

// A bitmap where neighbouring pixels differ, so a pixel combined twice or missed shows.
Bitmap Pattern(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Row(y)[x] = (static_cast<std::uint32_t>(x * 37 + y * 101) * 2654435761u) & 0xFFFFFF;
    return b;
}

constexpr int kSide = 96;  // the test bitmaps are kSide x kSide

// Draws `shape` on `got` with the canvas and on `want` with the reference. The canvas may be
// given its own shape and origin (a translated copy of the reference's).
void DrawBoth(Bitmap& got, Bitmap& want, const Shape& shape, const DrawSetup& k, const Shape& mine, Point myOrigin) {
    Canvas c(got, myOrigin, k.clip);
    c.pen = k.pen;
    c.brush = k.brush;
    mine.Draw(c);
    ReferenceCanvas r(want, k.origin, k.clip);
    r.pen = k.pen;
    r.brush = k.brush;
    shape.Draw(r);
}

class Random {
public:
    explicit Random(std::uint32_t seed) : gen_(seed) {}
    int In(int lo, int hi) {  // lo..hi inclusive
        return lo + static_cast<int>(gen_() % static_cast<std::uint32_t>(hi - lo + 1));
    }
    bool OneIn(int n) { return In(1, n) == 1; }

    DrawSetup AnySetup() {
        DrawSetup k;
        k.origin = {In(-40, 40), In(-40, 40)};
        // Mostly a 64-pixel cell somewhere on or partly off the bitmap; at times the whole
        // bitmap, an empty clip or one wholly off it.
        if (OneIn(6)) {
            k.clip = {0, 0, kSide, kSide};
        } else if (OneIn(20)) {
            const int x = In(-10, kSide), y = In(-10, kSide);
            k.clip = {x, y, x + In(-2, 0), y + In(0, 5)};
        } else {
            const int x = In(-40, kSide - 20), y = In(-40, kSide - 20);
            const int side = OneIn(2) ? 64 : In(1, 70);
            k.clip = {x, y, x + side, y + (OneIn(2) ? side : In(1, 70))};
        }
        static const int kWidths[] = {1, 1, 1, 2, 3, 4, 7};
        static const PenMode kModes[] = {PenMode::Copy, PenMode::NotXor, PenMode::Xor, PenMode::Not};
        k.pen =
            Pen{Color::FromPixel(static_cast<std::uint32_t>(gen_()) & 0xFFFFFF), kWidths[In(0, 6)], kModes[In(0, 3)]};
        k.brush = Brush{Color::FromPixel(static_cast<std::uint32_t>(gen_()) & 0xFFFFFF),
                        OneIn(3) ? BrushStyle::Clear : BrushStyle::Solid};
        return k;
    }

    // A point near the bitmap, or at times far off it.
    Point AnyPoint() {
        if (OneIn(5)) return {In(-3000, 3000), In(-3000, 3000)};
        return {In(-60, kSide + 60), In(-60, kSide + 60)};
    }

    Shape AnyShape(Shape::Kind kind) {
        Shape s{kind, {}};
        int n = 2;
        if (kind == Shape::Polyline) n = In(2, 5);
        if (kind == Shape::Polygon) n = In(1, 6);
        const Point first = AnyPoint();
        s.pts.push_back(first);
        for (int i = 1; i < n; ++i) {
            if (OneIn(8)) {
                s.pts.push_back(s.pts.back());  // a repeated point
            } else if (OneIn(4)) {
                // A line of a small whole-number slope, whose steps tie between two pixels.
                const Point p = s.pts.back();
                const int k = In(1, 800), dx = In(-4, 4), dy = In(-4, 4);
                s.pts.push_back({p.x + k * dx, p.y + k * dy});
            } else if (OneIn(3)) {
                const Point p = s.pts.back();  // a small shape near the last point
                s.pts.push_back({p.x + In(-12, 12), p.y + In(-12, 12)});
            } else {
                s.pts.push_back(AnyPoint());
            }
        }
        return s;
    }

private:
    std::mt19937 gen_;
};

constexpr Shape::Kind kKinds[] = {Shape::FillRect, Shape::FrameRect, Shape::Rectangle, Shape::Ellipse,
                                  Shape::Line,     Shape::Polyline,  Shape::Polygon};

TEST(CanvasClipping, RandomShapesDrawTheReferencesPixels) {
    Random rnd(20270104);
    for (Shape::Kind kind : kKinds) {
        // Both bitmaps keep every drawing, so each shape lands on what the ones before left.
        Bitmap got = Pattern(kSide, kSide), want = got;
        for (int i = 0; i < 3000; ++i) {
            const DrawSetup k = rnd.AnySetup();
            const Shape s = rnd.AnyShape(kind);
            DrawBoth(got, want, s, k, s, k.origin);
            if (!(got == want)) {
                ADD_FAILURE() << Describe(s, k);
                break;
            }
        }
    }
}

TEST(CanvasClipping, DegenerateShapesDrawTheReferencesPixels) {
    const std::vector<Shape> shapes = {
        {Shape::Rectangle, {{10, 10}, {10, 40}}},  // zero width
        {Shape::Rectangle, {{10, 10}, {40, 10}}},  // zero height
        {Shape::Rectangle, {{40, 30}, {10, 5}}},   // corners given the other way round
        {Shape::Rectangle, {{10, 5}, {11, 6}}},    // one pixel
        {Shape::Rectangle, {{10, 5}, {14, 40}}},   // narrower than two pen widths
        {Shape::FillRect, {{40, 30}, {10, 5}}},    // empty: a FillRect does not turn round
        {Shape::FillRect, {{10, 5}, {10, 40}}},
        {Shape::FrameRect, {{10, 5}, {11, 40}}},  // one column
        {Shape::FrameRect, {{10, 5}, {40, 6}}},   // one row
        {Shape::FrameRect, {{10, 5}, {12, 7}}},   // two by two
        {Shape::Ellipse, {{10, 10}, {10, 30}}},   // zero width
        {Shape::Ellipse, {{40, 30}, {10, 5}}},    // the other way round
        {Shape::Ellipse, {{10, 10}, {11, 11}}},   // one pixel
        {Shape::Ellipse, {{10, 10}, {12, 60}}},   // thin ends kept
        {Shape::Ellipse, {{-5, 10}, {90, 12}}},   // flat
        {Shape::Ellipse, {{20, 20}, {27, 27}}},   // a small disc thicker than its interior
        {Shape::Line, {{20, 20}, {20, 20}}},      // zero length
        {Shape::Line, {{20, 20}, {21, 21}}},      // one pixel
        {Shape::Line, {{-500, 31}, {500, 32}}},   // across, almost level
        {Shape::Line, {{31, 500}, {32, -500}}},   // across, almost upright, upwards
        {Shape::Polyline, {{5, 5}, {5, 5}, {5, 5}}},
        {Shape::Polygon, {{30, 30}}},  // one point
        {Shape::Polygon, {{30, 30}, {50, 40}}},
        {Shape::Polygon, {{10, 10}, {50, 10}, {30, 10}}},            // collinear
        {Shape::Polygon, {{10, 10}, {60, 40}, {60, 10}, {10, 40}}},  // self-crossing
    };
    // Each shape with its clip whole, cut through the shape, or one pixel; origins that move
    // the shape partly off the clip.
    const Rect clips[] = {{0, 0, kSide, kSide}, {12, 8, 76, 72}, {30, 30, 31, 31}, {20, 20, 20, 60}};
    const Point origins[] = {{0, 0}, {7, -9}, {-30, 25}};
    const Bitmap base = Pattern(kSide, kSide);
    for (const Shape& s : shapes)
        for (const Rect& clip : clips)
            for (Point origin : origins)
                for (int width : {1, 3, 8})
                    for (PenMode mode : {PenMode::Copy, PenMode::NotXor, PenMode::Xor, PenMode::Not})
                        for (BrushStyle style : {BrushStyle::Solid, BrushStyle::Clear}) {
                            const DrawSetup k{origin, clip, Pen{Color(0x5A, 0x00, 0xC3), width, mode},
                                              Brush{Color(0x10, 0xE0, 0x33), style}};
                            Bitmap got = base, want = base;
                            DrawBoth(got, want, s, k, s, k.origin);
                            ASSERT_TRUE(got == want) << Describe(s, k);
                        }
}

// Draws `shape` as DrawBoth does and checks that the bitmap heard of exactly the pixels the
// shape covers: its written area is their box, and its version stays when there are none. The
// pixels covered are those the reference's shape inverts in the Not mode.
void DrawBothTellingWhereWritten(Bitmap& got, Bitmap& want, const Shape& shape, const DrawSetup& k) {
    Bitmap inverted = want;
    ReferenceCanvas inv(inverted, k.origin, k.clip);
    inv.pen = Pen{k.pen.color, k.pen.width, PenMode::Not};
    inv.brush = k.brush;
    shape.Draw(inv);
    Rect covered;
    for (int y = 0; y < want.Height(); ++y)
        for (int x = 0; x < want.Width(); ++x)
            if (inverted.Raw(x, y) != want.Raw(x, y))
                covered = covered.Empty()
                              ? Rect{x, y, x + 1, y + 1}
                              : Rect{std::min(covered.left, x), covered.top, std::max(covered.right, x + 1), y + 1};
    const std::shared_ptr<detail::WrittenArea> written = got.WrittenAccount();
    written->area = {};
    const std::uint64_t version = got.Version();
    DrawBoth(got, want, shape, k, shape, k.origin);
    auto text = [](const Rect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    };
    ASSERT_TRUE(got == want) << Describe(shape, k);
    ASSERT_TRUE(written->area == covered)
        << Describe(shape, k) << ": wrote " << text(written->area) << ", covered " << text(covered);
    ASSERT_EQ(got.Version() != version, !covered.Empty()) << Describe(shape, k);
}

// Ellipses of a few sizes drawn again and again, cell by cell, as marks are when the map under
// them is repainted: each draws the reference's pixels whatever was drawn before it (the same
// size through other cells, more sizes than are kept at a time, sizes sharing a width or a
// height, ellipses taller than the stack holds) and tells the bitmap where it wrote.
TEST(CanvasClipping, EllipsesDrawnAgainCellByCellDrawTheReferencesPixelsAndTellWhereTheyWrote) {
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{48, 48}, {160, 160}, {48, 49}, {49, 48}, {1, 1},      {2, 2},     {3, 90},    {90, 3},
                          {12, 60}, {64, 64},   {65, 64}, {7, 7},   {300, 2048}, {30, 2049}, {4000, 21}, {96, 96}};
    constexpr int kSizes = static_cast<int>(std::size(sizes));
    // The clips: map cells on, across and off the bitmap's edges, the whole bitmap, one column.
    const Rect clips[] = {
        {32, 32, 96, 96}, {-16, 48, 48, 112}, {0, -40, 64, 24}, {0, 0, kSide, kSide}, {47, 0, 48, kSide}};
    const Point origins[] = {{0, 0}, {-13, 7}, {21, -30}};
    const int widths[] = {1, 2, 3, 6};
    const PenMode modes[] = {PenMode::NotXor, PenMode::Copy, PenMode::Xor, PenMode::Not};
    int n = 0;
    auto setup = [&](Point origin, const Rect& clip) {
        const DrawSetup k{origin, clip, Pen{Color(0x5A, 0x00, 0xC3), widths[n % 4], modes[(n / 4) % 4]},
                          Brush{Color(0x10, 0xE0, 0x33), (n / 16) % 2 ? BrushStyle::Solid : BrushStyle::Clear}};
        ++n;
        return k;
    };
    Bitmap got = Pattern(kSide, kSide), want = got;
    // Each round takes the sizes in another order.
    for (int stride : {1, kSizes - 1, 5})
        for (int i = 0; i < kSizes; ++i) {
            const Size z = sizes[(i * stride) % kSizes];
            // Near the top left, centred on the bitmap, near the bottom right.
            const Point corners[] = {{10, 5}, {40 - z.w / 2, 40 - z.h / 2}, {90 - z.w, 80 - z.h}};
            for (Point p : corners)
                for (const Rect& clip : clips)
                    for (Point origin : origins) {
                        const Shape s{Shape::Ellipse, {p, {p.x + z.w, p.y + z.h}}};
                        DrawBothTellingWhereWritten(got, want, s, setup(origin, clip));
                        if (HasFatalFailure()) return;
                    }
        }
    // A clip of hundreds of rows on a tall bitmap, ellipses of every kind of height through it.
    Bitmap tallGot = Pattern(40, 1200), tallWant = tallGot;
    const Shape tall[] = {{Shape::Ellipse, {{5, 20}, {35, 1170}}},
                          {Shape::Ellipse, {{1, 0}, {39, 700}}},
                          {Shape::Ellipse, {{0, -1000}, {40, 2100}}}};
    for (const Shape& s : tall)
        for (const Rect& clip : {Rect{0, 0, 40, 1200}, Rect{0, 255, 40, 769}, Rect{10, 0, 30, 1200}})
            for (int i = 0; i < 8; ++i) {
                DrawBothTellingWhereWritten(tallGot, tallWant, s, setup({0, 0}, clip));
                if (HasFatalFailure()) return;
            }
}

// Coordinates at the ends of the int range: a shape moved there, with the origin moved back by
// as much, draws the pixels the reference draws for it near zero, and nothing overflows.
TEST(CanvasClipping, ShapesNearTheIntLimitsDrawAsTheSameShapesNearZero) {
    Random rnd(7);
    const int shifts[] = {INT_MAX - 20000, INT_MIN + 20000};  // room for every shape AnyShape makes
    for (Shape::Kind kind : kKinds)
        for (int sx : shifts)
            for (int sy : shifts) {
                Bitmap got = Pattern(kSide, kSide), want = got;
                for (int i = 0; i < 200; ++i) {
                    const DrawSetup k = rnd.AnySetup();
                    const Shape s = rnd.AnyShape(kind);
                    Shape moved = s;
                    for (Point& p : moved.pts) p = {p.x + sx, p.y + sy};
                    DrawBoth(got, want, s, k, moved, {k.origin.x - sx, k.origin.y - sy});
                    if (!(got == want)) {
                        ADD_FAILURE() << Describe(s, k) << " moved by " << sx << "," << sy;
                        break;
                    }
                }
            }
}

// Shapes reaching across the whole int range: what shows in a cell near zero is the middle of
// the shape, which a small copy of it shows the same.
TEST(CanvasClipping, ShapesAcrossTheWholeIntRangeShowTheirMiddle) {
    const Rect cell{16, 16, 80, 80};
    const Point origin{48, 48};  // zero in the middle of the cell
    const Pen pens[] = {Pen{Color(0x5A, 0x00, 0xC3), 1, PenMode::Copy}, Pen{Color(0x5A, 0x00, 0xC3), 3, PenMode::Xor}};
    const Brush brush{Color(0x10, 0xE0, 0x33), BrushStyle::Solid};
    struct Case {
        std::string name;
        Shape huge, small;
    };
    // A line of slope p/q through zero, its ends (-qN, -pN) and (qN, pN), steps the same near
    // zero whatever N; and a box centred near zero shows only its inside there.
    std::vector<Case> cases;
    const Point slopes[] = {{0, 1}, {1, 1}, {1, 2}, {2, 1}, {1, 3}, {2, 3}, {-1, 2}, {-3, 1}, {1, 0}};
    for (Point s : slopes) {
        const int big = (INT_MAX - 1) / std::max(std::abs(s.x), std::abs(s.y));
        const int small = 400 / std::max(std::abs(s.x), std::abs(s.y));
        const std::string name = "line of slope " + std::to_string(s.x) + "/" + std::to_string(s.y);
        cases.push_back({name,
                         {Shape::Line, {{-s.y * big, -s.x * big}, {s.y * big, s.x * big}}},
                         {Shape::Line, {{-s.y * small, -s.x * small}, {s.y * small, s.x * small}}}});
        cases.push_back({name + " walked back",
                         {Shape::Line, {{s.y * big, s.x * big}, {-s.y * big, -s.x * big}}},
                         {Shape::Line, {{s.y * small, s.x * small}, {-s.y * small, -s.x * small}}}});
        cases.push_back({name + " in a polyline",
                         {Shape::Polyline, {{-s.y * big, -s.x * big}, {s.y * big, s.x * big}}},
                         {Shape::Polyline, {{-s.y * small, -s.x * small}, {s.y * small, s.x * small}}}});
    }
    cases.push_back({"level line from end to end of the range",
                     {Shape::Line, {{INT_MIN, 3}, {INT_MAX, 3}}},
                     {Shape::Line, {{-400, 3}, {400, 3}}}});
    cases.push_back({"diagonal from corner to corner of the range",
                     {Shape::Line, {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}}},
                     {Shape::Line, {{-400, -400}, {400, 400}}}});
    const std::vector<Point> wholeBox = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}};
    const std::vector<Point> smallBox = {{-400, -400}, {400, 400}};
    for (Shape::Kind kind : {Shape::FillRect, Shape::FrameRect, Shape::Rectangle, Shape::Ellipse})
        cases.push_back({"box of the whole range", {kind, wholeBox}, {kind, smallBox}});
    cases.push_back({"flat ellipse as wide as the range",
                     {Shape::Ellipse, {{INT_MIN, -10}, {INT_MAX, 10}}},
                     {Shape::Ellipse, {{-400, -10}, {400, 10}}}});
    cases.push_back({"triangle over the whole range",
                     {Shape::Polygon, {{INT_MIN, INT_MAX}, {INT_MAX, INT_MAX}, {0, INT_MIN}}},
                     {Shape::Polygon, {{-400, 400}, {400, 400}, {0, -400}}}});
    for (const Case& c : cases)
        for (const Pen& pen : pens) {
            const DrawSetup k{origin, cell, pen, brush};
            Bitmap got = Pattern(kSide, kSide), want = got;
            DrawBoth(got, want, c.small, k, c.huge, origin);
            EXPECT_TRUE(got == want) << c.name << ", pen width " << pen.width;
        }
}

}  // namespace
}  // namespace kit
