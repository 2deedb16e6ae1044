#pragma once
// The level and nation text screen of the space program, one form with two uses chosen by its
// Tag, like the naval one:
// - Tag 0, the level chart: three panels (CADET, CAPTAIN, ADMIRAL) drawn from the level chart
//   file (space/level_chart.h) over a black form, and three buttons that set Difficulty; OK
//   reloads the space scenario list and shows the scenario selection.
// - Tag 1, the nation text: a read-only memo with the player nation's text file; OK goes on to
//   the mission briefing.
// Neither the form nor the memo reacts to clicks. Difficulty is set back to CAPTAIN when the
// screen is shown, never on a later activation (a message box closing over the chart keeps the
// level chosen). A missing picture is told once and the chart is drawn without it.
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"

// The first cell row of the level panels in the space program.
inline constexpr int SpaceLevelPanelTop = 78;
inline constexpr int NavalLevelPanelTop = 88;

class TF130_TEKST : public kit::Form {
public:
    TF130_TEKST();

    kit::SpeedButton SBtCAD;  // CADET
    kit::SpeedButton SBtCAP;  // CAPTAIN
    kit::SpeedButton SBtADM;  // ADMIRAL
    kit::Label LbTEZINA;      // the chart's caption ("difficulty")
    kit::Button Button1;      // OK
    kit::Memo Memo;           // the nation text

    void FormShow();
    void FormPaint();
    void SelectLevel(std::uint8_t n);
    void TextScreenOk();
};

inline TF130_TEKST* F130_TEKST = nullptr;

// Shows the space program's level chart (Tag 0), modally or modelessly.
void OpenSpaceLevelScreen(bool modal);
