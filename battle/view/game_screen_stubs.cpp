// Calls of the game screen into pieces of the battle that are built later.
#include "battle/ai_zones.h"
#include "battle/turn_cycle.h"
#include "battle/view/aircraft_panel.h"
#include "battle/view/screen_buttons.h"
#include "battle/view/selection_marks.h"
#include "battle/view/strategic_view.h"
#include "battle/view/unit_panel.h"
#include "state/game_state.h"

// Not built yet: the turn start of the turn cycle; until then only the turn count moves on, so a
// later activation of the screen knows the mission has begun.
void StartPlayerTurn() { ++TurnNumber; }
void StartPlayerTurnWithRefuel() { ++TurnNumber; }

// Not built yet: the computer opponent's zone sectors and rails.
void SetUpAiZones() {}

// Not built yet: the strategic view.
double TacticalZoom() { return TileSize == 64 ? 1.6 : 1.4; }
std::uint8_t StrategicCellSize() { return TileSize == 64 ? 40 : 30; }
bool StrategicViewAvailable(int, int, int, int) { return false; }
void ToggleStrategicView() {}
void DrawStrategicMap() {}

// Not built yet: the unit information panel and the aircraft panel.
void DrawUnitInfoPanel(UnitId, std::uint8_t) {}
void DrawAircraftPanel() {}

// Not built yet: the hints and order buttons of the game screen.
void SetButtonHints() {}
void SetOrderButtonsEnabled(bool) {}

// Not built yet: the selection circle and the flash of the selected unit.
void DrawSelectionCircle(UnitId) {}
void FlashCell(UnitId) {}
