#pragma once
// Flat-colour probes: pictures whose every cell is one flat colour that tells where it came
// from, so the colour of a drawn pixel names the cell that was drawn there.
//
// Image lists for painter and screen tests: cell i of probe list n has the colour Flat(n, i);
// the red channel names the list, the others the cell. No probe colour is white (the masked
// lists' transparent colour) or the ground texture's green key.
//
// Sprite sheets on disk for cutting tests: every cell the colour (tag, row, column), with one
// pure white pixel at (1, 1) to show the masking; separators and the space outside the cells in
// a colour no cell has.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/image_list.h"
#include "platform/picture.h"

namespace flat {

// ---- image lists ----

// Probe lists are numbered 1..20; a list holds at most 768 cells.
inline kit::Color Flat(int list, int index) {
    return kit::Color(static_cast<std::uint8_t>(list * 12 + 5), static_cast<std::uint8_t>(index % 256),
                      static_cast<std::uint8_t>(20 + 40 * (index / 256)));
}

// Refills l with count cells of w x h, each Flat(list, i).
inline void FillFlat(kit::ImageList& l, int list, int w, int h, bool masked, int count) {
    l = kit::ImageList(w, h, masked);
    for (int i = 0; i < count; ++i) l.Add(kit::Bitmap(w, h, Flat(list, i)));
}

// Cell index of a list made white outside rect r, so the layers under it show there.
inline void Partial(kit::ImageList& l, int index, kit::Color c, kit::Rect r) {
    kit::Bitmap b(l.Width(), l.Height(), kit::colors::White);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) b.SetPixel(x, y, c);
    l.Replace(index, b);
}

// ---- sprite sheets ----

inline constexpr kit::Color Separator{254, 1, 254};

inline kit::Color CellColour(int tag, int row, int column) {
    return kit::Color(std::uint8_t(tag), std::uint8_t(row), std::uint8_t(column));
}

// The cell must lie inside the sheet.
inline void FillCell(kit::Bitmap& sheet, int left, int top, int w, int h, kit::Color c) {
    for (int y = 0; y < h; ++y) std::fill_n(sheet.Row(top + y) + left, w, c.Pixel());
    sheet.SetPixel(left + 1, top + 1, kit::colors::White);
}

inline void Save(const kit::Bitmap& sheet, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    kit::SaveBmp(sheet, path.string());
}

// cols x rows cells of w x h at the given pitch.
inline void Grid(const std::filesystem::path& path, int tag, int cols, int rows, int w, int h, int pitchX, int pitchY) {
    kit::Bitmap sheet((cols - 1) * pitchX + w, (rows - 1) * pitchY + h, Separator);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) FillCell(sheet, c * pitchX, r * pitchY, w, h, CellColour(tag, r, c));
    Save(sheet, path);
}

// One-pixel separators.
inline void Sheet(const std::filesystem::path& path, int tag, int cols, int rows, int w, int h) {
    Grid(path, tag, cols, rows, w, h, w + 1, h + 1);
}

// A two-cell sheet: 18 rows of 2s + 1 pixels, 20 cells of s across in pairs with a separator
// after each pair; the cell at column a, sub-row b of row r has the colour (tag, 2r + b, a).
inline void TwoCell(const std::filesystem::path& path, int tag, int s) {
    kit::Bitmap sheet(10 * (2 * s + 1), 18 * (2 * s + 1), Separator);
    for (int r = 0; r < 18; ++r)
        for (int b = 0; b < 2; ++b)
            for (int a = 0; a < 20; ++a)
                FillCell(sheet, a * s + a / 2, (2 * r + b) * s + r, s, s, CellColour(tag, 2 * r + b, a));
    Save(sheet, path);
}

inline void Blank(const std::filesystem::path& path, int w, int h) { Save(kit::Bitmap(w, h), path); }

// The cell shows the flat colour c at its four corners and white at (1, 1).
inline ::testing::AssertionResult IsCell(const kit::Bitmap& cell, kit::Color c) {
    const int w = cell.Width() - 1, h = cell.Height() - 1;
    const kit::Color corners[4] = {cell.GetPixel(0, 0), cell.GetPixel(w, 0), cell.GetPixel(0, h), cell.GetPixel(w, h)};
    for (const kit::Color& k : corners)
        if (!(k == c))
            return ::testing::AssertionFailure()
                   << "corner (" << int(k.r) << ", " << int(k.g) << ", " << int(k.b) << ") expected (" << int(c.r)
                   << ", " << int(c.g) << ", " << int(c.b) << ")";
    if (!(cell.GetPixel(1, 1) == kit::colors::White)) return ::testing::AssertionFailure() << "no white at (1, 1)";
    return ::testing::AssertionSuccess();
}

}  // namespace flat
