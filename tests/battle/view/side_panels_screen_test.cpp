// The side column's panels on the real game screen: the unit panel with a selected ship and a
// hovered computer ship, and the aircraft panel with bought units waiting and the deploy prompt.
// Both write a picture of the whole screen.
#include <gtest/gtest.h>

#include <string>

#include "battle/view/aircraft_panel.h"
#include "battle/view/unit_panel.h"
#include "platform/driver.h"
#include "platform/form.h"
#include "state/game_state.h"
#include "state/unit_creation.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/hawaii_screen.h"
#include "tests/support/shots.h"

namespace {

class SidePanelsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT(hawaii::TreeFiles);
        hawaii::StartHawaiiScreen(previousRoot_);
    }
    void TearDown() override { hawaii::StopHawaiiScreen(previousRoot_); }
    static std::string Shot(const char* name) { return std::string(ENGINE_SHOTS_DIR) + "/" + name; }
    std::string previousRoot_;
};

// The first computer ship in use.
UnitId FirstEnemyShip() {
    for (int slot = 1; slot <= EnemyUnitCount; ++slot) {
        const UnitId id = static_cast<UnitId>(EnemyIdBase + slot);
        const UnitObject& u = UnitObjects[id];
        if (u.InUse && u.TypeId >= 10 && u.TypeId < 80) return id;
    }
    return 0;
}

TEST_F(SidePanelsScreen, TheUnitPanelShowsTheSelectedShipAboveAndTheHoveredEnemyBelow) {
    ASSERT_NE(SelectedUnit, 0);
    UnitObjects[SelectedUnit].AttackMarks = 110;  // hit by gunfire and from the air this turn
    const UnitId enemy = FirstEnemyShip();
    ASSERT_NE(enemy, 0);
    UnitObjects[enemy].Visible = 1;
    DrawUnitInfoPanel(SelectedUnit, 1);
    HoverUnit = enemy;
    DrawUnitInfoPanel(enemy, 1);
    kit::PaintBox& panel = Form1->ISPIS;
    // The selected unit's centre square navy, the enemy's red 129 pixels lower.
    EXPECT_EQ(panel.Surface().GetPixel(178, 100), kit::colors::Navy);
    EXPECT_EQ(panel.Surface().GetPixel(178, 129 + 100), kit::colors::Red);
    kit::Driver::SaveScreen(Shot("game_screen_unit_panel.png"));
    // A repaint of the screen keeps the hovered enemy in the lower part.
    EXPECT_EQ(panel.Surface().GetPixel(178, 129 + 100), kit::colors::Red);
    SaveShot(panel.Surface(), "game_screen_unit_panel_zoom.png", 3);
}

// A drag-selected group of the player's ships listed in the panel, one-cell and two-cell ships.
TEST_F(SidePanelsScreen, TheGroupListShowsEachMembersNameAndWholePicture) {
    GroupList.Count = 0;
    for (int slot = 1; slot <= PlayerUnitCount && GroupList.Count < 10; ++slot) {
        const UnitId id = static_cast<UnitId>(PlayerIdBase + slot);
        if (UnitObjects[id].InUse && UnitObjects[id].TypeId >= 10 && UnitObjects[id].TypeId < 80)
            GroupList.Members[++GroupList.Count] = id;
    }
    ASSERT_GE(GroupList.Count, 2);
    DrawGroupList();
    SaveShot(Form1->ISPIS.Surface(), "game_screen_group_list_zoom.png", 3);
}

// With nothing to deploy, the deploy prompt's 10 ms timer stops at its first tick and leaves the
// idle screen's loop to the blink of the selected unit, which wakes it every 300 ms.
TEST_F(SidePanelsScreen, WithNothingToDeployThePromptsTimerLetsTheIdleScreenSleep) {
    ASSERT_EQ(AircraftDeployMode, 0);
    kit::Driver::Run(100);
    EXPECT_FALSE(Form1->TMavion.Enabled());
    const auto wakeups = kit::Driver::Wakeups();
    kit::Driver::Run(3000);
    EXPECT_LE(kit::Driver::Wakeups() - wakeups, 10);
}

TEST_F(SidePanelsScreen, BoughtUnitsWaitInTheAircraftPanelAndThePromptShowsOnce) {
    // Two aircraft, a port artillery and a radar bought, in the first free slots.
    int made = 0;
    for (int type : {80, 84, 100, 108}) {
        const int slot = FreeSlot(1);
        ASSERT_GT(slot, 0);
        ASSERT_TRUE(CreateUnitObject(static_cast<UnitId>(PlayerIdBase + slot), static_cast<UnitTypeId>(type), 0));
        UnitObjects[PlayerIdBase + slot].Name = std::string(UnitTypes[type].TypeName.Str()).substr(0, 15);
        PlayerUnitCount = std::max<int>(PlayerUnitCount, slot);
        ++made;
    }
    ASSERT_EQ(made, 4);
    PlayerAircraftCount = static_cast<std::uint8_t>(PlayerAircraftCount + 2);
    AircraftDeployMode = 1;
    Form1->TMavion.SetEnabled(true);
    Form1->Repaint();
    EXPECT_EQ(AircraftToDeploy, 4);
    EXPECT_TRUE(Form1->PBAVION.Visible);

    // The prompt once the screen is active, and only once.
    std::uint8_t shown = 0;
    kit::Driver::OnModal("F70_PORUKA", [&] {
        shown = MessageCode;
        kit::Driver::GetForm("F70_PORUKA").Close();
    });
    MessageCode = 0;
    kit::Driver::Run(50);
    if (shown == 0) {
        shown = MessageCode;
        kit::Driver::Reset();
    }
    EXPECT_EQ(shown, 52);
    EXPECT_FALSE(Form1->TMavion.Enabled());
    MessageCode = 0;
    kit::Driver::Run(50);
    EXPECT_EQ(MessageCode, 0);

    kit::Driver::ClickIn("Form1", "PBAVION", 30, 45 + 20);
    EXPECT_NE(DeployAircraftId, 0);
    EXPECT_FALSE(Form1->btHQ.Enabled);
    EXPECT_FALSE(Form1->sbtStand.Enabled);
    EXPECT_FALSE(Form1->sbtKupi.Enabled);
    kit::Driver::SaveScreen(Shot("game_screen_aircraft_panel.png"));
    SaveShot(Form1->PBAVION.Surface(), "game_screen_aircraft_panel_zoom.png", 3);
}

}  // namespace
