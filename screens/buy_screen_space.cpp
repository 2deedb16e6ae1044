// The space program's unit production screen: its 57 rows in two bands, its columns (energy and
// the detector instead of range and sonar), its purchase without a quota of installations, the
// unit card beside the grid, the buying help, and FINISH's way back to the briefing or the
// headquarters.
#include <algorithm>
#include <string>

#include "battle/messages.h"
#include "battle/view/game_screen.h"
#include "platform/dialogs.h"
#include "platform/file_error.h"
#include "screens/briefing.h"
#include "screens/briefing_texts.h"
#include "screens/buy_screen.h"
#include "screens/headquarters.h"
#include "screens/screen_pictures.h"
#include "space/help_pictures.h"
#include "space/unit_card.h"
#include "state/deployment.h"
#include "state/game_state.h"
#include "state/map_objects.h"
#include "state/range_masks.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"
#include "state/tech_bonus.h"
#include "state/unit_objects.h"

namespace {

struct SpaceRow {
    UnitTypeId type;
    std::uint8_t band;
};

// The grid's classes in their order, each with the band its row is drawn in.
constexpr SpaceRow SpaceRows[SpaceBuyRowCount + 1] = {
    {0, 0},  {20, 1}, {22, 1},  {23, 1},  {25, 2},  {27, 2},  {28, 2},  {30, 1},  {32, 1},  {33, 1}, {10, 2}, {13, 2},
    {14, 2}, {16, 2}, {40, 1},  {42, 1},  {43, 1},  {44, 1},  {46, 1},  {50, 2},  {52, 2},  {53, 2}, {54, 2}, {56, 2},
    {58, 2}, {90, 1}, {93, 1},  {96, 1},  {63, 2},  {64, 2},  {66, 2},  {68, 2},  {80, 1},  {81, 1}, {82, 1}, {83, 1},
    {84, 1}, {86, 1}, {87, 1},  {88, 1},  {70, 2},  {72, 2},  {73, 2},  {74, 2},  {76, 2},  {78, 2}, {35, 1}, {36, 1},
    {37, 1}, {38, 1}, {107, 2}, {108, 2}, {109, 2}, {100, 1}, {103, 1}, {104, 1}, {105, 1}, {106, 1}};

constexpr int SpaceCell = 42;
constexpr int HeaderHeight = 20;
constexpr int PictureHeadings = 8;
constexpr int SpaceColumnWidths[FirstPictureColumn] = {88, 130, 45, 45, 45, 45, 50, 40};
constexpr int WorkBitmapHeight = UnitCardBitmapHeight;
constexpr int TwoCellCeiling = 14, Ceiling = 20;
constexpr SoundCode ClickSound = 253;
constexpr const char* SpaceCeilingText = "YOU CANT HAVE MORE UNITS OF THIS TYPE.";
const char* const SaturnPicture = "\\BMP\\MENI\\SSSATURN.BMP";
constexpr int SaturnLeft = 315, SaturnTop = 400;

// A row's fill: navy for the first band, grey for the second.
kit::Color BandColour(int band) { return band == 2 ? kit::colors::Gray : kit::colors::Navy; }

// Fighters and the stations' guns and radars wait off the map to be placed by hand.
bool IsPlacedByHand(int type) { return IsAircraftType(type) || IsPortInstallationType(type); }

// Warstars and radars have one picture per kind in their picture row.
bool HasKindPictures(int type) { return IsWarstarType(type) || IsRadarType(type); }

int LivePlayerUnitsOfType(int type) {
    int n = 0;
    for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
        const UnitObject& u = UnitObjects[PlayerIdBase + slot];
        if (u.InUse == 1 && u.TypeId == type) ++n;
    }
    return n;
}

