#include "battle/view/move_animation.h"

#include <array>
#include <cmath>

#include "battle/movement.h"
#include "battle/movement_rules.h"
#include "battle/view/painter_internals.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"

namespace {

// The fraction of a step at which a ship's two straight frames are drawn.
constexpr double StepThird = 0.33;

// Rounded to the nearest integer, halves to even.
int Rnd(double v) { return static_cast<int>(std::nearbyint(v)); }

int T() { return TileSize; }
// The pixel of a cell on EKR, and of a fractional cell.
int PixelX(double column) { return Rnd((column - ScrollX - 1) * T()); }
int PixelY(double row) { return Rnd((row - ScrollY - 1) * T()); }

// The part of a step's pixel distance at fraction f: rnd(T x (to - from) x f).
int Part(int from, int to, double f) { return Rnd(T() * (to - from) * f); }

// The pause that shows a frame before it is erased.
void FrameWait(UnitId id, const char* routine) {
    if (MoveAnimationTrace != nullptr) MoveAnimationTrace(routine);
    DelayByMoveKind(MoveKindAnimationFrame, UnitObjects[id].TypeId);
}

// The first image of the unit's class in the turn-frame lists.
int ClassFrameBase(UnitId id) { return (UnitTypes[UnitObjects[id].TypeId].CompanionRow - 100) * 4; }

// The marker and flag of a player unit whose bow lies at pixel (bx, by), as the unit painter
// places them for a heading.
void DrawBadgeAt(UnitId id, std::uint8_t heading, int bx, int by) {
    if (EKRCanvas == nullptr || !IsPlayerUnit(id) || IsCompanionId(id)) return;
    const UnitObject& u = UnitObjects[id];
    const kit::Point m = UnitSpriteOffset(id, heading);
    const kit::Point f = TypeSpriteOffset(static_cast<UnitTypeId>(u.TypeId), heading);
    MarkerImages2.Draw(*EKRCanvas, bx + m.x, by + m.y, UnitTypes[u.TypeId].MapSpriteRow);
    const int k = IsAircraftType(u.TypeId) ? 0 : 1;
    TinyFlagImages.Draw(*EKRCanvas, bx + f.x + k * m.x, by + f.y + k * m.y, PlayerNation - 1);
}

void AnimateSingleCellStep(UnitId id, int x, int y, std::uint8_t dir, int ny, int nx) {
    // Halfway, each half truncated toward zero.
    DrawUnitSpriteAt(id, PixelX(x) + T() * (nx - x) / 2, PixelY(y) + T() * (ny - y) / 2);
    FrameWait(id, "AnimateSingleCellStep");
    RedrawMapCell(x, y);
    RedrawMapCell(nx, ny);
    std::array<HeadingNeighbour, 2> corners;
    if (HeadingNeighbours(nx, ny, dir, corners))
        for (const HeadingNeighbour& c : corners)
            if (IsOnGrid(c.x, c.y)) RedrawMapCell(c.x, c.y);
}

void AnimateStraightRun(UnitId id, int x, int y, int py, int px, int cy, int cx, int ny, int nx) {
    const UnitId companion = CompanionIdOf(id);
    for (int k = 1; k <= 2; ++k) {
        const double f = StepThird * k;
        DrawUnitSpriteAt(id, PixelX(x) + Part(x, nx, f), PixelY(y) + Part(y, ny, f));
        DrawUnitSpriteAt(companion, PixelX(cx) + Part(cx, px, f), PixelY(cy) + Part(cy, py, f));
        FrameWait(id, "AnimateStraightRun");
        RedrawMapCell(cx, cy);
        RedrawMapCell(x, y);
        RedrawMapCell(nx, ny);
    }
}

void AnimateDiagonalRun(UnitId id, int x, int y, std::uint8_t heading, int ny, int nx) {
    for (int k = 1; k <= 2; ++k) {
        const double f = StepThird * k;
        const int sx = Part(x, nx, f), sy = Part(y, ny, f);
        const PixelPoint o = DiagonalBlockOrigin(heading, PixelX(x), PixelY(y));
        if (EKRCanvas != nullptr)
            TurnFrameImages[0].Draw(*EKRCanvas, o.x + sx, o.y + sy, ClassFrameBase(id) + DiagonalFrame(heading));
        DrawBadgeAt(id, heading, PixelX(x) + sx, PixelY(y) + sy);
        FrameWait(id, "AnimateDiagonalRun");
        RedrawCellBlock(x, y);
    }
}

void AnimateStraightQuarterTurn(UnitId id, int x, int y, std::uint8_t h, std::uint8_t d, int ny, int nx) {
    const TurnFrame first = FirstTurnFrame(h, d);
    DrawTurnFrame(id, first.Angle, first.List, first.Frame, PixelX(x + first.ColumnFlag), PixelY(y + first.RowFlag));
    FrameWait(id, "AnimateStraightQuarterTurn");
    RedrawCellBlock(x, y);
    const TurnFrame second = SecondTurnFrame(h, d);
    DrawTurnFrame(id, second.Angle, second.List, second.Frame, PixelX(nx + second.ColumnFlag),
                  PixelY(ny + second.RowFlag));
    FrameWait(id, "AnimateStraightQuarterTurn");
    RedrawCellBlock(x, y);
}

void AnimateDiagonalQuarterTurn(UnitId id, int x, int y, std::uint8_t h, std::uint8_t d) {
    struct Row {
        std::uint8_t heading, direction;
        int angle1, angle2;
        double column, row;
    };
    static constexpr Row rows[] = {
        {1, 3, 70, 110, -0.3, 0.5},   {1, 7, 20, 340, 0.5, -0.3},   {3, 1, 110, 70, 0.3, 0.5},
        {3, 5, 160, 200, -0.5, -0.3}, {5, 3, 200, 160, -0.5, 0.3},  {5, 7, 250, 290, 0.3, -0.5},
        {7, 1, 340, 20, 0.5, 0.3},    {7, 5, 290, 250, -0.3, -0.5},
    };
    for (const Row& r : rows) {
        if (r.heading != h || r.direction != d) continue;
        for (int angle : {r.angle1, r.angle2}) {
            const TurnFrameShift s = TurnFrameOffset(angle);
            const TurnFrameRef sprite = TurnFrameSprite(angle);
            DrawTurnFrame(id, angle, sprite.List, sprite.Frame, PixelX(x + r.column - s.Column),
                          PixelY(y + r.row - s.Row));
            FrameWait(id, "AnimateDiagonalQuarterTurn");
            RedrawCellBlock(x, y);
        }
        return;
    }
}

// CrtajBlagKos_saPravogNaKos: draw the mild slant, from a straight heading onto a diagonal.
void CrtajBlagKos_saPravogNaKos(UnitId id, int x, int y, std::uint8_t h, std::uint8_t d, int ny, int nx) {
    const TurnFrame a = FirstTurnFrame(h, d);
    DrawTurnFrame(id, a.Angle, a.List, a.Frame, PixelX(x + a.ColumnFlag), PixelY(y + a.RowFlag));
    FrameWait(id, "CrtajBlagKos_saPravogNaKos");
    RedrawCellBlock(x, y);
    const TurnFrameShift s = TurnFrameOffset(a.Angle);
    const bool vertical = h == 2 || h == 6;
    const double fx = vertical ? 0.3 : 0.6, fy = vertical ? 0.6 : 0.3;
    DrawTurnFrame(id, a.Angle, a.List, a.Frame, PixelX(x - s.Column) + Part(x, nx, fx),
                  PixelY(y - s.Row) + Part(y, ny, fy));
    FrameWait(id, "CrtajBlagKos_saPravogNaKos");
    RedrawCellBlock(x, y);
}

void AnimateDiagonalToStraight(UnitId id, int x, int y, std::uint8_t h, std::uint8_t d, int cy, int cx, int ny,
                               int nx) {
    struct Row {
        std::uint8_t heading, direction;
        bool fromCompanion;  // else from the new cell
        double column, row;
    };
    static constexpr Row rows[] = {
        {1, 0, true, 0.59, 0.74},  {1, 2, true, 0.74, 0.59},  {3, 2, true, -0.74, 0.59}, {3, 4, false, 0.59, -0.26},
        {5, 4, false, 0.59, 0.26}, {5, 6, false, 0.26, 0.59}, {7, 0, true, 0.59, -0.74}, {7, 6, false, -0.26, 0.59},
    };
    const TurnFrame a = FirstTurnFrame(h, d);
    for (const Row& r : rows) {
        if (r.heading != h || r.direction != d) continue;
        const int bx = r.fromCompanion ? cx : nx, by = r.fromCompanion ? cy : ny;
        DrawTurnFrame(id, a.Angle, a.List, a.Frame, PixelX(bx + r.column), PixelY(by + r.row));
        FrameWait(id, "AnimateDiagonalToStraight");
        RedrawCellBlock(x, y);
        const TurnFrameShift s = TurnFrameOffset(a.Angle);
        DrawTurnFrame(id, a.Angle, a.List, a.Frame, PixelX(nx - s.Column), PixelY(ny - s.Row));
        FrameWait(id, "AnimateDiagonalToStraight");
        RedrawCellBlock(x, y);
        return;
    }
}

bool IsStraightToDiagonal(int h, int d) {
    return (h == 0 && (d == 1 || d == 7)) || (h == 2 && (d == 1 || d == 3)) || (h == 4 && (d == 3 || d == 5)) ||
           (h == 6 && (d == 5 || d == 7));
}

bool IsDiagonalToStraight(int h, int d) {
    return (h == 1 && (d == 0 || d == 2)) || (h == 3 && (d == 2 || d == 4)) || (h == 5 && (d == 4 || d == 6)) ||
           (h == 7 && (d == 0 || d == 6));
}

TurnFrame WithSprite(int angle, int columnFlag, int rowFlag) {
    const TurnFrameRef s = TurnFrameSprite(angle);
    return TurnFrame{s.List, s.Frame, columnFlag, rowFlag, angle};
}

}  // namespace

