#include "platform/form.h"

#include <algorithm>
#include <stdexcept>

#include "platform/app.h"
#include "platform/app_internal.h"
#include "platform/control.h"

namespace kit {
namespace {

template <class F>
void EachControl(const std::vector<Control*>& list, F&& f) {
    const std::vector<Control*> copy = list;
    for (Control* c : copy) {
        f(c);
        EachControl(c->Children(), f);
    }
}

Control* HitTree(Control* c, int x, int y) {
    if (!c->Visible) return nullptr;
    c->UpdateLayout();
    if (!c->BoundsRect().Contains(x, y)) return nullptr;
    const int lx = x - c->Left, ly = y - c->Top;
    if (!c->Children().empty() && c->ChildArea().Contains(lx, ly)) {
        const auto& kids = c->Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            if (!c->ChildShown(*it)) continue;
            if (Control* hit = HitTree(*it, lx, ly)) return hit;
        }
    }
    return c;
}

Control* FindIn(const std::vector<Control*>& list, const std::string& name) {
    for (Control* c : list) {
        if (c->Name == name) return c;
        if (Control* found = FindIn(c->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

Form::Form(std::string name) : Name(std::move(name)) {}

Form::~Form() {
    for (Control* c : controls_) c->form_ = nullptr;
    controls_.clear();
    detail::ForgetForm(this);
}

void Form::DoShow(bool fireActivation) {
    if (!created_) App::CreateForm(*this);
    if (!visible_) {
        visible_ = true;
        ApplyPlacement();
        needsPaint_ = true;
        detail::PushOnStack(this);
        if (OnShow) OnShow();
    } else {
        detail::PushOnStack(this);
    }
    if (fireActivation) detail::UpdateActive();
}

void Form::DoHide(bool fireActivation) {
    if (!visible_) return;
    visible_ = false;
    detail::RemoveFromStack(this);
    detail::AppState& st = detail::State();
    if (st.captured && st.captureForm == this) {
        st.captured = false;
        st.capture = nullptr;
        st.captureForm = nullptr;
    }
    if (st.hover && st.hover->OwnerForm() == this) st.hover = nullptr;
    if (OnHide) OnHide();
    if (fireActivation) detail::UpdateActive();
}

void Form::Show() { DoShow(true); }

void Form::Hide() { DoHide(true); }

void Form::Close() {
    if (modal_) {
        ModalResult = mrCancel;
        return;
    }
    if (closing_) return;
    closing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{closing_};
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(canClose);
    if (!canClose) return;
    CloseAction action = CloseAction::Hide;
    if (OnClose) OnClose(action);
    if (action == CloseAction::None) return;
    const bool isMain = App::MainForm() == this;
    Hide();
    if (isMain) App::Terminate();
}

int Form::ShowModal() {
    if (!created_) App::CreateForm(*this);
    if (modal_) throw std::logic_error("the form " + Name + " is already shown modally");
    if (visible_) throw std::logic_error("cannot show the visible form " + Name + " modally");
    detail::AppState& st = detail::State();
    st.captured = false;
    st.capture = nullptr;
    st.captureForm = nullptr;

    // Every form shown now waits for this loop, as windows under a modal dialog do; forms shown
    // later take input.
    const std::vector<Form*> blocked = st.stack;
    for (Form* f : blocked) ++f->blocked_;
    // A form that an outer modal loop blocked and that is now shown modally itself takes input
    // until its own loop ends; the outer loop's block comes back then.
    const int ownBlock = blocked_;
    blocked_ = 0;
    ModalResult = mrNone;
    modal_ = true;
    st.modal.push_back(this);

    auto finish = [&](bool quiet) {
        auto alive = [&](Form* f) { return std::find(st.forms.begin(), st.forms.end(), f) != st.forms.end(); };
        modal_ = false;
        blocked_ += ownBlock;
        st.modal.erase(std::remove(st.modal.begin(), st.modal.end(), this), st.modal.end());
        if (quiet) {
            try {
                DoHide(false);
            } catch (...) {}
        } else {
            DoHide(false);
        }
        for (Form* f : blocked)
            if (alive(f) && f->blocked_ > 0) --f->blocked_;
        if (quiet) {
            try {
                detail::UpdateActive();
            } catch (...) {}
        } else {
            detail::UpdateActive();
        }
    };
    try {
        DoShow(true);
        detail::RunModalLoop(this);
    } catch (...) {
        finish(true);
        throw;
    }
    finish(false);
    if (ModalResult == mrNone) ModalResult = mrCancel;
    return ModalResult;
}

bool Form::Active() const { return detail::State().active == this; }

void Form::BringToFront() {
    if (!visible_) return;
    detail::PushOnStack(this);
    detail::UpdateActive();
}

Bitmap& Form::Surface() {
    const int w = std::max(0, Width), h = std::max(0, Height);
    if (surface_.Width() != w || surface_.Height() != h) {
        // Until its next paint a resized form shows its background colour.
        surface_.SetSize(w, h);
        surface_.Fill(Color);
        needsPaint_ = true;
    }
    return surface_;
}

Canvas& Form::Canvas() { return Surface().GetCanvas(); }

void Form::PaintNow() {
    Bitmap& surface = Surface();
    needsPaint_ = false;
    surface.Fill(Color);
    EachControl(controls_, [](Control* c) { c->FormPainted(); });
    if (OnPaint) detail::Guard(OnPaint);
    EachControl(controls_, [](Control* c) {
        if (c->Showing()) c->PaintPending();
    });
    detail::MarkDirty();
}

void Form::Repaint() {
    if (!visible_) {
        needsPaint_ = true;
        return;
    }
    PaintNow();
    detail::PresentScreen(true);
}

void Form::Update() {
    if (visible_ && needsPaint_) PaintNow();
}

void Form::SetActiveControl(Control* c) {
    if (c == focus_) return;
    Control* old = focus_;
    focus_ = c;
    if (old && old->OnExit) old->OnExit();
    if (c && c->OnEnter) c->OnEnter();
}

void Form::CheckComponentNames() const {
    std::vector<std::string> names;
    EachControl(controls_, [&](Control* c) {
        if (!c->Name.empty()) names.push_back(c->Name);
    });
    std::sort(names.begin(), names.end());
    const auto twice = std::adjacent_find(names.begin(), names.end());
    if (twice != names.end()) throw std::logic_error("the form " + Name + " has two components named " + *twice);
}

Control* Form::FindControl(const std::string& name) const { return FindIn(controls_, name); }

Control* Form::ControlAt(int x, int y) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if (Control* hit = HitTree(*it, x, y)) return hit;
    return nullptr;
}

void Form::ApplyPlacement() {
    if (WindowState == WindowState::Maximized) {
        Left = 0;
        Top = 0;
        Width = App::ScreenWidth();
        Height = App::ScreenHeight();
    } else if (Position == FormPosition::ScreenCenter) {
        Left = (App::ScreenWidth() - Width) / 2;
        Top = (App::ScreenHeight() - Height) / 2;
    }
}

void Form::ForgetControl(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    if (focus_ == c) focus_ = nullptr;
}

}  // namespace kit
