// The owner-drawn grid: fixed rows and columns, column widths and row heights, a selected cell
// (or row), scrolling in both directions by scroll bar (arrows, track and a dragged thumb), arrow
// keys and wheel. Its cells are painted on a surface of its own, again only when something they
// depend on changed.
#include <algorithm>

#include "platform/app_internal.h"
#include "platform/controls.h"

namespace kit {

using detail::kScrollBarWidth;

DrawGrid::DrawGrid() { Color = colors::White; }

int DrawGrid::ColWidth(int col) const {
    if (col >= 0 && col < static_cast<int>(colWidths_.size()) && colWidths_[static_cast<std::size_t>(col)] >= 0)
        return colWidths_[static_cast<std::size_t>(col)];
    return DefaultColWidth;
}

void DrawGrid::SetColWidth(int col, int width) {
    if (col < 0) return;
    if (col >= static_cast<int>(colWidths_.size())) colWidths_.resize(static_cast<std::size_t>(col) + 1, -1);
    colWidths_[static_cast<std::size_t>(col)] = std::max(0, width);
}

int DrawGrid::RowHeight(int row) const {
    if (row >= 0 && row < static_cast<int>(rowHeights_.size()) && rowHeights_[static_cast<std::size_t>(row)] >= 0)
        return rowHeights_[static_cast<std::size_t>(row)];
    return DefaultRowHeight;
}

void DrawGrid::SetRowHeight(int row, int height) {
    if (row < 0) return;
    if (row >= static_cast<int>(rowHeights_.size())) rowHeights_.resize(static_cast<std::size_t>(row) + 1, -1);
    rowHeights_[static_cast<std::size_t>(row)] = std::max(0, height);
}

int DrawGrid::FixedWidth() const {
    int w = 0;
    for (int c = 0; c < FixedCols && c < ColCount; ++c) w += ColWidth(c) + GridLineWidth;
    return w;
}

int DrawGrid::FixedHeight() const {
    int h = 0;
    for (int r = 0; r < FixedRows && r < RowCount; ++r) h += RowHeight(r) + GridLineWidth;
    return h;
}

void DrawGrid::Bars(bool& vertical, bool& horizontal) const {
    const bool mayV = ScrollBars == kit::ScrollBars::Vertical || ScrollBars == kit::ScrollBars::Both;
    const bool mayH = ScrollBars == kit::ScrollBars::Horizontal || ScrollBars == kit::ScrollBars::Both;
    // Each bar is shown when what scrolls on its axis does not all fit; one bar takes room from
    // the other axis, so the first answer is checked once more.
    auto overflowsDown = [&](int height) {
        int y = FixedHeight();
        for (int r = FixedRows; r < RowCount; ++r) {
            y += RowHeight(r) + GridLineWidth;
            if (y - GridLineWidth > height) return true;
        }
        return false;
    };
    auto overflowsAcross = [&](int width) {
        int x = FixedWidth();
        for (int c = FixedCols; c < ColCount; ++c) {
            x += ColWidth(c) + GridLineWidth;
            if (x - GridLineWidth > width) return true;
        }
        return false;
    };
    vertical = mayV && overflowsDown(Height);
    horizontal = mayH && overflowsAcross(Width - (vertical ? kScrollBarWidth : 0));
    if (horizontal && !vertical) vertical = mayV && overflowsDown(Height - kScrollBarWidth);
}

int DrawGrid::ClientW() const {
    bool v, h;
    Bars(v, h);
    return Width - (v ? kScrollBarWidth : 0);
}

int DrawGrid::ClientH() const {
    bool v, h;
    Bars(v, h);
    return Height - (h ? kScrollBarWidth : 0);
}

int DrawGrid::VisibleRowCount() const {
    const int height = ClientH();
    int y = FixedHeight();
    int n = 0;
    for (int r = std::max(TopRow, FixedRows); r < RowCount; ++r) {
        y += RowHeight(r);
        if (y > height) break;
        y += GridLineWidth;
        ++n;
    }
    return std::max(1, n);
}

int DrawGrid::VisibleColCount() const {
    const int width = ClientW();
    int x = FixedWidth();
    int n = 0;
    for (int c = std::max(LeftCol, FixedCols); c < ColCount; ++c) {
        x += ColWidth(c);
        if (x > width) break;
        x += GridLineWidth;
        ++n;
    }
    return std::max(1, n);
}

void DrawGrid::FollowFixed() {
    // A grid not scrolled yet starts at its first scrolling line whatever its fixed counts are
    // set to after construction (without fixed rows, row 0 is the first).
    if (FixedRows != seenFixedRows_) {
        if (TopRow == seenFixedRows_) TopRow = FixedRows;
        seenFixedRows_ = FixedRows;
    }
    if (FixedCols != seenFixedCols_) {
        if (LeftCol == seenFixedCols_) LeftCol = FixedCols;
        seenFixedCols_ = FixedCols;
    }
}

void DrawGrid::ClampTopRow() {
    FollowFixed();
    // The largest top row that still fills the grid to its last row.
    const int height = ClientH();
    int maxTop = RowCount - 1;
    int h = FixedHeight();
    for (int r = RowCount - 1; r >= FixedRows; --r) {
        h += RowHeight(r) + GridLineWidth;
        if (h - GridLineWidth > height) break;
        maxTop = r;
    }
    TopRow = std::clamp(TopRow, FixedRows, std::max(FixedRows, maxTop));
}

void DrawGrid::ClampLeftCol() {
    FollowFixed();
    const int width = ClientW();
    int maxLeft = ColCount - 1;
    int w = FixedWidth();
    for (int c = ColCount - 1; c >= FixedCols; --c) {
        w += ColWidth(c) + GridLineWidth;
        if (w - GridLineWidth > width) break;
        maxLeft = c;
    }
    LeftCol = std::clamp(LeftCol, FixedCols, std::max(FixedCols, maxLeft));
}

Rect DrawGrid::CellRect(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount || row >= RowCount) return Rect{};
    if (row >= FixedRows && row < TopRow) return Rect{};
    if (col >= FixedCols && col < LeftCol) return Rect{};
    int x = 0;
    if (col < FixedCols) {
        for (int c = 0; c < col; ++c) x += ColWidth(c) + GridLineWidth;
    } else {
        x = FixedWidth();
        for (int c = LeftCol; c < col; ++c) x += ColWidth(c) + GridLineWidth;
    }
    int y = 0;
    if (row < FixedRows) {
        for (int r = 0; r < row; ++r) y += RowHeight(r) + GridLineWidth;
    } else {
        y = FixedHeight();
        for (int r = TopRow; r < row; ++r) y += RowHeight(r) + GridLineWidth;
    }
    if (x >= ClientW() || y >= ClientH()) return Rect{};
    return Rect{x, y, x + ColWidth(col), y + RowHeight(row)};
}

