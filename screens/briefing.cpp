#include "screens/briefing.h"

#include <exception>
#include <string>

#include "battle/view/game_screen.h"
#include "battle/view/screen_calls.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/dialogs.h"
#include "platform/driver.h"
#include "platform/picture.h"
#include "screens/backdrop.h"
#include "screens/briefing_texts.h"
#include "screens/main_menu.h"
#include "screens/message_form.h"
#include "screens/mission_picture.h"
#include "screens/screen_pictures.h"
#include "screens/tutorial.h"
#include "state/campaign_state.h"
#include "state/engine_calls.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_object_file.h"
#include "state/mission_setup.h"
#include "state/objectives.h"
#include "state/scenario_records.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"

namespace {

// The briefing's red, dark enough to read on its parchment.
constexpr kit::Color InkRed{150, 12, 8};

constexpr SoundCode ClickSound = 253;

// Where the campaign strip's medals go: three rows of five cells.
constexpr int StripLeft = 37, StripTop = 160, StripPitchX = 24, StripPitchY = 33;
constexpr int StripCellW = 22, StripCellH = 31;
constexpr int MedalW = 70, MedalH = 100;
// The form's text: bold Arial of 12 pixels, so that each caption ends before its value begins.
constexpr int FormFontPixels = 12;

// The sentence a player reads when the next member of a campaign is not in the scenario list.
constexpr const char* MissingCampaignMissionText =
    "The next mission of this campaign cannot be found in the scenario list. The campaign ends here.";
constexpr const char* MissionNotSetUpText = "This mission could not be set up, so it cannot start.";

// A picture with its bottom-left colour left out, scaled into r.
void StretchTransparent(kit::Canvas& c, const kit::Rect& r, const kit::Bitmap& bmp) {
    c.StretchDraw(r, bmp, kit::BottomLeftPixel(bmp));
}

// The unit the three thresholds are counted in, by the player's objective kind.
std::string ThresholdUnit(std::uint8_t kind) {
    switch (kind) {
        case 1:
        case 3:
        case 5: return " TURNS";
        case 2: return SpaceMode ? " FRIENDLY STATIONS" : " FRIENDLY PORTS";
        case 4: return " ESCORTED SHIPS";
        default: return "";
    }
}

const char* LevelName(std::uint8_t difficulty) {
    switch (difficulty) {
        case 1: return "CADET";
        case 2: return "CAPTAIN";
        case 3: return "ADMIRAL";
        default: return "";
    }
}

void SetFont(kit::Control& c, int pixels, kit::Color color, std::uint8_t style = kit::fsBold) {
    c.Font.name = "Arial";
    c.Font.size = -pixels;
    c.Font.style = style;
    c.Font.color = color;
}

}  // namespace

