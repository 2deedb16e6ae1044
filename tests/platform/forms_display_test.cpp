// The real SDL backend on the dummy video driver: display modes and the window's close request.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/app.h"
#include "platform/display.h"
#include "platform/form.h"
#include "platform/headless.h"

namespace {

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

}  // namespace
