#include "battle/combat.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/ai_zones.h"
#include "battle/move_pauses.h"
#include "battle/movement_rules.h"
#include "battle/sensors.h"
#include "battle/victory.h"
#include "battle/view/attack_frames.h"
#include "battle/view/battle_log.h"
#include "battle/view/map_painters.h"
#include "battle/view/selection_marks.h"
#include "battle/view/unit_panel.h"
#include "battle/view/view_calls.h"
#include "state/ai_groups.h"
#include "state/cell_chain.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/losses.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/ship_geometry.h"
#include "state/sound_effects.h"
#include "state/unit_types.h"

namespace {

constexpr int MarkerClassBase = 36;  // a marker's tile class is 36 + its picture number
constexpr std::uint8_t HitByShoreFire = 4;
constexpr int MaxLosses = decltype(LossList.Entries)::High;
constexpr int MaxMarkers = decltype(WreckList)::High;

bool PlayerSide(UnitId id) { return id <= EnemyIdBase; }
bool Diagonal(const UnitObject& u) { return u.Heading % 2 == 1; }
UnitId MainOf(UnitId id) { return IsCompanionId(id) ? MainIdOfCompanion(id) : id; }

// The octant from one cell toward another by the signs of the differences; -1 for the same cell.
int OctantToward(int column, int row, int targetColumn, int targetRow) {
    const int sx = (targetColumn > column) - (targetColumn < column);
    const int sy = (targetRow > row) - (targetRow < row);
    for (int h = 0; h < 8; ++h) {
        const HeadingStep v = HeadingVector(h);
        if (v.dx == sx && v.dy == sy && (sx != 0 || sy != 0)) return h;
    }
    return -1;
}

// The space program's guns always turn: up to four octants clockwise or three the other way,
// each drawn and followed by 120 ms.
void SpaceTurnGunToTarget(UnitId attacker, int column, int row, int targetColumn, int targetRow) {
    UnitObject& a = UnitObjects[attacker];
    const int target = OctantToward(column, row, targetColumn, targetRow);
    if (target < 0 || target == a.Heading) return;
    const int h = a.Heading;
    int step = 1, k = 0;
    for (int c = 1; c <= 4 && k == 0; ++c)
        if ((h + c) % 8 == target) k = c;
    if (k == 0) {
        step = -1;
        for (int c = 1; c <= 3 && k == 0; ++c)
            if ((h - c + 8) % 8 == target) k = c;
    }
    for (int c = 1; c <= k; ++c) {
        a.Heading = static_cast<std::uint8_t>((h + step * c + 8) % 8);
        PutUnitOnMap(attacker, 0);
        BusyWaitMs(120);
    }
}

// Takes one object off its cell: hidden, the cell given back what lies beneath, off the map.
void TakeOffMap(UnitId id) {
    UnitObject& u = UnitObjects[id];
    u.Visible = 0;
    const int x = u.X, y = u.Y;
    if (IsOnMap(x, y)) {
        TakeUnitFromChain(id, x, y);
        RepaintMapCell(x, y);
        // A unit still standing there (the ship under a lost aircraft) stays on the minimap.
        if (IsUnitCode(MapCells[x][y]))
            PaintMinimapCells(x, y, x, y);
        else
            PaintMinimapCells(x, y, 0, 0);
    }
    u.X = 0;
    u.Y = 0;
    u.InUse = 0;
}

void LowerGroupCount(const UnitObject& u) {
    if (!AiGroups.InRange(u.GroupNumber)) return;  // not in a group
    AiGroup& g = AiGroups[u.GroupNumber];
    if (g.MemberCount > 0) --g.MemberCount;
    if (g.MemberCount != 0) return;
    // The emptied group's sector goes back to the zone, as when a group leaves for another zone.
    ReleaseGroupSector(u.GroupNumber);
    g.GroupZone = 0;
    g.GroupSectorKind = 'H';
    g.Members.Fill(0);
    g.GroupTurns = 0;
    g.TurnsInZone = 0;
}

void RecordLoss(UnitTypeId type, bool player) {
    // A full list keeps the losses it has.
    if (LossList.LossCount >= MaxLosses) return;
    ++LossList.LossCount;
    LossList.Entries[LossList.LossCount] = LossEntry{type, static_cast<std::uint8_t>(player ? 1 : 2)};
}

void ShowExplosion(UnitId attacker, UnitId shown, UnitId other, bool sunk) {
    const int frames = (!SpaceMode && TileSize == 64) ? 15 : 5;
    const int pause = (!SpaceMode && TileSize == 64) ? 30 : 60;
    for (int k = 1; k <= frames; ++k) {
        const bool third = k % 3 == 0;
        if (third) DrawSelectionCircle(attacker);
        PutExplosionOnMap(shown, k - 1);
        if (other != 0) {
            if (sunk)
                PutExplosionOnMap(other, k + 3);
            else
                PutUnitOnMap(other, 0);
        }
        if (third) DrawSelectionCircle(attacker);
        BusyWaitMs(pause);
    }
    PutUnitOnMap(shown, 0);
    if (other != 0) PutUnitOnMap(other, 0);
}

void ShowSinking(UnitId shown, UnitId other) {
    BusyWaitMs(220);
    for (std::uint8_t k = 1; k <= 2; ++k) {
        PutUnitOnMap(shown, k);
        if (other != 0) PutUnitOnMap(other, k);
        BusyWaitMs(320);
    }
}

}  // namespace

