// Drawing shared by the controls: 3D frames, aligned and wrapped text, scroll bars, hints, and
// the guarded painting of a control's own surface.
#include <algorithm>

#include "platform/app_internal.h"
#include "platform/fonts.h"
#include "platform/form.h"

namespace kit::detail {
namespace {

constexpr Color kLight{255, 255, 255};
constexpr Color kShadow{160, 160, 160};
constexpr Color kDark{105, 105, 105};

void HLine(Canvas& c, int x1, int x2, int y, Color col) {
    for (int x = x1; x < x2; ++x) c.SetPixel(x, y, col);
}

void VLine(Canvas& c, int x, int y1, int y2, Color col) {
    for (int y = y1; y < y2; ++y) c.SetPixel(x, y, col);
}

}  // namespace

void Frame3D(Canvas& c, Rect r, bool raised, int width, Color face) {
    // The button face's own light and shadows, so a coloured button keeps its colour's bevel.
    auto mix = [&](Color to, int part) {
        auto ch = [&](std::uint8_t a, std::uint8_t b) {
            return static_cast<std::uint8_t>((a * (100 - part) + b * part) / 100);
        };
        return Color{ch(face.r, to.r), ch(face.g, to.g), ch(face.b, to.b)};
    };
    const bool standard = face == colors::BtnFace;
    const Color light = standard ? kLight : mix(colors::White, 45);
    const Color shadow = standard ? kShadow : mix(colors::Black, 35);
    const Color dark = standard ? kDark : mix(colors::Black, 60);
    for (int i = 0; i < width && !r.Empty(); ++i) {
        const Color tl = raised ? light : (i == 0 ? shadow : dark);
        const Color br = raised ? (i == 0 ? dark : shadow) : light;
        HLine(c, r.left, r.right, r.top, tl);
        VLine(c, r.left, r.top, r.bottom, tl);
        HLine(c, r.left, r.right, r.bottom - 1, br);
        VLine(c, r.right - 1, r.top, r.bottom, br);
        r = Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += ch;
        }
    }
    lines.push_back(cur);
    return lines;
}

std::vector<std::string> WrapText(const Font& f, const std::string& text, int width) {
    std::vector<std::string> out;
    for (const std::string& line : SplitLines(text)) {
        if (width <= 0 || fonts::TextWidth(f, line) <= width) {
            out.push_back(line);
            continue;
        }
        std::string cur;
        std::size_t i = 0;
        while (i < line.size()) {
            std::size_t j = line.find(' ', i);
            if (j == std::string::npos) j = line.size();
            const std::string word = line.substr(i, j - i);
            const std::string trial = cur.empty() ? word : cur + " " + word;
            if (!cur.empty() && fonts::TextWidth(f, trial) > width) {
                out.push_back(cur);
                cur = word;
            } else {
                cur = trial;
            }
            i = j + 1;
        }
        out.push_back(cur);
    }
    return out;
}

void DrawTextIn(Canvas& c, const Rect& r, const std::string& text, const Font& f, Alignment h, VerticalAlignment v,
                bool enabled, bool wrap) {
    if (text.empty()) return;
    c.font = f;
    if (!enabled) c.font.color = colors::Gray;
    c.brush.style = BrushStyle::Clear;
    const std::vector<std::string> lines = wrap ? WrapText(f, text, r.Width()) : SplitLines(text);
    const int lh = fonts::TextHeight(f);
    const int total = lh * static_cast<int>(lines.size());
    int y = r.top;
    if (v == VerticalAlignment::Center) y = r.top + (r.Height() - total) / 2;
    if (v == VerticalAlignment::Bottom) y = r.bottom - total;
    for (const std::string& line : lines) {
        const int w = fonts::TextWidth(f, line);
        int x = r.left;
        if (h == Alignment::Center) x = r.left + (r.Width() - w) / 2;
        if (h == Alignment::Right) x = r.right - w;
        c.TextOut(x, y, line);
        y += lh;
    }
}

namespace {

// The thumb of a vertical bar: its top in the track and its length; false when none is shown
// (everything fits, or the track is too short).
bool Thumb(const Rect& bar, int first, int shown, int total, int& pos, int& len) {
    const int w = bar.Width();
    const int track = bar.Height() - 2 * w;
    if (total <= 0 || shown >= total || track <= 8) return false;
    len = std::max(8, track * shown / total);
    pos = (track - len) * std::clamp(first, 0, total - shown) / std::max(1, total - shown);
    return true;
}

}  // namespace

Rect Transposed(const Rect& r) { return Rect{r.top, r.left, r.bottom, r.right}; }

void DrawVScrollBar(Canvas& c, Rect r, int first, int shown, int total) {
    c.brush.style = BrushStyle::Solid;
    c.brush.color = Color{230, 230, 230};
    c.FillRect(r);
    const int w = r.Width();
    const Rect up{r.left, r.top, r.right, r.top + w}, down{r.left, r.bottom - w, r.right, r.bottom};
    for (const Rect& b : {up, down}) {
        c.brush.color = colors::BtnFace;
        c.FillRect(b);
        Frame3D(c, b, true);
    }
    // Arrows.
    const int cx = r.left + w / 2;
    for (int i = 0; i < 4; ++i) {
        HLine(c, cx - i, cx + i + 1, up.top + w / 2 - 2 + i, colors::Black);
        HLine(c, cx - i, cx + i + 1, down.top + w / 2 + 1 - i, colors::Black);
    }
    int pos = 0, len = 0;
    if (!Thumb(r, first, shown, total, pos, len)) return;
    const Rect t{r.left, r.top + w + pos, r.right, r.top + w + pos + len};
    c.brush.color = colors::BtnFace;
    c.FillRect(t);
    Frame3D(c, t, true);
}

