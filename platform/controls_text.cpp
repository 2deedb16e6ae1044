// Edits, memos and list boxes.
#include <algorithm>

#include "platform/app_internal.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/form.h"

namespace kit {

using detail::Frame3D;
using detail::kScrollBarWidth;

// ---- Edit ----

namespace {

int CaretOf(const Edit& e) {
    const int n = static_cast<int>(e.Text.size());
    return e.SelStart < 0 || e.SelStart > n ? n : e.SelStart;
}

std::string Shown(const Edit& e) { return e.PasswordChar ? std::string(e.Text.size(), e.PasswordChar) : e.Text; }

}  // namespace

Edit::Edit() { Color = colors::White; }

bool Edit::HandleKey(int key, ShiftState) {
    const int n = static_cast<int>(Text.size());
    const int caret = CaretOf(*this);
    switch (key) {
        case keys::Left: SelStart = std::max(0, caret - 1); return true;
        case keys::Right: SelStart = caret + 1 >= n ? -1 : caret + 1; return true;
        case keys::Home: SelStart = 0; return true;
        case keys::End: SelStart = -1; return true;
        case keys::Delete:
            if (!ReadOnly && caret < n) {
                Text.erase(static_cast<std::size_t>(caret), 1);
                if (OnChange) OnChange();
            }
            return true;
        default: return false;
    }
}

void Edit::HandleChar(char ch) {
    if (ReadOnly) return;
    const int caret = CaretOf(*this);
    const bool atEnd = SelStart < 0;
    if (ch == '\b') {
        if (caret == 0) return;
        Text.erase(static_cast<std::size_t>(caret - 1), 1);
        if (!atEnd) SelStart = caret - 1;
        if (OnChange) OnChange();
        return;
    }
    if (static_cast<unsigned char>(ch) < 32 || ch == 127) return;
    if (MaxLength > 0 && static_cast<int>(Text.size()) >= MaxLength) return;
    Text.insert(static_cast<std::size_t>(caret), 1, ch);
    if (!atEnd) SelStart = caret + 1;
    if (OnChange) OnChange();
}

void Edit::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    if (b == MouseButton::Left) {
        const std::string shown = Shown(*this);
        int best = static_cast<int>(shown.size());
        for (std::size_t i = 0; i <= shown.size(); ++i) {
            if (4 + fonts::TextWidth(Font, shown.substr(0, i)) >= x) {
                best = static_cast<int>(i);
                break;
            }
        }
        SelStart = best >= static_cast<int>(shown.size()) ? -1 : best;
    }
    Control::MouseDown(b, s, x, y);
}

void Edit::Draw(Canvas& c) {
    const Rect r = ClientRect();
    const bool enabled = EffectiveEnabled();
    c.brush.style = BrushStyle::Solid;
    c.brush.color = enabled ? Color : colors::BtnFace;
    c.FillRect(r);
    Frame3D(c, r, false, 2);
    const std::string shown = Shown(*this);
    const int caretX = fonts::TextWidth(Font, shown.substr(0, static_cast<std::size_t>(CaretOf(*this))));
    const int room = std::max(1, Width - 8);
    const int scroll = caretX > room ? caretX - room : 0;
    Canvas inner(
        c.Target(), Point{c.Origin().x, c.Origin().y},
        Rect{c.Origin().x + 2, c.Origin().y + 2, c.Origin().x + Width - 2, c.Origin().y + Height - 2}.Intersect(
            c.Clip()));
    const int th = fonts::TextHeight(Font);
    const int ty = (Height - th) / 2;
    detail::DrawTextIn(inner, Rect{4 - scroll, ty, 4 - scroll + fonts::TextWidth(Font, shown) + 1, ty + th}, shown,
                       Font, kit::Alignment::Left, VerticalAlignment::Top, enabled);
    if (Focused() && enabled && !ReadOnly) {
        const int x = 4 - scroll + caretX;
        for (int y = ty; y < ty + th; ++y) inner.SetPixel(x, y, Font.color);
    }
}

// ---- Memo ----

Memo::Memo() { Color = colors::White; }

void Memo::LoadFromFile(const std::string& path, std::uint64_t maxBytes) {
    Lines = ReadTextLines(path, maxBytes);
    TopLine = 0;
}

