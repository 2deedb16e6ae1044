#pragma once
// The game screen on which a mission is played: the tactical map EKR with its four scrolling
// strips, the side column (minimap, unit panel, aircraft panel, buttons and battle log), the
// quick-help pages and the message panel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/turn_cycle.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"

// A scrolling strip at an edge of the screen: a paint box that only takes the mouse. It draws
// nothing, so the map under it stays in sight.
class EdgeStrip : public kit::PaintBox {
public:
    void Draw(kit::Canvas&) override {}
};

class TForm1 : public kit::Form {
public:
    TForm1();

    // The map and its edge strips (created after EKR, so they lie above it).
    kit::PaintBox EKR;                      // the map: tactical or strategic view
    EdgeStrip Plevi, Pgore, Pdole, Pdesni;  // left, top, bottom and right edge strips
    // The side column.
    kit::PaintBox ISPIS;    // unit information panel
    kit::PaintBox PBAVION;  // aircraft panel
    kit::PaintBox SMPBox;   // minimap
    kit::Panel Panel1;      // button panel with the battle log
    kit::SpeedButton sbtStand;
    kit::Button BtREPAIR;
    kit::SpeedButton sbtSTR;   // strategic map button
    kit::Button btHQ;          // headquarters
    kit::SpeedButton sbtKupi;  // production (buying units)
    kit::SpeedButton sbtTech;
    kit::ListBox LBinfo;  // battle log
    // Turn, production points, cursor X and Y, and the end-of-turn notice.
    kit::Label lbT, LBpare, lbX, lbY, lbENDTURNPORUKA;
    kit::Button BtPARE, BTinfo;   // developer buttons: add points, state dump
    kit::Label LbSKOR;            // developer score label
    kit::Edit eKOO, eKOO2, EDGM;  // hidden edits
    kit::Image IMAGEpaneL;        // picture at the bottom of the button panel
    // The space program's buttons on the form itself: stand, and the "?" help picture.
    kit::Button btSTAND, btHELP;
    kit::Label lbIMEZEMLJE;  // the player's side name (space program; hidden by every paint)
    // Quick help.
    kit::Label lbAktivirajQhelp;                   // opens quick help
    kit::Panel pnHELP, pnHelp2, pnHELP3, pnHelp4;  // quick-help pages 1 to 4
    // The captions on the quick-help pages, each page's " << ", " >> " and " close " among them.
    std::vector<std::unique_ptr<kit::Label>> QuickHelpCaptions;
    // The message panel and what the report routines write on it.
    kit::Panel pnlPoruka;                             // message panel
    kit::Image imgPanelPoruka;                        // its background picture
    kit::Label LB1;                                   // title
    kit::Image imgZastavaPanel;                       // nation flag
    kit::Label lbObjective, LB0, LB2, LB3, LB4, LB5;  // objective heading and report lines
    kit::SpeedButton sbtSaveGame;
    kit::Shape shpSenkaHor, shp2senka;  // right and bottom shadow edges
    kit::Label lbl6_clickToContinue;
    // Timers: edge scrolling, one with no handler, the selected unit's blink, the aircraft prompt.
    kit::Timer T1SKROL, T2MOVE, Tblink, TMavion;

    void FormCreate();
    void FormActivate();
    void FormPaint();
    void FormClose(kit::CloseAction& action);
    void FormMouseMove();

    // The map's mouse input: selection, orders, placement and the drag rectangle.
    void EKRMouseDown(kit::MouseButton button, kit::ShiftState shift, int x, int y);
    void EKRMouseMove(kit::ShiftState shift, int x, int y);
    void EKRMouseUp(kit::MouseButton button, kit::ShiftState shift, int x, int y);
    // Edge scrolling, one cell per tick of T1SKROL, and the selected unit's blink.
    void PleviMouseMove();
    void PgoreMouseMove();
    void PdoleMouseMove();
    void PdesniMouseMove();
    void T1SKROLTimer();
    void TblinkTimer();

