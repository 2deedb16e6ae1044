#include "battle/view/strategic_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "battle/movement_rules.h"
#include "battle/view/game_screen.h"
#include "battle/view/map_painters.h"
#include "battle/view/painter_internals.h"
#include "battle/view/tactical_view.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/resample.h"
#include "state/game_state.h"
#include "state/geography_labels.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/ship_geometry.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"

namespace {

constexpr SoundCode ButtonClickSound = 253;

// The space program's strategic view: twice the cells of its fixed 14 x 14 view, at half its
// 42-pixel side, on black.
constexpr double SpaceZoom = 2.0;
constexpr int SpaceCellSize = 21;
constexpr int SpaceResetSide = 24;  // a map side of 24 cells always shows from its first cell

// The smallest map side for each smaller view side, as the view sizes of the display modes need.
struct SideNeed {
    int viewSide, mapSide;
};
constexpr std::array<SideNeed, 10> SideNeeds{
    {{11, 20}, {12, 20}, {14, 23}, {16, 26}, {18, 30}, {22, 30}, {24, 36}, {26, 40}, {28, 40}, {30, 46}}};

// Nearest integer, halves to the even neighbour.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// Int(v x z): the small epsilon keeps products like 45 x 1.4 from falling just below 63.
int TruncatedProduct(int v, double z) { return static_cast<int>(std::floor(v * z + 1e-9)); }

bool Tactical() { return Form1 == nullptr || Form1->TacticalShown(); }

// The space cell painter reads the view from this hook; it is set whenever the space view switches
// or paints, so a test or a screen that cleared it still gets the right picture.
bool SpaceStrategicShown() { return !Tactical(); }

// Where and how large the shown cells are in the map paint box, for both programs.
struct ShownWindow {
    int cellSize = 0, cols = 0, rows = 0, offX = 0, offY = 0;
};

ShownWindow CurrentWindow() {
    ShownWindow w;
    const int viewW = ViewCols * TileSize, viewH = ViewRows * TileSize;
    if (SpaceMode) {
        w.cellSize = SpaceCellSize;
        w.cols = std::min<int>(MapCols, RoundEven(ViewCols * SpaceZoom));
        w.rows = std::min<int>(MapRows, RoundEven(ViewRows * SpaceZoom));
    } else {
        const StrategicLayout g = StrategicGeometry(ViewCols, ViewRows, MapCols, MapRows);
        w.cellSize = g.CellSize;
        w.cols = g.Cols;
        w.rows = g.Rows;
    }
    w.cols = std::max(0, w.cols);
    w.rows = std::max(0, w.rows);
    w.offX = std::max(0, (viewW - w.cols * w.cellSize) / 2);
    w.offY = std::max(0, (viewH - w.rows * w.cellSize) / 2);
    return w;
}

void EnsureViewBuffer() {
    const int w = TileSize * ViewCols, h = TileSize * ViewRows;
    if (ViewBuffer.Width() < w || ViewBuffer.Height() < h)
        ViewBuffer.SetSize(std::max(ViewBuffer.Width(), w), std::max(ViewBuffer.Height(), h));
}

// The terrain code under a unit that is drawn as ground: its Background when that is terrain,
// else open sea.
MapCellCode GroundOf(const UnitObject& u) { return IsTerrainCode(u.Background) ? u.Background : MapCellCode{0}; }

// REPAIR on the way back: what the selected unit allows, or off with no unit in play selected.
void RestoreRepairButton() {
    if (SelectedUnit != 0 && UnitObjects.InRange(SelectedUnit) && IsPlayerUnit(SelectedUnit) &&
        UnitObjects[SelectedUnit].InUse)
        UpdateRepairButton(SelectedUnit);
    else
        Form1->BtREPAIR.Enabled = false;
}

// The tactical origin along one side after the switch back: never past the map's far edge.
int ClampTacticalOrigin(int origin, int view, int map) { return std::clamp(origin, 0, std::max(0, map - view)); }

void ToggleSpaceStrategicView() {
    StrategicViewShown = SpaceStrategicShown;
    TForm1& f = *Form1;
    PlayEffect(ButtonClickSound);
    DrawMinimapViewport(ScrollX, ScrollY);
    const int spanX = RoundEven(ViewCols * SpaceZoom), spanY = RoundEven(ViewRows * SpaceZoom);
    const int shiftX = (spanX - ViewCols) / 2, shiftY = (spanY - ViewRows) / 2;
    if (f.TacticalShown()) {
        // A negative origin becomes 0 before the far bound, and again after it on a map narrower
        // than the strategic window, so no column left of the map is ever painted.
        ScrollX = std::max(0, ScrollX - shiftX);
        ScrollY = std::max(0, ScrollY - shiftY);
        if (ScrollX > MapCols - spanX) ScrollX = std::max(0, MapCols - spanX);
        if (ScrollY > MapRows - spanY) ScrollY = std::max(0, MapRows - spanY);
        f.sbtStand.Enabled = false;
        f.BtREPAIR.Enabled = false;
        f.sbtSTR.Caption = "TAC";
        if (MapCols == SpaceResetSide) ScrollX = 0;
        if (MapRows == SpaceResetSide) ScrollY = 0;
        DrawStrategicMap();
    } else {
        f.sbtSTR.Caption = "STR";
        f.sbtStand.Enabled = true;
        RestoreRepairButton();
        ScrollX = ClampTacticalOrigin(ScrollX + shiftX, ViewCols, MapCols);
        ScrollY = ClampTacticalOrigin(ScrollY + shiftY, ViewRows, MapRows);
        if (MapCols == SpaceResetSide) ScrollX = 0;
        if (MapRows == SpaceResetSide) ScrollY = 0;
        RedrawTacticalMap();
    }
    DrawMinimapViewport(ScrollX, ScrollY);
}

void DrawSpaceStrategicMap() {
    StrategicViewShown = SpaceStrategicShown;
    EnsureViewBuffer();
    kit::Canvas& vb = ViewBuffer.GetCanvas();
    vb.pen = kit::Pen{kit::colors::Black, 1, kit::PenMode::Copy};
    vb.brush = kit::Brush{kit::colors::Black, kit::BrushStyle::Solid};
    vb.FillRect(kit::Rect{0, 0, ViewBuffer.Width(), ViewBuffer.Height()});
    const ShownWindow w = CurrentWindow();
    const int cs = w.cellSize;
    for (int i = 1; i <= w.cols; ++i)
        for (int j = 1; j <= w.rows; ++j) {
            const int x = ScrollX + i, y = ScrollY + j;
            if (!IsOnMap(x, y)) continue;
            const MapCellCode code = MapCells[x][y];
            const auto sx = static_cast<std::int8_t>(x), sy = static_cast<std::int8_t>(y);
            if (IsTerrainCode(code)) {
                DrawMapPosition(code, sx, sy, 1);
            } else if (IsUnitCode(code)) {
                const UnitObject& u = UnitObjects[code];
                // A two-cell ship's second cell is a seen object that is not in use of its own.
                if (u.Visible)
                    DrawUnitObject(1, code, true, 0);
                else
                    DrawMapPosition(GroundOf(u), sx, sy, 1);
            } else {
                continue;  // 59901..60000 and codes above the units leave the square black
            }
            const int left = w.offX + cs * (i - 1), top = w.offY + cs * (j - 1);
            vb.StretchDraw(kit::Rect{left, top, left + cs, top + cs}, CellBitmap);
        }
    if (EKRCanvas != nullptr) EKRCanvas->Draw(0, 0, ViewBuffer);
}

// The strategic cells are too small for the label pieces shrunk with them: each place name is
// written once over the shrunk map, centred where its pieces would show it, at no less than
// this pixel height, in its colour with a dark halo so it reads on sea and land alike.
constexpr int StrategicLabelPixels = 16;

void DrawStrategicLabels(kit::Canvas& vb, const ShownWindow& w) {
    const int ts = TileSize, cs = w.cellSize;
    if (ts <= 0 || cs <= 0) return;
    const kit::Font savedFont = vb.font;
    const kit::Brush savedBrush = vb.brush;
    vb.SetClip(kit::Rect{w.offX, w.offY, w.offX + w.cols * cs, w.offY + w.rows * cs});
    vb.brush.style = kit::BrushStyle::Clear;
    for (const GeographyLabel& l : GeographyLabels) {
        if (l.Column == 0) continue;
        const std::string text = l.Text.Str();
        const std::uint8_t style = l.ColourCode == 3 ? kit::fsBold | kit::fsItalic : kit::fsBold;
        // Where the tactical pieces put the text: its strip of cells and its offsets in it.
        vb.font = kit::Font{};
        vb.font.size = l.FontSize;
        vb.font.style = style;
        vb.font.antialiased = false;
        const int tw = vb.TextWidth(text), th = vb.TextHeight(text);
        const int cells = (tw + 1) / ts + 1;
        const double centreX = LabelXOffset(tw, cells, l.AlignmentCode) + tw / 2.0;
        const double centreY = LabelYOffset(th, l.AlignmentCode) + th / 2.0;
        const double scale = static_cast<double>(cs) / ts;
        const int stripLeft = w.offX + cs * (l.Column - ScrollX - 1), stripTop = w.offY + cs * (l.Row - ScrollY - 1);
        // The same text at a readable size, centred on the same point.
        vb.font.size = -std::max(kit::fonts::PixelSize(l.FontSize), StrategicLabelPixels);
        vb.font.antialiased = true;
        const int sw = vb.TextWidth(text), sh = vb.TextHeight(text);
        const int x = stripLeft + static_cast<int>(std::lround(centreX * scale)) - sw / 2;
        const int y = stripTop + static_cast<int>(std::lround(centreY * scale)) - sh / 2;
        vb.font.color = kit::colors::Black;
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}})
            vb.TextOut(x + dx, y + dy, text);
        vb.font.color = LabelColour(l.ColourCode);
        vb.TextOut(x, y, text);
    }
    vb.ClearClip();
    vb.font = savedFont;
    vb.brush = savedBrush;
}

}  // namespace

