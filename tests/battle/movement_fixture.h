#pragma once
// A small naval map for the movement rules: open sea of a chosen size, and units put on it the
// way placement does (the cell's word names the unit, its Background keeps what lay there; a
// two-cell ship's second cell one step behind its bow; a diagonal ship's corner pieces in the
// two other cells of its square).
#include <gtest/gtest.h>

#include <array>

#include "battle/corner_pieces.h"
#include "battle/movement_rules.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/ship_geometry.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"
#include "tests/support/state_scope.h"

namespace movement_test {

// Unit types by kind, from the naval type table.
inline constexpr UnitTypeId Destroyer = 40;
inline constexpr UnitTypeId Cruiser = 50;
inline constexpr UnitTypeId Aircraft = 80;
inline constexpr UnitTypeId Tender = 90;  // an auxiliary that repairs 2 points

inline constexpr MapCellCode Land = 37100;
inline constexpr MapCellCode OwnPort = 3900;
inline constexpr MapCellCode EnemyPort = 4000;

inline void SetUpOpenSea(int cols, int rows) {
    SpaceMode = 0;
    EditionIndex = 2;
    GlobalConfig.BigShipHeadingRule = {1, 1, 1};
    FillNavalUnitTypeTable();
    MapCells.Fill({});
    OverlayMap.Fill({});
    UnitObjects.Fill(UnitObject{});
    PortList.Fill(PortRecord{});
    PlayerUnitCount = 0;
    MapCols = cols;
    MapRows = rows;
    ReachWindow.Fill(0);
    MovePath.Fill(PathStep{});
}

// Puts one cell of a unit on (x, y) over what lies there.
inline void PutOnCell(UnitId id, int x, int y) {
    UnitObject& u = UnitObjects[id];
    u.X = static_cast<std::uint8_t>(x);
    u.Y = static_cast<std::uint8_t>(y);
    u.Background = MapCells[x][y];
    MapCells[x][y] = id;
}

// Creates unit id of the given type at (x, y); two-cell types get their second cell and, on a
// diagonal heading, their corner pieces.
inline UnitId PutUnit(UnitId id, UnitTypeId type, int x, int y, std::uint8_t heading = 0, std::uint8_t speed = 3,
                      bool visible = true) {
    UnitObject& u = UnitObjects[id];
    u.InUse = 1;
    u.TypeId = type;
    u.Heading = heading;
    u.Speed = speed;
    u.Visible = visible ? 1 : 0;
    u.Armour = UnitTypes[type].TypeArmour;
    PutOnCell(id, x, y);
    if (IsPlayerUnit(id) && id - PlayerIdBase > PlayerUnitCount)
        PlayerUnitCount = static_cast<std::uint8_t>(id - PlayerIdBase);
    if (IsTwoCellType(type)) {
        UnitObject& c = UnitObjects[CompanionIdOf(id)];
        c.TypeId = type;
        c.Heading = heading;
        c.Visible = u.Visible;
        int cx = 0, cy = 0;
        CompanionCell(x, y, heading, cx, cy);
        PutOnCell(CompanionIdOf(id), cx, cy);
        std::array<CornerCellChange, 2> changed;
        UpdateCornerPieces(id, false, changed);
    }
    return id;
}

inline void AddPort(int x, int y, std::uint8_t owner) {
    const int n = ++PortList[0].X;
    PortList[n].X = static_cast<std::uint8_t>(x);
    PortList[n].Y = static_cast<std::uint8_t>(y);
    PortList[n].Owner = owner;
    MapCells[x][y] = owner == 1 ? OwnPort : EnemyPort;
}

class MovementTest : public ::testing::Test {
protected:
    void SetUp() override { SetUpOpenSea(20, 20); }
    StateScope state_;
};

}  // namespace movement_test
