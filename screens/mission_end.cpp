#include "screens/mission_end.h"

#include <string>

#include "battle/messages.h"
#include "battle/view/game_screen.h"
#include "battle/view/screen_calls.h"
#include "platform/data_path.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "screens/backdrop.h"
#include "screens/briefing.h"
#include "screens/fleet_screen.h"
#include "screens/message_form.h"
#include "screens/score_tables.h"
#include "screens/screen_pictures.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/score_tables.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"

namespace {

constexpr SoundCode ClickSound = 253;
constexpr std::uint8_t Aborted = 100;

bool Won() { return MissionResult >= 1 && MissionResult <= 3; }

// The picture behind the result.
std::string ResultPicture() {
    if (SpaceMode) {
        if (Won()) return AppFolder + "\\BMP\\MENI\\victory.jpg";
        return AppFolder + (MissionResult == 0 ? "\\BMP\\MENI\\GALAXY.JPG" : "\\BMP\\MENI\\SKUP.JPG");
    }
    if (Won()) {
        static const char* const won[] = {"\\POBusa.jpg", "\\POBnem.jpg", "\\POBeng.jpg", "\\POBjap.jpg"};
        if (PlayerNation >= 1 && PlayerNation <= 4) return EditionPictureFolder() + won[PlayerNation - 1];
        return SharedPictureFolder() + "\\victory.jpg";
    }
    if (MissionResult == 0) return EditionPictureFolder() + "\\PORAZ.jpg";
    const std::string ready = NationPictureName(PlayerNation);
    return ready.empty() ? std::string() : EditionPictureFolder() + ready;
}

const char* ResultText() {
    switch (MissionResult) {
        case 3: return "MAJOR VICTORY";
        case 2: return "VICTORY";
        case 1: return "MINOR VICTORY";
        case 0: return "DEFEAT";
        case Aborted: return "MISSION ABORTED";
        default: return "";
    }
}

kit::Color ResultColour() {
    if (SpaceMode) return MissionResult == 0 ? kit::colors::Yellow : kit::colors::Blue;
    if (MissionResult == 0) return kit::colors::Red;
    if (PlayerNation == 1 || PlayerNation == 4) return EditionIndex == 0 ? kit::colors::Navy : kit::colors::Yellow;
    if (PlayerNation == 2 || PlayerNation == 3) return kit::colors::Navy;
    return kit::colors::Black;
}

// The naval end's texts stand on plates over the picture, whose skies and parchments are too
// bright or too busy for them: a near-black plate under red and yellow, a light one under navy
// and black, so that every colour keeps its meaning and reads.
constexpr kit::Color DarkPlate{10, 10, 18};
constexpr kit::Color LightPlate{236, 226, 200};

void PutOnPlate(kit::Control& c, bool& transparent) {
    const kit::Color f = c.Font.color;
    transparent = false;
    c.Color = f == kit::colors::Navy || f == kit::colors::Black || f == kit::colors::Blue ? LightPlate : DarkPlate;
}

void SetupLabel(kit::Label& l, kit::Color colour, int size) {
    l.Font.name = "Arial";
    l.Font.size = size;
    l.Font.style = kit::fsBold;
    l.Font.color = colour;
    l.AutoSize = false;
    l.Alignment = kit::Alignment::Center;
}

void SetupOk(kit::SpeedButton& b) {
    b.Font.name = "Arial";
    b.Font.size = 12;
    b.Font.style = kit::fsBold;
    b.Font.color = kit::colors::Red;
}

}  // namespace

void LoadMedalList(kit::ImageList& medals) {
    medals.Clear();
    medals.SetSize(70, 100);
    const kit::Bitmap sheet = kit::LoadBmp(kit::DataPath::Resolve(AppFolder + "\\BMP\\MR_MED.BMP"));
    const int rows = SpaceMode ? 1 : 2;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < 3; ++col) medals.AddFromSheet(sheet, col * 71, row * 101);
}

