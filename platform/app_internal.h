#pragma once
// Shared state of the forms half of the kit, used by its own sources only.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/input.h"
#include "platform/timer.h"

namespace kit::detail {

struct ModalAnswer {
    std::string form;
    std::function<void()> answer;
};

struct AppState {
    std::vector<Form*> forms;  // created, in creation order
    std::vector<std::unique_ptr<Form>> owned;
    std::vector<Form*> stack;             // visible forms, bottom to top
    std::vector<Form*> modal;             // forms in a modal loop, outermost first
    bool closeRequestThroughBox = false;  // a message box closed by the window's close request
    std::vector<Timer*> timers;
    Form* mainForm = nullptr;
    Form* active = nullptr;
    bool terminated = false;
    bool running = false;  // the main loop runs

    Bitmap screen;
    int screenW = 0, screenH = 0;

    // Mouse.
    Control* capture = nullptr;   // implicit capture from down to up
    Form* captureForm = nullptr;  // the form under capture (capture == nullptr: the form itself)
    bool captured = false;
    Point mouse{-1, -1};
    Control* hover = nullptr;
    std::int64_t lastDownMs = -1000000;
    Point lastDownPos{-100, -100};
    std::int64_t hoverSinceMs = 0;
    // How long a hint stays once shown (App::SetHintHidePause); 0 keeps it until the mouse moves.
    std::int64_t hintHidePauseMs = 2500;

    // Test driver.
    std::deque<ModalAnswer> answers;
    std::deque<std::function<void()>> queued;
    std::int64_t idlePasses = 0;
    std::int64_t timerTicks = 0;
    bool headlessHints = false;  // headless screens draw hints (Driver::ShowHints)

    // What the loop did, for tests and benchmarks: screens presented, and times it woke from a
    // wait (for input, a timer, a hint or a present that was held back).
    std::int64_t presents = 0;
    std::int64_t wakeups = 0;
    // Screen pixels composed so far (a whole compose counts the whole screen), and whether the
    // headless loop composes its presents as the window's does (Driver::ComposePresents).
    std::int64_t composedPixels = 0;
    bool headlessComposes = false;

    // Keys down now, by key number, as the dispatched key events left them.
    std::array<bool, 256> held{};

