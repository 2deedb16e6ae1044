// The owner-drawn grid: fixed rows and columns, column widths and row heights, a selected cell
// (or row), vertical scrolling by scroll bar, arrow keys and wheel.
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

int DrawGrid::ScrollBarWidth() const {
    if (ScrollBars != kit::ScrollBars::Vertical && ScrollBars != kit::ScrollBars::Both) return 0;
    // Shown when the scrolling rows do not all fit.
    int fixed = 0;
    for (int r = 0; r < FixedRows && r < RowCount; ++r) fixed += RowHeight(r) + GridLineWidth;
    int rest = 0;
    for (int r = FixedRows; r < RowCount; ++r) {
        rest += RowHeight(r) + GridLineWidth;
        if (fixed + rest > Height) return kScrollBarWidth;
    }
    return 0;
}

int DrawGrid::VisibleRowCount() const {
    int y = 0;
    for (int r = 0; r < FixedRows && r < RowCount; ++r) y += RowHeight(r) + GridLineWidth;
    int n = 0;
    for (int r = std::max(TopRow, FixedRows); r < RowCount; ++r) {
        y += RowHeight(r);
        if (y > Height) break;
        y += GridLineWidth;
        ++n;
    }
    return std::max(1, n);
}

void DrawGrid::ClampTopRow() {
    // The largest top row that still fills the grid to its last row.
    int maxTop = RowCount - 1;
    int fixed = 0;
    for (int r = 0; r < FixedRows && r < RowCount; ++r) fixed += RowHeight(r) + GridLineWidth;
    int h = fixed;
    for (int r = RowCount - 1; r >= FixedRows; --r) {
        h += RowHeight(r) + GridLineWidth;
        if (h - GridLineWidth > Height) break;
        maxTop = r;
    }
    TopRow = std::clamp(TopRow, FixedRows, std::max(FixedRows, maxTop));
}

Rect DrawGrid::CellRect(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount || row >= RowCount) return Rect{};
    if (row >= FixedRows && row < TopRow) return Rect{};
    int x = 0;
    for (int c = 0; c < col; ++c) x += ColWidth(c) + GridLineWidth;
    int y = 0;
    if (row < FixedRows) {
        for (int r = 0; r < row; ++r) y += RowHeight(r) + GridLineWidth;
    } else {
        for (int r = 0; r < FixedRows; ++r) y += RowHeight(r) + GridLineWidth;
        for (int r = TopRow; r < row; ++r) y += RowHeight(r) + GridLineWidth;
    }
    const int right = Width - ScrollBarWidth();
    if (x >= right || y >= Height) return Rect{};
    return Rect{x, y, x + ColWidth(col), y + RowHeight(row)};
}

bool DrawGrid::MouseToCell(int x, int y, int& col, int& row) const {
    col = row = -1;
    if (x < 0 || y < 0 || x >= Width - ScrollBarWidth() || y >= Height) return false;
    int cx = 0;
    for (int c = 0; c < ColCount; ++c) {
        if (x >= cx && x < cx + ColWidth(c) + GridLineWidth) {
            col = c;
            break;
        }
        cx += ColWidth(c) + GridLineWidth;
    }
    int ry = 0;
    auto scan = [&](int r) {
        if (y >= ry && y < ry + RowHeight(r) + GridLineWidth) row = r;
        ry += RowHeight(r) + GridLineWidth;
    };
    for (int r = 0; r < FixedRows && r < RowCount && row < 0; ++r) scan(r);
    for (int r = std::max(TopRow, FixedRows); r < RowCount && row < 0; ++r) scan(r);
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
    detail::MarkDirty();
    if (changed) Click();
    return true;
}

Canvas& DrawGrid::Canvas() {
    if (surface_.Width() != Width || surface_.Height() != Height) surface_.SetSize(std::max(0, Width), std::max(0, Height));
    return surface_.GetCanvas();
}

