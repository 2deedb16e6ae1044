#include "screens/message_form.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>

#include "battle/messages.h"
#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/file_error.h"
#include "platform/launcher.h"
#include "screens/briefing_texts.h"
#include "screens/saved_games.h"
#include "screens/screen_pictures.h"
#include "screens/startup.h"
#include "state/geography_labels.h"
#include "state/global_config.h"
#include "state/objectives.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"

namespace {

constexpr kit::Color Paper{226, 218, 196};
// The about text's address, in a red dark enough to read on the paper's light middle.
constexpr kit::Color AddressRed{150, 12, 8};

// The codes of the port changes: the player liberates port code - MsgPortLiberatedBase, the
// computer conquers port code - MsgPortConqueredBase.
bool Liberated(int code) { return code > MsgPortLiberatedBase && code <= MsgPortLiberatedBase + MsgPortChangeSpan; }
bool Conquered(int code) { return code > MsgPortConqueredBase && code <= MsgPortConqueredBase + MsgPortChangeSpan; }
bool Question(int code) { return !SpaceMode && (code == MsgQuitGame || code == MsgQuitMission); }

// The report lines' colour: navy at sea, yellow in space.
kit::Color LineColour() { return SpaceMode ? kit::colors::Yellow : kit::colors::Navy; }

// A font size of the report, in points, scaled as every screen scales the sizes it sets.
int Points(int pt) { return std::max(1, static_cast<int>(std::lround(pt * FontScale))); }

void SetupLine(kit::Label& l, kit::Color colour, int size, const char* family) {
    l.Font.name = family;
    l.Font.size = size;
    l.Font.style = kit::fsBold;
    l.Font.color = colour;
    l.AutoSize = false;
    l.Alignment = kit::Alignment::Center;
}

std::string Buffered(std::string_view text) { return std::string(text.substr(0, MessageBufferLength)); }

// The five lines of a code's fixed text (the general and the warning texts); false for a code
// that has none here.
using Lines = std::array<std::string, 5>;
bool FixedText(int code, Lines& t) {
    const std::string formTag = F70_PORUKA != nullptr ? std::to_string(F70_PORUKA->Tag) : "0";
    const std::string caption = F70_PORUKA != nullptr ? F70_PORUKA->Caption : std::string();
    if (SpaceMode) {
        switch (code) {
            case MsgDeploymentDone:
                t = {"INFORMATION", "Unit deployment is complete.", "Artillery and radar units will be",
                     "activated in next turn.", "Continue the mission"};
                return true;
            case MsgDeployUnits:
                t = {"INFORMATION", "Deploy units:", "1. Left click to select unit", "2. Left click to deploy on map",
                     ""};
                return true;
            case MsgPlacementRefused:
                t = {"INFORMATION", "Unit must be placed on", "clear area in radius of 3 squares",
                     "around friendly controlled station", ""};
                return true;
            case MsgTechnologyOwned:
            case MsgTechnologyNeedsEarlier:
            case MsgQuitGame:
            case MsgQuitMission:
            case MsgInstallationQuota: return false;
            case MsgNoFreeLand:
                t = {"WARNING", "There is not any free area", "near your stations to deploy units.",
                     "Units can be placed 3 fields around station", ""};
                return true;
            case MsgFactoriesAttacked:
                t = {"WARNING", "Factories under heavy attack", "You cant purchase any units in this mission.", "", ""};
                return true;
            case MsgStormOcean:
                t = {"WARNING", "Magnetic Storm", "You cant have Stealths in this mission.", "", ""};
                return true;
            case MsgBadAirfields:
                t = {"WARNING", "Bad SpaceFields on planets.", "You cant have ftr/bom-s in this mission.", "", ""};
                return true;
            case MsgBadWeather:
                t = {"WARNING", "Asteriod Storm", "You cant have ftr/bom or motherships", "in this mission", ""};
                return true;
            case MsgNoOwnPort:
                t = {"WARNING", "You dont control any station", "to deploy units around", "", ""};
                return true;
            default: break;
        }
    }
    switch (code) {
        case MsgDeploymentDone:
            t = {"INFORMATION", "Unit deployment is complete.", "Continue the mission", "", ""};
            return true;
        case MsgDeployUnits:
            t = {"INFORMATION", "Deploy Air/Artillery/Radar units:", "1. Click to select unit (on right panel)",
                 "2. Click to deploy on map", ""};
            return true;
        case MsgPlacementRefused:
            t = {"INFORMATION", "Unit must be placed on", "clear land in radius of 3 squares",
                 "around friendly controlled port", ""};
            return true;
        case MsgNextMission: t = {"INFORMATION", "", "YOUR NEXT MISSION:", "", caption}; return true;
        case MsgOutOfResources: t = {"INFORMATION", "", "OUT OF RESOURCES", "", ""}; return true;
        case MsgTechnologyOwned:
        case MsgTechnologyNeedsEarlier: t = {"", TechMessageLines[0], TechMessageLines[1], "", ""}; return true;
        case MsgQuitGame: t = {"", "Are you sure you want to", "quit the game?", "", ""}; return true;
        case MsgQuitMission: t = {"", "Are you sure you want to", "quit the mission?", "", ""}; return true;
        case MsgInstallationQuota:
            t = {"WARNING", "Maximum " + formTag + " aircraft/artillery/radar",
                 "units can be placed during this purchase.", "", ""};
            return true;
        case MsgNoFreeLand:
            t = {"WARNING", "There isn`t any free land area", "near your ports to deploy units.",
                 "(within a radius of 3 fields around port)", ""};
            return true;
        case MsgFactoriesAttacked:
            t = {"WARNING", "Factories under heavy attack", "You can`t purchase any ship/plane in this mission.", "",
                 ""};
            return true;
        case MsgStormOcean: t = {"WARNING", "Storm ocean", "You can`t have subs in this mission.", "", ""}; return true;
        case MsgBadAirfields:
            t = {"WARNING", "Bad airfields on islands.", "You can`t have planes in this mission.", "", ""};
            return true;
        case MsgBadWeather:
            t = {"WARNING", "Bad weather.", "You can`t have planes or carriers", "in this mission", ""};
            return true;
        case MsgNoOwnPort:
            t = {"WARNING", "You don`t control any port.", "You need a port to deploy units",
                 "(within a radius of 3 fields around port)", ""};
            return true;
        default: return false;
    }
}

// The about text's title-and-version line: the title, a blank, the version text, the build
// separator and the build number, cut to the buffer.
std::string TitleAndVersion() {
    const std::string title = SpaceMode ? std::string("QUORVEX") : ForEdition(EditionTitles);
    const int build = SpaceMode ? SpaceBuildNumber : ForEdition(BuildNumbers);
    return Buffered(title + " " + CurrentVersionText() + BuildSeparator + std::to_string(build));
}

void AboutText(TF70_PORUKA& f) {
    const bool retail = !SpaceMode && ForEdition(GlobalConfig.RetailTitleSet) != 0;
    const std::string notice = Buffered(retail ? GlobalConfig.RetailAboutNotice : GlobalConfig.AboutNotice);
    if (!SpaceMode && ForEdition(GlobalConfig.StoreEdition) != 0) {
        f.LB1.Caption = "INFORMATION";
        f.LB3.Caption = TitleAndVersion();
        f.LB4.Caption = notice;
        return;
    }
    f.LB1.Caption = TitleAndVersion();
    f.LB2.Caption = Buffered(GlobalConfig.HomePageAddress);
    f.LB3.Caption = "Check for new updates and missions";
    f.lb5.Caption = notice;
}

// The labels a report writes on: the message form's or the game screen's message panel's.
struct ReportLabels {
    kit::Label *objective, *l0, *l1, *l2, *l3, *l4, *l5;
    kit::Control* save;
};

bool Labels(std::uint8_t target, ReportLabels& r) {
    if (target == 1) {
        if (Form1 == nullptr) return false;
        TForm1& g = *Form1;
        r = {&g.lbObjective, &g.LB0, &g.LB1, &g.LB2, &g.LB3, &g.LB4, &g.LB5, &g.sbtSaveGame};
        return true;
    }
    if (F70_PORUKA == nullptr) return false;
    TF70_PORUKA& f = *F70_PORUKA;
    r = {&f.lbObjective, &f.lb0, &f.LB1, &f.LB2, &f.LB3, &f.LB4, &f.lb5, &f.BTsave};
    return true;
}

// A threshold or time limit read as a turn number: the turns left counting this one, the last
// turn, or gone.
std::string TurnsLeft(int limit) {
    if (limit > TurnNumber) return std::to_string(limit + 1 - TurnNumber) + " TURNS";
    if (limit == TurnNumber) return "LAST TURN";
    return "-";
}

// The game screen's message panel waits for the player: the loop runs until the panel is
// closed, the program ends or the mission is over.
void WaitForMessagePanel() {
    while (Form1 != nullptr && Form1->pnlPoruka.Showing() && !kit::App::Terminated() && !MissionOver)
        kit::App::ProcessMessages(kit::App::WaitForEvent);
}

// The message form's modal show; the modal result, or mrNone when it was not shown.
int ShowMessageForm(std::uint8_t code) {
    MessageCode = code;
    if (F70_PORUKA == nullptr) return kit::mrNone;
    TF70_PORUKA& f = *F70_PORUKA;
    if (f.InModalLoop()) {
        // Already up (a message raised while the form waits): it shows the new message in place.
        f.FormShow();
        f.FormActivate();
        f.Invalidate();
        return kit::mrNone;
    }
    if (f.Visible()) f.Close();
    return f.ShowModal();
}

}  // namespace

