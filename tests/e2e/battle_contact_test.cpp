// A contact and an attack in the shipped scenario "HAWAII ATTACK", played through the driver on
// the headless game screen: a destroyer moved by a right click finds a hidden computer ship
// beyond its reach, the game waits in fire mode, and a right click on the ship sinks it.
// Pictures of the contact and of the log after the hit are written for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/contacts.h"
#include "battle/turn_cycle.h"
#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "battle/view/tactical_view.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "state/cell_chain.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/hawaii_screen.h"
#include "tests/support/map_invariants.h"
#include "tests/support/state_scope.h"
#include "tools/naval_sprite_setup.h"

namespace {

using hawaii::DataTree;

class BattleContact : public ::testing::Test {
protected:
    void TearDown() override {
        TargetList = {};
        PursuitList = {};
        hawaii::StopHawaiiScreen(previousRoot_);
    }

    void StartHawaii() {
        hawaii::StartHawaiiScreen(previousRoot_);
        if (HasFatalFailure()) return;
        Form1->pnlPoruka.Visible = false;  // the turn report, put away as its click does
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
    static bool OpenSea(int x, int y) {
        if (!IsOnMap(x, y) || !IsTerrainCode(MapCells[x][y])) return false;
        DecodeTerrainCell(x, y);
        return !DecodedCell.IsLand && DecodedCell.ObjectClass == 0 && DecodedCell.CornerDigit == 0;
    }

    // A destroyer selected by a left click whose shown reach has a cell at its full speed with
    // open sea one step further on, where nothing of the reach lies: the move's target and the
    // cell for the hidden ship.
    UnitId SelectWithRoom(int& tx, int& ty, int& ex, int& ey) {
        for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
            const auto id = static_cast<UnitId>(PlayerIdBase + slot);
            const UnitObject& u = UnitObjects[id];
            if (!u.InUse || u.Acted || u.X == 0 || u.TypeId < 40 || u.TypeId > 49) continue;
            CentreViewOnUnit(id);
            kit::Driver::ClickIn("Form1", "EKR", Px(u.X), Py(u.Y));
            if (SelectedUnit != id) continue;
            for (int i = -u.Speed; i <= u.Speed; ++i)
                for (int j = -u.Speed; j <= u.Speed; ++j) {
                    const int x = u.X + i, y = u.Y + j;
                    if (std::max(std::abs(i), std::abs(j)) != u.Speed || !InView(x, y) || !IsOnMap(x, y)) continue;
                    if (!IsTerrainCode(MapCells[x][y])) continue;
                    DecodeTerrainCell(x, y);
                    if (DecodedCell.RangeMark != 1) continue;
                    const int nx = x + (i > 0) - (i < 0), ny = y + (j > 0) - (j < 0);
                    if (!InView(nx, ny) || !OpenSea(nx, ny)) continue;
                    tx = x;
                    ty = y;
                    ex = nx;
                    ey = ny;
                    return id;
                }
        }
        return 0;
    }

    std::string previousRoot_;
    StateScope state_;
};

TEST_F(BattleContact, HawaiiAttackADestroyerFindsAHiddenShipAndSinksItInFireMode) {
    SKIP_UNLESS_BUILT(hawaii::TreeFiles);
    StartHawaii();
    if (HasFatalFailure()) return;

    int tx = 0, ty = 0, ex = 0, ey = 0;
    const UnitId destroyer = SelectWithRoom(tx, ty, ex, ey);
    ASSERT_NE(SelectedUnit, 0) << "a left click on a destroyer selected no unit";
    ASSERT_NE(destroyer, 0) << "no destroyer with open sea beyond its reach";

    // A computer destroyer, hidden as the computer's ships are, brought to that cell.
    UnitId enemy = 0;
    for (int slot = 1; slot <= EnemyUnitCount && enemy == 0; ++slot) {
        const UnitObject& e = UnitObjects[EnemyIdBase + slot];
        if (e.InUse && e.X != 0 && e.TypeId >= 40 && e.TypeId <= 49) enemy = static_cast<UnitId>(EnemyIdBase + slot);
    }
    ASSERT_NE(enemy, 0);
    UnitObject& e = UnitObjects[enemy];
    TakeUnitFromChain(enemy, e.X, e.Y);
    PaintMinimapCells(e.X, e.Y, 0, 0);
    e.X = static_cast<std::uint8_t>(ex);
    e.Y = static_cast<std::uint8_t>(ey);
    e.Background = MapCells[ex][ey];
    MapCells[ex][ey] = enemy;
    e.Visible = 0;
    e.Armour = 1;
    e.Name = "Vellmark";
    ASSERT_EQ(MapInvariantViolation({true}), "");

    // The move finds the ship and the game waits for the fire click, which sinks it.
    bool waited = false;
    kit::Driver::Queue([&] {
        waited = true;
        EXPECT_EQ(OrderMode, 2);
        EXPECT_EQ(e.Visible, 1);
        EXPECT_FALSE(Form1->btHQ.Enabled);
        Shot("battle_contact.png");
        kit::Driver::ClickIn("Form1", "EKR", Px(ex), Py(ey), kit::MouseButton::Right);
    });
    const int firePoints = UnitObjects[destroyer].FirePoints;
    kit::Driver::ClickIn("Form1", "EKR", Px(tx), Py(ty), kit::MouseButton::Right);
    Shot("battle_attack.png");
    EXPECT_TRUE(waited);
    EXPECT_EQ(UnitObjects[destroyer].X, tx);
    EXPECT_EQ(UnitObjects[destroyer].Y, ty);
    EXPECT_EQ(e.InUse, 0);
    EXPECT_EQ(UnitObjects[destroyer].FirePoints, firePoints - 1);
    EXPECT_EQ(OrderMode, 1);
    EXPECT_TRUE(Form1->btHQ.Enabled);
    ASSERT_GE(Form1->LBinfo.Items.size(), 2u);
    EXPECT_EQ(Form1->LBinfo.Items[0].rfind("Unit destroyed: ", 0), 0u) << Form1->LBinfo.Items[0];
    EXPECT_NE(Form1->LBinfo.Items[0].find(" PP  earned "), std::string::npos);
    EXPECT_EQ(Form1->LBinfo.Items[1], "New contact: " + UnitTypes[e.TypeId].TypeCode.Str() + " Vellmark");
    EXPECT_EQ(kit::Driver::PendingAnswers(), "");
    EXPECT_EQ(MapInvariantViolation({true}), "");
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
}

}  // namespace
