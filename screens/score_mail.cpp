#include "screens/score_mail.h"

#include <filesystem>
#include <memory>
#include <string>

#include "battle/view/game_screen.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "screens/screen_pictures.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/score_tables.h"

namespace {

constexpr int FormWidth = 600;
constexpr int FormHeight = 460;
constexpr int NameLength = 15;  // as long as a score table's names
constexpr int AddressLength = 60;
constexpr int CommentLength = 120;
constexpr kit::Color SpacePlate{0, 0, 80};

const char* const NavalSubject = "IVN Score Submission";
const char* const SpaceSubject = "TY VLM Score Submission";

// The form's texts that differ between the two programs.
struct SubmitTexts {
    const char* site;
    const char* nameNote;
    const char* check;
    const char* publish;
};
constexpr SubmitTexts NavalTexts{"SALTMERE SCORE PAGE", "This name will appear on Saltmere web score page",
                                 "1939QZ team will check your score and", "publish your results within 1-3 days"};
constexpr SubmitTexts SpaceTexts{"TESSALY OFFICIAL SITE", "This name will appear on TY web score page",
                                 "TY team will check your score and", "publish your results a.s.a.p."};

const char* const ClientHint =
    " Problems with sending mail? Check that xdg-email (the xdg-utils package) is installed and that your desktop has "
    "a default e-mail program (Settings / Default Applications) ";

void ReportMailFailure(const std::string& why) {
    kit::Dialogs::MessageBox("The score e-mail could not be handed to your e-mail program: " + why +
                                 ".\nCheck that xdg-email (xdg-utils) is installed and that your desktop has a "
                                 "default e-mail program.",
                             "Error");
}

void SetupLabel(kit::Label& l, kit::Form* form, const char* name, int left, int top, const std::string& caption,
                int size = 9, std::uint8_t style = kit::fsNone) {
    l.Setup(form, name, left, top, 10, 16, caption);
    l.Font.name = "Arial";
    l.Font.size = size;
    l.Font.style = style;
}

}  // namespace

TFSUBMIT::TFSUBMIT() : kit::Form("FSUBMIT") {
    SetClientSize(FormWidth, FormHeight);
    BorderStyle = kit::BorderStyle::None;
    Position = kit::FormPosition::ScreenCenter;
    Color = kit::colors::Black;

    SetupLabel(lbTITLE, this, "lbTITLE", 20, 12, "SCORE SUBMISSION", 16, kit::fsBold);
    SetupLabel(lbTOTHE, this, "lbTOTHE", 22, 42, "to the");
    SetupLabel(lbSITE, this, "lbSITE", 66, 42, "", 9, kit::fsBold);
    SetupLabel(lbNAME, this, "lbNAME", 20, 74, "Enter your nick-name", 9, kit::fsBold);
    edNAME.Setup(this, "edNAME", 20, 92, 200, 21);
    SetupLabel(lbNAMENOTE, this, "lbNAMENOTE", 232, 95, "");
    SetupLabel(lbMAIL, this, "lbMAIL", 20, 124, "Enter your contact e-mail (optional)", 9, kit::fsBold);
    edMAIL.Setup(this, "edMAIL", 20, 142, 200, 21);
    SetupLabel(lbMAILNOTE, this, "lbMAILNOTE", 232, 145, "If you want to contact with other players");
    SetupLabel(lbSUBMIT, this, "lbSUBMIT", 20, 178, "Submit:", 9, kit::fsBold);
    SetupLabel(lbCHOOSE, this, "lbCHOOSE", 80, 178, "Choose the score table you want to send");
    CB1.Setup(this, "CB1", 20, 198, 260, 20, "MISSION SCORE TABLE");
    CB2.Setup(this, "CB2", 20, 220, 260, 20, "DEATH-MATCH SCORE TABLE");
    CB3.Setup(this, "CB3", 20, 242, 260, 20, "CAMPAIGN SCORE TABLE");
    SetupLabel(lbCOMMENT, this, "lbCOMMENT", 20, 274, "Add comment:", 9, kit::fsBold);
    SetupLabel(lbCOMMENTNOTE, this, "lbCOMMENTNOTE", 120, 274, "Comment regarding the score or the game");
    ED1.Setup(this, "ED1", 20, 294, 560, 21);
    ED2.Setup(this, "ED2", 20, 319, 560, 21);
    ED3.Setup(this, "ED3", 20, 344, 560, 21);
    SetupLabel(lbCHECK, this, "lbCHECK", 20, 380, "");
    SetupLabel(lbPUBLISH, this, "lbPUBLISH", 20, 396, "");
    btSEND.Setup(this, "btSEND", 300, 376, 170, 26, "SEND (VIA E-MAIL)");
    btCANCEL.Setup(this, "btCANCEL", 480, 376, 100, 26, "CLEAR");
    btBACK.Setup(this, "btBACK", 480, 402, 100, 26, "BACK");
    SetupLabel(lbCLIENT, this, "lbCLIENT", 6, 430, ClientHint, 8);
    lbCLIENT.AutoSize = false;
    lbCLIENT.WordWrap = true;
    lbCLIENT.SetBounds(6, 430, FormWidth - 12, 28);
    for (kit::CheckBox* b : {&CB1, &CB2, &CB3}) {
        b->Font.name = "Arial";
        b->Font.size = 9;
        b->Font.style = kit::fsBold;
    }
    for (kit::Button* b : {&btSEND, &btCANCEL, &btBACK}) {
        b->Font.name = "Arial";
        b->Font.size = 9;
        b->Font.style = kit::fsBold;
    }
    edNAME.MaxLength = NameLength;
    edMAIL.MaxLength = AddressLength;
    for (kit::Edit* e : {&ED1, &ED2, &ED3}) e->MaxLength = CommentLength;

    OnShow = [this] { FormShow(); };
    OnPaint = [this] { FormPaint(); };
    btSEND.OnClick = [this] { btSENDClick(); };
    btCANCEL.OnClick = [this] { btCANCELClick(); };
    btBACK.OnClick = [this] { btBACKClick(); };
    for (kit::CheckBox* b : {&CB1, &CB2, &CB3}) b->Checked = true;
}