TF70_PORUKA::TF70_PORUKA() : kit::Form("F70_PORUKA") {
    SetClientSize(426, 294);
    BorderStyle = kit::BorderStyle::None;
    Position = kit::FormPosition::ScreenCenter;
    Color = Paper;
    KeyPreview = true;
    Hint = "CLICK TO CONTINUE";

    // The backgrounds' double rule runs 6 to 10 pixels inside each edge: the title starts and
    // "Click To Continue" ends a few pixels clear of it, and the flag sits under the title.
    LB1.Setup(this, "LB1", 10, 12, 406, 18);
    SetupLine(LB1, kit::colors::Red, 11, "Courier New");
    IMzastava.Setup(this, "IMzastava", 187, 31, 52, 33);
    lbObjective.Setup(this, "lbObjective", 160, 62, 106, 14, "Mission Objective:");
    lbObjective.Font.name = "Arial";
    lbObjective.Font.size = 8;
    lbObjective.Font.color = kit::colors::Red;
    lb0.Setup(this, "lb0", 6, 80, 414, 17);
    SetupLine(lb0, kit::colors::Red, 10, "Arial");
    LB2.Setup(this, "LB2", 8, 123, 410, 18);
    SetupLine(LB2, kit::colors::Red, 11, "Courier New");
    LB3.Setup(this, "LB3", 8, 153, 410, 17);
    LB4.Setup(this, "LB4", 8, 174, 410, 17);
    lb5.Setup(this, "lb5", 8, 196, 410, 17);
    for (kit::Label* l : {&LB3, &LB4, &lb5}) SetupLine(*l, kit::colors::Navy, 10, "Courier New");
    btnYes.Setup(this, "btnYes", 120, 226, 80, 26, "Yes");
    btnNo.Setup(this, "btnNo", 226, 226, 80, 26, "No");
    for (kit::SpeedButton* b : {&btnYes, &btnNo}) {
        b->Flat = false;
        b->Font.name = "Arial";
        b->Font.size = 10;
        b->Font.style = kit::fsBold;
        b->Font.color = kit::colors::Navy;
    }
    lbl6_clickToContinue.Setup(this, "lbl6_clickToContinue", 150, 266, 126, 14, "Click To Continue");
    lbl6_clickToContinue.Font.name = "Courier New";
    lbl6_clickToContinue.Font.size = 8;
    lbl6_clickToContinue.Font.color = kit::colors::Navy;
    BTsave.Setup(this, "BTsave", 8, 262, 90, 24, "SAVE GAME");
    BTsave.Hint = "SAVE THE CURRENT GAME";
    BTsave.ShowHint = true;
    BTsave.Font.name = "Arial";
    BTsave.Font.size = 8;
    BTsave.Font.style = kit::fsBold;
    Memo1.Setup(this, "Memo1", 40, 62, 346, 56);
    Memo1.ReadOnly = true;
    Memo1.ScrollBars = kit::ScrollBars::Vertical;
    Memo1.Alignment = kit::Alignment::Center;
    Memo1.Color = kit::Color{240, 234, 216};
    Memo1.Font.name = "Arial";
    Memo1.Font.size = 8;
    Memo1.Font.color = kit::colors::Navy;
    Memo1.Lines = {"Credits and images based on World War 2 photos:",
                   "harbour and airfield views after the fleet's own photo albums,",
                   "signal pads after the forms of the fleet's signal office,",
                   "redrawn for this game by its art desk.", "Flags are made-up designs in the nations' colours."};
    Memo1.Visible = false;
    DLsave.Setup(this, "DLsave", "Saved games|*.sav", "1939  Save game");

    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnKeyDown = [this](int& key, kit::ShiftState s) { FormKeyDown(key, s); };
    OnClick = [this] { FormClick(); };
    for (kit::Control* c :
         {static_cast<kit::Control*>(&IMzastava), static_cast<kit::Control*>(&LB1), static_cast<kit::Control*>(&LB3),
          static_cast<kit::Control*>(&LB4), static_cast<kit::Control*>(&lb5), static_cast<kit::Control*>(&lbObjective),
          static_cast<kit::Control*>(&lbl6_clickToContinue)})
        c->OnClick = [this] { FormClick(); };
    LB2.OnClick = [this] { LB2Click(); };
    lb0.OnClick = [this] { LB2Click(); };
    btnYes.OnClick = [this] { btnYesClick(); };
    btnNo.OnClick = [this] { btnNoClick(); };
    BTsave.OnClick = [this] { BTsaveClick(); };
}

