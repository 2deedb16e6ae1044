#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "tests/support/shots.h"

namespace kit {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0xFF0000, kBlue = 0x0000FF;

// Rows of the bitmap's part [0,w) x [0,h) as characters from a legend.
std::vector<std::string> Picture(const Bitmap& b, int w, int h) {
    std::vector<std::string> rows;
    for (int y = 0; y < h; ++y) {
        std::string r;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = b.Raw(x, y);
            r += p == kWhite ? '.' : p == kBlack ? '#' : p == kRed ? 'r' : p == kBlue ? 'b' : '?';
        }
        rows.push_back(r);
    }
    return rows;
}

// A bitmap where every pixel differs from its neighbours, so a pixel hit twice or missed shows.
Bitmap Pattern(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Row(y)[x] = (static_cast<std::uint32_t>(x * 37 + y * 101) * 2654435761u) & 0xFFFFFF;
    return b;
}

int CountChanged(const Bitmap& a, const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) n += a.Raw(x, y) != b.Raw(x, y);
    return n;
}

TEST(Bitmap, StartsWhiteResizesKeepingPixelsAndOutOfRangeIsBlack) {
    Bitmap b(3, 2);
    EXPECT_EQ(b.Raw(2, 1), kWhite);
    b.SetPixel(1, 1, colors::Red);
    b.SetPixel(5, 5, colors::Red);  // ignored
    b.SetSize(4, 3);
    EXPECT_EQ(b.Raw(1, 1), kRed);
    EXPECT_EQ(b.Raw(3, 2), kWhite);
    EXPECT_EQ(b.GetPixel(-1, 0), colors::Black);
    EXPECT_EQ(b.GetPixel(4, 0), colors::Black);
}

TEST(Bitmap, CopiesGetTheirOwnCanvasAndMovesKeepCanvasesOnTheRightBitmap) {
    Bitmap a(4, 4);
    a.GetCanvas().brush.color = colors::Red;
    Bitmap copy(a);
    EXPECT_EQ(copy.GetCanvas().brush.color, colors::White);  // fresh canvas
    EXPECT_EQ(&copy.GetCanvas().Target(), &copy);
    copy.GetCanvas().FillRect({0, 0, 4, 4});
    EXPECT_EQ(a.Raw(0, 0), kWhite);

    Bitmap moved(std::move(a));
    EXPECT_EQ(moved.GetCanvas().brush.color, colors::Red);  // the canvas travelled along
    moved.GetCanvas().FillRect({0, 0, 1, 1});
    EXPECT_EQ(moved.Raw(0, 0), kRed);

    // A canvas handed out before a move-assignment stays usable and draws on its bitmap.
    Bitmap target(2, 2);
    Canvas& held = target.GetCanvas();
    target = Bitmap(5, 5);
    held.FillRect({0, 0, 5, 5});
    EXPECT_EQ(&held.Target(), &target);
    EXPECT_EQ(target.Raw(4, 4), kWhite);
    held.brush.color = colors::Blue;
    held.FillRect({4, 4, 5, 5});
    EXPECT_EQ(target.Raw(4, 4), kBlue);

    Bitmap assigned;
    assigned = std::move(moved);
    assigned.GetCanvas().FillRect({1, 1, 2, 2});
    EXPECT_EQ(assigned.Raw(1, 1), kRed);
}

