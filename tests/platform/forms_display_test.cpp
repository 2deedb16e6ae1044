// Display modes headless, and the real SDL backend (on the dummy video driver, and under
// virtual X servers of several desktop sizes): display switches, the window's close request,
// its title and the idle loop.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/app_internal.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/form.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "platform/timer.h"

namespace {

// The sizes the naval program's display modes may ask for, and desktops it meets.
const std::vector<kit::ScreenSize> kTableSizes = {{1680, 1050}, {1600, 1200}, {1600, 900},  {1400, 1050}, {1366, 768},
                                                  {1360, 768},  {1280, 768},  {1280, 720},  {1280, 1024}, {1280, 960},
                                                  {1152, 864},  {1024, 768},  {1280, 600},  {1024, 600},  {800, 600},
                                                  {1280, 800},  {1440, 900},  {1920, 1200}, {1920, 1080}, {2560, 1440},
                                                  {3840, 2160}, {2560, 1080}, {1920, 1200}, {3440, 1440}, {1536, 864}};
const std::vector<kit::ScreenSize> kDesktops = {{800, 600},   {1024, 768},  {1366, 768},
                                                {1920, 1080}, {2560, 1440}, {3840, 2160}};

TEST(DisplayModes, EveryTableSizeIsAcceptedOnEveryDesktopWhichStaysAsItWas) {
    for (const kit::ScreenSize& desktop : kDesktops) {
        SCOPED_TRACE(std::to_string(desktop.width) + "x" + std::to_string(desktop.height));
        kit::Headless::Start(desktop.width, desktop.height);
        kit::Form screen("Form1");
        screen.WindowState = kit::WindowState::Maximized;
        kit::App::CreateForm(screen);
        screen.Show();
        EXPECT_EQ(kit::Display::DesktopCaps(), (kit::ScreenCaps{desktop.width, desktop.height, 1, 32, 60}));
        for (const kit::ScreenSize& size : kTableSizes) {
            ASSERT_TRUE(kit::Display::SetLogicalSize(size.width, size.height)) << size.width << "x" << size.height;
            EXPECT_EQ(kit::Display::CurrentSize(), size);
            EXPECT_EQ(screen.Width, size.width);
            EXPECT_EQ(screen.Height, size.height);
            EXPECT_EQ(kit::Display::DesktopSize(), desktop);
        }
        // Sizes no screen could mean are refused and change nothing.
        for (const kit::ScreenSize& odd : {kit::ScreenSize{100, 77}, kit::ScreenSize{20000, 600}}) {
            EXPECT_FALSE(kit::Display::SetLogicalSize(odd.width, odd.height));
            EXPECT_EQ(kit::Display::CurrentSize(), kTableSizes.back());
        }
        kit::Display::RestoreDesktop();
        EXPECT_EQ(kit::Display::CurrentSize(), desktop);
        kit::Headless::Stop();
    }
}

class RealDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Headless::SetActive(false);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    void TearDown() override { kit::App::Shutdown(); }
};

TEST_F(RealDisplay, ASwitchToAListedModeGivesThatLogicalScreenAndSwitchingBackRestoresTheDesktop) {
    const kit::ScreenSize desktop = kit::Display::DesktopSize();
    const auto modes = kit::Display::Modes();
    ASSERT_FALSE(modes.empty());
    EXPECT_TRUE(std::any_of(modes.begin(), modes.end(), [&](const kit::DisplayModeInfo& m) {
        return m.width == desktop.width && m.height == desktop.height;
    }));

    kit::Form screen("Form1");
    screen.WindowState = kit::WindowState::Maximized;
    kit::App::CreateForm(screen);
    screen.Show();
    EXPECT_EQ(kit::Display::CurrentSize(), desktop);
    EXPECT_EQ(screen.Width, desktop.width);

    for (const auto& m : modes) {
        ASSERT_TRUE(kit::Display::SetLogicalSize(m.width, m.height));
        EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{m.width, m.height}));
        EXPECT_EQ(kit::App::Screen().Width(), m.width);
        EXPECT_EQ(screen.Height, m.height);
    }
    // A size the desktop does not list is refused and changes nothing.
    EXPECT_FALSE(kit::Display::SetLogicalSize(desktop.width + 1, 77));
    kit::Display::ForceLogicalSize(800, 600);
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{800, 600}));
    EXPECT_EQ(screen.Width, 800);
    EXPECT_TRUE(kit::Display::Switched());

    kit::Display::RestoreDesktop();
    EXPECT_EQ(kit::Display::CurrentSize(), desktop);
    EXPECT_EQ(kit::App::Screen().Height(), desktop.height);
    EXPECT_EQ(screen.Width, desktop.width);
    EXPECT_FALSE(kit::Display::Switched());
    // The monitor's own mode is left as it was.
    EXPECT_EQ(kit::Display::DesktopSize(), desktop);
}

TEST_F(RealDisplay, TheWindowsCloseRequestGoesToTheActiveFormsClosePath) {
    kit::Form menu("F2_MENI");
    bool asked = false;
    menu.OnClose = [&](kit::CloseAction&) { asked = true; };
    kit::App::CreateForm(menu);
    menu.Show();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    kit::App::ProcessMessages();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(kit::App::Terminated());
    kit::App::Run();  // terminated: returns without waiting
}