TurnFrameRef TurnFrameSprite(int angle) {
    switch (angle) {
        case 340: return {1, 0};
        case 20: return {1, 1};
        case 200: return {1, 2};
        case 160: return {1, 3};
        case 110: return {2, 0};
        case 70: return {2, 1};
        case 250: return {2, 2};
        case 290: return {2, 3};
        default: return {0, NoTurnFrame};
    }
}

TurnFrameShift TurnFrameOffset(int angle) {
    switch (angle) {
        case 20:
        case 340: return {1, 0, 0};
        case 70:
        case 110: return {0, 1, 2};
        case 160:
        case 200: return {0, 0, 4};
        case 250:
        case 290: return {0, 0, 6};
        default: return {0, 0, 0};
    }
}

TurnFrame FirstTurnFrame(std::uint8_t h, std::uint8_t d) {
    switch (h) {
        case 0:
            if (d >= 1 && d <= 3) return WithSprite(20, -1, 0);
            if (d >= 5 && d <= 7) return WithSprite(340, -1, 0);
            break;
        case 2:
            if (d == 0 || d == 1 || d == 7) return WithSprite(70, 0, -1);
            if (d >= 3 && d <= 5) return WithSprite(110, 0, -1);
            break;
        case 4:
            if (d >= 1 && d <= 3) return WithSprite(160, 0, 0);
            if (d >= 5 && d <= 7) return WithSprite(200, 0, 0);
            break;
        case 6:
            if (d == 0 || d == 1 || d == 7) return WithSprite(290, 0, 0);
            if (d >= 3 && d <= 5) return WithSprite(250, 0, 0);
            break;
        case 1:
        case 3:
        case 5:
        case 7: {
            // By direction 0, 2, 4, 6: the angle, and the flag the angle's origin needs.
            static constexpr int angles[4][4] = {
                {20, 70, 160, 290}, {20, 110, 160, 250}, {340, 110, 200, 250}, {340, 70, 200, 290}};
            if (d % 2 != 0 || d > 6) break;
            const int angle = angles[h / 2][d / 2];
            if (d == 0 && h != 1) return WithSprite(angle, -1, 0);
            if (d == 2) return WithSprite(angle, 0, -1);
            return WithSprite(angle, 0, 0);
        }
        default: break;
    }
    return {};
}

