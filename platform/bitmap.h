#pragma once
// A 32-bit off-screen bitmap, XRGB8888 (0x00RRGGBB), row after row without padding.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/color.h"

namespace kit {

class Canvas;

namespace detail {
// Where a bitmap was written since the composer last looked (the union of the rectangles
// written, in the bitmap's own coordinates), and whether the bitmap is gone. The composer
// attaches one to each bitmap it draws on the screen; a bitmap without one keeps no account.
struct WrittenArea {
    Rect area;
    bool gone = false;
    void Add(const Rect& r) {
        if (r.Empty()) return;
        if (area.Empty()) {
            area = r;
            return;
        }
        area = Rect{std::min(area.left, r.left), std::min(area.top, r.top), std::max(area.right, r.right),
                    std::max(area.bottom, r.bottom)};
    }
};
}  // namespace detail

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int w, int h, Color fill = colors::White);

    // Resizing keeps the pixels that still fit and fills new ones with white, as the
    // platform's bitmaps do.
    void SetSize(int w, int h);
    int Width() const { return w_; }
    int Height() const { return h_; }
    bool Empty() const { return w_ == 0 || h_ == 0; }

    // Out-of-range reads return black; out-of-range writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    std::uint32_t Raw(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x]; }
    // The writable accessors count as writes (Writes) of what they give (a whole row, the whole
    // bitmap): take the const ones to read. WriteRow gives row y to write columns x0..x1-1 only;
    // WriteArea the first pixel, to write rectangle r (inside the bitmap) only.
    std::uint32_t* Row(int y) {
        Wrote(Rect{0, y, w_, y + 1});
        return px_.data() + static_cast<std::size_t>(y) * w_;
    }
    std::uint32_t* WriteRow(int y, int x0, int x1) {
        Wrote(Rect{x0, y, x1, y + 1});
        return px_.data() + static_cast<std::size_t>(y) * w_;
    }
    std::uint32_t* WriteArea(const Rect& r) {
        Wrote(r);
        return px_.data();
    }
    const std::uint32_t* Row(int y) const { return px_.data() + static_cast<std::size_t>(y) * w_; }
    std::uint32_t* Data() {
        WroteAll();
        return px_.data();
    }
    const std::uint32_t* Data() const { return px_.data(); }
    int PitchBytes() const { return w_ * 4; }

    void Fill(Color c);

    // A canvas that draws on the whole bitmap. Owned by the bitmap, so its pen, brush and font
    // persist between uses, as on the platform's bitmaps.
    Canvas& GetCanvas();

    Bitmap(const Bitmap& o);
    Bitmap& operator=(const Bitmap& o);
    Bitmap(Bitmap&& o) noexcept;
    Bitmap& operator=(Bitmap&& o) noexcept;
    ~Bitmap();

    friend bool operator==(const Bitmap& a, const Bitmap& b) { return a.w_ == b.w_ && a.h_ == b.h_ && a.px_ == b.px_; }

    // Pixel writes to any bitmap so far (a count that only grows; what was written is not kept).
    // The loop compares it to tell whether a handler that draws nothing by rule (a timer's)
    // drew something after all, so an idle screen is never composed again for nothing.
    static std::uint64_t Writes() { return writes_; }
    // A stamp of this bitmap's pixels and size: it changes with every write (the writable
    // accessors, assignments and resizes included), and no two bitmaps ever share one, so a
    // picture composed from this one can tell whether it is still current.
    std::uint64_t Version() const { return version_; }

    // ---- used by the kit's composer ----
    // The account of where this bitmap is written from now on (made on the first call).
    std::shared_ptr<detail::WrittenArea> WrittenAccount() const;

private:
    void Wrote(const Rect& r) {
        ++writes_;
        version_ = ++versions_;
        if (account_) account_->Add(r);
    }
    void WroteAll() { Wrote(Rect{0, 0, w_, h_}); }

    static inline std::uint64_t writes_ = 0;
    static inline std::uint64_t versions_ = 0;
    std::uint64_t version_ = ++versions_;  // a fresh stamp for every bitmap made, copies too
    mutable std::shared_ptr<detail::WrittenArea> account_;
    int w_ = 0, h_ = 0;
    std::vector<std::uint32_t> px_;
    Canvas* canvas_ = nullptr;  // made on first use
};

}  // namespace kit
