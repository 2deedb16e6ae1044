#pragma once
// Font lookup and text rendering for canvases. The game names Windows families (some of them
// misspelt); they map onto metric-compatible Liberation faces, anything else onto DejaVu Sans.
#include <string>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/color.h"

struct _TTF_Font;

namespace kit::fonts {

// The font file for a family and FontStyle bits (bold and italic pick the face; underline is
// a rendering style). Case-insensitive; unknown families and missing files give DejaVu Sans.
std::string FontFile(std::string_view family, std::uint8_t style = fsNone);

// Pixel (em) size: points at 96 dpi, or the pixel height itself when size is negative.
int PixelSize(int size);

// The opened font for f, cached per (file, pixel size) for the life of the process, with f's
// underline style applied. Throws std::runtime_error naming the file if no font can be opened.
_TTF_Font* Open(const Font& f);

// Text is Windows-1252. Width of the rendered line; 0 for empty text.
int TextWidth(const Font& f, std::string_view text);
// Height of the font's text cell (ascent + descent), whatever the text.
int TextHeight(const Font& f);

// Draws text with its cell's top-left at (x, y) in target coordinates, in f.color, only inside
// clip (already cut to the bitmap). The baseline lies at the font's ascent below y whatever the
// text holds, so words set side by side line up; an accent that reaches above the ascent is
// drawn above y. Antialiased text is blended onto the pixels; other text
// writes pure f.color pixels and nothing else. The background is left as it is.
void DrawText(Bitmap& target, const Rect& clip, int x, int y, const Font& f, std::string_view text);

}  // namespace kit::fonts