TF85_KRAJ::TF85_KRAJ() : kit::Form("F85_KRAJ") {
    Width = 800;
    Height = 600;
    BorderStyle = kit::BorderStyle::None;
    WindowState = kit::WindowState::Maximized;
    Font.name = "Arial";
    Color = kit::colors::Black;

    lbTEXT.Setup(this, "lbTEXT", 230, 57, 345, 27);
    SetupLabel(lbTEXT, kit::colors::Red, 20);
    lbRANK.Setup(this, "lbRANK", 218, 96, 366, 24);
    lbmisSCORE.Setup(this, "lbmisSCORE", 237, 126, 329, 24);
    LBcamSCORE.Setup(this, "LBcamSCORE", 219, 151, 366, 24);
    for (kit::Label* l : {&lbRANK, &lbmisSCORE, &LBcamSCORE}) SetupLabel(*l, kit::colors::Navy, 14);
    SBtOK.Setup(this, "SBtOK", 733, 0, 66, 28, "OK");
    SBttOK2.Setup(this, "SBttOK2", 734, 0, 65, 25, "OK");
    SetupOk(SBtOK);
    SetupOk(SBttOK2);
    SBttOK2.Visible = false;
    SHenter.Setup(this, "SHenter", 312, 314, 166, 25);
    SHenter.Brush.color = kit::colors::Navy;
    SHenter.Pen.color = kit::colors::Navy;
    SHenter.Visible = false;
    LBenter.Setup(this, "LBenter", 336, 318, 130, 16, "Enter your name:");
    LBenter.Font.name = "Arial";
    LBenter.Font.size = 10;
    LBenter.Font.style = kit::fsBold;
    LBenter.Font.color = kit::colors::Yellow;
    LBenter.Transparent = false;
    LBenter.Color = kit::colors::Navy;
    LBenter.Visible = false;
    edIME.Setup(this, "edIME", 312, 343, 169, 26);
    edIME.Text = "Player 1";
    edIME.Color = kit::colors::Navy;
    edIME.Font.name = "Courier New";
    edIME.Font.size = 12;
    edIME.Font.style = kit::fsBold;
    edIME.Font.color = kit::colors::Yellow;
    edIME.Visible = false;

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
    SBtOK.OnClick = [this] { SBtOKClick(); };
    SBttOK2.OnClick = [this] { SBttOK2Click(); };
    edIME.OnKeyPress = [this](char& ch) { edIMEKeyPress(ch); };
}

void TF85_KRAJ::FormActivate() {
    // Back on top after the score table that the name entry opened: the result, rank, scores and
    // decorations stay hidden, and only the second OK is left.
    if (SBttOK2.Visible) return;
    Decorations = 1;
    lbRANK.Visible = lbmisSCORE.Visible = LBcamSCORE.Visible = false;
    // An aborted mission shows no rank, but its score lines as any other end.
    if (MissionResult != Aborted) {
        lbTEXT.Visible = true;
        lbRANK.Visible = true;
        const kit::Color colour = ResultColour();
        lbRANK.Font.color = lbmisSCORE.Font.color = LBcamSCORE.Font.color = colour;
    }
    if (!SpaceMode) {
        for (kit::Label* l : {&lbTEXT, &lbRANK, &lbmisSCORE, &LBcamSCORE}) PutOnPlate(*l, l->Transparent);
        for (kit::SpeedButton* b : {&SBtOK, &SBttOK2}) {
            b->Flat = true;
            PutOnPlate(*b, b->Transparent);
        }
    }
    if (GameType != 3) {
        lbRANK.Caption = "RANK: " + RankTitle(PlayerNation, MissionRank(MissionScore, MissionMaxScore()));
        LBcamSCORE.Visible = false;
        lbmisSCORE.Visible = true;
        lbmisSCORE.Caption = "SCORE: " + std::to_string(MissionScore);
    } else {
        lbRANK.Caption.clear();
        if (CampaignState.CampaignFinished == 1)
            lbRANK.Caption = "FINAL RANK: " + RankTitle(PlayerNation, CampaignRank());
        lbmisSCORE.Visible = LBcamSCORE.Visible = true;
        lbmisSCORE.Caption = "MISSION SCORE: " + std::to_string(MissionScore);
        LBcamSCORE.Caption = "CURRENT CAMPAIGN SCORE: " + std::to_string(CampaignState.CampaignScore);
    }
}

void TF85_KRAJ::FormPaint() {
    kit::Canvas& c = Canvas();
    const std::string picture = ResultPicture();
    if (!picture.empty()) c.Draw(0, 0, kit::LoadPicture(kit::DataPath::Resolve(picture)));
    if (Decorations == 1) {
        if (PlayerNation >= 1) FlagImages.Draw(c, SpaceMode ? 369 : 370, SpaceMode ? 4 : 5, PlayerNation - 1);
        if (MissionResult != Aborted) DrawLossStatistics(c, 1);
        lbTEXT.Caption = ResultText();
        if (Won()) {
            if (Medals.Count() == 0) LoadMedalList(Medals);  // cut once a showing; FinishMission frees it
            int medal = 3 - MissionResult;
            if (!SpaceMode && (PlayerNation == 2 || PlayerNation == 4 || PlayerNation == 8)) medal += 3;
            Medals.Draw(c, 362, SpaceMode ? 150 : 190, medal);
        }
    }
    DrawFormFrame(c, static_cast<std::uint16_t>(ClientWidth()), static_cast<std::uint16_t>(ClientHeight()));
}

