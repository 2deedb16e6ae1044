#include "platform/image_list.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/bitmap.h"
#include "platform/canvas.h"

namespace kit {
namespace {

constexpr Color kBack{0, 0, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kWhite{255, 255, 255};

// A 4 x 4 cell: left half red, right half pure white.
Bitmap HalfWhiteCell() {
    Bitmap b(4, 4, kWhite);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) b.SetPixel(x, y, kRed);
    return b;
}

// A cell whose every pixel has its own colour, so a test can tell which pixel landed where.
Bitmap NumberedCell(int w, int h, int tag = 0) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, Color(std::uint8_t(tag), std::uint8_t(x + 1), std::uint8_t(y + 1)));
    return b;
}

TEST(ImageList, MaskedListSkipsWhiteAndPlainListPaintsIt) {
    for (bool masked : {true, false}) {
        ImageList list(4, 4, masked);
        list.Add(HalfWhiteCell());
        Bitmap target(6, 6, kBack);
        list.Draw(target, 1, 1, 0);
        EXPECT_EQ(target.GetPixel(1, 1), kRed);
        EXPECT_EQ(target.GetPixel(2, 4), kRed);
        EXPECT_EQ(target.GetPixel(3, 1), masked ? kBack : kWhite) << "masked " << masked;
        EXPECT_EQ(target.GetPixel(4, 4), masked ? kBack : kWhite) << "masked " << masked;
        EXPECT_EQ(target.GetPixel(0, 0), kBack);
        EXPECT_EQ(target.GetPixel(5, 5), kBack);
    }
}

TEST(ImageList, WhiteWithStrayHighByteIsStillTransparent) {
    Bitmap cell(2, 1, kRed);
    cell.Row(0)[1] = 0xFFFFFFFFu;  // white as some loaders leave it, with the unused byte set
    ImageList list(2, 1, true);
    list.Add(cell);
    Bitmap target(2, 1, kBack);
    list.Draw(target, 0, 0, 0);
    EXPECT_EQ(target.GetPixel(0, 0), kRed);
    EXPECT_EQ(target.GetPixel(1, 0), kBack);
}

// Blend50: (image + blend + 1) / 2; Blend25: (3 image + blend + 2) / 4, per channel.
TEST(ImageList, BlendStylesMixTowardTheBlendColour) {
    struct Case {
        ImageList::DrawStyle style;
        Color image, blend, expected;
    };
    const Case cases[] = {
        {ImageList::Normal, kRed, kWhite, kRed},
        {ImageList::Blend50, kRed, kWhite, {255, 128, 128}},
        {ImageList::Blend25, kRed, kWhite, {255, 64, 64}},
        {ImageList::Blend50, {0, 1, 255}, {2, 0, 0}, {1, 1, 128}},
        {ImageList::Blend25, {0, 1, 255}, {2, 0, 0}, {1, 1, 191}},
        {ImageList::Blend25, {100, 200, 0}, {128, 128, 128}, {107, 182, 32}},
        {ImageList::Blend50, {255, 255, 254}, {255, 255, 255}, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        for (bool masked : {true, false}) {
            ImageList list(2, 1, masked);
            list.SetBlendColor(c.blend);
            Bitmap cell(2, 1, c.image);
            cell.SetPixel(1, 0, kWhite);
            list.Add(cell);
            Bitmap target(2, 1, kBack);
            list.Draw(target, 0, 0, 0, c.style);
            const Color got = target.GetPixel(0, 0);
            EXPECT_EQ(got, c.expected) << "style " << int(c.style) << " got " << int(got.r) << "," << int(got.g) << ","
                                       << int(got.b);
            if (masked) {
                EXPECT_EQ(target.GetPixel(1, 0), kBack) << "a transparent pixel is never blended";
            }
        }
    }
}

TEST(ImageList, IndexThatIsNotThereDrawsNothing) {
    ImageList list(2, 2, false);
    list.Add(Bitmap(2, 2, kRed));
    Bitmap target(4, 4, kBack);
    const Bitmap before = target;
    for (int index : {-1, 1, 2, 1000, -1000}) {
        EXPECT_NO_THROW(list.Draw(target, 0, 0, index, ImageList::Blend50));
        EXPECT_THROW(list.Cell(index), std::out_of_range);
        EXPECT_THROW(list.Replace(index, Bitmap(2, 2)), std::out_of_range);
    }
    EXPECT_EQ(target, before);
    ImageList empty(2, 2);
    EXPECT_NO_THROW(empty.Draw(target, 0, 0, 0));
    EXPECT_EQ(target, before);
}

TEST(ImageList, DrawIsClippedToTheTarget) {
    ImageList list(3, 3, false);
    list.Add(NumberedCell(3, 3));
    Bitmap target(4, 4, kBack);
    list.Draw(target, -2, -1, 0);  // only cell column 2, rows 1..2 land, at x 0, y 0..1
    EXPECT_EQ(target.GetPixel(0, 0), Color(0, 3, 2));
    EXPECT_EQ(target.GetPixel(0, 1), Color(0, 3, 3));
    EXPECT_EQ(target.GetPixel(1, 0), kBack);
    EXPECT_EQ(target.GetPixel(0, 2), kBack);
    list.Draw(target, 3, 3, 0);  // only cell pixel (0, 0), at the bottom-right corner
    EXPECT_EQ(target.GetPixel(3, 3), Color(0, 1, 1));
    EXPECT_EQ(target.GetPixel(2, 3), kBack);
    const Bitmap before = target;
    for (Point p : {Point{-3, 0}, Point{4, 0}, Point{0, -3}, Point{0, 4}, Point{-100000, 100000}})
        list.Draw(target, p.x, p.y, 0);
    EXPECT_EQ(target, before);
    // A cell as wide as the target, cut at the bottom: each row lands on its own row.
    Bitmap narrow(3, 4, kBack);
    list.Draw(narrow, 0, 2, 0);
    EXPECT_EQ(narrow.GetPixel(0, 1), kBack);
    EXPECT_EQ(narrow.GetPixel(0, 2), Color(0, 1, 1));
    EXPECT_EQ(narrow.GetPixel(2, 3), Color(0, 3, 2));
}

TEST(ImageList, DrawThroughCanvasUsesOriginAndClip) {
    ImageList list(4, 4, true);
    list.Add(Bitmap(4, 4, kRed));
    Bitmap target(10, 10, kBack);
    Canvas c(target, Point{2, 3}, Rect{3, 4, 5, 6});
    list.Draw(c, 0, 0, 0);  // cell covers target 2..5 x 3..6, clip keeps 3..4 x 4..5
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 3 && x < 5 && y >= 4 && y < 6;
            EXPECT_EQ(target.GetPixel(x, y), inside ? kRed : kBack) << x << "," << y;
        }
}