void SpaceBuyOrRemoveChecked(UnitTypeId type, bool buy) {
    const UnitType& t = UnitTypes[type];
    if (buy && PlayerProductionPoints - t.Price < 0) {
        ShowGameMessage(MsgOutOfResources);
        return;
    }
    const int row = SpaceBuyRowOfType(type);
    if (row == 0) return;
    const int count = BoughtCount[row];
    const int width = IsTwoCellType(type) ? 2 : 1;
    if (!buy) {
        if (count == 0) return;
        PlayerProductionPoints += t.Price;
        for (int k = 0; k < width; ++k)
            BoughtPictures[FirstPictureColumn + width * (count - 1) + k][row] = SpaceNoPicture;
        BoughtCount[row] = static_cast<std::uint8_t>(count - 1);
        ShowPoints();
        return;
    }
    if (const std::uint8_t refusal = ConditionRefusal(type); refusal != 0) {
        ShowGameMessage(refusal);
        return;
    }
    if (IsPlacedByHand(type)) {
        if (!AnyOwnPort()) {
            ShowGameMessage(MsgNoOwnPort);
            return;
        }
        if (!FreeLandNearOwnPort()) {
            ShowGameMessage(MsgNoFreeLand);
            return;
        }
    }
    const int ceiling = IsTwoCellType(type) ? TwoCellCeiling : Ceiling;
    // The row's picture columns are full as well once the next unit would run past the last one.
    const bool rowFull = FirstPictureColumn + width * (count + 1) - 1 > BuyGridColumns - 1;
    if (count + LivePlayerUnitsOfType(type) >= ceiling || rowFull) {
        kit::Dialogs::MessageBox(SpaceCeilingText);
        return;
    }
    PlayerProductionPoints -= t.Price;
    const int first = FirstPictureColumn + width * count;
    const int base = t.PictureRow * PictureHeadings;
    if (width == 2) {
        BoughtPictures[first][row] = static_cast<std::uint16_t>(base + PictureHeadings);
        BoughtPictures[first + 1][row] = static_cast<std::uint16_t>(base);
    } else {
        BoughtPictures[first][row] =
            static_cast<std::uint16_t>(base + (HasKindPictures(type) ? PortInstallationIndex(type) : 0));
    }
    BoughtCount[row] = static_cast<std::uint8_t>(count + 1);
    ShowPoints();
}

void DrawListCell(kit::Canvas& c, const kit::ImageList& list, int index, int x, int y) {
    if (index >= 0 && index < list.Count()) list.Draw(c, x, y, index);
}

void SetupSpaceLabel(kit::Label& l, kit::Color color, int size) {
    l.Font.name = "Arial";
    l.Font.size = size;
    l.Font.style = kit::fsBold;
    l.Font.color = color;
}

}  // namespace

UnitTypeId SpaceBuyRowUnitType(int row) { return row >= 1 && row <= SpaceBuyRowCount ? SpaceRows[row].type : 0; }

int SpaceBuyRowOfType(UnitTypeId type) {
    if (type == 0) return 0;
    for (int row = 1; row <= SpaceBuyRowCount; ++row)
        if (SpaceRows[row].type == type) return row;
    return 0;
}

int SpaceBuyRowBand(int row) { return row >= 1 && row <= SpaceBuyRowCount ? SpaceRows[row].band : 0; }

void SpaceBuyOrRemove(UnitTypeId type, bool buy) {
    SpaceBuyOrRemoveChecked(type, buy);
    for (int row = 1; row <= 29; ++row)
        if (BoughtCount[row] > 25) BoughtCount[row] = 0;
}

// ---- the form ----

void TF6_KUPI::SpaceLayout() {
    DG1.SetBounds(1, 1, 798, 395);
    DG1.RowCount = SpaceBuyRowCount + 1;
    DG1.Color = kit::colors::Black;
    DG1.OnSelectCell = [this](int col, int row, bool&) { DG1SelectCell(col, row); };

    lbPoints.SetBounds(20, 408, 170, 16);
    LbLOVA.SetBounds(190, 408, 100, 16);
    lbRestriction.SetBounds(20, 432, 110, 16);
    lbREST1.SetBounds(20, 452, 290, 16);
    lbREST2.SetBounds(20, 470, 290, 16);
    IMzastava.SetBounds(20, 496, 52, 33);
    lbIMEZEM.Setup(this, "lbIMEZEM", 82, 505, 220, 20);
    SetupSpaceLabel(lbIMEZEM, kit::colors::Yellow, 12);

    btHELP.Setup(this, "btHELP", 449, 438, 33, 33, "?");
    btHELP.Font.name = "Arial";
    btHELP.Font.size = 14;
    btHELP.Font.style = kit::fsBold;
    btHELP.Font.color = kit::colors::Navy;
    btHELP.Flat = false;
    btHELP.Hint = "Help on buying units";
    btHELP.OnClick = [this] { btHELPClick(); };

    pbISPIS.Setup(this, "pbISPIS", 585, 404, UnitCardWidth, UnitCardHeight);
    // The card as last composed; the form's paint erases the box, this puts the card back.
    pbISPIS.OnPaint = [this] {
        if (!UnitCardBitmap.Empty()) pbISPIS.Canvas().Draw(0, 0, UnitCardBitmap);
    };

    sbt_kupi.SetBounds(20, 555, 150, 33);
    sbt_vrati.SetBounds(190, 555, 150, 33);
    BTfinish.SetBounds(585, 555, 205, 33);

    OnClose = [this](kit::CloseAction&) { FormClose(); };
}