std::string TrimmedName(const UnitObject& u) {
    const std::string s = u.Name.Str();
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::uint8_t& MarkerCount() { return WreckList[0].X; }

int MarkerPictureOf(UnitTypeId type) {
    if (SpaceMode) return UnitTypes[type].WreckClass;
    struct Row {
        UnitTypeId type;
        std::uint8_t m;
    };
    static constexpr Row rows[] = {
        {2, 8},   {3, 9},   {6, 10},  {10, 11}, {13, 12}, {16, 13}, {18, 35}, {20, 14}, {23, 33}, {26, 34}, {30, 15},
        {40, 16}, {43, 17}, {46, 18}, {48, 39}, {50, 19}, {51, 31}, {52, 32}, {53, 20}, {54, 38}, {56, 21}, {58, 37},
        {60, 22}, {63, 23}, {66, 24}, {68, 36}, {70, 25}, {71, 28}, {72, 29}, {73, 26}, {74, 40}, {76, 27}, {78, 30},
    };
    for (const Row& r : rows)
        if (r.type == type) return r.m;
    return 0;
}

std::string AttackKindWord(UnitTypeId t) {
    if (SpaceMode) {
        if (IsSubmarineType(t)) return " stealth ";
        if (IsWarstarType(t)) return " WarStar ";
        if (IsSurfaceWarshipType(t)) return " ship ";
        if (t >= 70 && t <= 81) return " fighter ";
        if (t >= 82 && t <= 85) return " interceptor ";
        if (t >= 86 && t <= 89) return " bomber ";
        if (IsPortInstallationType(t)) return " artillery ";
        return " ";
    }
    if (IsSubmarineType(t)) return " torpedo ";
    if (IsSurfaceWarshipType(t)) return " artillery ";
    if (IsCarrierOrAircraftType(t)) return " air ";
    if (IsPortInstallationType(t)) return " port artillery ";
    return " ";
}

int PauseAfterAttack(UnitTypeId t, bool destroyed) {
    if (IsTransportType(t) || IsAuxiliaryType(t)) return 0;
    if (destroyed) return SpaceMode ? 1560 : 1060;
    if (IsSubmarineType(t)) return SpaceMode ? 1080 : 580;
    if (IsEscortType(t)) return 322;
    if (IsDestroyerType(t)) return SpaceMode ? 466 : 416;
    if (IsCruiserType(t)) return SpaceMode ? 416 : 356;
    if (IsBattleshipType(t)) return SpaceMode ? 484 : 424;
    if (IsCarrierOrAircraftType(t)) return SpaceMode ? 1000 : 500;
    if (IsPortInstallationType(t)) return 420;
    return 0;
}

bool CanFireAt(UnitId attacker, UnitId target) {
    if (!UnitObjects.InRange(attacker) || !UnitObjects.InRange(target)) return false;
    const UnitObject& a = UnitObjects[attacker];
    const UnitObject& t = UnitObjects[target];
    if (!UnitObjects[MainOf(target)].InUse) return false;
    if (!FireRuleAllows(a.TypeId, t.TypeId)) return false;
    return InSensorWindow(SensorRadius(a.RadarRange), a.X, a.Y, t.X, t.Y);
}

void TurnGunToTarget(UnitId attacker, int column, int row, int targetColumn, int targetRow) {
    if (SpaceMode) {
        SpaceTurnGunToTarget(attacker, column, row, targetColumn, targetRow);
        return;
    }
    if (GlobalConfig.TurningAnimation == 0) return;
    UnitObject& a = UnitObjects[attacker];
    HeadingSteps steps;
    HeadingTo(attacker, column, row, steps, a.Heading, ComputeHeading, targetColumn, targetRow);
    for (int i = 1; i <= std::min<int>(steps.Count, decltype(steps.Steps)::High); ++i) {
        a.Heading = steps.Steps[i];
        PutUnitOnMap(attacker, 0);
        DelayByMoveKind(MoveKindAimStep, a.TypeId);
    }
}

void RecordAttackMarks(UnitId attacker, UnitId target) {
    UnitObject& t = UnitObjects[target];
    int h = t.AttackMarks / 100, tens = (t.AttackMarks / 10) % 10, o = t.AttackMarks % 10;
    const int type = UnitObjects[attacker].TypeId;
    if (IsSubmarineType(type)) o = 3;
    if (IsSurfaceWarshipType(type)) tens = 2;
    if (IsCarrierOrAircraftType(type)) h = 1;
    if (IsPortInstallationType(type) && target <= EnemyIdBase) t.ShoreFireMark = 4;
    t.AttackMarks = static_cast<std::uint8_t>(100 * h + 10 * tens + o);
}

void ResolveAttack(UnitId attacker, UnitId target) {
    const UnitId shown = target;
    const UnitId main = MainOf(target);
    UnitObject& a = UnitObjects[attacker];
    UnitObject& m = UnitObjects[main];
    // A unit already destroyed is not attacked again.
    if (!m.InUse) return;
    const int targetType = UnitObjects[shown].TypeId;

    CentreViewOnUnit(main);
    SetMapBrushSolid();
    UnitId other = 0;
    if (IsTwoCellType(targetType)) other = shown == main ? CompanionIdOf(main) : main;
    if (IsPortArtilleryType(a.TypeId)) TurnGunToTarget(attacker, a.X, a.Y, UnitObjects[shown].X, UnitObjects[shown].Y);

    if (m.Armour > 0) --m.Armour;
    const bool sunk = m.Armour == 0;
    PlayEffect(sunk ? SinkingSound : static_cast<std::uint8_t>(a.TypeId + 100));
    ShowExplosion(attacker, shown, other, sunk);
    if (sunk && !SpaceMode && !IsAircraftType(targetType) && !IsPortInstallationType(targetType))
        ShowSinking(shown, other);

    if (a.FirePoints > 0) --a.FirePoints;
    // A computer unit fired at makes its group leave its sector at its next turn.
    m.AiCounter = 100;
    RecordAttackMarks(attacker, main);
    if (sunk) {
        const std::int32_t change = DestroyUnit(main);
        if (!SpaceMode) LogUnitDestroyed(change);
    }

    if (PlayerSide(attacker)) {
        if (GroupMode == 0)
            DrawStatusPanel(attacker, 1);
        else
            DrawUnitInfoPanel(attacker, 1);
        if (m.InUse) {
            if (GroupMode == 0)
                DrawStatusPanel(main, 2);
            else
                DrawUnitInfoPanel(main, 1);
        }
    }
    if (PlayerSide(main) && GFINALE != 0) BusyWaitMs(PauseAfterAttack(a.TypeId, m.InUse == 0));
}

std::int32_t DestroyUnit(UnitId id) {
    UnitObject& u = UnitObjects[id];
    const bool player = PlayerSide(id);
    const UnitTypeId type = u.TypeId;
    const std::int32_t change = ApplyScoreEvent(player ? ScorePlayerUnitLost : ScoreComputerUnitLost, type);

    if (player) {
        const std::string what = IsAircraftType(type) ? "destroyed" : "sank";
        InsertBattleLogLine(0,
                            UnitTypes[type].TypeCode.Str() + " " + TrimmedName(u) + "     " + what + " at " +
                                std::to_string(u.X) + "-" + std::to_string(u.Y),
                            AttackTextColour);
        RepaintBattleLog();
    }
    DrawUnitInfoPanel(id, 0);
    const bool twoCell = IsTwoCellType(type) && !IsCompanionId(id);
    if (twoCell && Diagonal(u)) RedrawUnitWithNeighbours(id, true);

    // The pursuit list's used and free slots alternate: every slot is looked at.
    if (player)
        for (UnitId& e : PursuitList.Entries)
            if (e == id) {
                e = 0;
                if (PursuitList.Count > 0) --PursuitList.Count;
            }

    TakeOffMap(id);
    if (!player && !IsPortInstallationType(type)) LowerGroupCount(u);
    if (twoCell && UnitObjects.InRange(CompanionIdOf(id))) {
        UnitObject& c = UnitObjects[CompanionIdOf(id)];
        if (c.X != 0) TakeOffMap(CompanionIdOf(id));
        c.InUse = 0;
    }
    if (!IsPortInstallationType(type)) RecordLoss(type, player);
    if (player) DrawSideStrip();
    return change;
}

void LogAttackText(UnitId attacker, UnitId) {
    if (PlayerSide(attacker)) return;  // the player's own attacks write no attack text
    const UnitObject& a = UnitObjects[attacker];
    InsertBattleLogLine(0, UnitTypes[a.TypeId].TypeCode.Str() + " " + TrimmedName(a), AttackTextColour);
    InsertBattleLogLine(1, "          -under" + AttackKindWord(a.TypeId) + "attack", AttackTextColour);
    RepaintBattleLog();
}

void LogUnitDestroyed(std::int32_t change) {
    const bool earned = change > 0;
    InsertBattleLogLine(
        0, "Unit destroyed: " + std::to_string(std::abs(change)) + " PP " + (earned ? " earned " : " lost "),
        earned ? EarnedColour : LostColour);
}

std::uint16_t MarkLastSeenPosition(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    MapCellCode& bottom = BottomTerrainWord(u.X, u.Y);
    DecodeTerrainCell(u.X, u.Y);
    if (DecodedCell.PortKind >= 1 && DecodedCell.PortKind <= 4) return bottom;
    const int m = MarkerPictureOf(u.TypeId);
    // No picture, or no room to record the marker: a marker nothing would take off is not placed.
    if (m == 0 || MarkerCount() >= MaxMarkers) return bottom;
    const int n = ++MarkerCount();
    WreckList[n] = WreckEntry{u.X, u.Y, static_cast<std::uint16_t>(DecodedCell.TileClass)};
    return static_cast<std::uint16_t>((MarkerClassBase + m) * 100 + (bottom - DecodedCell.TileClass * 100));
}

void ClearLastSeenMarkers() {
    const int n = std::min<int>(MarkerCount(), MaxMarkers);
    for (int k = 1; k <= n; ++k) {
        const WreckEntry e = WreckList[k];
        if (!IsOnMap(e.X, e.Y)) continue;
        DecodeTerrainCell(e.X, e.Y);
        MapCellCode& word = BottomTerrainWord(e.X, e.Y);
        word = static_cast<MapCellCode>(e.SavedClass * 100 + (word - DecodedCell.TileClass * 100));
        RepaintMapCell(e.X, e.Y);
    }
    WreckList.Fill(WreckEntry{});
}

void HideSeenEnemies() {
    ClearLastSeenMarkers();
    for (int slot = 1; slot <= EnemyUnitCount; ++slot) {
        const auto id = static_cast<UnitId>(EnemyIdBase + slot);
        if (!UnitObjects.InRange(id)) break;
        UnitObject& u = UnitObjects[id];
        if (!u.InUse || u.Visible != 1 || IsAircraftType(u.TypeId) || IsPortInstallationType(u.TypeId)) continue;
        if (!IsOnMap(u.X, u.Y)) continue;
        u.Visible = 0;
        const std::uint16_t code = MarkLastSeenPosition(id);
        BottomTerrainWord(u.X, u.Y) = code;
        RepaintMapCell(u.X, u.Y);
        PaintMinimapCells(u.X, u.Y, u.X, u.Y);
        if (IsTwoCellType(u.TypeId) && UnitObjects.InRange(CompanionIdOf(id))) {
            UnitObject& c = UnitObjects[CompanionIdOf(id)];
            c.Visible = 0;
            RepaintMapCell(c.X, c.Y);
            PaintMinimapCells(c.X, c.Y, c.X, c.Y);
            if (Diagonal(u)) RedrawUnitWithNeighbours(id, false);
        }
    }
}