void TF70_PORUKA::FormShow() {
    // A question starts answered No, whatever an earlier answer left in the Tag.
    if (Question(MessageCode)) Tag = AnswerNo;
}

void TF70_PORUKA::FormActivate() {
    const int code = MessageCode;
    for (kit::Label* l : {&LB1, &LB2, &LB3, &LB4}) l->Font.color = LineColour();
    // The notice line is navy on the naval pictures; on the space program's dark one it would
    // not read, so there it is yellow like the lines above it.
    lb5.Font.color = LineColour();
    for (kit::Control* c :
         {static_cast<kit::Control*>(&lbObjective), static_cast<kit::Control*>(&lb0),
          static_cast<kit::Control*>(&btnYes), static_cast<kit::Control*>(&btnNo), static_cast<kit::Control*>(&BTsave)})
        c->Visible = false;
    Memo1.Visible = code == MsgAbout;
    LB2.Font.style = kit::fsBold;
    BTsave.Enabled = true;
    if (code == MsgAbout) {
        LB2.Font.color = SpaceMode ? kit::colors::Aqua : AddressRed;
        if (SpaceMode) LB2.Font.style = kit::fsBold | kit::fsUnderline;
    }
    for (kit::Label* l : {&LB1, &LB2, &LB3, &LB4, &lb5}) l->Caption.clear();

    Lines t;
    if (code == MsgTurnReport) {
        ShowTurnReport(0);
    } else if (code == MsgVictory) {
        LB1.Caption = std::to_string(TurnNumber) + ". TURN";
        static const char* const results[] = {"MINOR VICTORY", "VICTORY", "MAJOR VICTORY"};
        if (MissionResult >= 1 && MissionResult <= 3) LB2.Caption = results[MissionResult - 1];
    } else if (code == MsgAbout) {
        AboutText(*this);
    } else if (Liberated(code) || Conquered(code)) {
        LB1.Font.color = kit::colors::Black;
        LB2.Font.color = LB3.Font.color = Liberated(code) ? kit::colors::Navy : kit::colors::Red;
        ShowPortChange(0);
    } else if (FixedText(code, t)) {
        kit::Label* lines[] = {&LB1, &LB2, &LB3, &LB4, &lb5};
        const bool buffered = code >= MsgDeploymentDone && code <= MsgQuitMission;
        for (int i = 0; i < 5; ++i) lines[i]->Caption = buffered ? Buffered(t[i]) : t[i];
        btnYes.Visible = btnNo.Visible = Question(code);
    }
    if (SpaceMode) {
        BTsave.Invalidate();
        if (Form1 != nullptr) Form1->Invalidate();
    }
}

