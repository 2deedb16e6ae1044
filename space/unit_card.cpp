#include "space/unit_card.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "battle/view/game_screen.h"
#include "platform/file_error.h"
#include "screens/screen_pictures.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/range_masks.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/tech_bonus.h"

namespace {

constexpr kit::Color CardBackground{72, 72, 72};
constexpr int IconBoxes = 10;  // two rows of five
constexpr int IconBoxesPerRow = 5;
constexpr int HeadingsPerPicture = 8;
constexpr int LongestEnergyStrip = 71;
constexpr int RadarLeft = 170, RadarTop = 96, RadarCell = 8;
// Plain range cells when their pictures are missing.
constexpr kit::Color PlainRadarCell{0, 160, 0};
constexpr kit::Color PlainDetectorCell{200, 60, 60};

const char* const RadarCellFile = "\\BMP\\ssBRUSH1.BMP";
const char* const DetectorCellFile = "\\BMP\\ssBRUSH2.BMP";
const char* const DetectorMarkFile = "\\BMP\\AntiStealth.BMP";

int Scaled(int points) { return static_cast<int>(std::lround(points * FontScale)); }

void SetFont(kit::Canvas& c, int size, std::uint8_t style, kit::Color colour) {
    c.font.name = "ARIAL";
    c.font.size = Scaled(size);
    c.font.style = style;
    c.font.color = colour;
}

void Box(kit::Canvas& c, int x1, int y1, int x2, int y2, kit::Color pen, kit::Color fill) {
    c.pen = kit::Pen{pen, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{fill, kit::BrushStyle::Solid};
    c.Rectangle(x1, y1, x2, y2);
}

void DrawListCell(kit::Canvas& c, const kit::ImageList& list, int index, int x, int y) {
    if (index >= 0 && index < list.Count()) list.Draw(c, x, y, index);
}

// Loads a card picture once; a missing one stays empty and the first failure is kept to be told.
void LoadOnce(kit::Bitmap& into, const char* file, std::optional<kit::FileError>& missing) {
    if (!into.Empty()) return;
    try {
        into = LoadGamePicture(file);
    } catch (const kit::FileError& e) {
        if (!missing) missing = e;
    }
}

void DrawTechIcons(kit::Canvas& c, UnitTypeId type) {
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < IconBoxesPerRow; ++i)
            Box(c, 85 + 14 * i, 31 + 19 * j, 99 + 14 * i, 48 + 19 * j, kit::colors::Black, kit::colors::Gray);
    int next = 0;
    for (int kind = TechArmour; kind <= TechFifth; ++kind) {
        int n = GetTechBonus(1, type, kind);
        if (kind == TechFifth && n != 0) n = 1;  // the energy technology has one level
        for (int k = 0; k < n && next < IconBoxes; ++k, ++next)
            DrawListCell(c, TechIconImages, kind - 1, 85 + 14 * (next % IconBoxesPerRow),
                         31 + 19 * (next / IconBoxesPerRow));
    }
}

void DrawClassPicture(kit::Canvas& c, UnitTypeId type) {
    const UnitType& t = UnitTypes[type];
    const int base = t.PictureRow * HeadingsPerPicture;
    if (type >= 50 && type <= 79) {
        DrawListCell(c, PlayerUnitImages, base + HeadingsPerPicture, 1, 30);
        DrawListCell(c, PlayerUnitImages, base, 43, 30);
    } else if (IsWarstarType(type) || (type >= 107 && type <= 109)) {
        DrawListCell(c, PlayerUnitImages, base + PortInstallationIndex(type), 22, 30);
    } else {
        DrawListCell(c, PlayerUnitImages, base, 22, 30);
    }
    DrawListCell(c, MarkerImages, t.MapSpriteRow, 65, 32);
    DrawListCell(c, FlagImages, PlayerNation - 1, 155, 31);
}

void DrawNameAndAbility(kit::Canvas& c, UnitTypeId type) {
    const std::string name = " " + UnitTypes[type].TypeName.Str() + " ";
    SetFont(c, 9, kit::fsBold, kit::colors::Black);
    c.brush = kit::Brush{kit::colors::Blue, kit::BrushStyle::Solid};
    c.TextOut(2, 2, name);
    c.font.color = kit::colors::Yellow;
    c.brush.style = kit::BrushStyle::Clear;
    c.TextOut(1, 1, name);
    SetFont(c, 8, kit::fsBold, kit::colors::Yellow);
    if (IsSonarType(type)) c.TextOut(3, 16, "Equiped with AntiStealth Radar");
    if (type >= 10 && type <= 19) c.TextOut(3, 16, "Invisible for standard radars");
    if (type >= 90 && type <= 96) c.TextOut(3, 16, "Unit can repair/refuel neighboring units");
}

void DrawBarLabels(kit::Canvas& c) {
    static const char* const labels[] = {"FIRE", "SHIELD", "SPEED", "ENERGY"};
    SetFont(c, 9, kit::fsNone, kit::colors::Yellow);
    c.brush.style = kit::BrushStyle::Clear;
    for (int b = 0; b < 4; ++b) c.TextOut(3, 70 + 15 * b, labels[b]);
    c.font.color = kit::colors::Blue;
    for (int b = 0; b < 4; ++b) c.TextOut(2, 69 + 15 * b, labels[b]);
}

void DrawRadarPattern(kit::Canvas& c, UnitTypeId type) {
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy)
            Box(c, RadarLeft + RadarCell * dx, RadarTop + RadarCell * dy, RadarLeft + 7 + RadarCell * dx,
                RadarTop + 7 + RadarCell * dy, kit::colors::Black, kit::colors::Black);
    const bool detector = IsSonarType(type);
    if (!IsTransportType(type) && !IsAuxiliaryType(type)) {
        const RangeMask& mask = RangeMaskFor(UnitTypes[type].TypeRadarRange + GetTechBonus(1, type, TechRadar));
        const kit::Bitmap& cell = detector ? DetectorCellPicture : RadarCellPicture;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) {
                if (mask[dx][dy] != 1) continue;
                const int x = RadarLeft + RadarCell * dx, y = RadarTop + RadarCell * dy;
                if (!cell.Empty()) {
                    c.Draw(x, y, cell);
                } else {
                    c.brush = kit::Brush{detector ? PlainDetectorCell : PlainRadarCell, kit::BrushStyle::Solid};
                    c.FillRect(kit::Rect{x, y, x + 7, y + 7});
                }
            }
    }
    c.brush = kit::Brush{kit::colors::Navy, kit::BrushStyle::Solid};
    c.FillRect(kit::Rect{RadarLeft, RadarTop, RadarLeft + 7, RadarTop + 7});
    if (detector && !DetectorMarkPicture.Empty()) c.Draw(145, 125, DetectorMarkPicture);
}

}  // namespace

