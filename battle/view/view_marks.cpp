#include "battle/view/view_marks.h"

#include <algorithm>
#include <utility>

void ViewMarks::Paint(kit::Canvas& c, const ViewMark& m) {
    const kit::Pen pen = c.pen;
    const kit::Brush brush = c.brush;
    c.pen.mode = kit::PenMode::NotXor;
    c.pen.color = m.color;
    c.pen.width = m.width;
    c.brush.style = m.filled ? kit::BrushStyle::Solid : kit::BrushStyle::Clear;
    c.brush.color = m.color;
    const auto& p = m.points;
    switch (m.shape) {
        case ViewMark::Shape::Rectangle:
            if (p.size() >= 2) c.Rectangle(p[0].x, p[0].y, p[1].x, p[1].y);
            break;
        case ViewMark::Shape::Ellipse:
            if (p.size() >= 2) c.Ellipse(p[0].x, p[0].y, p[1].x, p[1].y);
            break;
        case ViewMark::Shape::Line:
            if (p.size() >= 2) {
                c.MoveTo(p[0].x, p[0].y);
                c.LineTo(p[1].x, p[1].y);
            }
            break;
        case ViewMark::Shape::Polygon:
            if (!p.empty()) c.Polygon(p);
            break;
    }
    c.pen = pen;
    c.brush = brush;
}

void ViewMarks::Toggle(kit::Canvas& c, const ViewMark& m) {
    Paint(c, m);
    const auto it = std::find(shown_.begin(), shown_.end(), m);
    if (it != shown_.end())
        shown_.erase(it);
    else
        shown_.push_back(m);
}

void ViewMarks::Reapply(kit::Canvas& c, const kit::Rect& area) const {
    if (shown_.empty()) return;
    const kit::Point o = c.Origin();
    const kit::Rect clip = c.Clip().Intersect(area.Offset(o.x, o.y));
    if (clip.Empty()) return;
    kit::Canvas part(c.Target(), o, clip);
    for (const ViewMark& m : shown_) Paint(part, m);
}

bool ViewMarks::Shown(const ViewMark& m) const { return std::find(shown_.begin(), shown_.end(), m) != shown_.end(); }

std::vector<ViewMark> ViewMarks::EraseAll(kit::Canvas& c) {
    std::vector<ViewMark> marks = std::move(shown_);
    shown_.clear();
    // The latest first, so overlapping marks come off in the reverse of their drawing.
    for (auto it = marks.rbegin(); it != marks.rend(); ++it) Paint(c, *it);
    return marks;
}

ViewMark ViewMarks::MovedWithMap(ViewMark m, int dx, int dy) {
    if (!m.onMap) return m;
    for (kit::Point& p : m.points) {
        p.x += dx;
        p.y += dy;
    }
    return m;
}

void ViewMarks::FollowOrigin(int x, int y, int cell) {
    if (originKnown_ && (x != originX_ || y != originY_))
        for (ViewMark& m : shown_) m = MovedWithMap(m, (originX_ - x) * cell, (originY_ - y) * cell);
    originKnown_ = true;
    originX_ = x;
    originY_ = y;
}
