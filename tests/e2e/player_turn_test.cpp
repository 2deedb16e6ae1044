// Turn 1 of the shipped scenario "HAWAII ATTACK" played from the player's side on the headless
// game screen: a destroyer selected with its reach shown and moved by a right click, a two-cell
// carrier moved the same way, a dragged group sent on, the rest standing, and the next turn
// starting. Pictures of the reach, the group's orders and the map after the moves are written
// for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/movement.h"
#include "battle/turn_cycle.h"
#include "battle/view/game_screen.h"
#include "battle/view/map_input.h"
#include "battle/view/painter_internals.h"
#include "battle/view/tactical_view.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "tests/support/data_tree.h"
#include "tests/support/hawaii_screen.h"
#include "tests/support/map_invariants.h"
#include "tests/support/state_scope.h"
#include "tools/naval_sprite_setup.h"

namespace {

using hawaii::DataTree;

class PlayerTurn : public ::testing::Test {
protected:
    void TearDown() override {
        OrderRunning = 0;
        hawaii::StopHawaiiScreen(previousRoot_);
    }

    // Scenario 37 set up and the game screen shown at 1920 x 1080: the mission starts.
    void StartHawaii() {
        hawaii::StartHawaiiScreen(previousRoot_);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Form1->pnlPoruka.Visible);  // the turn report
        // The report is dismissed: its click handlers belong to the panel's own screen code, so
        // the panel is put away as that click does.
        Form1->pnlPoruka.Visible = false;
    }

    static std::string Shot(const std::string& name) {
        std::filesystem::create_directories(ENGINE_SHOTS_DIR);
        const std::string path = std::string(ENGINE_SHOTS_DIR) + "/" + name;
        kit::Driver::SaveScreen(path);
        return path;
    }
    static int Px(int x) { return (x - ScrollX - 1) * TileSize + TileSize / 2; }
    static int Py(int y) { return (y - ScrollY - 1) * TileSize + TileSize / 2; }
    static bool InView(int x, int y) {
        return x > ScrollX && x <= ScrollX + ViewCols && y > ScrollY && y <= ScrollY + ViewRows;
    }

    // Selects, by a left click on its cell, the first unit of the types whose reach shows a
    // free cell (a unit inside the fleet's block has none); 0 when no unit of the types has one.
    UnitId SelectWithReach(int lo, int hi, int& tx, int& ty) {
        for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
            const UnitId id = static_cast<UnitId>(PlayerIdBase + slot);
            const UnitObject& u = UnitObjects[id];
            if (!u.InUse || u.Acted || u.X == 0 || u.TypeId < lo || u.TypeId > hi) continue;
            CentreViewOnUnit(id);
            kit::Driver::ClickIn("Form1", "EKR", Px(u.X), Py(u.Y));
            EXPECT_EQ(SelectedUnit, id);
            if (FarthestReachCell(id, tx, ty)) return id;
        }
        return 0;
    }

    // The marked cell of the shown reach farthest from the unit, free of units and in view.
    static bool FarthestReachCell(UnitId id, int& cx, int& cy) {
        const UnitObject& u = UnitObjects[id];
        int best = 0;
        for (int i = -u.Speed; i <= u.Speed; ++i)
            for (int j = -u.Speed; j <= u.Speed; ++j) {
                const int x = u.X + i, y = u.Y + j;
                if (!IsOnMap(x, y) || !InView(x, y) || !IsTerrainCode(MapCells[x][y])) continue;
                DecodeTerrainCell(x, y);
                const int d = std::max(std::abs(i), std::abs(j));
                if (DecodedCell.RangeMark == 1 && d > best) {
                    best = d;
                    cx = x;
                    cy = y;
                }
            }
        return best > 0;
    }

    // Moves the selected unit by a right click onto (tx, ty); false when the unit stayed.
    bool MoveSelectedTo(int tx, int ty) {
        const UnitId id = SelectedUnit;
        EXPECT_EQ(MapInvariantViolation({true}), "");
        kit::Driver::ClickIn("Form1", "EKR", Px(tx), Py(ty), kit::MouseButton::Right);
        EXPECT_EQ(UnitObjects[id].Acted, 1);
        if (UnitObjects[id].X != tx || UnitObjects[id].Y != ty) return false;
        EXPECT_NE(SelectedUnit, id);  // the next unit is chosen
        EXPECT_EQ(MapInvariantViolation({true}), "");
        EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
        return true;
    }

    std::string previousRoot_;
    StateScope state_;
};

