#include "battle/turn_cycle.h"

#include <algorithm>

#include "battle/combat.h"
#include "battle/contacts.h"
#include "battle/enemy_turn.h"
#include "battle/messages.h"
#include "battle/movement.h"
#include "battle/movement_rules.h"
#include "battle/reach.h"
#include "battle/victory.h"
#include "battle/view/map_painters.h"
#include "battle/view/screen_buttons.h"
#include "battle/view/turn_screen.h"
#include "battle/view/unit_panel.h"
#include "battle/view/view_calls.h"
#include "state/cell_chain.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/ship_geometry.h"
#include "state/tech_bonus.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

namespace {

constexpr int RingLimit = 10;    // the ring search looks at most this many cells away
constexpr int WidenLimit = 3;    // a unit this many cells outside the view is scrolled in
constexpr int TurnFrameMs = 90;  // one octant of an installation's full turn
constexpr int FarUnitPauseMs = 150;

UnitId PlayerSlotId(int slot) { return static_cast<UnitId>(PlayerIdBase + slot); }

// The cell lies in the tactical view, widened by m cells on every side.
bool InView(int x, int y, int m = 0) {
    return ScrollX - m < x && x <= ScrollX + ViewCols + m && ScrollY - m < y && y <= ScrollY + ViewRows + m;
}

// A unit that stands on a cell of the map: unplaced aircraft and delivered escorts have X 0.
bool StandsOnMap(const UnitObject& u) { return u.X != 0 && u.Y != 0 && IsOnMap(u.X, u.Y); }

bool WaitsForOrders(const UnitObject& u) { return u.InUse && !u.Acted && StandsOnMap(u); }

// The cell (x, y) holds an own unit, or the second cell of one, that has not acted: its main id,
// else 0. The view test comes first, so no cell outside the view (nor off the map) is read.
UnitId WaitingUnitAt(int x, int y) {
    if (!InView(x, y) || !IsOnMap(x, y)) return 0;
    const MapCellCode word = MapCells[x][y];
    if (word <= PlayerIdBase || !IsPlayerUnit(word)) return 0;
    const UnitId id = word > PlayerIdBase + CompanionOffset ? MainIdOfCompanion(word) : word;
    const UnitObject& u = UnitObjects[id];
    return u.InUse && !u.Acted ? id : 0;
}

// The nearest waiting unit by rings of growing Chebyshev distance around (cx, cy): top row, bottom
// row, left column, right column, each in growing order.
UnitId RingSearch(int cx, int cy) {
    for (int r = 1; r <= RingLimit; ++r) {
        for (int x = cx - r; x <= cx + r; ++x)
            if (UnitId id = WaitingUnitAt(x, cy - r)) return id;
        for (int x = cx - r; x <= cx + r; ++x)
            if (UnitId id = WaitingUnitAt(x, cy + r)) return id;
        for (int y = cy - r + 1; y <= cy + r - 1; ++y)
            if (UnitId id = WaitingUnitAt(cx - r, y)) return id;
        for (int y = cy - r + 1; y <= cy + r - 1; ++y)
            if (UnitId id = WaitingUnitAt(cx + r, y)) return id;
    }
    return 0;
}

// The first waiting unit in slot order inside the view widened by m cells; 0 for none.
UnitId FirstWaitingInView(int m) {
    for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
        const UnitObject& u = UnitObjects[PlayerSlotId(slot)];
        if (WaitsForOrders(u) && InView(u.X, u.Y, m)) return PlayerSlotId(slot);
    }
    return 0;
}

// Scrolls the view just enough to bring the unit in.
void ScrollToInclude(const UnitObject& u) {
    DrawMinimapViewport(ScrollX, ScrollY);
    if (u.X <= ScrollX) ScrollX = u.X - 1;
    if (u.X > ScrollX + ViewCols) ScrollX = u.X - ViewCols;
    if (u.Y <= ScrollY) ScrollY = u.Y - 1;
    if (u.Y > ScrollY + ViewRows) ScrollY = u.Y - ViewRows;
    RedrawTacticalMap();
    DrawMinimapViewport(ScrollX, ScrollY);
}

void Select(UnitId id) {
    UnitObject& u = UnitObjects[id];
    u.Highlight = 1;
    PaintUnitCell(id);
}

}  // namespace

