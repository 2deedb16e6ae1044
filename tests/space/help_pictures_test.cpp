// The help picture form: the game help and the buying help at their sizes, each closed by one
// click on the picture, and a missing picture named on the form, which closes the same way.
#include "space/help_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/view/screen_calls.h"
#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "state/game_state.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

constexpr kit::Color GameHelpColour{30, 90, 160};
constexpr kit::Color BuyingHelpColour{160, 90, 30};

class HelpPictures : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Headless::Start(1024, 768);
        SpaceMode = 1;
        std::filesystem::create_directories(root_.Path() / "BMP" / "MENI");
        kit::SaveBmp(kit::Bitmap(606, 540, GameHelpColour), (root_.Path() / "BMP/MENI/GAMEHELP.bmp").string());
        kit::SaveBmp(kit::Bitmap(667, 492, BuyingHelpColour), (root_.Path() / "BMP/MENI/HELPBUY.bmp").string());
        kit::App::CreateForm(Fhelp);
    }
    void TearDown() override {
        kit::Headless::Stop();
        Fhelp = nullptr;
    }
    StateScope state_;
    TempDataRoot root_;
};

struct HelpCase {
    const char* name;
    bool buying;
    int width, height;
    kit::Color colour;
};

TEST_F(HelpPictures, EachHelpShowsAtItsSizeAndOneClickClosesIt) {
    const HelpCase cases[] = {
        {"the game screen's help", false, 606, 540, GameHelpColour},
        {"the buy screen's help", true, 667, 492, BuyingHelpColour},
        {"the game help again after the buying help", false, 606, 540, GameHelpColour},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool answered = false;
        kit::Driver::OnModal("Fhelp", [&] {
            TFhelp& f = *Fhelp;
            f.Repaint();
            EXPECT_EQ(f.ClientWidth(), c.width);
            EXPECT_EQ(f.ClientHeight(), c.height);
            EXPECT_EQ(f.Surface().GetPixel(c.width / 2, c.height / 2), c.colour);
            EXPECT_EQ(f.Surface().GetPixel(c.width - 1, c.height - 1), c.colour);
            EXPECT_EQ(f.PictureProblem, "");
            // Centred on the 1024 x 768 screen.
            EXPECT_EQ(f.Left, (1024 - c.width) / 2);
            EXPECT_EQ(f.Top, (768 - c.height) / 2);
            kit::Driver::ClickAt(f.Left + c.width - 5, f.Top + 5);
            answered = true;
        });
        if (c.buying)
            ShowBuyingHelpPicture();
        else
            ShowGameHelpPicture();
        EXPECT_TRUE(answered);
        EXPECT_FALSE(Fhelp->Visible());
    }
}

TEST_F(HelpPictures, AMissingPictureIsNamedOnTheFormWhichStillCloses) {
    std::filesystem::remove(root_.Path() / "BMP/MENI/HELPBUY.bmp");
    kit::Driver::OnModal("Fhelp", [] {
        TFhelp& f = *Fhelp;
        f.Repaint();
        EXPECT_NE(f.PictureProblem.find("HELPBUY"), std::string::npos) << f.PictureProblem;
        std::filesystem::create_directories(ENGINE_SHOTS_DIR);
        kit::Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_help_missing.png");
        kit::Driver::ClickAt(f.Left + 300, f.Top + 300);
    });
    ShowBuyingHelpPicture();
    EXPECT_FALSE(Fhelp->Visible());
    EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
}

}  // namespace
