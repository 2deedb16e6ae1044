#include "battle/movement.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "battle/contacts.h"
#include "battle/movement_rules.h"
#include "battle/ports.h"
#include "battle/reach.h"
#include "battle/turn_state.h"
#include "battle/victory.h"
#include "battle/view/map_painters.h"
#include "battle/view/move_animation.h"
#include "battle/view/screen_buttons.h"
#include "battle/view/selection_marks.h"
#include "battle/view/unit_panel.h"
#include "battle/view/view_calls.h"
#include "state/cell_chain.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/ship_geometry.h"
#include "state/sound_effects.h"

namespace {

// The escort objective, and the early port attack that lets computer units hold their ports.
constexpr std::uint8_t EscortObjective = 4;
constexpr std::uint8_t PortAttackObjective = 1;
constexpr std::uint16_t EarlyHoldTurns = 4;
// The reach and the path search look no farther than their windows.
int ReachSpeed(const UnitObject& u) { return std::min<int>(u.Speed, ReachRadius); }

bool IsComputerUnit(UnitId id) { return id > EnemyIdBase; }
bool IsOnMapCell(int x, int y) { return x != 0 && y != 0 && IsOnMap(x, y); }

int PixelX(int column) { return (column - ScrollX - 1) * TileSize; }
int PixelY(int row) { return (row - ScrollY - 1) * TileSize; }

// Paints cell (x, y) as its word shows it: the unit on top, or the terrain.
void PaintCellTop(int x, int y) {
    const MapCellCode top = MapCells[x][y];
    if (!IsUnitCode(top)) {
        ShowMapPosition(top, x, y, PixelX(x), PixelY(y));
        return;
    }
    DrawUnitObject(0, top, true, 0);
    CopyCellToMapView(PixelX(x), PixelY(y));
}

// A reachable cell of the window, at offset (dx, dy) from the unit; offsets outside the window
// are not reachable.
bool InReach(int dx, int dy) {
    if (dx < -ReachRadius || dx > ReachRadius || dy < -ReachRadius || dy > ReachRadius) return false;
    return ReachWindow[ReachIndex(dx, dy)] == 1;
}

bool HasDiagonalCornerPieces(const UnitObject& u) { return IsTwoCellType(u.TypeId) && (u.Heading % 2) == 1; }

[[noreturn]] void ThrowRange(const std::string& what) { throw RangeError("Range check error: " + what); }

// A step's cells must be on the map and their chains readable before anything is written, so a
// bad word in a cell stops the step with the map as it was.
void CheckStep(UnitId id, int x, int y, std::uint8_t direction, int nx, int ny) {
    if (direction > 7) ThrowRange("direction " + std::to_string(direction));
    if (!IsOnMap(nx, ny)) ThrowRange("cell " + std::to_string(nx) + "," + std::to_string(ny));
    BottomTerrainCode(nx, ny);
    if (IsOnMapCell(x, y)) IsUnitInChain(id, x, y);
}

void WaitAfterPlayerMove(UnitTypeId type) {
    if (SpaceMode)
        BusyWaitMs(200);
    else
        DelayByMoveKind(MoveKindAfterPlayerMove, type);
}

// The space program's pause between two path steps and the energy a step costs.
void SpaceStepCost(UnitId id, bool last) {
    UnitObject& u = UnitObjects[id];
    if (!IsPlayerUnit(id) || IsAircraftType(u.TypeId)) return;
    if (!last && GFINALE) BusyWaitMs(18);
    if (u.FifthValue > 1) --u.FifthValue;
    if (SelectedUnit == id) DrawUnitInfoPanel(id, 1);
}

}  // namespace

bool IsCellOnScreen(int column, int row) {
    return ScrollX <= column && column <= ScrollX + ViewCols && ScrollY <= row && row <= ScrollY + ViewRows;
}

bool KeepsComputerSpacing(UnitId id, int column, int row) {
    const UnitObject& u = UnitObjects[id];
    if (u.AiState == AiStateSailingToPort || id < EnemyIdBase || u.TypeId == 20 || u.TypeId == 30) return true;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int x = column + dx, y = row + dy;
            if (!IsOnMap(x, y)) continue;
            const MapCellCode code = MapCells[x][y];
            if (code > EnemyIdBase && code != id && code != CompanionIdOf(id)) return false;
        }
    return true;
}

