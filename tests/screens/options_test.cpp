// The options screen over the running mission "HAWAII ATTACK" on the headless game screen: the
// radio buttons open on the mission's styles, a sea style chosen there redraws the preview and,
// once the screen closes, the sea of the map itself; the two boxes switch the sound effects and
// the music in the kit's records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/options.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/scenario_records.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"
#include "tests/support/data_tree.h"
#include "tests/support/hawaii_screen.h"
#include "tests/support/naval_forms.h"
#include "tests/support/shots.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

using kit::Driver;

// The sea tile a code-0 cell of the tactical view shows: the plain tile for style 0, else the
// wave pattern repeating every 3 (style 1) or 6 (style 2) cells both ways.
int ExpectedSeaTile(int style, int x, int y) {
    if (style == 0) return 5;
    const int period = style == 1 ? 3 : 6, base = style == 1 ? 6 : 15;
    return base + 1 + ((y - 1) % period) * period + ((x - 1) % period);
}

// Whether the ts x ts square of the screen at (sx, sy) shows exactly sea tile index.
bool ShowsSeaTile(int sx, int sy, int index) {
    kit::Bitmap tile(TileSize, TileSize, kit::Color{1, 2, 3});
    SeaTileImages.Draw(tile, 0, 0, index);
    const kit::Bitmap& screen = kit::App::Screen();
    for (int y = 0; y < TileSize; ++y)
        for (int x = 0; x < TileSize; ++x)
            if (screen.GetPixel(sx + x, sy + y) != tile.GetPixel(x, y)) return false;
    return true;
}

class Options : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT(hawaii::TreeFiles);
        GFINALE = 1;
        hawaii::StartHawaiiScreen(previousRoot_);
        if (HasFatalFailure()) return;
        kit::App::CreateForm(f97_opcije);
        Driver::Click("Form1", "imgPanelPoruka");  // the turn report out of the way
        SetMusicEnabled(1);
        kit::Headless::ClearRecords();
    }
    void TearDown() override {
        f97_opcije = nullptr;
        hawaii::StopHawaiiScreen(previousRoot_);
    }
    // A sea cell of the view with nothing on it: no unit, no label, no grid mark, no coverage.
    static bool FindBareSeaCell(int& x, int& y) {
        for (int cy = ScrollY + 1; cy < ScrollY + ViewRows - 1; ++cy)
            for (int cx = ScrollX + 1; cx < ScrollX + ViewCols - 1; ++cx)
                if (MapCells[cx][cy] == 0 && MapLayers[3][cx][cy] == 0 && MapLayers[4][cx][cy] == 0) {
                    x = cx;
                    y = cy;
                    return true;
                }
        return false;
    }
    // The screen position of map cell (x, y) in the tactical view.
    static kit::Point CellOnScreen(int x, int y) {
        const kit::Point o = Form1->EKR.ScreenOrigin();
        return {o.x + (x - ScrollX) * TileSize - TileSize, o.y + (y - ScrollY) * TileSize - TileSize};
    }
    static void ClickFormItself() {
        // Below the group boxes, away from every component.
        Driver::ClickAt(f97_opcije->Left + 650, f97_opcije->Top + 480);
    }
    StateScope state_;
    std::string previousRoot_;
};

TEST_F(Options, OpeningTicksTheMissionsStylesAndChangingNothingChangesNothing) {
    if (HasFatalFailure()) return;
    struct Case {
        std::uint8_t sea, land;
        const char *seaButton, *landButton;
    };
    const Case cases[] = {
        {0, 0, "rbBut_more0", "rBut_zem0"},
        {1, 1, "rbBut_more1", "rBut_zem1"},
        {2, 0, "rbBut_more2", "rBut_zem0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.seaButton);
        CurrentMission.SeaStyle = k.sea;
        CurrentMission.LandStyle = k.land;
        Driver::OnModal("f97_opcije", [&] {
            for (const char* r : {"rbBut_more0", "rbBut_more1", "rbBut_more2", "rBut_zem0", "rBut_zem1"})
                EXPECT_EQ(Driver::Get<kit::RadioButton>("f97_opcije", r).Checked,
                          std::string(r) == k.seaButton || std::string(r) == k.landButton)
                    << r;
            // Ticking the ticked buttons again sets the same values.
            Driver::Click("f97_opcije", k.seaButton);
            Driver::Click("f97_opcije", k.landButton);
            ClickFormItself();
        });
        f97_opcije->ShowModal();
        EXPECT_EQ(CurrentMission.SeaStyle, k.sea);
        EXPECT_EQ(CurrentMission.LandStyle, k.land);
        EXPECT_FALSE(f97_opcije->Visible());
    }
    EXPECT_EQ(Driver::PendingAnswers(), "");
}

TEST_F(Options, TheChosenSeaStyleShowsInThePreviewAndOnTheRunningMap) {
    if (HasFatalFailure()) return;
    int x = 0, y = 0;
    ASSERT_TRUE(FindBareSeaCell(x, y));
    const kit::Point cell = CellOnScreen(x, y);
    Driver::Run(0);
    const int before = CurrentMission.SeaStyle;
    ASSERT_TRUE(ShowsSeaTile(cell.x, cell.y, ExpectedSeaTile(before, x, y))) << "style " << before;

    struct Case {
        const char* button;
        std::uint8_t style;
        int previewTile11, previewTile41;  // the preview's cells (1, 1) and (4, 1)
    };
    const Case cases[] = {
        {"rbBut_more0", 0, 5, 5},
        {"rbBut_more1", 1, 7, 7},
        {"rbBut_more2", 2, 16, 19},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        Driver::OnModal("f97_opcije", [&] {
            Driver::Click("f97_opcije", k.button);
            EXPECT_EQ(CurrentMission.SeaStyle, k.style);
            Driver::Run(0);
            const kit::Point p = f97_opcije->pBoxMapa.ScreenOrigin();
            EXPECT_TRUE(ShowsSeaTile(p.x, p.y, k.previewTile11));
            EXPECT_TRUE(ShowsSeaTile(p.x + 3 * TileSize, p.y, k.previewTile41));
            if (k.style == 1) {
                // The screen as the player sees it, over the game screen.
                kit::Bitmap shot(f97_opcije->Width, f97_opcije->Height);
                shot.GetCanvas().CopyRect({0, 0, shot.Width(), shot.Height()}, kit::App::Screen(),
                                          f97_opcije->BoundsRect());
                SaveShot(shot, "options.png");
            }
            ClickFormItself();
        });
        f97_opcije->ShowModal();
        Driver::Run(0);
        EXPECT_TRUE(ShowsSeaTile(cell.x, cell.y, ExpectedSeaTile(k.style, x, y)))
            << "the map's cell (" << x << ", " << y << ") after closing the options";
    }
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u) << "the background is in the data tree";
}

