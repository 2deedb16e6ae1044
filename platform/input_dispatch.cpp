// How input reaches forms and controls: the form under the mouse that takes input, the topmost
// control under the point, implicit capture from a button's down to its up, keys to the active
// form (with key preview) and its focused control.
#include <algorithm>
#include <cstdlib>

#include "platform/app_internal.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace kit::detail {
namespace {

bool Alive(Form* f) {
    const auto& v = State().forms;
    return f && std::find(v.begin(), v.end(), f) != v.end();
}

Form* FormAt(int x, int y) {
    const auto& stack = State().stack;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (!(*it)->StayAtBottom && (*it)->BoundsRect().Contains(x, y)) return *it;
    return nullptr;
}

ShiftState ButtonBit(MouseButton b) {
    switch (b) {
        case MouseButton::Left: return ssLeft;
        case MouseButton::Right: return ssRight;
        case MouseButton::Middle: return ssMiddle;
    }
    return 0;
}

bool IsDouble(Control* target, Form* f, int x, int y, MouseButton b) {
    AppState& st = State();
    static Control* lastTarget = nullptr;
    static Form* lastForm = nullptr;
    const std::int64_t now = Clock::NowMs();
    const bool dbl = b == MouseButton::Left && now - st.lastDownMs <= 500 && lastTarget == target && lastForm == f &&
                     std::abs(x - st.lastDownPos.x) <= 4 && std::abs(y - st.lastDownPos.y) <= 4;
    st.lastDownMs = dbl ? -1000000 : now;
    st.lastDownPos = Point{x, y};
    lastTarget = target;
    lastForm = f;
    return dbl;
}

void Focus(Form* f, Control* c) {
    if (c && c->CanFocus() && c->EffectiveEnabled() && f->ActiveControl() != c) Guard([&] { f->SetActiveControl(c); });
}

void DownOn(Form* f, Control* c, int x, int y, MouseButton b, ShiftState s) {
    AppState& st = State();
    if (!TakesInput(f)) return;
    if (f != st.stack.back()) f->BringToFront();
    s |= ButtonBit(b);
    const bool dbl = IsDouble(c, f, x, y, b);
    if (dbl) s |= ssDouble;
    st.captured = true;
    st.capture = c;
    st.captureForm = f;
    if (c) {
        Focus(f, c);
        if (!c->EffectiveEnabled()) return;
        const Point p = c->ScreenToClient(Point{x, y});
        Guard([&] { c->MouseDown(b, s, p.x, p.y); });
        if (dbl && st.capture == c && c->OnDblClick) Guard(c->OnDblClick);
    } else {
        if (f->OnMouseDown) Guard([&] { f->OnMouseDown(b, s, x - f->Left, y - f->Top); });
        if (dbl && f->OnDblClick) Guard(f->OnDblClick);
    }
}

void UpOn(Form* f, Control* c, int x, int y, MouseButton b, ShiftState s) {
    if (!Alive(f) || !f->Visible()) return;
    if (c) {
        if (!c->EffectiveEnabled() || !c->Showing()) return;
        const Point p = c->ScreenToClient(Point{x, y});
        const bool inside = c->ClientRect().Contains(p.x, p.y);
        Guard([&] { c->MouseUp(b, s, p.x, p.y, inside); });
    } else {
        const bool inside = f->BoundsRect().Contains(x, y) && f->ControlAt(x - f->Left, y - f->Top) == nullptr;
        Guard([&] {
            if (b == MouseButton::Left && inside && f->OnClick) f->OnClick();
            if (f->OnMouseUp) f->OnMouseUp(b, s, x - f->Left, y - f->Top);
        });
    }
}

Control* FocusedOf(Form* f) {
    Control* c = f->ActiveControl();
    if (c && c->Showing() && c->EffectiveEnabled()) return c;
    return nullptr;
}

template <class T>
T* FindButton(const std::vector<Control*>& list, bool wantDefault) {
    for (Control* c : list) {
        if (auto* b = dynamic_cast<T*>(c);
            b && b->Showing() && b->EffectiveEnabled() && (wantDefault ? b->Default : b->Cancel))
            return b;
        if (T* found = FindButton<T>(c->Children(), wantDefault)) return found;
    }
    return nullptr;
}

}  // namespace

void DispatchMouseDown(int x, int y, MouseButton b, ShiftState s) {
    AppState& st = State();
    st.mouse = Point{x, y};
    st.idlePasses = 0;
    Form* f = FormAt(x, y);
    if (!f || !TakesInput(f)) return;
    Control* c = f->ControlAt(x - f->Left, y - f->Top);
    DownOn(f, c, x, y, b, s);
}

