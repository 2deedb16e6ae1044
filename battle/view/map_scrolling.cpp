#include "battle/view/map_scrolling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "battle/turn_cycle.h"
#include "battle/view/composed_cells.h"
#include "battle/view/game_screen.h"
#include "battle/view/map_painters.h"
#include "battle/view/painter_internals.h"
#include "battle/view/selection_marks.h"
#include "battle/view/tactical_view.h"
#include "battle/view/turn_screen.h"
#include "battle/view/view_marks.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

namespace {

// Flash of ships and aircraft, and of port installations: circles, pause per circle, final pause.
struct FlashTiming {
    int circles, stepMs, lastMs;
};
constexpr FlashTiming ShipFlash{3, 55, 0};
constexpr FlashTiming InstallationFlash{5, 80, 180};

bool StripsIgnored() { return !SpaceMode && ForEdition(GlobalConfig.TurnReportInPanel) && ReportPanelShown(); }

// Only the player's own slots 1..89 with a size get circles.
bool HasCircles(UnitId id) {
    if (id <= PlayerIdBase || id >= PlayerIdBase + 90) return false;
    return UnitTypes[UnitObjects[id].TypeId].SizeFactor != 0.0f;
}

// The circle of inset r around the unit's cell, for the view at origin (originX, originY).
ViewMark CircleMark(UnitId id, int r, int originX, int originY) {
    const UnitObject& u = UnitObjects[id];
    const int t = TileSize;
    const int x0 = (u.X - 1 - originX) * t, y0 = (u.Y - 1 - originY) * t;
    ViewMark m;
    m.shape = ViewMark::Shape::Ellipse;
    m.points = {kit::Point{x0 - r, y0 - r}, kit::Point{x0 + t + r, y0 + t + r}};
    m.color = kit::colors::Black;
    m.onMap = true;
    return m;
}

int Inset(UnitId id, double share) {
    return static_cast<int>(std::nearbyint(TileSize * UnitTypes[UnitObjects[id].TypeId].SizeFactor * share));
}

// Shifts the view's picture (w x h pixels at the top left of the map's surface) by one cell of t
// pixels against the scroll, in place: the rest of the view is moved by this one copy. The
// exposed line keeps its old pixels until it is painted.
void ShiftPicture(kit::Bitmap& map, int dx, int dy, int w, int h, int t) {
    w = std::min(w, map.Width());
    h = std::min(h, map.Height());
    if (w <= t || h <= t) return;
    const std::size_t line = static_cast<std::size_t>(w - t) * sizeof(std::uint32_t);
    if (dx < 0)
        for (int y = 0; y < h; ++y) std::memmove(map.Row(y) + t, map.Row(y), line);
    if (dx > 0)
        for (int y = 0; y < h; ++y) std::memmove(map.Row(y), map.Row(y) + t, line);
    const std::size_t row = static_cast<std::size_t>(w) * sizeof(std::uint32_t);
    if (dy < 0)
        for (int y = h - 1; y >= t; --y) std::memcpy(map.Row(y), map.Row(y - t), row);
    if (dy > 0)
        for (int y = 0; y < h - t; ++y) std::memcpy(map.Row(y), map.Row(y + t), row);
}

}  // namespace

void TForm1::PleviMouseMove() {
    if (StripsIgnored()) return;
    T1SKROL.SetEnabled(false);
    if (ScrollX > 0) {
        ScrollDirection = 1;
        T1SKROL.SetEnabled(true);
    }
}

void TForm1::PgoreMouseMove() {
    if (StripsIgnored()) return;
    T1SKROL.SetEnabled(false);
    if (ScrollY > 0) {
        ScrollDirection = 3;
        T1SKROL.SetEnabled(true);
    }
}

void TForm1::PdoleMouseMove() {
    if (StripsIgnored()) return;
    T1SKROL.SetEnabled(false);
    if (MapRows - ViewRows > ScrollY) {
        ScrollDirection = 4;
        T1SKROL.SetEnabled(true);
    }
}

void TForm1::PdesniMouseMove() {
    if (StripsIgnored()) return;
    if (MapCols - ViewCols > ScrollX) {
        ScrollDirection = 2;
        T1SKROL.SetEnabled(true);
    }
}

