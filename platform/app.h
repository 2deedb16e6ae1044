#pragma once
// The application: the forms, their stack on the logical screen, the loop and its nested modal
// loops. The active form is the top of the stack of visible forms.
//
// Failures: an exception escaping a handler that the loop dispatched (input, timer, paint,
// activation) is caught here, shown in a message box with its text, and the handler is
// abandoned; the program goes on. Driver failures (kit::DriverFailure) are never caught.
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/form.h"

namespace kit {

class App {
public:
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
    static void Run();
    // One pass of the loop without waiting: pending input, due timers, painting, presenting.
    static void ProcessMessages();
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
    // Shows an error text the way an escaping exception is shown.
    static void ShowError(const std::string& text);

    // Real backend only: the window's title.
    static void SetTitle(const std::string& title);

    // Forgets every form (destroying those it owns), closes the window and resets the state.
    static void Shutdown();

private:
    static void Adopt(std::unique_ptr<Form> form);
};

}  // namespace kit