// A kept picture made from a bitmap compares the bitmap's version with the one it was made at:
// every way of writing must change it, reading must not, and no two bitmaps may share one.
TEST(Bitmap, EveryWriteGivesANewVersionThatNoOtherBitmapHas) {
    Bitmap a(4, 4), b(4, 4);
    EXPECT_NE(a.Version(), b.Version());
    const Bitmap copy(a);
    EXPECT_NE(copy.Version(), a.Version());
    const std::function<void(Bitmap&)> writes[] = {
        [](Bitmap& x) { x.SetPixel(1, 1, colors::Red); },
        [](Bitmap& x) { x.Fill(colors::Blue); },
        [](Bitmap& x) {
            x.GetCanvas().FillRect({0, 0, 2, 2});
        },
        [](Bitmap& x) { x.Row(2)[0] = 0; },
        [](Bitmap& x) { x.WriteRow(3, 0, 1)[0] = 0; },
        [](Bitmap& x) { x.Data()[0] = 0; },
        [](Bitmap& x) { x.SetSize(5, 4); },
        [](Bitmap& x) { x = Bitmap(4, 4); },
        [](Bitmap& x) { x = Bitmap(3, 3, colors::Red); },
    };
    for (const auto& write : writes) {
        const std::uint64_t before = a.Version();
        const Bitmap& view = a;
        (void)view.GetPixel(0, 0);
        (void)view.Row(0);
        EXPECT_EQ(a.Version(), before) << "reading changed the version";
        write(a);
        EXPECT_NE(a.Version(), before);
        EXPECT_NE(a.Version(), b.Version());
    }
    // A bitmap moved into another leaves both with new versions.
    const std::uint64_t was = b.Version();
    Bitmap moved(std::move(b));
    EXPECT_NE(moved.Version(), was);
    EXPECT_NE(b.Version(), was);
}

struct ShapeCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    std::vector<std::string> want;
    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