TF08_UVOD::TF08_UVOD() : kit::Form("F08_UVOD") {
    Width = 790;
    Height = 614;
    Color = kit::colors::Gray;
    BorderStyle = kit::BorderStyle::None;
    WindowState = kit::WindowState::Maximized;
    Font.name = "Arial";
    Font.size = -FormFontPixels;
    Font.style = kit::fsBold;
    Font.color = kit::colors::Yellow;

    LbIMEkamp.Setup(this, "LbIMEkamp", 21, 13, 240, 22, "NAME OF THE CURRENT CAMPAIGN");
    SetFont(LbIMEkamp, 16, kit::colors::Yellow);
    IMzastava.Setup(this, "IMzastava", 21, 40, 52, 33);
    IMzastava.Hint = "PLAYER SIDE";
    lbKSC.Setup(this, "lbKSC", 22, 124, 230, 17, "Current Campaign Score:");
    LBvreme.Setup(this, "LBvreme", 23, 141, 80, 17);
    lbl_tekstImeMisSc.Setup(this, "lbl_tekstImeMisSc", 276, 14, 70, 17, "MISSION:");
    LbIMEsc.Setup(this, "LbIMEsc", 275, 28, 240, 19, "NAME OF THE CURRENT MISSION");
    SetFont(LbIMEsc, 14, SpaceMode ? kit::colors::Red : InkRed);
    LBtextOBJ1.Setup(this, "LBtextOBJ1", 276, 65, 100, 17, "OBJECTIVE 1:");
    LBtextOBJ2.Setup(this, "LBtextOBJ2", 317, 91, 100, 17, "OBJECTIVE 2:");
    lbCILJ1.Setup(this, "lbCILJ1", 275, 81, 100, 17, "MISSION GOAL ");
    lbCILJ2.Setup(this, "lbCILJ2", 316, 107, 100, 17, "MISSION GOAL ");
    SetFont(lbCILJ1, FormFontPixels, kit::colors::Yellow, kit::fsBold | kit::fsUnderline);
    lbl_tekstRestriction.Setup(this, "lbl_tekstRestriction", 276, 123, 110, 17, "RESTRICTION:");
    lbREST1.Setup(this, "lbREST1", 277, 138, 300, 17, "RESTRICTION FOR PURCHASING NEW UNITS");
    lbREST2.Setup(this, "lbREST2", 277, 151, 300, 17, "RESTRICTION FOR PURCHASING NEW UNITS");
    lbl_tekstPP.Setup(this, "lbl_tekstPP", 276, 176, 140, 17, "PRODUCTION POINTS:");
    lbPP.Setup(this, "lbPP", 424, 176, 100, 17, "NUMBER OF PRODUCTION POINTS");
    LBLEVtext.Setup(this, "LBLEVtext", 276, 235, 50, 17, "LEVEL:");
    lbLEV.Setup(this, "lbLEV", 331, 235, 80, 17);
    lbLEV.Hint = "Level";
    lbl_tekstMajVictory.Setup(this, "lbl_tekstMajVictory", 525, 16, 115, 17, "MAJOR VICTORY");
    lbl_tekstVictory.Setup(this, "lbl_tekstVictory", 526, 39, 115, 17, "VICTORY");
    lbl_tekstMinVictory.Setup(this, "lbl_tekstMinVictory", 526, 61, 115, 17, "MINOR VICTORY");
    lbT1.Setup(this, "lbT1", 644, 16, 130, 17, "VICTORY CONDITIONS FOR CURRENT MISSION");
    lbT2.Setup(this, "lbT2", 645, 39, 130, 17, "VICTORY CONDITIONS FOR CURRENT MISSION");
    lbT3.Setup(this, "lbT3", 645, 61, 130, 17, "VICTORY CONDITIONS FOR CURRENT MISSION");

    SBTok.Setup(this, "SBTok", 568, 546, 217, 39, "OK");
    SBTok.Hint = "TO THE GAME WINDOW";
    SetFont(SBTok, 22, kit::colors::Yellow);
    SBTproduct.Setup(this, "SBTproduct", 680, 504, 105, 35, "Production");
    SBTproduct.Hint = "PURCHASE NEW UNITS";
    SBTproduct.Visible = false;
    SBTback.Setup(this, "SBTback", 296, 512, 105, 35, "BACK");
    SBTback.Visible = false;
    sbtTUTOR.Setup(this, "sbtTUTOR", 680, 428, 105, 35, "TUTORIAL");
    sbtTUTOR.Visible = false;

    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
    SBTok.OnClick = [this] { SBTokClick(); };
    SBTproduct.OnClick = [this] { SBTproductClick(); };
    sbtTUTOR.OnClick = [this] { sbtTUTORClick(); };
    // The texts lie on the picture: a click on them is a click on the form.
    for (kit::Control* c : Controls())
        if (dynamic_cast<kit::Label*>(c) != nullptr || c == &IMzastava) c->OnClick = [this] { FormClick(); };
}

void TF08_UVOD::FormShow() {
    okTaken_ = false;
    abandoned_ = false;
}

void TF08_UVOD::FormActivate() {
    kit::Canvas& c = Canvas();
    c.font = Font;
    c.brush.style = kit::BrushStyle::Clear;
    c.TextOut(350, 290, "L O A D I N G");
    kit::App::ShowNow();

    MissionOver = 0;
    if (Form1 != nullptr) Form1->btHQ.Enabled = true;
    LbIMEkamp.Visible = GameType != 2;
    if (GameType == 1) LbIMEkamp.Caption = "DEATH MATCH";
    if (GameType == 3) LbIMEkamp.Caption = CampaignState.CampaignName.Str();

    SBTproduct.Visible = false;
    if (ResumeLoadedGame) {
        FillBriefingTexts();
        return;
    }
    if (TurnNumber != 0) {
        FillBriefingTexts();
    } else if (MissionSetUpDone == 0) {
        if (GameType == 3) SBTback.Visible = false;
        RunMissionSetUp();
    }
    Invalidate();  // the loading text goes with the next painting
}

