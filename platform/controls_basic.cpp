// Labels, buttons, check and radio boxes, containers, pictures, paint boxes, shapes, progress
// bars and page controls.
#include <algorithm>

#include "platform/app_internal.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/form.h"

namespace kit {

using detail::DrawTextIn;
using detail::Frame3D;

// ---- Label ----

Label::Label() { Color = colors::BtnFace; }

void Label::AdjustSize() {
    if (!AutoSize) return;
    const int lh = fonts::TextHeight(Font);
    if (WordWrap) {
        const auto lines = detail::WrapText(Font, Caption, Width);
        Height = lh * static_cast<int>(lines.size());
        return;
    }
    int w = 0;
    const auto lines = detail::SplitLines(Caption);
    for (const auto& l : lines) w = std::max(w, fonts::TextWidth(Font, l));
    Width = w;
    Height = lh * static_cast<int>(lines.size());
}

void Label::Draw(Canvas& c) {
    if (!Transparent) {
        c.brush.style = BrushStyle::Solid;
        c.brush.color = Color;
        c.FillRect(ClientRect());
    }
    DrawTextIn(c, ClientRect(), Caption, Font, Alignment, Layout, EffectiveEnabled(), WordWrap);
}

// ---- Button ----

Button::Button() { Color = colors::BtnFace; }

void Button::Click() {
    if (ModalResult != mrNone)
        if (Form* f = OwnerForm()) f->ModalResult = ModalResult;
    Control::Click();
}

bool Button::HandleKey(int key, ShiftState) {
    if (key == keys::Return || key == keys::Space) {
        Click();
        return true;
    }
    return false;
}

void Button::Draw(Canvas& c) {
    const Rect r = ClientRect();
    c.brush.style = BrushStyle::Solid;
    c.brush.color = Color;
    c.FillRect(r);
    const bool down = Pressed();
    Rect inner = r;
    if (Default || Focused()) {
        c.brush.color = colors::Black;
        c.FrameRect(r);
        inner = Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    Frame3D(c, inner, !down, 2, Color);
    Rect text = inner;
    if (down) text = text.Offset(1, 1);
    DrawTextIn(c, text, Caption, Font, kit::Alignment::Center, VerticalAlignment::Center, EffectiveEnabled());
}

// ---- SpeedButton ----

SpeedButton::SpeedButton() { Color = colors::BtnFace; }

void SpeedButton::Click() {
    if (GroupIndex > 0) {
        if (Down && AllowAllUp) {
            Down = false;
        } else {
            Down = true;
            const std::vector<Control*> siblings = ParentControl() ? ParentControl()->Children()
                                                   : OwnerForm()   ? OwnerForm()->Controls()
                                                                   : std::vector<Control*>{};
            for (Control* s : siblings)
                if (auto* b = dynamic_cast<SpeedButton*>(s); b && b != this && b->GroupIndex == GroupIndex)
                    b->Down = false;
        }
    }
    if (ModalResult != mrNone)
        if (Form* f = OwnerForm()) f->ModalResult = ModalResult;
    Control::Click();
}

void SpeedButton::Draw(Canvas& c) {
    const Rect r = ClientRect();
    const bool pressed = Pressed() || Down;
    if (!Flat || !Transparent) {
        c.brush.style = BrushStyle::Solid;
        c.brush.color = Color;
        c.FillRect(r);
    }
    if (!Flat) {
        Frame3D(c, r, !pressed, 1, Color);
    } else if (EffectiveEnabled() && (Hovered() || pressed)) {
        Frame3D(c, r, !pressed, 1, Color);
    }
    Rect text = r;
    if (pressed) text = text.Offset(1, 1);
    if (!Glyph.Empty()) {
        const int tw = Caption.empty() ? 0 : fonts::TextWidth(Font, Caption) + 4;
        const int gx = text.left + (text.Width() - Glyph.Width() - tw) / 2;
        c.DrawTransparent(gx, text.top + (text.Height() - Glyph.Height()) / 2, Glyph);
        text.left = gx + Glyph.Width() + 4;
        DrawTextIn(c, text, Caption, Font, kit::Alignment::Left, VerticalAlignment::Center, EffectiveEnabled());
        return;
    }
    DrawTextIn(c, text, Caption, Font, kit::Alignment::Center, VerticalAlignment::Center, EffectiveEnabled());
}

// ---- CheckBox ----

namespace {

void DrawTick(Canvas& c, const Rect& box, bool enabled) {
    const kit::Color col = enabled ? colors::Black : colors::Gray;
    const int x = box.left + 3, y = box.top + 5;
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) c.SetPixel(x + i, y + i + k, col);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) c.SetPixel(x + 3 + i, y + 1 - i + k, col);
}

}  // namespace

