// The loading screen through the driver as the menu's first activation shows it, over the built
// naval data tree: the display switch and its fall-back and failure, the sprite sheets loaded
// once while the bar advances, the wait and the close, and a quit at any of its waits. Also the
// backdrop behind a modeless form.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/data_path.h"
#include "platform/display.h"
#include "platform/driver.h"
#include "platform/form.h"
#include "platform/headless.h"
#include "screens/backdrop.h"
#include "screens/briefing.h"
#include "screens/buy_screen.h"
#include "screens/fleet_screen.h"
#include "screens/headquarters.h"
#include "screens/level_nation_text.h"
#include "screens/loading_screen.h"
#include "screens/main_menu.h"
#include "screens/mission_end.h"
#include "screens/mission_picture.h"
#include "screens/options.h"
#include "screens/scenario_selection.h"
#include "screens/score_mail.h"
#include "screens/score_tables.h"
#include "screens/startup.h"
#include "screens/technology.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/sprite_sheets.h"
#include "tests/support/data_tree.h"
#include "tests/support/display_sizes.h"
#include "tests/support/naval_forms.h"
#include "tests/support/shots.h"
#include "tests/support/state_scope.h"
#include "tools/naval_sprite_setup.h"

namespace {

using kit::App;
using kit::Driver;

const std::string DataTree = std::string(ENGINE_DATA_DIR) + "/marvesh";

class LoadingScreen : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT({"BMP/MENI2/sareni1920.JPG"});
        ForgetNavalForms();  // forms of earlier tests are gone
        root_ = kit::DataPath::Root();
        ResetStartUpForTests();
        StartUpMarvesh();
        PrepareNavalSpriteLoad(DataTree);
    }
    void TearDown() override {
        SpriteLoadProgress = nullptr;
        kit::Headless::Stop();
        ForgetNavalForms();
        SpritesLoaded = 0;
        MenuLayoutDone = 0;
        BackdropShown = 0;
        ResetStartUpForTests();
        if (!root_.empty()) kit::DataPath::SetRoot(root_);
    }

    // The program's forms that the loading screen touches, on a desktop of this size, with the
    // menu's create handler's lookup made.
    void StartOn(int w, int h) {
        kit::Headless::Start(w, h);
        DetectResolution(0, EditionIndex);
        App::CreateForm(F2_MENI);
        App::CreateForm(F0_KARA);
        App::CreateForm(Form1);
        App::CreateForm(f_zavesa);
        // The tests run the menu's first activation themselves, as far as the loading screen goes.
        F2_MENI->OnActivate = nullptr;
        F2_MENI->OnPaint = nullptr;
        F2_MENI->Show();
    }
    // The menu's first activation, as far as the loading screen goes.
    void ShowSplash() {
        SizeFormToScreen(*F0_KARA, DisplayMode.WantedWidth, DisplayMode.WantedHeight);
        SizeAllForms();
        F0_KARA->ShowModal();
    }
    // The bar's position at each progress step.
    void RecordSteps() {
        SpriteLoadProgress = [this](int) { positions_.push_back(F0_KARA->ProgressBar1.Position); };
    }
    kit::Bitmap ScreenArea(int x, int y, int w, int h) {
        kit::Bitmap area(w, h);
        area.GetCanvas().CopyRect({0, 0, w, h}, App::Screen(), {x, y, x + w, y + h});
        return area;
    }
    static int CountPixels(const kit::Bitmap& b, kit::Color c) {
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) n += b.GetPixel(x, y) == c;
        return n;
    }

    std::vector<int> positions_;
    std::string root_;
    StateScope keep;
};