    // The buttons, the message panel, the quick help and the battle log (screen_buttons.cpp):
    // the handlers connected, the hints of the space program, its own buttons placed, and the
    // quick-help pages with their captions (the naval program's only).
    void WireButtons();
    void BuildQuickHelp();
    void pnlPorukaClick();
    void sbtSaveGameClick();
    void lbAktivirajQhelpClick();
    void ShowQuickHelpPage(int page);  // 1..4; 0 hides them all
    void sbtStandClick();
    void BtREPAIRClick();
    void sbtSTRClick();
    void SMPBoxMouseDown(int x, int y);
    void SMPBoxMouseMove();
    void btHQClick();
    void sbtKupiClick();
    void sbtTechClick();
    void BTinfoClick();
    void BtPAREClick();
    void btHELPClick();
    void FormKeyDown(int& key, kit::ShiftState shift);
    void LBinfoDrawItem(int index, kit::Rect rect);

    // The view state: the view button reads "STR" while the tactical view is shown.
    bool TacticalShown() const { return sbtSTR.Caption == "STR"; }
};

inline TForm1* Form1 = nullptr;

// ---- screen state of the game screen ----

// Where the side column and the label strip stand, set by each LoadSidePanelBitmaps.
struct SidePanelPlaces {
    std::uint16_t SideColumnX = 0;
    std::uint16_t SideColumnY = 0;
    std::uint16_t LabelStripX = 0;
    std::uint16_t LabelStripY = 0;
};
inline SidePanelPlaces SidePanelPlace;
inline auto& SideColumnX = SidePanelPlace.SideColumnX;
inline auto& SideColumnY = SidePanelPlace.SideColumnY;
inline auto& LabelStripX = SidePanelPlace.LabelStripX;
inline auto& LabelStripY = SidePanelPlace.LabelStripY;
inline constexpr std::uint8_t EdgeStripInset = 10;

// BlinkEnabled and EnemyPhaseActive are the turn cycle's (battle/turn_state.h).

// The side bitmaps: made by LoadSidePanelBitmaps, freed by FormClose.
inline kit::Bitmap PanelCanvasBitmap;
inline kit::Bitmap PanelMaskBitmap;
inline kit::Bitmap PanelEnemyMaskBitmap;
inline kit::Bitmap SideBackgroundBitmap;
inline kit::Bitmap LabelStripBitmap;
inline kit::Bitmap LabelBoxBitmap;
inline kit::Bitmap PanelStripBitmap;  // the space program's picture strip under its buttons
inline std::uint8_t PanelBitmapsCreated = 0;

// The side background picture for a display slot (file under "\map-poz\") and its size.
struct SideBackground {
    const char* file;
    int width, height;
};
SideBackground SideBackgroundFor(int slot, int edition);
// The folder of the side pictures: AppFolder + "\BMP\MENI" + the picture folder suffix.
std::string SidePictureFolder();

// Places the components for the form's size, TileSize and the view size.
void LayoutGameScreen();
// Makes the six side bitmaps (in the space program three and the button panel's picture strip)
// once per display size; a later call
// for the same size keeps them. A missing picture raises kit::FileError naming it.
void LoadSidePanelBitmaps();
// The message panel's background picture ("\MessagePanel.bmp" in the side picture folder), loaded
// once; without the file the panel keeps its plain colour.
void LoadMessagePanelPicture();
// Frees the side bitmaps.
void FreeSidePanelBitmaps();
// The strip of unit boxes below the map.
void DrawSideStrip();
// The turn line of the side panel: "<turn>. turn" and the production points.
void DrawTurnLine();
// The frame the screens draw around themselves.
void DrawFormFrame(kit::Canvas& canvas, std::uint16_t width, std::uint16_t height);
// The nation's name for a side code; any other code leaves name as it was.
void NationName(int code, std::string& name);