// The player's objective sentence for the turn report.
static std::string ObjectiveSentence() { return ReportSeams.objective ? ReportSeams.objective() : ObjectiveText(1); }

std::string MessagePicturePath(std::uint8_t code) {
    const char* file = "PORUKA.JPG";
    if (code == MsgDeploymentDone || code == MsgDeployUnits || code == MsgPlacementRefused)
        file = "AVIO.JPG";
    else if (Liberated(code))
        file = "LUKAPC.JPG";
    else if (Conquered(code))
        file = "LUKA.JPG";
    if (SpaceMode) return AppFolder + "\\BMP\\MENI\\" + file;
    return SharedPictureFolder() + "\\message\\" + file;
}

void TF70_PORUKA::FormPaint() {
    kit::Canvas& c = Canvas();
    const int code = MessageCode;
    const std::string path = MessagePicturePath(MessageCode);
    LoadedPicture& pic =
        pictures_[code == MsgDeploymentDone || code == MsgDeployUnits || code == MsgPlacementRefused ? 1
                  : Liberated(code)                                                                  ? 2
                  : Conquered(code)                                                                  ? 3
                                                                                                     : 0];
    std::exception_ptr failure;
    if (pic.path != path) {
        pic = LoadedPicture{path, {}, false};
        try {
            pic.bitmap = kit::LoadPicture(kit::DataPath::Resolve(path));
        } catch (const kit::FileError&) {
            // Told once; later paints show the plain form.
            pic.failed = true;
            failure = std::current_exception();
        }
    }
    if (!pic.failed) c.Draw(0, 0, pic.bitmap);
    DrawNationFlag(0);
    if (Conquered(code) && EnemyNation >= 1) FlagImages.Draw(IMzastava.Canvas(), 0, 0, EnemyNation - 1);
    DrawFormFrame(c, static_cast<std::uint16_t>(Width), static_cast<std::uint16_t>(Height));
    if (failure) std::rethrow_exception(failure);
}

