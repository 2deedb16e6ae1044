#include "platform/image_list.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kit {
namespace {

constexpr std::uint32_t kRgb = 0x00FFFFFF;
constexpr std::uint32_t kWhite = 0x00FFFFFF;

// Per channel (a + b + 1) / 2, on the packed word.
inline std::uint32_t Mix50(std::uint32_t a, std::uint32_t b) { return (a | b) - (((a ^ b) & 0x00FEFEFE) >> 1); }

// Per channel (3a + b + 2) / 4. The blend colour's share (b + 2 per channel) is precomputed;
// red and blue share one word, each lane has room for the 10-bit sum.
struct Mix25 {
    std::uint32_t rb, g;
    explicit Mix25(std::uint32_t b) : rb((b & 0x00FF00FF) + 0x00020002), g((b & 0x0000FF00) + 0x00000200) {}
    std::uint32_t operator()(std::uint32_t a) const {
        const std::uint32_t rbSum = ((a & 0x00FF00FF) * 3 + rb) >> 2;
        const std::uint32_t gSum = ((a & 0x0000FF00) * 3 + g) >> 2;
        return (rbSum & 0x00FF00FF) | (gSum & 0x0000FF00);
    }
};

}  // namespace

ImageList::ImageList(int width, int height, bool masked)
    : w_(std::max(width, 1)), h_(std::max(height, 1)), masked_(masked) {}

void ImageList::SetSize(int width, int height) {
    w_ = std::max(width, 1);
    h_ = std::max(height, 1);
    Clear();
}

void ImageList::Clear() {
    ++changes_;
    cells_.clear();
    entries_.clear();
}

void ImageList::SetCell(Bitmap& cell, Entry& e, const Bitmap& src, int left, int top) const {
    ++changes_;
    cell = Bitmap(w_, h_, colors::White);
    // The part of src that falls into the cell; everything else stays white.
    const int x0 = std::max(left, 0), y0 = std::max(top, 0);
    const int x1 = std::min(left + w_, src.Width()), y1 = std::min(top + h_, src.Height());
    for (int sy = y0; sy < y1; ++sy) {
        const std::uint32_t* in = src.Row(sy);
        std::uint32_t* out = cell.Row(sy - top);
        for (int sx = x0; sx < x1; ++sx) out[sx - left] = in[sx] & kRgb;
    }
    e.spans.clear();
    e.rowStart.assign(std::size_t(h_) + 1, 0);
    for (int y = 0; y < h_; ++y) {
        e.rowStart[y] = std::uint32_t(e.spans.size());
        const std::uint32_t* row = cell.Row(y);
        int x = 0;
        while (x < w_) {
            while (x < w_ && row[x] == kWhite) ++x;
            if (x == w_) break;
            const int start = x;
            while (x < w_ && row[x] != kWhite) ++x;
            e.spans.push_back(Span{start, x});
        }
    }
    e.rowStart[h_] = std::uint32_t(e.spans.size());
}

int ImageList::Add(const Bitmap& bmp) {
    const int first = Count();
    const int pieces = (bmp.Width() > w_ && bmp.Width() % w_ == 0) ? bmp.Width() / w_ : 1;
    cells_.reserve(cells_.size() + pieces);
    entries_.reserve(entries_.size() + pieces);
    for (int i = 0; i < pieces; ++i) {
        cells_.emplace_back();
        entries_.emplace_back();
        SetCell(cells_.back(), entries_.back(), bmp, i * w_, 0);
    }
    return first;
}

int ImageList::AddFromSheet(const Bitmap& sheet, int left, int top) {
    cells_.emplace_back();
    entries_.emplace_back();
    SetCell(cells_.back(), entries_.back(), sheet, left, top);
    return Count() - 1;
}

void ImageList::Replace(int index, const Bitmap& bmp) {
    if (index < 0 || index >= Count())
        throw std::out_of_range("image list index " + std::to_string(index) + " of " + std::to_string(Count()));
    SetCell(cells_[index], entries_[index], bmp, 0, 0);
}

const Bitmap& ImageList::Cell(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("image list index " + std::to_string(index) + " of " + std::to_string(Count()));
    return cells_[index];
}

void ImageList::Draw(Canvas& c, int x, int y, int index, DrawStyle style) const {
    const Point o = c.Origin();
    DrawClipped(c.Target(), c.Clip(), o.x + x, o.y + y, index, style);
}

void ImageList::Draw(Bitmap& target, int x, int y, int index, DrawStyle style) const {
    DrawClipped(target, Rect{0, 0, target.Width(), target.Height()}, x, y, index, style);
}

void ImageList::DrawClipped(Bitmap& target, const Rect& clip, int x, int y, int index, DrawStyle style) const {
    if (index < 0 || index >= Count()) return;
    const Rect area = Rect{x, y, x + w_, y + h_}.Intersect(clip).Intersect(Rect{0, 0, target.Width(), target.Height()});
    if (area.Empty()) return;
    const Bitmap& cell = cells_[index];
    const Entry& e = entries_[index];
    const std::uint32_t blend = blend_.Pixel();
    const Mix25 mix25(blend);
    // Cell columns cx0..cx1-1 are visible.
    const int cx0 = area.left - x, cx1 = area.right - x;

    auto copyRun = [&](const std::uint32_t* in, std::uint32_t* out, int n) {
        switch (style) {
            case Normal: std::copy(in, in + n, out); break;
            case Blend50:
                for (int i = 0; i < n; ++i) out[i] = Mix50(in[i], blend);
                break;
            case Blend25:
                for (int i = 0; i < n; ++i) out[i] = mix25(in[i]);
                break;
        }
    };

    std::uint32_t* const data = target.WriteArea(area);
    const int tw = target.Width();
    // An unmasked picture as wide as the target, drawn whole across it, is one block of rows.
    if (!masked_ && style == Normal && cx0 == 0 && cx1 == w_ && w_ == tw) {
        std::copy(cell.Row(area.top - y), cell.Row(area.top - y) + static_cast<std::size_t>(w_) * area.Height(),
                  data + static_cast<std::size_t>(area.top) * tw);
        return;
    }
    for (int ty = area.top; ty < area.bottom; ++ty) {
        const int cy = ty - y;
        const std::uint32_t* in = cell.Row(cy);
        std::uint32_t* out = data + static_cast<std::size_t>(ty) * tw;
        if (!masked_) {
            copyRun(in + cx0, out + x + cx0, cx1 - cx0);
            continue;
        }
        for (std::uint32_t s = e.rowStart[cy], end = e.rowStart[cy + 1]; s < end; ++s) {
            const int a = std::max(e.spans[s].x0, cx0), b = std::min(e.spans[s].x1, cx1);
            if (a < b) copyRun(in + a, out + x + a, b - a);
        }
    }
}

}  // namespace kit
