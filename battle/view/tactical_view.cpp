#include "battle/view/tactical_view.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "battle/view/composed_cells.h"
#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "battle/view/selection_marks.h"
#include "battle/view/strategic_view.h"
#include "battle/view/turn_screen.h"
#include "battle/view/view_calls.h"
#include "platform/canvas.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"

namespace {

constexpr int MinimapArea = 200;
constexpr kit::Color SpacePanel{52, 55, 80};

// Nearest integer, halves to the even neighbour.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

bool Tactical() { return Form1 == nullptr || Form1->TacticalShown(); }

double ViewZoom() {
    if (Tactical()) return 1.0;
    return SpaceMode ? 2.0 : TacticalZoom();
}

// The cells the view shows along one side. The naval strategic view counts them as it paints
// them, so the frame and the clamp never claim a row left unpainted.
int ShownSpan(int view, int map) {
    if (!SpaceMode && !Tactical()) return StrategicSpan(view, map);
    return RoundEven(view * ViewZoom());
}

// Terrain codes and unit ids; the codes between and above them name no cell content.
bool Decodable(std::uint16_t code) { return IsTerrainCode(code) || IsUnitCode(code); }

// Composes cell (x, y) of the view: map cells through the store of composed cells, cells beyond
// the map (a map smaller than the view, or an origin left of or above it) as open sea. Returns
// the bitmap holding the cell, or null for a code that names nothing (the cell keeps what the
// view showed there).
const kit::Bitmap* ComposeViewCell(int x, int y) {
    if (!IsOnMap(x, y)) {
        const int sx = std::clamp(x, 1, static_cast<int>(MapSide)), sy = std::clamp(y, 1, static_cast<int>(MapSide));
        if (IsOnGrid(x, y))
            DrawMapPosition(0, static_cast<std::int8_t>(sx), static_cast<std::int8_t>(sy), 0);
        else
            SeaTileImages.Draw(CellBitmap, 0, 0, SeaTileIndex(sx, sy, 0));
        return &CellBitmap;
    }
    return ComposeMapCellKept(x, y);
}

// What each map cell's area edges were composed from when it was last shown in the view.
struct ShownAreas {
    AreaNeighbours around;
    bool known = false;
};
std::vector<ShownAreas>& ShownAreaCells() {
    static std::vector<ShownAreas> cells(static_cast<std::size_t>(MapSide) * MapSide);
    return cells;
}
ShownAreas& ShownAt(int x, int y) {
    return ShownAreaCells()[static_cast<std::size_t>(x - 1) * MapSide + static_cast<std::size_t>(y - 1)];
}

// What of a neighbour mask the edge shows: the four sides, and a diagonal only where both sides
// beside it are inside (an inner corner). A diagonal neighbour that changes nothing else leaves
// the picture as it is.
std::uint8_t DrawnEdges(std::uint8_t inside) {
    std::uint8_t drawn = inside & 0x0F;
    constexpr std::uint8_t sidesOf[4] = {1 | 2, 1 | 4, 8 | 2, 8 | 4};  // NW, NE, SW, SE
    for (int k = 0; k < 4; ++k)
        if ((inside & sidesOf[k]) == sidesOf[k] && (inside & (16 << k)) == 0)
            drawn |= static_cast<std::uint8_t>(16 << k);
    return drawn;
}
bool SameEdges(const AreaNeighbours& a, const AreaNeighbours& b) {
    return DrawnEdges(a.reach) == DrawnEdges(b.reach) && DrawnEdges(a.coverage) == DrawnEdges(b.coverage);
}

bool TacticalCellsShown() {
    return Tactical() && !(StrategicViewShown && StrategicViewShown()) && EKRCanvas != nullptr;
}

bool InView(int x, int y) { return x > ScrollX && x <= ScrollX + ViewCols && y > ScrollY && y <= ScrollY + ViewRows; }

// Paints every cell of the view onto EKR; each cell's marks are put back over it when
// perCellMarks, else the caller puts them back over the whole view.
void PaintViewCells(bool perCellMarks) {
    const int ts = TileSize;
    BeginComposedCells();
    MapViewMarks.FollowOrigin(ScrollX, ScrollY, ts);
    for (int i = 1; i <= ViewCols; ++i)
        for (int j = 1; j <= ViewRows; ++j) {
            const kit::Bitmap* cell = ComposeViewCell(ScrollX + i, ScrollY + j);
            if (cell == nullptr || EKRCanvas == nullptr) continue;
            const int px = (i - 1) * ts, py = (j - 1) * ts;
            EKRCanvas->Draw(px, py, *cell);
            NoteAreaCellShown(ScrollX + i, ScrollY + j);
            if (perCellMarks)
                MapViewMarks.Reapply(*EKRCanvas, kit::Rect{px, py, px + cell->Width(), py + cell->Height()});
        }
}

void FlashIfAsked() {
    if (FlashSelected && SelectedUnit != 0) FlashCell(SelectedUnit);
}

kit::Canvas* Minimap() { return Form1 ? &Form1->SMPBox.Canvas() : nullptr; }

void MinimapRect(kit::Canvas& c, int x, int y) {
    const int s = MinimapScale;
    c.Rectangle(s * (x - 1), s * (y - 1), s * x, s * y);
    MinimapMarks.Reapply(c, kit::Rect{s * (x - 1), s * (y - 1), s * x, s * y});
}

// The pen and brush of cell (x, y)'s terrain on the minimap: sea, land or port, and at the small
// scales the marking of a port's neighbours.
void SetMinimapTerrainColours(kit::Canvas& c, int x, int y) {
    const int s = MinimapScale;
    c.brush.style = kit::BrushStyle::Solid;
    c.pen.mode = kit::PenMode::Copy;
    DecodeTerrainCell(x, y);
    kit::Color fill;
    if (SpaceMode) {
        fill = kit::colors::Black;
        if (DecodedCell.IsLand)
            fill = DecodedCell.DarkLand   ? kit::Color{72, 72, 72}
                   : DecodedCell.GreyLand ? kit::colors::Gray
                                          : kit::colors::Green;
    } else {
        fill = DecodedCell.IsLand ? MinimapLandColor(CurrentMission.LandTileSet.Str()) : kit::colors::Blue;
    }
    const int kind = DecodedCell.PortKind;
    if (kind == 1 || kind == 3) fill = SpaceMode ? kit::colors::Aqua : kit::colors::Navy;
    if (kind == 2 || kind == 4) fill = kit::colors::Red;
    kit::Color pen = fill;
    if (s == 4) {
        if (kind == 1 || kind == 2) pen = kit::colors::Yellow;
        if (kind == 3 || kind == 4) pen = kit::colors::Silver;
    } else {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if ((dx == 0 && dy == 0) || !IsOnMap(x + dx, y + dy)) continue;
                if (!Decodable(MapCells[x + dx][y + dy])) continue;
                DecodeTerrainCell(x + dx, y + dy);
                const int k = DecodedCell.PortKind;
                if (k == 1 || k == 2) fill = pen = kit::colors::Yellow;
                if (k == 3 || k == 4) fill = pen = kit::colors::Silver;
            }
    }
    c.brush.color = fill;
    c.pen.color = pen;
}

}  // namespace

