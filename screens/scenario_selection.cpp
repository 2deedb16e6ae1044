#include "screens/scenario_selection.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/view/game_screen.h"
#include "platform/data_path.h"
#include "platform/file_error.h"
#include "platform/picture.h"
#include "screens/backdrop.h"
#include "screens/briefing.h"
#include "screens/briefing_texts.h"
#include "screens/level_nation_text.h"
#include "screens/main_menu.h"
#include "screens/screen_pictures.h"
#include "screens/technology_catalogue.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_object_file.h"
#include "state/mission_setup.h"
#include "state/objectives.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"

namespace {

constexpr SoundCode ButtonClick = 253;
constexpr kit::Color PreviewSea = kit::colors::Blue;
constexpr kit::Color PreviewLand = kit::colors::Green;
constexpr kit::Color SpacePreviewSpace{52, 55, 80};
constexpr kit::Color SpaceDarkLand{72, 72, 72};
constexpr kit::Color SpaceGreyLand{128, 128, 128};
// The space screen's blue captions (the game type, START GAME), light enough to read on its
// black and navy grounds.
constexpr kit::Color SpaceCaptionBlue{110, 170, 255};
// The naval buttons at their fixed places: wide enough for their captions, ending on the chart
// short of the table's wooden edge (the picture's plates have the same size).
constexpr int NavalButtonWidth = 177, NavalButtonHeight = 33;

// The preview's cell size stays from the last map whose width is one of the listed ones.
int LastPreviewCellSize = 0;

int ScaledPoints(double points) { return static_cast<int>(std::lround(points * FontScale)); }

void SetFont(kit::Canvas& c, kit::Color color, double points, bool bold) {
    c.font.name = "Arial";
    c.font.size = ScaledPoints(points);
    c.font.style = bold ? kit::fsBold : kit::fsNone;
    c.font.color = color;
    c.brush.style = kit::BrushStyle::Clear;
}

void Line(kit::Canvas& c, kit::Color color, int x1, int y, int x2) {
    c.pen.color = color;
    c.pen.width = 1;
    c.pen.mode = kit::PenMode::Copy;
    c.MoveTo(x1, y);
    c.LineTo(x2, y);
}

kit::Bitmap LoadMenuPicture(const std::string& name) {
    return kit::LoadPicture(kit::DataPath::Resolve(EditionPictureFolder() + name));
}

// Each class's first unit type, for the grant list.
int GrantClassType(int category) {
    static const int naval[] = {2, 10, 20, 0, 40, 50, 60, 70, 80, 90, 100, 100, 107};
    static const int space[] = {2, 10, 20, 25, 40, 50, 63, 70, 80, 90, 35, 100, 107};
    if (category < 0 || category > 12) return 0;
    return SpaceMode ? space[category] : naval[category];
}

// A unit type's picture (heading north), shrunk into a 21 x 21 square; a two-cell ship adds its
// second picture at secondX.
void DrawGrantPicture(kit::Canvas& c, int x, int secondX, int y, int typeId, bool blueSquare) {
    if (typeId <= 0 || typeId > MaxUnitTypeId) return;
    const kit::ImageList& list = TileSize == SmallTileSize ? PlayerUnitImages : UnitIconImages;
    const int row = UnitTypes[typeId].PictureRow;
    auto one = [&](int px, int index) {
        if (blueSquare) {
            c.brush.style = kit::BrushStyle::Solid;
            c.brush.color = kit::colors::Blue;
            c.FillRect(kit::Rect{px, y, px + 21, y + 21});
        }
        if (index >= 0 && index < list.Count())
            c.StretchDraw(kit::Rect{px, y, px + 21, y + 21}, list.Cell(index), kit::colors::White);
    };
    one(x, row * 8 + 6);
    if (!SpaceMode && IsTwoCellType(typeId)) one(secondX, row * 8 + 14);
}

void DrawTechIcons(kit::Canvas& c, int firstX, int y, int kind, int level) {
    for (int m = 1; m <= level && m <= 10; ++m) TechIconImages.Draw(c, firstX + 16 * (m - 1), y, kind - 1);
}

bool AnyGrant() {
    for (int k = 1; k <= 10; ++k)
        if (CurrentMission.PlayerTechGrants[k].Category != 0) return true;
    return false;
}

// The player's grants on the naval information panel.
void DrawNavalGrants(kit::Canvas& c) {
    if (!AnyGrant()) return;
    SetFont(c, kit::colors::Blue, 11, true);
    c.TextOut(24, 203, "Technology:");
    SetFont(c, kit::colors::Blue, 8, true);
    c.TextOut(24, 223, "Unit Class:");
    c.TextOut(172, 223, "Technology:");
    Line(c, kit::colors::Navy, 24, 238, 300);
    Line(c, kit::colors::Navy, 24, 240, 300);
    int k = 0;
    for (int g = 1; g <= 10; ++g) {
        const TechGrant& t = CurrentMission.PlayerTechGrants[g];
        if (t.Category == 0) continue;
        const int y = 228 + 23 * ++k;
        const std::string cls = TechClassName(t.Category);
        const std::string tech = TechKindPrefix(t.Kind) + std::to_string(t.Level);
        SetFont(c, kit::colors::Yellow, 8, true);
        c.TextOut(24, y + 3, cls);
        c.TextOut(134, y + 3, tech);
        SetFont(c, kit::colors::Blue, 8, true);
        c.TextOut(24, y + 2, cls);
        c.TextOut(134, y + 2, tech);
        DrawGrantPicture(c, 83, 104, y, GrantClassType(t.Category), true);
        DrawTechIcons(c, 234, y + 3, t.Kind, t.Level);
        Line(c, kit::colors::Navy, 30, y + 21, 300);
    }
}

// The player's grants on the space form.
void DrawSpaceGrants(kit::Canvas& c) {
    c.pen.color = kit::colors::Black;
    c.brush.style = kit::BrushStyle::Solid;
    c.brush.color = kit::colors::Black;
    c.FillRect(kit::Rect{1, 450, 351, 700});
    if (!AnyGrant()) return;
    SetFont(c, kit::colors::Yellow, 11, true);
    c.TextOut(51, 450, "IMPLEMENTED TECHNOLOGY");
    SetFont(c, kit::colors::Yellow, 8, true);
    c.TextOut(93, 470, "CLASS:");
    c.TextOut(241, 470, "Technology:");
    int k = 0;
    for (int g = 1; g <= 10; ++g) {
        const TechGrant& t = CurrentMission.PlayerTechGrants[g];
        if (t.Category == 0) continue;
        const int y = 480 + 16 * ++k;
        SetFont(c, kit::colors::Yellow, 8, true);
        c.TextOut(93, y + 2, TechClassName(t.Category));
        c.TextOut(241, y + 2, TechKindPrefix(t.Kind) + std::to_string(t.Level));
        DrawGrantPicture(c, 72, 51, y, GrantClassType(t.Category), false);
        for (int m = 1; m <= t.Level && m <= 10; ++m) TechIconImages.Draw(c, 177 + 16 * m, y, t.Kind - 1);
    }
}

std::string NameOf(int nation) {
    std::string name;
    NationName(nation, name);
    return name;
}

void DrawFlag(kit::Canvas& c, int nation, int x, int y) {
    if (nation >= 1 && nation - 1 < FlagImages.Count()) FlagImages.Draw(c, x, y, nation - 1);
}

std::string TurnsText() {
    const ObjectiveBlock& o = ObjectiveBlocks[1];
    return std::to_string(ObjectiveTurns(o.ObjectiveKind, o.VictoryThreshold, o.TimeLimit)) + " TURNS";
}

// The space form's panel of a loaded row.
void ShowSpaceInfo(TF04_SIDE& f, int row) {
    const bool campaign = GameType == 3;
    auto flag = [](kit::Image& im, int nation) {
        if (nation >= 1 && nation - 1 < FlagImages.Count())
            im.Picture.GetBitmap() = FlagImages.Cell(nation - 1);
        else
            im.Picture.GetBitmap() = kit::Bitmap();
    };
    flag(f.IM1zastava, SelectionColumns[7][row]);
    if (!campaign) flag(f.IM2zastava, SelectionColumns[8][row]);
    f.lbIME1.Caption = NameOf(SelectionColumns[7][row]);
    f.lbIME2.Caption = campaign ? std::string() : NameOf(SelectionColumns[8][row]);
    f.lbCILJ1.Caption = ObjectiveText(1);
    f.lbOBJ2.Caption.clear();
    f.lbCILJ2.Caption = ObjectiveText(2);
    f.lbVREME.Caption = TurnsText();
    f.lbPARE.Caption = std::to_string(PlayerProductionPoints) + " PP";
    DrawSpaceGrants(f.Canvas());
}

void StartGameButtonEnabled(bool on) {
    if (F04_SIDE != nullptr) F04_SIDE->SBtNEXT.Enabled = on;
}

}  // namespace