    int handlerDepth = 0;
    // Calls posted by App::Post, run once no handler runs.
    std::deque<std::function<void()>> posted;
    bool runningPosted = false;
};

AppState& State();

// Every loop-dispatched handler goes through here: exceptions are shown and swallowed, driver
// failures pass.
void Guard(const std::function<void()>& f);

// Runs the posted calls when no handler runs (and none of them runs already).
void RunPosted();

// Recomputes the active form (top of the stack) and fires OnDeactivate/OnActivate; forms below a
// form still in its modal loop wait until that loop ends.
void UpdateActive();
void RemoveFromStack(Form* f);
void PushOnStack(Form* f);
bool TakesInput(const Form* f);

// One pass: due timers, painting, composing and presenting.
void FireDueTimers();
void PaintPending();
// Composes the whole screen (what App::Screen and the screenshot hook read).
void Compose();
// A bitmap the composer drew on the screen: its written area from, copied (scaled when the
// sizes differ) to the screen rectangle to, of which shown was drawn.
struct DrawnSource {
    std::shared_ptr<WrittenArea> account;
    Rect from, to, shown;
};
// While the composer draws on screen, canvas copies from a bitmap onto it are noted in out.
struct SourceTrace {
    const Bitmap* screen = nullptr;
    std::vector<DrawnSource>* out = nullptr;
};
inline SourceTrace g_sourceTrace;
inline void NoteSource(const Bitmap* target, const Bitmap& src, const Rect& from, const Rect& to, const Rect& shown) {
    if (g_sourceTrace.out == nullptr || target != g_sourceTrace.screen || shown.Empty()) return;
    g_sourceTrace.out->push_back(DrawnSource{src.WrittenAccount(), from, to, shown});
}
// Presents the composed screen when something changed since the last present (force: always).
void PresentScreen(bool force);
void AfterEvent();
void MarkDirty();
// What a quiet handler (a timer's, a wait's) drew shows: composed again where it lies.
void MarkDrawn();
// The screen as last presented.
const Bitmap& LastPresented();
// Whether a pixel was written, or a shown form or control moved, showed, hid or changed its
// caption or colours, since the screen was last composed: a busy wait presents only then.
bool DrawnSinceComposed();
// What the loop does after it woke: due timers, finished launches, a hint that fell due,
// painting, presenting what changed, and the screenshot and quit hooks.
void LoopPass();
// The clock reading by which the loop must wake again, or INT64_MAX when only input can
// change anything (an idle loop then sleeps until the next event).
std::int64_t NextWakeMs();

// Programs started by the launcher report their end here, from any thread; the loop hands the
// reports to their handlers (launcher.cpp).
bool LaunchReportsPending();
void DeliverLaunchReports();
// Wakes a loop that waits, from any thread.
void WakeLoop();

// Input as the loop dispatches it (screen coordinates).
void DispatchMouseDown(int x, int y, MouseButton b, ShiftState s);
void DispatchMouseMove(int x, int y, ShiftState s);
void DispatchMouseUp(int x, int y, MouseButton b, ShiftState s);
void DispatchWheel(int x, int y, int delta, ShiftState s);
// Returns true when a handler took the key (set it to 0) or a control used it.
bool DispatchKeyDown(int key, ShiftState s);
void DispatchKeyUp(int key, ShiftState s);
void DispatchChar(char ch);
// The window's close request: the player means to leave. A message box in front closes and the
// request goes on to the screen below. The active form then gets it as Alt+F4 (key down F4 with
// the Alt shift state, both keys held), as the platform the screens were written for delivers
// it, and after it every other shown form that previews keys, from the top down; the first
// handler that takes the key answers the request (the game screen's own ending). When none does,
// the program ends through the main form's close path, so it never runs on with a screen that
// has nothing to press. A request that comes while an answer runs ends the program.
void DispatchCloseRequest();
// Alt+F4 typed on the keyboard (no window manager took it): the same path, the key going to the
// active form as typed.
void DispatchAltF4Key(ShiftState s);
// The request after the active form left Alt+F4 alone: the forms below, then the end.
void CloseAfterAltF4();
// A mouse down/up pair straight to a control (driver clicks by name).
void DispatchClickOn(Control* c, int x, int y, MouseButton b, ShiftState s);

// The modal loop of a form; returns when it closed or the application terminated.
void RunModalLoop(Form* f);
bool ModalDone(Form* f);

void ForgetForm(Form* f);
void ForgetControl(Control* c);
void RegisterTimer(Timer* t);
void ForgetTimer(Timer* t);

// Screen size changes (display switch, headless start) resize maximized forms.
void SetScreenSize(int w, int h);

// Real backend (sdl_window.cpp).
namespace window {
bool Open();  // idempotent; false in headless mode; throws NoDisplay
bool IsOpen();
// The video system is up on a real display (or on a test driver chosen explicitly); why not.
bool VideoReady(std::string* why = nullptr);
void Close();
// Shows the screen; changed (logical rectangles) limits it to what changed since the last
// present, empty shows it whole.
void Present(const Bitmap& screen, const std::vector<Rect>& changed = {});
void Resize(int w, int h);  // logical size
void SetTitle(const std::string& title);
// Waits up to timeoutMs (-1: until an event comes) and dispatches everything queued. Without a
// window it waits for WakeLoop alone.
void PumpAndDispatch(int timeoutMs);
void Wake();               // thread-safe
std::string Title();       // the window's title as shown
bool KeyHeldNow(int key);  // the keyboard's state now (real backend)
// Test support: what the window shows now, at the window's own size (the logical screen scaled).
Bitmap CaptureWindow();
void IdleHook();  // Clock idle: present and keep alive, no input
bool DesktopSize(int& w, int& h);
void PostQuit();  // queues the window system's quit event
}  // namespace window

// Headless screenshots at a time (KIT_SCREENSHOT, KIT_SCREENSHOT_AFTER_MS).
void CheckScreenshot(bool canPaint);
void CheckQuitRequest();
// When the screenshot or quit hook falls due; INT64_MAX when neither is waiting.
std::int64_t HooksDueMs();

// Drawing helpers of the controls. A 3D frame takes its light and shadows from the face it
// surrounds: the standard greys for the standard face, else shades of the face's own colour.
void Frame3D(Canvas& c, Rect r, bool raised, int width = 1, Color face = colors::BtnFace);
void DrawTextIn(Canvas& c, const Rect& r, const std::string& text, const Font& f, Alignment h, VerticalAlignment v,
                bool enabled, bool wrap = false);
std::vector<std::string> SplitLines(const std::string& text);
std::vector<std::string> WrapText(const Font& f, const std::string& text, int width);
// Scroll bars: first of total items from the top (or left), shown of them in view. The hit and
// thumb helpers take a vertical bar; a horizontal one goes through Transposed (x for y).
int ScrollBarHit(const Rect& bar, int y, int first, int shown, int total);  // -2 -1 0 +1 +2
// True when y is on the thumb; grab is then how far below the thumb's top.
bool ScrollThumbAt(const Rect& bar, int y, int first, int shown, int total, int& grab);
// The first item shown when the thumb's top is dragged to thumbTop.
int ScrollFirstForThumb(const Rect& bar, int thumbTop, int shown, int total);
Rect Transposed(const Rect& r);
constexpr int kScrollBarWidth = 16;
void DrawVScrollBar(Canvas& c, Rect r, int first, int shown, int total);
void DrawHScrollBar(Canvas& c, Rect r, int first, int shown, int total);
// Paints a control's own surface: when paint throws, empty draws the surface empty and the
// failure is shown as any handler's is.
void PaintSurface(const std::function<void()>& paint, const std::function<void()>& empty);
// Paints a cached control's surface through PaintSurface when it was invalidated, its look
// changed or its size did; painting is set meanwhile, so a message box shown by a failing
// painter (whose loop paints too) finds the control busy.
template <typename Look>
void RepaintIfChanged(bool& pending, bool& painting, Look& painted, Look now, bool sizeKept,
                      const std::function<void()>& paint, const std::function<void()>& empty) {
    if (!pending && now == painted && sizeKept) return;
    pending = false;
    painted = std::move(now);
    painting = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{painting};
    PaintSurface(paint, empty);
    MarkDirty();
}
// Hints: each CR, LF or CR LF starts a new line; the box lies below the mouse, or above it when
// there is no room or when below it would cover one of the kept-clear rectangles (the showing
// controls that keep hints away), and never leaves the screen.
std::vector<std::string> HintLines(const std::string& text);
Rect HintBox(const Font& f, const std::string& text, Point mouse, int screenW, int screenH,
             const std::vector<Rect>& keepClear = {});
// Where DrawHintBox draws the hint for the mouse at mouse on a screen of that size.
Rect HintBoxOnScreen(const std::string& text, Point mouse, int screenW, int screenH);
void DrawHintBox(Bitmap& screen, const std::string& text, Point mouse);

}  // namespace kit::detail