int CardBarValue(UnitTypeId type, int bar) {
    const UnitType& t = UnitTypes[type];
    switch (bar) {
        case 1: return t.TypeFire + GetTechBonus(1, type, TechFire);
        case 2: return t.TypeArmour + GetTechBonus(1, type, TechArmour);
        case 3: return t.TypeSpeed + GetTechBonus(1, type, TechSpeed);
        case 4: return t.FifthBase + GetTechBonus(1, type, TechFifth);
        default: return 0;
    }
}

void DrawCardBar(UnitTypeId type, int bar, kit::Canvas& c) {
    if (bar < 1 || bar > 4) return;
    const int y = 75 + 15 * (bar - 1);
    const int v = CardBarValue(type, bar);
    // The warstars' shield is one unbroken strip.
    const int gap = bar == 2 && IsWarstarType(type) ? 0 : 1;
    if (bar <= 3) Box(c, 73, y - 4, 144, y + 8, kit::colors::Silver, kit::colors::Silver);
    Box(c, 57, y - 4, 72, y + 8, kit::colors::Silver, kit::colors::Silver);
    SetFont(c, 9, kit::fsBold, kit::colors::Navy);
    c.brush.style = kit::BrushStyle::Clear;
    c.TextOut(58, y - 6, std::to_string(v));
    if (v <= 0) return;
    static const kit::Color colours[] = {kit::colors::Red, kit::colors::Navy, kit::colors::Aqua, kit::colors::Green};
    const kit::Color colour = colours[bar - 1];
    if (bar <= 3) {
        // Nothing caps the value: a long bar runs past its background box.
        for (int f = 1; f <= v; ++f) Box(c, 68 + 5 * f, y - 2, 73 + 5 * f - gap, y + 7, colour, colour);
    } else if (!IsAircraftType(type) && !IsPortInstallationType(type)) {
        Box(c, 73, y - 2, 73 + std::min(v, LongestEnergyStrip), y + 7, colour, colour);
    }
}

void DrawUnitCard(UnitTypeId type) {
    std::optional<kit::FileError> missing;
    LoadOnce(RadarCellPicture, RadarCellFile, missing);
    LoadOnce(DetectorCellPicture, DetectorCellFile, missing);
    LoadOnce(DetectorMarkPicture, DetectorMarkFile, missing);

    if (UnitCardBitmap.Width() != UnitCardWidth || UnitCardBitmap.Height() != UnitCardBitmapHeight)
        UnitCardBitmap = kit::Bitmap(UnitCardWidth, UnitCardBitmapHeight);
    if (UnitCardBox != nullptr)
        UnitCardBox->SetBounds(UnitCardBox->Left, UnitCardBox->Top, UnitCardWidth, UnitCardHeight);
    kit::Canvas& c = UnitCardBitmap.GetCanvas();
    Box(c, 0, 0, UnitCardWidth, UnitCardHeight, CardBackground, CardBackground);
    DrawTechIcons(c, type);
    Box(c, 1, 31, 85, 70, kit::colors::Black, kit::colors::Black);
    DrawClassPicture(c, type);
    DrawNameAndAbility(c, type);
    DrawBarLabels(c);
    for (int b = 1; b <= 4; ++b) DrawCardBar(type, b, c);
    DrawRadarPattern(c, type);

    if (UnitCardBox != nullptr) {
        UnitCardBox->Canvas().Draw(0, 0, UnitCardBitmap);
        UnitCardBox->Invalidate();
    }
    if (Form1 != nullptr) {
        Form1->ISPIS.Canvas().Draw(0, 0, UnitCardBitmap);
        Form1->ISPIS.Invalidate();
    }
    // The card is whole; a picture it had to do without is told once.
    if (missing) ReportMissingPictureOnce(*missing);
}