int ObjectiveTurns(std::uint8_t kind, std::uint8_t victoryThreshold, std::uint8_t timeLimit) {
    return kind == 2 || kind == 4 || kind == 6 ? timeLimit : victoryThreshold;
}

int PreviewCellSize(int mapCols, int mapRows) {
    if ((mapCols >= 18 && mapCols <= 36) || (mapCols >= 42 && mapCols <= 48) || (mapCols >= 54 && mapCols <= 60))
        LastPreviewCellSize = 5;
    else if (mapCols >= 66 && mapCols <= 96)
        LastPreviewCellSize = 3;
    // Before any listed width, or when the size last used would not fit the square, the largest
    // size up to 5 that fits.
    const int longest = std::max({mapCols, mapRows, 1});
    if (LastPreviewCellSize == 0 || longest * LastPreviewCellSize > PreviewSize)
        LastPreviewCellSize = std::clamp(PreviewSize / longest, 1, 5);
    return LastPreviewCellSize;
}

TF04_SIDE::TF04_SIDE() : kit::Form("F04_SIDE") {
    BorderStyle = kit::BorderStyle::None;
    WindowState = kit::WindowState::Maximized;
    if (SpaceMode)
        SetUpSpace();
    else
        SetUpNaval();
    dg1.Color = kit::colors::Black;
    dg1.FixedColor = kit::colors::Black;
    dg1.Font.name = "Courier New";
    dg1.Font.size = 12;  // 16 pixels
    dg1.Font.style = kit::fsBold;
    dg1.Font.color = kit::colors::Yellow;
    dg1.RowSelect = true;
    dg1.ScrollBars = kit::ScrollBars::Vertical;
    dg1.ColCount = 5;
    dg1.RowCount = 2;
    dg1.FixedCols = 1;
    dg1.FixedRows = 1;
    dg1.OnDrawCell = [this](int col, int row, kit::Rect r, kit::GridDrawState s) { dg1DrawCell(col, row, r, s); };
    dg1.OnSelectCell = [this](int col, int row, bool& can) { dg1SelectCell(col, row, can); };
    SBtNEXT.Enabled = false;
    SBtBACK.OnClick = [this] { SBtBACKClick(); };
    SBtNEXT.OnClick = [this] { SBtNEXTClick(); };
    OnClick = [this] { FormClick(); };
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this](kit::CloseAction&) { FormClose(); };
}

