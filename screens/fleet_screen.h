#pragma once
// The fleet screen F90_FLOTA: over a full-screen picture, either the player's order of battle in
// eight boxes by ship category (FleetMode 1) or the losses of both sides counted by class
// (FleetMode 2). The headquarters sets FleetMode and shows it; everything is painted from the
// records at each painting, and the loss page's routine also serves the end-of-mission screen.
//
// Rules a caller relies on:
// - Boxes 1..6 show at most 15 units each, boxes 7 and 8 at most 8; further units are left out.
//   Port installations are never shown.
// - The loss page counts a loss under the cell of its unit type and pictures it in its type's
//   row; a type with neither (a port installation) is skipped. At most the list's 101 entries
//   are read, whatever its count says.
// - A missing picture is told once by name; the page is drawn without it.
#include <cstdint>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "state/checked_array.h"

class TF90_FLOTA : public kit::Form {  // the fleet
public:
    TF90_FLOTA();

    kit::SpeedButton btOK;

    void FormPaint();
    void FormClick();
    void btOKClick();
};

inline TF90_FLOTA* F90_FLOTA = nullptr;

// 1 the order of battle, 2 the destroyed units; set by the opener before the screen is shown.
inline std::uint8_t FleetMode = 1;

// The eight category boxes of the order of battle: origin and units placed at the last painting.
struct FleetBox {
    int x = 0, y = 0;
    std::uint8_t count = 0;
};
inline constexpr int FleetBoxCount = 8;
inline CheckedArray<FleetBox, 1, FleetBoxCount> FleetBoxes;

// The loss page's grid: 12 rows of up to 4 class codes per side, each with its counter, and the
// pictures placed in each row, as the last painting counted them.
inline constexpr int LossRows = 12;
inline constexpr int LossColumns = 4;
struct LossPageCounts {
    CheckedArray<CheckedArray<std::uint8_t, 1, LossColumns>, 1, LossRows> cell;
    CheckedArray<std::uint8_t, 1, LossRows> pictures;
};
inline CheckedArray<LossPageCounts, 1, 2> LossPage;

// The box (1..8) of a unit type on the order of battle; 0 for a type shown in none.
int FleetBoxOfType(int type);
// The loss page's cell (row 1..12, column 1..4) of a unit type; false for a type without a code.
bool LossCellOfType(int type, int& row, int& column);
// The loss page's picture row (1..12) of a unit type; 0 for a type without one.
int LossPictureRow(int type);

// The loss page of both sides by class; fromEndScreen 1 leaves out the flags and the title,
// which the end-of-mission screen draws itself.
void DrawLossStatistics(kit::Canvas& canvas, std::uint8_t fromEndScreen);