void NoteAreaCellShown(int x, int y) {
    if (!IsOnMap(x, y)) return;
    ShownAt(x, y) = ShownAreas{AreaEdgesOf(x, y), true};
}

void NoteAreaCellCopied(int x, int y) {
    // One read of the neighbourhood serves the cell's own edges and its neighbours'.
    const AreaBlock block = AreaBlockAround(x, y);
    if (IsOnMap(x, y)) ShownAt(x, y) = ShownAreas{block.EdgesAt(0, 0), true};
    static bool refreshing = false;
    if (refreshing || !TacticalCellsShown()) return;
    refreshing = true;
    std::optional<kit::Bitmap> saved;
    kit::Canvas& cv = CellBitmap.GetCanvas();
    const kit::Pen pen = cv.pen;
    const kit::Brush brush = cv.brush;
    const kit::Font font = cv.font;
    const int ts = TileSize;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int nx = x + dx, ny = y + dy;
            if ((dx == 0 && dy == 0) || !block.Marked(dx, dy) || !InView(nx, ny)) continue;
            const AreaNeighbours now = block.EdgesAt(dx, dy);
            const ShownAreas& shown = ShownAt(nx, ny);
            if (shown.known && SameEdges(shown.around, now)) continue;
            if (!saved) saved = CellBitmap;
            if (!ComposeMapCell(nx, ny)) continue;
            const int px = (nx - ScrollX - 1) * ts, py = (ny - ScrollY - 1) * ts;
            EKRCanvas->Draw(px, py, CellBitmap);
            MapViewMarks.Reapply(*EKRCanvas, kit::Rect{px, py, px + CellBitmap.Width(), py + CellBitmap.Height()});
            ShownAt(nx, ny) = ShownAreas{now, true};
        }
    if (saved) {
        cv.Draw(0, 0, *saved);
        cv.pen = pen;
        cv.brush = brush;
        cv.font = font;
    }
    refreshing = false;
}

