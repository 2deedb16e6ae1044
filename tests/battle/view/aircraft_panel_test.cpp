// The aircraft panel: bought aircraft and installations listed in slot order, a row chosen by a
// click, placement near an own port on the map, and the end of the deployment.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/view/aircraft_panel.h"
#include "battle/view/unit_panel.h"
#include "platform/driver.h"
#include "platform/form.h"
#include "state/map_cells.h"
#include "state/range_masks.h"
#include "tests/battle/view/game_screen_fixture.h"

namespace {

using flat::FillFlat;
using flat::Flat;
using gs_test::GameScreenTest;

constexpr MapCellCode Land = 57100;
constexpr UnitId Ship = PlayerIdBase + 1;
constexpr UnitId FirstPlane = PlayerIdBase + 2;
constexpr UnitId SecondPlane = PlayerIdBase + 3;
constexpr UnitId Artillery = PlayerIdBase + 4;

// What the player saw when a message showed: its code and whether the order buttons were
// enabled then. A modal message form is answered (and closed) at that moment; where the message
// sets only the code, both are read once the action is over.
struct MessageSeen {
    int code = 0;
    bool buttonsEnabled = false;
};

bool OrderButtonsEnabled() {
    const TForm1& f = *Form1;
    return f.btHQ.Enabled && f.sbtKupi.Enabled && f.sbtTech.Enabled && f.sbtStand.Enabled;
}

MessageSeen MessageAfter(const std::function<void()>& action) {
    MessageSeen seen;
    bool answered = false;
    MessageCode = 0;
    kit::Driver::OnModal("F70_PORUKA", [&] {
        answered = true;
        seen = {MessageCode, OrderButtonsEnabled()};
        kit::Driver::GetForm("F70_PORUKA").Close();
    });
    action();
    if (!answered) {
        seen = {MessageCode, OrderButtonsEnabled()};
        kit::Driver::Reset();
    }
    return seen;
}

class AircraftPanel : public GameScreenTest {
protected:
    void SetUp() override {
        StartScreen(1366, 768, 8, 6);
        PanelMaskBitmap = kit::Bitmap(205, 285, kit::Color{10, 200, 30});
        PanelEnemyMaskBitmap = kit::Bitmap(205, 156, kit::Color{30, 10, 200});
        BuildRangeMasks();
        // A 20 x 20 sea with an island around an own port at (7, 5).
        MapCols = MapRows = 20;
        for (int x = 6; x <= 9; ++x)
            for (int y = 4; y <= 7; ++y) MapCells[x][y] = Land;
        PortList[0].X = 1;
        PortList[1].X = 7;
        PortList[1].Y = 5;
        PortList[1].Owner = 1;
        // A ship on the map, then two aircraft and a port artillery waiting off it.
        Unit(Ship, 40, 12, 12);
        Unit(FirstPlane, 80, 0, 0);
        Unit(SecondPlane, 82, 0, 0);
        Unit(Artillery, 100, 0, 0);
        PlayerUnitCount = 4;
        PlayerAircraftCount = 2;
        SelectedUnit = Ship;
        AircraftDeployMode = 1;
    }
    void Unit(UnitId id, int type, int x, int y) {
        UnitObject& u = UnitObjects[id];
        u.InUse = 1;
        u.TypeId = static_cast<std::uint8_t>(type);
        u.PictureRow = UnitTypes[type].PictureRow;
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Name = "  Unit " + std::to_string(id - PlayerIdBase) + " ";
        u.Armour = UnitTypes[type].TypeArmour;
        if (x != 0) MapCells[x][y] = id;
    }
    // A click on the panel's row k, and on the map's cell (cx, cy).
    static void ClickRow(int k) { Form1->PBAVION.OnMouseDown(kit::MouseButton::Left, 0, 30, 45 * (k - 1) + 20); }
    static void ClickCell(int cx, int cy) {
        Form1->EKRMouseDown(kit::MouseButton::Left, 0, 64 * (cx - 1) + 32, 64 * (cy - 1) + 32);
    }
    static kit::Color RowPicture(int k) { return Form1->PBAVION.Surface().GetPixel(2 + 21, 45 * (k - 1) + 21); }
};

TEST_F(AircraftPanel, WaitingUnitsAreListedInSlotOrderAndTheOrderButtonsDisabled) {
    DrawAircraftPanel();
    EXPECT_EQ(AircraftToDeploy, 3);
    EXPECT_EQ(UnitObjects[FirstPlane].DestY, 1);
    EXPECT_EQ(UnitObjects[SecondPlane].DestY, 2);
    EXPECT_EQ(UnitObjects[Artillery].DestY, 3);
    for (UnitId id : {FirstPlane, SecondPlane, Artillery}) EXPECT_EQ(UnitObjects[id].PieceRow, 1);
    EXPECT_EQ(UnitObjects[Ship].PieceRow, 0);
    // Aircraft seen from above (picture column 6), the artillery in column 0.
    EXPECT_EQ(RowPicture(1), Flat(5, UnitTypes[80].PictureRow * 8 + 6));
    EXPECT_EQ(RowPicture(2), Flat(5, UnitTypes[82].PictureRow * 8 + 6));
    EXPECT_EQ(RowPicture(3), Flat(5, UnitTypes[100].PictureRow * 8 + 0));
    EXPECT_EQ(RowPicture(4), kit::colors::Gray);
    const TForm1& f = *Form1;
    EXPECT_TRUE(f.PBAVION.Visible);
    EXPECT_FALSE(f.ISPIS.Visible);
    for (const kit::Control* b :
         {static_cast<const kit::Control*>(&f.btHQ), static_cast<const kit::Control*>(&f.sbtKupi),
          static_cast<const kit::Control*>(&f.sbtTech), static_cast<const kit::Control*>(&f.sbtSTR),
          static_cast<const kit::Control*>(&f.sbtStand), static_cast<const kit::Control*>(&f.BtREPAIR)})
        EXPECT_FALSE(b->Enabled) << b->Name;
}

TEST_F(AircraftPanel, PlacingTheSecondLeavesRowsOneAndThreeSelectable) {
    DrawAircraftPanel();
    ClickRow(2);
    EXPECT_EQ(DeployAircraftId, SecondPlane);
    ClickCell(6, 4);
    const UnitObject& placed = UnitObjects[SecondPlane];
    EXPECT_EQ(placed.X, 6);
    EXPECT_EQ(placed.Y, 4);
    EXPECT_EQ(placed.Background, Land);
    EXPECT_EQ(MapCells[6][4], SecondPlane);
    EXPECT_EQ(placed.Acted, 0);  // an aircraft may still act this turn
    EXPECT_EQ(DeployAircraftId, 0);
    EXPECT_EQ(AircraftToDeploy, 2);
    EXPECT_EQ(RowPicture(2), kit::colors::Gray);  // its row is grey now
    // A repaint keeps the rows where they were.
    DrawAircraftPanel();
    EXPECT_EQ(RowPicture(1), Flat(5, UnitTypes[80].PictureRow * 8 + 6));
    EXPECT_EQ(RowPicture(2), kit::colors::Gray);
    EXPECT_EQ(RowPicture(3), Flat(5, UnitTypes[100].PictureRow * 8));

    ClickRow(2);  // the placed unit's row does nothing
    EXPECT_EQ(DeployAircraftId, 0);
    ClickRow(3);
    EXPECT_EQ(DeployAircraftId, Artillery);
    ClickRow(1);
    EXPECT_EQ(DeployAircraftId, FirstPlane);
    ClickRow(4);  // below the last row: nothing
    EXPECT_EQ(DeployAircraftId, FirstPlane);
    Form1->PBAVION.OnMouseDown(kit::MouseButton::Left, 0, 30, 45 * 3 + 44);
    EXPECT_EQ(DeployAircraftId, FirstPlane);
}

TEST_F(AircraftPanel, ARefusedCellKeepsTheChosenUnit) {
    // A second own port by the map's right edge, with land on the edge column.
    PortList[0].X = 2;
    PortList[2].X = 19;
    PortList[2].Y = 15;
    PortList[2].Owner = 1;
    MapCells[20][15] = Land;
    DrawAircraftPanel();
    ClickRow(1);
    struct Case {
        int cx, cy;
        const char* what;
    };
    // Open sea, the ship's cell, sea by the island, and a click beyond the map's right edge
    // beside the land on its last column.
    for (const Case c : {Case{14, 14, "sea"}, Case{12, 12, "the ship"}, Case{6, 9, "sea by the island"},
                         Case{21, 15, "beyond the map"}}) {
        SCOPED_TRACE(c.what);
        const MessageSeen seen = MessageAfter([&] { ClickCell(c.cx, c.cy); });
        EXPECT_EQ(seen.code, 54);
        EXPECT_EQ(DeployAircraftId, FirstPlane);
        EXPECT_EQ(UnitObjects[FirstPlane].X, 0);
    }
    ClickCell(9, 7);
    EXPECT_EQ(UnitObjects[FirstPlane].X, 9);
    EXPECT_EQ(MapCells[9][7], FirstPlane);
}

TEST_F(AircraftPanel, AChoiceThatNoLongerWaitsIsForgottenNotPlacedAgain) {
    DrawAircraftPanel();
    DeployAircraftId = Ship;  // a unit already on the map
    ClickCell(6, 4);
    EXPECT_EQ(UnitObjects[Ship].X, 12);
    EXPECT_EQ(MapCells[12][12], Ship);
    EXPECT_EQ(MapCells[6][4], Land);
    EXPECT_EQ(DeployAircraftId, 0);
}

TEST_F(AircraftPanel, RightClicksOnTheMapDoNothingMeanwhile) {
    DrawAircraftPanel();
    ClickRow(1);
    UnitObjects[Ship].RadarRange = 2;
    Form1->EKRMouseDown(kit::MouseButton::Right, 0, 64 * 12 + 32, 64 * 11 + 32);
    EXPECT_EQ(UnitObjects[Ship].X, 12);
    EXPECT_EQ(DeployAircraftId, FirstPlane);
}

TEST_F(AircraftPanel, TheLastPlacementEnablesTheOrderButtonsBeforeTheMessage) {
    DrawAircraftPanel();
    ClickRow(1);
    ClickCell(6, 4);
    ClickRow(2);
    ClickCell(6, 5);
    ClickRow(3);
    const MessageSeen seen = MessageAfter([] { ClickCell(6, 6); });
    EXPECT_EQ(seen.code, 51);
    EXPECT_TRUE(seen.buttonsEnabled);
    EXPECT_EQ(AircraftDeployMode, 0);
    EXPECT_EQ(UnitObjects[Artillery].Acted, 1);  // an installation has acted once placed
    for (UnitId id : {FirstPlane, SecondPlane, Artillery}) {
        EXPECT_EQ(UnitObjects[id].DestY, 0);
        EXPECT_EQ(UnitObjects[id].PieceRow, 0);
    }
    const TForm1& f = *Form1;
    EXPECT_FALSE(f.PBAVION.Visible);
    EXPECT_TRUE(f.ISPIS.Visible);
}

TEST_F(AircraftPanel, NothingWaitingEndsTheDeploymentQuietly) {
    // The buy screen found no free slot for what it sold: nothing can be placed, so nothing
    // must keep the order buttons disabled.
    for (UnitId id : {FirstPlane, SecondPlane, Artillery}) UnitObjects[id].InUse = 0;
    const MessageSeen seen = MessageAfter([] { DrawAircraftPanel(); });
    EXPECT_EQ(seen.code, 0);
    EXPECT_EQ(AircraftDeployMode, 0);
    EXPECT_TRUE(OrderButtonsEnabled());
    EXPECT_TRUE(Form1->ISPIS.Visible);
    EXPECT_FALSE(Form1->PBAVION.Visible);
}

TEST_F(AircraftPanel, RowsBeyondTheStoredHeightCanStillBeChosen) {
    // Seven aircraft wait: the seventh row lies below the panel's stored 262 pixels.
    for (int slot = 5; slot <= 8; ++slot) Unit(static_cast<UnitId>(PlayerIdBase + slot), 80, 0, 0);
    PlayerUnitCount = 8;
    PlayerAircraftCount = 6;
    DrawAircraftPanel();
    EXPECT_GE(Form1->PBAVION.Height, 45 * 7);
    ClickRow(7);
    EXPECT_EQ(DeployAircraftId, PlayerIdBase + 8);
}

}  // namespace
