#pragma once
// The test driver: scripted input for headless runs. Each action is handled as the loop would
// handle that input (handlers guarded, then painting, due timers and composing), synchronously.
//
// Modal forms: Driver::OnModal scripts the answer that runs when that form's modal loop starts;
// the answer clicks, types and checks like the test body. A modal loop whose form stays open with
// nothing scripted, no queued action and no running timer of its own (or of a form above it)
// throws kit::DriverFailure naming the form stack; a timer-driven form may run until it closes
// itself (at most 100000 ticks).
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/bitmap.h"
#include "platform/control.h"
#include "platform/input.h"

namespace kit {

class Form;

// Thrown when a script cannot go on; never caught by the kit's handler guard.
struct DriverFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Driver {
public:
    // Forms by Name or "T" + Name; components by Name at any depth.
    static Form& GetForm(const std::string& form);
    static Control& Find(const std::string& form, const std::string& component);
    template <class T>
    static T& Get(const std::string& form, const std::string& component) {
        auto* c = dynamic_cast<T*>(&Find(form, component));
        if (!c) throw DriverFailure(form + "." + component + " is not of the kind asked for");
        return *c;
    }

    // Down and up in the middle of a component (at a point of it, in its own coordinates).
    // The component must be showing on a form that takes input.
    static void Click(const std::string& form, const std::string& component, MouseButton button = MouseButton::Left,
                      ShiftState shift = 0);
    static void ClickIn(const std::string& form, const std::string& component, int x, int y,
                        MouseButton button = MouseButton::Left, ShiftState shift = 0);
    static void DoubleClick(const std::string& form, const std::string& component);
    // At a point of the logical screen, hit-tested as a real click.
    static void ClickAt(int x, int y, MouseButton button = MouseButton::Left, ShiftState shift = 0);
    static void MouseDown(int x, int y, MouseButton button = MouseButton::Left, ShiftState shift = 0);
    static void MouseMove(int x, int y, ShiftState shift = 0);
    static void MouseUp(int x, int y, MouseButton button = MouseButton::Left, ShiftState shift = 0);
    static void Wheel(int x, int y, int delta, ShiftState shift = 0);
    // Key down and up (with the character for Enter, Escape, Backspace and Tab); the shift keys
    // of the shift state count as held meanwhile (App::IsKeyHeld). Alt+F4 that no handler takes
    // goes on to the close path, as typed on a window that no window manager watches.
    static void Press(int key, ShiftState shift = 0);
    // Characters (Windows-1252) to the focused control, as text input.
    static void Type(const std::string& text);
    // The window's close request (its close button, or Alt+F4 taken by the window manager).
    static void CloseWindow();

    // The answer for the next modal loop of that form (answers are used once, in order).
    static void OnModal(const std::string& form, std::function<void()> answer);
    // An action for the next loop pass that finds nothing else to do (a wait on ProcessMessages).
    static void Queue(std::function<void()> action);
    // Lets virtual time pass in the loop: timers fire as they fall due, and the loop wakes only
    // when it would wake on the real backend.
    static void Run(int ms);
    // Screens presented (App::PresentCount) and times the loop woke from a wait, since Start.
    static std::int64_t Presents();
    static std::int64_t Wakeups();
    // Paints what is pending, composes and writes the screen as a PNG.
    static void SaveScreen(const std::string& path);
    // Headless screens draw hints as the real backend does (off until a test turns them on, so
    // a mouse left resting over a hinted control does not cover what other tests look at).
    static void ShowHints(bool on);
    // Headless presents compose the screen as the window's do (off until a test turns it on):
    // a present composes again only the rectangles that changed since the last one, where it
    // can. PresentedScreen is what a window would show: the rectangles each present handed on,
    // added up (the real backend keeps no such copy); ComposedPixels counts the pixels composed
    // so far (a whole compose counts the whole screen).
    static void ComposePresents(bool on);
    static const Bitmap& PresentedScreen();
    static std::int64_t ComposedPixels();
    // Scripts not used yet, as "F70_PORUKA, MessageBox"; empty when all were used.
    static std::string PendingAnswers();
    static void Reset();
};

}  // namespace kit