void TForm1::T1SKROLTimer() {
    if (!TacticalShown()) return;
    DrawMinimapViewport(ScrollX, ScrollY);
    switch (ScrollDirection) {
        case 1:
            if (ScrollX > 0) {
                ScrollMapStep(ScrollX, ScrollY, -1, 0);
                --ScrollX;
            }
            break;
        case 2:
            if (MapCols - ViewCols > ScrollX) {
                ScrollMapStep(ScrollX, ScrollY, ViewCols, 0);
                ++ScrollX;
            }
            break;
        case 3:
            if (ScrollY > 0) {
                ScrollMapStep(ScrollX, ScrollY, 0, -1);
                --ScrollY;
            }
            break;
        case 4:
            if (MapRows - ViewRows > ScrollY) {
                ScrollMapStep(ScrollX, ScrollY, 0, ViewRows);
                ++ScrollY;
            }
            break;
        default: break;
    }
    DrawMinimapViewport(ScrollX, ScrollY);
}

void ScrollMapStep(int sx, int sy, int dx, int dy) {
    if (EKRCanvas == nullptr) return;
    const int t = TileSize, w = t * ViewCols, h = t * ViewRows;
    // The marks of map cells (selection circles) move with their cells; every other mark stays
    // where it is on the screen.
    MapViewMarks.FollowOrigin(sx, sy, t);
    const std::vector<ViewMark> marks = MapViewMarks.EraseAll(*EKRCanvas);
    ShiftPicture(EKRCanvas->Target(), dx, dy, w, h, t);
    // Only the cells the step exposes are painted, through the store of composed cells.
    BeginComposedCells();
    if (dx != 0) {
        const int px = dx < 0 ? 0 : w - t;
        for (int k = 0; k < ViewRows; ++k)
            if (const kit::Bitmap* cell = ComposeMapCellKept(sx + dx + 1, sy + k + 1))
                EKRCanvas->Draw(px, k * t, *cell);
    }
    if (dy != 0) {
        const int py = dy < 0 ? 0 : h - t;
        for (int k = 0; k < ViewCols; ++k)
            if (const kit::Bitmap* cell = ComposeMapCellKept(sx + k + 1, sy + dy + 1))
                EKRCanvas->Draw(k * t, py, *cell);
    }
    const int mx = dx < 0 ? -1 : dx > 0 ? 1 : 0, my = dy < 0 ? -1 : dy > 0 ? 1 : 0;
    MapViewMarks.FollowOrigin(sx + mx, sy + my, t);
    for (const ViewMark& m : marks) MapViewMarks.Toggle(*EKRCanvas, ViewMarks::MovedWithMap(m, -mx * t, -my * t));
}

void TForm1::TblinkTimer() {
    // No blink while an order runs (the fire-mode wait lets the timers tick): the unit's picture
    // belongs to the order then.
    if (!BlinkEnabled || OrderRunning || SelectedUnit == 0 || !IsPlayerUnit(SelectedUnit)) return;
    UnitObject& u = UnitObjects[SelectedUnit];
    if (!u.InUse || GroupMode != 0 || !GameScreenActive() || EnemyPhaseActive || !TacticalShown()) return;
    BlinkPhase = BlinkPhase ? 0 : 1;
    if (BlinkPhase == 1) {
        u.Highlight = 0;
        PaintUnitCell(SelectedUnit);
        u.Highlight = 1;
    } else {
        PaintUnitCell(SelectedUnit);
    }
}

void DrawSelectionCircle(UnitId id) {
    if (EKRCanvas == nullptr || !HasCircles(id)) return;
    MapViewMarks.FollowOrigin(ScrollX, ScrollY, TileSize);
    MapViewMarks.Toggle(*EKRCanvas, CircleMark(id, Inset(id, 1.0), ScrollX, ScrollY));
}

void FlashCell(UnitId id) {
    if (EKRCanvas == nullptr || !HasCircles(id)) return;
    const FlashTiming f = IsPortInstallationType(UnitObjects[id].TypeId) ? InstallationFlash : ShipFlash;
    MapViewMarks.FollowOrigin(ScrollX, ScrollY, TileSize);
    for (int i = 1; i <= f.circles; ++i) {
        const ViewMark m = CircleMark(id, Inset(id, static_cast<double>(i) / f.circles), ScrollX, ScrollY);
        MapViewMarks.Toggle(*EKRCanvas, m);
        BusyWaitMs(f.stepMs);
        if (i == f.circles && f.lastMs > 0) BusyWaitMs(f.lastMs);
        MapViewMarks.Toggle(*EKRCanvas, m);
    }
}
