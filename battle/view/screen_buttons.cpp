// The game screen's buttons (STAND, REPAIR, the view button, HQ, production, technology, the
// developer's INFO and PARE, the space program's "?"), their hints, the message panel's clicks,
// Alt+F4 and the owner-drawn battle log. Every button plays the click first unless said here.
#include "battle/view/screen_buttons.h"

#include <algorithm>
#include <string>

#include "battle/combat.h"
#include "battle/messages.h"
#include "battle/movement.h"
#include "battle/movement_rules.h"
#include "battle/reach.h"
#include "battle/turn_cycle.h"
#include "battle/victory.h"
#include "battle/view/battle_log.h"
#include "battle/view/game_screen.h"
#include "battle/view/screen_calls.h"
#include "battle/view/strategic_view.h"
#include "battle/view/tactical_view.h"
#include "battle/view/unit_panel.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/dialogs.h"
#include "platform/file_error.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/sound_effects.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

namespace {

constexpr SoundCode ClickSound = 253;
constexpr SoundCode HeadquartersSound = 251;  // the space program's, after the click
constexpr int HintHidePauseMs = 10000;
constexpr const char* CR = "\r";

// A player unit on the map that SelectedUnit names.
bool PlayerUnitSelected() {
    return SelectedUnit > PlayerIdBase && SelectedUnit < EnemyIdBase && UnitObjects[SelectedUnit].InUse;
}

// The order buttons may come back: not in the strategic view, nor while aircraft wait.
bool OrderButtonsMayReturn() { return Form1 != nullptr && Form1->TacticalShown() && AircraftDeployMode == 0; }

}  // namespace

void SetButtonHints() {
    if (Form1 == nullptr || SpaceMode) return;
    TForm1& f = *Form1;
    kit::App::SetHintHidePause(HintHidePauseMs);
    f.sbtStand.Hint = std::string("Unit stands where it is, and turns on radar/sonar") + CR +
                      "If enemy is discovered, unit can open fire as usual";
    f.BtREPAIR.Hint = std::string("Repair damaged unit (increase armor points)") + CR +
                      "-if unit is in friendly port, or" + CR + "-if unit is adjacent to Auxiliary ship";
    f.sbtKupi.Hint = std::string("Build more combat units") + CR + "-use PP to buy new units (and technologies)" + CR +
                     "-PP are earned by conquering ports and destroying enemy units";
    f.btHQ.Hint = std::string("Scenario HQ") + CR + "-mission objective" + CR + "-destroyed units" + CR +
                  "-order of battle" + CR + "-mission options" + CR + "-exit to main menu";
}

void SetOrderButtonsEnabled(bool enabled) {
    if (Form1 == nullptr) return;
    TForm1& f = *Form1;
    for (kit::Control* c : {static_cast<kit::Control*>(&f.sbtKupi), static_cast<kit::Control*>(&f.sbtTech),
                            static_cast<kit::Control*>(&f.btHQ), static_cast<kit::Control*>(&f.sbtStand),
                            static_cast<kit::Control*>(&f.btSTAND)})
        c->Enabled = enabled;
    // REPAIR follows the selected unit, and only where a repair can be shown.
    f.BtREPAIR.Enabled = false;
    if (enabled && OrderButtonsMayReturn() && PlayerUnitSelected()) UpdateRepairButton(SelectedUnit);
}

void LoadMessagePanelPicture() {
    if (Form1 == nullptr || !Form1->imgPanelPoruka.Picture.Empty()) return;
    const std::string path = SidePictureFolder() + "\\MessagePanel.bmp";
    if (!kit::DataPath::Exists(path)) return;
    Form1->imgPanelPoruka.LoadFromFile(kit::DataPath::Resolve(path));
}

