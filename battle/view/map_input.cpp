#include "battle/view/map_input.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/combat.h"
#include "battle/contacts.h"
#include "battle/messages.h"
#include "battle/movement.h"
#include "battle/movement_rules.h"
#include "battle/turn_cycle.h"
#include "battle/view/aircraft_panel.h"
#include "battle/view/game_screen.h"
#include "battle/view/map_painters.h"
#include "battle/view/painter_internals.h"
#include "battle/view/strategic_view.h"
#include "battle/view/tactical_view.h"
#include "battle/view/turn_screen.h"
#include "battle/view/unit_panel.h"
#include "battle/view/view_marks.h"
#include "state/deployment.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

namespace {

constexpr int ArrowHead = 20;           // length of an arrow's head, in pixels
constexpr double ArrowHalfWidth = 0.3;  // half the head's base, as a share of its length
constexpr int OrderShowMs = 800;        // how long a group's orders stay on the map
constexpr int TargetFrameCells = 3;     // the frame around a group's target reaches this far

// The message panel takes the clicks while it shows the turn report.
bool PanelTakesInput() { return !SpaceMode && ForEdition(GlobalConfig.TurnReportInPanel) && ReportPanelShown(); }

int ClampToMapColumn(int c) { return std::clamp(c, 1, std::max<int>(1, std::min<int>(MapCols, MapSide))); }
int ClampToMapRow(int r) { return std::clamp(r, 1, std::max<int>(1, std::min<int>(MapRows, MapSide))); }

// The main id of an own unit on the cell (the companion code names its ship), when it is one the
// player commands; else 0. Slots 90..99 carry the computer's nation and are not the player's.
UnitId OwnUnitOn(MapCellCode code) {
    if (code <= PlayerIdBase || code >= EnemyIdBase) return 0;
    const UnitId id = code > PlayerIdBase + CompanionOffset ? MainIdOfCompanion(code) : code;
    return IsPlayerUnit(id) ? id : 0;
}

// A visible computer unit on the cell, or a player-range object of slots 91..99, which the fire
// rule counts among the enemy.
bool IsFireTarget(MapCellCode code) {
    if (!IsUnitCode(code)) return false;
    const bool enemyCode = code > EnemyIdBase || (code > PlayerIdBase + 90 && code < PlayerIdBase + 100);
    return enemyCode && UnitObjects[code].Visible == 1;
}

// A computer unit the player sees stands on the cell: no move ends there.
bool SeenEnemyOn(MapCellCode code) { return code > EnemyIdBase && IsUnitCode(code) && UnitObjects[code].Visible != 0; }

// Clears the highlight of every member of the group and forgets the group.
void DissolveGroup() {
    for (int i = 1; i <= std::min<int>(GroupList.Count, GroupCapacity); ++i) {
        const UnitId id = GroupList.Members[i];
        if (id == 0) continue;
        UnitObjects[id].Highlight = 0;
        PaintUnitCell(id);
    }
    GroupList.Count = 0;
    GroupMode = 0;
}

ViewMark DragRectangle(const DragPoint& a, const DragPoint& b) {
    ViewMark m;
    m.shape = ViewMark::Shape::Rectangle;
    m.points = {kit::Point{std::min(a.X, b.X), std::min(a.Y, b.Y)}, kit::Point{std::max(a.X, b.X), std::max(a.Y, b.Y)}};
    m.color = kit::colors::Navy;
    return m;
}

void ToggleMark(const ViewMark& m) {
    if (EKRCanvas != nullptr) MapViewMarks.Toggle(*EKRCanvas, m);
}

// The drag rectangle from DragStart to DragEnd: shown, or erased when it shows.
void ShowDragRectangle() { ToggleMark(DragRectangle(DragStart, DragEnd)); }
void EraseDragRectangle() {
    const ViewMark m = DragRectangle(DragStart, DragEnd);
    if (MapViewMarks.Shown(m)) ToggleMark(m);
}

// A left click on cell (cx, cy) while bought aircraft or installations wait to be placed.
// A refused cell keeps the choice, so the player may click another.
void PlaceWaitingUnit(int cx, int cy) {
    const UnitId id = DeployAircraftId;
    // A choice that no longer waits off the map (placed, or gone) is forgotten: placing it again
    // would leave its old cell holding its id too.
    if (id < FirstUnitId || id > LastUnitId || !UnitObjects[id].InUse || UnitObjects[id].X != 0) {
        DeployAircraftId = 0;
        return;
    }
    if (!CanPlaceAircraft(cx, cy, 1)) {
        ShowGameMessage(MsgPlacementRefused);
        return;
    }
    UnitObject& u = UnitObjects[id];
    u.X = static_cast<std::uint8_t>(cx);
    u.Y = static_cast<std::uint8_t>(cy);
    u.Background = MapCells[cx][cy];
    if (IsPortInstallationType(u.TypeId)) u.Acted = 1;
    MapCells[cx][cy] = id;
    PaintMinimapCells(0, 0, cx, cy);
    PaintUnitCell(id);
    DrawAircraftRow(id, 0);
}

// The members of GroupList that are still in use, in list order.
std::vector<UnitId> GroupMembers() {
    std::vector<UnitId> members;
    for (int i = 1; i <= std::min<int>(GroupList.Count, GroupCapacity); ++i)
        if (GroupList.Members[i] != 0 && UnitObjects[GroupList.Members[i]].InUse)
            members.push_back(GroupList.Members[i]);
    return members;
}

}  // namespace

