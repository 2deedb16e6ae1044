#include "battle/view/unit_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "battle/view/game_screen.h"
#include "battle/view/unit_panel_internals.h"
#include "platform/fonts.h"
#include "platform/image_list.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/range_masks.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/tech_bonus.h"
#include "state/unit_pictures.h"
#include "state/unit_types.h"

namespace {

// The panel's geometry: the upper part shows the selected unit, the lower part, from y 129, the
// computer unit under the mouse.
constexpr int PanelWidth = 205, PanelHeight = 290;
constexpr int EnemyPartTop = 129;
constexpr int EnemyStatusTop = 130;  // the live bar redraw of a computer unit
// Bar rows 1..4 at y 75, 90, 105, 120; 13 blocks 7 pixels apart, the value in its box left of them.
constexpr int BarBlocks = 13;
constexpr int BarBoxLeft = 44, BarBoxRight = 59, BarNumberX = 45;
constexpr int BarRowY(int row) { return 75 + 15 * (row - 1); }
constexpr int BarBlockX(int i) { return 7 * i + 52; }
// What the live redraw of a row restores: the number box and the blocks, short of the radar grid.
constexpr kit::Rect BarRowBand(int row) { return kit::Rect{BarBoxLeft, BarRowY(row) - 5, 150, BarRowY(row) + 10}; }
// This turn's attack icons, left to right from x 113.
constexpr int AttackIconY = 16, AttackIconSlots = 3;
constexpr int AttackIconX(int n) { return 113 + 18 * n; }
// The 7 x 7 radar grid of 8-pixel squares, its centre square's corner at (174, 96).
constexpr int RadarSquareX = 174, RadarSquareY = 96, RadarSquareSize = 8;
constexpr int RadarCentreX = RadarSquareX + RadarSquareSize / 2, RadarCentreY = RadarSquareY + RadarSquareSize / 2;
constexpr kit::Rect RadarSquare(int i, int j) {
    return kit::Rect{RadarSquareX + 8 * i, RadarSquareY + 8 * j, RadarSquareX + 8 * (i + 1),
                     RadarSquareY + 8 * (j + 1)};
}
// A covered square is filled inside its outline.
constexpr kit::Rect RadarSquareInside(int i, int j) {
    const kit::Rect r = RadarSquare(i, j);
    return kit::Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}
// Technology icons, 13 x 15, five to a row, two rows at most.
constexpr int TechIconX = 130, TechIconY = 36, TechIconPitch = 15, TechIconRowPitch = 18;
constexpr int TechIconsPerRow = 5, TechIconMax = 10;
// The large picture, the type marker on its blue box and the nation flag.
constexpr kit::Rect PictureBox{3, 37, 124, 70};
constexpr kit::Rect MarkerBox{6, 37, 24, 49};
constexpr int FlagX = 152, FlagY = 1;
// The group list: ten rows 25 pixels apart, a picture and three mini-bars per member.
constexpr int GroupListRows = 10, GroupRowPitch = 25, GroupPictureX = 120;
constexpr int GroupFireX = 2, GroupArmourX = 35, GroupSpeedX = 80;
// A member's picture is centred on its row, 12 pixels below the row's top, and shrunk, the same
// for every member so that ships keep their relative sizes, until a two-cell ship fits between
// GroupPictureX and the panel's edge.
constexpr int GroupRowMiddle = 12, GroupPictureMargin = 2;
// The list lies on the empty well of the player's panel picture (below its groove at y 129),
// stretched over the panel inside its outer line, so that the rules between the unit panel's
// parts run through no row; thin rules of its own, 2 pixels below each row's mini-bars, part the
// members instead.
constexpr kit::Rect GroupWell{8, 138, 197, 271};
constexpr kit::Rect GroupListArea{1, 1, PanelWidth - 1, 284};
constexpr int GroupRuleOffset = 27;

constexpr kit::Color RadarBlue{73, 187, 248};  // radar coverage of a ship without sonar
constexpr kit::Color EnergyGreen = kit::colors::Green;

int Scaled(int size) { return static_cast<int>(std::lround(size * FontScale)); }

// The labels end one clear column before the number boxes; a number keeps one clear pixel
// inside its box's outline on every side.
constexpr int LabelX = 1, LabelShadow = 1, LabelLastColumn = BarBoxLeft - 2;
constexpr int SmallestFontSize = 4;

// The smallest rectangle holding every pixel of b that is not white; empty when all are. Each
// row is read from both ends up to its first and last ink.
kit::Rect NonWhiteBox(const kit::Bitmap& b) {
    constexpr std::uint32_t RgbBits = 0x00FFFFFF;  // a pixel's colour, without its unused byte
    const std::uint32_t white = kit::colors::White.Pixel() & RgbBits;
    const auto isWhite = [&](std::uint32_t p) { return (p & RgbBits) == white; };
    kit::Rect ink{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y) {
        const std::uint32_t* row = b.Row(y);
        int first = 0;
        while (first < b.Width() && isWhite(row[first])) ++first;
        if (first == b.Width()) continue;
        int last = b.Width() - 1;
        while (isWhite(row[last])) --last;
        ink.left = std::min(ink.left, first);
        ink.top = std::min(ink.top, y);
        ink.right = std::max(ink.right, last + 1);
        ink.bottom = y + 1;
    }
    return ink;
}

// Where a text's pixels lie relative to the point it is drawn at, for a font: measured once by
// drawing it, since a text's cell is wider and taller than what it shows.
kit::Rect InkOf(const kit::Font& font, const std::string& text) {
    struct Key {
        std::string name, text;
        int size;
        std::uint8_t style;
        bool operator<(const Key& o) const {
            return std::tie(name, text, size, style) < std::tie(o.name, o.text, o.size, o.style);
        }
    };
    static std::map<Key, kit::Rect> measured;
    const Key key{font.name, text, font.size, font.style};
    if (const auto it = measured.find(key); it != measured.end()) return it->second;
    kit::Font probe = font;
    probe.color = kit::colors::Black;
    kit::Bitmap scratch(std::max(1, 2 * font.size * static_cast<int>(text.size() + 1)), std::max(1, 3 * font.size),
                        kit::colors::White);
    kit::Canvas& c = scratch.GetCanvas();
    c.font = probe;
    c.brush.style = kit::BrushStyle::Clear;
    c.TextOut(0, 0, text);
    kit::Rect ink = NonWhiteBox(scratch);
    if (ink.Empty()) ink = kit::Rect{};
    measured.emplace(key, ink);
    return ink;
}

// The largest size, from the canvas font's size down, at which every text shows within
// width x height pixels; the canvas font is left at that size.
void FitFont(kit::Canvas& c, std::initializer_list<std::string> texts, int width, int height) {
    for (; c.font.size > SmallestFontSize; --c.font.size) {
        bool fits = true;
        for (const std::string& t : texts) {
            const kit::Rect ink = InkOf(c.font, t);
            fits = fits && ink.Width() <= width && ink.Height() <= height;
        }
        if (fits) return;
    }
}

void SetFont(kit::Canvas& c, const char* name, int size, std::uint8_t style, kit::Color color) {
    c.font.name = name;
    c.font.size = Scaled(size);
    c.font.style = style;
    c.font.color = color;
}

kit::Color SideColour(UnitId id) { return IsPlayerUnit(id) ? kit::colors::Navy : kit::colors::Red; }

bool IsUnitId(UnitId id) { return id >= FirstUnitId && id <= LastUnitId; }

// The type record of a unit; a type beyond the table reads as a type with no data.
const UnitType& TypeOf(const UnitObject& u) {
    static const UnitType none{};
    return u.TypeId <= MaxUnitTypeId ? UnitTypes[u.TypeId] : none;
}

kit::Rect Join(const kit::Rect& a, const kit::Rect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return kit::Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom)};
}

