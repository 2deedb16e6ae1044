#include "screens/technology.h"

#include <cmath>
#include <optional>
#include <string>

#include "battle/messages.h"
#include "battle/view/game_screen.h"
#include "platform/dialogs.h"
#include "platform/file_error.h"
#include "screens/message_form.h"
#include "screens/screen_pictures.h"
#include "screens/technology_catalogue.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/tech_bonus.h"
#include "state/unit_pictures.h"
#include "state/unit_types.h"

namespace {

constexpr int GridLeft = 20, GridTop = 50, GridWidth = 450, GridHeight = 240;
constexpr int GridColumns = 8;
constexpr int GridColumnWidths[GridColumns] = {2, 50, 2, 120, 52, 110, 55, 40};
constexpr int HeaderHeight = 20, RowHeight = 34;
constexpr int UnderlineOffset = 32;  // the navy line under each row, from its top
constexpr int GridPictureSize = 21;
constexpr int IconPitch = 17;
constexpr int LegendLeft = 270, LegendTop = 300, LegendWidth = 160, LegendHeight = 13, LegendPitch = 16;
constexpr int DetailsLinePitch = 42;  // the unit types of "Applies to:", one a line
// The mission conditions 11..14 refuse every technology with the messages MsgFactoriesAttacked
// to MsgBadWeather.
constexpr int FirstTechCondition = 11, LastTechCondition = 14;

constexpr kit::Color AvailableColour = kit::colors::Silver;
constexpr kit::Color AchievedColour = kit::colors::Teal;
constexpr kit::Color PreviousColour = kit::colors::Gray;
constexpr kit::Color SelectedFrame = kit::colors::Yellow;

kit::Color StatusColour(std::uint8_t status) {
    if (status == TechAchieved) return AchievedColour;
    return status == TechPreviousNeeded ? PreviousColour : AvailableColour;
}

// The frame of a technology icon, by the class it improves.
kit::Color IconFrameColour(int cls) {
    switch (cls) {
        case 1: return kit::colors::Yellow;
        case 2: return kit::colors::Red;
        case 3: return kit::colors::Green;
        case 4: return kit::colors::Blue;
        case 6: return kit::colors::Black;
        default: return kit::colors::Navy;
    }
}

// The value a kind raises, as the description names it.
const char* KindWord(int kind) {
    switch (kind) {
        case TechArmour: return SpaceMode ? "shield" : "armor";
        case TechFire: return "fire";
        case TechSpeed: return "speed";
        case TechRadar: return "radar range";
        default: return "energy";
    }
}

bool IsOfferRow(int row) { return row >= 1 && row <= TechnologyOfferCount; }

int ScaledPoints(double points) { return static_cast<int>(std::lround(points * FontScale)); }

void SetFont(kit::Canvas& c, kit::Color colour, double points, bool bold) {
    c.font.name = "Arial";
    c.font.size = ScaledPoints(points);
    c.font.style = bold ? kit::fsBold : kit::fsNone;
    c.font.color = colour;
    c.brush.style = kit::BrushStyle::Clear;
}

// Text drawn twice: a black shadow one pixel down and right, then the text in its colour.
void ShadowText(kit::Canvas& c, int x, int y, const std::string& text, kit::Color colour) {
    SetFont(c, kit::colors::Black, 8, true);
    c.TextOut(x + 1, y + 1, text);
    c.font.color = colour;
    c.TextOut(x, y, text);
}

// The picture column of a type: its heading east, or the own column of a port installation (and
// of a space warstar).
int PictureColumn(int type) {
    if (IsPortInstallationType(type) || (SpaceMode && IsWarstarType(type))) return PortInstallationIndex(type);
    return 0;
}

// A unit type's picture shrunk into a size x size square at (x, y); a two-cell ship shows its
// stern cell there and its bow cell to the right, as it lies heading east. Returns the width used.
int DrawTypePicture(kit::Canvas& c, int x, int y, int size, int type) {
    if (type <= 0 || type > MaxUnitTypeId) return 0;
    const int row = UnitTypes[type].PictureRow;
    // The 42-pixel pictures: the map's own at 42-pixel cells (the space program's only size),
    // else the icon list cut beside the larger map pictures.
    const kit::ImageList& pictures = TileSize == SmallTileSize ? PlayerUnitImages : UnitIconImages;
    auto one = [&](int px, int index) {
        if (index >= 0 && index < pictures.Count())
            c.StretchDraw(kit::Rect{px, y, px + size, y + size}, pictures.Cell(index), kit::colors::White);
    };
    if (InSet(TwoCellTypes, type)) {
        one(x, (row + 1) * 8);
        one(x + size, row * 8);
        return 2 * size;
    }
    one(x, row * 8 + PictureColumn(type));
    return size;
}

// The picture of a unit type on a line of "Applies to:": the naval program's large side view of
// the class, the space program's map picture. Returns the right edge of what was drawn.
int DrawDetailsPicture(kit::Canvas& c, int x, int y, int type) {
    if (SpaceMode) return x + DrawTypePicture(c, x, y, DetailsLinePitch, type);
    const int index = UnitTypePictureIndex(type);
    if (index < LargeUnitImages.Count())
        LargeUnitImages.Draw(c, x, y + (DetailsLinePitch - LargeUnitImages.Height()) / 2, index);
    return x + LargeUnitImages.Width();
}

void TellRefusal(int code) { ShowGameMessage(static_cast<std::uint8_t>(code)); }

}  // namespace