double TacticalZoom() { return TileSize == 64 ? 1.6 : 1.4; }

std::uint8_t StrategicCellSize() {
    if (TileSize == 64) return 40;
    if (TileSize == 42) return 30;
    return static_cast<std::uint8_t>(std::max(1, static_cast<int>(TileSize / TacticalZoom())));
}

int StrategicSpan(int viewCells, int mapCells) {
    return std::max(0, std::min(mapCells, TruncatedProduct(viewCells, TacticalZoom())));
}

StrategicLayout StrategicGeometry(int viewCols, int viewRows, int mapCols, int mapRows) {
    return StrategicLayout{StrategicCellSize(), StrategicSpan(viewCols, mapCols), StrategicSpan(viewRows, mapRows)};
}

int StrategicMapSideNeeded(int viewSide) {
    for (const SideNeed& n : SideNeeds)
        if (viewSide <= n.viewSide) return n.mapSide;
    return SideNeeds.back().mapSide;
}

bool StrategicViewAvailable(int mapCols, int mapRows, int viewCols, int viewRows) {
    return std::min(mapCols, mapRows) >= StrategicMapSideNeeded(std::min(viewCols, viewRows));
}

void ToggleStrategicView() {
    if (Form1 == nullptr) return;
    if (SpaceMode) {
        ToggleSpaceStrategicView();
        return;
    }
    TForm1& f = *Form1;
    PlayEffect(ButtonClickSound);
    DrawMinimapViewport(ScrollX, ScrollY);
    // The shift that keeps the view's centre in place, from the one count of shown cells.
    const int spanX = StrategicSpan(ViewCols, MapCols), spanY = StrategicSpan(ViewRows, MapRows);
    const int shiftX = std::max(0, spanX - ViewCols) / 2, shiftY = std::max(0, spanY - ViewRows) / 2;
    if (f.TacticalShown()) {
        ScrollX -= shiftX;
        ScrollY -= shiftY;
        // The far edge first, then the near one: on a map no wider than the window both give 0.
        ScrollX = std::max(0, std::min(ScrollX, MapCols - spanX));
        ScrollY = std::max(0, std::min(ScrollY, MapRows - spanY));
        // The orders that paint tactical cells have no place on the strategic map.
        for (kit::Control* b : {static_cast<kit::Control*>(&f.sbtStand), static_cast<kit::Control*>(&f.btHQ),
                                static_cast<kit::Control*>(&f.sbtKupi), static_cast<kit::Control*>(&f.sbtTech),
                                static_cast<kit::Control*>(&f.BtREPAIR)})
            b->Enabled = false;
        f.sbtSTR.Caption = "TAC";
        DrawStrategicMap();
    } else {
        f.sbtSTR.Caption = "STR";
        for (kit::Control* b : {static_cast<kit::Control*>(&f.sbtStand), static_cast<kit::Control*>(&f.btHQ),
                                static_cast<kit::Control*>(&f.sbtKupi), static_cast<kit::Control*>(&f.sbtTech)})
            b->Enabled = true;
        RestoreRepairButton();
        // A minimap click in the strategic view may have left any origin the window allows;
        // the tactical window still ends at the map's edge.
        ScrollX = ClampTacticalOrigin(ScrollX + shiftX, ViewCols, MapCols);
        ScrollY = ClampTacticalOrigin(ScrollY + shiftY, ViewRows, MapRows);
        RedrawTacticalMap();
    }
    DrawMinimapViewport(ScrollX, ScrollY);
}

