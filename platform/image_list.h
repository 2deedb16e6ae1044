#pragma once
// A list of equal-sized pictures drawn by index, as the map painters and screens use them.
//
// Each cell is its own mask: in a masked list its pure white (255, 255, 255) pixels are
// transparent; a list that is not masked draws the whole rectangle, white included.
//
// Blended styles mix every drawn pixel toward the blend colour, per channel, rounding
// half up:
//   Blend50: (image + blend + 1) / 2              red on white blend -> (255, 128, 128)
//   Blend25: (3 * image + blend + 2) / 4          red on white blend -> (255, 64, 64)
// Transparent pixels of a masked list stay untouched in every style.
//
// Changes() counts every change of what any list would draw (its cells, cell size or masking,
// a list made, copied, moved or emptied; not the blend colour, which a caller sets before it
// draws), so a cache of composed pictures can tell that it must be emptied.
#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/color.h"

namespace kit {

class ImageList {
public:
    enum DrawStyle { Normal, Blend50, Blend25 };

    // The default blend colour: the desktop's selection highlight.
    static constexpr Color kDefaultBlendColor{0, 120, 215};

    ImageList() = default;
    // Sizes below 1 are taken as 1.
    ImageList(int width, int height, bool masked = true);

    // Changes to the pictures of any list so far (a count that only grows).
    static std::uint64_t Changes() { return changes_; }

    int Width() const { return w_; }
    int Height() const { return h_; }
    // Changing the cell size empties the list.
    void SetSize(int width, int height);

    bool Masked() const { return masked_; }
    void SetMasked(bool masked) {
        masked_ = masked;
        ++changes_;
    }
    Color BlendColor() const { return blend_; }
    void SetBlendColor(Color c) { blend_ = c; }

    int Count() const { return int(cells_.size()); }
    void Clear();

    // Appends bmp and returns the index of its (first) cell. A bitmap of the cell size gives one
    // cell. A bitmap wider than a cell whose width is a whole multiple of it is split into
    // width / Width() cells, left to right. Any other size gives one cell of its top-left part.
    // Wherever the source does not cover a cell (too narrow, too low, empty) the cell is white.
    int Add(const Bitmap& bmp);
    // Appends the cell whose top-left is (left, top) on sheet; parts outside the sheet are
    // white. Returns its index.
    int AddFromSheet(const Bitmap& sheet, int left, int top);
    // Sets cell index from bmp's top-left part (padded white). Throws std::out_of_range.
    void Replace(int index, const Bitmap& bmp);
    // Throws std::out_of_range for an index that is not there.
    const Bitmap& Cell(int index) const;

    // Draws cell index with its top-left at (x, y) relative to the canvas origin, clipped to the
    // canvas clip. An index that is not there draws nothing.
    void Draw(Canvas& c, int x, int y, int index, DrawStyle style = Normal) const;
    // The same on a whole bitmap, without origin or clip.
    void Draw(Bitmap& target, int x, int y, int index, DrawStyle style = Normal) const;

private:
    // A run of opaque pixels in one row of a cell: x0..x1-1.
    struct Span {
        int x0, x1;
    };
    struct Entry {
        std::vector<Span> spans;
        std::vector<std::uint32_t> rowStart;  // Height() + 1 indices into spans
    };

    void SetCell(Bitmap& cell, Entry& e, const Bitmap& src, int left, int top) const;
    void DrawClipped(Bitmap& target, const Rect& clip, int x, int y, int index, DrawStyle style) const;

    // Counts a list made, copied or moved: its pictures replace whatever the target held.
    struct ChangeStamp {
        ChangeStamp() { ++changes_; }
        ChangeStamp(const ChangeStamp&) { ++changes_; }
        ChangeStamp(ChangeStamp&&) noexcept { ++changes_; }
        ChangeStamp& operator=(const ChangeStamp&) {
            ++changes_;
            return *this;
        }
        ChangeStamp& operator=(ChangeStamp&&) noexcept {
            ++changes_;
            return *this;
        }
    };

    static inline std::uint64_t changes_ = 0;
    ChangeStamp stamp_;
    int w_ = 16, h_ = 16;
    bool masked_ = true;
    Color blend_ = kDefaultBlendColor;
    std::vector<Bitmap> cells_;
    std::vector<Entry> entries_;
};

}  // namespace kit