// ---- the rules ----

bool CanBuyTechnology(int row) {
    if (!IsOfferRow(row)) return false;
    const TechnologyOffer& o = TechnologyOffers[row];
    if (o.Status == TechAchieved) {
        if (SpaceMode) {
            kit::Dialogs::MessageBox("You already have this technology");
            return false;
        }
        TechMessageLines = {"You already have", "this technology"};
        TellRefusal(MsgTechnologyOwned);
        return false;
    }
    if (o.Status == TechPreviousNeeded) {
        // The row above: each class's levels stand in order, so it holds the level below.
        const std::string previous = TechnologyName(o.Kind, o.Level - 1);
        if (SpaceMode) {
            kit::Dialogs::MessageBox("You should have " + previous + " first.");
            return false;
        }
        TechMessageLines = {"You should have ", previous + " first."};
        TellRefusal(MsgTechnologyNeedsEarlier);
        return false;
    }
    if (PlayerProductionPoints - static_cast<std::int32_t>(o.Price) < 0) {
        TellRefusal(MsgOutOfResources);
        return false;
    }
    const int condition = CurrentMission.MissionCondition;
    if (condition >= FirstTechCondition && condition <= LastTechCondition) {
        TellRefusal(MsgFactoriesAttacked + (condition - FirstTechCondition));
        return false;
    }
    return true;
}

bool BuyTechnology(int row) {
    if (!CanBuyTechnology(row)) return false;
    const TechnologyOffer bought = TechnologyOffers[row];
    PlayerProductionPoints -= bought.Price;
    SetTechBonus(1, bought.Class, bought.Kind, bought.BonusValue);
    BuildTechnologyList(CurrentTechKind);
    ApplyTechBonusToSide(1, bought.Class, bought.Kind, bought.Level, TechModePurchase);
    return true;
}

