#include "screens/buy_screen.h"

#include <string>

#include "battle/messages.h"
#include "battle/view/game_screen.h"
#include "platform/data_path.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "screens/briefing_texts.h"
#include "screens/screen_pictures.h"
#include "state/deployment.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_objects.h"
#include "state/range_masks.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"
#include "state/tech_bonus.h"
#include "state/unit_creation.h"
#include "state/unit_objects.h"
#include "state/unit_pictures.h"

std::uint8_t ConditionRefusal(int type) {
    const int condition = CurrentMission.MissionCondition;
    if (condition == 1) return MsgFactoriesAttacked;
    if (condition == 2 && IsSubmarineType(type)) return MsgStormOcean;
    if (condition == 3 && IsAircraftType(type)) return MsgBadAirfields;
    if (condition == 4 && (IsCarrierType(type) || IsAircraftType(type))) return MsgBadWeather;
    return 0;
}

bool AnyOwnPort() {
    for (int p = 1; p <= PortCount(); ++p)
        if (PortList[p].Owner == 1) return true;
    return false;
}

void ShowPoints() {
    if (F6_KUPI != nullptr) F6_KUPI->LbLOVA.Caption = std::to_string(PlayerProductionPoints);
}

namespace {

// The restrictions' red, light enough to read on the dark wood.
constexpr kit::Color LightRed{255, 120, 100};

constexpr UnitTypeId RowTypes[BuyRowCount + 1] = {0,  23, 26, 20, 30, 40, 43, 46, 48, 10, 13,  16,  18,  51,  50,  52,
                                                  54, 53, 56, 58, 90, 93, 96, 60, 63, 66, 68,  80,  81,  82,  83,  84,
                                                  86, 87, 88, 71, 70, 72, 74, 73, 76, 78, 100, 103, 106, 107, 108, 109};
constexpr SoundCode BuySound = 254;
constexpr SoundCode ClickSound = 253;
constexpr const char* CeilingText = "YOU CAN`T HAVE MORE UNITS OF THIS TYPE.";

// Aircraft and port installations wait off the map to be placed by hand.
bool IsInstallationType(int type) { return IsAircraftType(type) || IsPortInstallationType(type); }

int LiveUnitsOfType(int type) {
    int n = 0;
    for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
        const UnitObject& u = UnitObjects[PlayerIdBase + slot];
        if (u.InUse == 1 && u.TypeId == type) ++n;
    }
    return n;
}

// The picture of a class in the bought columns: its heading-0 picture, the radars' own pictures.
std::uint16_t PictureCode(int type) {
    const int row = UnitTypes[type].PictureRow;
    if (IsRadarType(type)) return static_cast<std::uint16_t>(row * 8 + (type - 102));
    return static_cast<std::uint16_t>(row * 8);
}

