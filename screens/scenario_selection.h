#pragma once
// The scenario selection screen: the scenarios of the current GameType from the scenario list
// file, a small picture of the chosen map, an information panel (sides, objective, time,
// resources, technology), and the start of the game. Choosing a row already loads the scenario
// into the game state (CurrentMission, the objective blocks, the map objects), so the briefing
// that follows sets the mission up from it.
//
// Rules a caller relies on:
// - Row selection does nothing while the form's Tag is 0, so refilling the list selects nothing.
// - START GAME, and a click on the form, act only while START GAME is enabled: it is enabled
//   once a row has loaded whole (record and map), never over an empty list or a failed row.
// - The row-1 selection of a showing runs once, on its first activation; a message box closing
//   over the screen leaves the row the player chose.
#include <cstdint>
#include <string>

#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "state/checked_array.h"
#include "state/short_string.h"

// The selection tables: row r (1..count) is the r-th record of the current game type in file
// order, row 0 the grid's header.
inline constexpr int SelectionRowLimit = 110;
using SelectionColumn = CheckedArray<std::uint16_t, 0, SelectionRowLimit>;
// Columns 2 record number, 5 first campaign member, 6 map, 7 and 8 the nations, 9 and 10 the
// player objective's type and count, 11 scenario id, 12 starting points; 1, 3, 4 stay empty.
// The list is filled anew each time the selection lists a game type.
struct SelectionListRecord {
    CheckedArray<SelectionColumn, 1, 12> SelectionColumns;
    CheckedArray<ShortString<19>, 0, SelectionRowLimit> SelectionTitles;
    CheckedArray<ShortString<18>, 0, SelectionRowLimit> SelectionResults;
    int SelectionRowCount = 0;  // rows of the current list
};
inline SelectionListRecord SelectionList;
inline auto& SelectionColumns = SelectionList.SelectionColumns;
inline auto& SelectionTitles = SelectionList.SelectionTitles;
inline auto& SelectionResults = SelectionList.SelectionResults;
inline auto& SelectionRowCount = SelectionList.SelectionRowCount;

// The places on the form.
inline constexpr int InfoPanelLeft = 1, InfoPanelTop = 175;
inline constexpr int InfoPanelWidth = 440, InfoPanelHeight = 400;
inline constexpr int PreviewLeft = 446, PreviewTop = 19, PreviewSize = 300;
inline constexpr int SpacePreviewTop = 9;

class TF04_SIDE : public kit::Form {
public:
    TF04_SIDE();

    kit::DrawGrid dg1;         // the scenario list
    kit::Label LBselectgame;   // the list's caption
    kit::SpeedButton SBtBACK;  // BACK TO MENU
    kit::SpeedButton SBtNEXT;  // START GAME
    // The space program's panel, set up only there.
    kit::Label Label2;      // "SELECT GAME:"
    kit::Label LBtipIGRE;   // the game type
    kit::Image IM1zastava;  // the player's flag
    kit::Image IM2zastava;  // the computer's flag
    kit::Label LbVS, lbHUMAN, lbPC;
    kit::Label lbIME1, lbIME2;   // the side names
    kit::Label lbOBJ1, lbCILJ1;  // objective caption and the player's sentence
    kit::Label lbOBJ2, lbCILJ2;  // (empty) caption and the computer's sentence
    kit::Label lbTIME, lbVREME;  // time caption and turns
    kit::Label Label1, lbPARE;   // resource caption and points

    std::uint8_t CurrentRow = 0;
    kit::Bitmap InfoPanelBitmap;  // the panel, 440 x 400, while the screen is shown
    bool RowShown = false;        // a death match or mission row is loaded, its preview and panel drawn

    void FormShow();
    void FormActivate();
    void FormPaint();
    void FormClose();
    void SBtBACKClick();
    void SBtNEXTClick();
    void FormClick();
    void dg1SelectCell(int col, int row, bool& canSelect);
    void dg1DrawCell(int col, int row, kit::Rect rect, kit::GridDrawState state);

private:
    void SetUpNaval();
    void SetUpSpace();
    void StartGame();
    bool selectOnActivate_ = false;
};

inline TF04_SIDE* F04_SIDE = nullptr;

// Refills the list for the current GameType and shows the selection screen modally.
void OpenScenarioSelection();
// Disables the selection screen's START GAME button until a row is chosen.
void DisableScenarioStart();

// Clears the tables, reads the list for the current GameType, sets the header texts.
void LoadScenarioList();
// Fills the tables from the scenario list file. More rows of one game type than the tables
// hold, or a broken file, throw kit::FileError naming the file; the tables are then left empty.
void ReadScenarioList();
// Loads the row into the game state (nothing while the form's Tag is 0); true when the row
// loaded whole and START GAME may be enabled.
bool SelectScenarioRow(int row);
// The map picture of the loaded map, drawn on the form.
void DrawScenarioPreview();
// The information panel of a row, drawn on InfoPanelBitmap and copied to the form.
void DrawScenarioInfo(int row);
// The cell size of the preview: 5 for map widths 18..36, 42..48 and 54..60, 3 for 66..96; for
// other widths the size last used stays, and when there is none yet, or it would not fit the
// 300-pixel square, the largest size up to 5 that fits.
int PreviewCellSize(int mapCols, int mapRows);
// The number shown after "Time:": the time limit for objective kinds 2, 4 and 6, otherwise the
// victory threshold.
int ObjectiveTurns(std::uint8_t kind, std::uint8_t victoryThreshold, std::uint8_t timeLimit);