void TF6_KUPI::SpaceFormShow() {
    Color = kit::colors::Black;
    UnitCardBitmap = kit::Bitmap(UnitCardWidth, WorkBitmapHeight);
    UnitCardBox = &pbISPIS;
    ResetPurchases();
    DG1.RowCount = SpaceBuyRowCount + 1;
    DG1.SetRowHeight(0, HeaderHeight);
    for (int row = 1; row <= SpaceBuyRowCount; ++row) DG1.SetRowHeight(row, SpaceCell);
    for (int col = 0; col < FirstPictureColumn; ++col) DG1.SetColWidth(col, SpaceColumnWidths[col]);
    for (int col = FirstPictureColumn; col < BuyGridColumns; ++col) DG1.SetColWidth(col, SpaceCell);
    std::string first, second;
    MissionConditionText(CurrentMission.MissionCondition, first, second);
    lbREST1.Caption = first;
    lbREST2.Caption = second;
    BuildRangeMasks();
    DG1.Select(0, 1);
}

void TF6_KUPI::SpaceFormPaint() {
    BTfinish.Caption = "FINISH";
    kit::Canvas& c = Canvas();
    try {
        c.Draw(SaturnLeft, SaturnTop, LoadGamePicture(SaturnPicture));
    } catch (const kit::FileError& e) {
        ReportMissingPictureOnce(e);  // the screen works without its decoration
    }
    if (PlayerNation >= 1 && PlayerNation <= FlagImages.Count()) {
        kit::Bitmap& flag = IMzastava.Picture.GetBitmap();
        flag = kit::Bitmap(52, 33);
        FlagImages.Draw(flag.GetCanvas(), 0, 0, PlayerNation - 1);
        IMzastava.Invalidate();
    }
    std::string side;
    NationName(PlayerNation, side);
    lbIMEZEM.Caption = side;
    if (const UnitTypeId type = BuyRowUnitType(DG1.Row); type != 0) DrawUnitCard(type);
}