void DrawTechnologyDetails(int row) {
    TF_TECH* f = F_TECH;
    if (f == nullptr) return;
    if (f->PanelBitmap.Width() != TechPanelWidth || f->PanelBitmap.Height() != TechPanelHeight)
        f->PanelBitmap = kit::Bitmap(TechPanelWidth, TechPanelHeight, kit::colors::Black);
    kit::Canvas& c = f->PanelBitmap.GetCanvas();
    // The panel continues the form's picture under it.
    c.brush = kit::Brush{kit::colors::Black, kit::BrushStyle::Solid};
    c.FillRect(kit::Rect{0, 0, TechPanelWidth, TechPanelHeight});
    if (f->BackgroundPicture.Width() > 0) c.Draw(-TechPanelLeft, -TechPanelTop, f->BackgroundPicture);
    if (IsOfferRow(row)) {
        const TechnologyOffer& o = TechnologyOffers[row];
        constexpr int x = 12, valueX = 118;
        ShadowText(c, x, 12, "Technology name:", kit::colors::Yellow);
        ShadowText(c, valueX, 12, o.TechName.Str(), kit::colors::White);
        ShadowText(c, x, 34, "Description:", kit::colors::Yellow);
        const std::string description = std::string("Increases default unit`s ") + KindWord(o.Kind) + " for " +
                                        std::to_string(o.BonusValue) + " point" + (o.BonusValue >= 2 ? "s" : "") + ".";
        ShadowText(c, x, 52, description, kit::colors::White);
        ShadowText(c, x, 74, "Price:", kit::colors::Yellow);
        ShadowText(c, valueX, 74, std::to_string(o.Price) + " PP", kit::colors::White);
        ShadowText(c, x, 96, "Applies to:", kit::colors::Yellow);
        int y = 114;
        for (const UnitTypeId type : ClassUnitTypes(o.Class)) {
            const int nameX = DrawDetailsPicture(c, x, y, type) + 8;
            ShadowText(c, nameX, y + 14, UnitTypes[type].TypeName.Str(), kit::colors::White);
            y += DetailsLinePitch;
        }
    }
    f->Canvas().Draw(TechPanelLeft, TechPanelTop, f->PanelBitmap);
}

// ---- the form ----

TF_TECH::TF_TECH() : kit::Form("F_TECH") {
    Caption = "Technology Center";
    Width = 800;
    Height = 600;
    Color = kit::colors::Black;
    BorderStyle = kit::BorderStyle::None;
    Position = kit::FormPosition::ScreenCenter;

    Label2.Setup(this, "Label2", 22, 10, 0, 0, "Technology Center");
    Label1.Setup(this, "Label1", 20, 8, 0, 0, "Technology Center");
    for (kit::Label* l : {&Label2, &Label1}) {
        l->Font.name = "Arial";
        l->Font.size = 16;
        l->Font.style = kit::fsBold;
    }
    Label2.Font.color = kit::colors::Black;
    Label1.Font.color = kit::colors::Yellow;
    lbPare.Setup(this, "lbPare", 20, 302, 0, 0);
    lbPare.Font.name = "Arial";
    lbPare.Font.size = 9;
    lbPare.Font.style = kit::fsBold;
    lbPare.Font.color = kit::colors::Yellow;

    DG1.Setup(this, "DG1", GridLeft, GridTop, GridWidth, GridHeight);
    DG1.ColCount = GridColumns;
    DG1.RowCount = 2;
    DG1.FixedCols = 0;
    DG1.FixedRows = 1;
    DG1.RowSelect = true;
    DG1.DefaultDrawing = false;
    DG1.GridLines = false;
    DG1.ScrollBars = kit::ScrollBars::Vertical;
    DG1.Color = kit::colors::Black;
    DG1.DefaultRowHeight = RowHeight;
    DG1.Font.name = "Arial";
    DG1.Font.size = 8;
    DG1.Font.style = kit::fsBold;
    DG1.Font.color = kit::colors::Black;
    DG1.OnDrawCell = [this](int col, int row, kit::Rect r, kit::GridDrawState state) {
        DG1DrawCell(col, row, r, (state & kit::gdSelected) != 0);
    };
    DG1.OnSelectCell = [this](int col, int row, bool&) { DG1SelectCell(col, row); };

    if (SpaceMode)
        SetUpSpace();
    else
        SetUpNaval();

    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this](kit::CloseAction&) { FormClose(); };
}