TurnFrame SecondTurnFrame(std::uint8_t h, std::uint8_t d) {
    if (h == 0 && d == 2) return WithSprite(70, 0, -1);
    if (h == 0 && d == 6) return WithSprite(290, 0, 0);
    if (h == 2 && d == 0) return WithSprite(20, -1, 0);
    if (h == 2 && d == 4) return WithSprite(160, 0, 0);
    if (h == 4 && d == 2) return WithSprite(110, 0, -1);
    if (h == 4 && d == 6) return WithSprite(250, 0, 0);
    if (h == 6 && d == 0) return WithSprite(340, -1, 0);
    if (h == 6 && d == 4) return WithSprite(200, 0, 0);
    return {};
}

std::uint16_t DiagonalFrame(std::uint8_t heading) {
    switch (heading) {
        case 7: return 0;
        case 1: return 1;
        case 3: return 2;
        case 5: return 3;
        default: return NoTurnFrame;
    }
}

PixelPoint DiagonalBlockOrigin(std::uint8_t heading, int px, int py) {
    const int t = T();
    switch (heading) {
        case 1: return {px - t, py - t};
        case 3: return {px, py - t};
        case 7: return {px - t, py};
        default: return {px, py};
    }
}

bool IsStraightQuarterTurn(std::uint8_t h, std::uint8_t d) {
    return ((h == 0 || h == 4) && (d == 2 || d == 6)) || ((h == 2 || h == 6) && (d == 0 || d == 4));
}