void TF08_UVOD::RunMissionSetUp() {
    try {
        // A campaign member the list lacks would leave the last mission's record in force.
        if (GameType == 3 && FindScenarioByCode(ScenarioId) == 0) {
            AbandonMissionStart(MissingCampaignMissionText);
            return;
        }
        if (!StartMissionSetUp()) AbandonMissionStart(MissionNotSetUpText);
    } catch (const kit::DriverFailure&) {
        throw;
    } catch (const std::exception& e) {
        AbandonMissionStart(std::string(MissionNotSetUpText) + "\n" + e.what());
    }
}

void TF08_UVOD::AbandonMissionStart(const std::string& text) {
    abandoned_ = true;
    kit::Dialogs::MessageBox(text);
    if (GameType == 3) {
        CampaignState.CampaignFinished = 1;
        GameType = 2;  // the campaign is over: its nation is not kept
    }
    ClearGameState();
    ClearMissionState();
    Close();
    CloseBackdrop();
    if (F2_MENI != nullptr) F2_MENI->Show();
}

void FillBriefingTexts() {
    if (F08_UVOD == nullptr) return;
    TF08_UVOD& f = *F08_UVOD;
    f.LbIMEsc.Caption = CurrentMission.Title.Str();

    const std::string own = ObjectiveText(1), enemy = ObjectiveText(2);
    f.LBtextOBJ1.Caption = enemy.empty() ? "OBJECTIVE: " : "OBJECTIVE 1: ";
    f.LBtextOBJ2.Caption = enemy.empty() ? "" : "OBJECTIVE 2: ";
    f.lbCILJ1.Caption = own;
    f.lbCILJ2.Caption = enemy;

    kit::Color value = InkRed, caption = kit::colors::Black;
    if (SpaceMode) {
        value = caption = kit::colors::Yellow;
    } else {
        if (EditionIndex == 0 && PlayerNation == 4 && GlobalConfig.StoreEdition[0] == 0 &&
            GlobalConfig.RetailTitleSet[0] == 0)
            value = kit::colors::Yellow;
        if (EditionIndex == 1 && (PlayerNation == 6 || PlayerNation == 7) && GlobalConfig.RetailTitleSet[0] == 0)
            caption = InkRed;
    }
    for (kit::Label* l : {&f.lbKSC, &f.LBvreme, &f.LbIMEsc, &f.lbCILJ1, &f.lbCILJ2, &f.lbREST1, &f.lbREST2, &f.lbPP,
                          &f.lbLEV, &f.lbT1, &f.lbT2, &f.lbT3})
        l->Font.color = value;
    for (kit::Label* l : {&f.lbl_tekstImeMisSc, &f.LBtextOBJ1, &f.LBtextOBJ2, &f.lbl_tekstRestriction, &f.lbl_tekstPP,
                          &f.LBLEVtext, &f.lbl_tekstMajVictory, &f.lbl_tekstVictory, &f.lbl_tekstMinVictory})
        l->Font.color = caption;

    const ObjectiveBlock& o = ObjectiveBlocks[1];
    const std::string unit = ThresholdUnit(o.ObjectiveKind);
    f.lbT1.Caption = std::to_string(o.MajorThreshold) + unit;
    f.lbT2.Caption = std::to_string(o.VictoryThreshold) + unit;
    f.lbT3.Caption = std::to_string(o.MinorThreshold) + unit;

    f.LBvreme.Caption = (TurnNumber == 0 ? std::string("1") : std::to_string(TurnNumber)) + ". TURN";
    std::string first, second;
    MissionConditionText(CurrentMission.MissionCondition, first, second);
    f.lbREST1.Caption = first;
    f.lbREST2.Caption = second;
    f.lbPP.Caption = std::to_string(PlayerProductionPoints) + " PP";
    f.lbLEV.Caption = LevelName(Difficulty);

    f.lbKSC.Visible = GameType == 3;
    if (GameType == 3) f.lbKSC.Caption = "Current Campaign Score: " + std::to_string(CampaignState.CampaignScore);
    f.Invalidate();
}

