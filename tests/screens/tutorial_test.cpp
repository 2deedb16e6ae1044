// The tutorial driven headless over the built naval data tree: NEXT and BACK turn the seven pages
// with their pictures, the click is heard only where the page turn reaches or stays at an end and
// on CLOSE, each opening starts on the first page, and a missing picture is told once by name
// while the pages still turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "screens/tutorial.h"
#include "state/game_state.h"
#include "tests/support/data_tree.h"
#include "tests/support/naval_screens.h"
#include "tests/support/shots.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

using kit::Driver;

// The click sounds recorded since the last look, cleared.
int ClicksHeard() {
    int n = 0;
    for (const std::string& s : kit::Headless::RecordsOf("sound"))
        if (s.find("1CLICK.wav") != std::string::npos) ++n;
    kit::Headless::ClearRecords();
    return n;
}

bool SamePixels(const kit::Bitmap& a, const kit::Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.Empty()) return false;
    for (int y = 0; y < a.Height(); y += 3)
        for (int x = 0; x < a.Width(); x += 3)
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
    return true;
}

class Tutorial : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT({"BMP/tut/tut1.JPG", "BMP/tut/tut2.JPG", "BMP/tut/tut3.JPG", "BMP/tut/tut4.JPG",
                           "BMP/tut/tut5.JPG", "EFF/1CLICK.wav"});
        screens_.Start(1024, 768);
        kit::App::CreateForm(FTUTOR);
    }
    void TearDown() override { FTUTOR = nullptr; }
    static int Page() { return FTUTOR->PC.ActivePageIndex(); }
    StateScope state_;
    NavalScreens screens_;
};

TEST_F(Tutorial, TheButtonsTurnThePagesWithTheirPicturesAndClickOnlyAtTheEnds) {
    // The picture each page shows, by its number in BMP\tut.
    const int pictureOfPage[7] = {4, 5, 1, 2, 3, 4, 5};
    struct Step {
        const char* button;
        bool forceEnabled;  // the button enabled first, as a caller may leave it
        int page;
        bool back, next;  // enabled afterwards
        int clicks;
    };
    const std::vector<Step> steps = {
        {"btNEXT", false, 1, true, true, 0}, {"btNEXT", false, 2, true, true, 0}, {"btNEXT", false, 3, true, true, 0},
        {"btNEXT", false, 4, true, true, 0}, {"btNEXT", false, 5, true, true, 0}, {"btNEXT", false, 6, true, false, 1},
        {"btNEXT", true, 6, true, true, 1},  // staying on the last page
        {"btBACK", false, 5, true, true, 0}, {"btBACK", false, 4, true, true, 0}, {"btBACK", false, 3, true, true, 0},
        {"btBACK", false, 2, true, true, 0}, {"btBACK", false, 1, true, true, 0}, {"btBACK", false, 0, false, true, 1},
        {"btBACK", true, 0, true, true, 1},  // staying on the first page
    };
    Driver::OnModal("FTUTOR", [&] {
        EXPECT_EQ(Page(), 0);
        EXPECT_FALSE(FTUTOR->btBACK.Enabled);
        EXPECT_TRUE(FTUTOR->btNEXT.Enabled);
        EXPECT_EQ(ClicksHeard(), 0);
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(s.button) + " to page " + std::to_string(s.page));
            if (s.forceEnabled) Driver::Get<kit::Button>("FTUTOR", s.button).Enabled = true;
            Driver::Click("FTUTOR", s.button);
            EXPECT_EQ(Page(), s.page);
            EXPECT_EQ(FTUTOR->btBACK.Enabled, s.back);
            EXPECT_EQ(FTUTOR->btNEXT.Enabled, s.next);
            EXPECT_EQ(ClicksHeard(), s.clicks);
            const std::string file = "/BMP/tut/tut" + std::to_string(pictureOfPage[s.page]) + ".JPG";
            EXPECT_TRUE(
                SamePixels(FTUTOR->Image[s.page].Picture.GetBitmap(), kit::LoadPicture(naval_screens::DataTree + file)))
                << file;
            EXPECT_EQ(FTUTOR->Image[s.page].Top, -120);
            if (s.page == 2 && !s.forceEnabled && std::string(s.button) == "btNEXT")
                Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/tutorial.png");
            if (s.page == 5 && std::string(s.button) == "btNEXT")
                Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/tutorial_game_turn.png");
            if (s.page == 6 && !s.forceEnabled)
                Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/tutorial_victory.png");
        }
        // CLOSE clicks, and leaves both buttons enabled on the first page.
        Driver::Click("FTUTOR", "btNEXT");
        Driver::Click("FTUTOR", "btNEXT");
        ClicksHeard();
        Driver::Click("FTUTOR", "btCLOSE");
        EXPECT_EQ(ClicksHeard(), 1);
        EXPECT_EQ(Page(), 0);
        EXPECT_TRUE(FTUTOR->btBACK.Enabled);
        EXPECT_TRUE(FTUTOR->btNEXT.Enabled);
    });
    FTUTOR->ShowModal();
    EXPECT_FALSE(FTUTOR->Visible());
    // Opened again, after the page turns of a visit: the first page, without BACK.
    Driver::OnModal("FTUTOR", [] {
        EXPECT_EQ(Page(), 0);
        EXPECT_FALSE(FTUTOR->btBACK.Enabled);
        Driver::Click("FTUTOR", "btCLOSE");
    });
    FTUTOR->ShowModal();
    EXPECT_EQ(Driver::PendingAnswers(), "");
}

TEST_F(Tutorial, AMissingPictureIsToldOnceByNameAndThePagesStillTurn) {
    TempDataRoot root;  // no pictures at all
    AppFolder = kit::DataPath::Root();
    kit::Headless::ClearRecords();
    Driver::OnModal("FTUTOR", [] {
        // The box over the screen does not send it back to its first page.
        Driver::Click("FTUTOR", "btNEXT");  // tut5
        EXPECT_EQ(Page(), 1);
        Driver::Click("FTUTOR", "btNEXT");  // tut1
        EXPECT_EQ(Page(), 2);
        Driver::Click("FTUTOR", "btBACK");  // tut5 again
        Driver::Click("FTUTOR", "btBACK");  // tut4 again
        EXPECT_EQ(Page(), 0);
        EXPECT_TRUE(FTUTOR->Image[1].Picture.Empty());
        Driver::Click("FTUTOR", "btCLOSE");
    });
    FTUTOR->ShowModal();
    const std::vector<std::string> boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 3u) << (boxes.empty() ? "" : boxes.back());
    EXPECT_NE(boxes[0].find("tut4.JPG"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[1].find("tut5.JPG"), std::string::npos) << boxes[1];
    EXPECT_NE(boxes[2].find("tut1.JPG"), std::string::npos) << boxes[2];
    EXPECT_FALSE(FTUTOR->Visible());
}

}  // namespace