TEST_F(LoadingScreen, OnASupportedScreenItLoadsTheSheetsOnceInSixteenStepsWaitsAndCloses) {
    StartOn(1920, 1080);
    RecordSteps();
    bool shot = false;
    // The screen as the player sees it during the wait after loading.
    auto hook = SpriteLoadProgress;
    SpriteLoadProgress = [&, hook](int step) {
        hook(step);
        if (step == SpriteLoadSteps)
            Driver::Queue([&] {
                SaveShot(App::Screen(), "loading_screen_1920x1080.png");
                shot = true;
            });
    };
    const std::int64_t t0 = kit::Clock::NowMs();
    ShowSplash();

    EXPECT_FALSE(F0_KARA->Visible());
    EXPECT_TRUE(shot);
    EXPECT_FALSE(App::Terminated());
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{1920, 1080}));  // no switch needed
    EXPECT_EQ(DisplayMode.ModeChanged, 0);
    EXPECT_EQ(SpritesLoaded, 1);
    EXPECT_EQ(SymbolImages.Count(), 30);
    EXPECT_EQ(SpriteLoadStep, SpriteLoadSteps);
    // Sixteen steps carry the bar of 1..18 from its start to its end.
    ASSERT_EQ(positions_.size(), 16u);
    EXPECT_GT(positions_.front(), 1);
    for (std::size_t i = 1; i < positions_.size(); ++i) EXPECT_GT(positions_[i], positions_[i - 1]);
    EXPECT_EQ(positions_.back(), 18);
    EXPECT_GE(kit::Clock::NowMs() - t0, SplashHoldMs);
    // The game screen and the backdrop take the wanted size (FitScreenToResolution).
    EXPECT_EQ(Form1->Width, 1920);
    EXPECT_EQ(Form1->Height, 1080);
    EXPECT_EQ(f_zavesa->Width, 1920);
    EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty());

    // Its timer does nothing more: the sheets are not loaded again.
    Driver::Run(5000);
    EXPECT_EQ(positions_.size(), 16u);
}

TEST_F(LoadingScreen, TheTitlesFollowTheEditionAndTheTitleOffset) {
    StartOn(1366, 768);
    TF0_KARA& k = *F0_KARA;
    EXPECT_TRUE(k.Edition2Titles.Title.Visible);
    EXPECT_TRUE(k.Edition2Titles.Subtitle.Visible);
    EXPECT_FALSE(k.Edition0Titles.Title.Visible);
    EXPECT_FALSE(k.Edition1Titles.Title.Visible);
    EXPECT_FALSE(k.RetailTitles.Title.Visible);
    EXPECT_FALSE(k.CarrierTitles.Title.Visible);
    EXPECT_EQ(k.ProgressBar1.Top, 768 - 110);
    EXPECT_EQ(k.lBLOAD.Top, 768 - 92);
    EXPECT_EQ(k.ProgressBar1.Left, (1366 - 281) / 2);
    // Each set moves right by the entry's title offset (edition 2 on 1366 x 768: 270).
    const int shifted2 = k.Edition2Titles.Title.Left, shifted1 = k.Edition1Titles.Title.Left;
    DisplayMode.TitleOffset = 0;
    k.LayoutSplashTitles(2);
    EXPECT_EQ(k.Edition2Titles.Title.Left, shifted2 - 270);
    k.LayoutSplashTitles(1);
    EXPECT_TRUE(k.Edition1Titles.Title.Visible);
    EXPECT_FALSE(k.Edition2Titles.Title.Visible);
    EXPECT_EQ(k.Edition1Titles.Title.Left, shifted1 - 270);
    GlobalConfig.RetailTitleSet[2] = 1;
    k.LayoutSplashTitles(2);
    EXPECT_TRUE(k.RetailTitles.Title.Visible);
    EXPECT_FALSE(k.Edition2Titles.Title.Visible);
    // The titles sit under the emblem, which is drawn from y 109.
    EXPECT_GT(k.Edition2Titles.Title.Top, 109 + 180 - 1);
}

TEST_F(LoadingScreen, ANeededSwitchIsAnnouncedMadeAndSizesTheGameScreen) {
    StartOn(1920, 1200);
    ASSERT_EQ(DisplayMode.ModeChanged, 1);
    int noticeInk = -1, noticeGround = -1;
    Driver::Queue([&] {  // during the wait before the switch, on the form centred on the desktop
        const kit::Bitmap area = ScreenArea(F0_KARA->Left + 10, F0_KARA->Top + 15, 300, 14);
        noticeInk = CountPixels(area, kit::colors::Black);
        noticeGround = CountPixels(area, kit::colors::BtnFace);
    });
    ShowSplash();
    EXPECT_GT(noticeInk, 100);
    EXPECT_GT(noticeGround, 1000);
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{1600, 900}));
    EXPECT_EQ(kit::Display::DesktopSize(), (kit::ScreenSize{1920, 1200}));
    EXPECT_EQ(DisplayMode.ModeChanged, 1);
    EXPECT_EQ(Form1->Width, 1600);
    EXPECT_EQ(Form1->Height, 900);
    EXPECT_EQ(Form1->Left, 0);
    EXPECT_EQ(SpritesLoaded, 1);
    // Every way out restores the start-up size.
    RestoreStartDisplayMode();
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{1920, 1200}));
}