void InstallationsAct(bool fullTurn) {
    for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
        const UnitId id = PlayerSlotId(slot);
        UnitObject& u = UnitObjects[id];
        if (!u.InUse || u.Acted || !IsPortInstallationType(u.TypeId) || u.X * u.Y == 0) continue;
        DestinationMode = 1;
        SelectedUnit = id;
        CentreViewOnUnit(id);
        Select(id);
        if (fullTurn) {
            const int start = u.Heading;
            for (int k = 1; k <= 8; ++k) {
                u.Heading = static_cast<std::uint8_t>((start + k) % 8);
                PaintUnitCell(id);
                BusyWaitMs(TurnFrameMs);
            }
        }
        RevealRadarRange(id, 1);
        DrawUnitInfoPanel(id, 1);
        MoveUnitObject(id);
        BlinkEnabled = 0;
        if (u.InUse) {
            u.Highlight = 0;
            PaintUnitCell(id);
        }
    }
}

namespace {

void ShowTurnReportNow() {
    if (ForEdition(GlobalConfig.TurnReportInPanel)) {
        ShowReportPanel();
        SetOrderButtonsEnabled(false);
        ShowTurnReport(1);
        DrawNationFlag(1);
    } else {
        ShowGameMessage(MsgTurnReport);
    }
}

// The repaint of a cell whose top unit has just left: what now lies on top.
void RepaintCell(int x, int y) {
    const MapCellCode word = MapCells[x][y];
    const int px = (x - ScrollX - 1) * TileSize, py = (y - ScrollY - 1) * TileSize;
    if (!IsUnitCode(word)) {
        ShowMapPosition(word, x, y, px, py);
        return;
    }
    DrawUnitObject(0, word, true, 0);
    CopyCellToMapView(px, py);
}

bool AwayFromHome(const UnitObject& u) {
    return u.InUse && IsAircraftType(u.TypeId) && StandsOnMap(u) && u.HomeX != 0 && u.HomeY != 0 &&
           IsOnMap(u.HomeX, u.HomeY) && (u.X != u.HomeX || u.Y != u.HomeY);
}

// The end of the player's phase: contacts cleared, fire points refilled, attack marks reset, the
// aircraft back on the cells their moves began from, and the seen enemy hidden again.
void EndOfTurnHousekeeping() {
    for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
        const UnitId id = PlayerSlotId(slot);
        UnitObject& u = UnitObjects[id];
        if (!u.InUse) continue;
        UpdateContacts(id, 0);
        u.FirePoints = static_cast<std::uint8_t>(UnitTypes[u.TypeId].TypeFire + GetTechBonus(1, u.TypeId, TechFire));
        u.AttackMarks = 0;
        u.ShoreFireMark = 0;
    }
    // Every aircraft leaves its cell before any lands, so none takes another's cell as its own
    // background; an aircraft may stand beneath another unit, or land over one.
    CheckedArray<std::uint8_t, 1, PlayerSlots> returning;
    returning.Fill(0);
    for (int slot = 1; slot <= std::min<int>(PlayerUnitCount, PlayerSlots); ++slot) {
        const UnitId id = PlayerSlotId(slot);
        UnitObject& u = UnitObjects[id];
        if (!AwayFromHome(u)) continue;
        returning[slot] = 1;
        PaintMinimapCells(u.X, u.Y, u.HomeX, u.HomeY);
        TakeUnitFromChain(id, u.X, u.Y);
        RepaintCell(u.X, u.Y);
    }
    for (int slot = 1; slot <= std::min<int>(PlayerUnitCount, PlayerSlots); ++slot) {
        if (!returning[slot]) continue;
        const UnitId id = PlayerSlotId(slot);
        UnitObject& u = UnitObjects[id];
        u.Background = MapCells[u.HomeX][u.HomeY];
        u.X = u.HomeX;
        u.Y = static_cast<std::uint8_t>(u.HomeY);
        MapCells[u.X][u.Y] = id;
        PaintUnitCell(id);
    }
    HideSeenEnemies();
}

// The pauses of the phases, naval and space.
struct PhasePauses {
    int start, endOfPlayer, clearing, startOfEnemy, afterEnemy, endOfEnemy;
};

PhasePauses Pauses() {
    if (SpaceMode) return {500, 1000, 700, GFINALE == 0 ? 800 : 1000, 400, 900};
    return {500, 600, GFINALE == 0 ? 0 : 550, 450, 250, 500};
}

}  // namespace

bool BeginPlayerTurn() {
    ++TurnNumber;
    DrawTurnLine();
    bool installations = false;
    UnitId firstInstallation = 0;
    for (int slot = 1; slot <= PlayerUnitCount + PlayerAircraftCount; ++slot) {
        const UnitId id = PlayerSlotId(slot);
        UnitObject& u = UnitObjects[id];
        if (!u.InUse) continue;
        u.Acted = 0;
        if (IsPortInstallationType(u.TypeId)) {
            installations = true;
            if (firstInstallation == 0) firstInstallation = id;
        }
        PaintUnitCell(id);
    }
    // With installations the report comes first, before they act.
    if (installations) {
        SelectedUnit = firstInstallation;
        ShowGameMessage(MsgTurnReport);
    }
    return installations;
}

