#include "platform/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <sys/stat.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/text_encoding.h"

namespace kit::fonts {
namespace {

enum class Face { Sans, Mono, Serif, Fallback };

std::string Upper(std::string_view s) {
    std::string u(s);
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // Form files pad names with blanks now and then.
    while (!u.empty() && u.back() == ' ') u.pop_back();
    while (!u.empty() && u.front() == ' ') u.erase(u.begin());
    return u;
}

Face FaceOf(std::string_view family) {
    static const std::pair<const char*, Face> kMap[] = {
        {"ARIAL", Face::Sans},      {"ARIEL", Face::Sans},   {"MS SANS SERIF", Face::Sans},
        {"TAHOMA", Face::Sans},     {"VERDANA", Face::Sans}, {"COURIER NEW", Face::Mono},
        {"CURIER NEW", Face::Mono}, {"COURIER", Face::Mono}, {"TIMES NEW ROMAN", Face::Serif},
        {"TIMES", Face::Serif},
    };
    const std::string u = Upper(family);
    for (const auto& [name, face] : kMap)
        if (u == name) return face;
    return Face::Fallback;
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

const char* StyleSuffix(std::uint8_t style, bool dejavu) {
    const bool b = style & fsBold, i = style & fsItalic;
    if (dejavu) return b && i ? "-BoldOblique" : b ? "-Bold" : i ? "-Oblique" : "";
    return b && i ? "-BoldItalic" : b ? "-Bold" : i ? "-Italic" : "-Regular";
}

const char* const kDejaVuDirs[] = {"/usr/share/fonts/truetype/dejavu/"};
const char* const kLiberationDirs[] = {"/usr/share/fonts/truetype/liberation2/",
                                       "/usr/share/fonts/truetype/liberation/"};
const std::string kLastResort = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string DejaVu(std::uint8_t style) {
    for (const char* dir : kDejaVuDirs) {
        std::string p = std::string(dir) + "DejaVuSans" + StyleSuffix(style, true) + ".ttf";
        if (Exists(p)) return p;
    }
    return kLastResort;
}

struct Cache {
    std::mutex mu;
    bool ttfReady = false;
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::map<std::pair<std::string, std::uint8_t>, std::string> files;
};

// Never destroyed: fonts stay open for the life of the process and stay reachable.
Cache& TheCache() {
    static Cache* c = new Cache;
    return *c;
}

}  // namespace

std::string FontFile(std::string_view family, std::uint8_t style) {
    Cache& c = TheCache();
    const std::uint8_t face_style = style & (fsBold | fsItalic);
    std::lock_guard lock(c.mu);
    auto key = std::make_pair(Upper(family), face_style);
    if (auto it = c.files.find(key); it != c.files.end()) return it->second;
    std::string result;
    const Face face = FaceOf(family);
    if (face != Face::Fallback) {
        const char* base = face == Face::Sans   ? "LiberationSans"
                           : face == Face::Mono ? "LiberationMono"
                                                : "LiberationSerif";
        for (const char* dir : kLiberationDirs) {
            std::string p = std::string(dir) + base + StyleSuffix(face_style, false) + ".ttf";
            if (Exists(p)) {
                result = std::move(p);
                break;
            }
        }
    }
    if (result.empty()) result = DejaVu(face_style);
    c.files.emplace(std::move(key), result);
    return result;
}

int PixelSize(int size) {
    if (size < 0) return -size;
    if (size == 0) size = 8;
    return static_cast<int>(std::lround(size * 96.0 / 72.0));
}

TTF_Font* Open(const Font& f) {
    const std::string file = FontFile(f.name, f.style);
    const int px = std::max(1, PixelSize(f.size));
    Cache& c = TheCache();
    std::lock_guard lock(c.mu);
    if (!c.ttfReady) {
        if (TTF_Init() != 0) throw std::runtime_error(std::string("font engine failed to start: ") + TTF_GetError());
        c.ttfReady = true;
    }
    TTF_Font*& slot = c.open[{file, px}];
    if (!slot) {
        slot = TTF_OpenFont(file.c_str(), px);
        if (!slot && file != kLastResort) slot = TTF_OpenFont(kLastResort.c_str(), px);
        if (!slot) {
            c.open.erase({file, px});
            throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
        }
    }
    const int want = (f.style & fsUnderline) ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL;
    if (TTF_GetFontStyle(slot) != want) TTF_SetFontStyle(slot, want);
    return slot;
}

int TextWidth(const Font& f, std::string_view text) {
    if (text.empty()) return 0;
    TTF_Font* font = Open(f);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, Cp1252ToUtf8(text).c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextHeight(const Font& f) { return TTF_FontHeight(Open(f)); }

namespace {

SDL_Surface* Render(TTF_Font* font, const std::string& utf8, bool antialiased) {
    const SDL_Color ink{0, 0, 0, 255};
    return antialiased ? TTF_RenderUTF8_Blended(font, utf8.c_str(), ink)
                       : TTF_RenderUTF8_Solid(font, utf8.c_str(), ink);
}

// The lowest inked row of the rightmost mark of a rendered line (the columns of ink at its right
// end, up to the first empty column); -1 when nothing is inked.
int LastMarkBottom(SDL_Surface* s) {
    const bool blended = s->format->BytesPerPixel == 4;
    if (!blended && s->format->BytesPerPixel != 1) return -1;
    SDL_LockSurface(s);
    auto inked = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        if (!blended) return row[x] != 0;
        const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
        return ((p & s->format->Amask) >> s->format->Ashift) != 0;
    };
    auto columnBottom = [&](int x) {
        for (int y = s->h - 1; y >= 0; --y)
            if (inked(x, y)) return y;
        return -1;
    };
    int x = s->w - 1;
    while (x >= 0 && columnBottom(x) < 0) --x;
    int bottom = -1;
    for (; x >= 0; --x) {
        const int b = columnBottom(x);
        if (b < 0) break;
        bottom = std::max(bottom, b);
    }
    SDL_UnlockSurface(s);
    return bottom;
}

// How far below the font's ascent a rendered line puts its baseline. The renderer makes a line
// taller, and moves its baseline down, when a glyph (a tall accented capital) reaches above
// the ascent. The shift shows on a full stop set after the text: its bottom row is compared
// with that of a full stop alone.
int BaselineShift(TTF_Font* font, const std::string& utf8, bool antialiased, int renderedHeight) {
    if (renderedHeight <= TTF_FontHeight(font)) return 0;  // grown neither up nor down
    auto bottomOf = [&](const std::string& line) {
        SDL_Surface* s = Render(font, line, antialiased);
        if (!s) return -1;
        const int b = LastMarkBottom(s);
        SDL_FreeSurface(s);
        return b;
    };
    const int alone = bottomOf(".");
    const int after = bottomOf(utf8 + "  .");
    if (alone < 0 || after < 0) return 0;
    return std::max(0, after - alone);
}

// A line as the renderer made it: its coverage per pixel (alpha for antialiased text, non-zero
// for ink otherwise) and how far its baseline lies below the font's ascent. Empty when the
// renderer made nothing that can be drawn.
struct RenderedLine {
    int w = 0, h = 0, shift = 0;
    std::vector<std::uint8_t> ink;
};

RenderedLine RenderLine(TTF_Font* font, const std::string& utf8, const Font& f) {
    RenderedLine line;
    const SDL_Color fg{f.color.r, f.color.g, f.color.b, 255};
    if (f.antialiased) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8.c_str(), fg);
        if (!s) return line;
        line.shift = BaselineShift(font, utf8, true, s->h);
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? s
                                : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            SDL_LockSurface(argb);
            line.w = argb->w;
            line.h = argb->h;
            line.ink.resize(static_cast<std::size_t>(line.w) * line.h);
            for (int y = 0; y < line.h; ++y) {
                const auto* src = reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
                for (int x = 0; x < line.w; ++x)
                    line.ink[static_cast<std::size_t>(y) * line.w + x] = static_cast<std::uint8_t>(src[x] >> 24);
            }
            SDL_UnlockSurface(argb);
            if (argb != s) SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(s);
        return line;
    }
    // Solid rendering gives an 8-bit surface: index 0 is the background, anything else ink.
    SDL_Surface* s = TTF_RenderUTF8_Solid(font, utf8.c_str(), fg);
    if (!s) return line;
    line.shift = BaselineShift(font, utf8, false, s->h);
    if (s->format->BytesPerPixel == 1) {
        SDL_LockSurface(s);
        line.w = s->w;
        line.h = s->h;
        line.ink.resize(static_cast<std::size_t>(line.w) * line.h);
        for (int y = 0; y < line.h; ++y) {
            const auto* src = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
            std::copy_n(src, line.w, line.ink.data() + static_cast<std::size_t>(y) * line.w);
        }
        SDL_UnlockSurface(s);
    }
    SDL_FreeSurface(s);
    return line;
}

// Rendered lines kept per opened font, style, rendering and colour, so a text drawn again is not
// shaped and rendered again. Emptied when it grows past a bound.
constexpr std::size_t KeptLines = 4096;
struct LineKey {
    TTF_Font* font;
    int style;
    bool antialiased;
    std::uint32_t color;
    std::string utf8;
    bool operator<(const LineKey& o) const {
        return std::tie(font, style, antialiased, color, utf8) <
               std::tie(o.font, o.style, o.antialiased, o.color, o.utf8);
    }
};
struct LineCache {
    std::mutex mu;
    std::map<LineKey, std::shared_ptr<const RenderedLine>> lines;
};
LineCache& TheLines() {
    static LineCache c;
    return c;
}

std::shared_ptr<const RenderedLine> LineFor(TTF_Font* font, const std::string& utf8, const Font& f) {
    LineCache& c = TheLines();
    LineKey key{font, TTF_GetFontStyle(font), f.antialiased, f.color.Pixel(), utf8};
    {
        std::lock_guard lock(c.mu);
        if (const auto it = c.lines.find(key); it != c.lines.end()) return it->second;
    }
    auto line = std::make_shared<const RenderedLine>(RenderLine(font, utf8, f));
    std::lock_guard lock(c.mu);
    if (c.lines.size() >= KeptLines) c.lines.clear();
    c.lines.emplace(std::move(key), line);
    return line;
}

}  // namespace