bool Meets(const kit::Rect& a, const kit::Rect& b) { return !a.Intersect(b).Empty(); }

// Every pixel a text can change when drawn at (0, 0), however far its glyphs reach above or left
// of that point: measured once per font and text on a scratch bitmap with room on every side.
// Ink that reaches the scratch's edge may go further, so it reads as everywhere.
kit::Rect TrueInkOf(const kit::Font& font, const std::string& text) {
    struct Key {
        std::string name, text;
        int size;
        std::uint8_t style;
        bool antialiased;
        bool operator<(const Key& o) const {
            return std::tie(name, text, size, style, antialiased) <
                   std::tie(o.name, o.text, o.size, o.style, o.antialiased);
        }
    };
    static std::map<Key, kit::Rect> measured;
    const Key key{font.name, text, font.size, font.style, font.antialiased};
    if (const auto it = measured.find(key); it != measured.end()) return it->second;
    kit::Font probe = font;
    probe.color = kit::colors::Black;
    const int margin = 2 * std::max(1, font.size);
    kit::Bitmap scratch(2 * margin + 2 * std::max(1, font.size) * static_cast<int>(text.size() + 1),
                        2 * margin + 3 * std::max(1, font.size), kit::colors::White);
    kit::Canvas& c = scratch.GetCanvas();
    c.font = probe;
    c.brush.style = kit::BrushStyle::Clear;
    c.TextOut(margin, margin, text);
    kit::Rect ink = NonWhiteBox(scratch);
    if (ink.Empty()) {
        ink = kit::Rect{};
    } else if (ink.left == 0 || ink.top == 0 || ink.right == scratch.Width() || ink.bottom == scratch.Height()) {
        ink = kit::Rect{-(1 << 20), -(1 << 20), 1 << 20, 1 << 20};
    } else {
        ink = ink.Offset(-margin, -margin);
    }
    measured.emplace(key, ink);
    return ink;
}

// The parts of the unit's part of the panel that never change with the unit: the background,
// the picture box, the four labels, the empty bar blocks and the radar grid. They depend only on
// the background picture, the side colour, the program and the font scale, so a prepared copy
// of them can stand in for drawing them, as long as none of the unit's own parts that the full
// order draws before one of them reaches it.
constexpr kit::Rect SilverRowArea(int row) {
    return kit::Rect{BarBlockX(1), BarRowY(row) - 3, BarBlockX(BarBlocks) + 6, BarRowY(row) + 8};
}
constexpr kit::Rect RadarGridArea{RadarSquare(-3, -3).left, RadarSquare(-3, -3).top, RadarSquare(3, 3).right,
                                  RadarSquare(3, 3).bottom};

// The bar rows with empty blocks: the fourth (sonar) row has none in the naval program.
int BlockRows() { return SpaceMode ? 4 : 3; }

// Fixed parts, each by the rectangle it covers.
struct Zone {
    std::array<kit::Rect, 8> parts{};
    int count = 0;
    Zone& Add(const kit::Rect& r) {
        if (count < static_cast<int>(parts.size())) parts[static_cast<std::size_t>(count++)] = r;
        return *this;
    }
    bool Meets(const kit::Rect& r) const {
        for (int i = 0; i < count; ++i)
            if (!r.Intersect(parts[static_cast<std::size_t>(i)]).Empty()) return true;
        return false;
    }
};

const Zone GridZone = Zone{}.Add(RadarGridArea);
const Zone NoZone{};

// The fixed parts the full order draws after bar row `row`: the later rows' blocks and the grid.
Zone FixedAfterRow(int row) {
    Zone z = GridZone;
    for (int k = row + 1; k <= BlockRows(); ++k) z.Add(SilverRowArea(k));
    return z;
}

