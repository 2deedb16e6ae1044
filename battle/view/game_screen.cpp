#include "battle/view/game_screen.h"

#include <algorithm>

#include "battle/ai_zones.h"
#include "battle/turn_cycle.h"
#include "battle/view/aircraft_panel.h"
#include "battle/view/painter_internals.h"
#include "battle/view/screen_buttons.h"
#include "battle/view/screen_calls.h"
#include "battle/view/strategic_view.h"
#include "battle/view/tactical_view.h"
#include "battle/view/unit_panel.h"
#include "platform/data_path.h"
#include "platform/picture.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_grid.h"
#include "state/range_masks.h"
#include "state/rule_messages.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"

namespace {

// The message panel's red, dark enough to read on its pale paper.
constexpr kit::Color InkRed{150, 12, 8};

constexpr kit::Color ColumnSteel{46, 58, 74};
// The shipped strip under the map repeats its ship profiles every this many pixels and has no
// end frame, so copies laid a whole number of periods apart join without a seam.
constexpr int LabelStripPeriod = 610;

// The order buttons: steel plates a shade lighter than the column, lettered in parchment; their
// bevels take the plate's own shades.
constexpr kit::Color ButtonSteel{70, 90, 114};
constexpr kit::Color Parchment{240, 228, 188};
// The battle log is a sheet of log paper, on which the log's black, red, blue and green lines read.
constexpr kit::Color LogPaper{238, 233, 216};

void SetupButtonFont(kit::Control& c) {
    c.Font.name = "Arial";
    c.Font.size = 8;
    c.Font.style = kit::fsBold;
    c.Font.color = Parchment;
    c.Color = ButtonSteel;
}

void SetupLabel(kit::Label& l, kit::Color color, int size, std::uint8_t style, const char* family) {
    l.Font.name = family;
    l.Font.size = size;
    l.Font.style = style;
    l.Font.color = color;
}

// Which display slot the side column was last made for; 0 none.
int sideBitmapsSlot = 0;
bool sideBitmapsSpace = false;

kit::Bitmap LoadSidePicture(const std::string& file) {
    return kit::LoadBmp(kit::DataPath::Resolve(SidePictureFolder() + file));
}

}  // namespace

