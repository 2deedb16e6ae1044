#include "platform/resample.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"

namespace kit {
namespace {

TEST(Resample, FlatColourStaysExactlyFlat) {
    struct Case {
        int sw, sh, dw, dh;
    };
    const Case cases[] = {{37, 23, 10, 7}, {64, 64, 21, 21}, {10, 10, 33, 17},
                          {100, 1, 3, 1},  {5, 9, 1, 1},     {1, 1, 8, 3}};
    const Color c(200, 13, 77);
    for (ResampleFilter f : {ResampleFilter::Triangle, ResampleFilter::Lanczos3})
        for (const Case& k : cases) {
            const Bitmap out = Resample(Bitmap(k.sw, k.sh, c), k.dw, k.dh, f);
            ASSERT_EQ(out.Width(), k.dw);
            ASSERT_EQ(out.Height(), k.dh);
            EXPECT_EQ(out, Bitmap(k.dw, k.dh, c)) << k.sw << "x" << k.sh << " -> " << k.dw << "x" << k.dh;
        }
}

// Any symmetric kernel, centred between two source pixels in a 2x shrink, gives a checkerboard's
// black and white squares equal weight away from the edges.
TEST(Resample, HalvingACheckerboardGivesGrey) {
    Bitmap board(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) board.SetPixel(x, y, (x + y) % 2 ? colors::White : colors::Black);
    for (ResampleFilter f : {ResampleFilter::Triangle, ResampleFilter::Lanczos3}) {
        const Bitmap out = Resample(board, 16, 16, f);
        for (int y = 3; y < 13; ++y)
            for (int x = 3; x < 13; ++x) {
                const Color p = out.GetPixel(x, y);
                EXPECT_TRUE(p.r == 127 || p.r == 128) << x << "," << y << ": " << int(p.r);
                EXPECT_TRUE(p.r == p.g && p.g == p.b);
            }
    }
}

// The weights of recent sizes are kept between calls: going back to a size after others, more
// than the kept ones, gives the same picture as the first time, for either filter.
TEST(Resample, ASizeMetAgainAfterOthersGivesTheSamePicture) {
    Bitmap ramp(64, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            ramp.SetPixel(x, y, Color(std::uint8_t(x * 4), std::uint8_t(y * 5), std::uint8_t((x * y) % 256)));
    const Point sizes[] = {{40, 30}, {21, 21}, {30, 40}, {64, 10}, {7, 48}, {40, 31}};
    std::vector<Bitmap> first;
    for (ResampleFilter f : {ResampleFilter::Triangle, ResampleFilter::Lanczos3})
        for (Point s : sizes) first.push_back(Resample(ramp, s.x, s.y, f));
    for (int round = 0; round < 2; ++round) {
        std::size_t k = 0;
        for (ResampleFilter f : {ResampleFilter::Triangle, ResampleFilter::Lanczos3})
            for (Point s : sizes) EXPECT_EQ(Resample(ramp, s.x, s.y, f), first[k++]) << s.x << "x" << s.y;
    }
}

TEST(Resample, TriangleGrowthInterpolatesBetweenPixelCentres) {
    Bitmap two(2, 1);
    two.SetPixel(0, 0, colors::Black);
    two.SetPixel(1, 0, colors::White);
    // Output centres fall at source positions -0.25, 0.25, 0.75, 1.25; the outer two clamp.
    const Bitmap out = Resample(two, 4, 1, ResampleFilter::Triangle);
    const int expected[] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(out.GetPixel(x, 0).r, expected[x]) << x;
}

TEST(Resample, LanczosRingingIsClampedNotWrapped) {
    Bitmap edge(8, 1, colors::Black);
    for (int x = 4; x < 8; ++x) edge.SetPixel(x, 0, colors::White);
    for (Point size : {Point{32, 1}, Point{5, 1}}) {
        const Bitmap out = Resample(edge, size.x, size.y, ResampleFilter::Lanczos3);
        const int w = out.Width();
        // Overshoot past white and undershoot below black must saturate; wrapped values would
        // show up as dark pixels on the white side or bright ones on the black side.
        for (int x = 0; x < w; ++x) {
            const int v = out.GetPixel(x, 0).r;
            if (x < w * 3 / 8) {
                EXPECT_LE(v, 40) << x;
            }
            if (x >= w * 5 / 8) {
                EXPECT_GE(v, 215) << x;
            }
        }
        if (w > 8) {  // growing: the outer pixels see only their own side
            EXPECT_EQ(out.GetPixel(w - 1, 0), colors::White);
            EXPECT_EQ(out.GetPixel(0, 0), colors::Black);
        }
    }
}

TEST(Resample, StretchFillsTheGivenBitmapAndDegenerateSizesAreHarmless) {
    Bitmap dst(3, 2, colors::Black);
    Stretch(dst, Bitmap(9, 9, colors::Red), ResampleFilter::Lanczos3);
    EXPECT_EQ(dst, Bitmap(3, 2, colors::Red));
    Stretch(dst, Bitmap(), ResampleFilter::Triangle);
    EXPECT_EQ(dst, Bitmap(3, 2, colors::Red));
    EXPECT_TRUE(Resample(Bitmap(4, 4), 0, 5, ResampleFilter::Triangle).Empty());
    EXPECT_TRUE(Resample(Bitmap(4, 4), 5, -1, ResampleFilter::Lanczos3).Empty());
}

}  // namespace
}  // namespace kit