// One composition of a unit's part on a canvas: which layers it draws and, when the fixed parts
// come from a prepared copy, where the unit's own parts went (restored before the next unit is
// drawn) and whether one of them reached a fixed part the full order draws after it.
struct Pass {
    bool fixedParts = true;
    bool unitParts = true;
    kit::Rect drawn;
    bool clash = false;
    Zone afterHead;       // the fixed parts drawn after the pictures and names: labels, blocks, grid
    int labelSize = 0;    // the labels' fitted font size
    kit::Rect sonarArea;  // what either word of the sonar row can cover
    // A unit part drawn over r; `later` is what the full order draws after it.
    void Unit(const kit::Rect& r, const Zone& later) {
        drawn = Join(drawn, r);
        clash = clash || later.Meets(r);
    }
    // The pixels a text drawn at (x, y) can change.
    void Text(const kit::Font& font, int x, int y, const std::string& text, const Zone& later) {
        if (!fixedParts) Unit(TrueInkOf(font, text).Offset(x, y), later);
    }
    // A picture of a list's cell size at (x, y).
    void Cell(const kit::ImageList& list, int x, int y, const Zone& later) {
        if (!fixedParts) Unit(kit::Rect{x, y, x + list.Width(), y + list.Height()}, later);
    }
};

// Text in yellow one pixel below and right of the same text in the side colour: a shadowed label.
void ShadowedText(kit::Canvas& c, int x, int y, const std::string& text, kit::Color side) {
    c.font.color = kit::colors::Yellow;
    c.TextOut(x + 1, y + 1, text);
    c.font.color = side;
    c.TextOut(x, y, text);
}

// A unit's shadowed text in a pass: drawn, and noted with its shadow.
void ShadowedText(kit::Canvas& c, Pass& pass, int x, int y, const std::string& text, kit::Color side,
                  const Zone& later) {
    pass.Text(c.font, x, y, text, later);
    pass.Text(c.font, x + 1, y + 1, text, later);
    ShadowedText(c, x, y, text, side);
}

// The value a bar row shows; 0 for the sonar row, which shows a word instead (in the space
// program the fourth row is the energy bar).
int BarValue(const UnitObject& u, int row) {
    switch (row) {
        case 1: return u.FirePoints;
        case 2: return u.Armour;
        case 3: return u.Speed;
        default: return SpaceMode ? u.FifthValue : 0;
    }
}

kit::Color BarColour(int row) {
    switch (row) {
        case 1: return kit::colors::Red;
        case 2: return kit::colors::Black;
        case 3: return kit::colors::Blue;
        default: return EnergyGreen;
    }
}

// Bar row `row` of the unit with the panel's top at `top` on canvas c: cleared blocks, one block
// with its shadow per point and the value in its box. The number's font differs between the
// composed panel and the live redraw.
void DrawBarRow(kit::Canvas& c, UnitId id, int row, int top, int numberSize, kit::Color numberColour, Pass& pass) {
    const UnitObject& u = UnitObjects[id];
    const kit::Color side = SideColour(id);
    const int y = BarRowY(row) + top;
    c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{kit::colors::Silver, kit::BrushStyle::Solid};
    if (row == 4 && !SpaceMode) {
        if (!pass.unitParts) return;
        const bool sonar = InSet(SonarTypes, u.TypeId);
        SetFont(c, "ARIAL", 8, kit::fsBold, kit::colors::Yellow);
        c.pen.color = kit::colors::Red;
        c.brush.color = side;
        if (!pass.fixedParts) pass.Unit(pass.sonarArea, NoZone);
        c.TextOut(BarNumberX, y - 5, sonar ? " Yes " : " No ");
        return;
    }
    // Each block is drawn in one colour, outline and all, so the shadow shows beside it.
    auto block = [&c](kit::Color colour, int x1, int y1, int x2, int y2) {
        c.pen.color = c.brush.color = colour;
        c.Rectangle(x1, y1, x2, y2);
    };
    if (pass.fixedParts) {
        for (int j = 1; j <= BarBlocks; ++j) block(kit::colors::Silver, BarBlockX(j), y - 3, BarBlockX(j) + 6, y + 8);
    } else {
        c.pen.color = c.brush.color = kit::colors::Silver;  // as the empty blocks leave them
    }
    if (!pass.unitParts) return;
    const int v = BarValue(u, row);
    for (int i = 1; i <= v; ++i) {
        block(kit::colors::Yellow, BarBlockX(i), y - 1, BarBlockX(i) + 7, y + 9);
        block(BarColour(row), BarBlockX(i), y - 3, BarBlockX(i) + 6, y + 8);
    }
    // Past the thirteenth the blocks run on under the radar grid.
    if (v > 0 && !pass.fixedParts)
        pass.Unit(kit::Rect{BarBlockX(1), y - 3, BarBlockX(v) + 7, y + 9}, FixedAfterRow(row));
    if (v == 0) return;
    c.pen.color = kit::colors::Gray;
    c.brush.color = kit::colors::Silver;
    c.Rectangle(BarBoxLeft, y - 4, BarBoxRight, y + 8);
    c.brush.style = kit::BrushStyle::Clear;
    SetFont(c, "CURIER NEW", numberSize, kit::fsBold, numberColour);
    // The number is centred in its box, inside a clear pixel of the outline; two digits take a
    // smaller font where the row's own would spill out.
    const std::string number = std::to_string(v);
    const kit::Rect room{BarBoxLeft + 2, y - 2, BarBoxRight - 2, y + 6};
    FitFont(c, {number}, room.Width(), room.Height());
    const kit::Rect ink = InkOf(c.font, number);
    const int nx = room.left + (room.Width() - ink.Width()) / 2 - ink.left;
    const int ny = room.top + (room.Height() - ink.Height()) / 2 - ink.top;
    if (!pass.fixedParts) {
        pass.Unit(kit::Rect{BarBoxLeft, y - 4, BarBoxRight, y + 8}, FixedAfterRow(row));
        pass.Text(c.font, nx, ny, number, FixedAfterRow(row));
    }
    c.TextOut(nx, ny, number);
}

void DrawBarRow(kit::Canvas& c, UnitId id, int row, int top, int numberSize, kit::Color numberColour) {
    Pass whole;
    DrawBarRow(c, id, row, top, numberSize, numberColour, whole);
}

// Transports and auxiliaries carry no radar worth showing.
bool ShowsRadarRange(const UnitObject& u) {
    return !(u.TypeId >= 1 && IsTransportType(u.TypeId)) && !IsAuxiliaryType(u.TypeId);
}