void BuyOrRemoveChecked(UnitTypeId type, bool buy) {
    const UnitType& t = UnitTypes[type];
    if (buy && PlayerProductionPoints - t.Price < 0) {
        ShowGameMessage(MsgOutOfResources);
        return;
    }
    const int row = BuyRowOfType(type);
    if (row == 0) return;
    const int count = BoughtCount[row];
    const int width = IsTwoCellType(type) ? 2 : 1;
    if (!buy) {
        if (count == 0) return;
        if (IsInstallationType(type) && InstallationQuota > 0) --InstallationQuota;
        PlayerProductionPoints += t.Price;
        for (int k = 0; k < width; ++k)
            BoughtPictures[FirstPictureColumn - 1 + width * (count - 1) + 1 + k][row] = NoPicture;
        BoughtCount[row] = static_cast<std::uint8_t>(count - 1);
        ShowPoints();
        return;
    }
    if (const std::uint8_t refusal = ConditionRefusal(type); refusal != 0) {
        ShowGameMessage(refusal);
        return;
    }
    if (IsInstallationType(type)) {
        if (!AnyOwnPort()) {
            ShowGameMessage(MsgNoOwnPort);
            return;
        }
        if (!FreeLandNearOwnPort()) {
            ShowGameMessage(MsgNoFreeLand);
            return;
        }
    }
    const int ceiling = IsTwoCellType(type) ? 14 : 20;
    // The row's picture columns are full as well once the next unit would run past column 27.
    const bool rowFull = FirstPictureColumn + width * (count + 1) - 1 > BuyGridColumns - 1;
    if (count + LiveUnitsOfType(type) >= ceiling || rowFull) {
        kit::Dialogs::MessageBox(CeilingText);
        return;
    }
    if (IsInstallationType(type)) {
        if (InstallationQuota >= InstallationQuotaMax) {
            SetMessageFormTag(InstallationQuotaMax);
            ShowGameMessage(MsgInstallationQuota);
            return;
        }
        ++InstallationQuota;
    }
    PlayerProductionPoints -= t.Price;
    const int first = FirstPictureColumn + width * count;
    if (width == 2) {
        BoughtPictures[first][row] = static_cast<std::uint16_t>((t.PictureRow + 1) * 8);
        BoughtPictures[first + 1][row] = static_cast<std::uint16_t>(t.PictureRow * 8);
    } else {
        BoughtPictures[first][row] = PictureCode(type);
    }
    BoughtCount[row] = static_cast<std::uint8_t>(count + 1);
    ShowPoints();
}

}  // namespace

UnitTypeId BuyRowUnitType(int row) {
    if (SpaceMode) return SpaceBuyRowUnitType(row);
    return row >= 1 && row <= BuyRowCount ? RowTypes[row] : 0;
}

int BuyRowOfType(UnitTypeId type) {
    if (SpaceMode) return SpaceBuyRowOfType(type);
    for (int row = 1; row <= BuyRowCount; ++row)
        if (RowTypes[row] == type && type != 0) return row;
    return 0;
}

int BuyRows() { return SpaceMode ? SpaceBuyRowCount : BuyRowCount; }

std::uint16_t EmptyPictureCode() { return SpaceMode ? SpaceNoPicture : NoPicture; }

void ResetPurchases() {
    for (int row = 0; row <= MaxBuyRowCount; ++row) {
        BoughtCount[row] = 0;
        for (int col = 0; col < BuyGridColumns; ++col) BoughtPictures[col][row] = EmptyPictureCode();
    }
    InstallationQuota = 0;
}

void BuyOrRemove(UnitTypeId type, bool buy) {
    if (SpaceMode) {
        SpaceBuyOrRemove(type, buy);
        return;
    }
    BuyOrRemoveChecked(type, buy);
    for (int row = 1; row <= 29; ++row)
        if (BoughtCount[row] > 25) BoughtCount[row] = 0;
}

void CreateBoughtUnits() {
    AircraftDeployMode = 0;
    bool anything = false;
    int refunded = 0;
    for (int row = 1; row <= BuyRows(); ++row) {
        if (BoughtCount[row] == 0) continue;
        const UnitTypeId type = BuyRowUnitType(row);
        if (IsInstallationType(type)) {
            AircraftDeployMode = 1;
            if (Form1 != nullptr) Form1->TMavion.SetEnabled(true);
        }
        for (int n = 0; n < BoughtCount[row]; ++n) {
            const int slot = FreeSlot(1);  // player slots 1..89 only
            if (slot == 0 || !CreateUnitObject(static_cast<UnitId>(PlayerIdBase + slot), type, 0)) {
                PlayerProductionPoints += UnitTypes[type].Price;
                ++refunded;
                continue;
            }
            anything = true;
        }
    }
    if (anything) {
        PlayerUnitCount = 0;
        PlayerAircraftCount = 0;
        for (int slot = 1; slot <= SideSlots; ++slot) {
            const UnitObject& u = UnitObjects[PlayerIdBase + slot];
            if (!u.InUse) continue;
            PlayerUnitCount = static_cast<std::uint8_t>(slot);
            if (IsAircraftType(u.TypeId)) ++PlayerAircraftCount;
        }
    }
    if (refunded > 0)
        kit::Dialogs::MessageBox("THE FLEET IS FULL: " + std::to_string(refunded) +
                                 (refunded == 1 ? " UNIT WAS" : " UNITS WERE") + " NOT BUILT AND THE POINTS REFUNDED.");
    ResetPurchases();
}