CheckBox::CheckBox() { Color = colors::BtnFace; }

void CheckBox::Click() {
    Checked = !Checked;
    Control::Click();
}

bool CheckBox::HandleKey(int key, ShiftState) {
    if (key != keys::Space) return false;
    Click();
    return true;
}

void CheckBox::Draw(Canvas& c) {
    const Rect r = ClientRect();
    c.brush.style = BrushStyle::Solid;
    c.brush.color = Color;
    c.FillRect(r);
    const int top = (r.Height() - 13) / 2;
    const Rect box{0, top, 13, top + 13};
    c.brush.color = EffectiveEnabled() ? colors::White : colors::BtnFace;
    c.FillRect(box);
    Frame3D(c, box, false, 2);
    if (Checked) DrawTick(c, box, EffectiveEnabled());
    DrawTextIn(c, Rect{17, 0, r.right, r.bottom}, Caption, Font, kit::Alignment::Left, VerticalAlignment::Center,
               EffectiveEnabled());
}

// ---- RadioButton ----

RadioButton::RadioButton() { Color = colors::BtnFace; }

void RadioButton::SetChecked() {
    const std::vector<Control*> siblings = ParentControl() ? ParentControl()->Children()
                                           : OwnerForm()   ? OwnerForm()->Controls()
                                                           : std::vector<Control*>{};
    for (Control* s : siblings)
        if (auto* b = dynamic_cast<RadioButton*>(s); b && b != this) b->Checked = false;
    Checked = true;
}

void RadioButton::Click() {
    if (Checked) return;
    SetChecked();
    Control::Click();
}

void RadioButton::Draw(Canvas& c) {
    const Rect r = ClientRect();
    c.brush.style = BrushStyle::Solid;
    c.brush.color = Color;
    c.FillRect(r);
    const int top = (r.Height() - 12) / 2;
    c.pen = Pen{colors::Gray, 1, PenMode::Copy};
    c.brush.color = EffectiveEnabled() ? colors::White : colors::BtnFace;
    c.Ellipse(0, top, 12, top + 12);
    if (Checked) {
        c.pen.color = colors::Black;
        c.brush.color = EffectiveEnabled() ? colors::Black : colors::Gray;
        c.Ellipse(3, top + 3, 9, top + 9);
    }
    DrawTextIn(c, Rect{16, 0, r.right, r.bottom}, Caption, Font, kit::Alignment::Left, VerticalAlignment::Center,
               EffectiveEnabled());
}

// ---- GroupBox ----

GroupBox::GroupBox() { Color = colors::BtnFace; }

void GroupBox::Draw(Canvas& c) {
    const Rect r = ClientRect();
    c.brush.style = BrushStyle::Solid;
    c.brush.color = Color;
    c.FillRect(r);
    const int th = fonts::TextHeight(Font);
    const Rect frame{0, th / 2, r.right, r.bottom};
    Frame3D(c, frame, false, 1);
    Frame3D(c, Rect{frame.left + 1, frame.top + 1, frame.right, frame.bottom}, true, 1);
    if (!Caption.empty()) {
        const int tw = fonts::TextWidth(Font, Caption);
        c.FillRect(Rect{6, 0, 8 + tw + 2, th});
        DrawTextIn(c, Rect{8, 0, 8 + tw, th}, Caption, Font, kit::Alignment::Left, VerticalAlignment::Top,
                   EffectiveEnabled());
    }
}

// ---- Panel ----

Panel::Panel() { Color = colors::BtnFace; }

void Panel::Draw(Canvas& c) {
    Rect r = ClientRect();
    c.brush.style = BrushStyle::Solid;
    c.brush.color = Color;
    c.FillRect(r);
    if (BevelOuter != Bevel::None) {
        Frame3D(c, r, BevelOuter == Bevel::Raised, BevelWidth, Color);
        r = Rect{r.left + BevelWidth, r.top + BevelWidth, r.right - BevelWidth, r.bottom - BevelWidth};
    }
    r = Rect{r.left + BorderWidth, r.top + BorderWidth, r.right - BorderWidth, r.bottom - BorderWidth};
    if (BevelInner != Bevel::None) Frame3D(c, r, BevelInner == Bevel::Raised, BevelWidth, Color);
    DrawTextIn(c, ClientRect(), Caption, Font, kit::Alignment::Center, VerticalAlignment::Center, EffectiveEnabled());
}

// ---- Image ----

Image::Image() = default;