TForm1::TForm1() : kit::Form("Form1") {
    Width = 796;
    Height = 600;
    Color = kit::colors::Gray;
    KeyPreview = true;
    BorderStyle = kit::BorderStyle::None;
    WindowState = kit::WindowState::Maximized;
    Font.name = "Courier New";
    Font.size = 8;

    EKR.Setup(this, "EKR", 1, 1, 588, 588);
    Plevi.Setup(this, "Plevi", 0, 0, 4, 584);
    Pgore.Setup(this, "Pgore", 14, 0, 568, 4);
    Pdole.Setup(this, "Pdole", 14, 596, 568, 4);
    Pdesni.Setup(this, "Pdesni", 792, 0, 4, 584);

    ISPIS.Setup(this, "ISPIS", 590, 200, 205, 257);
    PBAVION.Setup(this, "PBAVION", 590, 203, 204, 262);
    PBAVION.Visible = false;
    SMPBox.Setup(this, "SMPBox", 608, 32, 81, 73);

    Panel1.Setup(this, "Panel1", 590, 466, 205, 131);
    Panel1.Color = ColumnSteel;
    Panel1.BevelOuter = kit::Bevel::Raised;
    IMAGEpaneL.Setup(&Panel1, "IMAGEpaneL", 2, 2, 201, 39);
    IMAGEpaneL.Visible = false;
    sbtStand.Setup(&Panel1, "sbtStand", 3, 3, 64, 22, "Stand");
    BtREPAIR.Setup(&Panel1, "BtREPAIR", 70, 3, 64, 22, "Repair");
    sbtSTR.Setup(&Panel1, "sbtSTR", 137, 3, 65, 22, "Str. map");
    btHQ.Setup(&Panel1, "btHQ", 3, 27, 64, 22, "HQ");
    sbtKupi.Setup(&Panel1, "sbtKupi", 70, 27, 80, 22, "Production");
    sbtTech.Setup(&Panel1, "sbtTech", 137, 27, 65, 22, "Technology");
    for (kit::Control* b : {static_cast<kit::Control*>(&sbtStand), static_cast<kit::Control*>(&BtREPAIR),
                            static_cast<kit::Control*>(&sbtSTR), static_cast<kit::Control*>(&btHQ),
                            static_cast<kit::Control*>(&sbtKupi), static_cast<kit::Control*>(&sbtTech)})
        SetupButtonFont(*b);
    sbtStand.Flat = sbtSTR.Flat = sbtKupi.Flat = sbtTech.Flat = false;
    sbtSTR.Hint = "Switch to Strategic/Tactical view";
    sbtTech.Hint = "Increase unit's speed, armor, fire, radar ";
    lbT.Setup(&Panel1, "lbT", 4, 53, 60, 14, "1.turn");
    LBpare.Setup(&Panel1, "LBpare", 66, 53, 70, 14, "PP:0");
    LBpare.Hint = "Production Points for building more units";
    lbX.Setup(&Panel1, "lbX", 140, 53, 28, 14);
    lbX.Hint = "Current cursor X coordinate";
    lbY.Setup(&Panel1, "lbY", 170, 53, 28, 14);
    lbY.Hint = "Current cursor Y coordinate";
    for (kit::Label* l : {&lbT, &LBpare, &lbX, &lbY}) SetupLabel(*l, Parchment, 8, kit::fsBold, "Arial");
    // The turn line and the phase banner over it are never covered by a button's hint.
    lbT.KeepsHintsAway = LBpare.KeepsHintsAway = true;
    lbENDTURNPORUKA.Setup(&Panel1, "lbENDTURNPORUKA", 4, 53, 196, 14, " END OF PLAYER PHASE ");
    SetupLabel(lbENDTURNPORUKA, kit::colors::Yellow, 8, kit::fsBold, "Arial");
    lbENDTURNPORUKA.Transparent = false;
    lbENDTURNPORUKA.Color = kit::colors::Red;
    lbENDTURNPORUKA.Visible = false;
    lbENDTURNPORUKA.KeepsHintsAway = true;
    LBinfo.Setup(&Panel1, "LBinfo", 2, 71, 200, 57);
    LBinfo.Style = kit::ListBoxStyle::OwnerDrawFixed;
    LBinfo.ItemHeight = 13;
    LBinfo.Color = LogPaper;
    LBinfo.Font.name = "Calibri";
    LBinfo.Font.size = 8;
    LBinfo.Font.color = kit::colors::Yellow;
    BtPARE.Setup(&Panel1, "BtPARE", 150, 27, 24, 22, "PARE");
    BTinfo.Setup(&Panel1, "BTinfo", 176, 27, 26, 22, "INFO");
    LbSKOR.Setup(&Panel1, "LbSKOR", 140, 53, 60, 14);
    for (kit::Edit* e : {&eKOO, &eKOO2, &EDGM}) {
        e->Setup(&Panel1, "", 0, 0, 40, 18);
        e->Visible = false;
    }
    eKOO.Name = "eKOO";
    eKOO2.Name = "eKOO2";
    EDGM.Name = "EDGM";

    // The quick help: its label and four pages, in the naval program only.
    BuildQuickHelp();

    pnlPoruka.Setup(this, "pnlPoruka", 185, 153, 426, 294);
    pnlPoruka.Color = kit::Color{200, 196, 180};
    pnlPoruka.BevelOuter = kit::Bevel::None;
    pnlPoruka.Visible = false;
    imgPanelPoruka.Setup(&pnlPoruka, "imgPanelPoruka", 0, 0, 425, 297);
    LB1.Setup(&pnlPoruka, "LB1", 50, 1, 332, 17);
    imgZastavaPanel.Setup(&pnlPoruka, "imgZastavaPanel", 189, 17, 52, 33);
    lbObjective.Setup(&pnlPoruka, "lbObjective", 173, 51, 120, 14, "Mission Objective:");
    SetupLabel(lbObjective, kit::colors::Red, 8, kit::fsNone, "Arial");
    LB0.Setup(&pnlPoruka, "LB0", 6, 68, 414, 17);
    LB2.Setup(&pnlPoruka, "LB2", 8, 123, 409, 17);
    LB3.Setup(&pnlPoruka, "LB3", 21, 153, 382, 17);
    LB4.Setup(&pnlPoruka, "LB4", 21, 174, 382, 17);
    LB5.Setup(&pnlPoruka, "LB5", 21, 196, 382, 17);
    for (kit::Label* l : {&LB1, &LB0, &LB2}) SetupLabel(*l, InkRed, 11, kit::fsBold, "Courier New");
    for (kit::Label* l : {&LB3, &LB4, &LB5}) SetupLabel(*l, kit::colors::Navy, 10, kit::fsBold, "Courier New");
    for (kit::Label* l : {&LB1, &LB0, &LB2, &LB3, &LB4, &LB5}) {
        l->AutoSize = false;
        l->Alignment = kit::Alignment::Center;
    }
    sbtSaveGame.Setup(&pnlPoruka, "sbtSaveGame", 6, 264, 83, 24, "Save Game");
    SetupButtonFont(sbtSaveGame);
    shpSenkaHor.Setup(&pnlPoruka, "shpSenkaHor", 423, 0, 3, 297);
    shp2senka.Setup(&pnlPoruka, "shp2senka", 0, 291, 425, 3);
    for (kit::Shape* s : {&shpSenkaHor, &shp2senka}) {
        s->Brush.color = kit::colors::Black;
        s->Pen.color = kit::colors::Black;
    }
    lbl6_clickToContinue.Setup(&pnlPoruka, "lbl6_clickToContinue", 155, 277, 120, 14, "Click To Continue");
    SetupLabel(lbl6_clickToContinue, kit::colors::Navy, 8, kit::fsNone, "Courier New");

    T1SKROL.Setup(this, "T1SKROL", 30, false);
    T2MOVE.Setup(this, "T2MOVE", 300, true);
    Tblink.Setup(this, "Tblink", 300, true);
    TMavion.Setup(this, "TMavion", 10, true);

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this](kit::CloseAction& a) { FormClose(a); };
    OnMouseMove = [this](kit::ShiftState, int, int) { FormMouseMove(); };

    EKR.OnMouseDown = [this](kit::MouseButton b, kit::ShiftState s, int x, int y) { EKRMouseDown(b, s, x, y); };
    EKR.OnMouseMove = [this](kit::ShiftState s, int x, int y) { EKRMouseMove(s, x, y); };
    EKR.OnMouseUp = [this](kit::MouseButton b, kit::ShiftState s, int x, int y) { EKRMouseUp(b, s, x, y); };
    Plevi.OnMouseMove = [this](kit::ShiftState, int, int) { PleviMouseMove(); };
    Pgore.OnMouseMove = [this](kit::ShiftState, int, int) { PgoreMouseMove(); };
    Pdole.OnMouseMove = [this](kit::ShiftState, int, int) { PdoleMouseMove(); };
    Pdesni.OnMouseMove = [this](kit::ShiftState, int, int) { PdesniMouseMove(); };
    // Moving the mouse anywhere else in the side column stops edge scrolling.
    for (kit::Control* c : {static_cast<kit::Control*>(&SMPBox), static_cast<kit::Control*>(&Panel1),
                            static_cast<kit::Control*>(&PBAVION), static_cast<kit::Control*>(&LBinfo),
                            static_cast<kit::Control*>(&btHQ), static_cast<kit::Control*>(&sbtSTR),
                            static_cast<kit::Control*>(&BTinfo), static_cast<kit::Control*>(&BtREPAIR)})
        c->OnMouseMove = [this](kit::ShiftState, int, int) { FormMouseMove(); };
    T1SKROL.OnTimer = [this] { T1SKROLTimer(); };
    Tblink.OnTimer = [this] { TblinkTimer(); };
    WireButtons();
    // The aircraft panel: a row chosen by a click, and the prompt to deploy.
    PBAVION.OnMouseDown = [](kit::MouseButton, kit::ShiftState, int x, int y) { PBAVIONMouseDown(x, y); };
    TMavion.OnTimer = [] { TMavionTimer(); };
}

