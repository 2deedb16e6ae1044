#include <array>

#include "battle/corner_pieces.h"
#include "battle/view/painter_internals.h"
#include "battle/view/view_marks.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"

namespace {

bool IsCompanion(long id) { return IsCompanionId(id); }
// Every unit that is not the player's wears the computer side's flag and markers; player units
// live in slots 1..89, so this is the side every other rule sees.
bool WearsEnemyBadge(long id) { return !IsPlayerUnit(id); }

const kit::ImageList& BadgeMarkers(UnitId id) {
    if (WearsEnemyBadge(id)) return EnemyMarkerImages;
    return UnitObjects[id].Acted ? MarkerImages2 : MarkerImages;
}

// Space badge positions by type band and heading.
kit::Point SpaceBadgePosition(int type, int heading) {
    static constexpr kit::Point big[8] = {{20, 3}, {0, 21}, {0, 29}, {0, 21}, {0, 4}, {1, 19}, {0, 4}, {26, 18}};
    static constexpr kit::Point carriers[8] = {{28, 3}, {0, 31}, {0, 31}, {0, 31}, {0, 4}, {1, 8}, {0, 2}, {26, 8}};
    static constexpr kit::Point small[8] = {{28, 0}, {0, 34}, {0, 34}, {0, 0}, {0, 0}, {28, 0}, {0, 0}, {0, 0}};
    static constexpr kit::Point others[8] = {{0, 0}, {0, 34}, {0, 34}, {0, 0}, {0, 0}, {28, 0}, {0, 0}, {0, 0}};
    const int h = heading & 7;
    if (IsCruiserType(type) || IsBattleshipType(type)) return big[h];
    if (IsCarrierType(type)) return carriers[h];
    if (IsPortInstallationType(type)) return {0, 0};
    if (IsWarstarType(type)) return {30, 1};
    if (IsSubmarineType(type)) return small[h];
    return others[h];
}

kit::Point SpaceBarOrigin(int type, int heading) {
    static constexpr kit::Point big[8] = {{0, 0}, {0, 29}, {0, 39}, {0, 31}, {0, 0}, {0, 15}, {0, 0}, {0, 14}};
    static constexpr kit::Point carriers[8] = {{0, 0}, {0, 39}, {0, 39}, {0, 41}, {0, 0}, {0, 4}, {0, 0}, {0, 4}};
    static constexpr kit::Point light[8] = {{0, 0}, {16, 39}, {16, 39}, {16, 0}, {16, 0}, {0, 0}, {16, 0}, {16, 0}};
    static constexpr kit::Point others[8] = {{16, 0}, {16, 39}, {16, 39}, {16, 0}, {16, 0}, {0, 0}, {16, 0}, {16, 0}};
    const int h = heading & 7;
    if (IsCruiserType(type) || IsBattleshipType(type)) return big[h];
    if (IsCarrierType(type)) return carriers[h];
    if (IsPortInstallationType(type)) return {16, 0};
    if (IsWarstarType(type)) return {0, 0};
    if (type >= 16 && type <= 19) return light[h];
    return others[h];
}

// Paints bar rectangles and, on the map view, keeps the marks shown over each of them.
void PaintBar(kit::Canvas& c, bool onView, int l, int t, int r, int b) {
    c.Rectangle(l, t, r, b);
    if (onView) MapViewMarks.Reapply(c, kit::Rect{l, t, r, b});
}

void DrawSpaceStrengthBars(UnitId id, std::uint8_t heading, int x, kit::Canvas& c, bool onView, int y) {
    if (IsCompanion(id)) return;
    const UnitObject& u = UnitObjects[id];
    const kit::Point o = SpaceBarOrigin(u.TypeId, heading);
    const kit::Color pen = c.pen.color, brush = c.brush.color;
    const kit::BrushStyle style = c.brush.style;
    const kit::Color bar = IsPlayerUnit(id) ? kit::colors::Silver : kit::colors::Red;
    c.brush.style = kit::BrushStyle::Solid;
    const int top = y + o.y;
    for (int i = 1; i <= u.Armour; ++i) {
        const int left = x + o.x + (i - 1) * 3;
        c.pen.color = kit::colors::Black;
        c.brush.color = kit::colors::Black;
        PaintBar(c, onView, left - 1, top, left + 3, top + 3);
        c.pen.color = bar;
        c.brush.color = bar;
        PaintBar(c, onView, left, top, left + 2, top + 2);
    }
    c.pen.color = pen;
    c.brush.color = brush;
    c.brush.style = style;
}

// The square keeps its navy brush and yellow pen on the cell bitmap: the cell painter restores
// its own pen colour, and a range mark drawn next fills with the brush left here.
void DrawHighlightSquare() {
    kit::Canvas& c = CellBitmap.GetCanvas();
    c.brush.color = kit::colors::Navy;
    c.brush.style = kit::BrushStyle::Solid;
    c.pen.color = kit::colors::Yellow;
    c.Rectangle(0, 0, 6, 6);
}

void DrawSpaceUnitOverBackground(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    const int type = u.TypeId;
    const int h = u.Heading;
    if (!u.Visible) return;
    if (IsAircraftType(type) && IsPlayerUnit(id) && UnitObjects.InRange(u.Beneath)) {
        const UnitObject& b = UnitObjects[u.Beneath];
        if (b.Visible) PlayerUnitImages.Draw(CellBitmap, 0, 0, b.PictureRow * 8 + b.Heading);
    }
    if (!IsCompanion(id)) DrawUnitBadge(id, static_cast<std::uint8_t>(h));

    const bool warstar = IsWarstarType(type);
    const int column = (warstar || IsRadarType(type)) ? PortInstallationIndex(type) : h;
    const bool computer = !IsPlayerUnit(id);
    (computer ? EnemyUnitImages : PlayerUnitImages).Draw(CellBitmap, 0, 0, u.PictureRow * 8 + column);
    if (warstar) {
        SmallFlagImages.Draw(CellBitmap, 12, 16, (computer ? EnemyNation : PlayerNation) - 1);
        kit::Canvas& c = CellBitmap.GetCanvas();
        const kit::Pen pen = c.pen;
        const kit::Brush brush = c.brush;
        c.pen.color = kit::colors::Yellow;
        c.brush.style = kit::BrushStyle::Clear;
        c.Rectangle(11, 15, 29, 29);
        c.pen = pen;
        c.brush = brush;
    }
    DrawStrengthBars(id, static_cast<std::uint8_t>(h), 0, true, 0);
    if (u.Highlight == 1 || u.Highlight == 2) DrawHighlightSquare();
}

}  // namespace

