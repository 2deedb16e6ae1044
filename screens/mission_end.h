#pragma once
// The end-of-mission screen: the result with its picture, the flag, a medal and the losses, the
// player's rank and score, the name entry for the score table, and the way on: the next campaign
// mission's briefing or the menu.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/image_list.h"

class TF85_KRAJ : public kit::Form {
public:
    TF85_KRAJ();

    kit::Label lbTEXT;      // the result
    kit::Label lbRANK;      // the rank title
    kit::Label lbmisSCORE;  // the mission's score
    kit::Label LBcamSCORE;  // the campaign's score
    kit::SpeedButton SBtOK, SBttOK2;
    kit::Shape SHenter;  // the name entry's box
    kit::Label LBenter;  // "Enter your name:"
    kit::Edit edIME;     // the player's name

    void FormActivate();
    void FormPaint();
    void FormClick();
    void SBtOKClick();
    void SBttOK2Click();
    void edIMEKeyPress(char& ch);

    // The decorations (flag, medal, losses) are drawn until the name has been entered.
    std::uint8_t Decorations = 0;
    kit::ImageList Medals{70, 100, true};  // white is transparent
};

inline TF85_KRAJ* F85_KRAJ = nullptr;

// The way on from the end screen: offers the name entry when the score earns a place, else ends
// the mission.
void OfferScoreEntry();
// Ends the mission: the state cleared, and the next campaign mission's briefing or the menu. A
// campaign member the scenario list lacks is skipped with a message naming it.
void FinishMission();
// The title of scenario record n as the next campaign mission's name on the message form.
void ShowNextMissionName(std::uint16_t n);
// Cuts the medal sheet into its six medals (three on the space program's sheet).
void LoadMedalList(kit::ImageList& medals);