TEST_F(Options, TheBoxesSwitchTheSoundEffectsAndTheMusic) {
    if (HasFatalFailure()) return;
    struct Step {
        const char* box;  // clicked, then the form clicked to close
        std::uint8_t effects, music;
        std::vector<std::string> records;  // kind: detail ends with
    };
    const std::string click = "1CLICK.wav", tune = MusicFileName;
    const std::vector<Step> steps = {
        // Clearing the music box while no music plays only closes the player; the close clicks.
        {"cbMusic", 1, 0, {"music-stop:", "sound:" + click}},
        // Ticking it starts the music.
        {"cbMusic", 1, 1, {"music:" + tune, "sound:" + click}},
        // No effect is heard with the sound box cleared, the close's click included.
        {"cbSound", 0, 1, {}},
        {"cbSound", 1, 1, {"sound:" + click}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.box) + " to " + std::to_string(s.effects) + std::to_string(s.music));
        kit::Headless::ClearRecords();
        Driver::OnModal("f97_opcije", [&] {
            Driver::Click("f97_opcije", s.box);
            ClickFormItself();
        });
        f97_opcije->ShowModal();
        EXPECT_EQ(EffectsBoxTicked, s.effects);
        EXPECT_EQ(MusicBoxTicked, s.music);
        EXPECT_EQ(f97_opcije->cbSound.Checked, s.effects == 1);
        EXPECT_EQ(f97_opcije->cbMusic.Checked, s.music == 1);
        EXPECT_EQ(MusicPlaying, s.music);
        std::vector<std::string> heard;
        for (const auto& [kind, detail] : kit::Headless::Records()) {
            if (kind.rfind("sound", 0) != 0 && kind.rfind("music", 0) != 0) continue;
            heard.push_back(kind + ":" + detail);
        }
        ASSERT_EQ(heard.size(), s.records.size()) << (heard.empty() ? "" : heard[0]);
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const std::string& want = s.records[i];
            const std::string kind = want.substr(0, want.find(':') + 1), tail = want.substr(want.find(':') + 1);
            EXPECT_EQ(heard[i].rfind(kind, 0), 0u) << heard[i];
            EXPECT_TRUE(heard[i].size() >= tail.size() &&
                        heard[i].compare(heard[i].size() - tail.size(), tail.size(), tail) == 0)
                << heard[i];
        }
    }
}

TEST(OptionsPicture, AMissingBackgroundIsToldOnceByNameAndTheScreenStillWorks) {
    StateScope state;
    ForgetNavalForms();
    kit::Headless::Start(800, 600);
    TempDataRoot root;  // no pictures at all
    AppFolder = kit::DataPath::Root();
    GameType = 2;
    CurrentMission.SeaStyle = 1;
    kit::App::CreateForm(f97_opcije);
    for (int opening = 0; opening < 2; ++opening) {
        Driver::OnModal("f97_opcije", [] {
            f97_opcije->Repaint();
            Driver::Click("f97_opcije", "rbBut_more0");
            Driver::Click("f97_opcije", "lbl_clickToCloseYellow");
        });
        f97_opcije->ShowModal();
        EXPECT_FALSE(f97_opcije->Visible());
    }
    EXPECT_EQ(CurrentMission.SeaStyle, 0);
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("HQ.BMP"), std::string::npos) << boxes[0];
    f97_opcije = nullptr;
    kit::Headless::Stop();
    ForgetNavalForms();
}

}  // namespace