void DrawHScrollBar(Canvas& c, Rect r, int first, int shown, int total) {
    c.brush.style = BrushStyle::Solid;
    c.brush.color = Color{230, 230, 230};
    c.FillRect(r);
    const int h = r.Height();
    const Rect left{r.left, r.top, r.left + h, r.bottom}, right{r.right - h, r.top, r.right, r.bottom};
    for (const Rect& b : {left, right}) {
        c.brush.color = colors::BtnFace;
        c.FillRect(b);
        Frame3D(c, b, true);
    }
    const int cy = r.top + h / 2;
    for (int i = 0; i < 4; ++i) {
        VLine(c, left.left + h / 2 - 2 + i, cy - i, cy + i + 1, colors::Black);
        VLine(c, right.left + h / 2 + 1 - i, cy - i, cy + i + 1, colors::Black);
    }
    int pos = 0, len = 0;
    if (!Thumb(Transposed(r), first, shown, total, pos, len)) return;
    const Rect t{r.left + h + pos, r.top, r.left + h + pos + len, r.bottom};
    c.brush.color = colors::BtnFace;
    c.FillRect(t);
    Frame3D(c, t, true);
}

int ScrollBarHit(const Rect& bar, int y, int first, int shown, int total) {
    const int w = bar.Width();
    if (y < bar.top + w) return -1;
    if (y >= bar.bottom - w) return 1;
    int pos = 0, len = 0;
    if (!Thumb(bar, first, shown, total, pos, len)) return 0;
    if (y < bar.top + w + pos) return -2;
    if (y >= bar.top + w + pos + len) return 2;
    return 0;
}

bool ScrollThumbAt(const Rect& bar, int y, int first, int shown, int total, int& grab) {
    int pos = 0, len = 0;
    if (!Thumb(bar, first, shown, total, pos, len)) return false;
    const int top = bar.top + bar.Width() + pos;
    if (y < top || y >= top + len) return false;
    grab = y - top;
    return true;
}

int ScrollFirstForThumb(const Rect& bar, int thumbTop, int shown, int total) {
    int pos = 0, len = 0;
    if (!Thumb(bar, 0, shown, total, pos, len)) return 0;
    const int track = bar.Height() - 2 * bar.Width();
    const int room = std::max(1, track - len);
    const int at = std::clamp(thumbTop - bar.top - bar.Width(), 0, room);
    // The nearest first item, so a thumb dropped where it was drawn stays on its item.
    return ((total - shown) * at * 2 + room) / (room * 2);
}

void PaintSurface(const std::function<void()>& paint, const std::function<void()>& empty) {
    Guard([&] {
        try {
            paint();
        } catch (...) {
            empty();
            throw;
        }
    });
}

std::vector<std::string> HintLines(const std::string& text) {
    std::vector<std::string> lines = SplitLines(text);
    while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

Rect HintBox(const Font& f, const std::string& text, Point mouse, int screenW, int screenH,
             const std::vector<Rect>& keepClear) {
    int w = 0;
    const std::vector<std::string> lines = HintLines(text);
    for (const std::string& line : lines) w = std::max(w, fonts::TextWidth(f, line));
    w += 8;
    const int h = fonts::TextHeight(f) * static_cast<int>(lines.size()) + 4;
    const int x = std::max(0, std::min(mouse.x, screenW - w));
    const auto covers = [&](int top) {
        const Rect box{x, top, x + w, top + h};
        return std::any_of(keepClear.begin(), keepClear.end(),
                           [&](const Rect& r) { return !box.Intersect(r).Empty(); });
    };
    int y = mouse.y + 20;
    if (y + h > screenH || covers(y)) y = std::max(0, mouse.y - h - 4);
    return Rect{x, y, x + w, y + h};
}

namespace {

// The screen rectangles of the showing controls under c (c included) that keep hints away.
void CollectKeptClear(const Control& c, std::vector<Rect>& out) {
    if (!c.Visible) return;
    if (c.KeepsHintsAway && c.Showing()) {
        const Point o = c.ScreenOrigin();
        out.push_back(Rect{o.x, o.y, o.x + c.Width, o.y + c.Height});
    }
    for (const Control* child : c.Children()) CollectKeptClear(*child, out);
}

Font HintFont() {
    Font font;
    font.name = "Arial";
    font.size = 8;
    return font;
}

}  // namespace

Rect HintBoxOnScreen(const std::string& text, Point mouse, int screenW, int screenH) {
    std::vector<Rect> keepClear;
    for (const Form* f : State().stack)
        for (const Control* c : f->Controls()) CollectKeptClear(*c, keepClear);
    return HintBox(HintFont(), text, mouse, screenW, screenH, keepClear);
}

void DrawHintBox(Bitmap& screen, const std::string& text, Point mouse) {
    const Font font = HintFont();
    const Rect box = HintBoxOnScreen(text, mouse, screen.Width(), screen.Height());
    Canvas c(screen);
    c.brush.color = Color{255, 255, 225};
    c.pen.color = colors::Black;
    c.Rectangle(box.left, box.top, box.right, box.bottom);
    c.font = font;
    c.brush.style = BrushStyle::Clear;
    const int lh = fonts::TextHeight(font);
    int y = box.top + 2;
    for (const std::string& line : HintLines(text)) {
        c.TextOut(box.left + 4, y, line);
        y += lh;
    }
}

}  // namespace kit::detail
