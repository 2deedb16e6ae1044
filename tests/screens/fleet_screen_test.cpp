// The fleet screen driven headless over the built naval data tree: the order of battle in its
// eight boxes, each capped at its slots and without port installations; the loss page counted per
// class cell and pictured per row for both sides, port installations left out; the loss page
// without its flags and title for the end-of-mission screen; OK and a click on the form closing it.
#include "screens/fleet_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/losses.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/naval_screens.h"
#include "tests/support/state_scope.h"

namespace {

using kit::Driver;

class FleetScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!naval_screens::Built({"BMP/MENI2/GOTOVUSA.JPG", "BMP/MENI2/PORAZ.jpg", "BMP/MENI2/ZNAK.BMP"}))
            GTEST_SKIP() << "the naval data tree is not built";
        screens_.Start(800, 600);
        screens_.LoadSprites();
        FillUnitTypeTable();
        kit::App::CreateForm(F90_FLOTA);
        PlayerNation = 1;
        EnemyNation = 4;
        LossList = LossListRecord{};
    }

    // Player units of these types in the next slots, with their types' pictures.
    static void AddUnits(UnitTypeId type, int n) {
        for (int i = 0; i < n; ++i) {
            UnitObject& u = UnitObjects[PlayerIdBase + PlayerUnitCount + 1];
            u = UnitObject{};
            u.InUse = 1;
            u.X = 1;
            u.TypeId = type;
            u.PictureRow = UnitTypes[type].PictureRow;
            ++PlayerUnitCount;
        }
    }
    static void Lose(UnitTypeId type, std::uint8_t side) {
        ++LossList.LossCount;
        LossList.Entries[LossList.LossCount] = LossEntry{type, side};
    }
    // Shows the screen in a mode, paints it, saves it when a name is given and closes it with OK.
    static void ShowAndClose(std::uint8_t mode, const std::string& shot = {}) {
        FleetMode = mode;
        Driver::OnModal("F90_FLOTA", [&] {
            if (!shot.empty()) Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/" + shot);
            Driver::Click("F90_FLOTA", "btOK");
        });
        F90_FLOTA->ShowModal();
    }

    StateScope state_;
    NavalScreens screens_;
};

TEST_F(FleetScreen, TheOrderOfBattleFillsEachBoxUpToItsSlots) {
    AddUnits(74, 2);   // carriers
    AddUnits(63, 3);   // battleships
    AddUnits(53, 4);   // cruisers
    AddUnits(43, 17);  // destroyers: two more than the box holds
    AddUnits(20, 3);   // corvettes
    AddUnits(100, 2);  // port installations: never shown
    AddUnits(13, 2);   // submarines
    AddUnits(80, 10);  // fighters: two more than the strip holds
    AddUnits(3, 2);    // transporters
    ShowAndClose(1, "fleet_units.png");
    const struct { int box, count; } expected[] = {{1, 2}, {2, 3}, {3, 4}, {4, 15}, {5, 3}, {6, 2}, {7, 8}, {8, 2}};
    for (const auto& e : expected) EXPECT_EQ(FleetBoxes[e.box].count, e.count) << "box " << e.box;
    EXPECT_FALSE(F90_FLOTA->Visible());
}

TEST_F(FleetScreen, TheLossPageCountsEachClassInItsOwnCellForBothSides) {
    // The player lost two light submarines, a submarine, a battleship and a port installation;
    // the computer two destroyers, a carrier, a transporter and an auxiliary of the same code, a
    // heavy bomber (the second "BH") and a radar installation.
    for (UnitTypeId t : {10, 13, 10, 63, 100}) Lose(t, 1);
    for (UnitTypeId t : {43, 70, 43, 3, 93, 87, 107}) Lose(t, 2);
    ShowAndClose(2, "fleet_losses.png");

    struct Cell {
        int side, row, column, count;
    };
    const Cell cells[] = {
        {1, 9, 4, 2},   // SL
        {1, 9, 3, 1},   // SU
        {1, 3, 2, 1},   // BB
        {1, 3, 1, 0},   // BH of the battleships
        {2, 7, 2, 2},   // DE
        {2, 2, 1, 1},   // AL
        {2, 12, 2, 2},  // TR: the transporter and the auxiliary
        {2, 11, 4, 1},  // BH of the aircraft
        {2, 3, 1, 0},   // not the battleships' BH
    };
    for (const Cell& c : cells)
        EXPECT_EQ(LossPage[c.side].cell[c.row][c.column], c.count)
            << "side " << c.side << " row " << c.row << " column " << c.column;
    // Pictures per row; the port installations have none and are not counted anywhere.
    const Cell rows[] = {{1, 9, 0, 3}, {1, 3, 0, 1}, {2, 7, 0, 2}, {2, 1, 0, 1}, {2, 12, 0, 2}, {2, 10, 0, 1}};
    for (const Cell& r : rows)
        EXPECT_EQ(LossPage[r.side].pictures[r.row], r.count) << "side " << r.side << " row " << r.row;
    int total = 0;
    for (int side = 1; side <= 2; ++side)
        for (int row = 1; row <= LossRows; ++row)
            for (int column = 1; column <= LossColumns; ++column) total += LossPage[side].cell[row][column];
    EXPECT_EQ(total, 10);
}

