#pragma once
// The headquarters screen F95_HQ, opened modally by the game screen's HQ button: a picture with
// the player's order of battle (type code, name, picture and bars for fire, armour and speed of
// every own unit) and, for the escort and destroy-all objectives, a status line; its buttons
// open the briefing, the fleet screen in its two modes, the options, the help page, the
// tutorial, the buy screen and the technology screen, return to the game, quit the mission to
// the menu or quit the program.
//
// Rules a caller relies on:
// - The order of battle lists the in-use player units of slots 1..42 in slot order, 21 to a
//   column; the 22nd starts the second column. A unit of slot 43 or later is not listed.
// - HqBitmap is made once, at the form's size, and drawn anew at each activation, so the list
//   shows the units as they are when the screen opens.
// - The briefing opened by OBJECTIVE is shown modally: it is closed before the headquarters can
//   go on, so no briefing outlives the mission it was opened in.
// - EXIT TO MENU and EXIT GAME act only on an explicit Yes to their question; any other way out
//   of the question changes nothing.
// - A missing background picture is told once by name; the screen is drawn without it.
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form.h"

class TF95_HQ : public kit::Form {
public:
    TF95_HQ();

    kit::Label Label1;          // "HQ", the yellow shadow
    kit::Label lbHQ;            // "HQ"
    kit::Image IMzastava;       // the player's flag
    kit::Shape Shape1, Shape2;  // the rule line under the title
    kit::Label LBIMEZEMLJE;     // the player's side name (space program)
    kit::SpeedButton BTobj;     // the objective: the briefing
    kit::SpeedButton btORDER;   // the order of battle on the fleet screen
    kit::SpeedButton btLOSSES;  // the destroyed units on the fleet screen
    kit::SpeedButton sbt_gameOptions;
    kit::SpeedButton btHELP;
    kit::SpeedButton sbtTUTOR;
    kit::SpeedButton sbtTECH;
    kit::SpeedButton btBUY;
    kit::SpeedButton btRETURN;
    kit::SpeedButton btEND;  // to the menu
    kit::SpeedButton btWIN;  // out of the program

    void FormCreate();
    void FormActivate();
    void FormPaint();
    void FormClick();
    void BTobjClick();
    void btORDERClick();
    void btLOSSESClick();
    void sbt_gameOptionsClick();
    void btHELPClick();
    void sbtTUTORClick();
    void btBUYClick();
    void sbtTECHClick();
    void btRETURNClick();
    void btENDClick();
    void btWINClick();

    // The picture and the order of battle, drawn at each activation.
    void DrawHqBackground();
    kit::Bitmap HqBitmap;
};

inline TF95_HQ* F95_HQ = nullptr;

// The order of battle, the objective's status line and the headers on a canvas.
void DrawOrderOfBattle(kit::Canvas& canvas);
// The player units the order of battle lists: in use, slots 1..42.
inline constexpr int OrderOfBattleSlots = 42;
inline constexpr int OrderOfBattleRows = 21;