bool DrawGrid::MouseToCell(int x, int y, int& col, int& row) const {
    col = row = -1;
    if (x < 0 || y < 0 || x >= ClientW() || y >= ClientH()) return false;
    int cx = 0;
    auto scanCol = [&](int c) {
        if (x >= cx && x < cx + ColWidth(c) + GridLineWidth) col = c;
        cx += ColWidth(c) + GridLineWidth;
    };
    for (int c = 0; c < FixedCols && c < ColCount && col < 0; ++c) scanCol(c);
    for (int c = std::max(LeftCol, FixedCols); c < ColCount && col < 0; ++c) scanCol(c);
    int ry = 0;
    auto scanRow = [&](int r) {
        if (y >= ry && y < ry + RowHeight(r) + GridLineWidth) row = r;
        ry += RowHeight(r) + GridLineWidth;
    };
    for (int r = 0; r < FixedRows && r < RowCount && row < 0; ++r) scanRow(r);
    for (int r = std::max(TopRow, FixedRows); r < RowCount && row < 0; ++r) scanRow(r);
    if (col < 0 || row < 0) {
        col = row = -1;
        return false;
    }
    return true;
}

bool DrawGrid::Select(int col, int row) {
    if (RowSelect) col = std::max(Col, FixedCols);
    if (col < FixedCols || row < FixedRows || col >= ColCount || row >= RowCount) return false;
    bool can = true;
    if (OnSelectCell) OnSelectCell(col, row, can);
    if (!can) return false;
    const bool changed = col != Col || row != Row;
    Col = col;
    Row = row;
    ClampTopRow();
    if (Row < TopRow) TopRow = Row;
    while (Row >= TopRow + VisibleRowCount() && TopRow < Row) ++TopRow;
    ClampTopRow();
    if (!RowSelect) {
        ClampLeftCol();
        if (Col < LeftCol) LeftCol = Col;
        while (Col >= LeftCol + VisibleColCount() && LeftCol < Col) ++LeftCol;
        ClampLeftCol();
    }
    detail::MarkDirty();
    if (changed) Click();
    return true;
}