void TF6_KUPI::SpaceDrawCell(int col, int row, kit::Rect r, bool selected) {
    kit::Canvas& c = DG1.Canvas();
    c.font = DG1.Font;
    if (row == 0) {
        c.brush = kit::Brush{kit::colors::Black, kit::BrushStyle::Solid};
        c.FillRect(r);
        c.brush.style = kit::BrushStyle::Clear;
        static const char* const headers[FirstPictureColumn] = {"",       " Type",  " Fire",    " Armor",
                                                                " Speed", "Energy", "ST radar", " Price"};
        if (col < FirstPictureColumn) c.TextOut(r.left + 2, r.top + 2, headers[col]);
        return;
    }
    const UnitTypeId type = SpaceBuyRowUnitType(row);
    if (type == 0) return;
    const kit::Color band = BandColour(SpaceBuyRowBand(row));
    c.brush = kit::Brush{band, kit::BrushStyle::Solid};
    c.FillRect(r);
    const UnitType& t = UnitTypes[type];
    const int base = t.PictureRow * PictureHeadings;
    if (col == 0) {
        c.brush.color = kit::colors::Black;
        c.FillRect(r);
        c.pen = kit::Pen{band, 1, kit::PenMode::Copy};
        c.MoveTo(r.left, r.top);
        c.LineTo(r.right, r.top);
        if (IsTwoCellType(type)) {
            DrawListCell(c, PlayerUnitImages, base + PictureHeadings, r.left, r.top);
            DrawListCell(c, PlayerUnitImages, base, r.left + SpaceCell, r.top);
        } else {
            DrawListCell(c, PlayerUnitImages, base + (HasKindPictures(type) ? PortInstallationIndex(type) : 0),
                         r.left + 21, r.top);
        }
        if (!IsWarstarType(type)) DrawListCell(c, MarkerImages, t.MapSpriteRow, r.left + 60, r.top + 1);
    } else if (col == 1) {
        c.brush.style = kit::BrushStyle::Clear;
        c.TextOut(r.left + 1, r.top + 3, t.TypeName.Str());
    } else if (col >= 2 && col <= 5) {
        static const int kinds[4] = {TechFire, TechArmour, TechSpeed, TechFifth};
        const int values[4] = {t.TypeFire, t.TypeArmour, t.TypeSpeed, t.FifthBase};
        static const kit::Color colours[4] = {kit::colors::Silver, kit::colors::Red, kit::colors::Blue,
                                              kit::colors::Green};
        const int k = col - 2;
        const int value = values[k];
        const int bonus = GetTechBonus(1, type, kinds[k]);
        c.brush.style = kit::BrushStyle::Clear;
        c.TextOut(r.left + 2, r.top + 4,
                  bonus > 0 ? std::to_string(value) + "+" + std::to_string(bonus) : std::to_string(value));
        const int w = col == 5 ? 1 : 2, g = (col == 2 && value > 10) ? 1 : 2;
        c.brush.style = kit::BrushStyle::Solid;
        // A long row of boxes (energy runs to 99) ends at the cell's edge, not on the grid lines.
        for (int i = 0; i < value + bonus; ++i) {
            const int x1 = r.left + 2 + i * (w + g), x2 = std::min(r.left + 3 + i * (w + g) + w, r.right);
            if (x1 >= x2) break;
            c.brush.color = i < value ? colours[k] : kit::colors::Yellow;
            c.FillRect(kit::Rect{x1, r.top + 21, x2, r.top + 25 + w});
        }
    } else if (col == 6) {
        c.brush.style = kit::BrushStyle::Clear;
        if (IsSonarType(type)) c.TextOut(r.left + 2, r.top + 4, "   YES");
    } else if (col == 7) {
        c.brush.style = kit::BrushStyle::Clear;
        c.TextOut(r.left + 10, r.top + 4, std::to_string(t.Price));
    } else {
        const std::uint16_t picture = BoughtPictures[col][row];
        if (picture != SpaceNoPicture) DrawListCell(c, PlayerUnitImages, picture, r.left, r.top);
    }
    // The selected row is framed in yellow above and below.
    if (selected) {
        c.pen = kit::Pen{kit::colors::Yellow, 1, kit::PenMode::Copy};
        c.MoveTo(r.left, r.top);
        c.LineTo(r.right, r.top);
        c.MoveTo(r.left, r.bottom - 1);
        c.LineTo(r.right, r.bottom - 1);
    }
}

void TF6_KUPI::DG1SelectCell(int col, int row) {
    (void)col;
    if (const UnitTypeId type = BuyRowUnitType(row); type != 0) DrawUnitCard(type);
}

void TF6_KUPI::btHELPClick() { ShowBuyingHelpPicture(); }

void TF6_KUPI::FormClose() {
    UnitCardBox = nullptr;
    UnitCardBitmap = kit::Bitmap();
}

void TF6_KUPI::SpaceFinishClick() {
    PlayEffect(ClickSound);
    BTfinish.Caption = "GENERATING NAMES...";
    BTfinish.Repaint();
    CreateBoughtUnits();
    BTfinish.Caption = "FINISH";
    bool anyUnit = false;
    for (int slot = 1; slot <= 50 && !anyUnit; ++slot) anyUnit = UnitObjects[PlayerIdBase + slot].InUse != 0;
    if (!anyUnit) {
        kit::Dialogs::MessageBox("YOU MUST BUY SOMETHING.");
        return;
    }
    Close();
    if (TurnNumber == 0 || GameLoaded) {
        OpenBriefing();
        return;
    }
    // Back to the headquarters over the game screen, which the headquarters hid for the purchase.
    if (Form1 != nullptr && !Form1->Visible()) Form1->Show();
    if (F95_HQ != nullptr) F95_HQ->Show();
}