// This turn's attack icons are shown for a player's unit in use in one of the player's slots.
bool ShowsAttackIcons(UnitId id) {
    return id > PlayerIdBase && id - PlayerIdBase <= PlayerSlots && UnitObjects[id].InUse;
}

// The icons of this turn's attacks on the unit: from the air, gunfire, torpedo, port artillery.
void DrawAttackIcons(kit::Canvas& c, const UnitObject& u, Pass& pass) {
    const bool marks[4] = {(u.AttackMarks / 100) % 10 != 0, (u.AttackMarks / 10) % 10 != 0, u.AttackMarks % 10 != 0,
                           u.ShoreFireMark != 0};
    int n = 0;
    for (int icon = 0; icon < 4; ++icon) {
        if (!marks[icon]) continue;
        const int x = AttackIconX(std::min(n, AttackIconSlots - 1));
        pass.Cell(DamageImages, x, AttackIconY, GridZone);
        DamageImages.Draw(c, x, AttackIconY, icon);
        ++n;
    }
}

// The radar picture: the 7 x 7 grid, the squares the radar covers, the unit and its size circle.
void DrawRadarPicture(kit::Canvas& c, UnitId id, Pass& pass) {
    const UnitObject& u = UnitObjects[id];
    const UnitType& t = TypeOf(u);
    c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{kit::colors::Blue, kit::BrushStyle::Solid};
    if (pass.fixedParts)
        for (int i = -3; i <= 3; ++i)
            for (int j = -3; j <= 3; ++j) c.Rectangle(RadarSquare(i, j));
    if (!pass.unitParts) return;
    if (ShowsRadarRange(u)) {
        const RangeMask& mask = RangeMaskFor(u.RadarRange);
        c.brush.color = InSet(SonarTypes, u.TypeId) ? kit::colors::Aqua : RadarBlue;
        for (int i = -3; i <= 3; ++i)
            for (int j = -3; j <= 3; ++j)
                if (mask[i][j] == 1) c.FillRect(RadarSquareInside(i, j));
    }
    c.brush.color = SideColour(id);
    c.FillRect(RadarSquareInside(0, 0));
    // The covered squares lie inside the grid; nothing fixed is drawn after the grid.
    if (!pass.fixedParts) pass.Unit(RadarGridArea, NoZone);
    const int r = static_cast<int>(std::lround(t.SizeFactor * 10.0));
    if (r > 0) {
        c.pen.color = kit::colors::Red;
        c.brush.style = kit::BrushStyle::Clear;
        if (!pass.fixedParts)
            pass.Unit(kit::Rect{RadarCentreX - r, RadarCentreY - r, RadarCentreX + r, RadarCentreY + r}, NoZone);
        c.Ellipse(RadarCentreX - r, RadarCentreY - r, RadarCentreX + r, RadarCentreY + r);
    }
}

// The side's technology levels for the unit's type, one icon per level, in rows of five.
void DrawTechIcons(kit::Canvas& c, UnitId id, Pass& pass) {
    const UnitObject& u = UnitObjects[id];
    const int side = IsPlayerUnit(id) ? 1 : 2;
    int n = 0;
    for (int kind = 1; kind <= TechKindCount; ++kind) {
        int count = GetTechBonus(side, u.TypeId, kind);
        if (kind == TechFifth) count = std::min(count, 1);
        for (int k = 0; k < count && n < TechIconMax; ++k, ++n) {
            const int x = TechIconX + TechIconPitch * (n % TechIconsPerRow);
            const int y = TechIconY + TechIconRowPitch * (n / TechIconsPerRow);
            pass.Cell(TechIconImages, x, y, Zone(pass.afterHead).Add(PictureBox));
            TechIconImages.Draw(c, x, y, kind - 1);
        }
    }
}

// The four labels of the bar rows in the program's words.
const char* const* BarLabels() {
    static const char* const naval[] = {"FIRE", "ARMOR", "SPEED", "SONAR"};
    static const char* const space[] = {"FIRE", "SHIELD", "SPEED", "ENERGY"};
    return SpaceMode ? space : naval;
}

// Composes the unit's part of the panel in PanelCanvasBitmap: the layers the pass asks for, in
// the one order the whole part is drawn in. A pass of the unit's parts alone leaves the canvas's
// pen, brush and font as the whole part would.
void ComposeUnit(kit::Canvas& c, UnitId id, Pass& pass) {
    const UnitObject& u = UnitObjects[id];
    const UnitType& t = TypeOf(u);
    const kit::Color side = SideColour(id);
    const bool player = IsPlayerUnit(id);
    if (EditionIndex == 0 && pass.unitParts) DrawTechIcons(c, id, pass);
    c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{kit::colors::Silver, kit::BrushStyle::Solid};
    if (pass.fixedParts) c.Rectangle(PictureBox);
    if (pass.unitParts) {
        // A type with no large picture of its own (or a list not loaded) leaves the box empty.
        const int picture = UnitTypePictureIndex(u.TypeId);
        if (picture < LargeUnitImages.Count()) {
            pass.Cell(LargeUnitImages, PictureBox.left, PictureBox.top, pass.afterHead);
            LargeUnitImages.Draw(c, PictureBox.left, PictureBox.top, picture);
        }
        c.brush.color = kit::colors::Blue;
        if (!pass.fixedParts) pass.Unit(MarkerBox, pass.afterHead);
        c.Rectangle(MarkerBox);
        const kit::ImageList& markers = player ? MarkerImages : EnemyMarkerImages;
        pass.Cell(markers, MarkerBox.left + 1, MarkerBox.top + 1, pass.afterHead);
        markers.Draw(c, MarkerBox.left + 1, MarkerBox.top + 1, t.MapSpriteRow);
        const int nation = player ? PlayerNation : EnemyNation;
        if (nation >= 1) {
            pass.Cell(FlagImages, FlagX, FlagY, pass.afterHead);
            FlagImages.Draw(c, FlagX, FlagY, nation - 1);
        }
        c.brush.style = kit::BrushStyle::Clear;
        SetFont(c, "ARIAL", 9, kit::fsBold, kit::colors::Yellow);
        ShadowedText(c, pass, 2, 1, t.TypeCode.Str(), side, pass.afterHead);
        ShadowedText(c, pass, 30, 1, t.TypeName.Str(), side, pass.afterHead);
        SetFont(c, "ARIAL", 10, kit::fsBold, kit::colors::Yellow);
        ShadowedText(c, pass, 2, 17, u.Name.Str(), side, pass.afterHead);
    }
    c.brush.style = kit::BrushStyle::Clear;
    SetFont(c, "ARIAL", 9, kit::fsBold, kit::colors::Yellow);
    const char* const* labels = BarLabels();
    if (pass.fixedParts) {
        // One size for the four labels, the largest at which the widest, with its shadow, ends
        // before the number boxes.
        FitFont(c, {labels[0], labels[1], labels[2], labels[3]}, LabelLastColumn + 1 - LabelX - LabelShadow,
                PanelHeight);
        for (int row = 1; row <= 4; ++row) {
            const kit::Rect ink = InkOf(c.font, labels[row - 1]);
            ShadowedText(c, LabelX - ink.left, BarRowY(row) - 5, labels[row - 1], side);
        }
    } else {
        // As the labels leave the font.
        c.font.size = pass.labelSize;
        c.font.color = side;
    }

    for (int row = 1; row <= 4; ++row) DrawBarRow(c, id, row, 0, 9, side, pass);
    if (pass.unitParts && ShowsAttackIcons(id)) DrawAttackIcons(c, u, pass);
    DrawRadarPicture(c, id, pass);
}