ReachableCell FindReachableCellNear(UnitId id, int column, int row) {
    const UnitObject& u = UnitObjects[id];
    const int rx = column - u.X, ry = row - u.Y, s = ReachSpeed(u);
    auto fits = [&](int i, int j) {
        const int x = column + i, y = row + j;
        return IsOnMap(x, y) && InReach(rx + i, ry + j) && KeepsComputerSpacing(id, x, y);
    };
    auto cell = [&](int i, int j, int ring) {
        return ReachableCell{static_cast<std::uint8_t>(column + i), static_cast<std::uint8_t>(row + j),
                             static_cast<std::uint8_t>(ring)};
    };
    if (fits(0, 0)) return cell(0, 0, 0);
    for (int k = 1; k <= 2 * s + 1; ++k) {
        // A bound whose cell lies farther than the speed from the unit shrinks to the target's
        // own column or row.
        const int a = std::abs(rx - k) > s ? 0 : -k, b = std::abs(rx + k) > s ? 0 : k;
        const int c = std::abs(ry - k) > s ? 0 : -k, d = std::abs(ry + k) > s ? 0 : k;
        for (int i = a; i <= b; ++i)
            for (int j = c; j <= d; ++j)
                if (fits(i, j)) return cell(i, j, k);
    }
    return {};
}

MoveTarget TargetTowardDestination(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    const int s = ReachSpeed(u);
    const int left = ClampToMapX(u.X - s), right = ClampToMapX(u.X + s);
    const int top = ClampToMapY(u.Y - s), bottom = ClampToMapY(u.Y + s);
    const int destX = u.DestX, destY = u.DestY;
    if (destX >= left && destX <= right && destY >= top && destY <= bottom) return {destX, destY};
    const int dx = std::abs(destX - u.X), dy = std::abs(destY - u.Y);
    if (dx < dy) {
        const int ty = std::abs(top - destY) <= std::abs(bottom - destY) ? top : bottom;
        return {std::clamp(u.X + (destX - u.X) / 2, left, right), ty};
    }
    const int tx = std::abs(left - destX) <= std::abs(right - destX) ? left : right;
    return {tx, std::clamp(u.Y + (destY - u.Y) / 2, top, bottom)};
}

void ChooseMoveTarget(UnitId id) {
    UnitObject& u = UnitObjects[id];
    ReachWindow.Fill(0);
    ComputeReach(id, 1);
    const MoveTarget t = TargetTowardDestination(id);
    const ReachableCell r = FindReachableCellNear(id, t.Column, t.Row);
    u.DestX = r.Column;
    u.DestY = r.Row;
}

void LiftUnitFromCell(UnitId id, int column, int row, bool companion, std::uint8_t direction) {
    UnitObject& u = UnitObjects[id];
    if (!companion && HasDiagonalCornerPieces(u)) RedrawUnitWithNeighbours(id, true);
    u.Heading = direction;
    if (!IsOnMapCell(column, row)) return;  // an unplaced unit stands on no cell
    // The unit leaves the cell's chain wherever it sits in it: a unit above it keeps its place.
    TakeUnitFromChain(id, column, row);
    PaintCellTop(column, row);
}

void PlaceUnitOnCell(UnitId id, int column, int row, bool last, bool companion, std::uint8_t) {
    UnitObject& u = UnitObjects[id];
    if (!IsOnMap(column, row)) ThrowRange("cell " + std::to_string(column) + "," + std::to_string(row));
    // A unit stands once in a chain: one already there would otherwise stand over itself.
    if (IsUnitInChain(id, column, row)) TakeUnitFromChain(id, column, row);
    const MapCellCode old = MapCells[column][row];
    u.Background = old;
    u.X = static_cast<std::uint8_t>(column);
    u.Y = static_cast<std::uint8_t>(row);
    MapCells[column][row] = id;
    if (IsCellOnScreen(column, row) && u.Visible) {
        DrawUnitObject(0, id, last, 0);
        CopyCellToMapView(PixelX(column), PixelY(row));
    }
    if (!companion && HasDiagonalCornerPieces(u)) RedrawUnitWithNeighbours(id, false);
}