void DispatchMouseMove(int x, int y, ShiftState s) {
    AppState& st = State();
    if (st.mouse.x != x || st.mouse.y != y) {
        st.hoverSinceMs = Clock::NowMs();
        MarkDirty();  // a hint shown follows the mouse, or goes
    }
    st.mouse = Point{x, y};
    if (st.captured) {
        Form* f = st.captureForm;
        Control* c = st.capture;
        if (!Alive(f) || !f->Visible()) return;
        if (c) {
            if (!c->EffectiveEnabled()) return;
            const Point p = c->ScreenToClient(Point{x, y});
            Guard([&] { c->MouseMove(s, p.x, p.y); });
        } else if (f->OnMouseMove) {
            Guard([&] { f->OnMouseMove(s, x - f->Left, y - f->Top); });
        }
        return;
    }
    Form* f = FormAt(x, y);
    if (!f || !TakesInput(f)) {
        st.hover = nullptr;
        return;
    }
    Control* c = f->ControlAt(x - f->Left, y - f->Top);
    if (c != st.hover) {
        st.hover = c;
        st.hoverSinceMs = Clock::NowMs();
        MarkDirty();
    }
    if (c) {
        if (!c->EffectiveEnabled()) return;
        const Point p = c->ScreenToClient(Point{x, y});
        Guard([&] { c->MouseMove(s, p.x, p.y); });
    } else if (f->OnMouseMove) {
        Guard([&] { f->OnMouseMove(s, x - f->Left, y - f->Top); });
    }
}

void DispatchMouseUp(int x, int y, MouseButton b, ShiftState s) {
    AppState& st = State();
    st.mouse = Point{x, y};
    st.idlePasses = 0;
    if (st.captured) {
        Form* f = st.captureForm;
        Control* c = st.capture;
        st.captured = false;
        st.capture = nullptr;
        st.captureForm = nullptr;
        UpOn(f, c, x, y, b, s);
        MarkDirty();
        return;
    }
    // An up without its down (the down opened a modal form): the handler sees it, no click.
    Form* f = FormAt(x, y);
    if (!f || !TakesInput(f)) return;
    Control* c = f->ControlAt(x - f->Left, y - f->Top);
    if (c) {
        if (!c->EffectiveEnabled()) return;
        const Point p = c->ScreenToClient(Point{x, y});
        Guard([&] { c->MouseUp(b, s, p.x, p.y, false); });
    } else if (f->OnMouseUp) {
        Guard([&] { f->OnMouseUp(b, s, x - f->Left, y - f->Top); });
    }
}

void DispatchClickOn(Control* c, int x, int y, MouseButton b, ShiftState s) {
    AppState& st = State();
    Form* f = c->OwnerForm();
    const Point sp = c->ClientToScreen(Point{x, y});
    st.mouse = sp;
    st.idlePasses = 0;
    DownOn(f, c, sp.x, sp.y, b, s);
    if (!(st.captured && st.capture == c)) return;  // the down opened a modal form or hid c
    st.captured = false;
    st.capture = nullptr;
    st.captureForm = nullptr;
    UpOn(f, c, sp.x, sp.y, b, s);
    MarkDirty();
}

void DispatchWheel(int x, int y, int delta, ShiftState s) {
    AppState& st = State();
    Form* f = FormAt(x, y);
    if (!f || !TakesInput(f)) f = st.active;
    if (!f || !TakesInput(f)) return;
    Control* c = f->BoundsRect().Contains(x, y) ? f->ControlAt(x - f->Left, y - f->Top) : nullptr;
    if (!c) c = FocusedOf(f);
    Guard([&] {
        for (Control* k = c; k; k = k->ParentControl()) {
            if (!k->EffectiveEnabled()) return;
            bool handled = false;
            const Point p = k->ScreenToClient(Point{x, y});
            if (k->OnMouseWheel) k->OnMouseWheel(s, delta, p.x, p.y, handled);
            if (handled || k->HandleWheel(delta, s)) return;
        }
        bool handled = false;
        if (f->OnMouseWheel) f->OnMouseWheel(s, delta, x - f->Left, y - f->Top, handled);
    });
}

namespace {

void SetHeld(int key, bool down) {
    if (key > 0 && key < 256) State().held[static_cast<std::size_t>(key)] = down;
}

}  // namespace

bool DispatchKeyDown(int key, ShiftState s) {
    AppState& st = State();
    st.idlePasses = 0;
    SetHeld(key, true);
    Form* f = st.active;
    if (!f || !TakesInput(f)) return false;
    bool used = false;
    Guard([&] {
        int k = key;
        Control* c = FocusedOf(f);
        if (!c) {
            if (f->OnKeyDown) f->OnKeyDown(k, s);
        } else {
            if (f->KeyPreview && f->OnKeyDown) {
                f->OnKeyDown(k, s);
                if (k == 0) {
                    used = true;
                    return;
                }
            }
            if (c->OnKeyDown) c->OnKeyDown(k, s);
            if (k == 0 || c->HandleKey(k, s)) {
                used = true;
                return;
            }
        }
        if (k == 0) {
            used = true;
            return;
        }
        if (k == keys::Return || k == keys::Escape) {
            if (!Alive(f) || !f->Visible()) return;
            if (auto* b = FindButton<Button>(f->Controls(), k == keys::Return)) {
                b->Click();
                used = true;
            }
        }
    });
    return used;
}

