#include "platform/bitmap.h"

#include <algorithm>

#include "platform/canvas.h"

namespace kit {

Bitmap::Bitmap(int w, int h, Color fill) {
    w_ = std::max(w, 0);
    h_ = std::max(h, 0);
    px_.assign(static_cast<std::size_t>(w_) * h_, fill.Pixel());
}

void Bitmap::SetSize(int w, int h) {
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (w == w_ && h == h_) return;
    Wrote(Rect{0, 0, std::max(w, w_), std::max(h, h_)});
    std::vector<std::uint32_t> n(static_cast<std::size_t>(w) * h, colors::White.Pixel());
    const int cw = std::min(w, w_), ch = std::min(h, h_);
    for (int y = 0; y < ch; ++y)
        std::copy_n(px_.data() + static_cast<std::size_t>(y) * w_, cw, n.data() + static_cast<std::size_t>(y) * w);
    px_.swap(n);
    w_ = w;
    h_ = h;
}

Color Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return colors::Black;
    return Color::FromPixel(Raw(x, y));
}

void Bitmap::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    Wrote(Rect{x, y, x + 1, y + 1});
    px_[static_cast<std::size_t>(y) * w_ + x] = c.Pixel();
}

void Bitmap::Fill(Color c) {
    WroteAll();
    std::fill(px_.begin(), px_.end(), c.Pixel());
}

Canvas& Bitmap::GetCanvas() {
    if (!canvas_) canvas_ = new Canvas(*this);
    return *canvas_;
}

// A copy gets the pixels only; its canvas is its own, made on first use.
Bitmap::Bitmap(const Bitmap& o) : w_(o.w_), h_(o.h_), px_(o.px_) {}

Bitmap& Bitmap::operator=(const Bitmap& o) {
    if (this != &o) {
        Wrote(Rect{0, 0, std::max(w_, o.w_), std::max(h_, o.h_)});
        w_ = o.w_;
        h_ = o.h_;
        px_ = o.px_;
    }
    return *this;
}

// The account stays with the object it was made for: the one moved from is emptied.
Bitmap::Bitmap(Bitmap&& o) noexcept : w_(o.w_), h_(o.h_), px_(std::move(o.px_)), canvas_(o.canvas_) {
    o.WroteAll();
    o.w_ = o.h_ = 0;
    o.px_.clear();
    o.canvas_ = nullptr;
    if (canvas_) canvas_->target_ = this;
}

// A canvas already handed out by this bitmap stays valid (callers keep references to it), so
// the moved-in canvas is taken only when this bitmap has none.
Bitmap& Bitmap::operator=(Bitmap&& o) noexcept {
    if (this == &o) return *this;
    Wrote(Rect{0, 0, std::max(w_, o.w_), std::max(h_, o.h_)});
    o.WroteAll();
    w_ = o.w_;
    h_ = o.h_;
    px_ = std::move(o.px_);
    o.w_ = o.h_ = 0;
    o.px_.clear();
    if (!canvas_) {
        canvas_ = o.canvas_;
        if (canvas_) canvas_->target_ = this;
    } else {
        delete o.canvas_;
    }
    o.canvas_ = nullptr;
    return *this;
}

Bitmap::~Bitmap() {
    if (account_) account_->gone = true;
    delete canvas_;
}

std::shared_ptr<detail::WrittenArea> Bitmap::WrittenAccount() const {
    if (!account_) account_ = std::make_shared<detail::WrittenArea>();
    return account_;
}

}  // namespace kit
