#include "battle/contacts.h"

#include <algorithm>
#include <string>

#include "battle/combat.h"
#include "battle/view/attack_frames.h"
#include "battle/view/battle_log.h"
#include "battle/view/map_painters.h"
#include "battle/view/selection_marks.h"
#include "battle/view/view_calls.h"
#include "state/cell_chain.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/range_masks.h"
#include "state/ship_geometry.h"
#include "state/unit_types.h"

namespace {

constexpr int TopPriority = 200;  // above every type number

// A computer aircraft sees from its home cell, every other unit from where it stands.
void SensorCentre(UnitId id, int& cx, int& cy) {
    const UnitObject& u = UnitObjects[id];
    cx = u.X;
    cy = u.Y;
    if (!IsPlayerUnit(id) && id > EnemyIdBase && IsAircraftType(u.TypeId)) {
        cx = u.HomeX;
        cy = u.HomeY;
    }
}

// Rebuilds the cell's bottom terrain code with coverage digit k (a range mark on it is dropped)
// and repaints the cell, whoever stands on top.
void WriteCoverage(int x, int y, std::uint8_t k) {
    DecodeTerrainCell(x, y);
    const auto code = static_cast<MapCellCode>(DecodedCell.TileClass * 100 + k * 10 + DecodedCell.CornerDigit);
    // The last class (599) has no room for a digit: its marked code would read as a unit id, so
    // such a cell keeps its code unmarked.
    if (code > LastTerrainCode) return;
    BottomTerrainWord(x, y) = code;
    RepaintMapCell(x, y);
}

bool OnTheMap(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    return u.TypeId != 0 && u.X != 0;
}

// The player's fire mode: the map handlers run until one of them ends the wait (the fire click
// sets OrderMode back to 1), the mission ends or the program is told to end.
void WaitForFireOrder(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    while (u.FirePoints > 0) {
        OrderMode = 2;
        SetHQButtonEnabled(false);
        while (OrderMode == 2 && MissionOver == 0 && FireModeCanWait()) WaitForPlayerInput();
        if (OrderMode == 2) {
            // Nobody is left to pick a target: the map takes move orders again.
            OrderMode = 1;
            SetHQButtonEnabled(true);
            return;
        }
        if (MissionOver != 0 || u.FirePoints == 0) return;
        bool anyLeft = false;
        for (int i = 1; i <= TargetList.Count; ++i)
            if (OnTheMap(TargetList.Entries[i])) anyLeft = true;
        if (!anyLeft) return;
    }
}

// The computer unit fires at its targets in order until its fire points are spent.
void FireAtTargets(UnitId id) {
    UnitObject& u = UnitObjects[id];
    if (TargetList.Count > 1) SortTargetList();
    for (int i = 1; i <= TargetList.Count && u.FirePoints > 0; ++i) {
        const UnitId target = TargetList.Entries[i];
        bool first = true;
        while (u.FirePoints > 0 && UnitObjects[target].InUse) {
            ResolveAttack(id, target);
            if (first) LogAttackText(id, target);
            first = false;
        }
    }
    AddTargetsToPursuitList();
}

// The extra priority: a target standing on a major port (its own cell or its second cell's).
bool StandsOnMajorPort(UnitId target) {
    const UnitObject& u = UnitObjects[target];
    auto major = [](int x, int y) {
        if (!IsOnMap(x, y)) return false;
        DecodeTerrainCell(x, y);
        return DecodedCell.PortKind == 1 || DecodedCell.PortKind == 2;
    };
    if (major(u.X, u.Y)) return true;
    if (IsTwoCellType(u.TypeId) && UnitObjects.InRange(CompanionIdOf(target))) {
        const UnitObject& c = UnitObjects[CompanionIdOf(target)];
        if (major(c.X, c.Y)) return true;
    }
    return false;
}

// A side's escort or port objective names a type that the computer hunts first.
bool IsObjectiveTarget(int type) {
    for (int side = 1; side <= 2; ++side) {
        const ObjectiveBlock& b = ObjectiveBlocks[side];
        if (b.ObjectivePort != 0 && type == b.ObjectiveType) return true;
    }
    return false;
}

}  // namespace

void AddTarget(UnitId target, std::uint8_t computerActor) {
    if (!FireRuleAllows(UnitObjects[ScanningUnit].TypeId, UnitObjects[target].TypeId)) return;
    const UnitId base = computerActor == 1 ? PlayerIdBase : EnemyIdBase;
    if (target > base + CompanionOffset) target = static_cast<UnitId>(target - CompanionOffset);
    for (int i = 1; i <= TargetList.Count; ++i)
        if (TargetList.Entries[i] == target) return;
    // A full list keeps the targets it has: the rest of the window goes unlisted.
    if (TargetList.Count >= decltype(TargetList.Entries)::High) return;
    ++TargetList.Count;
    TargetList.Entries[TargetList.Count] = target;
}

std::uint8_t CoverageDigitAfter(std::uint8_t previous, bool sonar, bool antiAir, bool land) {
    std::uint8_t k = 0;
    switch (previous) {
        case CoverageNone:
        case CoverageRadar: k = sonar ? CoverageSonar : CoverageRadar; break;
        case CoverageSonar: k = CoverageSonar; break;
        case CoverageAntiAir: k = sonar ? CoverageAll : CoverageAntiAir; break;
        default: k = CoverageAll; break;
    }
    if (land && antiAir) k = (previous == CoverageSonar || previous == CoverageAll) ? CoverageAll : CoverageAntiAir;
    return k;
}