void StartPlayerTurn() {
    if (!GameScreenActive() || MissionOver) return;
    const bool installations = BeginPlayerTurn();
    InstallationsAct(GlobalConfig.TurningAnimation != 0);
    DestinationMode = 1;
    DrawSideStrip();
    SelectedUnit = 0;
    for (int slot = 1; slot <= PlayerUnitCount; ++slot)
        if (UnitObjects[PlayerSlotId(slot)].InUse) {
            SelectedUnit = PlayerSlotId(slot);
            break;
        }
    if (SelectedUnit != 0) {
        CentreViewOnUnit(SelectedUnit);
        UpdateRepairButton(SelectedUnit);
        Select(SelectedUnit);
        RevealRadarRange(SelectedUnit, 1);
        DrawUnitInfoPanel(SelectedUnit, 1);
    }
    if (!installations) ShowTurnReportNow();
}

void DeselectCurrentUnit() {
    BlinkEnabled = 0;
    if (SelectedUnit == 0) return;  // nothing selected yet
    RevealRadarRange(SelectedUnit, 0);
    UnitObjects[SelectedUnit].Highlight = 0;
    PaintUnitCell(SelectedUnit);
}

void SelectCurrentUnit(int column, int row) {
    UnitObject& u = UnitObjects[SelectedUnit];
    u.Highlight = 1;
    if (!u.Acted) RevealRadarRange(SelectedUnit, 1);
    DrawUnitObject(0, SelectedUnit, true, 0);
    CopyCellToMapView((column - ScrollX - 1) * TileSize, (row - ScrollY - 1) * TileSize);
    DrawUnitInfoPanel(SelectedUnit, 1);
    BlinkEnabled = 1;
}

void SelectNextUnit() {
    if (!GameScreenActive()) return;
    const UnitId previous = SelectedUnit;
    BlinkEnabled = 0;
    UnitId found = 0;
    if (previous != 0) {
        UnitObject& p = UnitObjects[previous];
        if (p.InUse) {
            p.Highlight = 0;
            PaintUnitCell(previous);
        }
        // The search starts from the cell the unit stood on, even when it has just left the map.
        found = RingSearch(p.X, p.Y);
    }
    if (found == 0) found = FirstWaitingInView(0);
    for (int m = 1; m <= WidenLimit && found == 0; ++m) {
        found = FirstWaitingInView(m);
        if (found != 0) ScrollToInclude(UnitObjects[found]);
    }
    if (found == 0) {
        for (int slot = 1; slot <= PlayerUnitCount && found == 0; ++slot)
            if (WaitsForOrders(UnitObjects[PlayerSlotId(slot)])) found = PlayerSlotId(slot);
        if (found != 0) {
            BusyWaitMs(FarUnitPauseMs);
            CentreViewOnUnit(found);
        }
    }
    if (found == 0) {
        RunTurnPhases();
        return;
    }
    BlinkEnabled = 1;
    SelectedUnit = found;
    Select(found);
    UpdateRepairButton(SelectedUnit);
    DrawUnitInfoPanel(SelectedUnit, 1);
    RevealRadarRange(SelectedUnit, 1);
}

void RunTurnPhases() {
    // No order or selection starts while the phases run (the computer's phase may let input
    // through).
    OrderRunningScope running;
    const PhasePauses p = Pauses();
    BusyWaitMs(p.start);
    ShowPhaseBanner(BannerColour::Navy, BannerColour::Yellow, "END OF PLAYER PHASE");
    BusyWaitMs(p.endOfPlayer);
    ShowPhaseBanner(BannerColour::Keep, BannerColour::Aqua, "CLEARING RADAR RANGES");
    if (p.clearing > 0) BusyWaitMs(p.clearing);
    HidePhaseBanner();
    EndOfTurnHousekeeping();
    ShowPhaseBanner(BannerColour::Red, BannerColour::Yellow, "START OF ENEMY PHASE");
    BusyWaitMs(p.startOfEnemy);
    ShowPhaseBanner(BannerColour::Keep, BannerColour::Black, "ENEMY PHASE");
    RunEnemyTurn();
    BusyWaitMs(p.afterEnemy);
    ShowPhaseBanner(BannerColour::Keep, BannerColour::Yellow, "END OF ENEMY PHASE");
    BusyWaitMs(p.endOfEnemy);
    HidePhaseBanner();
    CheckVictoryAtTurnEnd();
    if (MissionOver) {
        EndMission();
        return;
    }
    if (SpaceMode)
        StartPlayerTurnWithRefuel();
    else
        StartPlayerTurn();
    DrawMinimap();
    BlinkEnabled = 1;
}