void TF70_PORUKA::Dismiss(int result) {
    if (InModalLoop()) {
        ModalResult = result;
    } else {
        Hide();
        Close();
    }
    if (Form1 != nullptr) Form1->EKR.Invalidate();
}

void TF70_PORUKA::FormKeyDown(int& key, kit::ShiftState shift) {
    // Alt+F4 is the player leaving: it goes on to the window's close path, which ends the
    // program or lets the game screen end the mission.
    if (key == kit::keys::F4 && shift == kit::ssAlt) return;
    key = 0;
    Dismiss(kit::mrCancel);
}

void TF70_PORUKA::FormClick() { Dismiss(kit::mrCancel); }

void TF70_PORUKA::LB2Click() {
    if (MessageCode != MsgAbout || LB2.Caption.empty()) {
        Dismiss(kit::mrCancel);
        return;
    }
    const kit::LaunchResult r = kit::Launcher::OpenDocument(GlobalConfig.HomePageAddress);
    if (!r) kit::Dialogs::MessageBox("The home page could not be opened: " + r.error);
}

void TF70_PORUKA::btnYesClick() {
    Tag = AnswerYes;
    Dismiss(kit::mrYes);
}

void TF70_PORUKA::btnNoClick() {
    Tag = AnswerNo;
    Dismiss(kit::mrNo);
}

void TF70_PORUKA::BTsaveClick() { SaveFromReport(0); }

void ShowGameMessage(std::uint8_t code) { ShowMessageForm(code); }

bool AskGameQuestion(std::uint8_t code) { return ShowMessageForm(code) == kit::mrYes; }

void DrawNationFlag(std::uint8_t target) {
    if (PlayerNation == 0) PlayerNation = 1;
    kit::Image* flag = nullptr;
    if (target == 1 && Form1 != nullptr) flag = &Form1->imgZastavaPanel;
    if (target != 1 && F70_PORUKA != nullptr) flag = &F70_PORUKA->IMzastava;
    if (flag == nullptr) return;
    FlagImages.Draw(flag->Canvas(), 0, 0, PlayerNation - 1);
    flag->Invalidate();
}