kit::Point UnitSpriteOffset(UnitId id, std::uint8_t heading) {
    const int type = UnitObjects[id].TypeId;
    const int ts = TileSize, c = SpriteInsetC, d = SpriteInsetD;
    if (IsAircraftType(type)) return ts == SmallTileSize ? kit::Point{0, 32} : kit::Point{ts - 14, 3};
    if (IsPortInstallationType(type)) heading = 0;
    switch (heading) {
        case 0: return {ts - 14, c + 3};
        case 1: return {ts - 14, 3};
        case 2: return {ts - 14 - c, ts - 12};
        case 3:
        case 7: return {ts - 14 - d, ts - 21 - d};
        case 4: return {7, c + 3};
        case 5: return {d + 1, ts - 21 - d};
        case 6: return {ts - 14 - c, 3};
        default: return {0, 0};
    }
}

kit::Point TypeSpriteOffset(UnitTypeId type, std::uint8_t heading) {
    const int ts = TileSize, a = SpriteInsetA, b = SpriteInsetB;
    if (IsAircraftType(type))
        return ts == SmallTileSize ? kit::Point{ts - a, ts - b} : kit::Point{ts - 14 - (a + 2), 3};
    switch (heading) {
        case 0: return {-(a + 2), 0};
        case 2: return {0, -(b + 2)};
        case 4: return {16, 0};
        default: return {0, 12};
    }
}