void TF04_SIDE::SetUpNaval() {
    Width = 800;
    Height = 602;
    Color = kit::colors::Silver;
    dg1.Setup(this, "dg1", 27, 18, 278, 153);
    LBselectgame.Setup(this, "LBselectgame", 30, 1, 200, 16, "SELECT MISSION:");
    LBselectgame.Font.name = "Arial";
    LBselectgame.Font.size = 10;
    LBselectgame.Font.style = kit::fsBold;
    SBtBACK.Setup(this, "SBtBACK", 411, 536, NavalButtonWidth, NavalButtonHeight, "BACK TO MENU");
    SBtNEXT.Setup(this, "SBtNEXT", 608, 536, NavalButtonWidth, NavalButtonHeight, "START GAME");
    for (kit::SpeedButton* b : {&SBtBACK, &SBtNEXT}) {
        b->Flat = true;
        b->Font.name = "Arial";
        b->Font.size = 12;
        b->Font.style = kit::fsBold;
        b->Font.color = kit::colors::Yellow;
    }
}

void TF04_SIDE::SetUpSpace() {
    Width = 790;
    Height = 532;
    Color = kit::colors::Black;
    auto label = [this](kit::Label& l, const char* name, int x, int y, const char* caption) {
        l.Setup(this, name, x, y, 0, 0, caption);
        l.Font.name = "Arial";
        l.Font.size = 10;  // 13 pixels
        l.Font.style = kit::fsBold;
        l.Font.color = kit::colors::Yellow;
        l.Transparent = true;
    };
    label(Label2, "Label2", 52, 12, "SELECT GAME:");
    label(LBtipIGRE, "LBtipIGRE", 50, 27, "MISSION:");
    LBtipIGRE.Font.name = "Courier New";
    LBtipIGRE.Font.size = 14;  // 19 pixels
    LBtipIGRE.Font.color = SpaceCaptionBlue;
    dg1.Setup(this, "dg1", 51, 46, 278, 153);
    IM1zastava.Setup(this, "IM1zastava", 71, 216, 50, 35);
    IM2zastava.Setup(this, "IM2zastava", 258, 216, 50, 35);
    label(LbVS, "LbVS", 175, 220, "VS");
    label(lbHUMAN, "lbHUMAN", 74, 270, "HUMAN");
    label(lbPC, "lbPC", 273, 269, "PC");
    label(lbIME1, "lbIME1", 16, 252, "");
    label(lbIME2, "lbIME2", 196, 252, "");
    for (kit::Label* l : {&lbIME1, &lbIME2}) {
        l->AutoSize = false;
        l->Width = 167;
        l->Height = 16;
        l->Alignment = kit::Alignment::Center;
    }
    lbIME1.Font.color = kit::colors::Aqua;
    lbIME2.Font.color = kit::colors::Red;
    label(lbOBJ1, "lbOBJ1", 52, 300, "OBJECTIVE:");
    label(lbCILJ1, "lbCILJ1", 51, 318, "");
    label(lbOBJ2, "lbOBJ2", 50, 335, "");
    label(lbCILJ2, "lbCILJ2", 50, 351, "");
    label(lbTIME, "lbTIME", 49, 367, "TIME:");
    label(lbVREME, "lbVREME", 143, 367, "");
    label(Label1, "Label1", 51, 393, "RESOURCE:");
    label(lbPARE, "lbPARE", 143, 392, "");
    SBtBACK.Setup(this, "SBtBACK", 330, 560, 217, 33, "BACK TO MENU");
    SBtNEXT.Setup(this, "SBtNEXT", 572, 560, 217, 33, "START GAME");
    for (kit::SpeedButton* b : {&SBtBACK, &SBtNEXT}) {
        b->Flat = true;
        b->Font.name = "Arial";
        b->Font.style = kit::fsBold;
    }
    SBtBACK.Font.size = 12;  // 16 pixels
    SBtBACK.Font.color = kit::colors::Red;
    SBtNEXT.Font.size = 14;  // 19 pixels
    SBtNEXT.Font.color = SpaceCaptionBlue;
}