Canvas& DrawGrid::Canvas() {
    if (surface_.Width() != Width || surface_.Height() != Height)
        surface_.SetSize(std::max(0, Width), std::max(0, Height));
    return surface_.GetCanvas();
}

void DrawGrid::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    bool vbar, hbar;
    Bars(vbar, hbar);
    const int cw = ClientW(), ch = ClientH();
    const Rect vRect{cw, 0, Width, ch}, hRect{0, ch, cw, Height};
    drag_ = 0;
    if (b == MouseButton::Left && vbar && vRect.Contains(x, y)) {
        const int total = RowCount - FixedRows, shown = VisibleRowCount(), first = TopRow - FixedRows;
        const int hit = detail::ScrollBarHit(vRect, y, first, shown, total);
        if (hit == 0 && detail::ScrollThumbAt(vRect, y, first, shown, total, dragGrab_)) drag_ = 1;
        TopRow += hit == -1 || hit == 1 ? hit : hit * shown / 2;
        ClampTopRow();
        detail::MarkDirty();
    } else if (b == MouseButton::Left && hbar && hRect.Contains(x, y)) {
        // A horizontal bar is a vertical one with its axes swapped.
        const Rect across = detail::Transposed(hRect);
        const int total = ColCount - FixedCols, shown = VisibleColCount(), first = LeftCol - FixedCols;
        const int hit = detail::ScrollBarHit(across, x, first, shown, total);
        if (hit == 0 && detail::ScrollThumbAt(across, x, first, shown, total, dragGrab_)) drag_ = 2;
        LeftCol += hit == -1 || hit == 1 ? hit : hit * shown / 2;
        ClampLeftCol();
        detail::MarkDirty();
    } else if (b == MouseButton::Left && x < cw && y < ch) {
        int col, row;
        if (MouseToCell(x, y, col, row)) Select(col, row);
    }
    Control::MouseDown(b, s, x, y);
}

void DrawGrid::MouseMove(ShiftState s, int x, int y) {
    if (drag_ == 1) {
        const Rect vRect{ClientW(), 0, Width, ClientH()};
        const int first = detail::ScrollFirstForThumb(vRect, y - dragGrab_, VisibleRowCount(), RowCount - FixedRows);
        TopRow = FixedRows + first;
        ClampTopRow();
        detail::MarkDirty();
    } else if (drag_ == 2) {
        const Rect across = detail::Transposed(Rect{0, ClientH(), ClientW(), Height});
        const int first = detail::ScrollFirstForThumb(across, x - dragGrab_, VisibleColCount(), ColCount - FixedCols);
        LeftCol = FixedCols + first;
        ClampLeftCol();
        detail::MarkDirty();
    }
    Control::MouseMove(s, x, y);
}

void DrawGrid::MouseUp(MouseButton b, ShiftState s, int x, int y, bool) {
    if (b == MouseButton::Left) drag_ = 0;
    // A grid's click is a change of the selected cell (see Select), not every button release.
    if (OnMouseUp) OnMouseUp(b, s, x, y);
}

bool DrawGrid::HandleKey(int key, ShiftState) {
    int col = Col, row = Row;
    switch (key) {
        case keys::Up: row = std::max(FixedRows, row - 1); break;
        case keys::Down: row = std::min(RowCount - 1, row + 1); break;
        case keys::PageUp: row = std::max(FixedRows, row - VisibleRowCount()); break;
        case keys::PageDown: row = std::min(RowCount - 1, row + VisibleRowCount()); break;
        case keys::Home: row = FixedRows; break;
        case keys::End: row = RowCount - 1; break;
        case keys::Left:
        case keys::Right:
            if (RowSelect) {
                // A selected row has no column to move: the columns scroll instead.
                LeftCol += key == keys::Left ? -1 : 1;
                ClampLeftCol();
                detail::MarkDirty();
                return true;
            }
            col = key == keys::Left ? std::max(FixedCols, col - 1) : std::min(ColCount - 1, col + 1);
            break;
        default: return false;
    }
    Select(col, row);
    return true;
}

bool DrawGrid::HandleWheel(int delta, ShiftState) {
    // The wheel moves the selection a row per notch, as the arrow keys do.
    const int row = std::clamp(Row - delta, FixedRows, std::max(FixedRows, RowCount - 1));
    if (row != Row) Select(Col, row);
    return true;
}