void TForm1::FormCreate() {
    SetButtonHints();
    for (kit::Label* l : {&LB1, &lbObjective, &LB0, &LB2, &LB3, &LB4, &LB5}) l->Caption.clear();
}

SideBackground SideBackgroundFor(int slot, int edition) {
    if (slot == 1 || slot == 19) return {"Backg-Right-1080.bmp", 400, 1080};
    if (slot == 3 || slot == 17) return {edition < 2 ? "Backg-Right-900.bmp" : "Backg-Right-900jy.bmp", 400, 900};
    if (slot == 12) return {"Backg-Right-768-1024.bmp", 265, 768};
    return {"Backg-Right-768-1366.bmp", 400, 768};
}

std::string SidePictureFolder() { return AppFolder + "\\BMP\\MENI" + GlobalConfig.PictureFolderSuffix; }

void LayoutGameScreen() {
    if (Form1 == nullptr) return;
    TForm1& f = *Form1;
    const int cw = f.ClientWidth(), ch = f.ClientHeight();
    const int t = TileSize, vc = ViewCols, vr = ViewRows;

    // The quick-help pages share one place; on a screen too narrow or too low for them they
    // move in so the page stays whole.
    for (kit::Panel* p : {&f.pnHELP, &f.pnHelp2, &f.pnHELP3, &f.pnHelp4}) p->Visible = false;
    f.pnHELP.Left = std::max(0, std::min(t * vc + 2, cw - f.pnHELP.Width));
    f.pnHELP.Top = std::max(0, std::min(608, ch - f.pnHELP.Height));
    for (kit::Panel* p : {&f.pnHelp2, &f.pnHELP3, &f.pnHelp4}) {
        p->Left = f.pnHELP.Left;
        p->Top = f.pnHELP.Top;
    }
    // The technology button shows only in editions with technology.
    f.sbtTech.Visible = ForEdition(TechnologyEnabled) != 0;
    // The map paint box covers the view's cells.
    f.EKR.SetBounds(0, 0, t * vc, t * vr);
    // The four edge strips along the top, bottom, left and right of the map.
    f.Pgore.SetBounds(EdgeStripInset + 4, 0, cw - 8 - 2 * EdgeStripInset, 4);
    f.Pdole.SetBounds(EdgeStripInset + 4, ch - 4, cw - 8 - 2 * EdgeStripInset, 4);
    f.Plevi.SetBounds(0, 0, 4, f.EKR.Height - 4);
    f.Pdesni.SetBounds(cw - 4, 0, 4, f.EKR.Height - 4);
    // The side column's panels start just right of the map.
    for (kit::Control* c : {static_cast<kit::Control*>(&f.PBAVION), static_cast<kit::Control*>(&f.ISPIS),
                            static_cast<kit::Control*>(&f.Panel1)})
        c->Left = t * vc + 2;
    // The message panel is centred on the screen.
    f.pnlPoruka.Left = (cw - f.pnlPoruka.Width) / 2;
    f.pnlPoruka.Top = (ch - f.pnlPoruka.Height) / 2;
}