bool ComposeMapCell(int x, int y) {
    if (!IsOnMap(x, y)) return false;
    const MapCellCode code = MapCells[x][y];
    if (IsTerrainCode(code)) {
        DrawMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
    } else if (IsUnitCode(code)) {
        const UnitObject& u = UnitObjects[code];
        if (u.Visible)
            DrawUnitObject(0, code, true, 0);
        else
            DrawMapPosition(u.Background, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
    } else {
        return false;  // 59901..60000 and codes above the units
    }
    return true;
}

void RedrawTacticalMap() {
    // The space program paints its view cell by cell; its back buffer serves the strategic view.
    if (SpaceMode) {
        DrawTacticalMap();
        return;
    }
    // Each cell goes straight onto EKR, as the back buffer would have passed it on: a skipped
    // cell keeps what EKR showed, and the marks are put back over the whole new picture, so
    // erasing them restores it.
    PaintViewCells(false);
    if (EKRCanvas != nullptr)
        MapViewMarks.Reapply(*EKRCanvas, kit::Rect{0, 0, TileSize * ViewCols, TileSize * ViewRows});
    FlashIfAsked();
}

void DrawTacticalMap() {
    PaintViewCells(true);
    FlashIfAsked();
}

std::uint8_t MinimapScaleFor(int m) {
    if ((m >= 18 && m <= 36) || (m >= 42 && m <= 48)) return 4;
    if (m >= 54 && m <= 66) return 3;
    if (m >= 72 && m <= 96) return 2;
    // Sizes between the table's rows: the largest scale that keeps the map inside the area.
    for (int s : {4, 3, 2})
        if (s * m <= MinimapArea) return static_cast<std::uint8_t>(s);
    return 2;
}

kit::Color MinimapLandColor(const std::string& landTileSet) {
    if (landTileSet == "1") return kit::colors::White;
    if (landTileSet == "2") return kit::colors::Olive;
    if (landTileSet == "6") return kit::colors::Gray;
    return kit::colors::Green;
}

void PlaceMinimap() {
    const int m = std::max(MapCols, MapRows);
    MinimapScale = MinimapScaleFor(m);
    const int s = MinimapScale;
    MinimapOffsetX = static_cast<std::uint8_t>(std::max(0, (MinimapArea - s * MapCols) / 2));
    MinimapOffsetY = static_cast<std::uint8_t>(std::max(0, (MinimapArea - s * MapRows) / 2));
    if (Form1 == nullptr) return;
    const int left = SpaceMode ? 594 + MinimapOffsetX : TileSize * ViewCols + 4 + MinimapOffsetX;
    Form1->SMPBox.SetBounds(left, MinimapOffsetY + 3, MapCols * s, MapRows * s);
    MinimapMarks.Clear();
    if (SpaceMode) {
        kit::Canvas& c = Form1->Canvas();
        c.pen = kit::Pen{SpacePanel, 1, kit::PenMode::Copy};
        c.brush = kit::Brush{SpacePanel, kit::BrushStyle::Solid};
        c.Rectangle(591, 3, 797, 203);
    }
}

void DrawMinimap() {
    if (Form1 == nullptr) return;
    const int s = MinimapScale;
    // The panel behind the minimap.
    kit::Canvas& fc = Form1->Canvas();
    const kit::Color panel = SpaceMode ? SpacePanel : kit::colors::Navy;
    fc.pen = kit::Pen{panel, 1, kit::PenMode::Copy};
    fc.brush = kit::Brush{panel, kit::BrushStyle::Solid};
    if (SpaceMode)
        fc.Rectangle(591, 3, 795, 203);
    else
        fc.Rectangle(TileSize * ViewCols + 2, 1, TileSize * ViewCols + 206, 202);
    // The sea; the box is painted anew, so no mark is left on it.
    kit::Canvas& c = Form1->SMPBox.Canvas();
    MinimapMarks.Clear();
    const kit::Color sea = SpaceMode ? kit::colors::Black : kit::colors::Blue;
    c.pen = kit::Pen{sea, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{sea, kit::BrushStyle::Solid};
    c.Rectangle(0, 0, MapCols * s, MapRows * s);
    // Every cell that is not open sea.
    for (int x = 1; x <= MapCols; ++x)
        for (int y = 1; y <= MapRows; ++y)
            if (MapCells[x][y] != 0 && Decodable(MapCells[x][y])) PaintMinimapCells(x, y, 0, 0);
    // At the small scales a port shows as a block of nine cells.
    const int ports = PortList[0].X;
    if (ports > 0 && s != 4)
        for (int p = 1; p <= std::min(ports, MaxPorts); ++p)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int x = PortList[p].X + dx, y = PortList[p].Y + dy;
                    if (IsOnMap(x, y)) PaintMinimapCells(x, y, 0, 0);
                }
    // The units.
    c.pen.mode = kit::PenMode::Copy;
    c.brush.style = kit::BrushStyle::Solid;
    const kit::Color own = SpaceMode ? kit::colors::Aqua : kit::colors::Navy;
    for (int x = 1; x <= MapCols; ++x)
        for (int y = 1; y <= MapRows; ++y) {
            const std::uint16_t code = MapCells[x][y];
            if (!IsUnitCode(code)) continue;
            kit::Color col;
            if (IsPlayerUnit(code))
                col = own;
            else if (HideUnseenEnemies == 0 && UnitObjects[code].Visible)
                col = kit::colors::Red;
            else
                continue;
            c.pen.color = col;
            c.brush.color = col;
            MinimapRect(c, x, y);
        }
    // The view frame.
    c.pen.color = SpaceMode ? kit::colors::Black : kit::colors::Blue;
    DrawMinimapViewport(ScrollX, ScrollY);
}

void PaintMinimapCells(int x, int y, int x2, int y2) {
    kit::Canvas* mc = Minimap();
    if (mc == nullptr) return;
    kit::Canvas& c = *mc;
    if (x != 0 && y != 0 && IsOnMap(x, y) && Decodable(MapCells[x][y])) {
        SetMinimapTerrainColours(c, x, y);
        MinimapRect(c, x, y);
    }
    if (x2 != 0 || y2 != 0) {
        if (!IsOnMap(x2, y2)) return;
        const std::uint16_t code = MapCells[x2][y2];
        // Any code up to the computer's ids paints the player's colour, a cell with no unit too.
        if (code <= EnemyIdBase) {
            c.pen.color = c.brush.color = SpaceMode ? kit::colors::Aqua : kit::colors::Navy;
        } else if (code <= LastUnitId && (HideUnseenEnemies == 0 || UnitObjects[code].Visible)) {
            c.pen.color = c.brush.color = kit::colors::Red;
        } else if (Decodable(code)) {
            // An unseen computer unit shows the terrain under it, whatever was painted before.
            SetMinimapTerrainColours(c, x2, y2);
        }
        MinimapRect(c, x2, y2);
    }
}

void MinimapClick(int x, int y) {
    if (MinimapScale == 0) return;  // no minimap area to click on
    const double z = ViewZoom();
    const int cx = x / MinimapScale, cy = y / MinimapScale;
    DrawMinimapViewport(ScrollX, ScrollY);
    auto origin = [z](int c, int view, int map) {
        int v = c - RoundEven(view * z / 2.0);
        const int span = ShownSpan(view, map);
        if (v > map - span) v = map - span;
        return std::max(v, 0);  // last, so a map smaller than the view starts at its edge
    };
    ScrollX = origin(cx, ViewCols, MapCols);
    ScrollY = origin(cy, ViewRows, MapRows);
    if (Tactical())
        RedrawTacticalMap();
    else
        DrawStrategicMap();
    DrawMinimapViewport(ScrollX, ScrollY);
}

void DrawMinimapViewport(int x, int y) {
    kit::Canvas* mc = Minimap();
    if (mc == nullptr) return;
    const double z = ViewZoom();
    const int s = MinimapScale;
    int left = s * x, top = s * y;
    int w = RoundEven(s * ViewCols * z), h = RoundEven(s * ViewRows * z);
    if (!SpaceMode && !Tactical()) {
        w = s * ShownSpan(ViewCols, MapCols);
        h = s * ShownSpan(ViewRows, MapRows);
    }
    if (SpaceMode) {
        // The frame never claims more than the map.
        if (ViewCols * z > MapCols) {
            left = 0;
            w = s * MapCols;
        }
        if (ViewRows * z > MapRows) {
            top = 0;
            h = s * MapRows;
        }
    }
    ViewMark frame;
    frame.shape = ViewMark::Shape::Rectangle;
    frame.points = {kit::Point{left, top}, kit::Point{left + w, top + h}};
    frame.color = SpaceMode ? kit::colors::Red : kit::colors::Gray;
    MinimapMarks.Toggle(*mc, frame);
}

void PaintUnitCell(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    if (u.X == 0 || u.Y == 0) return;
    DrawUnitObject(0, id, true, 0);
    CopyCellToMapView((u.X - ScrollX - 1) * TileSize, (u.Y - ScrollY - 1) * TileSize);
}

void CentreViewOnUnit(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    // Installations are centred at the turn start even while the report form is open; the space
    // program centres nothing while the game screen is not the active form.
    const bool active = GameScreenActive();
    if (!active && (SpaceMode || !IsPortInstallationType(u.TypeId))) return;
    if (MissionOver) return;
    if (ScrollX < u.X && u.X < ScrollX + ViewCols && ScrollY < u.Y && u.Y < ScrollY + ViewRows) return;
    DrawMinimapViewport(ScrollX, ScrollY);
    ScrollX = u.X - ViewCols / 2;
    ScrollY = u.Y - ViewRows / 2;
    if (ScrollX + ViewCols > MapCols) ScrollX = MapCols - ViewCols;
    if (ScrollY + ViewRows > MapRows) ScrollY = MapRows - ViewRows;
    // Last, so a map smaller than the view starts at its edge.
    ScrollX = std::max(ScrollX, 0);
    ScrollY = std::max(ScrollY, 0);
    RedrawTacticalMap();
    DrawMinimapViewport(ScrollX, ScrollY);
}
