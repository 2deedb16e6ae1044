#pragma once
// The level and nation text screen (naval program), one form with two uses chosen by its Tag:
// - Tag 0, the level chart: three panels (CADET, CAPTAIN, ADMIRAL) with a portrait, rank
//   insignia and sample units of that level, and three buttons that set Difficulty; OK goes on
//   to the scenario selection.
// - Tag 1, the nation text: a read-only memo with the player nation's text file; OK goes on to
//   the mission briefing.
// Difficulty is set back to CAPTAIN when the screen is shown, never on a later activation (a
// message box closing over the chart keeps the level chosen).
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/image_list.h"

// The y of the first cell row of the level panels.
inline std::int32_t LevelPanelTop = 88;
// The eight rank insignia of 51 x 15 pixels, made by each paint of the chart.
inline kit::ImageList InsigniaImages;

class TF130_tekst_CIN : public kit::Form {
public:
    TF130_tekst_CIN();

    kit::SpeedButton SBtCAD;  // CADET
    kit::SpeedButton SBtCAP;  // CAPTAIN
    kit::SpeedButton SBtADM;  // ADMIRAL
    kit::Label LbTEZINA;      // the chart's caption ("difficulty")
    kit::SpeedButton sBtnOK;  // OK
    kit::Memo Memo;           // the nation text

    void FormShow();
    void FormPaint();
    void SelectLevel(std::uint8_t n);
    void TextScreenOk();
};

inline TF130_tekst_CIN* F130_tekst_CIN = nullptr;

// Shows the level chart (Tag 0), modally or modelessly.
void OpenLevelScreen(bool modal);

// The panel outlines and the naval chart, on the level screen.
void DrawLevelPanels();
// One chart entry: a unit picture (group 1..3, column x, row y, unit type) or an insignia item
// (group 10, 20, 30, pixel offsets x and y, insignia picture; picture 10 a grey frame).
void DrawLevelIcon(std::uint8_t group, std::uint8_t x, std::uint8_t y, std::uint8_t picture);
// Makes InsigniaImages from the insignia sheet. A missing picture throws kit::FileError.
void LoadRankInsignia();
// The game path of a nation's text file; empty for a nation that has none.
std::string NationTextFile(int nation);