// ---- the form ----

namespace {

int CellSize() { return TileSize == 64 ? 42 : TileSize; }

// The class picture's place in the first column: right of the marker and flag strip, with a
// pixel of margin, shrunk as a whole (keeping its proportions) to fit the cell, so that the
// picture, which is as wide as the column, shows its bow instead of running past the column.
constexpr int PictureStripWidth = 22, PictureMargin = 1;

kit::Rect ClassPictureRect(const kit::Rect& cell, int pictureW, int pictureH) {
    const int boxW = cell.Width() - PictureStripWidth - 2 * PictureMargin;
    const int boxH = cell.Height() - 2 * PictureMargin;
    if (boxW <= 0 || boxH <= 0 || pictureW <= 0 || pictureH <= 0) return kit::Rect{};
    int w = boxW, h = (pictureH * boxW + pictureW / 2) / pictureW;
    if (h > boxH) {
        h = boxH;
        w = (pictureW * boxH + pictureH / 2) / pictureH;
    }
    const int left = cell.left + PictureStripWidth + PictureMargin + (boxW - w) / 2;
    const int top = cell.top + PictureMargin + (boxH - h) / 2;
    return kit::Rect{left, top, left + w, top + h};
}

void SetupLabel(kit::Label& l, kit::Color color, int size) {
    l.Font.name = "Arial";
    l.Font.size = size;
    l.Font.style = kit::fsBold;
    l.Font.color = color;
}

}  // namespace

TF6_KUPI::TF6_KUPI() : kit::Form("F6_KUPI") {
    Caption = "Unit Production";
    Width = 800;
    Height = 600;
    Color = kit::colors::Black;
    BorderStyle = kit::BorderStyle::None;
    Position = kit::FormPosition::ScreenCenter;

    DG1.Setup(this, "DG1", 1, 1, 798, 415);
    DG1.ColCount = BuyGridColumns;
    DG1.RowCount = BuyRowCount + 1;
    DG1.FixedCols = 0;
    DG1.FixedRows = 1;
    DG1.RowSelect = true;
    DG1.DefaultDrawing = false;
    DG1.ScrollBars = kit::ScrollBars::Both;
    DG1.Color = kit::colors::Black;
    DG1.Font.name = "Arial";
    DG1.Font.size = 9;
    DG1.Font.style = kit::fsBold;
    DG1.Font.color = kit::colors::Yellow;
    DG1.OnDrawCell = [this](int col, int row, kit::Rect r, kit::GridDrawState state) {
        DG1DrawCell(col, row, r, (state & kit::gdSelected) != 0);
    };

    lbPoints.Setup(this, "lbPoints", 20, 428, 170, 16, "PRODUCTION POINTS:");
    SetupLabel(lbPoints, kit::colors::Yellow, 10);
    LbLOVA.Setup(this, "LbLOVA", 190, 428, 80, 16, "0");
    SetupLabel(LbLOVA, kit::colors::Yellow, 10);
    lbRestriction.Setup(this, "lbRestriction", 20, 452, 110, 16, "RESTRICTION:");
    SetupLabel(lbRestriction, kit::colors::Yellow, 10);
    lbREST1.Setup(this, "lbREST1", 130, 452, 400, 16);
    lbREST2.Setup(this, "lbREST2", 130, 470, 400, 16);
    for (kit::Label* l : {&lbREST1, &lbREST2}) {
        SetupLabel(*l, LightRed, 9);
        l->Hint = "Types of purchase restrictions in current mission";
    }
    IMzastava.Setup(this, "IMzastava", 720, 428, 52, 33);
    IMzastava.Stretch = true;

    sbt_kupi.Setup(this, "sbt_kupi", 20, 540, 150, 33, "BUY UNIT");
    sbt_vrati.Setup(this, "sbt_vrati", 190, 540, 150, 33, "REMOVE UNIT");
    BTfinish.Setup(this, "BTfinish", 600, 540, 180, 33, "FINISH");
    BTfinish.Hint = "FINISH PURCHASING AND BACK TO BATTLE";
    for (kit::Control* b : {static_cast<kit::Control*>(&sbt_kupi), static_cast<kit::Control*>(&sbt_vrati),
                            static_cast<kit::Control*>(&BTfinish)}) {
        b->Font.name = "Courier New";
        b->Font.size = 12;
        b->Font.style = kit::fsBold;
        b->Font.color = kit::colors::Navy;
    }
    sbt_kupi.Flat = sbt_vrati.Flat = false;

    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    sbt_kupi.OnClick = [this] { sbt_kupiClick(); };
    sbt_vrati.OnClick = [this] { sbt_vratiClick(); };
    BTfinish.OnClick = [this] { BTfinishClick(); };
    if (SpaceMode) SpaceLayout();
}

