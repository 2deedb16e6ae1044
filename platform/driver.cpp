#include "platform/driver.h"

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>

#include "platform/app.h"
#include "platform/app_internal.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/picture.h"

namespace kit {
namespace {

using detail::State;

// What the loop does after each piece of input.
void LoopTail() { detail::AfterEvent(); }

// Input arrives at a loop that has painted what was pending before it.
void LoopHead() { detail::PaintPending(); }

void MustTakeInput(Form& f, const std::string& what) {
    if (!f.Visible()) throw DriverFailure(what + ": the form " + f.Name + " is not shown");
    if (f.blocked_ > 0)
        throw DriverFailure(what + ": the form " + f.Name +
                            " waits for a modal form. Form stack (top first): " + App::FormStack());
    if (!f.Enabled) throw DriverFailure(what + ": the form " + f.Name + " is disabled");
}

Control& Showing(const std::string& form, const std::string& component, const std::string& what) {
    Form& f = Driver::GetForm(form);
    Control& c = Driver::Find(form, component);
    MustTakeInput(f, what + " " + form + "." + component);
    if (!c.Showing()) throw DriverFailure(what + " " + form + "." + component + ": it is not showing");
    return c;
}

}  // namespace

Form& Driver::GetForm(const std::string& form) {
    for (Form* f : State().forms)
        if (f->Name == form || "T" + f->Name == form) return *f;
    std::string names;
    for (Form* f : State().forms) names += (names.empty() ? "" : ", ") + f->Name;
    throw DriverFailure("no form named " + form + " (forms: " + (names.empty() ? "none" : names) + ")");
}

Control& Driver::Find(const std::string& form, const std::string& component) {
    Form& f = GetForm(form);
    if (Control* c = f.FindControl(component)) return *c;
    throw DriverFailure("the form " + form + " has no component " + component);
}

void Driver::Click(const std::string& form, const std::string& component, MouseButton button, ShiftState shift) {
    LoopHead();
    Control& c = Showing(form, component, "click");
    detail::DispatchClickOn(&c, c.Width / 2, c.Height / 2, button, shift);
    LoopTail();
}

void Driver::ClickIn(const std::string& form, const std::string& component, int x, int y, MouseButton button,
                     ShiftState shift) {
    LoopHead();
    Control& c = Showing(form, component, "click");
    detail::DispatchClickOn(&c, x, y, button, shift);
    LoopTail();
}

void Driver::DoubleClick(const std::string& form, const std::string& component) {
    LoopHead();
    Control& c = Showing(form, component, "double-click");
    detail::DispatchClickOn(&c, c.Width / 2, c.Height / 2, MouseButton::Left, 0);
    if (c.Showing()) detail::DispatchClickOn(&c, c.Width / 2, c.Height / 2, MouseButton::Left, 0);
    LoopTail();
}

void Driver::ClickAt(int x, int y, MouseButton button, ShiftState shift) {
    LoopHead();
    detail::DispatchMouseDown(x, y, button, shift);
    detail::DispatchMouseUp(x, y, button, shift);
    LoopTail();
}

void Driver::MouseDown(int x, int y, MouseButton button, ShiftState shift) {
    LoopHead();
    detail::DispatchMouseDown(x, y, button, shift);
    LoopTail();
}

void Driver::MouseMove(int x, int y, ShiftState shift) {
    LoopHead();
    detail::DispatchMouseMove(x, y, shift);
    LoopTail();
}

void Driver::MouseUp(int x, int y, MouseButton button, ShiftState shift) {
    LoopHead();
    detail::DispatchMouseUp(x, y, button, shift);
    LoopTail();
}

void Driver::Wheel(int x, int y, int delta, ShiftState shift) {
    LoopHead();
    detail::DispatchWheel(x, y, delta, shift);
    LoopTail();
}

void Driver::Press(int key, ShiftState shift) {
    LoopHead();
    // The shift keys in the shift state are held while the key goes down and up.
    auto& held = State().held;
    const std::array<bool, 256> before = held;
    if (shift & ssShift) held[keys::Shift] = true;
    if (shift & ssCtrl) held[keys::Control] = true;
    if (shift & ssAlt) held[keys::Alt] = true;
    // Alt+F4 goes on to the window's close path unless a handler takes it, as on the real window.
    if (key == keys::F4 && (shift & (ssShift | ssAlt | ssCtrl)) == ssAlt)
        detail::DispatchAltF4Key(shift);
    else
        detail::DispatchKeyDown(key, shift);
    if (key == keys::Return || key == keys::Escape || key == keys::Back || key == keys::Tab)
        detail::DispatchChar(static_cast<char>(key));
    detail::DispatchKeyUp(key, shift);
    for (int k : {keys::Shift, keys::Control, keys::Alt}) held[k] = before[k];
    LoopTail();
}

void Driver::Type(const std::string& text) {
    LoopHead();
    for (char ch : text) detail::DispatchChar(ch);
    LoopTail();
}

void Driver::CloseWindow() {
    LoopHead();
    detail::DispatchCloseRequest();
    LoopTail();
}

void Driver::OnModal(const std::string& form, std::function<void()> answer) {
    State().answers.push_back(detail::ModalAnswer{form, std::move(answer)});
}

void Driver::Queue(std::function<void()> action) { State().queued.push_back(std::move(action)); }

void Driver::Run(int ms) {
    const std::int64_t end = Clock::NowMs() + std::max(0, ms);
    for (;;) {
        detail::AppState& st = State();
        while (!st.queued.empty()) {
            auto action = std::move(st.queued.front());
            st.queued.pop_front();
            action();
        }
        // The loop's own pass and its own idea of when to wake, as the real loop sleeps.
        detail::LoopPass();
        const std::int64_t next = detail::NextWakeMs();
        const std::int64_t now = Clock::NowMs();
        if (next > end || now >= end) {
            Clock::SetNow(end);
            if (next <= end) continue;
            detail::LoopPass();
            return;
        }
        ++st.wakeups;
        Clock::SetNow(std::max(next, now));
    }
}

std::int64_t Driver::Presents() { return State().presents; }

std::int64_t Driver::Wakeups() { return State().wakeups; }

void Driver::SaveScreen(const std::string& path) {
    detail::PaintPending();
    const std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    SavePng(App::Screen(), path);
}

std::string Driver::PendingAnswers() {
    std::string s;
    for (const auto& a : State().answers) s += (s.empty() ? "" : ", ") + a.form;
    return s.empty() ? "" : " Scripted answers not used: " + s;
}

void Driver::ShowHints(bool on) { State().headlessHints = on; }

void Driver::ComposePresents(bool on) { State().headlessComposes = on; }

const Bitmap& Driver::PresentedScreen() { return detail::LastPresented(); }

std::int64_t Driver::ComposedPixels() { return State().composedPixels; }

void Driver::Reset() {
    State().headlessHints = false;
    State().headlessComposes = false;
    State().answers.clear();
    State().queued.clear();
    State().idlePasses = 0;
}

}  // namespace kit
