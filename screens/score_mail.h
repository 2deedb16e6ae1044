#pragma once
// The score e-mail form: the player's nick name, a contact address, which score tables the mail
// names and three comment lines, sent with the three score table files attached to the score
// address (GlobalConfig.ScoreMailAddress). SEND hands the mail to the desktop's mail program
// (kit::Launcher), which shows it for the player to confirm; a mail program that is missing or
// fails is reported in a message box. Quotes and control characters never reach the mail: they
// are removed from every typed field.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

class TFSUBMIT : public kit::Form {
public:
    TFSUBMIT();

    kit::Label lbTITLE;        // "SCORE SUBMISSION"
    kit::Label lbTOTHE;        // "to the"
    kit::Label lbSITE;         // the score web site's name
    kit::Label lbNAME;         // "Enter your nick-name"
    kit::Label lbNAMENOTE;     // where the name appears
    kit::Label lbMAIL;         // "Enter your contact e-mail (optional)"
    kit::Label lbMAILNOTE;     // why one gives it
    kit::Label lbSUBMIT;       // "Submit:"
    kit::Label lbCHOOSE;       // "Choose the score table you want to send"
    kit::Label lbCOMMENT;      // "Add comment:"
    kit::Label lbCOMMENTNOTE;  // "Comment regarding the score or the game"
    kit::Label lbCHECK;        // who checks the score
    kit::Label lbPUBLISH;      // when the results appear
    kit::Label lbCLIENT;       // what to check when the mail program does not open
    kit::Edit edNAME;          // nick name
    kit::Edit edMAIL;          // contact e-mail
    kit::CheckBox CB1, CB2, CB3;
    kit::Edit ED1, ED2, ED3;  // comment lines
    kit::Button btSEND;
    kit::Button btCANCEL;  // "CLEAR"
    kit::Button btBACK;

    void FormShow();
    void FormPaint();
    void btSENDClick();
    void btCANCELClick();
    void btBACKClick();
};

inline TFSUBMIT* FSUBMIT = nullptr;

// Empties the two edits and the three comment lines and ticks the three boxes.
void ClearSubmitForm();

// A mail as it goes to the mail program.
struct ScoreMail {
    std::string To;
    std::string Subject;
    std::string Body;
    std::vector<std::string> Attachments;  // absolute paths
};

// A typed field as the mail carries it: quotes (" and ') and control characters removed.
std::string CleanMailText(const std::string& typed);
// The mail the form's fields describe: the score address, the program's subject, the body
// naming the nick name, the address, the ticked tables and the comments, and the three score
// table files (a missing one is made empty first, so all three always go).
ScoreMail ComposeScoreMail();
// Hands the mail to the desktop's mail program. A failure to start it, or its failing end
// (which may come later, from the loop), is told in a message box. True unless it failed at once.
bool SendScoreMail(const ScoreMail& mail);