void TF04_SIDE::FormShow() {
    SBtNEXT.Enabled = false;
    PlayerNation = 1;
    EnemyNation = 2;
    dg1.SetRowHeight(0, 1);
    const int widths[] = {25, 0, 0, 250, 0};
    for (int c = 0; c < 5; ++c) dg1.SetColWidth(c, widths[c]);
    CurrentRow = 1;
    RowShown = false;
    if (SpaceMode) {
        LBtipIGRE.Caption = GameType == 1 ? "DEATH MATCH:" : GameType == 2 ? "MISSION:" : "CAMPAIGN:";
        dg1.Select(dg1.Col, 1);
        return;
    }
    // The first selection runs on the activation that follows; later activations (a message box
    // closing over the screen) keep the row the player chose.
    selectOnActivate_ = true;
}

void TF04_SIDE::FormActivate() {
    if (!selectOnActivate_) return;
    selectOnActivate_ = false;
    InfoPanelBitmap = kit::Bitmap(InfoPanelWidth, InfoPanelHeight, kit::colors::Silver);
    SBtNEXT.Enabled = false;
    dg1.Select(dg1.Col, 1);
}

void TF04_SIDE::dg1SelectCell(int, int row, bool&) {
    CurrentRow = static_cast<std::uint8_t>(row);
    SelectScenarioRow(row);
}

