// Forms, modal loops, activation, timers and the failure model, driven headless.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/driver.h"
#include "platform/form.h"
#include "platform/headless.h"
#include "platform/timer.h"

namespace {

using kit::App;
using kit::Driver;

class Forms : public ::testing::Test {
protected:
    void SetUp() override { kit::Headless::Start(800, 600); }
    void TearDown() override { kit::Headless::Stop(); }
};

// A busy wait as the game's waits do it: the clock moves, the idle hook runs, no input.
void BusyWait(int ms) {
    kit::Clock::Advance(ms);
    kit::Clock::Idle();
}

struct TestForm : kit::Form {
    explicit TestForm(const std::string& name) : kit::Form(name) {
        Width = 300;
        Height = 200;
        btOpen.Setup(this, "btOpen", 10, 10, 80, 24, "Open");
        btClose.Setup(this, "btClose", 100, 10, 80, 24, "Close");
        btClose.OnClick = [this] { Close(); };
        btOK.Setup(this, "btOK", 190, 10, 80, 24, "OK");
        btOK.ModalResult = kit::mrOk;
    }
    kit::Button btOpen, btClose, btOK;
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Forms, NestedModalFormsCloseInOrderAndEachShowModalReturnsToItsCaller) {
    TestForm main("Main"), a("A"), b("B"), c("C");
    App::CreateForm(main);
    main.Show();
    std::vector<std::string> log;
    main.btOpen.OnClick = [&] { log.push_back("A " + std::to_string(a.ShowModal())); };
    a.btOpen.OnClick = [&] { log.push_back("B " + std::to_string(b.ShowModal())); };
    b.btOpen.OnClick = [&] { log.push_back("C " + std::to_string(c.ShowModal())); };
    Driver::OnModal("A", [] {
        Driver::Click("A", "btOpen");
        Driver::Click("A", "btClose");
    });
    Driver::OnModal("B", [] {
        Driver::Click("B", "btOpen");
        Driver::Click("B", "btOK");
    });
    Driver::OnModal("C", [&] {
        EXPECT_EQ(App::FormStack(), "C (modal), B (modal), A (modal), Main");
        // Forms under a modal form take no input.
        EXPECT_THROW(Driver::Click("B", "btOK"), kit::DriverFailure);
        Driver::Click("C", "btClose");
    });

    Driver::Click("Main", "btOpen");

    const std::vector<std::string> expected{"C 2", "B 1", "A 2"};  // mrCancel, mrOk, mrCancel
    EXPECT_EQ(log, expected);
    EXPECT_EQ(App::FormStack(), "Main");
    EXPECT_EQ(App::ActiveForm(), &main);
    EXPECT_EQ(Driver::PendingAnswers(), "");
}

TEST_F(Forms, TheWindowsCloseRequestGoesThroughAMessageBoxToTheScreenBelow) {
    TestForm main("Main"), dlg("Dlg");
    App::CreateForm(main);
    main.Show();
    int closes = 0;
    main.OnClose = [&](kit::CloseAction&) { ++closes; };
    // An error shown over a dialog: the request closes the box and goes on to the dialog, which
    // does not answer it, so the program ends through the main form's close path.
    dlg.btOpen.OnClick = [] { kit::Dialogs::MessageBox("a picture is missing"); };
    Driver::OnModal("Dlg", [] {
        Driver::OnModal("MessageBox", [] { Driver::CloseWindow(); });
        Driver::Click("Dlg", "btOpen");
    });
    main.btOpen.OnClick = [&] { dlg.ShowModal(); };
    Driver::Click("Main", "btOpen");
    EXPECT_FALSE(dlg.Visible());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(App::Terminated());
    EXPECT_EQ(Driver::PendingAnswers(), "");
}

TEST_F(Forms, AFormHiddenUnderAModalFormAndShownModallyTakesInput) {
    TestForm main("Main"), a("A"), b("B");
    App::CreateForm(main);
    main.Show();
    a.Show();  // visible when B's loop starts, so B blocks it
    int result = -1;
    b.btOpen.OnClick = [&] {
        a.Hide();
        result = a.ShowModal();
    };
    Driver::OnModal("B", [&] {
        Driver::Click("B", "btOpen");
        Driver::Click("B", "btClose");
    });
    Driver::OnModal("A", [&] {
        EXPECT_EQ(App::ActiveForm(), &a);
        Driver::Click("A", "btOK");
    });
    b.ShowModal();
    EXPECT_EQ(result, kit::mrOk);
    EXPECT_EQ(Driver::PendingAnswers(), "");
}

TEST_F(Forms, AFailingCreateOrFirstShowIsReportedAndTheProgramGoesOn) {
    TestForm main("Main"), other("Other");
    other.OnCreate = [] { throw std::runtime_error("create failed"); };
    main.OnShow = [] { throw std::runtime_error("show failed"); };
    App::CreateForm(main);
    EXPECT_NO_THROW(App::CreateForm(other));
    EXPECT_NO_THROW(App::Run());
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(Contains(boxes[0], "create failed"));
    EXPECT_TRUE(Contains(boxes[1], "show failed"));
}

TEST_F(Forms, CloseInsideAHandlerLetsTheRestOfTheHandlerRun) {
    TestForm main("Main"), dlg("Dlg");
    App::CreateForm(main);
    main.Show();
    std::vector<std::string> log;
    dlg.btClose.OnClick = [&] {
        dlg.Close();
        log.push_back(dlg.Visible() ? "after Close, still shown" : "after Close, hidden");
    };
    dlg.OnClose = [&](kit::CloseAction&) { log.push_back("OnClose"); };
    main.btOpen.OnClick = [&] { log.push_back("returned " + std::to_string(dlg.ShowModal())); };
    Driver::OnModal("Dlg", [] { Driver::Click("Dlg", "btClose"); });

    Driver::Click("Main", "btOpen");

    const std::vector<std::string> expected{"after Close, still shown", "OnClose", "returned 2"};
    EXPECT_EQ(log, expected);

    // Closing a form that is not modal hides it at once; the handler still runs on. Closing the
    // main form ends the program.
    bool ran = false;
    main.btClose.OnClick = [&] {
        main.Close();
        ran = true;
    };
    Driver::Click("Main", "btClose");
    EXPECT_TRUE(ran);
    EXPECT_FALSE(main.Visible());
    EXPECT_TRUE(App::Terminated());
}

TEST_F(Forms, OnActivateFiresAgainAfterAMessageBoxOverTheFormClosesButOnShowDoesNot) {
    TestForm main("Main");
    int shows = 0, activations = 0;
    main.OnShow = [&] { ++shows; };
    main.OnActivate = [&] { ++activations; };
    main.btOpen.OnClick = [] { kit::Dialogs::MessageBox("SAVED."); };
    App::CreateForm(main);
    main.Show();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(activations, 1);

    Driver::Click("Main", "btOpen");

    EXPECT_EQ(shows, 1);
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox"), std::vector<std::string>{"SAVED."});
}

TEST_F(Forms, AnActivationThatShowsAModalFormIsNotRunAgainWhenThatFormCloses) {
    // The menu's first activation shows the loading screen modally.
    TestForm main("Main"), loading("Loading");
    int activations = 0;
    main.OnActivate = [&] {
        ++activations;
        if (activations == 1) loading.ShowModal();
    };
    Driver::OnModal("Loading", [] { Driver::Click("Loading", "btClose"); });
    App::CreateForm(main);
    main.Show();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(App::ActiveForm(), &main);
}

struct TimerForm : TestForm {
    TimerForm() : TestForm("Main") { tm.Setup(this, "tm", 100, true); }
    kit::Timer tm;
};

TEST_F(Forms, TimersFireOnlyFromALoopNeverInsideAHandlerOrABusyWait) {
    TimerForm main;
    TestForm dlg("Dlg");
    int ticks = 0;
    main.tm.OnTimer = [&] { ++ticks; };
    App::CreateForm(main);
    main.Show();

    int ticksInside = -1;
    main.btOpen.OnClick = [&] {
        BusyWait(1000);
        ticksInside = ticks;
    };
    Driver::Click("Main", "btOpen");
    EXPECT_EQ(ticksInside, 0);
    EXPECT_EQ(ticks, 1);  // the loop after the handler: ticks that fell due meanwhile come as one

    // A nested modal loop runs the timers of the forms below it.
    int ticksBefore = 0, ticksInModal = 0;
    main.btClose.OnClick = [&] { dlg.ShowModal(); };
    Driver::OnModal("Dlg", [&] {
        ticksBefore = ticks;
        Driver::Run(350);
        ticksInModal = ticks - ticksBefore;
        Driver::Click("Dlg", "btClose");
    });
    Driver::Click("Main", "btClose");
    EXPECT_EQ(ticksInModal, 3);
}

TEST_F(Forms, ATimerNeverReentersItsOwnHandler) {
    TimerForm main;
    int depth = 0, deepest = 0, ticks = 0;
    main.tm.OnTimer = [&] {
        ++ticks;
        deepest = std::max(deepest, ++depth);
        kit::Clock::Advance(500);
        App::ProcessMessages();
        --depth;
    };
    App::CreateForm(main);
    main.Show();
    Driver::Run(1000);
    EXPECT_GT(ticks, 1);
    EXPECT_EQ(deepest, 1);
}

TEST_F(Forms, AModalFormClosedByItsOwnTimerNeedsNoScript) {
    TestForm main("Main");
    struct Loading : TestForm {
        Loading() : TestForm("Loading") {
            Timer1.Setup(this, "Timer1", 100, true);
            Timer1.OnTimer = [this] {
                if (++steps == 3) Close();
            };
        }
        kit::Timer Timer1;
        int steps = 0;
    } loading;
    App::CreateForm(main);
    main.Show();
    const std::int64_t t0 = kit::Clock::NowMs();
    EXPECT_EQ(loading.ShowModal(), kit::mrCancel);
    EXPECT_EQ(loading.steps, 3);
    EXPECT_EQ(kit::Clock::NowMs() - t0, 300);
}

TEST_F(Forms, AModalLoopWithNothingScriptedFailsFastNamingTheFormStack) {
    TimerForm main;  // a timer below the modal form cannot close it
    main.tm.OnTimer = [] {};
    TestForm dlg("Dlg");
    bool returned = false;
    main.btOpen.OnClick = [&] {
        dlg.ShowModal();
        returned = true;
    };
    App::CreateForm(main);
    main.Show();
    try {
        Driver::Click("Main", "btOpen");
        FAIL() << "the modal loop did not fail";
    } catch (const kit::DriverFailure& e) {
        EXPECT_TRUE(Contains(e.what(), "Dlg (modal), Main")) << e.what();
    }
    EXPECT_FALSE(returned);
    EXPECT_FALSE(dlg.Visible());
    EXPECT_EQ(App::ActiveForm(), &main);

    // A timer of its own that never closes it is bounded too.
    struct Spinner : TestForm {
        Spinner() : TestForm("Spinner") {
            tm.Setup(this, "tm", 10, true);
            tm.OnTimer = [] {};
        }
        kit::Timer tm;
    } spinner;
    EXPECT_THROW(spinner.ShowModal(), kit::DriverFailure);
}

TEST_F(Forms, AnExceptionInAClickHandlerShowsAMessageBoxAndTheNextClickWorks) {
    TestForm main("Main");
    int clicks = 0;
    bool reachedEnd = false;
    main.btOpen.OnClick = [&] {
        if (++clicks == 1) throw std::runtime_error("BAZE/TAKT.TXT: cannot open");
        reachedEnd = true;
    };
    App::CreateForm(main);
    main.Show();

    Driver::Click("Main", "btOpen");
    EXPECT_FALSE(reachedEnd);
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox"), std::vector<std::string>{"BAZE/TAKT.TXT: cannot open"});
    EXPECT_EQ(App::ActiveForm(), &main);

    Driver::Click("Main", "btOpen");
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(reachedEnd);
}

TEST_F(Forms, APostedCallRunsOnceTheOutermostHandlerHasReturnedAndBeforeTheNextInput) {
    TestForm main("Main"), a("A");
    App::CreateForm(main);
    main.Show();
    std::vector<std::string> log;
    // The handler posts, then runs a modal form whose own click handler also posts: neither call
    // runs under the handler, not even when the inner handler returns.
    main.btOpen.OnClick = [&] {
        App::Post([&] {
            log.push_back("first posted");
            App::Post([&] { log.push_back("posted by a posted call"); });
        });
        a.ShowModal();
        log.push_back("handler end");
    };
    a.btOpen.OnClick = [&] {
        App::Post([&] { log.push_back("second posted"); });
        log.push_back("inner handler");
    };
    main.btClose.OnClick = [&] { log.push_back("next click"); };
    Driver::OnModal("A", [] {
        Driver::Click("A", "btOpen");
        Driver::Click("A", "btOK");
    });

    Driver::Click("Main", "btOpen");
    Driver::Click("Main", "btClose");

    const std::vector<std::string> expected{"inner handler",           "handler end", "first posted", "second posted",
                                            "posted by a posted call", "next click"};
    EXPECT_EQ(log, expected);
}

TEST_F(Forms, APostedCallThatFailsIsShownAndTheOthersStillRun) {
    TestForm main("Main");
    App::CreateForm(main);
    main.Show();
    std::vector<std::string> log;
    main.btOpen.OnClick = [&] {
        App::Post([] { throw std::runtime_error("posted call failed"); });
        App::Post([&] { log.push_back("ran"); });
    };
    Driver::Click("Main", "btOpen");
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox"), std::vector<std::string>{"posted call failed"});
    EXPECT_EQ(log, std::vector<std::string>{"ran"});

    // Posted while no handler runs, a call waits for the loop's next pass.
    App::Post([&] { log.push_back("outside"); });
    EXPECT_EQ(log.size(), 1u);
    App::ProcessMessages();
    EXPECT_EQ(log.back(), "outside");
}

TEST_F(Forms, TerminateUnwindsEveryNestedLoop) {
    TestForm main("Main"), a("A"), b("B");
    std::vector<std::string> log;
    main.btOpen.OnClick = [&] {
        a.ShowModal();
        log.push_back("A returned");
    };
    a.btOpen.OnClick = [&] {
        b.ShowModal();
        log.push_back("B returned");
    };
    Driver::OnModal("A", [] { Driver::Click("A", "btOpen"); });
    Driver::OnModal("B", [] { App::Terminate(); });
    App::CreateForm(main);
    main.Show();
    Driver::Click("Main", "btOpen");
    const std::vector<std::string> expected{"B returned", "A returned"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(App::Terminated());
}

TEST_F(Forms, ConfirmationsAreAnsweredByScriptAndMessageBoxesByDefault) {
    TestForm main("Main");
    App::CreateForm(main);
    main.Show();
    Driver::OnModal("MessageBox", [] { Driver::Click("MessageBox", "btYes"); });
    EXPECT_TRUE(kit::Dialogs::Confirm("Are you sure you want to quit the game?"));
    Driver::OnModal("MessageBox", [] { Driver::Press(kit::keys::Escape); });
    EXPECT_FALSE(kit::Dialogs::Confirm("Clear the table?"));
    // Nothing scripted: a confirmation cannot guess the answer.
    EXPECT_THROW(kit::Dialogs::Confirm("Really?"), kit::DriverFailure);
    const std::vector<std::string> asked{"Are you sure you want to quit the game?", "Clear the table?", "Really?"};
    EXPECT_EQ(kit::Headless::RecordsOf("confirm"), asked);
}

TEST_F(Forms, TheMainFormIsTheFirstCreatedAndRunShowsIt) {
    TestForm menu("F2_MENI"), other("F0_KARA");
    App::CreateForm(menu);
    App::CreateForm(other);
    EXPECT_EQ(App::MainForm(), &menu);
    App::Run();
    EXPECT_TRUE(menu.Visible());
    EXPECT_FALSE(other.Visible());
    // The driver finds forms by instance or class name.
    EXPECT_EQ(&Driver::GetForm("TF2_MENI"), &menu);
    EXPECT_THROW(Driver::GetForm("TF9_NONE"), kit::DriverFailure);
    // The window's close request goes to the active form's close path.
    bool closing = false;
    menu.OnClose = [&](kit::CloseAction&) { closing = true; };
    Driver::CloseWindow();
    EXPECT_TRUE(closing);
    EXPECT_TRUE(App::Terminated());
}

TEST_F(Forms, AWaitOnProcessMessagesRunsQueuedActionsAndFailsWhenNothingIsQueued) {
    TestForm main("Main");
    App::CreateForm(main);
    main.Show();
    bool closed = false;
    main.btClose.OnClick = [&] { closed = true; };
    main.btOpen.OnClick = [&] {
        while (!closed) App::ProcessMessages();
    };
    Driver::Queue([] { Driver::Click("Main", "btClose"); });
    Driver::Click("Main", "btOpen");
    EXPECT_TRUE(closed);

    closed = false;
    EXPECT_THROW(Driver::Click("Main", "btOpen"), kit::DriverFailure);
}

// A form that counts its paints.
struct PaintCounter : TestForm {
    explicit PaintCounter(const std::string& name) : TestForm(name) {
        OnPaint = [this] { ++paints; };
    }
    int paints = 0;
};

TEST_F(Forms, AnIdleFormPresentsAHandfulOfTimesInTenSecondsAndTheLoopSleeps) {
    TestForm main("Main");
    // The loading screen's timer ticks on after the screen closed: a hidden form's ticks
    // change nothing shown.
    struct Hidden : TestForm {
        Hidden() : TestForm("Loading") {
            Timer1.Setup(this, "Timer1", 100, true);
            Timer1.OnTimer = [this] { ++ticks; };
        }
        kit::Timer Timer1;
        int ticks = 0;
    } loading;
    App::CreateForm(main);
    App::CreateForm(loading);
    App::Run();
    const std::int64_t presents = Driver::Presents();
    Driver::Run(10000);
    EXPECT_EQ(loading.ticks, 100);
    EXPECT_LE(Driver::Presents() - presents, 3);
    // It wakes for the hidden timer only: stop that, and ten more seconds wake it not at all.
    loading.Timer1.SetEnabled(false);
    const std::int64_t wakeups = Driver::Wakeups();
    Driver::Run(10000);
    EXPECT_EQ(Driver::Wakeups() - wakeups, 0);
    EXPECT_LE(Driver::Presents() - presents, 3);
    // Input shows at once.
    Driver::Click("Main", "btOpen");
    EXPECT_GT(Driver::Presents() - presents, 0);
}

// A shown screen's fast timer (the game screen's 10 ms one) whose handler draws nothing changes
// nothing on the screen: the loop composes nothing for it. What a timer draws, on the form or
// on a paint box, or a form it shows, is presented.
TEST_F(Forms, AShownFormsTimerThatDrawsNothingComposesNothing) {
    struct Busy : TestForm {
        Busy() : TestForm("Form1") {
            box.Setup(this, "box", 10, 50, 40, 40);
            tick.Setup(this, "tick", 10, true);
            tick.OnTimer = [this] {
                ++ticks;
                const auto shade = static_cast<std::uint8_t>(ticks % 256);
                if (draw == 1) Canvas().SetPixel(ticks % 100, 120, kit::Color{shade, 0, 0});
                if (draw == 2) box.Canvas().SetPixel(ticks % 40, 5, kit::Color{0, shade, 0});
                if (draw == 3 && ticks % 50 == 0) other->Show();
            };
        }
        kit::PaintBox box;
        kit::Timer tick;
        int ticks = 0, draw = 0;
        TestForm* other = nullptr;
    } game;
    TestForm other("Other");
    game.other = &other;
    App::CreateForm(game);
    App::CreateForm(other);
    App::Run();
    struct Case {
        const char* what;
        int draw;
        std::int64_t least, most;  // presents in one second of ticks
    } cases[] = {
        {"nothing drawn", 0, 0, 0},
        {"a pixel on the form", 1, 100, 100},
        {"a pixel on a paint box", 2, 100, 100},
        {"a form shown", 3, 2, 2},
    };
    for (const Case& c : cases) {
        game.draw = c.draw;
        other.Hide();
        game.BringToFront();
        App::ProcessMessages();
        const std::int64_t presents = Driver::Presents();
        Driver::Run(1000);
        EXPECT_GE(Driver::Presents() - presents, c.least) << c.what;
        EXPECT_LE(Driver::Presents() - presents, c.most) << c.what;
    }
}

TEST_F(Forms, AWaitingProcessMessagesSleepsUntilATimerOrAnEventAndStopsWhenTheFormCloses) {
    TimerForm main;
    bool fired = false;
    main.tm.SetInterval(500);
    main.tm.OnTimer = [&] { fired = true; };
    App::CreateForm(main);
    main.Show();

    // The fire-mode wait: it sleeps until the timer falls due, in one wake.
    const std::int64_t t0 = kit::Clock::NowMs();
    const std::int64_t w0 = Driver::Wakeups();
    int passes = 0;
    while (!fired) {
        App::ProcessMessages(App::WaitForEvent);
        ASSERT_LT(++passes, 10);
    }
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(Driver::Wakeups() - w0, 1);
    EXPECT_EQ(kit::Clock::NowMs() - t0, 500);

    // An event that closes the form ends the wait after that event.
    main.tm.SetEnabled(false);
    Driver::Queue([] { Driver::CloseWindow(); });
    passes = 0;
    while (main.Visible()) {
        App::ProcessMessages(App::WaitForEvent);
        ASSERT_LT(++passes, 10);
    }
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(App::Terminated());
    // Once terminated it returns at once: no time passes and nothing fails.
    const std::int64_t t1 = kit::Clock::NowMs();
    App::ProcessMessages(App::WaitForEvent);
    EXPECT_EQ(kit::Clock::NowMs(), t1);
}

TEST_F(Forms, AWaitingProcessMessagesWithNothingToWaitForFailsNamingTheFormStack) {
    TestForm main("Main");
    App::CreateForm(main);
    main.Show();
    try {
        App::ProcessMessages(App::WaitForEvent);
        FAIL() << "the wait did not fail";
    } catch (const kit::DriverFailure& e) {
        EXPECT_TRUE(Contains(e.what(), "Main")) << e.what();
    }
}

TEST_F(Forms, ShowNowPresentsWhatALongHandlerDrewWithoutErasingItFirst) {
    TestForm main("Main");
    PaintCounter loading("Loading");
    loading.Color = kit::colors::Black;
    App::CreateForm(main);
    main.Show();
    kit::Color seen{};
    int paintsSeen = -1;
    std::int64_t presented = 0;
    main.btOpen.OnClick = [&] {
        loading.Show();  // its first paint is still to come
        kit::Canvas& c = loading.Canvas();
        c.brush.color = kit::Color{255, 255, 0};
        c.FillRect(kit::Rect{10, 50, 110, 70});  // "LOADING"
        const std::int64_t before = App::PresentCount();
        App::ShowNow();
        presented = App::PresentCount() - before;
        paintsSeen = loading.paints;
        seen = App::Screen().GetPixel(loading.Left + 60, loading.Top + 60);
        BusyWait(2000);  // the long part of the handler
    };
    Driver::Click("Main", "btOpen");
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(paintsSeen, 0);
    EXPECT_EQ(seen, (kit::Color{255, 255, 0}));
    EXPECT_EQ(loading.paints, 1);  // the loop paints it after the handler, as usual
}

TEST_F(Forms, TheCloseRequestReachesTheActiveFormAsAltF4WithBothKeysHeld) {
    TestForm menu("F2_MENI"), game("Form1");
    App::CreateForm(menu);
    App::CreateForm(game);
    App::Run();
    game.Show();
    menu.Hide();  // the menu hides during a mission
    std::vector<std::string> keysSeen;
    game.KeyPreview = true;
    game.OnKeyDown = [&](int& key, kit::ShiftState shift) {
        keysSeen.push_back(std::to_string(key) + (shift == kit::ssAlt ? " alt" : "") +
                           (App::IsKeyHeld(kit::keys::F4) ? " F4 held" : "") +
                           (App::IsKeyHeld(kit::keys::Alt) ? " Alt held" : ""));
    };
    Driver::CloseWindow();
    EXPECT_EQ(keysSeen, std::vector<std::string>{"115 alt F4 held Alt held"});
    EXPECT_FALSE(App::IsKeyHeld(kit::keys::F4));
    EXPECT_FALSE(App::IsKeyHeld(kit::keys::Alt));
    // The game screen closed and nothing was left shown: the program ends, no black window.
    EXPECT_FALSE(game.Visible());
    EXPECT_TRUE(App::Terminated());
}

TEST_F(Forms, AFormThatTakesAltF4AnswersTheCloseRequestAlsoFromUnderItsModalDialogs) {
    TestForm menu("F2_MENI"), game("Form1"), dlg("Dlg");
    App::CreateForm(menu);
    App::CreateForm(game);
    App::Run();
    game.Show();
    int menuCloses = 0;
    menu.OnClose = [&](kit::CloseAction&) { ++menuCloses; };
    // The game screen's own Alt+F4 rule: it asks the key state, closes itself and the menu.
    game.KeyPreview = true;
    game.OnKeyDown = [&](int& key, kit::ShiftState shift) {
        if (App::IsKeyHeld(kit::keys::F4) && shift == kit::ssAlt) {
            key = 0;
            game.Close();
            menu.Close();
        }
    };
    // A dialog over it does not answer the request: the game screen below does.
    game.btOpen.OnClick = [&] { dlg.ShowModal(); };
    Driver::OnModal("Dlg", [] { Driver::CloseWindow(); });
    Driver::Click("Form1", "btOpen");
    EXPECT_FALSE(dlg.Visible());
    EXPECT_FALSE(game.Visible());
    EXPECT_EQ(menuCloses, 1);
    EXPECT_TRUE(App::Terminated());

    // Alt+F4 pressed as keys holds Alt while it goes down.
    bool altHeld = false;
    menu.OnKeyDown = [&](int&, kit::ShiftState) { altHeld = App::IsKeyHeld(kit::keys::Alt); };
    menu.Show();
    Driver::Press(kit::keys::F4, kit::ssAlt);
    EXPECT_TRUE(altHeld);
    EXPECT_FALSE(App::IsKeyHeld(kit::keys::Alt));
}

// Where the player asks to leave (the window's close button, or Alt+F4 typed with no window
// manager to take it), with the main form hidden or shown: nobody answers, so the program ends
// through the main form's close path; a form that previews keys and takes Alt+F4 answers it from
// anywhere under the forms above it, once, even when a second request comes meanwhile.
TEST_F(Forms, TheCloseRequestOrAltF4EndsTheProgramUnlessAFormAnswersIt) {
    enum Setting { MenuAlone, DialogOverBackdrop, ModelessOverBackdrop, BoxOverDialogOverGame, AgainDuringTheAnswer };
    struct Case {
        const char* what;
        Setting setting;
        bool typed;  // Alt+F4 as keys, else the window's close request
        int menuCloses, answers;
    } cases[] = {
        {"the menu alone", MenuAlone, false, 1, 0},
        {"the menu alone, typed", MenuAlone, true, 1, 0},
        {"a dialog over the backdrop", DialogOverBackdrop, false, 1, 0},
        {"a dialog over the backdrop, typed", DialogOverBackdrop, true, 1, 0},
        {"a modeless form over the backdrop", ModelessOverBackdrop, false, 1, 0},
        {"a modeless form over the backdrop, typed", ModelessOverBackdrop, true, 1, 0},
        {"a box over a dialog over the game", BoxOverDialogOverGame, false, 1, 1},
        {"a box over a dialog over the game, typed", BoxOverDialogOverGame, true, 1, 1},
        {"a second request while the game answers", AgainDuringTheAnswer, false, 2, 1},
    };
    for (const Case& c : cases) {
        kit::Headless::Start(800, 600);
        TestForm menu("F2_MENI"), game("Form1"), backdrop("Backdrop"), dlg("Dlg"), text("Text");
        backdrop.StayAtBottom = true;
        for (TestForm* f : {&menu, &game, &backdrop, &dlg, &text}) App::CreateForm(*f);
        App::Run();
        int menuCloses = 0, answers = 0;
        menu.OnClose = [&](kit::CloseAction&) { ++menuCloses; };
        game.KeyPreview = true;
        game.OnKeyDown = [&](int& key, kit::ShiftState shift) {
            if (key != kit::keys::F4 || shift != kit::ssAlt || !App::IsKeyHeld(kit::keys::F4)) return;
            key = 0;
            ++answers;
            if (c.setting == AgainDuringTheAnswer) {
                Driver::OnModal("MessageBox", [] { Driver::CloseWindow(); });
            }
            kit::Dialogs::MessageBox("GAME OVER");
            game.Close();
            menu.Close();
        };
        const auto leave = [&] {
            if (c.typed)
                Driver::Press(kit::keys::F4, kit::ssAlt);
            else
                Driver::CloseWindow();
        };
        switch (c.setting) {
            case MenuAlone: leave(); break;
            case DialogOverBackdrop:
                menu.Hide();
                backdrop.Show();
                Driver::OnModal("Dlg", leave);
                dlg.ShowModal();
                break;
            case ModelessOverBackdrop:
                menu.Hide();
                backdrop.Show();
                text.Show();
                leave();
                break;
            case BoxOverDialogOverGame:
            case AgainDuringTheAnswer:
                menu.Hide();
                game.Show();
                dlg.btOpen.OnClick = [] { kit::Dialogs::MessageBox("a picture is missing"); };
                Driver::OnModal("Dlg", [&] {
                    Driver::OnModal("MessageBox", leave);
                    Driver::Click("Dlg", "btOpen");
                });
                dlg.ShowModal();
                break;
        }
        EXPECT_TRUE(App::Terminated()) << c.what << ": " << App::FormStack();
        EXPECT_EQ(menuCloses, c.menuCloses) << c.what;
        EXPECT_EQ(answers, c.answers) << c.what;
        EXPECT_FALSE(dlg.Visible()) << c.what;
        EXPECT_EQ(Driver::PendingAnswers(), "") << c.what;
    }
}

}  // namespace