TEST_F(LoadingScreen, NoNoticeIsDrawnWhenNoSwitchIsNeeded) {
    StartOn(1024, 768);
    int noticeGround = -1;
    SpriteLoadProgress = [&](int step) {
        if (step == SpriteLoadSteps)
            Driver::Queue([&] { noticeGround = CountPixels(ScreenArea(10, 15, 300, 14), kit::colors::BtnFace); });
    };
    ShowSplash();
    EXPECT_EQ(noticeGround, 0);  // the picture lies there
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{1024, 768}));
}

TEST_F(LoadingScreen, ARefusedSwitchFallsBackTo1280x768AndLaysTheScreenOutForIt) {
    StartOn(1920, 1200);
    kit::Display::SetHeadlessRefused({{1600, 900}});
    ShowSplash();
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{1280, 768}));
    EXPECT_EQ(DisplayMode.Slot, 7);
    EXPECT_EQ(DisplayMode.WantedWidth, 1280);
    EXPECT_EQ(DisplayMode.ModeChanged, 1);
    EXPECT_EQ(F0_KARA->ProgressBar1.Top, 768 - 110);  // the bar stays on the smaller screen
    EXPECT_EQ(Form1->Width, 1280);
    EXPECT_EQ(Form1->Height, 768);
    EXPECT_EQ(SpritesLoaded, 1);
    EXPECT_FALSE(App::Terminated());
}

TEST_F(LoadingScreen, TwoRefusedSwitchesTellThePlayerAndEndTheProgramWithoutLoading) {
    StartOn(1920, 1200);
    kit::Display::SetHeadlessRefused({{1600, 900}, {1280, 768}});
    ShowSplash();
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox"),
              (std::vector<std::string>{" AUTOMATIC CHANGE FAILED!\rYOU MUST MANUALLY CHANGE\r    SCREEN RESOLUTION "
                                        "TO\r 1280x768\r AND START PROGRAM AGAIN"}));
    EXPECT_TRUE(App::Terminated());
    EXPECT_FALSE(F0_KARA->Visible());
    EXPECT_EQ(SpritesLoaded, 0);
    EXPECT_EQ(SpriteLoadStep, 0);
    EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{1920, 1200}));
}