void TForm1::WireButtons() {
    // The message panel: the panel, its picture and the report lines close it; the title, the
    // flag, the objective heading and "Click To Continue" take their clicks and do nothing.
    for (kit::Control* c :
         {static_cast<kit::Control*>(&pnlPoruka), static_cast<kit::Control*>(&imgPanelPoruka),
          static_cast<kit::Control*>(&LB0), static_cast<kit::Control*>(&LB2), static_cast<kit::Control*>(&LB3),
          static_cast<kit::Control*>(&LB4), static_cast<kit::Control*>(&LB5)})
        c->OnClick = [this] { pnlPorukaClick(); };
    sbtSaveGame.OnClick = [this] { sbtSaveGameClick(); };
    // A raised button, so the player sees the save is offered.
    sbtSaveGame.Flat = false;
    sbtSaveGame.Font.name = "Arial";
    sbtSaveGame.Font.size = 8;
    sbtSaveGame.Font.style = kit::fsBold;

    sbtStand.OnClick = [this] { sbtStandClick(); };
    BtREPAIR.OnClick = [this] { BtREPAIRClick(); };
    sbtSTR.OnClick = [this] { sbtSTRClick(); };
    SMPBox.OnMouseDown = [this](kit::MouseButton, kit::ShiftState, int x, int y) { SMPBoxMouseDown(x, y); };
    SMPBox.OnMouseMove = [this](kit::ShiftState, int, int) { SMPBoxMouseMove(); };
    btHQ.OnClick = [this] { btHQClick(); };
    sbtKupi.OnClick = [this] { sbtKupiClick(); };
    sbtTech.OnClick = [this] { sbtTechClick(); };
    BTinfo.OnClick = [this] { BTinfoClick(); };
    BtPARE.OnClick = [this] { BtPAREClick(); };
    OnKeyDown = [this](int& key, kit::ShiftState shift) { FormKeyDown(key, shift); };
    LBinfo.OnDrawItem = [this](int index, kit::Rect rect, kit::OwnerDrawState) { LBinfoDrawItem(index, rect); };

    for (kit::Control* c :
         {static_cast<kit::Control*>(&sbtStand), static_cast<kit::Control*>(&BtREPAIR),
          static_cast<kit::Control*>(&sbtSTR), static_cast<kit::Control*>(&btHQ), static_cast<kit::Control*>(&sbtKupi),
          static_cast<kit::Control*>(&sbtTech), static_cast<kit::Control*>(&LBpare), static_cast<kit::Control*>(&lbX),
          static_cast<kit::Control*>(&lbY)})
        c->ShowHint = true;

    if (!SpaceMode) return;
    // The space screen: STAND, REPAIR and "?" on the form beside the unit card; no production or
    // technology buttons.
    sbtStand.Visible = false;
    sbtKupi.Visible = false;
    sbtTech.Visible = false;
    btSTAND.Setup(this, "btSTAND", 640, 338, 64, 19, "STAND");
    BtREPAIR.Setup(this, "BtREPAIR", 706, 338, 64, 19, "REPAIR");
    btHELP.Setup(this, "btHELP", 773, 338, 22, 19, "?");
    for (kit::Control* c : {static_cast<kit::Control*>(&btSTAND), static_cast<kit::Control*>(&BtREPAIR),
                            static_cast<kit::Control*>(&btHELP)}) {
        c->Font.name = "Arial";
        c->Font.size = 8;
        c->Font.style = kit::fsBold;
        c->ShowHint = true;
    }
    btSTAND.Hint = "Unit stands and turns on radar";
    BtREPAIR.Hint = "Repair unit";
    btHQ.Hint = "HQ Window";
    btSTAND.OnClick = [this] { sbtStandClick(); };
    btHELP.OnClick = [this] { btHELPClick(); };

    // The button panel keeps HQ and the view button on one row, the turn line, the battle log
    // and, at its bottom, the picture strip; the side's name label is hidden by every paint.
    btHQ.SetBounds(3, 3, 64, 22);
    sbtSTR.SetBounds(137, 3, 65, 22);
    for (kit::Label* l : {&lbT, &LBpare, &lbX, &lbY, &LbSKOR, &lbENDTURNPORUKA}) l->Top = 28;
    LBinfo.SetBounds(2, 44, 200, 44);
    IMAGEpaneL.SetBounds(2, Panel1.Height - 41, 201, 39);
    IMAGEpaneL.Visible = true;
    lbIMEZEMLJE.Setup(this, "lbIMEZEMLJE", 594, 6, 196, 17);
    lbIMEZEMLJE.Font.name = "Arial";
    lbIMEZEMLJE.Font.size = 10;
    lbIMEZEMLJE.Font.style = kit::fsBold;
    lbIMEZEMLJE.Font.color = kit::colors::Yellow;
    lbIMEZEMLJE.Visible = false;
}

// ---- the message panel ----

void TForm1::pnlPorukaClick() {
    pnlPoruka.Visible = false;
    if (OrderButtonsMayReturn()) SetOrderButtonsEnabled(true);
}

void TForm1::sbtSaveGameClick() {
    PlayEffect(ClickSound);
    SaveFromReport(1);
    if (OrderButtonsMayReturn()) SetOrderButtonsEnabled(true);
}