void DispatchKeyUp(int key, ShiftState s) {
    SetHeld(key, false);
    Form* f = State().active;
    if (!f || !TakesInput(f)) return;
    Guard([&] {
        int k = key;
        Control* c = FocusedOf(f);
        if (!c) {
            if (f->OnKeyUp) f->OnKeyUp(k, s);
            return;
        }
        if (f->KeyPreview && f->OnKeyUp) {
            f->OnKeyUp(k, s);
            if (k == 0) return;
        }
        if (c->OnKeyUp) c->OnKeyUp(k, s);
    });
}

void DispatchChar(char ch) {
    AppState& st = State();
    st.idlePasses = 0;
    Form* f = st.active;
    if (!f || !TakesInput(f)) return;
    Guard([&] {
        char c = ch;
        Control* target = FocusedOf(f);
        if (!target) {
            if (f->OnKeyPress) f->OnKeyPress(c);
            return;
        }
        if (f->KeyPreview && f->OnKeyPress) {
            f->OnKeyPress(c);
            if (c == 0) return;
        }
        if (target->OnKeyPress) target->OnKeyPress(c);
        if (c != 0) target->HandleChar(c);
    });
}

namespace {

// Close requests whose answer is running now (a form's Alt+F4 handler showing its message).
int g_answering = 0;

// Runs f with Alt and F4 held, as the platform the screens were written for delivers Alt+F4,
// and puts the two keys back as they were.
template <class F>
void HoldingAltF4(F&& f) {
    AppState& st = State();
    const bool altWasHeld = st.held[keys::Alt], f4WasHeld = st.held[keys::F4];
    SetHeld(keys::Alt, true);
    SetHeld(keys::F4, true);
    ++g_answering;
    struct Restore {
        bool alt, f4;
        ~Restore() {
            --g_answering;
            SetHeld(keys::F4, f4);
            SetHeld(keys::Alt, alt);
        }
    } restore{altWasHeld, f4WasHeld};
    f();
}

// Offers Alt+F4 to the shown forms other than the active one, from the top down, that preview
// keys; true when one took it. A form that watches the keyboard for its whole screen (the game
// screen) so answers the request also from under the dialogs shown over it.
bool OfferAltF4Below() {
    AppState& st = State();
    const std::vector<Form*> stack = st.stack;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        Form* f = *it;
        if (f == st.active || !Alive(f) || !f->Visible() || !f->KeyPreview || !f->OnKeyDown) continue;
        bool taken = false;
        HoldingAltF4([&] {
            Guard([&] {
                int k = keys::F4;
                f->OnKeyDown(k, ssAlt);
                taken = k == 0;
            });
        });
        if (taken || st.terminated) return true;
    }
    return false;
}

}  // namespace

void CloseAfterAltF4() {
    AppState& st = State();
    if (st.terminated) return;
    if (g_answering == 0 && OfferAltF4Below()) return;
    // Nobody answered, or the player asks again while an answer runs: the player means to leave.
    // The active form closes by its own close path, then the program ends through the main
    // form's, and ends even if that refuses, so it never runs on with nothing to press.
    Form* f = st.active;
    if (!f && !st.modal.empty()) f = st.modal.back();
    if (!f && !st.stack.empty()) f = st.stack.back();
    if (f && f != st.mainForm) Guard([&] { f->Close(); });
    if (Form* m = st.mainForm; m && Alive(m)) Guard([&] { m->Close(); });
    st.terminated = true;
}

void DispatchAltF4Key(ShiftState s) {
    if (g_answering == 0) {
        bool used = false;
        HoldingAltF4([&] { used = DispatchKeyDown(keys::F4, s); });
        if (used) return;
    }
    CloseAfterAltF4();
}

void DispatchCloseRequest() {
    AppState& st = State();
    // A message box is a notice only: the window's close request closes it and then goes on to
    // the screen below once the box's loop has ended (Dialogs), so a player who closes the window
    // leaves even while an error is shown (a screen whose pictures are missing, say).
    if (Form* f = st.active; f && f->Name == "MessageBox" && !st.terminated) {
        st.closeRequestThroughBox = true;
        Guard([&] { f->Close(); });
        return;
    }
    if (Form* f = st.active; f && TakesInput(f) && g_answering == 0) {
        bool used = false;
        HoldingAltF4([&] {
            used = DispatchKeyDown(keys::F4, ssAlt);
            DispatchKeyUp(keys::F4, ssAlt);
        });
        if (used) return;
    }
    CloseAfterAltF4();
}

}  // namespace kit::detail
