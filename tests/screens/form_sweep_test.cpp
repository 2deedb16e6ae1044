// Every form of both programs, created in their order and laid out at every display size of the
// resolution table as the program would run on such a desktop: no component may lie off the
// screen, and no two components of one form may share a name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/form_lists.h"
#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/app_internal.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/headless.h"
#include "screens/startup.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "tests/support/display_sizes.h"
#include "tests/support/naval_forms.h"
#include "tests/support/state_scope.h"

namespace {

using display_sizes::Entry;

// Components known to lie off the screen, each with the reason it is let through.
struct Known {
    const char* program;
    const char* form;
    const char* component;
};
// The tutorial's page pictures stand 120 pixels above their pages, which clip them: their upper
// part is meant to be out of sight.
const std::vector<Known> KnownOffScreen = {
    {"marvesh", "FTUTOR", "Image0"}, {"marvesh", "FTUTOR", "Image1"}, {"marvesh", "FTUTOR", "Image2"},
    {"marvesh", "FTUTOR", "Image3"}, {"marvesh", "FTUTOR", "Image4"}, {"marvesh", "FTUTOR", "Image5"},
    {"marvesh", "FTUTOR", "Image6"}, {"Quorvex", "FTUTOR", "Image0"}, {"Quorvex", "FTUTOR", "Image1"},
    {"Quorvex", "FTUTOR", "Image2"}, {"Quorvex", "FTUTOR", "Image3"}, {"Quorvex", "FTUTOR", "Image4"},
    {"Quorvex", "FTUTOR", "Image5"}, {"Quorvex", "FTUTOR", "Image6"},
};

bool IsKnown(const std::string& program, const kit::Form& f, const kit::Control& c) {
    for (const Known& k : KnownOffScreen)
        if (program == k.program && f.Name == k.form && c.Name == k.component) return true;
    return false;
}

// Every component at any depth, shown or hidden: a hidden one is shown by some handler later.
void ExpectOnScreen(const std::string& program, const kit::Form& f, const kit::Control& c, int w, int h) {
    if (IsKnown(program, f, c)) return;
    const kit::Point o = c.ScreenOrigin();
    const bool inside = o.x >= 0 && o.y >= 0 && o.x + c.Width <= w && o.y + c.Height <= h;
    EXPECT_TRUE(inside) << f.Name << "." << c.Name << " lies at (" << o.x << ", " << o.y << ") " << c.Width << " x "
                        << c.Height << " on a screen of " << w << " x " << h;
    for (const kit::Control* child : c.Children()) ExpectOnScreen(program, f, *child, w, h);
}

// What the program does to a form's place before showing it at this size: maximized forms fill
// the screen, centred ones are centred, and the naval game screen lays out its map view.
void LayOut(kit::Form& f, bool naval) {
    f.ApplyPlacement();
    if (naval && Form1 != nullptr && &f == Form1) LayoutGameScreen();
}

class FormSweep : public ::testing::Test {
protected:
    void TearDown() override {
        kit::Headless::Stop();
        ForgetNavalForms();  // no later test in this process meets a form of the sweep
        ResetStartUpForTests();
    }
    StateScope keep;  // the start-ups and sizes set here are undone for the next test
};

TEST_F(FormSweep, EveryFormOfBothProgramsFitsEveryDisplaySizeWithNamesOfItsOwn) {
    struct Program {
        const char* name;
        bool naval;
        void (*startUp)();
        void (*createForms)();
    };
    const Program programs[] = {
        {"marvesh", true, [] { StartUpMarvesh(); }, CreateNavalForms},
        {"Quorvex", false, StartUpQuorvex, CreateSpaceForms},
    };
    for (const Program& p : programs) {
        for (const Entry& desktop : display_sizes::ResolutionTable) {
            const Entry& run = display_sizes::RunningEntry(desktop);
            const int w = p.naval ? run.width : display_sizes::SpaceWidth;
            const int h = p.naval ? run.height : display_sizes::SpaceHeight;
            SCOPED_TRACE(std::string(p.name) + " on a desktop of " + std::to_string(desktop.width) + " x " +
                         std::to_string(desktop.height) + ", run at " + std::to_string(w) + " x " + std::to_string(h));
            kit::Headless::Start(w, h);
            ResetStartUpForTests();
            p.startUp();
            DisplayMode.Slot = static_cast<std::uint8_t>(run.slot);
            ViewCols = static_cast<std::uint16_t>(run.viewCols);
            ViewRows = static_cast<std::uint16_t>(run.viewRows);
            p.createForms();
            const std::vector<kit::Form*> forms = kit::detail::State().forms;
            ASSERT_FALSE(forms.empty());
            for (kit::Form* f : forms) {
                LayOut(*f, p.naval);
                EXPECT_NO_THROW(f->CheckComponentNames());
                for (const kit::Control* c : f->Controls()) ExpectOnScreen(p.name, *f, *c, w, h);
            }
            kit::Headless::Stop();
            ForgetNavalForms();
            if (HasFailure()) return;  // one size's report is enough to read
        }
    }
}

}  // namespace