void ShowTurnReport(std::uint8_t target) {
    // The space program has no message panel: its report always goes to the message form.
    if (SpaceMode) target = 0;
    ReportLabels r{};
    if (!Labels(target, r)) return;
    std::array<std::string, 3> texts;
    r.l0->Visible = true;
    r.l0->Font.style = kit::fsBold | kit::fsUnderline;
    r.l0->Font.size = Points(10);
    r.l2->Font.style = kit::fsBold;
    // The objective sentence is emptied too, so no earlier mission's sentence stays on show.
    for (kit::Label* l : {r.l0, r.l1, r.l2, r.l3, r.l4, r.l5}) l->Caption.clear();
    if (target == 1) r.save->Visible = true;
    if (SpaceMode)
        for (kit::Label* l : {r.l1, r.l2, r.l3, r.l4, r.l5}) l->Font.color = kit::colors::Yellow;
    if (MissionOver) return;
    if (target == 0) r.save->Visible = true;
    r.l1->Caption = "TURN " + std::to_string(TurnNumber);

    const ObjectiveBlock& o = ObjectiveBlocks[1];
    const int thresholds[] = {o.MajorThreshold, o.VictoryThreshold, o.MinorThreshold};
    switch (o.ObjectiveKind) {
        case 1:
        case 3:
        case 5: {
            for (int i = 0; i < 3; ++i) texts[i] = TurnsLeft(thresholds[i]);
            if (SpaceMode && CurrentMission.Title.View().substr(0, 9) == "Free Hunt")
                texts[0] = "Disabled in Free Hunt";
            r.l0->Caption = ObjectiveSentence();
            r.l3->Caption = "MAJOR VICTORY: " + texts[0];
            r.l4->Caption = "VICTORY: " + texts[1];
            r.l5->Caption = "MINOR VICTORY: " + texts[2];
            break;
        }
        case 2:
        case 4: {
            const std::string sentence = ObjectiveSentence();
            const char* what = o.ObjectiveKind == 4 ? " escorted ships"
                               : SpaceMode          ? " friendly major stations"
                                                    : " friendly Major Ports";
            r.l0->Font.style = kit::fsUnderline;
            if (o.ObjectiveKind == 4) r.l0->Font.size = Points(sentence.size() > 59 ? 9 : 10);
            r.l0->Caption = sentence;
            r.l2->Font.style = kit::fsNone;
            r.l2->Caption = "Time left: " + TurnsLeft(o.TimeLimit);
            r.l3->Caption = "Major victory: " + std::to_string(thresholds[0]) + what;
            r.l4->Caption = "Victory: " + std::to_string(thresholds[1]) + what;
            r.l5->Caption = "Minor victory: " + std::to_string(thresholds[2]) + what;
            break;
        }
        default: break;
    }
}

void ShowPortChange(std::uint8_t target) {
    if (SpaceMode) target = 0;
    ReportLabels r{};
    if (!Labels(target, r)) return;
    const int code = MessageCode;
    Lines t;
    t[0] = std::to_string(TurnNumber) + ". TURN";
    const int tag = F70_PORUKA != nullptr ? F70_PORUKA->Tag : 0;
    if (Liberated(code)) {
        t[1] = "You have liberated";
        t[2] = PortLabel(static_cast<std::uint8_t>(code - MsgPortLiberatedBase));
        if (tag > 0) t[4] = std::to_string(tag) + " production points earned.";
    } else if (Conquered(code)) {
        t[1] = "Enemy has conquered";
        t[2] = PortLabel(static_cast<std::uint8_t>(code - MsgPortConqueredBase));
    }
    r.objective->Visible = false;
    r.l0->Visible = false;
    if (SpaceMode) {
        // The turn, then the change and the port one line lower, without points.
        r.l1->Caption = t[0];
        r.l2->Caption.clear();
        r.l3->Caption = t[1];
        r.l4->Caption = t[2];
        r.l5->Caption.clear();
        return;
    }
    r.l1->Caption = t[0];
    r.l2->Caption = t[1];
    r.l3->Caption = t[2];
    r.l5->Caption = t[4];
    if (target != 1) return;
    r.save->Visible = false;
    r.l4->Caption.clear();
    if (Conquered(code)) {
        // The panel shows the player's flag while it waits for the player.
        DrawNationFlag(1);
        WaitForMessagePanel();
    }
}

void SaveFromReport(std::uint8_t target) {
    // The game is saved as it stood before this turn began. The turn itself stays as it is: the
    // game screen comes back to life under the dialog, and must find its mission under way.
    const std::uint16_t turn = static_cast<std::uint16_t>(TurnNumber > 0 ? TurnNumber - 1 : 0);
    bool failed = false;
    std::string failure;
    try {
        if (ReportSeams.writer)
            ReportSeams.writer(turn);
        else
            WriteSaveGame(turn);  // the saved-game writer; it asks for the file in DLsave
    } catch (const kit::DriverFailure&) {
        throw;  // a test's script failed: as the kit's handler guard, let the test see it
    } catch (const std::exception& e) {
        // Whatever stopped the save (the file, or a game that cannot be written), the player
        // reads it in words and may try again.
        failed = true;
        failure = e.what();
    } catch (...) {
        failed = true;
        failure = "unknown error";
    }
    if (failed) {
        // The report stays open, so the player can try again.
        kit::Dialogs::MessageBox("The game could not be saved.\n" + failure, "Save game");
        return;
    }
    if (target == 1) {
        // The panel stays until the player clicks it away; only its save button goes.
        if (Form1 != nullptr) Form1->sbtSaveGame.Visible = false;
        return;
    }
    if (F70_PORUKA == nullptr) return;
    F70_PORUKA->BTsave.Visible = false;
    F70_PORUKA->Dismiss(kit::mrCancel);
}