int CellOfPixel(int p, int s, int origin) {
    // origin + ceil(p / s) for p >= 0, as Int(p / s) + Int(Frac(p / s) + 0.9999) gives it.
    const int whole = p / s;
    return origin + whole + (p % s != 0 ? 1 : 0);
}

void TForm1::EKRMouseDown(kit::MouseButton button, kit::ShiftState, int x, int y) {
    if (PanelTakesInput() || !TacticalShown()) return;
    const int s = TileSize;
    if (button == kit::MouseButton::Left && (OrderMode == 1 || AircraftDeployMode != 0)) {
        // While an order runs (the fire-mode wait lets clicks through), no other unit is selected.
        if (OrderRunning) return;
        const int cx = ClampToMapColumn(CellOfPixel(x, s, ScrollX));
        const int cy = ClampToMapRow(CellOfPixel(y, s, ScrollY));
        if (AircraftDeployMode == 1 && DeployAircraftId != 0) {
            // The cell under the mouse as it is: a click beyond the map's edge is refused, not
            // moved onto the edge.
            PlaceWaitingUnit(CellOfPixel(x, s, ScrollX), CellOfPixel(y, s, ScrollY));
            return;
        }
        if (AircraftDeployMode != 0) return;
        if (const UnitId id = OwnUnitOn(MapCells[cx][cy])) {
            if (GroupList.Count > 0 || GroupMode != 0)
                DissolveGroup();
            else
                DeselectCurrentUnit();
            SelectedUnit = id;
            UpdateRepairButton(SelectedUnit);
            SelectCurrentUnit(UnitObjects[id].X, UnitObjects[id].Y);
            return;
        }
        DeselectCurrentUnit();
        DestinationMode = 0;
        if (GroupList.Count > 0 || GroupMode != 0) DissolveGroup();
        DragActive = 1;
        DragStart = DragEnd = DragPoint{std::max(x, 1), std::max(y, 1)};
        return;
    }
    if (button != kit::MouseButton::Right || AircraftDeployMode != 0) return;
    const int cx = CellOfPixel(x, s, ScrollX), cy = CellOfPixel(y, s, ScrollY);
    if (cx < 1 || cx > MapCols || cy < 1 || cy > MapRows || !IsOnMap(cx, cy)) return;
    if (GroupMode == 1) {
        if (OrderRunning) return;
        DeselectCurrentUnit();
        GroupMove(cx, cy);
        return;
    }
    DestinationMode = 1;
    DecodeTerrainCell(cx, cy);
    const MapCellCode code = MapCells[cx][cy];
    const bool selectable = SelectedUnit != 0 && IsPlayerUnit(SelectedUnit) && UnitObjects[SelectedUnit].InUse;
    if (!OrderRunning && selectable && DecodedCell.RangeMark == 1 && !SeenEnemyOn(code)) {
        UnitObject& u = UnitObjects[SelectedUnit];
        u.DestX = static_cast<std::uint8_t>(cx);
        u.DestY = static_cast<std::uint8_t>(cy);
        OrderRunningScope running;
        MoveUnitObject(SelectedUnit);
    }
    // The fire order: the cell is read again, as the move may have changed it.
    const MapCellCode target = MapCells[cx][cy];
    if (selectable && IsFireTarget(target) && OrderMode == 2 && CanFireAt(SelectedUnit, target)) {
        ResolveAttack(SelectedUnit, target);
        OrderMode = 1;
        btHQ.Enabled = true;
    }
}