class Pictures : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Pictures, DrawPixelExact) {
    Bitmap b(10, 8);
    Canvas& c = b.GetCanvas();
    c.brush.color = colors::Red;
    GetParam().draw(c);
    EXPECT_EQ(Picture(b, 10, 8), GetParam().want) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(EdgeRules, Pictures,
                         ::testing::Values(ShapeCase{"rectangle leaves out right and bottom edges",
                                                     [](Canvas& c) { c.Rectangle(1, 1, 6, 5); },
                                                     {"..........", ".#####....", ".#rrr#....", ".#rrr#....",
                                                      ".#####....", "..........", "..........", ".........."}},
                                           ShapeCase{"rectangle with a clear brush leaves the inside",
                                                     [](Canvas& c) {
                                                         c.brush.style = BrushStyle::Clear;
                                                         c.Rectangle(1, 1, 5, 4);
                                                     },
                                                     {"..........", ".####.....", ".#..#.....", ".####.....",
                                                      "..........", "..........", "..........", ".........."}},
                                           ShapeCase{"fill rect uses the brush only, same extent",
                                                     [](Canvas& c) {
                                                         c.FillRect({1, 1, 4, 3});
                                                     },
                                                     {"..........", ".rrr......", ".rrr......", "..........",
                                                      "..........", "..........", "..........", ".........."}},
                                           ShapeCase{"frame rect is a brush-coloured outline",
                                                     [](Canvas& c) {
                                                         c.FrameRect({0, 0, 4, 3});
                                                     },
                                                     {"rrrr......", "r..r......", "rrrr......", "..........",
                                                      "..........", "..........", "..........", ".........."}},
                                           ShapeCase{"rectangle at negative coordinates shows its visible part",
                                                     [](Canvas& c) { c.Rectangle(-5, -5, 5, 5); },
                                                     {"rrrr#.....", "rrrr#.....", "rrrr#.....", "rrrr#.....",
                                                      "#####.....", "..........", "..........", ".........."}},
                                           ShapeCase{"thick pen grows inward",
                                                     [](Canvas& c) {
                                                         c.pen.width = 2;
                                                         c.Rectangle(0, 0, 7, 6);
                                                     },
                                                     {"#######...", "#######...", "##rrr##...", "##rrr##...",
                                                      "#######...", "#######...", "..........", ".........."}},
                                           ShapeCase{"line includes start, leaves out the end",
                                                     [](Canvas& c) {
                                                         c.MoveTo(1, 1);
                                                         c.LineTo(6, 1);
                                                         c.LineTo(6, 4);
                                                     },
                                                     {"..........", ".######...", "......#...", "......#...",
                                                      "..........", "..........", "..........", ".........."}},
                                           ShapeCase{"line from negative coordinates",
                                                     [](Canvas& c) {
                                                         c.MoveTo(-3, -3);
                                                         c.LineTo(4, 4);
                                                     },
                                                     {"#.........", ".#........", "..#.......", "...#......",
                                                      "..........", "..........", "..........", ".........."}},
                                           ShapeCase{"ellipse stays in its box, brush inside",
                                                     [](Canvas& c) { c.Ellipse(0, 0, 7, 7); },
                                                     {"..###.....", ".#rrr#....", "#rrrrr#...", "#rrrrr#...",
                                                      "#rrrrr#...", ".#rrr#....", "..###.....", ".........."}},
                                           ShapeCase{"polygon closed outline, brush inside",
                                                     [](Canvas& c) {
                                                         c.Polygon({{1, 1}, {6, 1}, {6, 5}, {1, 5}});
                                                     },
                                                     {"..........", ".######...", ".#rrrr#...", ".#rrrr#...",
                                                      ".#rrrr#...", ".######...", "..........", ".........."}},
                                           ShapeCase{"polyline leaves out its last point and does not close",
                                                     [](Canvas& c) {
                                                         c.Polyline({{1, 1}, {4, 1}, {4, 4}});
                                                     },
                                                     {"..........", ".####.....", "....#.....", "....#.....",
                                                      "..........", "..........", "..........", ".........."}}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Canvas, EllipseTouchesEveryEdgeOfItsBoxAndNothingOutside) {
    for (auto [w, h] : {std::pair{9, 5}, {20, 11}, {3, 30}, {1, 1}, {2, 7}}) {
        Bitmap b(40, 40);
        Canvas& c = b.GetCanvas();
        c.brush.style = BrushStyle::Clear;
        c.Ellipse(5, 5, 5 + w, 5 + h);
        int minx = 99, maxx = -1, miny = 99, maxy = -1;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (b.Raw(x, y) != kWhite) {
                    minx = std::min(minx, x), maxx = std::max(maxx, x);
                    miny = std::min(miny, y), maxy = std::max(maxy, y);
                }
        EXPECT_EQ(minx, 5) << w << "x" << h;
        EXPECT_EQ(maxx, 5 + w - 1) << w << "x" << h;
        EXPECT_EQ(miny, 5) << w << "x" << h;
        EXPECT_EQ(maxy, 5 + h - 1) << w << "x" << h;
    }
}

TEST(Canvas, OriginAndClipPlaceAndCutDrawing) {
    Bitmap b(200, 100);
    Canvas c(b, {100, 50}, {100, 50, 110, 60});
    c.brush.color = colors::Red;
    c.Rectangle(0, 0, 10, 10);
    EXPECT_EQ(b.Raw(100, 50), kBlack);
    EXPECT_EQ(b.Raw(109, 59), kBlack);
    EXPECT_EQ(b.Raw(105, 55), kRed);
    EXPECT_EQ(b.Raw(110, 59), kWhite);
    EXPECT_EQ(b.Raw(99, 50), kWhite);

    c.FillRect({-20, -20, 30, 30});  // cut to the clip
    EXPECT_EQ(b.Raw(99, 55), kWhite);
    EXPECT_EQ(b.Raw(110, 55), kWhite);
    EXPECT_EQ(b.Raw(105, 60), kWhite);
    EXPECT_EQ(b.Raw(109, 59), kRed);

    c.SetPixel(3, 4, colors::Blue);
    EXPECT_EQ(b.Raw(103, 54), kBlue);
    EXPECT_EQ(c.GetPixel(3, 4), colors::Blue);
    c.SetPixel(10, 4, colors::Blue);  // outside the clip
    EXPECT_EQ(b.Raw(110, 54), kWhite);
    EXPECT_EQ(c.Clip(), (Rect{100, 50, 110, 60}));

    Canvas wide(b, {190, 0}, {150, 0, 400, 10});
    EXPECT_EQ(wide.Clip(), (Rect{150, 0, 200, 10}));  // cut to the bitmap
    wide.MoveTo(0, 0);
    wide.LineTo(30, 0);
    EXPECT_EQ(b.Raw(199, 0), kBlack);
}

TEST(Canvas, PenModesCombineAsDefined) {
    struct Case {
        PenMode mode;
        std::uint32_t pen, dst, want;
    } cases[] = {
        {PenMode::Copy, 0x123456, 0xABCDEF, 0x123456},   {PenMode::NotXor, 0xFF0000, 0x00FF00, 0x0000FF},
        {PenMode::NotXor, 0x000000, 0x123456, 0xEDCBA9}, {PenMode::Xor, 0xFF00FF, 0x0F0F0F, 0xF00FF0},
        {PenMode::Not, 0x000000, 0x123456, 0xEDCBA9},
    };
    for (const Case& k : cases) {
        Bitmap b(3, 1, Color::FromPixel(k.dst));
        Canvas& c = b.GetCanvas();
        c.pen.color = Color::FromPixel(k.pen);
        c.pen.mode = k.mode;
        c.MoveTo(0, 0);
        c.LineTo(1, 0);
        EXPECT_EQ(b.Raw(0, 0), k.want) << int(k.mode);
        EXPECT_EQ(b.Raw(0, 0) >> 24, 0u);
        EXPECT_EQ(b.Raw(1, 0), k.dst);
    }
}

// Every shape touches each pixel once, so not-xor twice gives back the bitmap exactly.
TEST(Canvas, NotXorDrawnTwiceRestores) {
    struct Case {
        std::string name;
        std::function<void(Canvas&)> draw;
    };
    std::vector<Case> cases = {
        {"rectangle", [](Canvas& c) { c.Rectangle(3, 4, 20, 15); }},
        {"rectangle reversed", [](Canvas& c) { c.Rectangle(20, 15, 3, 4); }},
        {"rectangle thin", [](Canvas& c) { c.Rectangle(3, 4, 4, 15); }},
        {"rectangle zero width", [](Canvas& c) { c.Rectangle(3, 4, 3, 15); }},
        {"rectangle 2x2", [](Canvas& c) { c.Rectangle(3, 4, 5, 6); }},
        {"rectangle partly outside", [](Canvas& c) { c.Rectangle(-5, -7, 8, 9); }},
        {"rectangle beyond right bottom", [](Canvas& c) { c.Rectangle(30, 20, 60, 50); }},
        {"ellipse", [](Canvas& c) { c.Ellipse(2, 3, 25, 17); }},
        {"ellipse tall", [](Canvas& c) { c.Ellipse(2, 0, 5, 24); }},
        {"ellipse tiny", [](Canvas& c) { c.Ellipse(2, 3, 4, 4); }},
        {"ellipse reversed", [](Canvas& c) { c.Ellipse(25, 17, 2, 3); }},
        {"ellipse partly outside", [](Canvas& c) { c.Ellipse(-10, -6, 12, 10); }},
        {"polygon self-crossing",
         [](Canvas& c) {
             c.Polygon({{2, 2}, {30, 20}, {30, 2}, {2, 20}});
         }},
        {"polygon collinear back",
         [](Canvas& c) {
             c.Polygon({{2, 2}, {20, 2}, {10, 2}});
         }},
        {"polygon one point",
         [](Canvas& c) {
             c.Polygon({{5, 5}});
         }},
        {"polygon outside",
         [](Canvas& c) {
             c.Polygon({{-5, -5}, {10, 30}, {45, 3}});
         }},
        {"polyline back over itself",
         [](Canvas& c) {
             c.Polyline({{2, 2}, {20, 10}, {2, 2}, {20, 2}});
         }},
        {"line zero length",
         [](Canvas& c) {
             c.MoveTo(5, 5);
             c.LineTo(5, 5);
         }},
    };
    // One line per call into every octant, on the axes and diagonals, and across the whole bitmap.
    const Point ends[] = {{30, 12}, {28, 20}, {20, 25}, {12, 20}, {0, 12},  {12, 2},
                          {20, 0},  {28, 4},  {25, 17}, {-4, -4}, {50, 40}, {-9, 29}};
    for (Point e : ends)
        cases.push_back({"line to " + std::to_string(e.x) + "," + std::to_string(e.y), [e](Canvas& c) {
                             c.MoveTo(20, 12);
                             c.LineTo(e.x, e.y);
                         }});
    const Color pen(0x5A, 0x00, 0xC3);
    for (int width : {1, 2, 3, 5}) {
        for (bool clipped : {false, true}) {
            for (const Case& k : cases) {
                auto draw = [&](Bitmap& b, PenMode mode) {
                    Canvas plain(b);
                    Canvas boxed(b, {4, 3}, {6, 5, 30, 22});
                    Canvas& c = clipped ? boxed : plain;
                    c.pen = Pen{mode == PenMode::Copy ? colors::Black : pen, width, mode};
                    c.brush.style = BrushStyle::Clear;
                    k.draw(c);
                };
                const std::string what = k.name + " width " + std::to_string(width) + (clipped ? " clipped" : "");
                // The pixels the shape covers, from a copy-mode drawing on white.
                Bitmap mask(40, 30);
                draw(mask, PenMode::Copy);
                const Bitmap before = Pattern(40, 30);
                Bitmap expect = before;
                int covered = 0;
                for (int y = 0; y < 30; ++y)
                    for (int x = 0; x < 40; ++x)
                        if (mask.Raw(x, y) != kWhite) {
                            expect.Row(y)[x] = ~(pen.Pixel() ^ before.Raw(x, y)) & 0xFFFFFF;
                            ++covered;
                        }
                Bitmap b = before;
                draw(b, PenMode::NotXor);
                EXPECT_TRUE(b == expect) << what << ": a pixel was combined more than once, or missed";
                draw(b, PenMode::NotXor);
                EXPECT_TRUE(b == before) << what;
                if (!clipped && k.name.find("zero") == std::string::npos) {
                    EXPECT_GT(covered, 0) << what << " drew nothing";
                }
            }
        }
    }
}

// A filled not-xor mark (an arrow head, a selection disc) must come off again: the brush inside
// combines in the pen's mode, each pixel once, with the colour a copy-mode drawing puts there.
TEST(Canvas, FilledShapesHonourThePenModeSoNotXorTwiceRestores) {
    struct Case {
        std::string name;
        std::function<void(Canvas&)> draw;
    };
    const Case cases[] = {
        {"arrow head",
         [](Canvas& c) {
             c.Polygon({{20, 3}, {30, 14}, {10, 14}});
         }},
        {"arrow head with a notch",
         [](Canvas& c) {
             c.Polygon({{20, 2}, {31, 18}, {20, 12}, {9, 18}});
         }},
        {"self-crossing polygon",
         [](Canvas& c) {
             c.Polygon({{2, 2}, {30, 20}, {30, 2}, {2, 20}});
         }},
        {"polygon partly outside",
         [](Canvas& c) {
             c.Polygon({{-5, -5}, {10, 30}, {45, 3}});
         }},
        {"rectangle", [](Canvas& c) { c.Rectangle(3, 4, 20, 15); }},
        {"rectangle partly outside", [](Canvas& c) { c.Rectangle(-5, -7, 8, 9); }},
        {"ellipse", [](Canvas& c) { c.Ellipse(2, 3, 25, 17); }},
        {"ellipse partly outside", [](Canvas& c) { c.Ellipse(-10, -6, 12, 10); }},
    };
    const Color pen(0x5A, 0x00, 0xC3), fill(0x10, 0xE0, 0x33);
    for (int width : {1, 3}) {
        for (bool clipped : {false, true}) {
            for (const Case& k : cases) {
                auto draw = [&](Bitmap& b, PenMode mode) {
                    Canvas plain(b);
                    Canvas boxed(b, {4, 3}, {6, 5, 30, 22});
                    Canvas& c = clipped ? boxed : plain;
                    c.pen = Pen{pen, width, mode};
                    c.brush = Brush{fill, BrushStyle::Solid};
                    k.draw(c);
                };
                const std::string what = k.name + " width " + std::to_string(width) + (clipped ? " clipped" : "");
                Bitmap mask(40, 30);
                draw(mask, PenMode::Copy);
                const Bitmap before = Pattern(40, 30);
                Bitmap expect = before;
                int filled = 0;
                for (int y = 0; y < 30; ++y)
                    for (int x = 0; x < 40; ++x) {
                        const std::uint32_t m = mask.Raw(x, y);
                        if (m == kWhite) continue;
                        expect.Row(y)[x] = ~(m ^ before.Raw(x, y)) & 0xFFFFFF;
                        filled += m == fill.Pixel();
                    }
                EXPECT_GT(filled, 0) << what << ": the case has no inside";
                Bitmap b = before;
                draw(b, PenMode::NotXor);
                EXPECT_TRUE(b == expect) << what << ": the inside was not combined, or a pixel twice";
                draw(b, PenMode::NotXor);
                EXPECT_TRUE(b == before) << what << ": drawing twice left " << CountChanged(b, before) << " pixels";
            }
        }
    }

    // For the eye: on a sea of waves, an arrow with a filled head and a filled disc drawn once
    // (left) and drawn twice (right, where nothing may be left).
    Bitmap sea(160, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 160; ++x)
            sea.SetPixel(x, y,
                         Color(20, std::uint8_t(90 + (x * 3 + y * 5) % 40), std::uint8_t(160 + (x + 2 * y) % 50)));
    auto marks = [](Canvas& c, int dx) {
        c.pen = Pen{colors::Black, 2, PenMode::NotXor};
        c.brush = Brush{colors::Black, BrushStyle::Solid};
        c.MoveTo(dx + 10, 45);
        c.LineTo(dx + 42, 22);
        c.Polygon({{dx + 52, 12}, {dx + 48, 26}, {dx + 38, 16}});
        c.Ellipse(dx + 55, 30, dx + 75, 50);
    };
    Canvas& c = sea.GetCanvas();
    const Bitmap plain = sea;
    marks(c, 0);
    marks(c, 80);
    marks(c, 80);
    for (int y = 0; y < 60; ++y)
        for (int x = 80; x < 160; ++x) ASSERT_EQ(sea.Raw(x, y), plain.Raw(x, y)) << x << "," << y;
    SaveShot(sea, "canvas_notxor_filled_marks.png", 4);
}

TEST(Canvas, LinesOfEveryOctantHaveOnePixelPerStep) {
    const Point ends[] = {{10, 3},  {3, 10}, {-3, 10}, {-10, 3}, {-10, -3}, {-3, -10}, {3, -10},
                          {10, -3}, {10, 0}, {0, 10},  {-10, 0}, {0, -10},  {7, 7},    {-7, -7}};
    for (Point e : ends) {
        Bitmap b(30, 30);
        Canvas& c = b.GetCanvas();
        c.MoveTo(15, 15);
        c.LineTo(15 + e.x, 15 + e.y);
        EXPECT_EQ(c.PenPos(), (Point{15 + e.x, 15 + e.y}));
        EXPECT_EQ(b.Raw(15, 15), kBlack);
        EXPECT_EQ(b.Raw(15 + e.x, 15 + e.y), kWhite) << e.x << "," << e.y;
        EXPECT_EQ(CountChanged(b, Bitmap(30, 30)), std::max(std::abs(e.x), std::abs(e.y))) << e.x << "," << e.y;
    }
}

TEST(Canvas, DrawCopiesClippedAndTransparentSkipsTheKey) {
    Bitmap src(3, 2, colors::Red);
    src.SetPixel(1, 0, colors::White);
    Bitmap dst(4, 4, colors::Blue);
    Canvas& c = dst.GetCanvas();
    c.Draw(2, -1, src);
    EXPECT_EQ(Picture(dst, 4, 4), (std::vector<std::string>{"bbrr", "bbbb", "bbbb", "bbbb"}));
    c.DrawTransparent(0, 2, src);
    EXPECT_EQ(Picture(dst, 4, 4), (std::vector<std::string>{"bbrr", "bbbb", "rbrb", "rrrb"}));
    // A picture as wide as the target lands row for row, cut at the bottom, and also through an
    // origin that moves it down.
    Bitmap wide(4, 3, colors::Red);
    wide.SetPixel(0, 0, colors::White);
    wide.SetPixel(3, 1, colors::White);
    Bitmap under(4, 4, colors::Blue);
    under.GetCanvas().Draw(0, 2, wide);
    EXPECT_EQ(Picture(under, 4, 4), (std::vector<std::string>{"bbbb", "bbbb", ".rrr", "rrr."}));
    under.Fill(colors::Blue);
    under.GetCanvas().SetOrigin(Point{0, 1});
    under.GetCanvas().Draw(0, 0, wide);
    EXPECT_EQ(Picture(under, 4, 4), (std::vector<std::string>{"bbbb", ".rrr", "rrr.", "rrrr"}));
}

TEST(Canvas, StretchShrinksByAveragingAndGrowsByRepeating) {
    Bitmap checker(4, 2, colors::Black);
    checker.SetPixel(1, 0, colors::White);
    checker.SetPixel(0, 1, colors::White);
    checker.SetPixel(3, 0, colors::White);
    checker.SetPixel(2, 1, colors::White);
    Bitmap out(2, 1);
    out.GetCanvas().StretchDraw({0, 0, 2, 1}, checker);
    for (int x = 0; x < 2; ++x) {  // half white, half black
        const Color p = out.GetPixel(x, 0);
        EXPECT_NEAR(p.r, 127.5, 0.6);
        EXPECT_EQ(p.r, p.g);
    }
    // Three source pixels into two: the middle one is shared half and half.
    Bitmap three(3, 1);
    three.SetPixel(0, 0, Color(0, 0, 0));
    three.SetPixel(1, 0, Color(90, 90, 90));
    three.SetPixel(2, 0, Color(180, 180, 180));
    Bitmap two(2, 1);
    two.GetCanvas().StretchDraw({0, 0, 2, 1}, three);
    EXPECT_NEAR(two.GetPixel(0, 0).r, 30, 1);   // (0*1 + 90*0.5) / 1.5
    EXPECT_NEAR(two.GetPixel(1, 0).r, 150, 1);  // (90*0.5 + 180*1) / 1.5

    Bitmap small(2, 1, colors::Red);
    small.SetPixel(1, 0, colors::Blue);
    Bitmap big(6, 2, colors::White);
    big.GetCanvas().StretchDraw({1, 0, 5, 2}, small);
    EXPECT_EQ(Picture(big, 6, 2), (std::vector<std::string>{".rrbb.", ".rrbb."}));
}

// An emblem stretched with its transparent colour: that colour is never drawn, also not mixed
// into the edge pixels when shrinking, and a pixel mostly of that colour shows the background.
TEST(Canvas, StretchDrawWithATransparentColourLeavesThatColourOut) {
    constexpr Color kKey{255, 0, 255};
    // 4 x 2: a red block of 2 x 2 with one key pixel in it, then a 2 x 2 block with one red pixel.
    Bitmap src(4, 2, kKey);
    src.SetPixel(0, 0, colors::Red);
    src.SetPixel(1, 0, colors::Red);
    src.SetPixel(0, 1, colors::Red);
    src.SetPixel(3, 0, colors::Red);
    struct Case {
        const char* name;
        Rect dst;
        std::vector<std::string> want;
    } cases[] = {
        {"same size", {1, 0, 5, 2}, {"brr.r...", "br......"}},
        {"grown twice", {0, 0, 8, 4}, {"rrrr..rr", "rrrr..rr", "rr......", "rr......"}},
        // Three of four pixels red: red, not red mixed with the key. One of four: the background.
        {"shrunk to half", {0, 0, 2, 1}, {"r.......", "b......."}},
    };
    for (const Case& c : cases) {
        Bitmap dst(8, 4, colors::White);
        dst.GetCanvas().brush.color = colors::Blue;
        dst.GetCanvas().FillRect({0, 0, 1, 2});
        dst.GetCanvas().StretchDraw(c.dst, src, kKey);
        EXPECT_EQ(Picture(dst, 8, c.want.size() == 2 ? 2 : 4), c.want) << c.name;
    }

    // A round emblem on the key colour, shrunk and grown over a picture: no pixel anywhere takes
    // any of the key's colour, and the background around the disc is untouched.
    Bitmap emblem(40, 30, kKey);
    Canvas& e = emblem.GetCanvas();
    e.pen = Pen{Color(120, 0, 0), 3};
    e.brush.color = Color(230, 200, 40);
    e.Ellipse(2, 1, 38, 29);
    Bitmap scene(150, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 150; ++x) scene.SetPixel(x, y, Color(std::uint8_t(40 + x), std::uint8_t(90 + y), 200));
    const Bitmap plain = scene;
    Canvas& c = scene.GetCanvas();
    c.StretchDraw({4, 4, 4 + 17, 4 + 13}, emblem, kKey);    // shrunk, as into a score table corner
    c.StretchDraw({30, 4, 30 + 31, 4 + 22}, emblem, kKey);  // a little smaller
    c.StretchDraw({70, 2, 70 + 80, 2 + 56}, emblem, kKey);  // grown
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 150; ++x) {
            const Color p = scene.GetPixel(x, y);
            ASSERT_FALSE(p.b > 150 && p.r > 150 && p.g < 80) << "key colour at " << x << "," << y;
        }
    EXPECT_EQ(scene.Raw(4, 4), plain.Raw(4, 4));  // the emblem's corners are transparent
    EXPECT_EQ(scene.Raw(149, 57), plain.Raw(149, 57));
    EXPECT_EQ(scene.GetPixel(110, 30), Color(230, 200, 40));  // the middle of the grown disc
    SaveShot(scene, "canvas_stretch_transparent.png", 4);
}

TEST(Canvas, CopyRectClipsTheSourceAndCopiesOverlapsFromItself) {
    Bitmap src(4, 2, colors::Red);
    src.SetPixel(0, 0, colors::Blue);
    Bitmap dst(8, 2);
    // Half of the source rectangle lies left of the source: only its inside half is copied.
    dst.GetCanvas().CopyRect({2, 0, 6, 2}, src, {-2, 0, 2, 2});
    EXPECT_EQ(Picture(dst, 8, 2), (std::vector<std::string>{"....br..", "....rr.."}));

    Bitmap self(6, 1);
    self.SetPixel(0, 0, colors::Red);
    self.SetPixel(1, 0, colors::Blue);
    self.SetPixel(2, 0, colors::Black);
    self.GetCanvas().CopyRect({1, 0, 4, 1}, self, {0, 0, 3, 1});
    EXPECT_EQ(Picture(self, 6, 1), (std::vector<std::string>{"rrb#.."}));
}

}  // namespace
}  // namespace kit