// The cell's word is not needed: the mark goes into the bottom of its chain of units.
void MarkCoverage(int x, int y, MapCellCode, UnitId id) {
    DecodeTerrainCell(x, y);
    const int type = UnitObjects[id].TypeId;
    WriteCoverage(
        x, y,
        CoverageDigitAfter(DecodedCell.CoverageMark, IsSonarType(type), IsAntiAirType(type), DecodedCell.IsLand != 0));
}

void ClearCoverage(int x, int y, MapCellCode, UnitId) { WriteCoverage(x, y, CoverageNone); }

void UpdateContacts(UnitId id, std::uint8_t mode) {
    OrderMode = 1;
    NewContactFound = 0;
    if (!UnitObjects[id].InUse) return;
    TargetList = TargetListRecord{};
    ScanningUnit = id;

    const bool player = id < EnemyIdBase;
    const int r = SensorRadius(UnitObjects[id].RadarRange);
    int cx = 0, cy = 0;
    SensorCentre(id, cx, cy);
    // A unit off the map (an aircraft not placed yet) sees nothing, not the map's corner.
    const bool onMap = IsOnMap(cx, cy);
    for (int dy = -SensorReach; onMap && dy <= SensorReach; ++dy)
        for (int dx = -SensorReach; dx <= SensorReach; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (!InSensorWindow(r, cx, cy, x, y)) continue;
            const MapCellCode v = MapCells[x][y];
            // A code that is neither terrain nor a unit names nothing to see or mark.
            if (!IsTerrainCode(v) && !IsUnitCode(v)) continue;
            if (!player) {
                if (v > PlayerIdBase && v < EnemyIdBase) AddTarget(v, 1);
            } else if (mode == 1) {
                if (IsUnitCode(v) && (v > EnemyIdBase || (v > PlayerIdBase + 90 && v < PlayerIdBase + 100)))
                    AddTarget(v, 0);
                MarkCoverage(x, y, v, id);
            } else {
                ClearCoverage(x, y, v, id);
            }
        }
    if (mode == 1) {
        FlashCell(id);
        DrawSelectionCircle(id);
        if (IsPlayerUnit(id)) FlashSelected = 1;
    }
    if (TargetList.Count > 0) HandleContacts(id);
}

void HandleContacts(UnitId id) {
    if (id < EnemyIdBase) {
        for (int i = 1; i <= TargetList.Count; ++i) RevealNewContact(TargetList.Entries[i]);
        WaitForFireOrder(id);
        return;
    }
    FireAtTargets(id);
}

void RevealNewContact(UnitId target) {
    UnitObject& u = UnitObjects[target];
    if (u.Visible || !u.InUse) return;
    // The selection circle is drawn in not-xor: off before the cell changes, on again after.
    const bool circle = SelectedUnit != 0;
    if (circle) DrawSelectionCircle(SelectedUnit);
    u.Visible = 1;
    NewContactFound = 1;
    PutUnitOnMap(target, 0);
    PaintMinimapCells(0, 0, u.X, u.Y);
    if (IsTwoCellType(u.TypeId) && !IsCompanionId(target) && UnitObjects.InRange(CompanionIdOf(target))) {
        UnitObject& c = UnitObjects[CompanionIdOf(target)];
        c.Visible = 1;
        PutUnitOnMap(CompanionIdOf(target), 0);
        PaintMinimapCells(0, 0, c.X, c.Y);
        if (u.Heading % 2 == 1) RedrawUnitWithNeighbours(target, false);
    }
    if (circle) DrawSelectionCircle(SelectedUnit);
    InsertBattleLogLine(0, "New contact: " + UnitTypes[u.TypeId].TypeCode.Str() + " " + TrimmedName(u),
                        NewContactColour);
}

void SortTargetList() {
    const int n = TargetList.Count;
    const bool ports = PortList[0].X != 0;
    CheckedArray<UnitId, 1, 20> sorted;
    for (int pass = 1; pass <= n; ++pass) {
        int best = 0, index = 0;
        for (int j = 1; j <= n; ++j) {
            const UnitId t = TargetList.Entries[j];
            if (t == 0) continue;
            if (index == 0) index = j;  // a pass always takes a target while one is left
            const int type = UnitObjects[t].TypeId;
            if (type > best) {
                best = type;
                index = j;
            }
            if (IsObjectiveTarget(type) || (ports && StandsOnMajorPort(t))) {
                best = TopPriority;
                index = j;
            }
        }
        sorted[pass] = index == 0 ? 0 : TargetList.Entries[index];
        if (index != 0) TargetList.Entries[index] = 0;
    }
    for (int i = 1; i <= n; ++i) TargetList.Entries[i] = sorted[i];
}

void AddTargetsToPursuitList() {
    for (int i = 1; i <= TargetList.Count; ++i) {
        const UnitId t = TargetList.Entries[i];
        if (t == 0 || UnitObjects[t].X == 0) continue;
        bool listed = false;
        for (UnitId e : PursuitList.Entries) listed = listed || e == t;
        if (listed) continue;
        for (UnitId& e : PursuitList.Entries)
            if (e == 0) {
                e = t;
                ++PursuitList.Count;
                break;
            }
    }
}