// ---- the order buttons ----

void TForm1::sbtStandClick() {
    PlayEffect(ClickSound);
    // Not in the middle of an order (a fire-mode wait lets clicks through).
    if (OrderRunning || AircraftDeployMode != 0 || !PlayerUnitSelected()) return;
    if (OrderMode != 1 || GroupMode == 1) return;
    UnitObject& u = UnitObjects[SelectedUnit];
    if (u.Acted) return;
    // A move of length 0: the contact scan and the rest of the turn follow as after any move.
    u.DestX = u.X;
    u.DestY = u.Y;
    OrderRunningScope running;
    MoveUnitObject(SelectedUnit);
}

void TForm1::BtREPAIRClick() {
    if (OrderRunning || GroupMode == 1 || !TacticalShown() || AircraftDeployMode != 0) return;
    if (!PlayerUnitSelected()) return;
    const UnitId id = SelectedUnit;
    UnitObject& u = UnitObjects[id];
    if (u.Acted) return;
    // What the source restores, no more than the unit misses and never below nothing.
    int full = UnitTypes[u.TypeId].TypeArmour;
    if (SpaceMode) full += u.ArmourLevel;
    const int missing = std::max(0, full - static_cast<int>(u.Armour));
    const int a = std::min(static_cast<int>(FindRepairSource(id)), missing);
    u.Armour = static_cast<std::uint8_t>(u.Armour + a);
    InsertBattleLogLine(0, "           repaired for " + std::to_string(a) + " armor", LogBlack);
    InsertBattleLogLine(0, UnitTypes[u.TypeId].TypeCode.Str() + " " + TrimmedName(u), LogBlack);
    DrawUnitInfoPanel(id, 1);
    BtREPAIR.Enabled = false;
    RevealRadarRange(id, 0);
    u.Acted = 1;
    DrawSideStrip();
    CheckVictoryNow();
    if (MissionOver) {
        EndMission();
    } else if (GroupMode == 0 && SelectedUnit > PlayerIdBase && SelectedUnit < PlayerIdBase + 90) {
        SelectNextUnit();
    }
}

void TForm1::sbtSTRClick() { ToggleStrategicView(); }

void TForm1::SMPBoxMouseDown(int x, int y) { MinimapClick(x, y); }

void TForm1::SMPBoxMouseMove() { T1SKROL.SetEnabled(false); }

void TForm1::btHQClick() {
    PlayEffect(ClickSound);
    if (SpaceMode) {
        PlayEffect(HeadquartersSound);
        ShowHeadquarters();
        return;
    }
    ShowHeadquarters();
    // The headquarters may have ended the mission and closed this screen: nothing to repaint then.
    if (Visible()) Repaint();
}

void TForm1::sbtKupiClick() {
    PlayEffect(ClickSound);
    ShowBuyScreen();
    if (Visible()) Repaint();
}

void TForm1::sbtTechClick() {
    PlayEffect(ClickSound);
    ShowTechnologyScreen();
}

void TForm1::BTinfoClick() {
    PlayEffect(ClickSound);
    ShowStateDump();
}

void TForm1::BtPAREClick() {
    PlayerProductionPoints += 100;
    LBpare.Caption = "PP:" + std::to_string(PlayerProductionPoints);
}

void TForm1::btHELPClick() {
    PlayEffect(ClickSound);
    ShowGameHelpPicture();
}

// ---- Alt+F4 ----

void TForm1::FormKeyDown(int& key, kit::ShiftState shift) {
    if (key != kit::keys::F4 || shift != kit::ssAlt || !kit::App::IsKeyHeld(kit::keys::F4)) return;
    key = 0;  // taken here: the window's own close path must not close a second time
    kit::Dialogs::MessageBox("GAME OVER. NEXT TIME USE EXIT BUTTON");
    MissionOver = 1;
    Close();
    RestoreStartDisplayMode();
    EndProgram();
}

// ---- the battle log ----

void TForm1::LBinfoDrawItem(int index, kit::Rect rect) {
    kit::Canvas& c = LBinfo.Canvas();
    c.brush.style = kit::BrushStyle::Solid;
    c.FillRect(rect);
    // The colour stored with the line; a line stored without one is black.
    c.font = LBinfo.Font;
    c.font.color = LBinfo.ItemObject(index).color.value_or(kit::colors::Black);
    c.brush.style = kit::BrushStyle::Clear;
    c.TextOut(rect.left + 2, rect.top, LBinfo.Items[static_cast<std::size_t>(index)]);
}