void Image::LoadFromFile(const std::string& path) {
    Picture.LoadFromFile(path);
    if (AutoSize && !Picture.Empty()) {
        Width = Picture.Width();
        Height = Picture.Height();
    }
}

Canvas& Image::Canvas() {
    Bitmap& b = Picture.GetBitmap();
    if (b.Empty()) b = Bitmap(std::max(1, Width), std::max(1, Height), colors::White);
    return b.GetCanvas();
}

void Image::UpdateLayout() {
    if (AutoSize && !Picture.Empty()) {
        Width = Picture.Width();
        Height = Picture.Height();
    }
}

void Image::Draw(kit::Canvas& c) {
    const Bitmap& b = Picture.GetBitmap();
    if (b.Empty()) return;
    Rect dst{0, 0, b.Width(), b.Height()};
    if (Stretch) {
        dst = ClientRect();
        if (Proportional) {
            const double sx = double(Width) / b.Width(), sy = double(Height) / b.Height();
            const double s = std::min(sx, sy);
            const int w = std::max(1, int(b.Width() * s)), h = std::max(1, int(b.Height() * s));
            dst = Rect{0, 0, w, h};
        }
    }
    if (Center) dst = dst.Offset((Width - dst.Width()) / 2, (Height - dst.Height()) / 2);
    const bool scaled = dst.Width() != b.Width() || dst.Height() != b.Height();
    if (!Transparent) {
        if (scaled)
            c.StretchDraw(dst, b);
        else
            c.Draw(dst.left, dst.top, b);
        return;
    }
    const kit::Color key = Picture.TransparentColor();
    if (!scaled) {
        c.DrawTransparent(dst.left, dst.top, b, key);
        return;
    }
    Bitmap tmp(dst.Width(), dst.Height(), key);
    tmp.GetCanvas().StretchDraw(Rect{0, 0, dst.Width(), dst.Height()}, b);
    c.DrawTransparent(dst.left, dst.top, tmp, key);
}

// ---- PaintBox ----

PaintBox::PaintBox() = default;

Bitmap& PaintBox::Surface() {
    const int w = std::max(0, Width), h = std::max(0, Height);
    if (surface_.Width() != w || surface_.Height() != h) {
        surface_.SetSize(w, h);
        Erase();
        pending_ = true;
    }
    return surface_;
}

kit::Canvas& PaintBox::Canvas() { return Surface().GetCanvas(); }

void PaintBox::Erase() {
    if (!surface_.Empty()) surface_.Fill(ParentBackground());
}

void PaintBox::CallOnPaint() {
    pending_ = false;
    Surface();
    pending_ = false;
    if (OnPaint) detail::Guard(OnPaint);
}

void PaintBox::Invalidate() {
    if (OnPaint) {
        pending_ = true;
    } else if (Form* f = OwnerForm()) {
        f->Invalidate();
    }
    detail::MarkDirty();
}

void PaintBox::Repaint() {
    if (!OnPaint) {
        if (Form* f = OwnerForm()) f->Repaint();
        return;
    }
    if (Showing()) CallOnPaint();
    detail::PresentScreen(true);
}

void PaintBox::Draw(kit::Canvas& c) { c.Draw(0, 0, Surface()); }

void PaintBox::PaintPending() {
    Surface();
    if (pending_) CallOnPaint();
}

void PaintBox::FormPainted() {
    Surface();
    Erase();
    pending_ = true;
}

// ---- Shape ----

Shape::Shape() {
    Pen = kit::Pen{colors::Black, 1, PenMode::Copy};
    Brush = kit::Brush{colors::White, BrushStyle::Solid};
}

void Shape::Draw(Canvas& c) {
    Rect r = ClientRect();
    const int half = Pen.width / 2;
    r = Rect{r.left + half, r.top + half, r.right - half, r.bottom - half};
    if (Kind == ShapeKind::Square || Kind == ShapeKind::Circle || Kind == ShapeKind::RoundSquare) {
        const int s = std::min(r.Width(), r.Height());
        r = Rect{r.left + (r.Width() - s) / 2, r.top + (r.Height() - s) / 2, 0, 0};
        r.right = r.left + s;
        r.bottom = r.top + s;
    }
    c.pen = Pen;
    c.brush = Brush;
    if (Kind == ShapeKind::Ellipse || Kind == ShapeKind::Circle)
        c.Ellipse(r.left, r.top, r.right, r.bottom);
    else
        c.Rectangle(r);
}

// ---- ProgressBar ----

ProgressBar::ProgressBar() { Color = colors::BtnFace; }

void ProgressBar::StepIt() { StepBy(Step); }