TEST(ImageList, AddSplitsWholeMultiplesAndPadsOddSizes) {
    ImageList list(2, 2, false);
    // A strip three cells wide gives three cells, left to right.
    Bitmap strip(6, 2);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 2; ++y) strip.SetPixel(x, y, Color(std::uint8_t(x / 2 + 1), 0, 0));
    EXPECT_EQ(list.Add(strip), 0);
    ASSERT_EQ(list.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.Cell(i), Bitmap(2, 2, Color(std::uint8_t(i + 1), 0, 0))) << i;

    // Not a whole multiple: the top-left part, white where the source does not reach.
    EXPECT_EQ(list.Add(NumberedCell(3, 1)), 3);
    EXPECT_EQ(list.Count(), 4);
    Bitmap expected(2, 2, kWhite);
    expected.SetPixel(0, 0, Color(0, 1, 1));
    expected.SetPixel(1, 0, Color(0, 2, 1));
    EXPECT_EQ(list.Cell(3), expected);

    // Taller than a cell: the top rows.
    list.Add(NumberedCell(2, 5));
    EXPECT_EQ(list.Cell(4).GetPixel(1, 1), Color(0, 2, 2));

    // Empty bitmap: one white cell, so later indices stay where the caller expects them.
    EXPECT_EQ(list.Add(Bitmap()), 5);
    EXPECT_EQ(list.Cell(5), Bitmap(2, 2, kWhite));

    list.Replace(0, Bitmap(2, 2, kRed));
    EXPECT_EQ(list.Cell(0), Bitmap(2, 2, kRed));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(ImageList, AddFromSheetCutsAtAPitchAndWhitensOutside) {
    // A sheet of 2 x 2 cells of 3 x 3 at a pitch of 4 (one separating line).
    Bitmap sheet(7, 7, Color(9, 9, 9));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 3; ++x) sheet.SetPixel(4 * c + x, 4 * r + y, Color(std::uint8_t(10 * r + c), 0, 0));
    ImageList list(3, 3, true);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) list.AddFromSheet(sheet, 4 * c, 4 * r);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Cell(3), Bitmap(3, 3, Color(11, 0, 0)));
    EXPECT_EQ(list.Cell(1), Bitmap(3, 3, Color(1, 0, 0)));

    // A cut hanging over the top-left corner.
    EXPECT_EQ(list.AddFromSheet(sheet, -2, -1), 4);
    const Bitmap& cut = list.Cell(4);
    EXPECT_EQ(cut.GetPixel(0, 0), kWhite);
    EXPECT_EQ(cut.GetPixel(1, 2), kWhite);
    EXPECT_EQ(cut.GetPixel(2, 1), Color(0, 0, 0));
    EXPECT_EQ(cut.GetPixel(2, 2), Color(0, 0, 0));
    // Entirely off the sheet: all white, and drawn masked it leaves the target alone.
    list.AddFromSheet(sheet, 50, 50);
    Bitmap target(3, 3, kBack);
    list.Draw(target, 0, 0, 5);
    EXPECT_EQ(target, Bitmap(3, 3, kBack));
}

}  // namespace
}  // namespace kit
