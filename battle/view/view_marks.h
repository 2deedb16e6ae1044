#pragma once
// Transient marks drawn with the not-xor pen: selection circles, the drag rectangle, order
// arrows, the minimap's view frame. Drawing a mark a second time erases it. A surface keeps the
// list of marks it shows, so that whoever repaints part of it opaquely (a cell copied to the
// view) puts the marks' pixels back over the new picture: erasing a mark then always restores
// the picture underneath, with no inverted fragments left where cells were repainted.
#include <cstddef>
#include <vector>

#include "platform/canvas.h"
#include "platform/color.h"

struct ViewMark {
    enum class Shape : unsigned char { Rectangle, Ellipse, Line, Polygon };
    Shape shape = Shape::Rectangle;
    // Rectangle and Ellipse: two corners (right and bottom excluded); Line: the two ends;
    // Polygon: its corners.
    std::vector<kit::Point> points;
    kit::Color color = kit::colors::Black;
    int width = 1;
    bool filled = false;  // a polygon filled with the pen colour (arrow heads)
    bool onMap = false;   // it belongs to a map cell and moves with the view (selection circles)

    friend bool operator==(const ViewMark& a, const ViewMark& b) {
        return a.shape == b.shape && a.points == b.points && a.color == b.color && a.width == b.width &&
               a.filled == b.filled && a.onMap == b.onMap;
    }
};

class ViewMarks {
public:
    // Draws m in not-xor mode on c (coordinates relative to c's origin), leaving c's pen and
    // brush as they were. A mark that was shown is erased and forgotten; another one is shown.
    void Toggle(kit::Canvas& c, const ViewMark& m);
    // After area (relative to c's origin) of c was repainted opaquely: draws the part of every
    // shown mark that lies in it again.
    void Reapply(kit::Canvas& c, const kit::Rect& area) const;
    // Erases every shown mark from c and forgets it; returns them in the order they were shown,
    // so that Toggle can show them again.
    std::vector<ViewMark> EraseAll(kit::Canvas& c);
    // The marks that belong to map cells were placed for the view at another origin: they are
    // moved to where their cells lie for the view at origin (x, y) in cells of `cell` pixels. No
    // pixel changes: the caller paints the view anew and reapplies. The first call, and the first
    // after Clear, only takes the origin.
    void FollowOrigin(int x, int y, int cell);
    // m moved by (dx, dy) pixels when it belongs to a map cell, else m as it is.
    static ViewMark MovedWithMap(ViewMark m, int dx, int dy);
    // The surface was painted anew and the marks are gone from it.
    void Clear() {
        shown_.clear();
        originKnown_ = false;
    }
    std::size_t Count() const { return shown_.size(); }
    bool Shown(const ViewMark& m) const;

private:
    static void Paint(kit::Canvas& c, const ViewMark& m);
    std::vector<ViewMark> shown_;
    bool originKnown_ = false;
    int originX_ = 0, originY_ = 0;  // the view origin, in cells, the map marks are placed for
};

// The marks on the game screen's map paint box EKR.
inline ViewMarks MapViewMarks;