void TF04_SIDE::dg1DrawCell(int col, int row, kit::Rect rect, kit::GridDrawState) {
    if (row < 1 || row > SelectionRowLimit) return;
    std::string text;
    if (col == 0)
        text = std::to_string(row);
    else if (col == 3)
        text = SelectionTitles[row].Str();
    else if (col == 4)
        text = SelectionResults[row].Str();
    else if (col >= 1 && col <= 12)
        text = std::to_string(SelectionColumns[col][row]);
    kit::Canvas& c = dg1.Canvas();
    c.font = dg1.Font;
    c.brush.style = kit::BrushStyle::Clear;
    c.TextOut(rect.left + 5, rect.top + 2, text);
}

void TF04_SIDE::FormPaint() {
    kit::Canvas& c = Canvas();
    const bool map = GameType == 1 || GameType == 2;
    if (SpaceMode) {
        c.Draw(419, 283, kit::LoadPicture(kit::DataPath::Resolve(AppFolder + "\\BMP\\MENI\\SSBLUECORNER.JPG")));
        if (map && RowShown) DrawScenarioPreview();
        DrawSpaceGrants(c);
        return;
    }
    LBselectgame.Caption = GameType == 1   ? "SELECT DEATH MATCH:"
                           : GameType == 2 ? "SELECT MISSION:"
                                           : "SELECT CAMPAIGN:";
    LBselectgame.Font.color = GameType == 3 ? kit::colors::Navy : kit::colors::Yellow;
    c.Draw(0, 0, LoadMenuPicture(map ? "\\tirp.jpg" : "\\GOTOVnos.jpg"));
    // The preview and the panel show the loaded row, so a repaint keeps them.
    if (map && RowShown) {
        DrawScenarioPreview();
        c.Draw(InfoPanelLeft, InfoPanelTop, InfoPanelBitmap);
    }
    DrawFormFrame(c, static_cast<std::uint16_t>(Width), static_cast<std::uint16_t>(Height));
}

void TF04_SIDE::FormClose() { InfoPanelBitmap = kit::Bitmap(); }

void TF04_SIDE::SBtBACKClick() {
    PlayEffect(ButtonClick);
    if (dg1.RowCount > 1) {
        dg1.Row = 1;
        dg1.TopRow = 1;
    }
    if (!SpaceMode) {
        if (BackdropShown) CloseBackdrop();
        if (ForEdition(GlobalConfig.HideMenuDuringGame) && F2_MENI != nullptr) F2_MENI->Show();
    }
    Close();
}

void TF04_SIDE::SBtNEXTClick() { StartGame(); }

void TF04_SIDE::FormClick() { StartGame(); }

void TF04_SIDE::StartGame() {
    // Only a row that loaded whole starts a game: over an empty list or a failed row the game
    // state is stale.
    if (!SBtNEXT.Enabled) return;
    PlayEffect(ButtonClick);
    Close();
    if (GameType == 3 && !SpaceMode && F130_tekst_CIN != nullptr) {
        F130_tekst_CIN->Tag = 1;
        F130_tekst_CIN->Show();
        return;
    }
    OpenBriefing();
}

void LoadScenarioList() {
    for (int c = 1; c <= 12; ++c) SelectionColumns[c].Fill(0);
    SelectionTitles.Fill(ShortString<19>());
    SelectionResults.Fill(ShortString<18>());
    SelectionRowCount = 0;
    if (F04_SIDE != nullptr) F04_SIDE->dg1.RowCount = 1;
    ReadScenarioList();
    SelectionTitles[0] = "Name";
    SelectionResults[0] = "Res.";
}