void DrawUnitBadge(UnitId id, std::uint8_t heading) {
    const UnitObject& u = UnitObjects[id];
    const int type = u.TypeId;
    const int row = UnitTypes[type].MapSpriteRow;
    if (SpaceMode) {
        const kit::Point p = SpaceBadgePosition(type, heading);
        BadgeMarkers(id).Draw(CellBitmap, p.x, p.y, row);
        return;
    }
    if (IsPortInstallationType(type)) return;
    const kit::Point m = UnitSpriteOffset(id, heading);
    const kit::Point f = TypeSpriteOffset(static_cast<UnitTypeId>(type), heading);
    const int k = IsAircraftType(type) ? 0 : 1;
    const int nation = WearsEnemyBadge(id) ? EnemyNation : PlayerNation;
    TinyFlagImages.Draw(CellBitmap, k * m.x + f.x, k * m.y + f.y, nation - 1);
    BadgeMarkers(id).Draw(CellBitmap, m.x, m.y, row);
}

void DrawStrengthBars(UnitId id, std::uint8_t heading, int x, bool onCell, int y) {
    if (!onCell && EKRCanvas == nullptr) return;
    kit::Canvas& c = onCell ? CellBitmap.GetCanvas() : *EKRCanvas;
    const bool onView = !onCell;
    if (SpaceMode) {
        DrawSpaceStrengthBars(id, heading, x, c, onView, y);
        return;
    }
    const UnitObject& u = UnitObjects[id];
    const int type = u.TypeId;
    const int width = IsAircraftType(type) ? AircraftBarWidth : BarWidth;
    const int pitch = IsAircraftType(type) ? AircraftBarPitch : BarPitch;
    const bool companion = IsCompanion(id);
    const int n = companion ? UnitObjects[MainIdOfCompanion(id)].Armour : u.Armour;
    const bool diagonalish = heading >= 1 && heading <= 3;
    int oy = 0;
    if (companion) {
        // A two-cell ship shows its bars once: in the companion's cell for these headings.
        if (!diagonalish) return;
        oy = heading == 2 ? 1 : 5;
    } else if (IsTwoCellType(type)) {
        if (diagonalish) return;
        if (heading == 5 || heading == 7) oy = 3;
    }
    int ox = (TileSize - UnitTypes[type].TypeArmour * pitch) / 2;
    if (IsPortArtilleryType(type)) {
        ox = TileSize == SmallTileSize ? 5 : 17;
        oy = TileSize == SmallTileSize ? 6 : 17;
    } else if (IsRadarType(type)) {
        ox = TileSize == SmallTileSize ? 5 : 17;
        oy = TileSize == SmallTileSize ? 7 : 17;
    }

    const kit::Color pen = c.pen.color, brush = c.brush.color;
    const kit::BrushStyle style = c.brush.style;
    const bool player = IsPlayerUnit(id);
    c.pen.color = player ? kit::colors::Navy : kit::colors::Red;
    c.brush.color = player ? kit::colors::Yellow : kit::colors::Red;
    c.brush.style = kit::BrushStyle::Solid;
    for (int i = 1; i <= n; ++i) {
        const int left = x + ox + (i - 1) * (width + 1), top = y + oy;
        PaintBar(c, onView, left, top, left + width, top + BarHeight);
    }
    c.pen.color = pen;
    c.brush.color = brush;
    c.brush.style = style;
}

void DrawUnitObject(std::uint8_t mode, UnitId id, bool bars, std::uint8_t style) {
    const UnitObject& u = UnitObjects[id];
    // The space cell painter ignores the mode.
    DrawMapPosition(u.Background, static_cast<std::int8_t>(u.X), static_cast<std::int8_t>(u.Y), mode);
    DrawUnitOverBackground(id, bars, style, mode != 1);
}

