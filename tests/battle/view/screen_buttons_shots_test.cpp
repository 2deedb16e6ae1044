// The shipped scenario "HAWAII ATTACK" on the 1920 x 1080 game screen: the turn report on the
// message panel, the buttons it holds back, and the quick help, each written as a picture for a
// person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/app.h"
#include "platform/driver.h"
#include "tests/support/data_tree.h"
#include "tests/support/hawaii_screen.h"
#include "tests/support/shots.h"
#include "tests/support/state_scope.h"

namespace {

class HawaiiButtons : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT(hawaii::TreeFiles);
        GFINALE = 1;
        hawaii::StartHawaiiScreen(previousRoot_);
    }
    void TearDown() override { hawaii::StopHawaiiScreen(previousRoot_); }
    static void Shot(const std::string& name) {
        std::filesystem::create_directories(ENGINE_SHOTS_DIR);
        kit::Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/" + name);
    }
    // The part of the screen under a component, enlarged for the eye, into sheet at (x, y).
    static void CopyOut(kit::Bitmap& sheet, const kit::Control& c, int x, int y) {
        kit::Driver::Run(0);
        const kit::Point o = c.ScreenOrigin();
        sheet.GetCanvas().CopyRect({x, y, x + c.Width, y + c.Height}, kit::App::Screen(),
                                   {o.x, o.y, o.x + c.Width, o.y + c.Height});
    }
    StateScope state_;
    std::string previousRoot_;
};

TEST_F(HawaiiButtons, TheTurnReportHoldsTheOrderButtonsUntilClickedAndTheQuickHelpPages) {
    if (HasFatalFailure()) return;
    TForm1& f = *Form1;
    // A release build shows neither developer button.
    EXPECT_FALSE(f.BTinfo.Visible);
    EXPECT_FALSE(f.BtPARE.Visible);
    // The first turn's report is on the panel, over its picture; the order buttons wait for it.
    ASSERT_TRUE(f.pnlPoruka.Visible);
    EXPECT_FALSE(f.imgPanelPoruka.Picture.Empty());
    EXPECT_FALSE(f.btHQ.Enabled);
    EXPECT_FALSE(f.sbtStand.Enabled);
    Shot("game_screen_message_panel.png");
    kit::Bitmap panel(f.pnlPoruka.Width, f.pnlPoruka.Height);
    CopyOut(panel, f.pnlPoruka, 0, 0);
    SaveShot(panel, "game_screen_message_panel_zoom.png", 2);
    kit::Driver::Click("Form1", "lbl6_clickToContinue");
    EXPECT_TRUE(f.pnlPoruka.Visible);
    kit::Driver::Click("Form1", "imgPanelPoruka");
    EXPECT_FALSE(f.pnlPoruka.Visible);
    EXPECT_TRUE(f.btHQ.Enabled);
    EXPECT_TRUE(f.sbtStand.Enabled);

    kit::Driver::Click("Form1", "lbAktivirajQhelp");
    ASSERT_TRUE(f.pnHELP.Visible);
    Shot("game_screen_quick_help.png");
    // The four pages side by side, enlarged.
    const int w = f.pnHELP.Width, h = f.pnHELP.Height;
    kit::Bitmap pages(2 * w + 4, 2 * h + 4);
    CopyOut(pages, f.pnHELP, 0, 0);
    const kit::Panel* next[] = {&f.pnHelp2, &f.pnHELP3, &f.pnHelp4};
    for (int i = 0; i < 3; ++i) {
        kit::Driver::Click("Form1", "lbHelp" + std::to_string(i + 1) + "Next");
        ASSERT_TRUE(next[i]->Visible);
        CopyOut(pages, *next[i], (i + 1) % 2 * (w + 4), (i + 1) / 2 * (h + 4));
    }
    SaveShot(pages, "game_screen_quick_help_pages.png", 2);
    ASSERT_TRUE(f.pnHelp4.Visible);
    kit::Driver::Click("Form1", "lbHelp4Close");
    EXPECT_FALSE(f.pnHelp4.Visible);
}

}  // namespace