kit::Canvas* PanelCanvas() {
    if (Form1 == nullptr) return nullptr;
    Form1->ISPIS.Width = PanelWidth;
    Form1->ISPIS.Height = PanelHeight;
    return &Form1->ISPIS.Canvas();
}

// Grey where the background picture does not reach (the player's is 5 rows short of the panel),
// then the picture: what a grey fill of the whole panel under it leaves, without filling what the
// picture covers at once.
void PaintBackground(kit::Canvas& c, const kit::Bitmap& background) {
    const int w = std::clamp(background.Empty() ? 0 : background.Width(), 0, PanelWidth);
    const int h = std::clamp(background.Empty() ? 0 : background.Height(), 0, PanelHeight);
    c.FillRect(kit::Rect{w, 0, PanelWidth, h});
    c.FillRect(kit::Rect{0, h, PanelWidth, PanelHeight});
    c.Draw(0, 0, background);
}

// A canvas that draws on its whole bitmap through no origin: what a kept copy may stand for.
bool Plain(const kit::Canvas& c, const kit::Bitmap& target) {
    return c.Origin() == kit::Point{0, 0} && c.Clip() == kit::Rect{0, 0, target.Width(), target.Height()};
}

// A prepared copy of one side's fixed parts, and what it was made from: it stands for them only
// while all of that is unchanged.
struct Prepared {
    kit::Bitmap picture;
    const kit::Bitmap* background = nullptr;
    std::uint64_t backgroundVersion = 0;
    kit::Color side;
    double fontScale = 0;
    std::uint16_t spaceMode = 0;
    bool antialiased = true;
    bool made = false;
    // The sonar row's words, unit parts at a fixed place, stay clear of the grid drawn after them.
    bool usable = false;
    int labelSize = 0;
    Zone afterHead;
    kit::Rect sonarArea;
    std::uint64_t generation = 0;  // a new one for every copy made

    bool MadeFrom(const kit::Bitmap& bg, kit::Color colour, bool smooth) const {
        return made && background == &bg && backgroundVersion == bg.Version() && side == colour &&
               fontScale == FontScale && spaceMode == SpaceMode && antialiased == smooth;
    }
};

bool preparedCopies = true;
Prepared prepared[2];  // the upper part's (and any id below the computer's), the computer unit's
std::uint64_t preparedGenerations = 0;
std::uint64_t preparedCompositions = 0;

// Everything the unit's parts are drawn from, besides what the prepared copy is made from (the
// side among it): two calls with equal inputs over the same copy draw the same pixels and leave
// the same canvas state, whichever unit they show.
struct UnitInputs {
    ShortString<15> name;  // first: it tells most units apart at once
    std::uint8_t fire = 0, armour = 0, speed = 0, fifth = 0, marks = 0, shore = 0, spriteRow = 0;
    bool attackIcons = false;
    ShortString<2> typeCode;
    ShortString<20> typeName;
    float sizeFactor = 0;
    bool sonar = false;
    std::uint64_t covered = 0;  // the squares the radar picture fills, one bit each
    int edition = 0, nation = 0, picture = 0;
    std::array<std::uint8_t, TechKindCount> tech{};
    std::uint64_t imageLists = 0;  // the image lists' change count
    friend bool operator==(const UnitInputs&, const UnitInputs&) = default;
};

UnitInputs InputsOf(UnitId id) {
    const UnitObject& u = UnitObjects[id];
    const UnitType& t = TypeOf(u);
    UnitInputs in;
    in.name = u.Name;
    in.fire = u.FirePoints;
    in.armour = u.Armour;
    in.speed = u.Speed;
    in.fifth = u.FifthValue;
    in.marks = u.AttackMarks;
    in.shore = u.ShoreFireMark;
    in.spriteRow = t.MapSpriteRow;
    in.attackIcons = ShowsAttackIcons(id);
    in.typeCode = t.TypeCode;
    in.typeName = t.TypeName;
    in.sizeFactor = t.SizeFactor;
    in.sonar = InSet(SonarTypes, u.TypeId);
    if (ShowsRadarRange(u)) {
        const RangeMask& mask = RangeMaskFor(u.RadarRange);
        for (int i = -3; i <= 3; ++i)
            for (int j = -3; j <= 3; ++j)
                if (mask[i][j] == 1) in.covered |= std::uint64_t{1} << ((i + 3) * 7 + (j + 3));
    }
    in.edition = EditionIndex;
    in.nation = IsPlayerUnit(id) ? PlayerNation : EnemyNation;
    in.picture = UnitTypePictureIndex(u.TypeId);
    const int side = IsPlayerUnit(id) ? 1 : 2;
    for (int kind = 1; kind <= TechKindCount; ++kind)
        in.tech[static_cast<std::size_t>(kind - 1)] = GetTechBonus(side, u.TypeId, kind);
    in.imageLists = kit::ImageList::Changes();
    return in;
}