void FreeSidePanelBitmaps() {
    for (kit::Bitmap* b : {&PanelCanvasBitmap, &PanelMaskBitmap, &PanelEnemyMaskBitmap, &SideBackgroundBitmap,
                           &LabelStripBitmap, &LabelBoxBitmap, &PanelStripBitmap})
        *b = kit::Bitmap();
    PanelBitmapsCreated = 0;
    sideBitmapsSlot = 0;
}

void LoadSidePanelBitmaps() {
    const int slot = SpaceMode ? 0 : DisplayMode.Slot;
    // The pictures depend only on the display size: an earlier set for the same size stays.
    const bool current =
        PanelBitmapsCreated == 1 && sideBitmapsSlot == slot + 1 && sideBitmapsSpace == (SpaceMode != 0);
    if (!current) {
        FreeSidePanelBitmaps();
        PanelBitmapsCreated = 1;
        PanelCanvasBitmap = kit::Bitmap(205, 290);
        PanelMaskBitmap = LoadSidePicture("\\maska.BMP");
        PanelEnemyMaskBitmap = LoadSidePicture("\\maska2.BMP");
        if (!SpaceMode) {
            const SideBackground bg = SideBackgroundFor(slot, EditionIndex);
            SideBackgroundBitmap = LoadSidePicture(std::string("\\map-poz\\") + bg.file);
            LabelStripBitmap = LoadSidePicture("\\map-poz\\FlipLabelDownShip.bmp");
            LabelBoxBitmap = LoadSidePicture("\\label1024.BMP");
        } else {
            PanelStripBitmap = LoadSidePicture("\\MALIbrod.BMP");
        }
        sideBitmapsSlot = slot + 1;
        sideBitmapsSpace = SpaceMode != 0;
    }
    if (SpaceMode || Form1 == nullptr) return;
    SideColumnX = static_cast<std::uint16_t>(Form1->Panel1.Left);
    SideColumnY = 0;
    LabelStripX = 0;
    LabelStripY = static_cast<std::uint16_t>(TileSize * ViewRows + (GlobalConfig.UnitStripUnderMap ? 7 : 2));
}

