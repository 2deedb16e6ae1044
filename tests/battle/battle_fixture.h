#pragma once
// A small battle map for rule tests: 12 x 12 cells of open sea, the naval type table, the range
// masks, headless mode with the virtual clock (the attack pauses pass at once) and no game
// screen, so the painters and the battle log do nothing. Units are put on cells by hand.
#include <gtest/gtest.h>

#include <string>

#include "battle/contacts.h"
#include "platform/headless.h"
#include "state/ai_groups.h"
#include "state/game_state.h"
#include "state/losses.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/range_masks.h"
#include "state/ship_geometry.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/state_scope.h"

namespace battle_test {

// Puts the object on top of the cell's chain.
inline void StandOnCell(UnitId id, int x, int y) {
    UnitObject& u = UnitObjects[id];
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Background = MapCells[x][y];
    MapCells[x][y] = id;
}

// Puts a unit of the type on (x, y) with the type's armour, fire and radar; a two-cell type
// heading east gets its second cell one column west. Player units are seen, computer units
// hidden.
inline UnitId PlaceUnit(UnitId id, int type, int x, int y, int heading = 0) {
    UnitObject& u = UnitObjects[id];
    const UnitType& t = UnitTypes[type];
    u.InUse = 1;
    u.TypeId = static_cast<std::uint8_t>(type);
    u.Armour = t.TypeArmour;
    u.FirePoints = t.TypeFire;
    u.RadarRange = t.TypeRadarRange;
    u.Heading = static_cast<std::uint8_t>(heading);
    u.Name = "Harrowgate";
    u.PictureRow = t.PictureRow;
    u.Visible = id <= EnemyIdBase ? 1 : 0;
    StandOnCell(id, x, y);
    if (id < EnemyIdBase && id - PlayerIdBase > PlayerUnitCount && id - PlayerIdBase <= 99)
        PlayerUnitCount = static_cast<std::uint8_t>(id - PlayerIdBase);
    if (id > EnemyIdBase && id - EnemyIdBase <= 100 && id - EnemyIdBase > EnemyUnitCount)
        EnemyUnitCount = static_cast<std::uint8_t>(id - EnemyIdBase);
    if (IsTwoCellType(type)) {
        int cx = 0, cy = 0;
        CompanionCell(x, y, heading, cx, cy);
        UnitObject& c = UnitObjects[CompanionIdOf(id)];
        c.InUse = 1;
        c.TypeId = u.TypeId;
        c.Heading = u.Heading;
        c.Visible = u.Visible;
        c.PictureRow = static_cast<std::uint16_t>(u.PictureRow + 1);
        StandOnCell(CompanionIdOf(id), cx, cy);
    }
    return id;
}
class BattleMap : public ::testing::Test {
protected:
    void SetUp() override {
        kit::Headless::Start(320, 240);
        SpaceMode = 0;
        EditionIndex = 2;
        TileSize = 64;
        GFINALE = 1;
        FillNavalUnitTypeTable();
        BuildRangeMasks();
        MapCols = MapRows = 12;
        MapCells.Fill({});
        OverlayMap.Fill({});
        MapLayers.Fill({});
        UnitObjects.Fill(UnitObject{});
        PortList.Fill(PortRecord{});
        ObjectiveBlocks.Fill(ObjectiveBlock{});
        AiGroups.Fill(AiGroup{});
        LossList = {};
        WreckList.Fill(WreckEntry{});
        PlayerUnitCount = EnemyUnitCount = 0;
        MissionOver = 0;
        OrderMode = 1;
        TargetList = {};
        PursuitList = {};
    }
    void TearDown() override {
        TargetList = {};
        PursuitList = {};
        kit::Headless::Stop();
    }

    static UnitId Place(UnitId id, int type, int x, int y, int heading = 0) {
        return PlaceUnit(id, type, x, y, heading);
    }
    static void Stand(UnitId id, int x, int y) { StandOnCell(id, x, y); }

    StateScope state_;
};

}  // namespace battle_test