// A logical screen painted in halves, red and blue, framed in white, with its size in yellow.
struct Halves : kit::Form {
    Halves() : kit::Form("Form1") {
        WindowState = kit::WindowState::Maximized;
        OnPaint = [this] {
            kit::Canvas& c = Canvas();
            c.brush.color = kit::Color{255, 255, 255};
            c.FillRect(kit::Rect{0, 0, Width, Height});
            c.brush.color = kit::Color{200, 0, 0};
            c.FillRect(kit::Rect{8, 8, Width / 2, Height - 8});
            c.brush.color = kit::Color{0, 0, 200};
            c.FillRect(kit::Rect{Width / 2, 8, Width - 8, Height - 8});
            c.font.size = 24;
            c.font.color = kit::Color{255, 255, 0};
            c.brush.style = kit::BrushStyle::Clear;
            c.TextOut(40, 40, std::to_string(Width) + " x " + std::to_string(Height));
            c.brush.style = kit::BrushStyle::Solid;
        };
    }
};

TEST_F(RealDisplay, EveryTableSizeShowsScaledToTheWholeScreenAndTheMonitorKeepsItsMode) {
    SDL_DisplayMode before{};
    const kit::ScreenSize desktop = kit::Display::DesktopSize();
    if (const char* expected = std::getenv("KIT_EXPECT_DESKTOP")) {
        // Under a virtual X server of that size.
        EXPECT_EQ(std::to_string(desktop.width) + "x" + std::to_string(desktop.height), expected);
    }
    const kit::ScreenCaps caps = kit::Display::DesktopCaps();
    EXPECT_EQ(caps.width, desktop.width);
    EXPECT_EQ(caps.colours, 1u << (caps.bitsPerPixel % 32));
    EXPECT_GE(caps.bitsPerPixel, 24);
    EXPECT_GE(caps.refreshRate, 0);

    Halves screen;
    kit::App::CreateForm(screen);
    screen.Show();
    ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &before), 0);
    for (const kit::ScreenSize& size : kTableSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        ASSERT_TRUE(kit::Display::SetLogicalSize(size.width, size.height));
        kit::App::Present();
        const kit::Bitmap shown = kit::detail::window::CaptureWindow();
        ASSERT_FALSE(shown.Empty());
        // The whole real screen shows the logical one: the halves sit at the quarters.
        EXPECT_EQ(shown.Width(), desktop.width);
        EXPECT_EQ(shown.Height(), desktop.height);
        const int w = shown.Width(), h = shown.Height();
        // Scaled with the aspect kept, the logical screen lies centred; its halves straddle the
        // middle whatever the bars beside or above it.
        EXPECT_EQ(shown.GetPixel(w / 2 - w / 16, h / 2), (kit::Color{200, 0, 0}));
        EXPECT_EQ(shown.GetPixel(w / 2 + w / 16, h / 2), (kit::Color{0, 0, 200}));
        SDL_DisplayMode now{};
        ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &now), 0);
        EXPECT_EQ(now.w, before.w);
        EXPECT_EQ(now.h, before.h);
        if (size == kit::ScreenSize{1024, 768} || size == kit::ScreenSize{3440, 1440}) {
            const std::string name = std::string(ENGINE_SHOTS_DIR) + "/display_" + std::to_string(desktop.width) + "x" +
                                     std::to_string(desktop.height) + "_shows_" + std::to_string(size.width) + "x" +
                                     std::to_string(size.height) + ".png";
            kit::SavePng(shown, name);
        }
    }
    kit::Display::RestoreDesktop();
    EXPECT_EQ(kit::Display::CurrentSize(), desktop);
}

TEST_F(RealDisplay, AltF4TypedOnTheKeyboardGoesToTheFormAndThenClosesUnlessTaken) {
    kit::Form menu("F2_MENI");
    int taken = 0;
    menu.OnKeyDown = [&](int& key, kit::ShiftState shift) {
        if (key == kit::keys::F4 && shift == kit::ssAlt && taken++ == 0) key = 0;  // the first time only
    };
    kit::App::CreateForm(menu);
    menu.Show();
    kit::App::ProcessMessages();
    auto typeAltF4 = [] {
        SDL_SetModState(KMOD_LALT);
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F4;
        e.key.keysym.scancode = SDL_SCANCODE_F4;
        e.key.keysym.mod = KMOD_LALT;
        SDL_PushEvent(&e);
        kit::App::ProcessMessages();
        SDL_SetModState(KMOD_NONE);
    };
    typeAltF4();
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(menu.Visible());
    EXPECT_FALSE(kit::App::Terminated());
    typeAltF4();
    EXPECT_EQ(taken, 2);
    EXPECT_TRUE(kit::App::Terminated());
}

TEST_F(RealDisplay, TheWindowCarriesTheProgramsName) {
    kit::Form menu("F2_MENI");
    kit::App::CreateForm(menu);
    EXPECT_EQ(kit::detail::window::Title(), "tests_platform");  // the program's file name
    kit::App::SetTitle("marvesh");
    EXPECT_EQ(kit::detail::window::Title(), "marvesh");
}

TEST_F(RealDisplay, AnIdleLoopSleepsAndPresentsNothingUntilSomethingChanges) {
    kit::Form menu("F2_MENI");
    kit::App::CreateForm(menu);
    menu.Show();
    kit::App::ProcessMessages();  // the window's own first events (shown, exposed) are done
    kit::Timer tm;
    bool fired = false;
    tm.Setup(&menu, "tm", 300, true);
    tm.OnTimer = [&] { fired = true; };
    const std::int64_t presents = kit::App::PresentCount();
    const std::int64_t t0 = kit::Clock::NowMs();
    const std::clock_t cpu0 = std::clock();
    while (!fired) kit::App::ProcessMessages(kit::App::WaitForEvent);
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
    EXPECT_GE(kit::Clock::NowMs() - t0, 300);
    EXPECT_EQ(kit::App::PresentCount(), presents);  // the timer drew nothing
    EXPECT_LT(cpuMs, 150.0);                        // the wait slept
}

}  // namespace