std::string Memo::Text() const {
    std::string s;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (i) s += "\r\n";
        s += Lines[i];
    }
    return s;
}

void Memo::SetText(const std::string& text) {
    Lines = detail::SplitLines(text);
    TopLine = 0;
}

std::vector<std::string> Memo::Wrapped(Canvas*) {
    const bool bar = ScrollBars == kit::ScrollBars::Vertical || ScrollBars == kit::ScrollBars::Both;
    const int width = Width - 2 * Inset() - 4 - (bar ? kScrollBarWidth : 0);
    std::vector<std::string> out;
    for (const std::string& line : Lines) {
        if (!WordWrap) {
            out.push_back(line);
            continue;
        }
        for (auto& w : detail::WrapText(Font, line, width)) out.push_back(std::move(w));
    }
    return out;
}

int Memo::VisibleLineCount() { return std::max(1, (Height - 2 * Inset()) / std::max(1, fonts::TextHeight(Font))); }

int Memo::WrappedLineCount() { return static_cast<int>(Wrapped(nullptr).size()); }

bool Memo::HandleWheel(int delta, ShiftState) {
    const int maxTop = std::max(0, WrappedLineCount() - VisibleLineCount());
    TopLine = std::clamp(TopLine - delta * 3, 0, maxTop);
    return true;
}

bool Memo::HandleKey(int key, ShiftState) {
    const int maxTop = std::max(0, WrappedLineCount() - VisibleLineCount());
    switch (key) {
        case keys::Up: TopLine = std::max(0, TopLine - 1); return true;
        case keys::Down: TopLine = std::min(maxTop, TopLine + 1); return true;
        case keys::PageUp: TopLine = std::max(0, TopLine - VisibleLineCount()); return true;
        case keys::PageDown: TopLine = std::min(maxTop, TopLine + VisibleLineCount()); return true;
        case keys::Home:
            if (ReadOnly) TopLine = 0;
            return ReadOnly;
        case keys::End:
            if (ReadOnly) TopLine = maxTop;
            return ReadOnly;
        default: return false;
    }
}

void Memo::HandleChar(char ch) {
    if (ReadOnly) return;
    if (Lines.empty()) Lines.emplace_back();
    if (ch == '\r') {
        Lines.emplace_back();
    } else if (ch == '\b') {
        if (!Lines.back().empty())
            Lines.back().pop_back();
        else if (Lines.size() > 1)
            Lines.pop_back();
    } else if (static_cast<unsigned char>(ch) >= 32 && ch != 127) {
        Lines.back() += ch;
    }
}

void Memo::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    const bool bar = ScrollBars == kit::ScrollBars::Vertical || ScrollBars == kit::ScrollBars::Both;
    const int in = Inset();
    if (bar && b == MouseButton::Left && x >= Width - in - kScrollBarWidth) {
        const int total = WrappedLineCount(), shown = VisibleLineCount();
        const Rect barRect{Width - in - kScrollBarWidth, in, Width - in, Height - in};
        const int hit = detail::ScrollBarHit(barRect, y, TopLine, shown, total);
        const int step = hit == -1 || hit == 1 ? hit : hit * shown / 2;
        TopLine = std::clamp(TopLine + step, 0, std::max(0, total - shown));
    }
    Control::MouseDown(b, s, x, y);
}

void Memo::Draw(Canvas& c) {
    const Rect r = ClientRect();
    const int in = Inset();
    c.brush.style = BrushStyle::Solid;
    c.brush.color = EffectiveEnabled() ? Color : colors::BtnFace;
    c.FillRect(r);
    if (Border) Frame3D(c, r, false, 2);
    const auto lines = Wrapped(&c);
    const int lh = std::max(1, fonts::TextHeight(Font));
    const bool bar = ScrollBars == kit::ScrollBars::Vertical || ScrollBars == kit::ScrollBars::Both;
    const int right = Width - in - (bar ? kScrollBarWidth : 0);
    Canvas inner(c.Target(), c.Origin(),
                 Rect{c.Origin().x + in, c.Origin().y + in, c.Origin().x + right, c.Origin().y + Height - in}.Intersect(
                     c.Clip()));
    TopLine = std::clamp(TopLine, 0, std::max(0, static_cast<int>(lines.size()) - VisibleLineCount()));
    // The text keeps two pixels from each side of its room.
    const Rect room{in + 2, in, right - 2, Height - in};
    int y = in;
    for (std::size_t i = static_cast<std::size_t>(TopLine); i < lines.size() && y < Height - in; ++i, y += lh)
        detail::DrawTextIn(inner, Rect{room.left, y, room.right, y + lh}, lines[i], Font, Alignment,
                           VerticalAlignment::Top, EffectiveEnabled());
    if (bar)
        detail::DrawVScrollBar(c, Rect{right, in, Width - in, Height - in}, TopLine, VisibleLineCount(),
                               static_cast<int>(lines.size()));
}