void DrawUnitOverBackground(UnitId id, bool bars, std::uint8_t style, bool labelOver) {
    if (SpaceMode) {
        DrawSpaceUnitOverBackground(id);
        return;
    }
    const UnitObject& u = UnitObjects[id];
    const int type = u.TypeId;
    const int h = IsPortArtilleryType(type) ? 0 : u.Heading;
    const int p = u.PictureRow;
    if (!u.Visible) return;

    if (IsAircraftType(type) && IsPlayerUnit(id) && UnitObjects.InRange(u.Beneath)) {
        const UnitObject& b = UnitObjects[u.Beneath];
        if (b.Visible) PlayerUnitImages.Draw(CellBitmap, 0, 0, b.PictureRow * 8 + b.Heading);
    }
    if (!IsCompanion(id)) DrawUnitBadge(id, static_cast<std::uint8_t>(h));

    const bool computer = !IsPlayerUnit(id);
    const kit::ImageList& list = computer ? EnemyUnitImages : PlayerUnitImages;
    if (IsRadarType(type)) {
        list.Draw(CellBitmap, 0, 0, p * 8 + (type - 102));
    } else if (style == 0) {
        list.Draw(CellBitmap, 0, 0, p * 8 + h);
    } else if (style == 1 || style == 2) {
        list.Draw(CellBitmap, 0, 0, p * 8 + h, style == 1 ? kit::ImageList::Blend50 : kit::ImageList::Blend25);
    } else if (computer) {
        list.Draw(CellBitmap, 0, 0, p * 8 + h);
    }

    if (IsPortInstallationType(type)) {
        const int nation = computer ? EnemyNation : PlayerNation;
        if (TileSize == SmallTileSize)
            TinyFlagImages.Draw(CellBitmap, 21, 8, nation - 1);
        else
            TinyFlagImages.Draw(CellBitmap, 36, 15, nation - 1);
    }

    if (bars) {
        DrawStrengthBars(id, static_cast<std::uint8_t>(h), 0, true, 0);
        if (u.Highlight == 1 || u.Highlight == 2) DrawHighlightSquare();
    }
    if (labelOver) DrawLabelPieceOver(u.X, u.Y);
}

void CopyPictureToMapView(const kit::Bitmap& cell, int px, int py) {
    if (EKRCanvas == nullptr) return;
    EKRCanvas->Draw(px, py, cell);
    MapViewMarks.Reapply(*EKRCanvas, kit::Rect{px, py, px + cell.Width(), py + cell.Height()});
    NoteCellCopiedUnseen(px, py);
}

void CopyCellToMapView(int px, int py) { CopyPictureToMapView(CellBitmap, px, py); }

bool CellCopyShowsNothing(int px, int py) {
    if (EKRCanvas == nullptr) return true;
    const kit::Point o = EKRCanvas->Origin();
    const kit::Rect cell{px + o.x, py + o.y, px + o.x + CellBitmap.Width(), py + o.y + CellBitmap.Height()};
    return EKRCanvas->Clip().Intersect(cell).Empty();
}

void NoteCellCopyShown(int px, int py) {
    const int ts = TileSize;
    if (EKRCanvas == nullptr || ts <= 0 || px < 0 || py < 0 || px % ts != 0 || py % ts != 0) return;
    NoteAreaCellShown(px / ts + ScrollX + 1, py / ts + ScrollY + 1);
}

void NoteCellCopiedUnseen(int px, int py) {
    if (EKRCanvas == nullptr) return;
    // A cell whose marks changed moves the edge of its neighbours' areas.
    const int ts = TileSize;
    if (ts > 0 && px >= 0 && py >= 0 && px % ts == 0 && py % ts == 0) {
        const int x = px / ts + ScrollX + 1, y = py / ts + ScrollY + 1;
        NoteAreaCellCopied(x, y);
    }
}

void RedrawUnitWithNeighbours(UnitId id, bool remove) {
    std::array<CornerCellChange, 2> cells;
    const int n = UpdateCornerPieces(id, remove, cells);
    for (int i = 0; i < n; ++i) {
        const CornerCellChange& c = cells[i];
        const int px = (c.x - ScrollX) * TileSize - TileSize, py = (c.y - ScrollY) * TileSize - TileSize;
        if (c.unitThere != 0) {
            DrawUnitObject(0, c.unitThere, true, 0);
            CopyCellToMapView(px, py);
        } else {
            ShowMapPosition(c.code, c.x, c.y, px, py);
        }
    }
}
