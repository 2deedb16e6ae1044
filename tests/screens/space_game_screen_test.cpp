// The space program's game screen over its built data tree: a mission set up from the tree, the
// lists cut from its sheets, and the briefing's OK loading the map's terrain tiles and showing
// the screen headless, written to build/shots/quorvex_game_screen.png for a person to judge.
#include <gtest/gtest.h>

#include <string>

#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "battle/view/tactical_view.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "screens/briefing.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/map_object_file.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/scenario_choice.h"
#include "tests/support/space_screens.h"
#include "tests/support/state_scope.h"

namespace {

class SpaceGameScreen : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_SPACE_BUILT({"BAZE/SCEN/SCENARIO.FLS", "BMP/ssMR_POZ.BMP"});
        previousRoot_ = kit::DataPath::Root();
        space_screens::StartHeadless(1024, 768);
    }
    void TearDown() override {
        EKRCanvas = nullptr;
        FreeSidePanelBitmaps();
        kit::Headless::Stop();
        Form1 = nullptr;
        F08_UVOD = nullptr;
        if (!previousRoot_.empty()) kit::DataPath::SetRoot(previousRoot_);
    }
    std::string previousRoot_;
    StateScope state_;
};

TEST_F(SpaceGameScreen, TheFirstMissionIsDrawnFromTheSpaceSheets) {
    ASSERT_NO_FATAL_FAILURE(space_screens::StartFirstSpaceMission());
    ASSERT_GE(TerrainSet, 1);
    kit::App::CreateForm(Form1);
    kit::App::CreateForm(F08_UVOD);
    TurnNumber = 0;
    // The briefing's OK cuts the map's terrain set and shows the game screen.
    F08_UVOD->SBTokClick();
    EXPECT_EQ(LandTileImages.Count(), 250);
    ASSERT_TRUE(Form1->Visible());
    const auto messages = kit::Headless::RecordsOf("messagebox");
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(SeaTileImages.Count(), 16);
    kit::Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_game_screen.png");

    // The map fills its 14 x 14 view of 42-pixel cells; STAND, REPAIR and "?" stand on the form
    // itself, the side's name stays hidden, and the picture strip lies at the panel's bottom.
    EXPECT_EQ(Form1->EKR.Width, 14 * 42);
    EXPECT_EQ(Form1->EKR.Height, 14 * 42);
    for (const kit::Control* c :
         {static_cast<const kit::Control*>(&Form1->btSTAND), static_cast<const kit::Control*>(&Form1->BtREPAIR),
          static_cast<const kit::Control*>(&Form1->btHELP)}) {
        EXPECT_EQ(c->ParentControl(), nullptr) << c->Name << " is not on the form itself";
        EXPECT_TRUE(c->Visible) << c->Name;
    }
    EXPECT_FALSE(Form1->lbIMEZEMLJE.Visible);
    EXPECT_FALSE(Form1->sbtKupi.Visible);
    EXPECT_FALSE(Form1->sbtTech.Visible);
    const kit::Bitmap strip = kit::LoadBmp(kit::DataPath::Resolve("\\BMP\\MENI\\MALIbrod.BMP"));
    const kit::Image& panelPicture = Form1->IMAGEpaneL;
    EXPECT_EQ(panelPicture.Top + panelPicture.Height, Form1->Panel1.Height - 2);
    EXPECT_LE(Form1->LBinfo.Top + Form1->LBinfo.Height, panelPicture.Top);
    const kit::Point origin = panelPicture.ScreenOrigin();
    const kit::Bitmap& screen = kit::App::Screen();
    int same = 0;
    for (int k = 0; k < 8; ++k) {
        const int x = 10 + 23 * k, y = 5 + 4 * k;
        same += screen.GetPixel(origin.x + x, origin.y + y) == strip.GetPixel(x, y);
    }
    EXPECT_EQ(same, 8) << "the picture strip is not shown under the buttons";
}

TEST_F(SpaceGameScreen, AViewOriginBeforeTheMapsFirstCellIsToldOnceAndTheViewStartsAtTheEdge) {
    ASSERT_NO_FATAL_FAILURE(space_screens::StartFirstSpaceMission());
    kit::App::CreateForm(Form1);
    kit::App::CreateForm(F08_UVOD);
    TurnNumber = 0;
    F08_UVOD->SBTokClick();
    ASSERT_TRUE(Form1->Visible());
    kit::Headless::ClearRecords();
    ScrollX = -2;
    ScrollY = 3;
    Form1->Invalidate();
    Form1->Update();
    Form1->Invalidate();
    Form1->Update();
    const auto messages = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages.front().find("GLAVNI PAINT GME XY <0"), std::string::npos);
    EXPECT_EQ(ScrollX, 0);
    EXPECT_EQ(ScrollY, 3);
}

}  // namespace