void TForm1::FormActivate() {
    EKRCanvas = &EKR.Canvas();
    if (!SpaceMode) {
        // The naval screen is laid out anew, and the end-of-turn message hidden.
        LayoutGameScreen();
        EKRCanvas = &EKR.Canvas();
        lbENDTURNPORUKA.Visible = false;
    }
    // A release build hides the developer's controls.
    if (GFINALE == 1) {
        BtPARE.Visible = false;
        LbSKOR.Visible = false;
        BTinfo.Visible = false;
    }
    // The side pictures, and the quick-help label under the side column.
    LoadSidePanelBitmaps();
    if (!SpaceMode) {
        lbAktivirajQhelp.Left = SideColumnX + 1;
        lbAktivirajQhelp.Top = 608;
        LoadMessagePanelPicture();
    }
    // A mission under way comes back as it was; only a new or loaded one is set up below.
    if (TurnNumber != 0 && !GameLoaded) {
        DrawTurnLine();
        return;
    }
    // A new mission: groups, computer zones, selection and modes reset, the view's bitmaps, masks
    // and sea tiles made, and the first turn begun.
    GroupList.Count = 0;
    for (int i = 1; i <= 49; ++i) GroupList.Members[i] = 0;
    SetUpAiZones();
    DestinationMode = 0;
    EnemyPhaseActive = 0;
    SelectedUnit = 0;
    OrderMode = 1;
    btHQ.Enabled = true;
    GroupMode = 0;
    BlinkEnabled = 1;
    CreateViewBitmaps();
    BuildRangeMasks();
    LoadSeaTiles();
    MapViewMarks.Clear();
    PlaceMinimap();
    if (SpaceMode) {
        StartPlayerTurnWithRefuel();
        sbtSTR.Caption = "STR";
        sbtSTR.Enabled = MapCols != 18 && MapRows != 18;
    } else {
        StartPlayerTurn();
        sbtSTR.Caption = "STR";
        sbtSTR.Enabled = StrategicViewAvailable(MapCols, MapRows, ViewCols, ViewRows);
    }
    LBinfo.Clear();
    DrawTurnLine();
    // The space screen paints itself at once; the naval one hides the backdrop form when the
    // edition hides the menu during a game.
    if (SpaceMode) {
        Refresh();
    } else if (ForEdition(GlobalConfig.HideMenuDuringGame)) {
        HideBackdrop();
    }
}