TEST_F(PlayerTurn, HawaiiAttackTurnOneFromSelectionToTheNextTurn) {
    SKIP_UNLESS_BUILT(hawaii::TreeFiles);
    StartHawaii();
    if (HasFatalFailure()) return;

    // A destroyer with its reach, moved by a right click.
    int tx = 0, ty = 0;
    const UnitId destroyer = SelectWithReach(40, 49, tx, ty);
    ASSERT_NE(destroyer, 0) << "no destroyer with room to move";
    Shot("player_turn_reach.png");
    ASSERT_TRUE(MoveSelectedTo(tx, ty)) << "the destroyer " << destroyer << " did not move to (" << tx << ", " << ty
                                        << ")";

    // A two-cell carrier: its second cell follows it.
    const UnitId carrier = SelectWithReach(70, 79, tx, ty);
    ASSERT_NE(carrier, 0) << "no carrier with room to move";
    ASSERT_TRUE(MoveSelectedTo(tx, ty));
    const UnitObject& second = UnitObjects[CompanionIdOf(carrier)];
    EXPECT_EQ(std::max(std::abs(second.X - UnitObjects[carrier].X), std::abs(second.Y - UnitObjects[carrier].Y)), 1);

    // A group: the units that wait around the selected one, dragged from an empty corner.
    const UnitObject& anchor = UnitObjects[SelectedUnit];
    CentreViewOnUnit(SelectedUnit);
    int x1 = anchor.X - 2, y1 = anchor.Y - 2, x2 = anchor.X + 2, y2 = anchor.Y + 2;
    while (x1 > ScrollX + 1 && !IsTerrainCode(MapCells[x1][y1])) --x1;
    ASSERT_TRUE(IsTerrainCode(MapCells[x1][y1]) && InView(x1, y1) && InView(x2, y2));
    kit::Driver::MouseDown(Px(x1), Py(y1));
    kit::Driver::MouseMove(Px(x2) + 20, Py(y2) + 20);
    kit::Driver::MouseUp(Px(x2) + 20, Py(y2) + 20);
    ASSERT_GE(GroupList.Count, 1);
    ASSERT_EQ(GroupMode, 1);
    std::vector<UnitId> members;
    for (int i = 1; i <= GroupList.Count; ++i) members.push_back(GroupList.Members[i]);
    // The target: open sea a few cells away, in view.
    tx = anchor.X;
    ty = anchor.Y;
    for (int d = 4; d <= 8 && tx == anchor.X; ++d)
        for (const auto& [dx, dy] : {std::pair{0, -d}, std::pair{d, 0}, std::pair{0, d}, std::pair{-d, 0}})
            if (InView(anchor.X + dx, anchor.Y + dy) && IsTerrainCode(MapCells[anchor.X + dx][anchor.Y + dy])) {
                DecodeTerrainCell(anchor.X + dx, anchor.Y + dy);
                if (DecodedCell.IsLand) continue;
                tx = anchor.X + dx;
                ty = anchor.Y + dy;
                break;
            }
    ASSERT_NE(tx * 1000 + ty, anchor.X * 1000 + anchor.Y);
    // The orders as the group move shows them for a moment.
    AssignGroupDestinations(tx, ty);
    const std::size_t marks = MapViewMarks.Count();  // the circles the moves left
    ToggleGroupOrders(tx, ty);
    EXPECT_EQ(MapViewMarks.Count(), marks + 1 + 2 * members.size());  // the frame, a shaft and head each
    Shot("player_turn_group.png");
    ToggleGroupOrders(tx, ty);
    EXPECT_EQ(MapViewMarks.Count(), marks);
    kit::Driver::ClickIn("Form1", "EKR", Px(tx), Py(ty), kit::MouseButton::Right);
    EXPECT_EQ(GroupMode, 0);
    EXPECT_EQ(GroupList.Count, 0);
    for (UnitId id : members) EXPECT_EQ(UnitObjects[id].Acted, 1) << id;
    EXPECT_EQ(MapInvariantViolation({true}), "");
    Shot("player_turn_after.png");

    // Every other unit stands where it is (the STAND order, one unit after another), and the
    // last one ends the phase: the computer's phase runs and turn 2 begins.
    for (int guard = 0; guard < 200 && TurnNumber == 1; ++guard) {
        UnitObject& u = UnitObjects[SelectedUnit];
        ASSERT_EQ(u.Acted, 0);
        u.DestX = u.X;
        u.DestY = u.Y;
        MoveUnitObject(SelectedUnit);
    }
    EXPECT_EQ(TurnNumber, 2);
    for (int slot = 1; slot <= PlayerUnitCount; ++slot) EXPECT_EQ(UnitObjects[PlayerIdBase + slot].Acted, 0) << slot;
    EXPECT_FALSE(Form1->lbENDTURNPORUKA.Visible);
    EXPECT_EQ(Form1->lbENDTURNPORUKA.Caption, "END OF ENEMY PHASE");
    EXPECT_TRUE(Form1->pnlPoruka.Visible);  // the report of turn 2
    EXPECT_EQ(MapInvariantViolation({true}), "");
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
}

}  // namespace