void TForm1::EKRMouseMove(kit::ShiftState, int x, int y) {
    if (PanelTakesInput()) return;
    // A drag keeps the mouse on the map even beyond its edges: the corner stays on the map.
    x = std::clamp(x, 1, std::max(1, EKR.Width));
    y = std::clamp(y, 1, std::max(1, EKR.Height));
    int cx = 0, cy = 0;
    bool onCell = true;
    if (TacticalShown()) {
        cx = CellOfPixel(x, TileSize, ScrollX);
        cy = CellOfPixel(y, TileSize, ScrollY);
    } else {
        // The strategic cells are centred in the view: the margin around them names no cell.
        onCell = StrategicCellAt(x, y, cx, cy);
    }
    cx = ClampToMapColumn(cx);
    cy = ClampToMapRow(cy);
    if (DragActive) {
        EraseDragRectangle();
        DragEnd = DragPoint{x, y};
        ShowDragRectangle();
    }
    if (AircraftDeployMode == 0) {
        const MapCellCode code = onCell ? MapCells[cx][cy] : MapCellCode{0};
        if (code > EnemyIdBase && IsUnitCode(code)) {
            if (UnitObjects[code].Visible == 1) {
                const UnitId id = code > EnemyIdBase + CompanionOffset ? MainIdOfCompanion(code) : code;
                if (id != HoverUnit) {
                    HoverUnit = id;
                    DrawUnitInfoPanel(HoverUnit, 1);
                }
            }
        } else if (HoverUnit != 0) {
            DrawUnitInfoPanel(HoverUnit, 0);
            HoverUnit = 0;
        }
    }
    if (onCell) {
        DecodeTerrainCell(cx, cy);
        static const char* const portTexts[] = {"your major port", "enemy major port", "your port", "enemy port"};
        const int kind = DecodedCell.PortKind;
        if (kind >= 1 && kind <= 4) {
            lbY.Caption = portTexts[kind - 1];
            lbX.Caption.clear();
        } else {
            lbX.Caption = std::to_string(cx);
            lbY.Caption = std::to_string(cy);
        }
    }
    lbT.Caption = std::to_string(TurnNumber) + ". turn";
    T1SKROL.SetEnabled(false);
}

void TForm1::EKRMouseUp(kit::MouseButton, kit::ShiftState, int x, int y) {
    if (!DragActive) return;
    DragActive = 0;
    EraseDragRectangle();
    x = std::clamp(x, 1, std::max(1, EKR.Width));
    y = std::clamp(y, 1, std::max(1, EKR.Height));
    const int s = TileSize;
    int c1 = CellOfPixel(DragStart.X, s, ScrollX), r1 = CellOfPixel(DragStart.Y, s, ScrollY);
    int c2 = CellOfPixel(x, s, ScrollX), r2 = CellOfPixel(y, s, ScrollY);
    if (c1 > c2) std::swap(c1, c2);
    if (r1 > r2) std::swap(r1, r2);
    // Only visible cells of the map.
    c1 = std::max({c1, ScrollX + 1, 1});
    r1 = std::max({r1, ScrollY + 1, 1});
    c2 = std::min({c2, ScrollX + ViewCols, static_cast<int>(MapCols), MapSide});
    r2 = std::min({r2, ScrollY + ViewRows, static_cast<int>(MapRows), MapSide});
    GroupList.Count = 0;
    GroupList.Members.Fill(0);
    int taken = 0;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
            const MapCellCode code = MapCells[c][r];
            if (code <= PlayerIdBase || code >= EnemyIdBase - CompanionOffset || !IsPlayerUnit(code)) continue;
            UnitObject& u = UnitObjects[code];
            if (u.Acted || IsAircraftType(u.TypeId) || taken >= GroupCapacity) continue;
            GroupList.Members[++taken] = code;
            u.Highlight = 1;
            GroupMode = 1;
            PaintUnitCell(code);
        }
    if (taken == 0) {
        GroupMode = 0;
        for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
            const UnitId id = static_cast<UnitId>(PlayerIdBase + slot);
            UnitObject& u = UnitObjects[id];
            if (!u.InUse || !u.Highlight) continue;
            u.Highlight = 0;
            PaintUnitCell(id);
        }
        SelectNextUnit();
        return;
    }
    GroupList.Count = static_cast<std::uint16_t>(taken);
    DrawGroupList();
}