void TF6_KUPI::FormShow() {
    if (SpaceMode) {
        SpaceFormShow();
        return;
    }
    // The bought list starts empty when the screen opens; the activation that follows a
    // refusal's message keeps what was bought and paid for.
    ResetPurchases();
    const int cs = CellSize();
    DG1.SetRowHeight(0, 20);
    for (int row = 1; row <= BuyRowCount; ++row) DG1.SetRowHeight(row, cs);
    const int widths[8] = {120, 139, 35, 52, 40, 40, 40, 40};
    for (int col = 0; col < 8; ++col) DG1.SetColWidth(col, widths[col]);
    for (int col = FirstPictureColumn; col < BuyGridColumns; ++col) DG1.SetColWidth(col, cs);
    std::string first, second;
    MissionConditionText(CurrentMission.MissionCondition, first, second);
    lbREST1.Caption = first;
    lbREST2.Caption = second;
    BuildRangeMasks();
    DG1.Select(0, 1);
}

void TF6_KUPI::FormActivate() { LbLOVA.Caption = std::to_string(PlayerProductionPoints); }

void TF6_KUPI::FormPaint() {
    if (SpaceMode) {
        SpaceFormPaint();
        return;
    }
    BTfinish.Caption = "FINISH";
    kit::Canvas& c = Canvas();
    const std::string strip = EditionPictureFolder() + "\\KRATKITIRP.jpg";
    c.Draw(1, 418, kit::LoadPicture(kit::DataPath::Resolve(strip)));
    if (PlayerNation >= 1 && PlayerNation <= FlagImages.Count()) {
        kit::Bitmap& flag = IMzastava.Picture.GetBitmap();
        flag = kit::Bitmap(52, 33);
        FlagImages.Draw(flag.GetCanvas(), 0, 0, PlayerNation - 1);
        IMzastava.Invalidate();
    }
    DrawFormFrame(c, static_cast<std::uint16_t>(ClientWidth()), static_cast<std::uint16_t>(ClientHeight()));
}

