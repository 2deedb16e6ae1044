// Both programs' forms through their one table: the start-up creates each in its order with the
// global it sets, the loading screen's sizing treats each as its entry says, and the tests'
// forgetting leaves no global pointing at a form of the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/form_lists.h"
#include "platform/app.h"
#include "platform/app_internal.h"
#include "platform/form.h"
#include "platform/headless.h"
#include "screens/form_table.h"
#include "screens/level_text_space.h"
#include "screens/loading_screen.h"
#include "screens/startup.h"
#include "space/help_pictures.h"
#include "state/display_mode.h"
#include "tests/support/naval_forms.h"
#include "tests/support/state_scope.h"

namespace {

// A client size no sizing gives, so a form the sizing leaves alone is seen to keep it.
constexpr int OddWidth = 123, OddHeight = 45;
constexpr int WantedWidth = 1366, WantedHeight = 768;

struct Expected {
    const char* name;
    FormSizing sizing;
};

using enum FormSizing;

// The creation order of each program, and the forms SizeAllForms sizes: 800 x 600 for the
// scenario selection, the headquarters, the options and the nine screens of a game, the wanted
// size for the game screen and the backdrop; the menu, the loading screen, the message form, the
// tutorial, the state dump (and the space program's own two) keep their sizes.
const std::vector<Expected> NavalOrder = {
    {"F2_MENI", Kept},           {"F0_KARA", Kept},     {"F6_KUPI", Default},    {"Form1", Screen},
    {"Fservis", Kept},           {"F04_SIDE", Default}, {"F08_UVOD", Default},   {"F85_KRAJ", Default},
    {"F90_FLOTA", Default},      {"F70_PORUKA", Kept},  {"F95_HQ", Default},     {"F88_SKOR", Default},
    {"F130_tekst_CIN", Default}, {"FTUTOR", Kept},      {"FSUBMIT", Default},    {"F_JPG", Default},
    {"F_TECH", Default},         {"f_zavesa", Screen},  {"f97_opcije", Default},
};
const std::vector<Expected> SpaceOrder = {
    {"F2_MENI", Kept},     {"F0_KARA", Kept},     {"F6_KUPI", Default},  {"Form1", Screen},      {"Fservis", Kept},
    {"F04_SIDE", Default}, {"F08_UVOD", Default}, {"F85_KRAJ", Default}, {"F90_FLOTA", Default}, {"F70_PORUKA", Kept},
    {"F95_HQ", Default},   {"F88_SKOR", Default}, {"F130_TEKST", Kept},  {"FTUTOR", Kept},       {"FSUBMIT", Default},
    {"F_JPG", Default},    {"F_TECH", Default},   {"Fhelp", Kept},
};

class FormTable : public ::testing::Test {
protected:
    void TearDown() override {
        kit::Headless::Stop();
        ForgetAllForms();
        ResetStartUpForTests();
    }
    StateScope keep;
};

TEST_F(FormTable, EachProgramCreatesSizesAndForgetsEveryFormThroughItsTable) {
    struct Program {
        const char* name;
        void (*startUp)();
        void (*createForms)();
        std::span<const FormEntry> table;
        const std::vector<Expected>& order;
    };
    const Program programs[] = {
        {"marvesh", [] { StartUpMarvesh(); }, CreateNavalForms, NavalFormTable(), NavalOrder},
        {"Quorvex", StartUpQuorvex, CreateSpaceForms, SpaceFormTable(), SpaceOrder},
    };
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        kit::Headless::Start(1920, 1080);
        ResetStartUpForTests();
        p.startUp();
        p.createForms();

        // Created in the table's order, each once, each global set to its own form.
        const std::vector<kit::Form*> forms = kit::detail::State().forms;
        ASSERT_EQ(p.table.size(), p.order.size());
        ASSERT_EQ(forms.size(), p.order.size());
        EXPECT_EQ(kit::App::MainForm(), forms[0]);
        for (std::size_t i = 0; i < p.order.size(); ++i) {
            const FormEntry& e = p.table[i];
            EXPECT_EQ(std::string(e.name), p.order[i].name) << i;
            EXPECT_EQ(e.sizing, p.order[i].sizing) << e.name;
            EXPECT_EQ(forms[i]->Name, p.order[i].name) << i;
            EXPECT_EQ(e.form(), forms[i]) << e.name;
        }

        // Sized by the running program's table.
        for (kit::Form* f : forms) f->SetClientSize(OddWidth, OddHeight);
        DisplayMode.WantedWidth = WantedWidth;
        DisplayMode.WantedHeight = WantedHeight;
        SizeAllForms();
        for (std::size_t i = 0; i < p.order.size(); ++i) {
            const kit::Form& f = *forms[i];
            int w = OddWidth, h = OddHeight;
            if (p.order[i].sizing == Default) w = 800, h = 600;
            if (p.order[i].sizing == Screen) w = WantedWidth, h = WantedHeight;
            EXPECT_EQ(f.ClientWidth(), w) << f.Name;
            EXPECT_EQ(f.ClientHeight(), h) << f.Name;
            if (p.order[i].sizing != Kept) {
                EXPECT_EQ(f.BorderStyle, kit::BorderStyle::None) << f.Name;
                EXPECT_EQ(f.Left, (1920 - w) / 2) << f.Name;
                EXPECT_EQ(f.Top, (1080 - h) / 2) << f.Name;
            }
        }

        // Forgotten: no global of either table points at a form any more.
        kit::Headless::Stop();
        ForgetAllForms();
        for (std::span<const FormEntry> table : {NavalFormTable(), SpaceFormTable()})
            for (const FormEntry& e : table) EXPECT_EQ(e.form(), nullptr) << e.name;
        EXPECT_EQ(F130_TEKST, nullptr);
        EXPECT_EQ(Fhelp, nullptr);
    }
}

}  // namespace
