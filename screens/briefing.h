#pragma once
// The mission briefing screen F08_UVOD: the mission's name, objectives, grade thresholds, turn,
// purchase restriction, production points and level, and in a campaign its score and the medals
// of the missions played so far. Its first activation for a new game at turn 0 runs the mission
// set-up once (StartMissionSetUp, which fills the texts through FillBriefingTexts); its OK leads
// to the game screen.
//
// A mission that cannot be set up (a campaign member missing from the scenario list, a broken
// file, a map or forces that cannot be read) does not start: the player is told so in a message
// box, the game is cleared and the menu comes back.
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/image_list.h"

class TF08_UVOD : public kit::Form {
public:
    TF08_UVOD();

    kit::Label LbIMEkamp;               // campaign name, or "DEATH MATCH"
    kit::Image IMzastava;               // the player's flag
    kit::Label lbKSC;                   // campaign score
    kit::Label LBvreme;                 // current turn
    kit::Label lbl_tekstImeMisSc;       // "MISSION:"
    kit::Label LbIMEsc;                 // mission name
    kit::Label LBtextOBJ1, LBtextOBJ2;  // objective captions
    kit::Label lbCILJ1, lbCILJ2;        // objective sentences: the player's and the computer's
    kit::Label lbl_tekstRestriction;    // "RESTRICTION:"
    kit::Label lbREST1, lbREST2;        // the two restriction lines
    kit::Label lbl_tekstPP, lbPP;       // production points
    kit::Label LBLEVtext, lbLEV;        // level
    kit::Label lbl_tekstMajVictory, lbl_tekstVictory, lbl_tekstMinVictory;  // grade captions
    kit::Label lbT1, lbT2, lbT3;                                            // the three thresholds
    kit::SpeedButton SBTok;
    kit::SpeedButton SBTproduct;  // to the buy screen; hidden on every activation
    kit::SpeedButton SBTback;     // invisible
    kit::SpeedButton sbtTUTOR;    // invisible

    void FormShow();
    void FormActivate();
    void FormPaint();
    void SBTokClick();
    void FormClick();
    void SBTproductClick();
    void sbtTUTORClick();
    void Label19Click();

private:
    void RunMissionSetUp();
    // The mission of this showing cannot start: tells the player, clears the game, shows the
    // menu and closes the briefing.
    void AbandonMissionStart(const std::string& text);
    bool okTaken_ = false;    // the OK of this showing has run
    bool abandoned_ = false;  // this showing gave up its mission; the OK does nothing
};

inline TF08_UVOD* F08_UVOD = nullptr;

// Set by the menu's LOAD GAME after a saved game was read; the briefing's OK clears it and resumes
// the loaded turn on the game screen.
inline std::uint8_t ResumeLoadedGame = 0;
// Space program: the briefing's help panel is to show first (armed by the start-up).
inline std::uint8_t BriefingHelpArmed = 0;

// The six medals of the campaign strip and the end screen, 70 x 100 each: major victory, victory
// and minor victory of the Allied set, then of the Axis set.
inline kit::ImageList MedalImages;
// Cuts "\BMP\MR_MED.BMP" into MedalImages (kit::FileError naming the file when it is missing).
void BuildMedalImages();
// In a campaign, the medals of the missions already won, in three rows of five.
void CampaignResultStrip(kit::Canvas& canvas);
// OK and a click on the form: to the game screen, to the mission picture first when configured,
// or back to the game that opened the briefing.
void BriefingOk();

// Shows the mission briefing modally.
void OpenBriefing();