void TF6_KUPI::DG1DrawCell(int col, int row, kit::Rect r, bool selected) {
    if (SpaceMode) {
        SpaceDrawCell(col, row, r, selected);
        return;
    }
    kit::Canvas& c = DG1.Canvas();
    // The selected row stands out in dark blue; the others are black.
    c.brush = kit::Brush{selected && row > 0 ? kit::Color{16, 40, 96} : kit::colors::Black, kit::BrushStyle::Solid};
    c.FillRect(r);
    c.font = DG1.Font;
    c.brush.style = kit::BrushStyle::Clear;
    if (row == 0) {
        static const char* const headers[8] = {"", "Type", "Fire", "Armor", "Speed", "Range", "Sonar", "Price"};
        if (col < 8) c.TextOut(r.left + 2, r.top + 2, headers[col]);
        return;
    }
    const UnitTypeId type = BuyRowUnitType(row);
    if (type == 0) return;
    const UnitType& t = UnitTypes[type];
    if (col == 0) {
        c.pen = kit::Pen{kit::colors::Navy, 1, kit::PenMode::Copy};
        c.MoveTo(r.left, r.top);
        c.LineTo(r.left + 140, r.top);
        const int picture = UnitTypePictureIndex(type);
        if (picture < LargeUnitImages.Count())
            c.StretchDraw(ClassPictureRect(r, LargeUnitImages.Width(), LargeUnitImages.Height()),
                          LargeUnitImages.Cell(picture));
        if (t.MapSpriteRow < MarkerImages.Count()) MarkerImages.Draw(c, r.left + 2, r.top + 2, t.MapSpriteRow);
        if (PlayerNation >= 1 && PlayerNation <= TinyFlagImages.Count())
            TinyFlagImages.Draw(c, r.left + 2, r.bottom - 14, PlayerNation - 1);
        return;
    }
    if (col == 1) {
        c.TextOut(r.left + 1, r.top + 3, t.TypeName.Str());
        return;
    }
    if (col >= 2 && col <= 5) {
        static const int kinds[4] = {TechFire, TechArmour, TechSpeed, TechRadar};
        const int values[4] = {t.TypeFire, t.TypeArmour, t.TypeSpeed, t.TypeRadarRange};
        static const kit::Color colours[4] = {kit::colors::Silver, kit::colors::Red, kit::colors::Blue,
                                              kit::colors::Aqua};
        const int k = col - 2;
        const int value = values[k];
        const int bonus = GetTechBonus(1, type, kinds[k]);
        c.TextOut(r.left + 2, r.top + 4,
                  bonus > 0 ? std::to_string(value) + "+" + std::to_string(bonus) : std::to_string(value));
        const int w = col == 5 ? 3 : 2, g = (col == 2 && value > 10) ? 1 : 2;
        c.brush.style = kit::BrushStyle::Solid;
        for (int i = 0; i < value + bonus; ++i) {
            c.brush.color = i < value ? colours[k] : kit::colors::Yellow;
            c.FillRect(kit::Rect{r.left + 2 + i * (w + g), r.top + 21, r.left + 3 + i * (w + g) + w, r.top + 32});
        }
        return;
    }
    if (col == 6) {
        if (SonarTypes.test(type)) c.TextOut(r.left + 2, r.top + 4, "YES");
        return;
    }
    if (col == 7) {
        c.TextOut(r.left + 10, r.top + 4, std::to_string(t.Price));
        return;
    }
    const std::uint16_t picture = BoughtPictures[col][row];
    if (picture == NoPicture) return;
    kit::ImageList& images = TileSize == 64 ? UnitIconImages : PlayerUnitImages;
    if (picture < images.Count()) images.Draw(c, r.left, r.top, picture);
}

void TF6_KUPI::sbt_kupiClick() {
    PlayEffect(BuySound);
    BuyOrRemove(BuyRowUnitType(DG1.Row), true);
    DG1.Invalidate();
}

void TF6_KUPI::sbt_vratiClick() {
    PlayEffect(BuySound);
    BuyOrRemove(BuyRowUnitType(DG1.Row), false);
    DG1.Invalidate();
}

void TF6_KUPI::BTfinishClick() {
    if (SpaceMode) {
        SpaceFinishClick();
        return;
    }
    PlayEffect(ClickSound);
    BTfinish.Caption = "GENERATING NAMES...";
    BTfinish.Repaint();
    CreateBoughtUnits();
    BTfinish.Caption = "FINISH";
    for (int slot = 1; slot <= 50; ++slot)
        if (UnitObjects[PlayerIdBase + slot].InUse) {
            Close();
            return;
        }
    kit::Dialogs::MessageBox("YOU MUST BUY SOMETHING.");
}
