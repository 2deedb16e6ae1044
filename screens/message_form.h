#pragma once
// The one modal message window of the game. A caller sets MessageCode (and for some codes the
// form's Tag or Caption) and shows the form modally; its activation fills up to five lines from
// the code, its paint draws the code's background picture, the player's flag and the frame, and
// any click or key closes it. The report routines of battle/messages.h write the turn report and
// the port changes either here (target 0) or on the game screen's message panel (target 1).
//
// Rules a caller relies on:
// - A code with no text shows an empty form that closes on a click or a key.
// - The two quit questions (98, 99) are answered No before every show; only the Yes button
//   answers Yes (ModalResult mrYes, Tag 100). AskGameQuestion returns that answer.
// - The texts of the codes 51..99 are held in 40-character buffers: longer texts are cut.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/picture.h"

class TF70_PORUKA : public kit::Form {
public:
    TF70_PORUKA();

    kit::Label LB1;                   // line 1, the title
    kit::Image IMzastava;             // the flag
    kit::Label lbObjective;           // "Mission Objective:"
    kit::Label lb0;                   // the turn report's objective sentence
    kit::Label LB2, LB3, LB4, lb5;    // lines 2 to 5
    kit::SpeedButton btnYes, btnNo;   // the quit questions' answers
    kit::Label lbl6_clickToContinue;  // "Click To Continue"
    kit::Button BTsave;               // SAVE GAME, on the turn report
    kit::Memo Memo1;                  // picture credits, shown with the about text
    kit::SaveDialog DLsave;           // the saved-game writer's file dialog

    void FormShow();
    void FormActivate();
    void FormPaint();
    void FormKeyDown(int& key, kit::ShiftState shift);
    // A click anywhere closes the form; on LB2 and lb0 the about text opens the home page instead.
    void FormClick();
    void LB2Click();
    void btnYesClick();
    void btnNoClick();
    void BTsaveClick();

    // Hides and closes the form with a modal result, and has the game screen's map repainted.
    void Dismiss(int result);

private:
    // The background pictures, loaded once each: the form lives for the whole run.
    struct LoadedPicture {
        std::string path;
        kit::Bitmap bitmap;
        bool failed = false;
    };
    std::array<LoadedPicture, 4> pictures_;
};

inline TF70_PORUKA* F70_PORUKA = nullptr;

// The two lines the technology screen hands the message form for the codes 96 and 97.
inline std::array<std::string, 2> TechMessageLines;

// The texts buffered for the codes 51..99 hold at most this many characters.
inline constexpr std::size_t MessageBufferLength = 40;
// The form's Tag after the Yes and the No answers of the quit questions.
inline constexpr int AnswerYes = 100;
inline constexpr int AnswerNo = 0;

// Stand-ins that tests put in place of the objective sentence and of the saved-game writer the
// report calls; both empty in the game, which calls ObjectiveText(1) and WriteSaveGame.
struct ReportSeamsRecord {
    std::function<std::string()> objective;
    std::function<void(std::uint16_t turn)> writer;
};
inline ReportSeamsRecord ReportSeams;

// Asks one of the quit questions (98 the game, 99 the mission) on the message form; true only
// when the player pressed Yes.
bool AskGameQuestion(std::uint8_t code);
// The background picture of the message form for a code, as a game path under AppFolder.
std::string MessagePicturePath(std::uint8_t code);