void AnimateMoveStep(UnitId id, int column, int row, bool last, std::uint8_t heading, std::uint8_t direction,
                     int previousRow, int previousColumn, int newRow, int newColumn) {
    if (newColumn == 0 || newRow == 0) return;
    UnitObject& u = UnitObjects[id];
    const bool twoCell = IsTwoCellType(u.TypeId);
    const UnitId companionId = twoCell ? CompanionIdOf(id) : 0;
    CheckStep(id, column, row, direction, newColumn, newRow);
    if (twoCell) {
        const UnitObject& c = UnitObjects[companionId];
        CheckStep(companionId, c.X, c.Y, direction, column, row);
    }

    const bool player = IsPlayerUnit(id);
    auto nearEdge = [](int v, int scroll, int view) {
        return (v >= scroll && v <= scroll + 2) || (v >= scroll + view - 2 && v <= scroll + view + 2);
    };
    const bool frame = player && (nearEdge(column, ScrollX, ViewCols) || nearEdge(row, ScrollY, ViewRows));
    if (frame) DrawMinimapViewport(ScrollX, ScrollY);
    if (player || !(HideUnseenEnemies && !u.Visible)) PaintMinimapCells(column, row, newColumn, newRow);

    LiftUnitFromCell(id, column, row, false, direction);
    int companionColumn = 0, companionRow = 0;
    if (twoCell) {
        UnitObject& c = UnitObjects[companionId];
        companionColumn = c.X;
        companionRow = c.Y;
        LiftUnitFromCell(companionId, c.X, c.Y, true, direction);
    }
    // The frames only paint: should one fail, the unit still lands on its new cell.
    std::exception_ptr failure;
    if (!SpaceMode && ForEdition(GlobalConfig.BigShipHeadingRule) != 0) {
        try {
            MoveAnimation(id, column, row, heading, direction, previousRow, previousColumn, companionRow,
                          companionColumn, newRow, newColumn);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    PlaceUnitOnCell(id, newColumn, newRow, last, false, direction);
    // The second cell follows into the cell the first has just left (the previous path entry).
    if (twoCell) PlaceUnitOnCell(companionId, column, row, last, true, direction);
    if (frame) DrawMinimapViewport(ScrollX, ScrollY);
    if (failure) std::rethrow_exception(failure);
}

bool ReachedEscortTarget(UnitId id) {
    if (!IsPlayerUnit(id)) return false;
    const UnitObject& u = UnitObjects[id];
    const ObjectiveBlock& goal = ObjectiveBlocks[1];
    if (u.X == 0 || u.TypeId != goal.ObjectiveType) return false;
    if (!IsPortIndex(goal.ObjectivePort)) return false;
    const PortRecord& port = PortList[goal.ObjectivePort];
    return u.X == port.X && u.Y == port.Y;
}

void DeliverEscortedUnit(UnitId id) {
    UnitObject& u = UnitObjects[id];
    ApplyScoreEvent(ScoreEscortDelivered);
    ++ObjectiveBlocks[1].ObjectiveProgress;
    DrawUnitInfoPanel(id, 0);
    const bool twoCell = IsTwoCellType(u.TypeId);
    if (HasDiagonalCornerPieces(u) && u.X != 0) RedrawUnitWithNeighbours(id, true);
    auto leave = [](UnitId unit) {
        UnitObject& o = UnitObjects[unit];
        const int x = o.X, y = o.Y;
        o.Visible = 0;
        if (IsOnMapCell(x, y)) {
            TakeUnitFromChain(unit, x, y);
            PaintCellTop(x, y);
        }
        o.X = 0;
        o.Y = 0;
        o.InUse = 0;
        if (IsOnMapCell(x, y)) PaintMinimapCells(x, y, 0, 0);
    };
    leave(id);
    if (twoCell) leave(CompanionIdOf(id));
}

void MoveAlongPath(UnitId id, int n) {
    UnitObject& u = UnitObjects[id];
    const bool player = IsPlayerUnit(id);
    if (player) PlayEffect(u.TypeId);
    if (SelectedUnit == id) DrawUnitInfoPanel(id, 1);
    if (!SpaceMode && !IsTwoCellType(u.TypeId)) TurnInPlace(id, u.Heading, MovePath[1].Direction);
    for (int i = 1; i <= n; ++i) {
        const PathStep& step = MovePath[i];
        const PathStep& previous = MovePath[i - 1];
        AnimateMoveStep(id, u.X, u.Y, i == n, u.Heading, step.Direction, previous.Row, previous.Column, step.Row,
                        step.Column);
        if (SpaceMode)
            SpaceStepCost(id, i == n);
        else if (player && i != n)
            DelayByMoveKind(MoveKindBetweenSteps, u.TypeId);
    }
}

void RunMoveChecks(UnitId id) {
    UnitObject& u = UnitObjects[id];
    const bool player = IsPlayerUnit(id);
    const bool computer = IsComputerUnit(id);
    const int type = u.TypeId;
    const bool escorting = ObjectiveBlocks[1].ObjectiveKind == EscortObjective;
    const bool scan = !(type >= 1 && type <= 9) && !IsAircraftType(type) && !(escorting && ReachedEscortTarget(id));
    if (scan) UpdateContacts(id, 1);
    if (player) {
        WaitAfterPlayerMove(u.TypeId);
        FlashSelected = 0;
    }
    if (scan) DrawSelectionCircle(id);
    CheckPortCapture(id, id <= EnemyIdBase ? 2 : 1);
    if (computer && u.AiState != AiStateNoFreeSector && ObjectiveBlocks[1].ObjectiveKind == PortAttackObjective &&
        TurnNumber < EarlyHoldTurns)
        HoldZonePort(id);
    if (escorting && player && ReachedEscortTarget(id)) DeliverEscortedUnit(id);
    u.DestX = 0;
    u.DestY = 0;
    if (player) CheckVictoryNow();
    if (MissionOver) {
        EndMission();
        return;
    }
    if (GroupMode || id >= PlayerIdBase + 90 || IsPortInstallationType(type)) return;
    SelectNextUnit();
}

void MoveUnitObject(UnitId id) {
    if (id == 0) return;
    UnitObject& u = UnitObjects[id];
    u.Acted = 1;
    EnableRepairButton(false);
    const bool player = IsPlayerUnit(id);
    if (player)
        DrawSideStrip();
    else
        HoverUnit = 0;
    const int type = u.TypeId;
    if (IsAircraftType(type) && id <= EnemyIdBase) {
        u.HomeX = u.X;
        u.HomeY = u.Y;
    }

    // A computer aircraft stays on its base: it shows itself leaving, scans from its patrol point
    // and ends its turn without the checks.
    if (IsAircraftType(type) && IsComputerUnit(id)) {
        const bool shown = u.Visible != 0;
        const bool placed = IsOnMapCell(u.X, u.Y);
        if (shown) {
            BusyWaitMs(200);
            u.Visible = 0;
            if (placed) PaintCellTop(u.X, u.Y);
            BusyWaitMs(900);
        }
        UpdateContacts(id, 1);
        if (shown) {
            u.Visible = 1;
            if (placed) PaintCellTop(u.X, u.Y);
        }
        return;
    }

    // A unit off the map (an unplaced aircraft or installation) and a unit with no destination
    // have nothing to move: only the checks follow.
    bool moves = IsOnMapCell(u.X, u.Y) && u.DestX != 0 && u.DestY != 0;
    if (moves && u.X == u.DestX && u.Y == u.DestY) {
        RevealRadarRange(id, 0);
        moves = false;
    }
    if (IsPortInstallationType(type) || (IsComputerUnit(id) && u.AiState == AiStateNoFreeSector)) moves = false;
    if (moves) {
        if (player && GroupMode == 0 && u.RailNumber == 0) RevealRadarRange(id, 0);
        ChooseMoveTarget(id);
        if (u.DestX * u.DestY == 0) moves = false;
    }
    if (moves) {
        for (int i = 1; i <= 10; ++i) MovePath[i] = PathStep{};
        SearchPath(id, u.X, u.Y, MovePath, ReachSpeed(u), u.DestY, u.DestX);
        int n = 0;
        for (int i = 1; i <= 10; ++i)
            if (MovePath[i].Column > 0) n = i;
        if (n > 0) MoveAlongPath(id, n);
    }
    RunMoveChecks(id);
}