// What PanelCanvasBitmap and the panel hold since the last composition over a prepared copy:
// that copy with the unit's parts over `drawn`, the panel showing the bitmap from row `top` down.
// A version that no longer matches means someone else drew there since.
struct Held {
    std::uint64_t generation = 0;  // 0: nothing known
    std::uint64_t bitmapVersion = 0;
    kit::Rect drawn;
    std::uint64_t panelVersion = 0;
    int top = 0, rows = 0;
    // What the unit's parts were drawn from, and the pen, brush and font they left.
    UnitInputs inputs;
    kit::Pen pen;
    kit::Brush brush;
    kit::Font font;
};
Held held;

// Compositions of units' parts kept for a unit shown again from the same inputs over the same
// prepared copy, as the soak player's turns show a fleet's ships one after another: the pixels
// the parts left within `drawn` and the canvas state they left. The least recently used gives
// way; each holds at most one panel's pixels (232 KB), about half of that as a rule.
struct Kept {
    std::uint64_t generation = 0;  // the prepared copy's; 0: empty
    UnitInputs inputs;
    kit::Rect drawn;     // as the composition noted it, maybe reaching past the bitmap
    kit::Bitmap pixels;  // the bitmap's pixels within `drawn`, its top-left at (0, 0)
    kit::Pen pen;
    kit::Brush brush;
    kit::Font font;
    std::uint64_t used = 0;
};
constexpr std::size_t KeptCompositions = 32;
std::array<Kept, KeptCompositions> kept;
std::uint64_t keptUses = 0;
std::uint64_t keptShown = 0;

Kept* FindKept(std::uint64_t generation, const UnitInputs& inputs) {
    for (Kept& k : kept)
        if (k.generation == generation && k.inputs == inputs) {
            k.used = ++keptUses;
            return &k;
        }
    return nullptr;
}

// Keeps what the composition just drawn on c left within `drawn`, in place of the least
// recently used.
void Keep(const kit::Canvas& c, const kit::Bitmap& bitmap, std::uint64_t generation, const UnitInputs& inputs,
          const kit::Rect& drawn) {
    Kept& k = *std::min_element(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
    const kit::Rect area = drawn.Intersect(kit::Rect{0, 0, bitmap.Width(), bitmap.Height()});
    k.generation = generation;
    k.inputs = inputs;
    k.drawn = drawn;
    if (k.pixels.Width() != area.Width() || k.pixels.Height() != area.Height())
        k.pixels = kit::Bitmap(area.Width(), area.Height());
    k.pixels.GetCanvas().CopyRect(kit::Rect{0, 0, area.Width(), area.Height()}, bitmap, area);
    k.pen = c.pen;
    k.brush = c.brush;
    k.font = c.font;
    k.used = ++keptUses;
}

void ForgetKept() {
    for (Kept& k : kept) k = Kept{};
}

// Copies the part of `old` outside `keep` from the prepared picture: what the last composition
// left there goes back to the fixed parts, while `keep` is about to be covered whole.
void RestoreOutside(kit::Canvas& c, const kit::Bitmap& picture, const kit::Rect& old, const kit::Rect& keep) {
    const kit::Rect k = keep.Intersect(old);
    if (k.Empty()) {
        c.CopyRect(old, picture, old);
        return;
    }
    const kit::Rect bands[4] = {
        kit::Rect{old.left, old.top, old.right, k.top}, kit::Rect{old.left, k.bottom, old.right, old.bottom},
        kit::Rect{old.left, k.top, k.left, k.bottom}, kit::Rect{k.right, k.top, old.right, k.bottom}};
    for (const kit::Rect& b : bands)
        if (!b.Empty()) c.CopyRect(b, picture, b);
}

void Prepare(Prepared& p, const kit::Bitmap& background, UnitId id, bool antialiased) {
    p.picture = kit::Bitmap(PanelWidth, PanelHeight);
    kit::Canvas& c = p.picture.GetCanvas();
    c.font.antialiased = antialiased;
    c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{kit::colors::Gray, kit::BrushStyle::Solid};
    PaintBackground(c, background);
    Pass fixed;
    fixed.unitParts = false;
    ComposeUnit(c, id, fixed);
    p.labelSize = c.font.size;
    // Where the labels' ink lies, shadows included, then the blocks and the grid after them.
    const kit::Color side = SideColour(id);
    kit::Rect labels;
    const char* const* words = BarLabels();
    for (int row = 1; row <= 4; ++row) {
        const kit::Rect ink = InkOf(c.font, words[row - 1]);
        const kit::Rect truth = TrueInkOf(c.font, words[row - 1]).Offset(LabelX - ink.left, BarRowY(row) - 5);
        labels = Join(labels, Join(truth, truth.Offset(LabelShadow, LabelShadow)));
    }
    p.afterHead = Zone{}.Add(labels).Add(RadarGridArea);
    for (int row = 1; row <= BlockRows(); ++row) p.afterHead.Add(SilverRowArea(row));
    // The widest word the sonar row shows, in its solid box, against the grid drawn after it.
    kit::Font sonar = c.font;
    sonar.name = "ARIAL";
    sonar.size = Scaled(8);
    sonar.style = kit::fsBold;
    const int wordTop = BarRowY(4) - 5;
    p.sonarArea = kit::Rect{};
    for (const char* word : {" Yes ", " No "}) {
        // A solid brush fills the text's cell first.
        const kit::Rect cell{BarNumberX, wordTop, BarNumberX + kit::fonts::TextWidth(sonar, word),
                             wordTop + kit::fonts::TextHeight(sonar)};
        p.sonarArea = Join(p.sonarArea, Join(cell, TrueInkOf(sonar, word).Offset(BarNumberX, wordTop)));
    }
    p.usable = SpaceMode || !Meets(p.sonarArea, RadarGridArea);
    p.background = &background;
    p.backgroundVersion = background.Version();
    p.side = side;
    p.fontScale = FontScale;
    p.spaceMode = SpaceMode;
    p.antialiased = antialiased;
    p.made = true;
    p.generation = ++preparedGenerations;
}

// Composes the unit's part in PanelCanvasBitmap over the prepared copy of its fixed parts and
// shows it on the panel from row `top`, copying only what changed where both still hold what
// the last such composition left. False, with nothing shown, when the copy cannot stand in for
// the fixed parts (then the whole part must be composed).
bool ComposeOverPrepared(kit::Canvas& c, kit::Canvas& panel, UnitId id, int top, const kit::Bitmap& background,
                         int panelRows) {
    kit::Bitmap& bitmap = PanelCanvasBitmap;
    if (!preparedCopies || bitmap.Width() != PanelWidth || bitmap.Height() != PanelHeight || !Plain(c, bitmap))
        return false;
    Prepared& p = prepared[id > EnemyIdBase ? 1 : 0];
    const kit::Color side = SideColour(id);
    if (!p.MadeFrom(background, side, c.font.antialiased)) Prepare(p, background, id, c.font.antialiased);
    if (!p.usable) return false;
    const bool same = held.generation == p.generation && held.bitmapVersion == bitmap.Version();
    kit::Bitmap& surface = Form1->ISPIS.Surface();
    // Rows of the bitmap that land on the panel.
    const kit::Rect shown{0, 0, PanelWidth, std::min(PanelHeight, panelRows)};
    const bool panelSame = same && held.top == top && held.rows == shown.bottom &&
                           held.panelVersion == surface.Version() && Plain(panel, surface);
    UnitInputs inputs = InputsOf(id);
    // The same unit drawn from the same inputs where both still show it: nothing changes but the
    // canvas state the composition leaves.
    if (panelSame && held.inputs == inputs) {
        c.pen = held.pen;
        c.brush = held.brush;
        c.font = held.font;
        ++preparedCompositions;
        return true;
    }
    // A unit shown before from the same inputs over this copy: its kept pixels stand for its
    // parts.
    const Kept* known = FindKept(p.generation, inputs);
    const kit::Rect keptArea =
        known != nullptr ? known->drawn.Intersect(kit::Rect{0, 0, PanelWidth, PanelHeight}) : kit::Rect{};
    if (same) {
        RestoreOutside(c, p.picture, held.drawn, keptArea);
    } else {
        c.Draw(0, 0, p.picture);
    }
    Pass pass;
    if (known != nullptr) {
        c.Draw(keptArea.left, keptArea.top, known->pixels);
        ++keptShown;
        pass.drawn = known->drawn;
        c.pen = known->pen;
        c.brush = known->brush;
        c.font = known->font;
    } else {
        pass.fixedParts = false;
        pass.afterHead = p.afterHead;
        pass.labelSize = p.labelSize;
        pass.sonarArea = p.sonarArea;
        ComposeUnit(c, id, pass);
        if (pass.clash) {
            held = Held{};
            return false;
        }
        Keep(c, bitmap, p.generation, inputs, pass.drawn);
    }
    if (panelSame) {
        const kit::Rect changed = Join(held.drawn, pass.drawn).Intersect(shown);
        panel.CopyRect(changed.Offset(0, top), bitmap, changed);
    } else {
        panel.CopyRect(shown.Offset(0, top), bitmap, shown);
    }
    held.generation = p.generation;
    held.bitmapVersion = bitmap.Version();
    held.drawn = pass.drawn;
    held.panelVersion = surface.Version();
    held.top = top;
    held.rows = shown.bottom;
    held.inputs = std::move(inputs);
    held.pen = c.pen;
    held.brush = c.brush;
    held.font = c.font;
    ++preparedCompositions;
    return true;
}

}  // namespace

