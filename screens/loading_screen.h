#pragma once
// The loading screen, shown modally once per run by the menu's first activation: it switches
// the display to the wanted size when needed (with one fall-back, and the end of the program
// when both are refused), sizes the game screen and the backdrop, loads the sprite sheets once
// while its progress bar advances, waits and closes itself. A close request of the window while
// it is up ends the program: no loading follows and the display is switched back.
// The routines that size every other form live here too.
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "screens/title_set.h"

class TF0_KARA : public kit::Form {
public:
    TF0_KARA();

    kit::ProgressBar ProgressBar1;
    kit::Label lBLOAD;     // "LOADING..."
    kit::Label LBverzija;  // the version text
    // One title set per edition, the retailer's and the carrier's.
    TitleSet Edition0Titles, Edition1Titles, Edition2Titles, RetailTitles, CarrierTitles;
    kit::Timer Timer1;

    void FormCreate();
    void FormActivate();
    void FormPaint();
    void Timer1Timer();

    // Places the progress bar, the version text and the title sets for an edition.
    void LayoutSplashTitles(std::uint8_t edition);

private:
    // The size the splash lays itself out on: the wanted display size once it is known.
    int LayoutWidth() const;
    int LayoutHeight() const;
    void FormActivateSpace();
    void FormPaintNaval();
    void FormPaintSpace();
    // The start-up switch of the naval program; false when the program is to end.
    bool SwitchToWantedSize();
    // The space program's switch to 800 x 600; false when the program is to end.
    bool SwitchToSpaceSize();
    // The canvas font of the switching notice.
    void SetCanvasFont();
    // Shows the switching notice and waits before the switch; false when the wait was cut short.
    bool AnnounceSwitch(int width, int height);
    // The message, the loading screen and the game screen closed, the application ended.
    void EndAfterFailedSwitch(const std::string& text);
    // The close request of the window while the loading screen is up.
    void QuitProgram();
    // The sprite sheets' progress steps onto the bar; the hook in force before is called too.
    void StepProgressBar(int step);

    std::string notice_;         // the switching notice while a switch is under way
    bool started_ = false;       // the activation has begun the loading
    bool loadingBegun_ = false;  // the timer body has run
    bool finishing_ = false;     // the form ends by itself (loaded, or the program ends)
};

inline TF0_KARA* F0_KARA = nullptr;

// The wait of the loading screen before it closes, and the waits around a display switch.
inline constexpr int SplashHoldMs = 2500;
inline constexpr int DisplaySwitchPauseMs = 200;

// Sizes every form of the running program's table that exists for the wanted display size, by
// the sizing its entry names; the menu sizes itself. Called before the loading screen is shown.
void SizeAllForms();
// No border, an 800 x 600 client area, centred on the screen.
void SizeFormDefault(kit::Form& form);
// No border, this client size, centred on the screen.
void SizeFormToScreen(kit::Form& form, int width, int height);