// ---- ListBox ----

namespace {

int RowHeightOf(const ListBox& l) {
    return l.Style == ListBoxStyle::OwnerDrawFixed ? std::max(1, l.ItemHeight) : fonts::TextHeight(l.Font) + 2;
}

bool NeedsBar(const ListBox& l) { return l.Count() > l.VisibleItemCount(); }

}  // namespace

ListBox::ListBox() { Color = colors::White; }

void ListBox::AddItem(std::string text, ListItem item) { InsertItem(Count(), std::move(text), item); }

void ListBox::InsertItem(int index, std::string text, ListItem item) {
    index = std::clamp(index, 0, Count());
    if (Objects.size() < Items.size()) Objects.resize(Items.size());
    Items.insert(Items.begin() + index, std::move(text));
    Objects.insert(Objects.begin() + index, item);
    if (ItemIndex >= index) ++ItemIndex;
}

void ListBox::DeleteItem(int index) {
    if (index < 0 || index >= Count()) return;
    Items.erase(Items.begin() + index);
    if (index < static_cast<int>(Objects.size())) Objects.erase(Objects.begin() + index);
    if (ItemIndex == index)
        ItemIndex = -1;
    else if (ItemIndex > index)
        --ItemIndex;
    ClampTop();
}

ListItem ListBox::ItemObject(int index) const {
    if (index < 0 || index >= static_cast<int>(Objects.size()) || index >= Count()) return ListItem{};
    return Objects[static_cast<std::size_t>(index)];
}

int ListBox::VisibleItemCount() const { return std::max(1, (Height - 4) / RowHeightOf(*this)); }

int ListBox::ItemAtPos(int x, int y) const {
    if (x < 2 || x >= Width - 2 - (NeedsBar(*this) ? kScrollBarWidth : 0) || y < 2 || y >= Height - 2) return -1;
    const int i = TopIndex + (y - 2) / RowHeightOf(*this);
    return i < Count() ? i : -1;
}

Canvas& ListBox::Canvas() {
    if (surface_.Width() != Width || surface_.Height() != Height)
        surface_.SetSize(std::max(0, Width), std::max(0, Height));
    return surface_.GetCanvas();
}

void ListBox::ClampTop() { TopIndex = std::clamp(TopIndex, 0, std::max(0, Count() - VisibleItemCount())); }

void ListBox::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    if (b == MouseButton::Left && NeedsBar(*this) && x >= Width - 2 - kScrollBarWidth) {
        const Rect bar{Width - 2 - kScrollBarWidth, 2, Width - 2, Height - 2};
        const int hit = detail::ScrollBarHit(bar, y, TopIndex, VisibleItemCount(), Count());
        TopIndex += hit == -1 || hit == 1 ? hit : hit * VisibleItemCount() / 2;
        ClampTop();
    } else if (b == MouseButton::Left) {
        const int i = ItemAtPos(x, y);
        if (i >= 0) ItemIndex = i;
    }
    Control::MouseDown(b, s, x, y);
}

bool ListBox::HandleKey(int key, ShiftState) {
    if (Count() == 0) return false;
    int i = ItemIndex;
    switch (key) {
        case keys::Up: i = std::max(0, i - 1); break;
        case keys::Down: i = std::min(Count() - 1, i + 1); break;
        case keys::Home: i = 0; break;
        case keys::End: i = Count() - 1; break;
        case keys::PageUp: i = std::max(0, i - VisibleItemCount()); break;
        case keys::PageDown: i = std::min(Count() - 1, std::max(0, i) + VisibleItemCount()); break;
        default: return false;
    }
    if (i == ItemIndex) return true;
    ItemIndex = i;
    if (i < TopIndex) TopIndex = i;
    if (i >= TopIndex + VisibleItemCount()) TopIndex = i - VisibleItemCount() + 1;
    ClampTop();
    Click();
    return true;
}