namespace {

constexpr const char* CR = "\r";

void SetUpButton(kit::SpeedButton& b, kit::Color colour, int size) {
    b.Flat = false;
    b.Font.name = "Arial";
    b.Font.size = size;
    b.Font.style = kit::fsBold;
    b.Font.color = colour;
}

std::string KindHint(const char* first, const char* value) {
    return std::string(first) + CR + "-each level adds one point of " + value + CR +
           "-to every unit of the class at once" + CR + "-and to every unit of it built later" + CR +
           "-a level needs the level below it first";
}

}  // namespace

void TF_TECH::SetUpNaval() {
    constexpr int kindTop = 354, kindWidth = 105, kindHeight = 30, kindPitch = 115;
    sbt_okl.Setup(this, "sbt_okl", GridLeft, kindTop, kindWidth, kindHeight, "Armor");
    sbt_fire.Setup(this, "sbt_fire", GridLeft + kindPitch, kindTop, kindWidth, kindHeight, "Fire");
    sbt_speed.Setup(this, "sbt_speed", GridLeft + 2 * kindPitch, kindTop, kindWidth, kindHeight, "Speed");
    sbt_radar.Setup(this, "sbt_radar", GridLeft + 3 * kindPitch, kindTop, kindWidth, kindHeight, "Radar");
    sbt_kupi.Setup(this, "sbt_kupi", GridLeft, 420, 220, 36, "Buy Technology");
    sbt_krajF.Setup(this, "sbt_krajF", GridLeft + 230, 420, 220, 36, "Finish");
    for (kit::SpeedButton* b : {&sbt_okl, &sbt_fire, &sbt_speed, &sbt_radar}) SetUpButton(*b, kit::colors::Navy, 10);
    SetUpButton(sbt_kupi, kit::colors::Navy, 12);
    SetUpButton(sbt_krajF, kit::colors::Navy, 12);
    // The hints, as the screen's creation sets them.
    sbt_kupi.Hint = std::string("Buy selected technology") + CR + "-pays its price in production points" + CR +
                    "-improves every unit of the class at once";
    sbt_okl.Hint = KindHint("Improve Armor Technologies", "armor");
    sbt_fire.Hint = KindHint("Improve Fire-Power Technologies", "fire");
    sbt_speed.Hint = KindHint("Improve Speed Technologies", "speed");
    sbt_radar.Hint = KindHint("Improve Radar Technologies", "radar range");
    for (kit::SpeedButton* b : {&sbt_okl, &sbt_fire, &sbt_speed, &sbt_radar, &sbt_kupi}) b->ShowHint = true;
    sbt_okl.OnClick = [this] { SelectKind(TechArmour); };
    sbt_fire.OnClick = [this] { SelectKind(TechFire); };
    sbt_speed.OnClick = [this] { SelectKind(TechSpeed); };
    sbt_radar.OnClick = [this] { SelectKind(TechRadar); };
    sbt_kupi.OnClick = [this] { sbt_kupiClick(); };
    sbt_krajF.OnClick = [this] { sbt_krajFClick(); };
}