TEST_F(LoadingScreen, AQuitDuringAnyWaitEndsTheProgramRestoringTheDisplayAndLoadingNoMore) {
    struct Case {
        const char* wait;
        int w, h;
    } cases[] = {
        {"before the switch", 1920, 1200},
        {"after the switch", 1920, 1200},
        {"after loading", 1920, 1200},
        {"before the timer", 1024, 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        const std::string wait = c.wait;
        StartOn(c.w, c.h);
        SpritesLoaded = 0;
        int steps = 0;
        SpriteLoadProgress = [&](int step) {
            ++steps;
            if (wait == "after loading" && step == SpriteLoadSteps) Driver::Queue([] { Driver::CloseWindow(); });
        };
        std::function<void()> closeOnceSwitched = [&closeOnceSwitched] {
            if (kit::Display::Switched())
                Driver::CloseWindow();
            else
                Driver::Queue(closeOnceSwitched);
        };
        if (wait == "before the switch" || wait == "before the timer")
            Driver::Queue([] { Driver::CloseWindow(); });
        else if (wait == "after the switch")
            Driver::Queue(closeOnceSwitched);
        ShowSplash();
        EXPECT_TRUE(App::Terminated());
        EXPECT_FALSE(F0_KARA->Visible());
        EXPECT_EQ(kit::Display::CurrentSize(), (kit::ScreenSize{c.w, c.h}));
        EXPECT_EQ(steps, wait == "after loading" ? 16 : 0);
        EXPECT_EQ(SpritesLoaded, wait == "after loading" ? 1 : 0);
        EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
        // Nothing runs on: the loop lets time pass without loading again.
        Driver::Run(5000);
        EXPECT_EQ(steps, wait == "after loading" ? 16 : 0);
        SpriteLoadProgress = nullptr;
        kit::Headless::Stop();
        ForgetNavalForms();
    }
}

// A modeless form above the backdrop, as the level screen's nation text is.
TEST_F(LoadingScreen, TheBackdropStaysBelowAModelessFormWhenClicked) {
    StartOn(1366, 768);
    SizeAllForms();
    kit::Form text("TextForm");
    text.SetBounds(283, 84, 800, 600);
    App::CreateForm(text);
    text.Show();
    BackdropShown = 1;
    ShowBackdrop();
    F2_MENI->Hide();  // the menu hides while a game starts
    App::Present();
    EXPECT_EQ(App::VisibleForms().front(), f_zavesa);
    Driver::ClickAt(40, 40);  // on the backdrop, beside the text
    Driver::ClickAt(1300, 700);
    EXPECT_EQ(App::VisibleForms().back(), &text);
    EXPECT_EQ(App::ActiveForm(), &text);
    text.Hide();
    SaveShot(App::Screen(), "backdrop_1366x768.png");
    EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
    CloseBackdrop();
    EXPECT_FALSE(f_zavesa->Visible());
    EXPECT_EQ(BackdropShown, 0);
}

// The loading screen's picture likewise fills the screen at every running size, drawn raised
// where the entry asks for it, with the badge whole on it.
TEST_F(LoadingScreen, ThePictureFillsTheLoadingScreenAtEveryDisplaySize) {
    for (const display_sizes::Entry& desktop : display_sizes::ResolutionTable) {
        const display_sizes::Entry& run = display_sizes::RunningEntry(desktop);
        SCOPED_TRACE(std::to_string(desktop.width) + "x" + std::to_string(desktop.height));
        StartOn(run.width, run.height);
        ASSERT_EQ(DisplayMode.Slot, run.slot);
        SizeFormToScreen(*F0_KARA, run.width, run.height);
        F0_KARA->OnActivate = nullptr;  // the paint alone, without the switch and the loading
        F0_KARA->Show();
        F0_KARA->Repaint();
        const kit::Bitmap& s = F0_KARA->Surface();
        const int w = run.width, h = run.height;
        ASSERT_EQ(s.Width(), w);
        int bare = 0;  // pixels of the form's own colour: no picture over them
        for (int x = 0; x < w; ++x)
            bare += (s.GetPixel(x, 0) == F0_KARA->Color) + (s.GetPixel(x, h - 1) == F0_KARA->Color);
        for (int y = 0; y < h; ++y)
            bare += (s.GetPixel(0, y) == F0_KARA->Color) + (s.GetPixel(w - 1, y) == F0_KARA->Color);
        EXPECT_EQ(bare, 0);
        EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
        if (desktop.width == 2560 && desktop.height == 1440) SaveShot(s, "loading_screen_1280x720.png");
        kit::Headless::Stop();
        ForgetNavalForms();
    }
}

// The backdrop on every desktop of the resolution table, at the size the program runs with
// there: its frame runs along all four edges of the screen alike, so none is cut at the right
// or the bottom by a picture made for another size, and the picture covers the screen.
TEST_F(LoadingScreen, TheBackdropFrameIsWholeAtEveryDisplaySize) {
    constexpr int Outer = 4;  // the common screen frame's own lines at 1024 x 768
    constexpr int Band = 12;  // the depth of the frame compared, within its band at every size
    constexpr int Tolerance = 24;
    const auto near = [](kit::Color a, kit::Color b) {
        return std::abs(a.r - b.r) <= Tolerance && std::abs(a.g - b.g) <= Tolerance && std::abs(a.b - b.b) <= Tolerance;
    };
    for (const display_sizes::Entry& desktop : display_sizes::ResolutionTable) {
        const display_sizes::Entry& run = display_sizes::RunningEntry(desktop);
        SCOPED_TRACE(std::to_string(desktop.width) + "x" + std::to_string(desktop.height));
        StartOn(run.width, run.height);
        ASSERT_EQ(DisplayMode.Slot, run.slot);
        SizeAllForms();
        F2_MENI->Hide();
        ShowBackdrop();
        App::Present();
        const kit::Bitmap& s = App::Screen();
        const int w = run.width, h = run.height;
        ASSERT_EQ(s.Width(), w);
        int unlike = 0;
        for (int k = Outer; k < Band; ++k) {
            unlike += !near(s.GetPixel(k, h / 2), s.GetPixel(w - 1 - k, h / 2));
            unlike += !near(s.GetPixel(w / 2, k), s.GetPixel(w / 2, h - 1 - k));
            unlike += !near(s.GetPixel(k, k), s.GetPixel(w - 1 - k, h - 1 - k));
        }
        EXPECT_EQ(unlike, 0) << "the right and bottom edges differ from the left and top";
        EXPECT_NE(s.GetPixel(w - 1 - Band, h - 1 - Band), kit::colors::Black) << "the picture reaches the corner";
        if (desktop.width == 2560 && desktop.height == 1440) SaveShot(s, "backdrop_1280x720.png");
        CloseBackdrop();
        kit::Headless::Stop();
        ForgetNavalForms();
    }
}

}  // namespace