void ProgressBar::StepBy(int n) {
    Position += n;
    if (Position > Max) Position = Min + (Position - Max) - 1;
    if (Position < Min) Position = Min;
    detail::MarkDirty();
}

void ProgressBar::Draw(Canvas& c) {
    const Rect r = ClientRect();
    c.brush.style = BrushStyle::Solid;
    c.brush.color = Color;
    c.FillRect(r);
    Frame3D(c, r, false, 1);
    const int span = Max - Min;
    if (span <= 0) return;
    const int pos = std::clamp(Position, Min, Max) - Min;
    const int w = (r.Width() - 4) * pos / span;
    c.brush.color = BarColor;
    c.FillRect(Rect{2, 2, 2 + w, r.bottom - 2});
}

// ---- TabSheet and PageControl ----

TabSheet::TabSheet() { Color = colors::BtnFace; }

PageControl* TabSheet::Pages() const { return dynamic_cast<PageControl*>(ParentControl()); }

void TabSheet::Draw(Canvas& c) {
    c.brush.style = BrushStyle::Solid;
    c.brush.color = Color;
    c.FillRect(ClientRect());
}

PageControl::PageControl() { Color = colors::BtnFace; }

std::vector<TabSheet*> PageControl::Sheets() const {
    std::vector<TabSheet*> out;
    for (Control* c : Children())
        if (auto* t = dynamic_cast<TabSheet*>(c)) out.push_back(t);
    return out;
}

TabSheet* PageControl::ActivePage() const {
    const auto sheets = Sheets();
    if (active_ && std::find(sheets.begin(), sheets.end(), active_) != sheets.end()) return active_;
    return sheets.empty() ? nullptr : sheets.front();
}

void PageControl::SetActivePage(TabSheet* page) {
    active_ = page;
    detail::MarkDirty();
}

int PageControl::ActivePageIndex() const {
    const auto sheets = Sheets();
    const auto it = std::find(sheets.begin(), sheets.end(), ActivePage());
    return it == sheets.end() ? -1 : static_cast<int>(it - sheets.begin());
}

void PageControl::SetActivePageIndex(int index) {
    const auto sheets = Sheets();
    if (index >= 0 && index < static_cast<int>(sheets.size())) SetActivePage(sheets[index]);
}

Rect PageControl::ChildArea() const { return Rect{2, TabHeight + 2, Width - 2, Height - 2}; }

bool PageControl::ChildShown(const Control* child) const {
    if (!child->Visible) return false;
    if (dynamic_cast<const TabSheet*>(child)) return child == ActivePage();
    return true;
}

std::vector<Rect> PageControl::TabRects(Canvas*) const {
    std::vector<Rect> out;
    int x = 2;
    for (TabSheet* t : Sheets()) {
        if (!t->TabVisible) {
            out.push_back(Rect{});
            continue;
        }
        const int w = fonts::TextWidth(Font, t->Caption) + 16;
        out.push_back(Rect{x, 0, x + w, TabHeight});
        x += w;
    }
    return out;
}

void PageControl::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    if (b == MouseButton::Left && y < TabHeight) {
        const auto sheets = Sheets();
        const auto rects = TabRects(nullptr);
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            if (rects[i].Contains(x, y) && sheets[i] != ActivePage()) {
                SetActivePage(sheets[i]);
                if (OnChange) OnChange();
                break;
            }
        }
    }
    Control::MouseDown(b, s, x, y);
}

void PageControl::UpdateLayout() {
    // The sheets fill the page area.
    const Rect area = ChildArea();
    for (TabSheet* t : Sheets()) t->SetBounds(area.left, area.top, area.Width(), area.Height());
}

void PageControl::Draw(Canvas& c) {
    c.brush.style = BrushStyle::Solid;
    c.brush.color = ParentBackground();
    c.FillRect(Rect{0, 0, Width, TabHeight});
    c.brush.color = Color;
    c.FillRect(Rect{0, TabHeight, Width, Height});
    Frame3D(c, Rect{0, TabHeight, Width, Height}, true, 1);
    const auto sheets = Sheets();
    const auto rects = TabRects(&c);
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        if (rects[i].Empty()) continue;
        Rect r = rects[i];
        const bool active = sheets[i] == ActivePage();
        if (!active) r.top += 2;
        c.brush.color = Color;
        c.FillRect(Rect{r.left, r.top, r.right, TabHeight + (active ? 1 : 0)});
        Frame3D(c, Rect{r.left, r.top, r.right, TabHeight + 2}, true, 1);
        DrawTextIn(c, r, sheets[i]->Caption, Font, kit::Alignment::Center, VerticalAlignment::Center,
                   EffectiveEnabled());
    }
}

}  // namespace kit
