#include "battle/view/unit_panel.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "battle/view/game_screen.h"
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
    kit::Rect ink{scratch.Width(), scratch.Height(), 0, 0};
    for (int y = 0; y < scratch.Height(); ++y)
        for (int x = 0; x < scratch.Width(); ++x)
            if (scratch.GetPixel(x, y) != kit::colors::White) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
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

// Text in yellow one pixel below and right of the same text in the side colour: a shadowed label.
void ShadowedText(kit::Canvas& c, int x, int y, const std::string& text, kit::Color side) {
    c.font.color = kit::colors::Yellow;
    c.TextOut(x + 1, y + 1, text);
    c.font.color = side;
    c.TextOut(x, y, text);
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
void DrawBarRow(kit::Canvas& c, UnitId id, int row, int top, int numberSize, kit::Color numberColour) {
    const UnitObject& u = UnitObjects[id];
    const kit::Color side = SideColour(id);
    const int y = BarRowY(row) + top;
    c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{kit::colors::Silver, kit::BrushStyle::Solid};
    if (row == 4 && !SpaceMode) {
        const bool sonar = InSet(SonarTypes, u.TypeId);
        SetFont(c, "ARIAL", 8, kit::fsBold, kit::colors::Yellow);
        c.pen.color = kit::colors::Red;
        c.brush.color = side;
        c.TextOut(BarNumberX, y - 5, sonar ? " Yes " : " No ");
        return;
    }
    // Each block is drawn in one colour, outline and all, so the shadow shows beside it.
    auto block = [&c](kit::Color colour, int x1, int y1, int x2, int y2) {
        c.pen.color = c.brush.color = colour;
        c.Rectangle(x1, y1, x2, y2);
    };
    for (int j = 1; j <= BarBlocks; ++j) block(kit::colors::Silver, BarBlockX(j), y - 3, BarBlockX(j) + 6, y + 8);
    const int v = BarValue(u, row);
    for (int i = 1; i <= v; ++i) {
        block(kit::colors::Yellow, BarBlockX(i), y - 1, BarBlockX(i) + 7, y + 9);
        block(BarColour(row), BarBlockX(i), y - 3, BarBlockX(i) + 6, y + 8);
    }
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
    c.TextOut(room.left + (room.Width() - ink.Width()) / 2 - ink.left,
              room.top + (room.Height() - ink.Height()) / 2 - ink.top, number);
}

// The icons of this turn's attacks on the unit: from the air, gunfire, torpedo, port artillery.
void DrawAttackIcons(kit::Canvas& c, const UnitObject& u) {
    const bool marks[4] = {(u.AttackMarks / 100) % 10 != 0, (u.AttackMarks / 10) % 10 != 0, u.AttackMarks % 10 != 0,
                           u.ShoreFireMark != 0};
    int n = 0;
    for (int icon = 0; icon < 4; ++icon) {
        if (!marks[icon]) continue;
        DamageImages.Draw(c, AttackIconX(std::min(n, AttackIconSlots - 1)), AttackIconY, icon);
        ++n;
    }
}

// The radar picture: the 7 x 7 grid, the squares the radar covers, the unit and its size circle.
void DrawRadarPicture(kit::Canvas& c, UnitId id) {
    const UnitObject& u = UnitObjects[id];
    const UnitType& t = TypeOf(u);
    c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{kit::colors::Blue, kit::BrushStyle::Solid};
    for (int i = -3; i <= 3; ++i)
        for (int j = -3; j <= 3; ++j) c.Rectangle(RadarSquare(i, j));
    // Transports and auxiliaries carry no radar worth showing.
    const bool transport = u.TypeId >= 1 && IsTransportType(u.TypeId);
    const bool auxiliary = IsAuxiliaryType(u.TypeId);
    if (!transport && !auxiliary) {
        const RangeMask& mask = RangeMaskFor(u.RadarRange);
        c.brush.color = InSet(SonarTypes, u.TypeId) ? kit::colors::Aqua : RadarBlue;
        for (int i = -3; i <= 3; ++i)
            for (int j = -3; j <= 3; ++j)
                if (mask[i][j] == 1) c.FillRect(RadarSquareInside(i, j));
    }
    c.brush.color = SideColour(id);
    c.FillRect(RadarSquareInside(0, 0));
    const int r = static_cast<int>(std::lround(t.SizeFactor * 10.0));
    if (r > 0) {
        c.pen.color = kit::colors::Red;
        c.brush.style = kit::BrushStyle::Clear;
        c.Ellipse(RadarCentreX - r, RadarCentreY - r, RadarCentreX + r, RadarCentreY + r);
    }
}

// The side's technology levels for the unit's type, one icon per level, in rows of five.
void DrawTechIcons(kit::Canvas& c, UnitId id) {
    const UnitObject& u = UnitObjects[id];
    const int side = IsPlayerUnit(id) ? 1 : 2;
    int n = 0;
    for (int kind = 1; kind <= TechKindCount; ++kind) {
        int count = GetTechBonus(side, u.TypeId, kind);
        if (kind == TechFifth) count = std::min(count, 1);
        for (int k = 0; k < count && n < TechIconMax; ++k, ++n)
            TechIconImages.Draw(c, TechIconX + TechIconPitch * (n % TechIconsPerRow),
                                TechIconY + TechIconRowPitch * (n / TechIconsPerRow), kind - 1);
    }
}

// Composes the unit's part of the panel in PanelCanvasBitmap.
void ComposeUnit(kit::Canvas& c, UnitId id) {
    const UnitObject& u = UnitObjects[id];
    const UnitType& t = TypeOf(u);
    const kit::Color side = SideColour(id);
    const bool player = IsPlayerUnit(id);
    if (EditionIndex == 0) DrawTechIcons(c, id);
    c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{kit::colors::Silver, kit::BrushStyle::Solid};
    c.Rectangle(PictureBox);
    // A type with no large picture of its own (or a list not loaded) leaves the box empty.
    const int picture = UnitTypePictureIndex(u.TypeId);
    if (picture < LargeUnitImages.Count()) LargeUnitImages.Draw(c, PictureBox.left, PictureBox.top, picture);
    c.brush.color = kit::colors::Blue;
    c.Rectangle(MarkerBox);
    (player ? MarkerImages : EnemyMarkerImages).Draw(c, MarkerBox.left + 1, MarkerBox.top + 1, t.MapSpriteRow);
    const int nation = player ? PlayerNation : EnemyNation;
    if (nation >= 1) FlagImages.Draw(c, FlagX, FlagY, nation - 1);

    c.brush.style = kit::BrushStyle::Clear;
    SetFont(c, "ARIAL", 9, kit::fsBold, kit::colors::Yellow);
    ShadowedText(c, 2, 1, t.TypeCode.Str(), side);
    ShadowedText(c, 30, 1, t.TypeName.Str(), side);
    SetFont(c, "ARIAL", 10, kit::fsBold, kit::colors::Yellow);
    ShadowedText(c, 2, 17, u.Name.Str(), side);
    SetFont(c, "ARIAL", 9, kit::fsBold, kit::colors::Yellow);
    static const char* const naval[] = {"FIRE", "ARMOR", "SPEED", "SONAR"};
    static const char* const space[] = {"FIRE", "SHIELD", "SPEED", "ENERGY"};
    const char* const* labels = SpaceMode ? space : naval;
    // One size for the four labels, the largest at which the widest, with its shadow, ends
    // before the number boxes.
    FitFont(c, {labels[0], labels[1], labels[2], labels[3]}, LabelLastColumn + 1 - LabelX - LabelShadow, PanelHeight);
    for (int row = 1; row <= 4; ++row) {
        const kit::Rect ink = InkOf(c.font, labels[row - 1]);
        ShadowedText(c, LabelX - ink.left, BarRowY(row) - 5, labels[row - 1], side);
    }

    for (int row = 1; row <= 4; ++row) DrawBarRow(c, id, row, 0, 9, side);
    const int slot = id - PlayerIdBase;
    if (id > PlayerIdBase && slot <= PlayerSlots && u.InUse) DrawAttackIcons(c, u);
    DrawRadarPicture(c, id);
}

kit::Canvas* PanelCanvas() {
    if (Form1 == nullptr) return nullptr;
    Form1->ISPIS.Width = PanelWidth;
    Form1->ISPIS.Height = PanelHeight;
    return &Form1->ISPIS.Canvas();
}

}  // namespace

