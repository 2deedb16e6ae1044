#include "platform/control.h"

#include <algorithm>
#include <stdexcept>

#include "platform/app_internal.h"
#include "platform/form.h"

namespace kit {

Control::Control() = default;

Control::~Control() {
    Detach();
    for (Control* k : children_) {
        k->parent_ = nullptr;
        k->form_ = nullptr;
    }
    children_.clear();
    detail::ForgetControl(this);
}

void Control::Detach() {
    if (Form* f = OwnerForm(); f && f->focus_ == this) f->focus_ = nullptr;
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    } else if (form_) {
        form_->ForgetControl(this);
    }
    parent_ = nullptr;
    form_ = nullptr;
}

void Control::Attach(Form* form, Control* parent) {
    Detach();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        Font = parent->Font;
    } else if (form) {
        form_ = form;
        form->controls_.push_back(this);
        Font = form->Font;
    }
}

void Control::Setup(Form* form, std::string name, int left, int top, int width, int height, std::string caption) {
    Attach(form, nullptr);
    Name = std::move(name);
    SetBounds(left, top, width, height);
    Caption = std::move(caption);
}

void Control::Setup(Control* parent, std::string name, int left, int top, int width, int height, std::string caption) {
    if (!parent || !parent->AcceptsChildren())
        throw std::logic_error(name + ": " + (parent ? parent->Name : std::string("nothing")) +
                               " cannot hold controls");
    Attach(nullptr, parent);
    Name = std::move(name);
    SetBounds(left, top, width, height);
    Caption = std::move(caption);
}

Form* Control::OwnerForm() const { return parent_ ? parent_->OwnerForm() : form_; }

void Control::SetBounds(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

Point Control::ScreenOrigin() const {
    Point o{0, 0};
    if (parent_) {
        parent_->UpdateLayout();
        o = parent_->ScreenOrigin();
    } else if (form_) {
        o = Point{form_->Left, form_->Top};
    }
    return Point{o.x + Left, o.y + Top};
}

Point Control::ClientToScreen(Point p) const {
    const Point o = ScreenOrigin();
    return Point{p.x + o.x, p.y + o.y};
}

Point Control::ScreenToClient(Point p) const {
    const Point o = ScreenOrigin();
    return Point{p.x - o.x, p.y - o.y};
}

bool Control::Showing() const {
    if (!Visible) return false;
    if (parent_) return parent_->ChildShown(this) && parent_->Showing();
    return form_ && form_->Visible();
}

bool Control::EffectiveEnabled() const {
    if (!Enabled) return false;
    if (parent_) return parent_->EffectiveEnabled();
    return form_ ? form_->Enabled : true;
}

Color Control::ParentBackground() const {
    if (parent_) return parent_->Color;
    if (form_) return form_->Color;
    return colors::BtnFace;
}

void Control::BringToFront() {
    std::vector<Control*>* v = parent_ ? &parent_->children_ : form_ ? &form_->controls_ : nullptr;
    if (!v) return;
    v->erase(std::remove(v->begin(), v->end(), this), v->end());
    v->push_back(this);
}

void Control::SendToBack() {
    std::vector<Control*>* v = parent_ ? &parent_->children_ : form_ ? &form_->controls_ : nullptr;
    if (!v) return;
    v->erase(std::remove(v->begin(), v->end(), this), v->end());
    v->insert(v->begin(), this);
}

void Control::Invalidate() { detail::MarkDirty(); }

void Control::Repaint() {
    detail::MarkDirty();
    detail::PresentScreen(true);
}

void Control::Update() {
    if (Showing()) PaintPending();
}

void Control::SetFocus() {
    if (Form* f = OwnerForm()) f->SetActiveControl(this);
}

bool Control::Focused() const {
    const Form* f = OwnerForm();
    return f && f->ActiveControl() == this;
}

void Control::Draw(Canvas&) {}

void Control::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    if (OnMouseDown) OnMouseDown(b, s, x, y);
}

void Control::MouseMove(ShiftState s, int x, int y) {
    if (OnMouseMove) OnMouseMove(s, x, y);
}

void Control::MouseUp(MouseButton b, ShiftState s, int x, int y, bool inside) {
    if (b == MouseButton::Left && inside) Click();
    if (OnMouseUp) OnMouseUp(b, s, x, y);
}

void Control::Click() {
    if (OnClick) OnClick();
}

bool Control::HandleKey(int, ShiftState) { return false; }

void Control::HandleChar(char) {}

bool Control::HandleWheel(int, ShiftState) { return false; }

bool Control::Pressed() const {
    const detail::AppState& st = detail::State();
    if (!st.captured || st.capture != this) return false;
    const Point p = ScreenToClient(st.mouse);
    return ClientRect().Contains(p.x, p.y);
}

bool Control::Hovered() const {
    const detail::AppState& st = detail::State();
    return st.hover == this || (st.captured && st.capture == this);
}

}  // namespace kit