bool ListBox::HandleWheel(int delta, ShiftState) {
    TopIndex -= delta * 3;
    ClampTop();
    return true;
}

void ListBox::DrawItems(kit::Canvas& c, bool ownerDraw) {
    const Rect r = ClientRect();
    const bool enabled = EffectiveEnabled();
    c.brush.style = BrushStyle::Solid;
    c.brush.color = enabled ? Color : colors::BtnFace;
    c.FillRect(r);
    ClampTop();
    const int ih = RowHeightOf(*this);
    const bool bar = NeedsBar(*this);
    const int right = Width - 2 - (bar ? kScrollBarWidth : 0);
    const Rect saved = c.Clip();
    c.SetClip(
        Rect{c.Origin().x + 2, c.Origin().y + 2, c.Origin().x + right, c.Origin().y + Height - 2}.Intersect(saved));
    for (int i = TopIndex, y = 2; i < Count() && y < Height - 2; ++i, y += ih) {
        const Rect ir{2, y, right, y + ih};
        const bool selected = i == ItemIndex;
        c.brush.style = BrushStyle::Solid;
        c.brush.color = selected ? HighlightColor : Color;
        c.FillRect(ir);
        c.font = Font;
        const ListItem item = ItemObject(i);
        if (selected)
            c.font.color = colors::White;
        else if (item.color)
            c.font.color = *item.color;
        if (ownerDraw) {
            OwnerDrawState st = selected ? odSelected : 0;
            if (selected && Focused()) st |= odFocused;
            OnDrawItem(i, ir, st);
        } else {
            kit::Font f = c.font;
            detail::DrawTextIn(c, Rect{ir.left + 2, ir.top + 1, ir.right, ir.bottom},
                               Items[static_cast<std::size_t>(i)], f, kit::Alignment::Left, VerticalAlignment::Top,
                               enabled);
        }
    }
    c.SetClip(saved);
    Frame3D(c, r, false, 2);
    if (bar) detail::DrawVScrollBar(c, Rect{right, 2, Width - 2, Height - 2}, TopIndex, VisibleItemCount(), Count());
}

void ListBox::DrawEmpty(kit::Canvas& c) {
    c.SetOrigin(Point{0, 0});
    c.ClearClip();
    c.brush.style = BrushStyle::Solid;
    c.brush.color = EffectiveEnabled() ? Color : colors::BtnFace;
    c.FillRect(ClientRect());
    Frame3D(c, ClientRect(), false, 2);
}

ListBox::Look ListBox::CurrentLook() const {
    return Look{Items,     Objects,    ItemIndex,          TopIndex,  ItemHeight,           Width,
                Height,    Style,      HighlightColor,     Color,     Font.color,           Font.name,
                Font.size, Font.style, EffectiveEnabled(), Focused(), OnDrawItem != nullptr};
}

void ListBox::Invalidate() {
    pending_ = true;
    detail::MarkDirty();
}

void ListBox::PaintPending() {
    // A painter that fails shows a message box whose loop paints too: this list waits meanwhile.
    if (painting_) return;
    ClampTop();
    const bool sizeKept = surface_.Width() == Width && surface_.Height() == Height;
    detail::RepaintIfChanged(
        pending_, painting_, painted_, CurrentLook(), sizeKept,
        [&] {
            kit::Canvas& c = Canvas();
            c.SetOrigin(Point{0, 0});
            c.ClearClip();
            DrawItems(c, Style == ListBoxStyle::OwnerDrawFixed && OnDrawItem != nullptr);
        },
        [&] { DrawEmpty(Canvas()); });
}

void ListBox::Repaint() {
    pending_ = true;
    if (Showing()) PaintPending();
    detail::PresentScreen(true);
}

void ListBox::Draw(kit::Canvas& c) {
    if (surface_.Width() == Width && surface_.Height() == Height) {
        c.Draw(0, 0, surface_);
        return;
    }
    DrawItems(c, false);
}

}  // namespace kit