void TForm1::FormPaint() {
    EKRCanvas = &EKR.Canvas();
    kit::Canvas& c = Canvas();
    if (!SpaceMode) {
        // The label strip under the map, at the display sizes that show it there.
        const int slot = DisplayMode.Slot;
        if ((slot == 1 || slot == 19 || GlobalConfig.UnitStripUnderMap == 0) && !LabelStripBitmap.Empty()) {
            // A map wider than the strip gets further copies, a whole period of its pattern on.
            const int mapWidth = TileSize * ViewCols;
            const int step = LabelStripPeriod * ((LabelStripBitmap.Width() - 1) / LabelStripPeriod);
            c.Draw(LabelStripX, LabelStripY, LabelStripBitmap);
            for (int x = step; step > 0 && x < mapWidth; x += step)
                c.Draw(LabelStripX + x, LabelStripY, LabelStripBitmap);
        }
        // The side column's background and its label box.
        if (!SideBackgroundBitmap.Empty()) c.Draw(SideColumnX, SideColumnY, SideBackgroundBitmap);
        if (!LabelBoxBitmap.Empty()) c.Draw(SideColumnX, 597, LabelBoxBitmap);
        // A black rule down the right of the side panel.
        const kit::Pen pen = c.pen;
        c.pen.color = kit::colors::Black;
        c.pen.width = 4;
        c.pen.mode = kit::PenMode::Copy;
        const int lx = Panel1.Left + Panel1.Width + 1;
        c.MoveTo(lx, 1);
        c.LineTo(lx, Panel1.Top + Panel1.Height);
        c.pen = pen;
        c.pen.width = 1;
    }
    if (SpaceMode) {
        // The picture strip at the bottom of the button panel; the side's name stays hidden.
        if (IMAGEpaneL.Picture.Empty() && !PanelStripBitmap.Empty()) IMAGEpaneL.Canvas().Draw(0, 0, PanelStripBitmap);
        lbIMEZEMLJE.Visible = false;
    }
    DrawMinimap();
    if (!SpaceMode) DrawSideStrip();
    // The unit information panel, or the aircraft panel while aircraft are being placed.
    if (AircraftDeployMode == 0) {
        DrawUnitInfoPanel(SelectedUnit, 1);
        EKR.Canvas().pen.mode = kit::PenMode::NotXor;
        EKR.Canvas().brush.style = kit::BrushStyle::Clear;
        DragActive = 0;
    } else {
        DrawAircraftPanel();
    }
    // The space screen tells of a view origin before the map's first cell, then starts the view
    // at that edge so the note does not return with every paint.
    if (SpaceMode && (ScrollX < 0 || ScrollY < 0)) {
        ShowRuleMessage("GLAVNI PAINT GME XY <0");
        ScrollX = std::max(ScrollX, 0);
        ScrollY = std::max(ScrollY, 0);
    }
    if (TacticalShown())
        DrawTacticalMap();
    else
        DrawStrategicMap();
    // After a load, diagonal two-cell ships are drawn again with their pieces in the neighbour cells.
    if (GameLoaded) {
        auto repaintDiagonals = [](UnitId base, int count) {
            for (int slot = 1; slot <= count; ++slot) {
                const UnitId id = static_cast<UnitId>(base + slot);
                const UnitObject& u = UnitObjects[id];
                if (u.InUse && IsTwoCellType(u.TypeId) && (u.Heading % 2) == 1) RedrawUnitWithNeighbours(id, false);
            }
        };
        repaintDiagonals(PlayerIdBase, PlayerUnitCount);
        repaintDiagonals(EnemyIdBase, EnemyUnitCount);
        GameLoaded = 0;
    }
    // The player's production points.
    LBpare.Caption = "PP: " + std::to_string(PlayerProductionPoints);
}