void TF08_UVOD::FormPaint() {
    kit::Canvas& c = Canvas();
    if (SpaceMode) {
        c.brush.color = kit::colors::Black;
        c.brush.style = kit::BrushStyle::Solid;
        c.FillRect({0, 0, Width, Height});
        c.Draw(2, 4, LoadGamePicture(AppFolder + "\\BMP\\MENI\\SSCORNER.JPG"));
        const kit::Bitmap emblem = LoadGamePicture(AppFolder + "\\BMP\\MENI\\SSZNAK.BMP");
        StretchTransparent(c, {4, 80, 4 + emblem.Width() / 2, 80 + emblem.Height() / 2}, emblem);
    } else {
        const std::string folder = EditionPictureFolder();
        const std::string background = NationPictureName(PlayerNation);
        if (!background.empty()) c.Draw(0, 0, LoadGamePicture(folder + background));
        if (PlayerNation >= 1) {
            IMzastava.Canvas().brush.color = kit::colors::Gray;
            FlagImages.Draw(IMzastava.Canvas(), 0, 1, PlayerNation - 1);
        }
        StretchTransparent(c, {16, 80, 78, 125}, LoadGamePicture(folder + "\\ZNAK.BMP"));
    }
    if (GameType == 3) CampaignResultStrip(c);
    DrawFormFrame(c, static_cast<std::uint16_t>(Width), static_cast<std::uint16_t>(Height));
}

void BuildMedalImages() {
    const kit::Bitmap sheet = LoadGamePicture(AppFolder + "\\BMP\\MR_MED.BMP");
    MedalImages = kit::ImageList(MedalW, MedalH, true);
    const int medals = SpaceMode ? 3 : 6;
    for (int m = 0; m < medals; ++m) MedalImages.AddFromSheet(sheet, (m % 3) * (MedalW + 1), (m / 3) * (MedalH + 1));
}

void CampaignResultStrip(kit::Canvas& canvas) {
    BuildMedalImages();
    kit::Bitmap medal(MedalW, MedalH);
    for (int k = 1; k <= 15; ++k) {
        const std::uint8_t result = CampaignState.CampaignMissions[k].Result;
        if (result < 1 || result > 3) continue;  // a defeat or a mission not yet played
        medal.GetCanvas().brush.color = kit::colors::White;
        medal.GetCanvas().brush.style = kit::BrushStyle::Solid;
        medal.GetCanvas().FillRect({0, 0, MedalW, MedalH});
        MedalImages.Draw(medal.GetCanvas(), 0, 0, 3 - result);
        const int column = (k - 1) % 5, row = (k - 1) / 5;
        const int left = StripLeft + column * StripPitchX, top = StripTop + row * StripPitchY;
        canvas.StretchDraw({left, top, left + StripCellW, top + StripCellH}, medal, kit::colors::White);
    }
}

void BriefingOk() {
    if (F08_UVOD != nullptr) F08_UVOD->SBTokClick();
}

void TF08_UVOD::SBTokClick() {
    // One OK per showing: the close takes effect after the handler, and a second press meanwhile
    // must not start the game screen's mission twice.
    if (okTaken_ || abandoned_) return;
    okTaken_ = true;
    PlayEffect(ClickSound);
    if (F70_PORUKA != nullptr && F70_PORUKA->Visible()) F70_PORUKA->Close();
    // The space maps' land tiles are the terrain set their map object file names.
    if (SpaceMode) LoadTerrainTiles(TerrainSet);
    // A loaded game resumes whatever its turn: a game saved from the first turn's report holds
    // turn 0, and must not leave the load flag set for the next new game.
    if (ResumeLoadedGame) {
        Close();
        if (ForEdition(GlobalConfig.HideMenuDuringGame) && F2_MENI != nullptr) F2_MENI->Hide();
        ResumeLoadedGame = 0;
        if (Form1 != nullptr) Form1->Show();
        return;
    }
    if (TurnNumber == 0) {
        if (GlobalConfig.ShowMissionPicture && !SpaceMode && F_JPG != nullptr) {
            F_JPG->ShowModal();
            if (Form1 != nullptr) Form1->Show();
            Close();
            return;
        }
        Close();
        if (Form1 != nullptr) Form1->Show();
        return;
    }
    Close();  // opened during a game: back to it
}

void TF08_UVOD::FormClick() { SBTokClick(); }

void TF08_UVOD::SBTproductClick() {
    PlayEffect(ClickSound);
    Close();
    ShowBuyScreen();
}

void TF08_UVOD::sbtTUTORClick() {
    PlayEffect(ClickSound);
    if (FTUTOR != nullptr) FTUTOR->ShowModal();
}

void TF08_UVOD::Label19Click() { PlayEffect(ClickSound); }

void OpenBriefing() {
    if (F08_UVOD == nullptr) return;
    if (F08_UVOD->Visible()) F08_UVOD->Hide();  // shown modelessly over the headquarters
    F08_UVOD->ShowModal();
}
