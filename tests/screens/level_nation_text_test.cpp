// The level and nation text screen: the level chart and its choice of Difficulty, and the
// nation text of the player's side, over the built naval data tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/dialogs.h"
#include "platform/driver.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "screens/level_nation_text.h"
#include "screens/main_menu.h"
#include "screens/scenario_selection.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/naval_screens.h"
#include "tests/support/state_scope.h"

namespace {

namespace fs = std::filesystem;
using kit::Driver;

class LevelScreen : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT({"BMP/MENI2/LEVEL.JPG", "BAZE/TXT/USA.TXT"});
        screens_.Start(800, 600);
        FontScale = 1.0;
        screens_.LoadSprites();
        kit::App::CreateForm(F2_MENI);
        kit::App::CreateForm(F04_SIDE);
        kit::App::CreateForm(F130_tekst_CIN);
        kit::Headless::ClearRecords();
    }
    void TearDown() override {
        screens_.Stop();
        InsigniaImages = kit::ImageList();
    }
    // The first pixel of a unit picture that is not transparent white, as drawn at (x, y).
    static void ExpectPicture(const kit::Bitmap& screen, int x, int y, int index) {
        const kit::Bitmap& cell = UnitIconImages.Cell(index);
        for (int py = 0; py < cell.Height(); ++py)
            for (int px = 0; px < cell.Width(); ++px)
                if (cell.GetPixel(px, py) != kit::colors::White) {
                    EXPECT_EQ(screen.GetPixel(x + px, y + py), cell.GetPixel(px, py)) << "picture " << index;
                    return;
                }
        ADD_FAILURE() << "picture " << index << " is empty";
    }
    StateScope state_;
    NavalScreens screens_;
};

TEST_F(LevelScreen, TheChartSetsDifficultyOnShowAndOnItsButtonsOnly) {
    Difficulty = 3;
    OpenLevelScreen(false);
    TF130_tekst_CIN& f = *F130_tekst_CIN;
    ASSERT_TRUE(f.Visible());
    EXPECT_EQ(f.Tag, 0);
    EXPECT_EQ(Difficulty, 2);
    Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/level_chart.png");
    EXPECT_TRUE(f.SBtCAD.Visible && f.SBtCAP.Visible && f.SBtADM.Visible && f.LbTEZINA.Visible);
    EXPECT_FALSE(f.Memo.Visible);
    EXPECT_EQ(f.SBtCAP.Font.size, 14);
    EXPECT_EQ(f.SBtCAP.Font.color, (kit::Color{128, 10, 6}));  // a red dark enough for the silver

    // The chart: a two-cell cruiser (type 50) of panel 1 in column 4, row 2, with its second
    // picture one cell lower; the first insignia of panel 1 74 pixels above the first cell row.
    const kit::Bitmap& s = f.Surface();
    const int row = UnitTypes[50].PictureRow;
    ExpectPicture(s, 42 + 28 * 3, 88 + 42, row * 8 + 6);
    ExpectPicture(s, 42 + 28 * 3, 88 + 84, row * 8 + 14);
    ASSERT_EQ(InsigniaImages.Count(), 8);
    EXPECT_EQ(s.GetPixel(42 + 77 + 10, 88 - 74 + 7), InsigniaImages.Cell(2).GetPixel(10, 7));

    // The insignia are cut once a showing, not again at each paint.
    const std::uint32_t* insignia = InsigniaImages.Cell(0).Data();
    f.Repaint();
    ASSERT_EQ(InsigniaImages.Count(), 8);
    EXPECT_EQ(InsigniaImages.Cell(0).Data(), insignia);

    Driver::Click("F130_tekst_CIN", "SBtADM");
    EXPECT_EQ(Difficulty, 3);
    EXPECT_EQ(f.SBtADM.Font.size, 14);
    EXPECT_EQ(f.SBtCAP.Font.size, 10);
    EXPECT_EQ(f.SBtCAP.Font.color, kit::colors::Navy);
    // A message box closing over the chart brings it back to the top: the level stays.
    kit::Dialogs::MessageBox("A message over the chart");
    EXPECT_TRUE(f.Active());
    EXPECT_EQ(Difficulty, 3);

    // OK goes on to the scenario selection and keeps the level chosen.
    GameType = 2;
    bool selection = false;
    Driver::OnModal("F04_SIDE", [&selection] {
        selection = true;
        EXPECT_EQ(F04_SIDE->Tag, 1);
        Driver::Click("F04_SIDE", "SBtBACK");
    });
    Driver::Click("F130_tekst_CIN", "sBtnOK");
    EXPECT_TRUE(selection);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(InsigniaImages.Count(), 0);
    EXPECT_EQ(Difficulty, 3);
}

TEST_F(LevelScreen, TheNationTextShowsThePlayerNationsFile) {
    struct Case {
        int nation;
        const char* file;  // empty: the memo keeps what it holds
        int points;
    };
    const Case cases[] = {
        {1, "/BAZE/TXT/USA.TXT", 12},
        {2, "/BAZE/TXT/ger.TXT", 10},
        {3, "/BAZE/TXT/GB.TXT", 12},
        {4, "/BAZE/TXT/JAP.TXT", 12},
        {5, "", 12},
    };
    TF130_tekst_CIN& f = *F130_tekst_CIN;
    for (const Case& c : cases) {
        SCOPED_TRACE("nation " + std::to_string(c.nation));
        f.Memo.Lines = {"kept"};
        PlayerNation = static_cast<std::uint8_t>(c.nation);
        Difficulty = 3;
        f.Tag = 1;
        f.Show();
        EXPECT_EQ(Difficulty, 2);
        EXPECT_TRUE(f.Memo.Visible);
        EXPECT_FALSE(f.SBtCAP.Visible);
        EXPECT_EQ(f.Memo.Font.size, c.points);
        const std::vector<std::string> expected =
            *c.file ? kit::ReadTextLines(kit::DataPath::Resolve(c.file)) : std::vector<std::string>{"kept"};
        EXPECT_EQ(f.Memo.Lines, expected);
        if (c.nation == 2) Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/nation_text.png");
        // A click on the memo acts as OK: the text is cleared and the screen closes.
        Driver::Click("F130_tekst_CIN", "Memo");
        EXPECT_FALSE(f.Visible());
        EXPECT_TRUE(f.Memo.Lines.empty());
    }
    EXPECT_EQ(kit::Headless::RecordsOf("sound").size(), 5u);  // one click each
}

TEST_F(LevelScreen, AClickOnTheChartsFreeAreaActsAsOk) {
    OpenLevelScreen(false);
    Driver::Click("F130_tekst_CIN", "SBtCAD");
    GameType = 2;
    Driver::OnModal("F04_SIDE", [] { Driver::Click("F04_SIDE", "SBtBACK"); });
    Driver::ClickAt(400, 470);
    EXPECT_FALSE(F130_tekst_CIN->Visible());
    EXPECT_EQ(Difficulty, 1);
}

}  // namespace