void ReadScenarioList() {
    const std::vector<ScenarioRecord> records = ReadScenarioFile();
    const auto rows =
        std::count_if(records.begin(), records.end(), [](const ScenarioRecord& r) { return r.GameType == GameType; });
    if (rows > SelectionRowLimit)
        throw kit::FileError(kit::DataPath::Resolve(ScenarioFileName()),
                             std::to_string(rows) + " scenarios of game type " + std::to_string(GameType) +
                                 ", the list holds " + std::to_string(SelectionRowLimit));
    int n = 0;
    for (const ScenarioRecord& r : records) {
        if (r.GameType != GameType) continue;
        ++n;
        SelectionColumns[2][n] = r.RecordNumber;
        if (GameType == 3) {
            SelectionColumns[5][n] = r.CampaignMembers[1];
        } else {
            SelectionColumns[6][n] = r.MapNumber;
            SelectionColumns[9][n] = r.PlayerObjective.ObjectiveType;
            SelectionColumns[10][n] = r.PlayerObjective.ObjectiveCount;
            SelectionColumns[12][n] = r.StartPoints;
        }
        SelectionColumns[7][n] = r.PlayerNation;
        SelectionColumns[8][n] = r.EnemyNation;
        SelectionColumns[11][n] = r.ScenarioId;
        SelectionTitles[n] = r.Title.View().substr(0, 19);
    }
    SelectionRowCount = n;
    if (F04_SIDE != nullptr) F04_SIDE->dg1.RowCount = n + 1;
}

bool SelectScenarioRow(int row) {
    TF04_SIDE* f = F04_SIDE;
    if (f == nullptr || (f->Tag == 0 && !SpaceMode)) return false;
    if (row < 1 || row > SelectionRowCount) return false;
    // A row replaces what the last one loaded: until it has loaded whole, nothing may start.
    StartGameButtonEnabled(false);
    f->RowShown = false;
    if (GameType == 3) {
        ScenarioId = SelectionColumns[5][row];
        PlayerNation = static_cast<std::uint8_t>(SelectionColumns[7][row]);
        CampaignState.CampaignName = SelectionTitles[row].View().substr(0, 15);
        CampaignState.MissionNumber = 1;
        CampaignState.CampaignNumber = static_cast<std::uint8_t>(SelectionColumns[2][row]);
        CampaignState.CampaignId = SelectionColumns[11][row];
        f->Invalidate();
        if (SpaceMode) ShowSpaceInfo(*f, row);
        if (ScenarioId == 0) return false;  // a campaign without missions
        StartGameButtonEnabled(true);
        return true;
    }
    ScenarioId = SelectionColumns[11][row];
    ScenarioRecordNumber = SelectionColumns[2][row];
    MapNumber = SelectionColumns[6][row];
    PlayerNation = static_cast<std::uint8_t>(SelectionColumns[7][row]);
    EnemyNation = static_cast<std::uint8_t>(SelectionColumns[8][row]);
    PlayerProductionPoints = SelectionColumns[12][row];
    ClearWholeMapLayers();
    if (!IN80_INIC_OSTRVA_ZONA_LUKA(MapNumber)) return false;
    const std::uint16_t n = FindScenarioByCode(ScenarioId);
    if (!LoadScenarioRecord(n)) return false;
    StartGameButtonEnabled(true);
    f->RowShown = true;
    DrawScenarioPreview();
    if (SpaceMode)
        ShowSpaceInfo(*f, row);
    else
        DrawScenarioInfo(row);
    return true;
}