void SetUnitPanelPreparedCopies(bool use) {
    preparedCopies = use;
    held = Held{};
    for (Prepared& p : prepared) p = Prepared{};
    ForgetKept();
}

std::uint64_t UnitPanelPreparedCompositions() { return preparedCompositions; }

std::uint64_t UnitPanelKeptCompositionsShown() { return keptShown; }

void DrawUnitInfoPanel(UnitId id, std::uint8_t mode) {
    kit::Canvas* panel = PanelCanvas();
    if (panel == nullptr) return;
    if (PanelCanvasBitmap.Empty()) PanelCanvasBitmap = kit::Bitmap(PanelWidth, PanelHeight);
    kit::Canvas& c = PanelCanvasBitmap.GetCanvas();
    const bool enemy = id > EnemyIdBase;
    const int top = enemy ? EnemyPartTop : 0;
    c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{kit::colors::Gray, kit::BrushStyle::Solid};
    const kit::Bitmap& background = id < EnemyIdBase ? PanelMaskBitmap : PanelEnemyMaskBitmap;
    const bool unit = mode != 0 && id != 0 && IsUnitId(id);
    // The upper part's canvas covers the lower part too: the computer unit under the mouse is
    // drawn there again, or a repaint would lose it until the mouse moved to another unit. That
    // redraw covers the whole lower part of the panel, so the upper part's own rows there need
    // not be shown first.
    const bool hover = unit && !enemy && HoverUnit > EnemyIdBase && IsUnitId(HoverUnit) && UnitObjects[HoverUnit].InUse;
    const int panelRows = hover ? EnemyPartTop : PanelHeight - top;
    if (unit && ComposeOverPrepared(c, *panel, id, top, background, panelRows)) {
        if (hover) DrawUnitInfoPanel(HoverUnit, 1);
        return;
    }
    held = Held{};
    c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{kit::colors::Gray, kit::BrushStyle::Solid};
    PaintBackground(c, background);

    if (mode == 0) {
        if (enemy)
            panel->Draw(0, EnemyPartTop, PanelEnemyMaskBitmap);
        else
            panel->Draw(0, 0, PanelMaskBitmap);
        if (GroupMode != 0 && enemy && OrderMode != 2) DrawGroupList();
        return;
    }
    // No unit, or an id that names none: the background alone.
    if (!unit) {
        panel->Draw(0, 0, PanelMaskBitmap);
        return;
    }
    Pass whole;
    ComposeUnit(c, id, whole);
    panel->Draw(0, top, PanelCanvasBitmap);
    if (hover) DrawUnitInfoPanel(HoverUnit, 1);
}

