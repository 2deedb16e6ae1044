// Stand-ins for game-screen routines not written yet, each doing the least its callers need.
// Every pending.cpp is linked whole, so writing the real routine fails the link until its
// stand-in here is deleted.
#include <string>

#include "battle/view/map_painters.h"
#include "battle/view/selection_marks.h"
#include "battle/view/strategic_view.h"
#include "state/game_state.h"

// The strategic view's zoom against the tactical cells, for the two tile sizes.
double TacticalZoom() { return TileSize == 64 ? 1.6 : 1.4; }
// The strategic view's cell size, for the two tile sizes.
std::uint8_t StrategicCellSize() { return TileSize == 64 ? 40 : 30; }
// Whether the strategic view can be shown: never, until it is written.
bool StrategicViewAvailable(int, int, int, int) { return false; }
// The view button's switch between the two views: nothing to switch to.
void ToggleStrategicView() {}
// The strategic view's painting: nothing drawn.
void DrawStrategicMap() {}


// The space program's two-line station names, from its place-name table: both lines empty.
void SpacePlaceName(std::uint8_t /*station*/, std::string& first, std::string& second) {
    first.clear();
    second.clear();
}