void DrawStrategicMap() {
    if (SpaceMode) {
        DrawSpaceStrategicMap();
        return;
    }
    EnsureViewBuffer();
    kit::Canvas& vb = ViewBuffer.GetCanvas();
    vb.pen = kit::Pen{kit::colors::Navy, 1, kit::PenMode::Copy};
    vb.brush = kit::Brush{kit::colors::Navy, kit::BrushStyle::Solid};
    vb.FillRect(kit::Rect{0, 0, ViewBuffer.Width(), ViewBuffer.Height()});
    const ShownWindow w = CurrentWindow();
    const int cs = w.cellSize;
    kit::Bitmap work(cs, cs);
    // Plain sea is a flat tile: a cheap stretch serves; anything drawn on it is resampled.
    auto place = [&](int left, int top, std::uint16_t drewMore, kit::ResampleFilter filter, bool cheap) {
        if (cheap && drewMore == 0) {
            vb.StretchDraw(kit::Rect{left, top, left + cs, top + cs}, CellBitmap);
            return;
        }
        kit::Stretch(work, CellBitmap, filter);
        vb.Draw(left, top, work);
    };
    for (int i = 1; i <= w.cols; ++i)
        for (int j = 1; j <= w.rows; ++j) {
            const int x = ScrollX + i, y = ScrollY + j;
            if (!IsOnMap(x, y)) continue;  // an origin off the map leaves those squares navy
            const MapCellCode code = MapCells[x][y];
            const auto sx = static_cast<std::int8_t>(x), sy = static_cast<std::int8_t>(y);
            const int left = w.offX + cs * (i - 1), top = w.offY + cs * (j - 1);
            if (code == 0) {
                place(left, top, DrawMapPosition(0, sx, sy, 1), kit::ResampleFilter::Triangle, true);
            } else if (IsTerrainCode(code)) {
                place(left, top, DrawMapPosition(code, sx, sy, 1), kit::ResampleFilter::Lanczos3, false);
            } else if (IsUnitCode(code)) {
                const UnitObject& u = UnitObjects[code];
                // Whatever is seen shows, a two-cell ship's second cell too (an object not in use
                // of its own); a lost or unseen unit shows its ground.
                if (u.Visible) {
                    DrawUnitObject(1, code, true, 0);
                    place(left, top, 1, kit::ResampleFilter::Lanczos3, false);
                } else {
                    place(left, top, DrawMapPosition(GroundOf(u), sx, sy, 1), kit::ResampleFilter::Lanczos3, true);
                }
            }
            // Any other code leaves its square navy.
        }
    DrawStrategicLabels(vb, w);
    if (EKRCanvas != nullptr) EKRCanvas->Draw(0, 0, ViewBuffer);
}

bool StrategicCellAt(int px, int py, int& cx, int& cy) {
    const ShownWindow w = CurrentWindow();
    if (w.cellSize <= 0) return false;
    const int dx = px - w.offX, dy = py - w.offY;
    if (dx < 0 || dy < 0 || dx >= w.cols * w.cellSize || dy >= w.rows * w.cellSize) return false;
    cx = ScrollX + dx / w.cellSize + 1;
    cy = ScrollY + dy / w.cellSize + 1;
    return true;
}