void TFSUBMIT::FormShow() {
    const SubmitTexts& t = SpaceMode ? SpaceTexts : NavalTexts;
    lbSITE.Caption = t.site;
    lbNAMENOTE.Caption = t.nameNote;
    lbCHECK.Caption = t.check;
    lbPUBLISH.Caption = t.publish;
    // Light text on the space picture, dark text on the naval headquarters' paper.
    const kit::Color text = SpaceMode ? kit::colors::Yellow : kit::colors::Navy;
    const kit::Color note = SpaceMode ? kit::colors::Aqua : kit::colors::Black;
    for (kit::Label* l : {&lbTITLE, &lbNAME, &lbMAIL, &lbSUBMIT, &lbCOMMENT, &lbSITE}) l->Font.color = text;
    for (kit::Label* l :
         {&lbTOTHE, &lbNAMENOTE, &lbMAILNOTE, &lbCHOOSE, &lbCOMMENTNOTE, &lbCHECK, &lbPUBLISH, &lbCLIENT})
        l->Font.color = note;
    // The boxes draw their own plate: a dark one under the space picture's light text.
    for (kit::CheckBox* b : {&CB1, &CB2, &CB3}) {
        b->Font.color = text;
        b->Color = SpaceMode ? SpacePlate : kit::colors::Silver;
    }
    Color = SpaceMode ? kit::colors::Black : kit::colors::Gray;
}

void TFSUBMIT::FormPaint() {
    kit::Canvas& c = Canvas();
    try {
        if (SpaceMode) {
            c.Draw(2, 2, LoadGamePicture("\\BMP\\MENI\\Ssmeni.BMP"));
        } else {
            c.Draw(0, 0, LoadGamePicture(EditionPictureFolder() + "\\HQ.BMP"));
        }
    } catch (const kit::FileError& e) {
        ReportMissingPictureOnce(e);
    }
    if (!SpaceMode) DrawFormFrame(c, static_cast<std::uint16_t>(Width), static_cast<std::uint16_t>(Height));
}

void TFSUBMIT::btSENDClick() { SendScoreMail(ComposeScoreMail()); }

void TFSUBMIT::btCANCELClick() { ClearSubmitForm(); }

void TFSUBMIT::btBACKClick() { Close(); }

void ClearSubmitForm() {
    if (FSUBMIT == nullptr) return;
    TFSUBMIT& f = *FSUBMIT;
    for (kit::Edit* e : {&f.edNAME, &f.edMAIL, &f.ED1, &f.ED2, &f.ED3}) e->Text.clear();
    for (kit::CheckBox* b : {&f.CB1, &f.CB2, &f.CB3}) b->Checked = true;
    f.Invalidate();
}

std::string CleanMailText(const std::string& typed) {
    std::string out;
    out.reserve(typed.size());
    for (const char ch : typed) {
        const auto u = static_cast<unsigned char>(ch);
        if (u < 0x20 || u == 0x7F || ch == '"' || ch == '\'') continue;
        out += ch;
    }
    return out;
}

ScoreMail ComposeScoreMail() {
    ScoreMail mail;
    mail.To = GlobalConfig.ScoreMailAddress;
    mail.Subject = SpaceMode ? SpaceSubject : NavalSubject;
    if (FSUBMIT != nullptr) {
        const TFSUBMIT& f = *FSUBMIT;
        mail.Body = "NICK NAME:" + CleanMailText(f.edNAME.Text) + " EMAIL:" + CleanMailText(f.edMAIL.Text) +
                    " Score included:" + (f.CB1.Checked ? "MISSION " : "") + (f.CB2.Checked ? "DEATH-M " : "") +
                    (f.CB3.Checked ? "CAMPAIGN " : "") + " c1:" + CleanMailText(f.ED1.Text) +
                    " c2:" + CleanMailText(f.ED2.Text) + " c3:" + CleanMailText(f.ED3.Text);
    }
    for (int n = 1; n <= 3; ++n) {
        const std::string file = ScoreTableFileName(n);
        std::error_code ec;
        // A table never written yet is made empty, as the score screen makes it.
        if (!std::filesystem::exists(file, ec)) ReadScoreTable(n);
        // Absolute, so no path can begin with '-' and be read as an option.
        const std::filesystem::path full = std::filesystem::absolute(file, ec);
        mail.Attachments.push_back(ec ? file : full.lexically_normal().string());
    }
    return mail;
}

bool SendScoreMail(const ScoreMail& mail) {
    // The call's own result tells a failure to start; a program that started and then failed
    // tells it through its end, which may come after the call returns.
    auto started = std::make_shared<bool>(false);
    const kit::LaunchResult r = kit::Launcher::ComposeMail(mail.To, mail.Subject, mail.Body, mail.Attachments,
                                                           [started](const kit::LaunchResult& end) {
                                                               if (*started && !end) ReportMailFailure(end.error);
                                                           });
    *started = r.ok && r.pending;
    if (!r) ReportMailFailure(r.error);
    return r.ok;
}
