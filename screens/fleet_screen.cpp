#include "screens/fleet_screen.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "platform/bitmap.h"
#include "platform/file_error.h"
#include "platform/image_list.h"
#include "platform/picture.h"
#include "screens/screen_pictures.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/losses.h"
#include "state/ship_geometry.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

namespace {

// The OK button's reds for the light and the dark ground.
constexpr kit::Color InkRed{150, 12, 8};
constexpr kit::Color LightRed{255, 120, 100};

constexpr SoundCode ClickSound = 253;

constexpr int Cell = 42;         // a unit picture on the order of battle
constexpr int TwoCellRowH = 84;  // a row of boxes 1..3, whose ships take two cells
constexpr int BoxSlots = 15;     // boxes 1..6
constexpr int StripSlots = 8;    // boxes 7 and 8
constexpr int PerRow = 5;        // boxes 1..6
constexpr int FleetHeading = 6;  // the picture column every unit is shown in
constexpr int LossSquare = 21;   // a picture on the loss page
constexpr int LossTop = 310;     // the loss grid's first row
constexpr int LossRowH = 22;
constexpr int LossTextW = 100;  // the black column of counts left of a side's pictures
constexpr int LossCodeW = 25;
constexpr int PlayerSideX = 2, ComputerSideX = 400;

int Scaled(int points) { return std::max(1, static_cast<int>(std::lround(points * FontScale))); }

const kit::ImageList& FleetImages() { return TileSize == SmallTileSize ? PlayerUnitImages : UnitIconImages; }

// The category captions and where they stand relative to their box (the last two absolute).
struct BoxLook {
    int x, y;
    const char* caption;
    const char* spaceCaption;
    int captionDx;
};
constexpr BoxLook Boxes[FleetBoxCount] = {
    {41, 70, "CARRIERS", "MOTHERSHIPS", 78},
    {294, 70, "BATTLESHIPS", "BATTLESHIPS", 64},
    {547, 70, "CRUISERS", "CRUISERS", 80},
    {41, 376, "DESTROYERS", "DESTROYERS", 68},
    {294, 376, "FREGATES/CORVETES/BOATS", "FREGATES/GUNBOATS", 14},
    {547, 376, "SUBMARINES", "STEALTH SHIPS", 67},
    {41, 547, "AIR FORCE", "FIGHTERS/BOMBERS/INTERCEPTORS", 0},
    {420, 547, "TRANSPORTERS", "WARSTARS", 0},
};
constexpr kit::Point StripCaptions[2] = {{174, 517}, {532, 517}};

int SlotsOf(int box) { return box <= 6 ? BoxSlots : StripSlots; }
int RowHeightOf(int box) { return box <= 3 ? TwoCellRowH : Cell; }

// The naval class codes of the loss grid and the unit types counted under each.
struct LossCode {
    const char* code;
    int types[2];  // 0 where there is no second type
};
constexpr LossCode NoCode{nullptr, {0, 0}};
constexpr LossCode NavalLossGrid[LossRows][LossColumns] = {
    {{"AF", {78, 0}}, {"AH", {76, 0}}, {"AC", {73, 0}}, {"AV", {74, 0}}},
    {{"AL", {70, 0}}, {"AA", {72, 0}}, {"AE", {71, 0}}, NoCode},
    {{"BH", {66, 0}}, {"BB", {63, 0}}, {"BC", {60, 0}}, {"BF", {68, 0}}},
    {NoCode, NoCode, NoCode, NoCode},
    {{"CH", {56, 0}}, {"CR", {53, 0}}, {"CL", {50, 0}}, {"CF", {58, 0}}},
    {{"CA", {52, 0}}, {"CE", {51, 0}}, {"CS", {54, 0}}, NoCode},
    {{"DH", {46, 0}}, {"DE", {43, 0}}, {"DL", {40, 0}}, {"DF", {48, 0}}},
    {{"FR", {30, 0}}, {"CO", {20, 0}}, {"PB", {23, 0}}, {"TB", {26, 0}}},
    {{"SF", {18, 0}}, {"SH", {16, 0}}, {"SU", {13, 0}}, {"SL", {10, 0}}},
    {{"BS", {88, 0}}, {"BO", {86, 0}}, {"NV", {83, 0}}, {"NL", {84, 0}}},
    {{"NA", {82, 0}}, {"FT", {80, 0}}, {"FL", {81, 0}}, {"BH", {87, 0}}},
    {{"TH", {6, 96}}, {"TR", {3, 93}}, {"TL", {2, 90}}, NoCode},
};

// The space program's class codes, four to a row; a loss counts under its type's own code.
constexpr const char* SpaceLossCodes[] = {"wG", "wP", "wA", "ws", "MG", "MS", "MP", "MM", "MA", "ML", "BG",
                                          "BS", "BP", "Bb", "CG", "CS", "CP", "Cr", "CA", "CL", "DS", "DP",
                                          "De", "DR", "DL", "SS", "SP", "SU", "SL", "FP", "Fr", "FL", "GP",
                                          "Gb", "GL", "Bo", "IP", "In", "IA", "Ft", "TT", "Tp", "TR", "TL"};
constexpr int SpaceLossCodeCount = sizeof(SpaceLossCodes) / sizeof(SpaceLossCodes[0]);

const char* LossCodeAt(int row, int column) {
    if (SpaceMode) {
        const int k = (row - 1) * LossColumns + (column - 1);
        return k < SpaceLossCodeCount ? SpaceLossCodes[k] : nullptr;
    }
    return NavalLossGrid[row - 1][column - 1].code;
}

// The rows that open a group of the loss grid, marked by a red line above them.
constexpr int LossGroupRows[] = {1, 3, 5, 7, 8, 9, 10, 12};

void BoldText(kit::Canvas& c, const char* family, int points) {
    c.font.name = family;
    c.font.size = Scaled(points);
    c.font.style = kit::fsBold;
}

// A text in yellow one pixel right and down under the same text in black.
void ShadowedText(kit::Canvas& c, int x, int y, const std::string& text) {
    c.brush.style = kit::BrushStyle::Clear;
    c.font.color = kit::colors::Yellow;
    c.TextOut(x + 1, y + 1, text);
    c.font.color = kit::colors::Black;
    c.TextOut(x, y, text);
}

void Line(kit::Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void DrawFleetFrames(kit::Canvas& c) {
    c.pen.color = kit::colors::Navy;
    c.pen.width = 1;
    Line(c, 399, 25, 399, 530);
    for (const int y : {55, 361}) {
        Line(c, 146, y, 652, y);
        Line(c, 146, y, 146, y + 14);
        Line(c, 652, y, 652, y + 14);
    }
    Line(c, 146, 532, 652, 532);
    BoldText(c, "Arial", 9);
    c.font.color = kit::colors::Yellow;
    c.brush.style = kit::BrushStyle::Solid;
    c.brush.color = kit::colors::Navy;
    for (int b = 1; b <= FleetBoxCount; ++b) {
        const BoxLook& look = Boxes[b - 1];
        const char* caption = SpaceMode ? look.spaceCaption : look.caption;
        if (b <= 6)
            c.TextOut(look.x + look.captionDx, look.y - 30, caption);
        else
            c.TextOut(StripCaptions[b - 7].x, StripCaptions[b - 7].y, caption);
    }
}

void DrawEmptySlots(kit::Canvas& c) {
    c.brush.style = kit::BrushStyle::Solid;
    for (int b = 1; b <= FleetBoxCount; ++b) {
        const int perRow = b <= 6 ? PerRow : BoxSlots;
        const int bottom = b <= 3 ? 81 : 39;
        c.brush.color = b == 6 ? kit::colors::Aqua : kit::colors::Blue;
        for (int k = 0; k < SlotsOf(b); ++k) {
            const int x = FleetBoxes[b].x + (k % perRow) * Cell, y = FleetBoxes[b].y + (k / perRow) * RowHeightOf(b);
            c.FillRect({x + 5, y + 3, x + 37, y + bottom});
        }
    }
}

void DrawFleetUnits(kit::Canvas& c) {
    if (PlayerNation >= 1) FlagImages.Draw(c, 372, 5, PlayerNation - 1);
    for (int b = 1; b <= FleetBoxCount; ++b) FleetBoxes[b].count = 0;
    const kit::Point flag = TypeSpriteOffset(43, FleetHeading);
    const kit::ImageList& images = FleetImages();
    for (int slot = 1; slot <= PlayerUnitCount && slot <= SideSlots; ++slot) {
        const UnitObject& u = UnitObjects[PlayerIdBase + slot];
        if (!u.InUse || IsPortInstallationType(u.TypeId)) continue;
        const int b = FleetBoxOfType(u.TypeId);
        if (b == 0 || FleetBoxes[b].count >= SlotsOf(b)) continue;
        const int perRow = b <= 6 ? PerRow : StripSlots;
        const int n = FleetBoxes[b].count++;
        const int x = FleetBoxes[b].x + (n % perRow) * Cell, y = FleetBoxes[b].y + (n / perRow) * RowHeightOf(b);
        images.Draw(c, x, y, u.PictureRow * 8 + FleetHeading);
        if (b <= 3) images.Draw(c, x, y + Cell, (u.PictureRow + 1) * 8 + FleetHeading);
        MarkerImages2.Draw(c, x + 27, y + 3, UnitTypes[u.TypeId].MapSpriteRow);
        if (PlayerNation >= 1) TinyFlagImages.Draw(c, x + 27 + flag.x, y + 3 + flag.y, PlayerNation - 1);
    }
}

// One picture of the loss page: the type's picture over blue, shrunk into a square.
void DrawLossPicture(kit::Canvas& c, int x, int y, int index) {
    kit::Bitmap work(Cell, Cell);
    kit::Canvas& w = work.GetCanvas();
    w.brush.style = kit::BrushStyle::Solid;
    w.brush.color = kit::colors::Blue;
    w.FillRect({0, 0, Cell, Cell});
    FleetImages().Draw(work, 0, 0, index);
    c.StretchDraw({x, y, x + LossSquare, y + LossSquare}, work);
}

}  // namespace

int FleetBoxOfType(int type) {
    if (SpaceMode) {
        // The space categories follow the same type ranges; warstars take the last box.
        if (IsWarstarType(type)) return 8;
    }
    if (IsCarrierType(type)) return 1;
    if (IsBattleshipType(type)) return 2;
    if (IsCruiserType(type)) return 3;
    if (IsDestroyerType(type)) return 4;
    if (type >= 20 && type <= 30) return 5;
    if (IsSubmarineType(type)) return 6;
    if (IsAircraftType(type)) return 7;
    if ((type >= 1 && type <= 9) || IsAuxiliaryType(type)) return 8;
    return 0;
}

bool LossCellOfType(int type, int& row, int& column) {
    if (type <= 0 || type > MaxUnitTypeId) return false;
    for (int r = 1; r <= LossRows; ++r)
        for (int col = 1; col <= LossColumns; ++col) {
            if (SpaceMode) {
                const char* code = LossCodeAt(r, col);
                if (code == nullptr || UnitTypes[type].TypeCode.Str() != code) continue;
            } else {
                const LossCode& cell = NavalLossGrid[r - 1][col - 1];
                if (cell.code == nullptr || (cell.types[0] != type && cell.types[1] != type)) continue;
            }
            row = r;
            column = col;
            return true;
        }
    return false;
}

int LossPictureRow(int type) {
    if (SpaceMode) {
        int row = 0, column = 0;
        return LossCellOfType(type, row, column) ? row : 0;
    }
    if (IsCarrierType(type)) return 1;
    if (IsBattleshipType(type)) return 3;
    if (IsCruiserType(type)) return 5;
    if (IsDestroyerType(type)) return 7;
    if (type >= 20 && type <= 30) return 8;
    if (IsSubmarineType(type)) return 9;
    if (IsAircraftType(type)) return 10;
    if ((type >= 2 && type <= 9) || IsAuxiliaryType(type)) return 12;
    return 0;
}

void DrawLossStatistics(kit::Canvas& c, std::uint8_t fromEndScreen) {
    if (!fromEndScreen) {
        if (PlayerNation >= 1) FlagImages.Draw(c, 102, 260, PlayerNation - 1);
        if (EnemyNation >= 1) FlagImages.Draw(c, 500, 260, EnemyNation - 1);
        BoldText(c, "Arial", 12);
        ShadowedText(c, 20, 10, "DESTROYED UNITS");
    }
    BoldText(c, "Arial", 9);
    ShadowedText(c, 102, 575, "LOST UNITS");
    ShadowedText(c, 500, 575, "DESTROYED ENEMY UNITS");

    const int entries = std::min<int>(LossList.LossCount, 101);
    for (int side = 1; side <= 2; ++side) {
        const int x0 = side == 1 ? PlayerSideX : ComputerSideX;
        LossPage[side] = LossPageCounts{};
        for (int i = 1; i <= entries; ++i) {
            const LossEntry& e = LossList.Entries[i];
            if (e.LossSide != side) continue;
            const int r = LossPictureRow(e.LossType);
            if (r == 0) continue;
            int row = 0, column = 0;
            if (LossCellOfType(e.LossType, row, column) && LossPage[side].cell[row][column] < 255)
                ++LossPage[side].cell[row][column];
            const int k = ++LossPage[side].pictures[r];
            const int x = x0 + LossTextW + LossSquare * (k - 1), y = LossTop + LossRowH * (r - 1);
            const int pictureRow = UnitTypes[e.LossType].PictureRow;
            DrawLossPicture(c, x, y, pictureRow * 8 + FleetHeading);
            if (!SpaceMode && IsTwoCellType(e.LossType))
                DrawLossPicture(c, x, y + LossSquare, (pictureRow + 1) * 8 + FleetHeading);
        }
        c.brush.style = kit::BrushStyle::Solid;
        c.brush.color = kit::colors::Black;
        c.FillRect({x0, LossTop, x0 + LossTextW, 571});
        c.pen.color = kit::colors::Red;
        c.pen.width = 1;
        for (const int r : LossGroupRows)
            Line(c, 2, LossTop - 1 + LossRowH * (r - 1), 797, LossTop - 1 + LossRowH * (r - 1));
        c.font.name = "Arial";
        c.font.size = Scaled(7);
        c.font.style = kit::fsBold;
        c.font.color = side == 1 ? kit::colors::Aqua : kit::colors::Red;
        c.brush.style = kit::BrushStyle::Clear;
        for (int r = 1; r <= LossRows; ++r) {
            if (!SpaceMode && r == 4) continue;
            for (int col = 1; col <= LossColumns; ++col) {
                const char* code = LossCodeAt(r, col);
                if (code == nullptr) continue;
                c.TextOut(x0 + LossCodeW * (col - 1), LossTop + LossRowH * (r - 1),
                          std::string(code) + ":" + std::to_string(LossPage[side].cell[r][col]));
            }
        }
        Line(c, 2, 573, 797, 573);
    }
}

TF90_FLOTA::TF90_FLOTA() : kit::Form("F90_FLOTA") {
    Width = 800;
    Height = 600;
    BorderStyle = kit::BorderStyle::None;
    WindowState = kit::WindowState::Maximized;
    Color = kit::colors::Black;
    btOK.Setup(this, "btOK", 618, 3, 60, 30, "OK");
    btOK.Font.name = "Courier New";
    btOK.Font.size = -21;
    btOK.Font.style = kit::fsBold;
    btOK.Font.color = kit::colors::Red;
    for (int b = 1; b <= FleetBoxCount; ++b) {
        FleetBoxes[b].x = Boxes[b - 1].x;
        FleetBoxes[b].y = Boxes[b - 1].y;
    }
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
    btOK.OnClick = [this] { btOKClick(); };
}

void TF90_FLOTA::FormPaint() {
    kit::Canvas& c = Canvas();
    std::vector<kit::FileError> missing;
    // OK reads on both grounds: a dark red on the order of battle's parchment, a light one on
    // the dark losses picture.
    if (!SpaceMode) btOK.Font.color = FleetMode == 1 ? InkRed : LightRed;
    if (FleetMode == 1) {
        std::string picture;
        if (SpaceMode)
            picture = SharedPictureFolder() + "\\ORDER.JPG";
        else if (const std::string name = NationPictureName(PlayerNation); !name.empty())
            picture = EditionPictureFolder() + name;
        if (!picture.empty())
            if (const auto p = TryPicture(picture, missing)) c.Draw(0, 0, *p);
        for (int b = 1; b <= FleetBoxCount; ++b) {
            FleetBoxes[b].x = Boxes[b - 1].x;
            FleetBoxes[b].y = Boxes[b - 1].y;
            FleetBoxes[b].count = 0;
        }
        DrawFleetFrames(c);
        DrawEmptySlots(c);
        DrawFleetUnits(c);
    } else if (FleetMode == 2) {
        const std::string folder = SpaceMode ? SharedPictureFolder() : EditionPictureFolder();
        if (const auto p = TryPicture(folder + (SpaceMode ? "\\GUBICI.JPG" : "\\PORAZ.JPG"), missing)) c.Draw(0, 0, *p);
        DrawLossStatistics(c, 0);
        if (const auto emblem = TryPicture(folder + (SpaceMode ? "\\SSZNAK.BMP" : "\\ZNAK.BMP"), missing)) {
            const kit::Rect r = SpaceMode ? kit::Rect{17, 10, 17 + emblem->Width() / 2, 10 + emblem->Height() / 2}
                                          : kit::Rect{57, 70, 119, 115};
            c.StretchDraw(r, *emblem, kit::BottomLeftPixel(*emblem));
        }
    }
    if (!SpaceMode) DrawFormFrame(c, static_cast<std::uint16_t>(Width), static_cast<std::uint16_t>(Height));
    TellMissing(missing);
}

void TF90_FLOTA::FormClick() {
    if (SpaceMode || (FleetMode != 1 && FleetMode != 2)) return;
    PlayEffect(ClickSound);
    Close();
}

void TF90_FLOTA::btOKClick() {
    PlayEffect(ClickSound);
    Close();
}