void TF_TECH::SetUpSpace() {
    constexpr int kindTop = 354, kindWidth = 82, kindHeight = 30, kindPitch = 92;
    btOKL.Setup(this, "btOKL", GridLeft, kindTop, kindWidth, kindHeight, "SHIELD");
    btFIR.Setup(this, "btFIR", GridLeft + kindPitch, kindTop, kindWidth, kindHeight, "FIRE");
    btV.Setup(this, "btV", GridLeft + 2 * kindPitch, kindTop, kindWidth, kindHeight, "SPEED");
    btRANGE.Setup(this, "btRANGE", GridLeft + 3 * kindPitch, kindTop, kindWidth, kindHeight, "RANGE");
    btFuel.Setup(this, "btFuel", GridLeft + 4 * kindPitch, kindTop, kindWidth, kindHeight, "ENERGY");
    btKUPI.Setup(this, "btKUPI", GridLeft, 420, 220, 36, "BUY TECHNOLOGY");
    btKraj.Setup(this, "btKraj", GridLeft + 230, 420, 220, 36, "Back to HQ");
    for (kit::SpeedButton* b : {&btOKL, &btFIR, &btV, &btRANGE, &btFuel}) SetUpButton(*b, kit::colors::Navy, 10);
    SetUpButton(btKUPI, kit::colors::Navy, 12);
    SetUpButton(btKraj, kit::colors::Navy, 12);
    btOKL.OnClick = [this] { SelectKind(TechArmour); };
    btFIR.OnClick = [this] { SelectKind(TechFire); };
    btV.OnClick = [this] { SelectKind(TechSpeed); };
    btRANGE.OnClick = [this] { SelectKind(TechRadar); };
    btFuel.OnClick = [this] { btFuelClick(); };
    btKUPI.OnClick = [this] { sbt_kupiClick(); };
    btKraj.OnClick = [this] { sbt_krajFClick(); };
}

void TF_TECH::FormShow() {
    // Each opening starts on the armour list with row 1; the activations that follow a refusal's
    // message keep what the player chose.
    PanelBitmap = kit::Bitmap(TechPanelWidth, TechPanelHeight, kit::colors::Black);
    BackgroundPicture = kit::Bitmap();
    backgroundRead_ = false;
    BuildTechnologyTable();
    DG1.SetRowHeight(0, HeaderHeight);
    for (int col = 0; col < GridColumns; ++col) DG1.SetColWidth(col, GridColumnWidths[col]);
    DG1.Row = 1;
    DG1.TopRow = 1;
    SelectKind(TechArmour);
    ShowPoints();
}

void TF_TECH::FormActivate() { ShowPoints(); }

void TF_TECH::ShowPoints() {
    lbPare.Caption = " Available Production Points: " + std::to_string(PlayerProductionPoints) + " PP ";
}

void TF_TECH::SelectKind(int kind) {
    if (kind < 1 || kind > TechKindCount) return;
    CurrentTechKind = static_cast<std::uint8_t>(kind);
    const int n = BuildTechnologyList(kind);
    DG1.RowCount = n + 1;
    for (int row = 1; row <= n; ++row) DG1.SetRowHeight(row, RowHeight);
    // A row past the shorter list of the new kind would name no technology: back to the first.
    if (DG1.Row > n || DG1.Row < 1) {
        DG1.TopRow = 1;
        if (!DG1.Select(0, 1)) DG1.Row = 1;
    }
    DG1.Invalidate();
    Invalidate();
}

void TF_TECH::FormPaint() {
    kit::Canvas& c = Canvas();
    std::optional<kit::FileError> missing;
    if (!backgroundRead_) {
        backgroundRead_ = true;
        try {
            BackgroundPicture = LoadGamePicture(EditionPictureFolder() + "\\ssTECH.JPG");
        } catch (const kit::FileError& e) {
            missing = e;
        }
    }
    if (BackgroundPicture.Width() > 0) c.Draw(0, 0, BackgroundPicture);

    struct LegendLine {
        kit::Color colour;
        const char* text;
    };
    static const LegendLine legend[] = {{AchievedColour, "Achieved technology"},
                                        {AvailableColour, "Avaliable technology"},
                                        {PreviousColour, "Previous technology needed"}};
    for (int k = 0; k < 3; ++k) {
        const int y = LegendTop + LegendPitch * k;
        c.brush = kit::Brush{legend[k].colour, kit::BrushStyle::Solid};
        c.pen = kit::Pen{kit::colors::Black, 1, kit::PenMode::Copy};
        c.Rectangle(LegendLeft, y, LegendLeft + LegendWidth, y + LegendHeight);
        SetFont(c, kit::colors::Black, 7, true);
        c.TextOut(LegendLeft + 4, y, legend[k].text);
    }

    DrawTechnologyDetails(DG1.Row);
    std::string nation;
    NationName(PlayerNation, nation);
    Label1.Caption = Label2.Caption = "Technology Center - " + nation;
    DrawFormFrame(c, static_cast<std::uint16_t>(ClientWidth()), static_cast<std::uint16_t>(ClientHeight()));
    // Told after the rest is drawn, so the screen stands without its picture.
    if (missing) ReportMissingPictureOnce(*missing);
}