void DrawGrid::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    const int bar = ScrollBarWidth();
    if (b == MouseButton::Left && bar > 0 && x >= Width - bar) {
        const int scrolling = RowCount - FixedRows;
        const int hit = detail::ScrollBarHit(Rect{Width - bar, 0, Width, Height}, y, TopRow - FixedRows,
                                             VisibleRowCount(), scrolling);
        TopRow += hit == -1 || hit == 1 ? hit : hit * VisibleRowCount() / 2;
        ClampTopRow();
        detail::MarkDirty();
    } else if (b == MouseButton::Left) {
        int col, row;
        if (MouseToCell(x, y, col, row)) Select(col, row);
    }
    Control::MouseDown(b, s, x, y);
}

void DrawGrid::MouseUp(MouseButton b, ShiftState s, int x, int y, bool) {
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
            if (RowSelect) return true;
            col = std::max(FixedCols, col - 1);
            break;
        case keys::Right:
            if (RowSelect) return true;
            col = std::min(ColCount - 1, col + 1);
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

void DrawGrid::PaintPending() {
    kit::Canvas& c = Canvas();
    c.SetOrigin(Point{0, 0});
    c.ClearClip();
    c.brush.style = BrushStyle::Solid;
    c.brush.color = Color;
    c.FillRect(ClientRect());
    ClampTopRow();
    const int bar = ScrollBarWidth();
    const int right = Width - bar;
    // Lines between cells show through the gaps.
    if (GridLines && GridLineWidth > 0) {
        int w = 0, h = 0;
        for (int col = 0; col < ColCount && w < right; ++col) w += ColWidth(col) + GridLineWidth;
        for (int r = 0; r < FixedRows && r < RowCount; ++r) h += RowHeight(r) + GridLineWidth;
        for (int r = std::max(TopRow, FixedRows); r < RowCount && h < Height; ++r) h += RowHeight(r) + GridLineWidth;
        c.brush.color = colors::Silver;
        c.FillRect(Rect{0, 0, std::min(w, right), std::min(h, Height)});
    }
    std::vector<int> order;
    for (int r = 0; r < FixedRows && r < RowCount; ++r) order.push_back(r);
    for (int r = std::max(TopRow, FixedRows); r < RowCount; ++r) order.push_back(r);
    detail::Guard([&] {
        int y = 0;
        for (int row : order) {
            if (y >= Height) break;
            const int h = RowHeight(row);
            int x = 0;
            for (int col = 0; col < ColCount && x < right; ++col) {
                const Rect r{x, y, x + ColWidth(col), y + h};
                x += ColWidth(col) + GridLineWidth;
                const bool fixed = col < FixedCols || row < FixedRows;
                const bool selected = !fixed && row == Row && (RowSelect || col == Col);
                GridDrawState st = 0;
                if (fixed) st |= gdFixed;
                if (selected) st |= gdSelected;
                if (selected && Focused()) st |= gdFocused;
                c.SetClip(Rect{0, 0, right, Height});
                c.brush.style = BrushStyle::Solid;
                c.brush.color = fixed ? FixedColor : selected ? HighlightColor : Color;
                c.font = Font;
                if (selected) c.font.color = colors::White;
                if (DefaultDrawing) c.FillRect(r);
                if (OnDrawCell) OnDrawCell(col, row, r, st);
            }
            y += h + GridLineWidth;
        }
    });
    c.ClearClip();
    if (bar > 0) {
        detail::DrawVScrollBar(c, Rect{right, 0, Width, Height}, TopRow - FixedRows, VisibleRowCount(),
                               RowCount - FixedRows);
    }
}

void DrawGrid::Repaint() {
    if (Showing()) PaintPending();
    detail::PresentScreen(true);
}

void DrawGrid::Draw(kit::Canvas& c) {
    if (surface_.Width() == Width && surface_.Height() == Height) c.Draw(0, 0, surface_);
}

}  // namespace kit