TEST_F(FleetScreen, ALostBattleshipShowsItsTwoHalvesStackedInItsRow) {
    Lose(63, 1);
    kit::Bitmap page(800, 600);
    page.GetCanvas().brush.color = kit::colors::White;
    page.GetCanvas().FillRect({0, 0, 800, 600});
    DrawLossStatistics(page.GetCanvas(), 1);
    // Row 3 of the player's side: the first half in the square at (102, 354), the second below it.
    auto drawn = [&](int left, int top) {
        int changed = 0;
        for (int y = top; y < top + 21; ++y)
            for (int x = left; x < left + 21; ++x)
                if (page.GetCanvas().GetPixel(x, y) != kit::colors::White) ++changed;
        return changed;
    };
    EXPECT_GT(drawn(102, 354), 300);
    EXPECT_GT(drawn(102, 375), 300);
    EXPECT_LT(drawn(123, 354), 60);  // no third picture beside it: only the red row line at most
}

TEST_F(FleetScreen, TheEndScreenPageLeavesOutTheFlagsAndTheTitle) {
    const kit::Color ground{10, 200, 10};
    for (std::uint8_t fromEndScreen : {0, 1}) {
        kit::Bitmap page(800, 600);
        page.GetCanvas().brush.color = ground;
        page.GetCanvas().FillRect({0, 0, 800, 600});
        DrawLossStatistics(page.GetCanvas(), fromEndScreen);
        int flagPixels = 0, titlePixels = 0;
        for (int y = 260; y < 293; ++y)
            for (int x = 102; x < 154; ++x) flagPixels += page.GetCanvas().GetPixel(x, y) != ground;
        for (int y = 10; y < 30; ++y)
            for (int x = 20; x < 180; ++x) titlePixels += page.GetCanvas().GetPixel(x, y) != ground;
        if (fromEndScreen) {
            EXPECT_EQ(flagPixels, 0);
            EXPECT_EQ(titlePixels, 0);
        } else {
            EXPECT_GT(flagPixels, 1000);
            EXPECT_GT(titlePixels, 50);
        }
    }
}

TEST_F(FleetScreen, AMissingPictureIsToldOnceByNameAndThePageIsDrawnWithout) {
    GlobalConfig.PictureFolderSuffix = "_without_pictures";  // a folder that holds neither picture
    Lose(10, 1);
    auto messages = [] { return kit::Headless::RecordsOf("messagebox"); };
    ShowAndClose(2);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("PORAZ.JPG"), std::string::npos) << messages()[0];
    EXPECT_EQ(LossPage[1].cell[9][4], 1);  // the page was counted and drawn all the same
    ShowAndClose(2);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_NE(messages()[1].find("ZNAK.BMP"), std::string::npos) << messages()[1];
    ShowAndClose(2);
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(FleetScreen, OkAndAClickOnTheFormCloseIt) {
    for (std::uint8_t mode : {1, 2}) {
        FleetMode = mode;
        Driver::OnModal("F90_FLOTA", [] { Driver::Click("F90_FLOTA", "btOK"); });
        F90_FLOTA->ShowModal();
        EXPECT_FALSE(F90_FLOTA->Visible()) << "OK in mode " << int(mode);
        Driver::OnModal("F90_FLOTA", [] { Driver::ClickAt(300, 250); });
        F90_FLOTA->ShowModal();
        EXPECT_FALSE(F90_FLOTA->Visible()) << "a click in mode " << int(mode);
    }
    int clicks = 0;
    for (const std::string& s : kit::Headless::RecordsOf("sound")) clicks += s.find("1CLICK") != std::string::npos;
    EXPECT_EQ(clicks, 4);
}

}  // namespace