void DrawStatusPanel(UnitId id, std::uint8_t bar) {
    if (!IsUnitId(id) || bar < 1 || bar > 4) return;
    kit::Canvas* panel = PanelCanvas();
    if (panel == nullptr) return;
    const bool enemy = id > EnemyIdBase;
    // The row's number box and blocks get their background back first, so a value that fell
    // leaves none of the old digits or blocks behind.
    const kit::Bitmap& background = enemy ? PanelEnemyMaskBitmap : PanelMaskBitmap;
    const kit::Rect band = BarRowBand(bar);
    const int backgroundTop = enemy ? EnemyPartTop : 0;
    kit::Rect onPanel = band;
    onPanel.top += backgroundTop;
    onPanel.bottom += backgroundTop;
    if (!background.Empty()) {
        panel->CopyRect(onPanel, background, band);
    } else {
        panel->brush = kit::Brush{kit::colors::Gray, kit::BrushStyle::Solid};
        panel->FillRect(onPanel);
    }
    DrawBarRow(*panel, id, bar, enemy ? EnemyStatusTop : 0, 10, kit::colors::Yellow);
}

namespace {

// The list's background: the well of the player's panel picture over the whole list, or the
// picture itself when it has no well, or plain grey before it is loaded.
void DrawGroupBackground(kit::Canvas& c) {
    if (PanelMaskBitmap.Empty()) {
        c.brush = kit::Brush{kit::colors::Gray, kit::BrushStyle::Solid};
        c.FillRect(kit::Rect{0, 0, PanelWidth, PanelHeight});
        return;
    }
    c.Draw(0, 0, PanelMaskBitmap);
    if (PanelMaskBitmap.Width() >= GroupWell.right && PanelMaskBitmap.Height() >= GroupWell.bottom)
        c.CopyRect(GroupListArea, PanelMaskBitmap, GroupWell);
}

// The rule colour: the well's middle, darkened.
kit::Color GroupRuleColour() {
    kit::Color well = kit::colors::Gray;
    if (PanelMaskBitmap.Width() >= GroupWell.right && PanelMaskBitmap.Height() >= GroupWell.bottom)
        well = PanelMaskBitmap.GetPixel((GroupWell.left + GroupWell.right) / 2, (GroupWell.top + GroupWell.bottom) / 2);
    auto dark = [](std::uint8_t v) { return static_cast<std::uint8_t>(v * 6 / 10); };
    return kit::Color{dark(well.r), dark(well.g), dark(well.b)};
}

// A member's heading-4 picture, one cell or (type 50 and up) two, at the common scale.
void DrawGroupPicture(kit::Canvas& c, const UnitObject& u, int rowTop) {
    const int ts = TileSize;
    if (ts <= 0) return;
    const int cells = u.TypeId >= 50 ? 2 : 1;
    kit::Bitmap picture(cells * ts, ts, kit::colors::White);
    PlayerUnitImages.Draw(picture, 0, 0, u.PictureRow * 8 + 4);
    if (cells == 2) PlayerUnitImages.Draw(picture, ts, 0, (u.PictureRow + 1) * 8 + 4);
    const int room = PanelWidth - GroupPictureMargin - GroupPictureX;
    const int full = 2 * ts;  // a two-cell ship's length sets the scale
    const int scaledTile = full <= room ? ts : (ts * room + full / 2) / full;
    const int w = cells * scaledTile, h = scaledTile;
    const int top = rowTop + GroupRowMiddle - h / 2;
    c.StretchDraw(kit::Rect{GroupPictureX, top, GroupPictureX + w, top + h}, picture, kit::colors::White);
}

}  // namespace

void DrawGroupList() {
    kit::Canvas* panel = PanelCanvas();
    if (panel == nullptr) return;
    kit::Canvas& c = *panel;
    DrawGroupBackground(c);
    std::vector<UnitId> members;
    for (int i = 1; i <= std::min<int>(GroupList.Count, 49) && static_cast<int>(members.size()) < GroupListRows; ++i) {
        const UnitId id = GroupList.Members[i];
        if (IsUnitId(id) && UnitObjects[id].InUse) members.push_back(id);
    }
    const kit::Color rule = GroupRuleColour();
    c.brush = kit::Brush{rule, kit::BrushStyle::Solid};
    for (std::size_t row = 0; row + 1 < members.size(); ++row) {
        const int y = GroupRowPitch * static_cast<int>(row) + GroupRuleOffset;
        c.FillRect(kit::Rect{GroupListArea.left, y, GroupListArea.right, y + 1});
    }
    c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
    int row = 0;
    for (const UnitId id : members) {
        const UnitObject& u = UnitObjects[id];
        const int t = GroupRowPitch * row++;
        SetFont(c, SpaceMode ? "ARIEL" : "arial", 9, kit::fsNone, kit::colors::Black);
        c.brush = kit::Brush{kit::colors::Yellow, kit::BrushStyle::Solid};
        c.TextOut(2, t + 6, TypeOf(u).TypeCode.Str());
        c.brush.style = kit::BrushStyle::Clear;
        ShadowedText(c, 22, t + 6, u.Name.Str(), kit::colors::Navy);
        DrawGroupPicture(c, u, t);
        auto miniBar = [&](int x0, int points, kit::Color colour) {
            c.brush = kit::Brush{colour, kit::BrushStyle::Solid};
            for (int p = 0; p < points; ++p) c.FillRect(kit::Rect{x0 + 5 * p, t + 22, x0 + 5 * p + 3, t + 25});
        };
        miniBar(GroupFireX, u.FirePoints, kit::colors::Red);
        miniBar(GroupArmourX, u.Armour, kit::colors::Black);
        miniBar(GroupSpeedX, u.Speed, kit::colors::Blue);
    }
}