bool IsDiagonalQuarterTurn(std::uint8_t h, std::uint8_t d) {
    return ((h == 1 || h == 5) && (d == 3 || d == 7)) || ((h == 3 || h == 7) && (d == 1 || d == 5));
}

bool IsCellInsideView(int column, int row) {
    return ScrollX < column && column <= ScrollX + ViewCols && ScrollY < row && row <= ScrollY + ViewRows;
}

void RedrawMapCell(int column, int row) {
    // A code above the terrain range that names no unit draws only the sea.
    if (!ComposeMapCell(column, row))
        DrawMapPosition(MapCells[column][row], static_cast<std::int8_t>(column), static_cast<std::int8_t>(row), 0);
    CopyCellToMapView(PixelX(column), PixelY(row));
}

void RedrawCellBlock(int column, int row) {
    for (int x = column - 1; x <= column + 1; ++x)
        for (int y = row - 1; y <= row + 1; ++y)
            if (IsCellInsideView(x, y) && IsOnGrid(x, y)) RedrawMapCell(x, y);
}

void DrawUnitSpriteAt(UnitId id, int px, int py) {
    const UnitObject& u = UnitObjects[id];
    if (EKRCanvas != nullptr) PlayerUnitImages.Draw(*EKRCanvas, px, py, u.PictureRow * 8 + u.Heading);
    DrawBadgeAt(id, u.Heading, px, py);
}

void DrawTurnFrame(UnitId id, int angle, std::uint8_t list, std::uint16_t frame, int px, int py) {
    if (frame == NoTurnFrame || EKRCanvas == nullptr || list > 2) return;
    TurnFrameImages[list].Draw(*EKRCanvas, px, py, ClassFrameBase(id) + frame);
    const TurnFrameShift s = TurnFrameOffset(angle);
    DrawBadgeAt(id, s.MarkerHeading, px + T() * s.Column, py + T() * s.Row);
}

void MoveAnimation(UnitId id, int column, int row, std::uint8_t heading, std::uint8_t direction, int previousRow,
                   int previousColumn, int companionRow, int companionColumn, int newRow, int newColumn) {
    const UnitObject& u = UnitObjects[id];
    if (!IsPlayerUnit(id) || IsPortInstallationType(u.TypeId)) return;
    const int x = column, y = row, nx = newColumn, ny = newRow;
    const std::uint8_t h = heading, d = direction;
    if (!IsTwoCellType(u.TypeId))
        AnimateSingleCellStep(id, x, y, d, ny, nx);
    else if (h <= 7 && h % 2 == 0 && d == h)
        AnimateStraightRun(id, x, y, previousRow, previousColumn, companionRow, companionColumn, ny, nx);
    else if (h <= 7 && h % 2 == 1 && d == h)
        AnimateDiagonalRun(id, x, y, h, ny, nx);
    else if (IsDiagonalQuarterTurn(h, d))
        AnimateDiagonalQuarterTurn(id, x, y, h, d);
    else if (IsStraightQuarterTurn(h, d))
        AnimateStraightQuarterTurn(id, x, y, h, d, ny, nx);
    else if (IsStraightToDiagonal(h, d))
        CrtajBlagKos_saPravogNaKos(id, x, y, h, d, ny, nx);
    else if (IsDiagonalToStraight(h, d))
        AnimateDiagonalToStraight(id, x, y, h, d, companionRow, companionColumn, ny, nx);
    // Any other pair, a turn of 135 or 180 degrees, shows no frame.
}

void TurnInPlace(UnitId id, std::uint8_t from, std::uint8_t to) {
    if (from == to || from > 7 || to > 7 || SpaceMode) return;
    UnitObject& u = UnitObjects[id];
    HeadingSteps steps;
    HeadingTo(id, u.X, u.Y, steps, from, to, 0, 0);
    for (int i = 1; i <= steps.Count && i <= 4; ++i) {
        u.Heading = steps.Steps[i];
        if (u.X != 0 && u.Y != 0) {
            DrawUnitObject(0, id, true, 0);
            CopyCellToMapView(PixelX(u.X), PixelY(u.Y));
        }
        DelayByMoveKind(MoveKindTurnStep, u.TypeId);
    }
}