void DrawText(Bitmap& target, const Rect& clip, int x, int y, const Font& f, std::string_view text) {
    if (text.empty()) return;
    const Rect box = clip.Intersect(Rect{0, 0, target.Width(), target.Height()});
    if (box.Empty()) return;
    TTF_Font* font = Open(f);
    const std::shared_ptr<const RenderedLine> line = LineFor(font, Cp1252ToUtf8(text), f);
    if (line->ink.empty()) return;
    const std::uint32_t pen = f.color.Pixel();
    y -= line->shift;
    const Rect r = box.Intersect(Rect{x, y, x + line->w, y + line->h});
    for (int ty = r.top; ty < r.bottom; ++ty) {
        const std::uint8_t* src = line->ink.data() + static_cast<std::size_t>(ty - y) * line->w;
        std::uint32_t* dst = target.WriteRow(ty, r.left, r.right);
        if (!f.antialiased) {
            for (int tx = r.left; tx < r.right; ++tx)
                if (src[tx - x] != 0) dst[tx] = pen;
            continue;
        }
        for (int tx = r.left; tx < r.right; ++tx) {
            const std::uint32_t a = src[tx - x];
            if (a == 0) continue;
            if (a == 255) {
                dst[tx] = pen;
                continue;
            }
            const std::uint32_t d = dst[tx];
            auto mix = [a](std::uint32_t fgc, std::uint32_t bgc) { return (fgc * a + bgc * (255 - a) + 127) / 255; };
            const std::uint32_t rr = mix(f.color.r, (d >> 16) & 0xFF);
            const std::uint32_t gg = mix(f.color.g, (d >> 8) & 0xFF);
            const std::uint32_t bb = mix(f.color.b, d & 0xFF);
            dst[tx] = (rr << 16) | (gg << 8) | bb;
        }
    }
}

}  // namespace kit::fonts