void DrawScenarioPreview() {
    if (F04_SIDE == nullptr) return;
    kit::Bitmap bmp(PreviewSize, PreviewSize, kit::colors::Black);
    kit::Canvas& c = bmp.GetCanvas();
    const int s = PreviewCellSize(MapCols, MapRows);
    const int cols = std::clamp<int>(MapCols, 0, 100), rows = std::clamp<int>(MapRows, 0, 100);
    const int x0 = (PreviewSize - cols * s) / 2, y0 = (PreviewSize - rows * s) / 2;
    const kit::Rect area{x0, y0, x0 + cols * s, y0 + rows * s};
    c.pen.mode = kit::PenMode::Copy;
    c.pen.width = 1;
    c.brush.style = kit::BrushStyle::Solid;
    c.brush.color = SpaceMode ? SpacePreviewSpace : PreviewSea;
    c.FillRect(area);
    if (SpaceMode) {
        c.brush.color = kit::colors::Silver;
        c.FrameRect(kit::Rect{0, 0, PreviewSize, PreviewSize});
    }
    for (int i = 1; i <= cols && s > 0; ++i)
        for (int j = 1; j <= rows; ++j) {
            if (MapCells[i][j] == 0) continue;
            DecodeTerrainCell(i, j);
            const kit::Rect cell{(i - 1) * s + x0, (j - 1) * s + y0, i * s + x0, j * s + y0};
            const int kind = DecodedCell.PortKind;
            if (kind >= 1 && kind <= 4) {
                c.pen.color = kit::colors::Yellow;
                c.brush.color = kind == 1 || kind == 3 ? kit::colors::Navy : kit::colors::Red;
                c.Rectangle(cell);
            } else if (DecodedCell.IsLand) {
                c.brush.color = !SpaceMode             ? PreviewLand
                                : DecodedCell.DarkLand ? SpaceDarkLand
                                : DecodedCell.GreyLand ? SpaceGreyLand
                                                       : PreviewLand;
                c.FillRect(cell);
            }
        }
    SetFont(c, kit::colors::Yellow, 11, false);
    const std::string size = std::to_string(MapCols) + "x" + std::to_string(MapRows);
    if (SpaceMode) {
        const std::string caption = "Space Map: " + size;
        c.TextOut(PreviewSize - 6 - c.TextWidth(caption), 280, caption);
    } else {
        c.TextOut(240, 280, size);
    }
    F04_SIDE->Canvas().Draw(PreviewLeft, SpaceMode ? SpacePreviewTop : PreviewTop, bmp);
}

void DrawScenarioInfo(int row) {
    TF04_SIDE* f = F04_SIDE;
    if (f == nullptr) return;
    if (f->InfoPanelBitmap.Width() != InfoPanelWidth || f->InfoPanelBitmap.Height() != InfoPanelHeight)
        f->InfoPanelBitmap = kit::Bitmap(InfoPanelWidth, InfoPanelHeight, kit::colors::Silver);
    kit::Canvas& c = f->InfoPanelBitmap.GetCanvas();
    c.Draw(-InfoPanelLeft, -InfoPanelTop, LoadMenuPicture("\\tirp.JPG"));
    DrawNavalGrants(c);
    const kit::Color header = EditionIndex == 2 ? kit::colors::Yellow : kit::colors::Navy;
    SetFont(c, header, 11, true);
    if (row > 0 && (GameType == 1 || GameType == 2)) {
        DrawFlag(c, SelectionColumns[7][row], 57, 6);
        DrawFlag(c, SelectionColumns[8][row], 204, 6);
        c.TextOut(55, 44, "PLAYER");
        c.TextOut(220, 44, "AI");
        c.TextOut(141, 8, "VS");
        for (const auto& [nation, centre] :
             {std::pair{SelectionColumns[7][row], 83}, {SelectionColumns[8][row], 230}}) {
            const std::string name = NameOf(nation);
            c.TextOut(centre - c.TextWidth(name) / 2, 59, name);
        }
    }
    c.TextOut(24, 95, "Objective:");
    c.TextOut(24, 113, ObjectiveText(1));
    c.TextOut(24, 152, "Time:");
    c.TextOut(116, 152, TurnsText());
    c.TextOut(24, 178, "Resource:");
    c.TextOut(116, 178, std::to_string(PlayerProductionPoints) + " PP");
    f->Canvas().Draw(InfoPanelLeft, InfoPanelTop, f->InfoPanelBitmap);
}

void OpenScenarioSelection() {
    if (F04_SIDE == nullptr) return;
    F04_SIDE->Tag = 0;
    LoadScenarioList();
    F04_SIDE->Tag = 1;
    F04_SIDE->ShowModal();
}

void DisableScenarioStart() { StartGameButtonEnabled(false); }
