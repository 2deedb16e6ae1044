#pragma once
// The game screen shown and active over an open-sea map of 40 x 40 cells with a 16 x 12 view,
// for the turn cycle and the map's input: units are put on the map by slot, and the screen is
// the active form without running its mission start.
#include <gtest/gtest.h>

#include <vector>

#include "battle/contacts.h"
#include "battle/turn_cycle.h"
#include "battle/view/map_input.h"
#include "battle/view/map_scrolling.h"
#include "state/global_config.h"
#include "state/ship_geometry.h"
#include "tests/battle/view/game_screen_fixture.h"
#include "tests/support/map_invariants.h"

namespace turn_test {

struct Placed {
    int slot = 0;
    int x = 0, y = 0;
    int type = 40;  // a destroyer
    bool acted = false;
};

class TurnScreenTest : public gs_test::GameScreenTest {
protected:
    void SetUp() override {
        StartScreen(1300, 800, 16, 12);
        MapCols = MapRows = 40;
        MissionOver = 0;
        TurnNumber = 1;
        OrderMode = 1;
        GroupMode = 0;
        GroupList = GroupListRecord{};
        SelectedUnit = 0;
        AircraftDeployMode = 0;
        DeployAircraftId = 0;
        PlayerUnitCount = PlayerAircraftCount = EnemyUnitCount = 0;
        BlinkEnabled = 0;
        EnemyPhaseActive = 0;
        OrderRunning = 0;
        DragActive = 0;
        ScrollDirection = 0;
        BlinkPhase = 0;
        NewContactFound = 0;
        GlobalConfig.TurnReportInPanel = {1, 1, 1};
        GlobalConfig.TurningAnimation = 0;
        // The screen becomes the active form; its mission start is not run.
        kit::NotifyHandler activate = Form1->OnActivate;
        Form1->OnActivate = nullptr;
        Form1->Show();
        Form1->OnActivate = activate;
        Form1->pnlPoruka.Visible = false;
    }
    void TearDown() override {
        OrderRunning = 0;
        BlinkEnabled = 0;
        gs_test::GameScreenTest::TearDown();
    }

    // A player unit on its cell (a two-cell ship's second cell behind it, heading east).
    UnitId Put(const Placed& p) {
        const UnitId id = static_cast<UnitId>(PlayerIdBase + p.slot);
        UnitObject& u = UnitObjects[id];
        u = UnitObject{};
        u.InUse = 1;
        u.TypeId = static_cast<std::uint8_t>(p.type);
        u.Visible = 1;
        u.Acted = p.acted ? 1 : 0;
        u.Speed = UnitTypes[p.type].TypeSpeed;
        u.X = static_cast<std::uint8_t>(p.x);
        u.Y = static_cast<std::uint8_t>(p.y);
        if (p.x != 0 && p.y != 0) {
            u.Background = MapCells[p.x][p.y];
            MapCells[p.x][p.y] = id;
        }
        if (IsTwoCellType(p.type) && p.x > 1) {
            UnitObject& c = UnitObjects[CompanionIdOf(id)];
            c = u;
            c.X = static_cast<std::uint8_t>(p.x - 1);
            c.Background = MapCells[p.x - 1][p.y];
            MapCells[p.x - 1][p.y] = CompanionIdOf(id);
        }
        if (p.slot <= PlayerSlots) PlayerUnitCount = std::max<std::uint8_t>(PlayerUnitCount, p.slot);
        return id;
    }
    // A computer unit on its cell.
    UnitId PutEnemy(int slot, int x, int y, bool visible, int type = 40) {
        const UnitId id = static_cast<UnitId>(EnemyIdBase + slot);
        UnitObject& u = UnitObjects[id];
        u = UnitObject{};
        u.InUse = 1;
        u.TypeId = static_cast<std::uint8_t>(type);
        u.Visible = visible ? 1 : 0;
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Background = MapCells[x][y];
        MapCells[x][y] = id;
        EnemyUnitCount = std::max<std::uint8_t>(EnemyUnitCount, slot);
        return id;
    }
    static UnitId Slot(int slot) { return static_cast<UnitId>(PlayerIdBase + slot); }
    // The pixel in the middle of cell (x, y) of the view.
    static int Px(int x) { return (x - ScrollX - 1) * TileSize + TileSize / 2; }
    static int Py(int y) { return (y - ScrollY - 1) * TileSize + TileSize / 2; }
};

}  // namespace turn_test