void AssignGroupDestinations(int x, int y) {
    std::vector<UnitId> members = GroupMembers();
    if (members.empty()) return;
    int minX = MapSide, maxX = 0, minY = MapSide, maxY = 0;
    for (UnitId id : members) {
        const UnitObject& u = UnitObjects[id];
        minX = std::min<int>(minX, u.X);
        maxX = std::max<int>(maxX, u.X);
        minY = std::min<int>(minY, u.Y);
        maxY = std::max<int>(maxY, u.Y);
    }
    const int centreX = (minX + maxX) / 2, centreY = (minY + maxY) / 2;
    // Nearest to the target first; equal distances keep the order of selection.
    auto distance = [x, y](UnitId id) {
        const int dx = UnitObjects[id].X - x, dy = UnitObjects[id].Y - y;
        return dx * dx + dy * dy;
    };
    std::stable_sort(members.begin(), members.end(), [&](UnitId a, UnitId b) { return distance(a) < distance(b); });
    GroupList.Members.Fill(0);
    for (std::size_t i = 0; i < members.size(); ++i) GroupList.Members[static_cast<int>(i) + 1] = members[i];
    GroupList.Count = static_cast<std::uint16_t>(members.size());
    for (UnitId id : members) {
        UnitObject& u = UnitObjects[id];
        int ox = u.X - centreX, oy = u.Y - centreY;
        // An offset that would leave the map (column or row 0 included) is dropped on its axis.
        if (x + ox < 1 || x + ox > MapCols) ox = 0;
        if (y + oy < 1 || y + oy > MapRows) oy = 0;
        u.DestX = static_cast<std::uint8_t>(x + ox);
        u.DestY = static_cast<std::uint8_t>(y + oy);
        u.Highlight = 0;
        PaintUnitCell(id);
    }
}

void ToggleGroupOrders(int x, int y) {
    const int s = TileSize;
    const kit::Color colour = CurrentMission.SeaStyle >= 3 ? kit::colors::Black : kit::colors::Navy;
    ViewMark frame;
    frame.shape = ViewMark::Shape::Rectangle;
    frame.points = {kit::Point{(x - TargetFrameCells - ScrollX) * s - s, (y - TargetFrameCells - ScrollY) * s - s},
                    kit::Point{(x + TargetFrameCells - ScrollX) * s, (y + TargetFrameCells - ScrollY) * s}};
    frame.color = colour;
    ToggleMark(frame);
    for (UnitId id : GroupMembers()) {
        const UnitObject& u = UnitObjects[id];
        DrawMoveArrow((u.X - ScrollX) * s - s / 2, (u.Y - ScrollY) * s - s / 2, (u.DestX - ScrollX) * s, colour,
                      (u.DestY - ScrollY) * s);
    }
}

void GroupMove(int x, int y) {
    OrderRunningScope running;
    AssignGroupDestinations(x, y);
    const std::vector<UnitId> members = GroupMembers();
    if (!members.empty()) {
        ToggleGroupOrders(x, y);
        BusyWaitMs(OrderShowMs);
        ToggleGroupOrders(x, y);
        for (UnitId id : members) {
            if (!UnitObjects[id].InUse) continue;
            GroupMode = 2;
            SelectedUnit = id;
            CentreViewOnUnit(id);
            MoveUnitObject(id);
            GroupMode = 1;
            // A new contact stops the group: the rest keep their orders but wait.
            if (NewContactFound || MissionOver) break;
        }
    }
    GroupList.Count = 0;
    GroupList.Members.Fill(0);
    GroupMode = 0;
    if (!MissionOver) SelectNextUnit();
}

void DrawMoveArrow(int x1, int y1, int x2, kit::Color colour, int y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    const double ux = length > 0 ? dx / length : 0, uy = length > 0 ? dy / length : 0;
    const double bx = x2 - ux * ArrowHead, by = y2 - uy * ArrowHead;
    const double half = ArrowHead * ArrowHalfWidth;
    auto pt = [](double px, double py) {
        return kit::Point{static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))};
    };
    ViewMark shaft;
    shaft.shape = ViewMark::Shape::Line;
    shaft.points = {kit::Point{x1, y1}, pt(bx, by)};
    shaft.color = colour;
    ToggleMark(shaft);
    ViewMark head;
    head.shape = ViewMark::Shape::Polygon;
    head.points = {kit::Point{x2, y2}, pt(bx - uy * half, by + ux * half), pt(bx + uy * half, by - ux * half)};
    head.color = colour;
    head.filled = true;
    ToggleMark(head);
}