void TF_TECH::FormClose() {
    PanelBitmap = kit::Bitmap();
    BackgroundPicture = kit::Bitmap();
}

void TF_TECH::DG1SelectCell(int, int row) { DrawTechnologyDetails(row); }

void TF_TECH::DG1DrawCell(int col, int row, kit::Rect r, bool selected) {
    kit::Canvas& c = DG1.Canvas();
    c.font = DG1.Font;
    if (row == 0) {
        c.brush = kit::Brush{kit::colors::Navy, kit::BrushStyle::Solid};
        c.FillRect(r);
        c.brush.style = kit::BrushStyle::Clear;
        c.font.color = kit::colors::Yellow;
        static const char* const headers[GridColumns] = {"", "", "", "Class", "Mark", "Description", "", "Price"};
        if (col >= 0 && col < GridColumns) c.TextOut(r.left + 2, r.top + 3, headers[col]);
        return;
    }
    if (!IsOfferRow(row)) {
        c.brush = kit::Brush{kit::colors::Black, kit::BrushStyle::Solid};
        c.FillRect(r);
        return;
    }
    const TechnologyOffer& o = TechnologyOffers[row];
    c.brush = kit::Brush{StatusColour(o.Status), kit::BrushStyle::Solid};
    c.FillRect(r);
    c.pen = kit::Pen{kit::colors::Navy, 1, kit::PenMode::Copy};
    c.MoveTo(r.left, r.top + UnderlineOffset);
    c.LineTo(r.right, r.top + UnderlineOffset);
    c.brush.style = kit::BrushStyle::Clear;
    const int textY = r.top + (RowHeight - 14) / 2;
    switch (col) {
        case 1: {
            const std::span<const UnitTypeId> types = ClassUnitTypes(o.Class);
            if (!types.empty()) DrawTypePicture(c, r.left + 3, r.top + 5, GridPictureSize, types.front());
            break;
        }
        case 3: c.TextOut(r.left + 2, textY, o.ClassName.Str()); break;
        case 4:
            for (int m = 0; m < o.Level; ++m) {
                const int x = r.left + 1 + IconPitch * m, y = r.top + 8;
                c.brush = kit::Brush{IconFrameColour(o.Class), kit::BrushStyle::Solid};
                c.FrameRect(kit::Rect{x - 1, y - 1, x + 15, y + 17});
                TechIconImages.Draw(c, x, y, o.Kind - 1);
            }
            break;
        case 5: c.TextOut(r.left + 2, textY, o.TechName.Str()); break;
        case 7: c.TextOut(r.left + 2, textY, std::to_string(o.Price)); break;
        default: break;
    }
    if (selected) {
        // The selected row carries a yellow rule along its top and bottom.
        c.brush = kit::Brush{SelectedFrame, kit::BrushStyle::Solid};
        c.FillRect(kit::Rect{r.left, r.top, r.right, r.top + 2});
        c.FillRect(kit::Rect{r.left, r.bottom - 2, r.right, r.bottom});
    }
}

void TF_TECH::sbt_kupiClick() {
    if (!BuyTechnology(DG1.Row)) return;
    ShowPoints();
    DG1.Invalidate();
    DrawTechnologyDetails(DG1.Row);
}

void TF_TECH::sbt_krajFClick() { Close(); }