void TF85_KRAJ::FormClick() {
    if (!SpaceMode && BackdropShown) CloseBackdrop();
    if (SpaceMode && MissionResult != Aborted) return;
    if (SBtOK.Visible) {
        SBtOKClick();
    } else if (Decorations == 0 || SpaceMode) {
        SBttOK2Click();
    }
}

void OfferScoreEntry() {
    PlayEffect(ClickSound);
    if (F85_KRAJ == nullptr) return;
    TF85_KRAJ& f = *F85_KRAJ;
    if (MissionResult == 0 || MissionResult == Aborted) {
        FinishMission();
        return;
    }
    const bool earns = GameType == 3
                           ? CampaignState.CampaignFinished == 1 && FindScorePlace(CampaignState.CampaignScore) != 0
                           : FindScorePlace(MissionScore) != 0;
    if (!earns) {
        FinishMission();
        return;
    }
    f.SBtOK.Visible = false;
    f.edIME.Text.clear();
    f.edIME.Visible = true;
    f.LBenter.Visible = true;
    f.SHenter.Visible = true;
    f.edIME.SetFocus();
}

void TF85_KRAJ::SBtOKClick() { OfferScoreEntry(); }

void TF85_KRAJ::edIMEKeyPress(char& ch) {
    if (ch != '\r') return;
    ch = 0;
    if (edIME.Text.size() > 15) {
        kit::Dialogs::MessageBox("Maximum 15 characters");
        return;
    }
    for (kit::Control* c : {static_cast<kit::Control*>(&edIME), static_cast<kit::Control*>(&lbRANK),
                            static_cast<kit::Control*>(&LBcamSCORE), static_cast<kit::Control*>(&lbmisSCORE),
                            static_cast<kit::Control*>(&lbTEXT), static_cast<kit::Control*>(&LBenter),
                            static_cast<kit::Control*>(&SHenter)})
        c->Visible = false;
    SBttOK2.Visible = true;
    Decorations = 0;
    Invalidate();
    InsertScore(GameType, edIME.Text, MissionMaxScore());
    ScoreTableNumber = GameType;
    if (F88_SKOR != nullptr) F88_SKOR->ShowModal();
}

void TF85_KRAJ::SBttOK2Click() {
    PlayEffect(ClickSound);
    SBttOK2.Visible = false;
    FinishMission();
}

void ShowNextMissionName(std::uint16_t n) {
    ScenarioRecord r;
    if (F70_PORUKA == nullptr) return;
    F70_PORUKA->Caption = n >= 1 && ReadScenarioRecord(n, r) ? r.Title.Str() : std::string();
}

void FinishMission() {
    if (BackdropShown) CloseBackdrop();
    if (F85_KRAJ != nullptr && MissionResult != Aborted) F85_KRAJ->Medals.Clear();
    const bool campaignLost = GameType == 3 && (MissionResult == 0 || MissionResult == Aborted);
    ClearGameState();
    if (campaignLost) GameType = 2;
    if (GameType == 1 || GameType == 2) ClearMissionState();
    if (F85_KRAJ != nullptr) {
        F85_KRAJ->lbTEXT.Visible = true;
        F85_KRAJ->SBtOK.Visible = true;
        F85_KRAJ->SBttOK2.Visible = false;
    }
    std::uint16_t next = 0;
    if (GameType == 3) {
        ++CampaignState.MissionNumber;
        next = NextCampaignMission(CampaignState.CampaignId, CampaignState.MissionNumber);
        ScenarioId = next;
        std::uint16_t record = next == 0 ? 0 : FindScenarioByCode(next);
        while (next != 0 && record == 0) {
            // A member the scenario list does not hold is passed over; the campaign goes on with
            // the one after it, or ends when there is none.
            kit::Dialogs::MessageBox("The next mission of this campaign (" + std::to_string(next) +
                                     ") cannot be found in the scenario list and is skipped.");
            ++CampaignState.MissionNumber;
            next = NextCampaignMission(CampaignState.CampaignId, CampaignState.MissionNumber);
            ScenarioId = next;
            record = next == 0 ? 0 : FindScenarioByCode(next);
        }
        if (CampaignState.CampaignFinished == 1) {
            ClearMissionState();
        } else {
            ShowNextMissionName(record);
            ShowGameMessage(MsgNextMission);
        }
    }
    CloseGameScreen();
    if (F85_KRAJ != nullptr) F85_KRAJ->Close();
    if (next > 0 && CampaignState.CampaignFinished == 0) {
        OpenBriefing();
    } else {
        ShowMainMenu();
    }
}

void ShowMissionEndScreen() {
    if (F85_KRAJ != nullptr) F85_KRAJ->ShowModal();
}
