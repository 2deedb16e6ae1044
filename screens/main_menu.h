#pragma once
// The main menu, the application's main form: it starts every game (DEATH MATCH, NEW MISSION,
// NEW CAMPAIGN), loads a saved game, opens the score tables, the about text, the help pages and
// the tutorial when configured, and ends the program. Its first activation shows the loading
// screen, which switches the display mode and loads the sprite sheets.
#include <cstdint>
#include <set>
#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "screens/title_set.h"

class TF2_MENI : public kit::Form {
public:
    TF2_MENI();

    kit::SpeedButton BTsSCEN;   // NEW MISSION
    kit::SpeedButton SBtDEATH;  // DEATH MATCH
    kit::SpeedButton SBtCAMP;   // NEW CAMPAIGN
    kit::SpeedButton SBtLOAD;   // LOAD GAME
    kit::SpeedButton sbtTUTOR;  // TUTORIAL, hidden unless configured
    kit::SpeedButton SBtHELP;   // HELP
    kit::SpeedButton sbSKOR;    // HALL OF FAME (score tables)
    kit::SpeedButton SBtABOUT;  // ABOUT
    kit::SpeedButton SBtEXIT;   // EXIT GAME
    kit::Label lbVERZIJA;       // version text
    // One title set per edition, the retailer's and the carrier edition's.
    TitleSet Title0, Title1, Title2, TitleRetail, TitleCarrier;
    kit::OpenDialog DLload;  // the saved-game loader's file dialog

    void FormCreate();
    void FormActivate();
    void FormPaint();
    void FormClose();
    void SBtDEATHClick();
    void BTsSCENClick();
    void SBtCAMPClick();
    void SBtLOADClick();
    void SBtABOUTClick();
    void SBtHELPClick();
    void sbSKORClick();
    void sbtTUTORClick();
    void SBtEXITClick();

    // The buttons in their column order, for layout and colours.
    kit::SpeedButton* Buttons[9];

    // The title sets and the button column for the current edition and display entry, then the
    // client size; the create handler runs it after the display-mode detection.
    void LayoutMenu();

private:
    int storedTops_[9] = {};
    void StartGame(std::uint8_t gameType);
    void StartSpaceGame(std::uint8_t gameType);
    // Each missing picture is reported once: a paint that fails runs again on every repaint, and
    // a message box each time would keep the player from the menu for good.
};

inline TF2_MENI* F2_MENI = nullptr;

// The menu's background picture for the chosen display entry, as the game names it
// ("\BMP\MENI2\uvod1366.bmp" for the shipped edition at 1366 x 768).
std::string MenuBackgroundPath();
// The space menu's pictures: its background, emblem, logo, flags and the four button pictures.
void PaintSpaceMenuPictures(kit::Canvas& canvas);
// The help page the HELP button opens, as the game names it (AppFolder + "\help2\help.htm").
std::string HelpPagePath();