void TForm1::FormClose(kit::CloseAction&) {
    if (PanelBitmapsCreated == 1) FreeSidePanelBitmaps();
}

void TForm1::FormMouseMove() { T1SKROL.SetEnabled(false); }

void DrawSideStrip() {
    if (!GlobalConfig.UnitStripUnderMap || Form1 == nullptr) return;
    kit::Canvas& c = Form1->Canvas();
    const kit::Pen pen = c.pen;
    const kit::Brush brush = c.brush;
    const int t = TileSize, top = t * ViewRows + 1;
    c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{kit::colors::Gray, kit::BrushStyle::Solid};
    c.FillRect(kit::Rect{0, top, t * ViewCols, t * ViewRows + 8});
    auto box = [&](int k, kit::Color penColor, kit::Color fill) {
        c.pen.color = penColor;
        c.brush.color = fill;
        c.Rectangle(12 * (k - 1) + 9, top, 12 * k + 6, t * ViewRows + 7);
    };
    int k = 0;
    for (int slot = 1; slot <= PlayerUnitCount; ++slot)
        if (UnitObjects[PlayerIdBase + slot].InUse) box(++k, kit::colors::Yellow, kit::colors::Navy);
    k = 0;
    for (int slot = 1; slot <= PlayerUnitCount; ++slot) {
        const UnitObject& u = UnitObjects[PlayerIdBase + slot];
        if (u.InUse && u.Acted) box(++k, kit::colors::Navy, kit::colors::Silver);
    }
    c.pen = pen;
    c.brush = brush;
}

void DrawTurnLine() {
    if (Form1 == nullptr) return;
    TForm1& f = *Form1;
    f.lbT.Caption = std::to_string(TurnNumber) + ". turn";
    f.LBpare.Caption = "PP: " + std::to_string(PlayerProductionPoints);
    if (!f.Visible()) return;
    f.lbT.Repaint();
    f.LBpare.Repaint();
}

void DrawFormFrame(kit::Canvas& canvas, std::uint16_t width, std::uint16_t height) {
    const int w = width, h = height;
    const int savedWidth = canvas.pen.width;
    const kit::Color savedColor = canvas.pen.color;
    canvas.pen.color = kit::colors::Black;
    canvas.pen.width = 1;
    canvas.MoveTo(0, h);
    canvas.LineTo(0, 0);
    canvas.LineTo(w, 0);
    canvas.pen.width = 3;
    canvas.MoveTo(0, h - 2);
    canvas.LineTo(w - 2, h - 2);
    canvas.LineTo(w - 2, 0);
    canvas.pen.width = savedWidth;
    canvas.pen.color = savedColor;
}

void NationName(int code, std::string& name) {
    static const char* const naval[] = {"United States", "Third Reich", "Great Britain", "Japan",
                                        "Canada",        "Australia",   "New Zealand",   "Italy"};
    static const char* const space[] = {"United Planets of America", "Fourth Reich",
                                        "United Stars Kingdom",      "Chipan Empire",
                                        "Worlds of Canada",          "Scandinavian Federation",
                                        "Stella d` Italia",          "Benelux",
                                        "Australian Planets",        "Great New Zealand",
                                        "USSP - Soviet Planets",     "South American Star Union"};
    if (SpaceMode) {
        if (code >= 1 && code <= 12) name = space[code - 1];
    } else if (code >= 1 && code <= 8) {
        name = naval[code - 1];
    }
}

void EnableRepairButton(bool enabled) {
    if (Form1 != nullptr) Form1->BtREPAIR.Enabled = enabled;
}