void DrawUnitInfoPanel(UnitId id, std::uint8_t mode) {
    kit::Canvas* panel = PanelCanvas();
    if (panel == nullptr) return;
    if (PanelCanvasBitmap.Empty()) PanelCanvasBitmap = kit::Bitmap(PanelWidth, PanelHeight);
    kit::Canvas& c = PanelCanvasBitmap.GetCanvas();
    const bool enemy = id > EnemyIdBase;
    const int top = enemy ? EnemyPartTop : 0;
    c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{kit::colors::Gray, kit::BrushStyle::Solid};
    c.FillRect(kit::Rect{0, 0, PanelWidth, PanelHeight});
    const kit::Bitmap& background = id < EnemyIdBase ? PanelMaskBitmap : PanelEnemyMaskBitmap;
    c.Draw(0, 0, background);

    if (mode == 0) {
        if (enemy)
            panel->Draw(0, EnemyPartTop, PanelEnemyMaskBitmap);
        else
            panel->Draw(0, 0, PanelMaskBitmap);
        if (GroupMode != 0 && enemy && OrderMode != 2) DrawGroupList();
        return;
    }
    // No unit, or an id that names none: the background alone.
    if (id == 0 || !IsUnitId(id)) {
        panel->Draw(0, 0, PanelMaskBitmap);
        return;
    }
    ComposeUnit(c, id);
    panel->Draw(0, top, PanelCanvasBitmap);
    // The upper part's canvas covers the lower part too: the computer unit under the mouse is
    // drawn there again, or a repaint would lose it until the mouse moved to another unit.
    if (!enemy && HoverUnit > EnemyIdBase && IsUnitId(HoverUnit) && UnitObjects[HoverUnit].InUse)
        DrawUnitInfoPanel(HoverUnit, 1);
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
