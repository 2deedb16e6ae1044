#pragma once
// Drawing on a bitmap with the semantics the game's painters assume:
// - Rectangle/FillRect cover x1..x2-1, y1..y2-1; LineTo leaves out its end pixel.
// - Pen mode NotXor (dst := not(src xor dst)) touches every pixel of a shape once, so drawing a
//   shape twice restores what was under it. The brush inside Rectangle, Ellipse and Polygon
//   combines in the pen's mode as the outline does, so a filled mark can be erased too;
//   FillRect and FrameRect always copy the brush colour.
// - A canvas may have an origin and a clip rectangle (a paint box on a form's surface);
//   coordinates are relative to the origin and nothing is drawn outside the clip or the bitmap.
// - A shape costs what its part inside the clip costs: corners and line ends may be anywhere in
//   the int range, however far outside, and nothing overflows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "platform/color.h"

namespace kit {

enum class PenMode : std::uint8_t { Copy, NotXor, Xor, Not };
enum class BrushStyle : std::uint8_t { Solid, Clear };

struct Pen {
    Color color = colors::Black;
    int width = 1;
    PenMode mode = PenMode::Copy;
};

struct Brush {
    Color color = colors::White;
    BrushStyle style = BrushStyle::Solid;
};

enum FontStyle : std::uint8_t { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4 };

struct Font {
    std::string name = "Arial";   // family as the game names it: "Arial", "ARIEL", "CURIER NEW", ...
    int size = 8;                 // points at 96 dpi
    std::uint8_t style = fsNone;  // FontStyle bits
    Color color = colors::Black;
    bool antialiased = true;  // off for text keyed on a transparent colour later
};

class Canvas {
public:
    explicit Canvas(Bitmap& target);
    // Draws through an origin, clipped to clip (in target coordinates).
    Canvas(Bitmap& target, Point origin, Rect clip);

    Pen pen;
    Brush brush;
    Font font;

    Bitmap& Target() { return *target_; }
    Point Origin() const { return origin_; }
    // The clip in target coordinates, already cut to the bitmap.
    Rect Clip() const;
    void SetOrigin(Point origin) { origin_ = origin; }
    void SetClip(Rect clip) {
        clip_ = clip;
        hasClip_ = true;
    }
    void ClearClip() { hasClip_ = false; }  // back to the whole bitmap

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);  // plain write, no pen mode

    void FillRect(const Rect& r);                    // brush colour; nothing with a clear brush
    void Rectangle(int x1, int y1, int x2, int y2);  // pen outline, brush inside
    void Rectangle(const Rect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
    void FrameRect(const Rect& r);  // 1-pixel outline in the brush colour
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    Point PenPos() const { return penPos_; }
    void Ellipse(int x1, int y1, int x2, int y2);  // in the box x1..x2-1, y1..y2-1
    void Polygon(const std::vector<Point>& pts);   // brush fill, pen outline
    void Polyline(const std::vector<Point>& pts);

    // Text at (x, y), top-left of the text cell. A solid brush fills the text's cell with the
    // brush colour first; a clear brush leaves the background.
    void TextOut(int x, int y, std::string_view text);  // text in Windows-1252
    int TextWidth(std::string_view text);
    int TextHeight(std::string_view text);

    // Copies a whole bitmap with its top-left at (x, y).
    void Draw(int x, int y, const Bitmap& src);
    // Copies a whole bitmap with pure white transparent.
    void DrawTransparent(int x, int y, const Bitmap& src, Color transparent = colors::White);
    // Scales src into dst (smooth shrink, nearest-neighbour growth).
    void StretchDraw(const Rect& dst, const Bitmap& src);
    // The same with the pixels of colour `transparent` in src not drawn. Shrinking averages only
    // the other pixels, so that colour never bleeds into an edge; a destination pixel that is
    // less than half covered by them is left as it was.
    void StretchDraw(const Rect& dst, const Bitmap& src, Color transparent);
    // Copies srcRect of src into dstRect (scaled when the sizes differ).
    void CopyRect(const Rect& dst, const Bitmap& src, const Rect& srcRect);

private:
    friend class Bitmap;  // re-targets its own canvas when the bitmap moves

    void Plot(int x, int y, Color c);  // one pixel in the pen's mode, origin and clip applied
    void Span(long long x1, long long x2, long long y, Color c, bool penMode);  // x1..x2 inclusive
    // Span within clip (Clip() already worked out) in the given mode.
    void SpanIn(const Rect& clip, PenMode mode, long long x1, long long x2, long long y, Color c);
    // CopyRect, leaving out the source pixels of colour *key when key is given.
    void Copy(const Rect& dst, const Bitmap& src, const Rect& srcRect, const Color* key);

    Bitmap* target_;
    Point origin_{0, 0};
    Rect clip_;
    bool hasClip_ = false;
    Point penPos_{0, 0};
};

}  // namespace kit