DrawGrid::Look DrawGrid::CurrentLook() const {
    return Look{ColCount,
                RowCount,
                FixedCols,
                FixedRows,
                DefaultColWidth,
                DefaultRowHeight,
                GridLineWidth,
                DefaultDrawing,
                RowSelect,
                GridLines,
                EffectiveEnabled(),
                Focused(),
                OnDrawCell != nullptr,
                ScrollBars,
                FixedColor,
                HighlightColor,
                Color,
                Font.color,
                Col,
                Row,
                TopRow,
                LeftCol,
                Width,
                Height,
                Font.name,
                Font.size,
                Font.style,
                colWidths_,
                rowHeights_};
}

void DrawGrid::Invalidate() {
    pending_ = true;
    detail::MarkDirty();
}

void DrawGrid::PaintPending() {
    // A painter that fails shows a message box whose loop paints too: this grid waits meanwhile.
    if (painting_) return;
    ClampTopRow();
    ClampLeftCol();
    const bool sizeKept = surface_.Width() == Width && surface_.Height() == Height;
    kit::Canvas& c = Canvas();
    detail::RepaintIfChanged(
        pending_, painting_, painted_, CurrentLook(), sizeKept, [&] { PaintCells(c); },
        [&] {
            c.SetOrigin(Point{0, 0});
            c.ClearClip();
            c.brush.style = BrushStyle::Solid;
            c.brush.color = Color;
            c.FillRect(ClientRect());
        });
}

void DrawGrid::PaintCells(kit::Canvas& c) {
    c.SetOrigin(Point{0, 0});
    c.ClearClip();
    c.brush.style = BrushStyle::Solid;
    c.brush.color = Color;
    c.FillRect(ClientRect());
    bool vbar, hbar;
    Bars(vbar, hbar);
    const int right = ClientW(), bottom = ClientH();
    std::vector<int> rows, cols;
    for (int r = 0; r < FixedRows && r < RowCount; ++r) rows.push_back(r);
    for (int r = std::max(TopRow, FixedRows); r < RowCount; ++r) rows.push_back(r);
    for (int k = 0; k < FixedCols && k < ColCount; ++k) cols.push_back(k);
    for (int k = std::max(LeftCol, FixedCols); k < ColCount; ++k) cols.push_back(k);
    // Lines between cells show through the gaps.
    if (GridLines && GridLineWidth > 0) {
        int w = 0, h = 0;
        for (int col : cols) {
            if (w >= right) break;
            w += ColWidth(col) + GridLineWidth;
        }
        for (int row : rows) {
            if (h >= bottom) break;
            h += RowHeight(row) + GridLineWidth;
        }
        c.brush.color = colors::Silver;
        c.FillRect(Rect{0, 0, std::min(w, right), std::min(h, bottom)});
    }
    int y = 0;
    for (int row : rows) {
        if (y >= bottom) break;
        const int h = RowHeight(row);
        int x = 0;
        for (int col : cols) {
            if (x >= right) break;
            const Rect r{x, y, x + ColWidth(col), y + h};
            x += ColWidth(col) + GridLineWidth;
            const bool fixed = col < FixedCols || row < FixedRows;
            const bool selected = !fixed && row == Row && (RowSelect || col == Col);
            GridDrawState st = 0;
            if (fixed) st |= gdFixed;
            if (selected) st |= gdSelected;
            if (selected && Focused()) st |= gdFocused;
            c.SetClip(Rect{0, 0, right, bottom});
            c.brush.style = BrushStyle::Solid;
            c.brush.color = fixed ? FixedColor : selected ? HighlightColor : Color;
            c.font = Font;
            if (selected) c.font.color = colors::White;
            if (DefaultDrawing) c.FillRect(r);
            if (OnDrawCell) OnDrawCell(col, row, r, st);
        }
        y += h + GridLineWidth;
    }
    c.SetOrigin(Point{0, 0});
    c.ClearClip();
    if (vbar)
        detail::DrawVScrollBar(c, Rect{right, 0, Width, bottom}, TopRow - FixedRows, VisibleRowCount(),
                               RowCount - FixedRows);
    if (hbar)
        detail::DrawHScrollBar(c, Rect{0, bottom, right, Height}, LeftCol - FixedCols, VisibleColCount(),
                               ColCount - FixedCols);
    if (vbar && hbar) {
        c.brush.style = BrushStyle::Solid;
        c.brush.color = colors::BtnFace;
        c.FillRect(Rect{right, bottom, Width, Height});
    }
}

void DrawGrid::Repaint() {
    pending_ = true;
    if (Showing()) PaintPending();
    detail::PresentScreen(true);
}

void DrawGrid::Draw(kit::Canvas& c) {
    if (surface_.Width() == Width && surface_.Height() == Height) c.Draw(0, 0, surface_);
}

}  // namespace kit
