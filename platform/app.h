#pragma once
// The application: the forms, their stack on the logical screen, the loop and its nested modal
// loops. The active form is the top of the stack of visible forms.
//
// Failures: an exception escaping a handler that the loop dispatched (input, timer, paint,
// activation) is caught here, shown in a message box with its text, and the handler is
// abandoned; the program goes on. Driver failures (kit::DriverFailure) are never caught.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/form.h"

namespace kit {

// Thrown when the first form is created and no display can be opened (no X server, or one that
// refuses us). Only an explicit SDL_VIDEODRIVER in the environment chooses SDL's invisible test
// drivers (dummy, offscreen); the program never falls back to them by itself.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class App {
public:
    enum WaitMode { NoWait, WaitForEvent };

    // Registers a form (runs its OnCreate). The first form created, dialogs aside, is the main
    // form. Registering a form twice does nothing.
    static void CreateForm(Form& form);
    // Makes a form that the application owns for the rest of the run, and stores it in ref.
    template <class T>
    static T& CreateForm(T*& ref) {
        auto owned = std::make_unique<T>();
        ref = owned.get();
        Adopt(std::move(owned));
        return *ref;
    }

    // Shows the main form and runs the loop until the main form closes or Terminate is called.
    // Headless: shows the main form, handles what is pending, and returns; tests drive from there.
    // The loop sleeps until input comes or a timer falls due, and presents only when the
    // screen changed: an idle program costs nothing.
    static void Run();
    // One pass of the loop: pending input, due timers, painting, presenting what changed.
    // NoWait returns at once. WaitForEvent first sleeps until an event comes or a timer falls due
    // (a handler that waits for the player loops on it without spinning a core); it returns at
    // once when the application has terminated, and after the event that closed a form.
    // Headless, WaitForEvent runs one queued driver action or moves the virtual clock to the
    // next timer; with neither it fails the test naming the form stack.
    static void ProcessMessages(WaitMode wait = NoWait);
    // Waits ms milliseconds of the clock as the loop does: input, timers and painting go on, so
    // the window stays alive. Returns false at once when the application terminates (the
    // window's close request ends it) or the innermost modal form is closed meanwhile, true after
    // the whole wait. Headless, each pass runs one queued driver action and moves the virtual clock
    // to the next timer or the end.
    static bool WaitMs(int ms);
    // Runs call once the outermost handler running now has returned, before the loop handles
    // anything else; posted while no handler runs, it runs at the loop's next pass. Calls run in
    // the order posted, each guarded as a handler is (a call may post again). A caller deep in a
    // handler thus leaves what must not run under it (a new screen, a new mission) to the loop.
    static void Post(std::function<void()> call);
    // Ends every modal loop and the main loop; the running handler goes on to its end.
    static void Terminate();
    static bool Terminated();

    static Form* MainForm();
    static Form* ActiveForm();
    // Visible forms from the bottom of the stack to the top.
    static std::vector<Form*> VisibleForms();
    // "F70_PORUKA (modal), Form1, F2_MENI": visible forms from the top, for failure messages.
    static std::string FormStack();

    // The composed logical screen, and its size.
    static Bitmap& Screen();
    static int ScreenWidth();
    static int ScreenHeight();
    // Paints what is pending, composes the screen and presents it now.
    static void Present();
    // Presents what the forms hold now, painting nothing first: what a long handler drew (a
    // "LOADING" banner on a form it has just shown) shows at once and is not erased.
    static void ShowNow();
    // Whether a key (a kit::keys number or a capital letter or digit) is held down now, as the
    // screens ask in the middle of a handler.
    static bool IsKeyHeld(int key);
    // Screens presented so far (headless: times the screen would have been presented).
    static std::int64_t PresentCount();
    // Shows an error text the way an escaping exception is shown.
    static void ShowError(const std::string& text);

    // How long a hint stays on screen once it shows, in milliseconds (2500 at start; 0 keeps it
    // until the mouse moves on).
    static void SetHintHidePause(int ms);
    static int HintHidePause();

    // Real backend only: the window's title; by default the program's file name.
    static void SetTitle(const std::string& title);

    // Forgets every form (destroying those it owns), closes the window and resets the state.
    static void Shutdown();

private:
    static void Adopt(std::unique_ptr<Form> form);
};

}  // namespace kit
