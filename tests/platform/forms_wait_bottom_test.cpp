// The wait that keeps the loop running, forms kept at the bottom of the stack, and sizes a
// headless display refuses.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/app_internal.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/driver.h"
#include "platform/form.h"
#include "platform/headless.h"
#include "platform/timer.h"

namespace {

using kit::App;
using kit::Driver;

class WaitAndBottom : public ::testing::Test {
protected:
    void SetUp() override { kit::Headless::Start(1024, 768); }
    void TearDown() override { kit::Headless::Stop(); }
};

TEST_F(WaitAndBottom, AWaitRunsTimersAndQueuedInputAndEndsAfterItsTime) {
    kit::Form main("Main");
    App::CreateForm(main);
    main.Show();
    kit::Timer tick;
    int ticks = 0;
    tick.Setup(&main, "tick", 100, true);
    tick.OnTimer = [&] { ++ticks; };
    bool clicked = false;
    main.OnClick = [&] { clicked = true; };
    Driver::Queue([] { Driver::ClickAt(500, 400); });
    const std::int64_t t0 = kit::Clock::NowMs();
    EXPECT_TRUE(App::WaitMs(1000));
    EXPECT_EQ(kit::Clock::NowMs() - t0, 1000);
    EXPECT_EQ(ticks, 10);
    EXPECT_TRUE(clicked);  // unlike a busy wait, input is handled meanwhile
}

TEST_F(WaitAndBottom, AWaitEndsAtOnceWhenTheProgramEndsOrTheModalFormIsClosed) {
    kit::Form main("Main"), splash("Splash");
    App::CreateForm(main);
    App::CreateForm(splash);
    main.Show();
    std::vector<bool> waits;
    std::int64_t cutAt = -1;
    splash.OnActivate = [&] {
        Driver::Queue([&] { splash.Close(); });
        const std::int64_t t0 = kit::Clock::NowMs();
        waits.push_back(App::WaitMs(2500));
        cutAt = kit::Clock::NowMs() - t0;
    };
    splash.ShowModal();
    ASSERT_EQ(waits, (std::vector<bool>{false}));
    EXPECT_LT(cutAt, 2500);
    EXPECT_FALSE(splash.Visible());  // the modal loop closed it after the handler
    EXPECT_TRUE(main.Visible());

    Driver::Queue([] { App::Terminate(); });
    EXPECT_FALSE(App::WaitMs(2500));
    EXPECT_FALSE(App::WaitMs(10));  // terminated: no wait at all
}

TEST_F(WaitAndBottom, ABottomFormStaysBelowAndAClickOnItReachesNothing) {
    kit::Form backdrop("Backdrop"), text("Text");
    backdrop.SetBounds(0, 0, 1024, 768);
    backdrop.StayAtBottom = true;
    text.SetBounds(300, 200, 300, 200);
    App::CreateForm(backdrop);
    App::CreateForm(text);
    int backdropClicks = 0;
    backdrop.OnMouseDown = [&](kit::MouseButton, kit::ShiftState, int, int) { ++backdropClicks; };
    text.Show();
    backdrop.Show();  // shown after the text, it still lies below it
    EXPECT_EQ(App::VisibleForms(), (std::vector<kit::Form*>{&backdrop, &text}));
    EXPECT_EQ(App::ActiveForm(), &text);

    Driver::ClickAt(50, 50);  // on the backdrop, beside the text
    backdrop.BringToFront();
    backdrop.Show();
    EXPECT_EQ(backdropClicks, 0);
    EXPECT_EQ(App::VisibleForms(), (std::vector<kit::Form*>{&backdrop, &text}));
    EXPECT_EQ(App::ActiveForm(), &text);

    bool textClicked = false;
    text.OnClick = [&] { textClicked = true; };
    Driver::ClickAt(400, 300);
    EXPECT_TRUE(textClicked);

    // Alone on the screen it is the active form, and a form shown later comes above it.
    text.Hide();
    EXPECT_EQ(App::ActiveForm(), &backdrop);
    kit::Form next("Next");
    App::CreateForm(next);
    next.Show();
    EXPECT_EQ(App::VisibleForms(), (std::vector<kit::Form*>{&backdrop, &next}));
}

TEST_F(WaitAndBottom, AHeadlessDisplayRefusesTheSizesItIsToldToButNeverTheDesktop) {
    kit::Display::SetHeadlessRefused({{1366, 768}, {1024, 768}});
    EXPECT_FALSE(kit::Display::SetLogicalSize(1366, 768));
    EXPECT_TRUE(kit::Display::SetLogicalSize(1280, 768));
    EXPECT_TRUE(kit::Display::SetLogicalSize(1024, 768));  // the desktop's own size
    kit::Headless::Start(1920, 1080);                      // a fresh start forgets the list
    EXPECT_TRUE(kit::Display::SetLogicalSize(1366, 768));
}

// On the real backend (the dummy video driver) the window system's quit event reaches the wait.
class RealWait : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Headless::SetActive(false);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void TearDown() override { kit::App::Shutdown(); }
};

TEST_F(RealWait, TheWindowsQuitEventCutsTheWaitOfAModalFormShort) {
    kit::Form main("Main"), splash("Splash");
    App::CreateForm(main);
    App::CreateForm(splash);
    main.Show();
    bool whole = true;
    std::int64_t took = -1;
    splash.OnActivate = [&] {
        kit::detail::window::PostQuit();
        const std::int64_t t0 = kit::Clock::NowMs();
        whole = App::WaitMs(5000);
        took = kit::Clock::NowMs() - t0;
    };
    splash.ShowModal();
    EXPECT_FALSE(whole);
    EXPECT_GE(took, 0);
    EXPECT_LT(took, 2000);
    EXPECT_FALSE(splash.Visible());
}

}  // namespace
