// Stand-ins for game-state routines not written yet, each doing the least its callers need. Every
// pending.cpp is linked whole, so writing the real routine fails the link until its stand-in here
// is deleted.
#include "state/display_mode.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"

// The space program's sprite sheets: its image lists stay empty.
void LoadSpaceSpriteSheets() {}
// The space program's sea tiles: its two sea lists stay empty.
void LoadSpaceSeaTiles() {}
// The space program's own scenario base: no scenario list is written.
void InitSpaceScenarioBase() {}

// The display-mode lookup and switch: the screen is taken as found, at 1366 x 768's entry.
void DetectResolution(std::uint8_t, std::uint8_t) { FindResolutionEntry(0, 0, 0, 0); }
void FindResolutionEntry(std::uint8_t, std::uint8_t, std::uint16_t, std::uint16_t) {
    DisplayMode.WantedWidth = DisplayMode.EntryWidth = 1366;
    DisplayMode.WantedHeight = DisplayMode.EntryHeight = 768;
    DisplayMode.EntryViewCols = 17;
    DisplayMode.EntryViewRows = 12;
    DisplayMode.Slot = 5;
}
void ReadScreenCaps() {}
PanelPoint PanelOffset(std::uint8_t, std::uint8_t) { return {}; }
bool ChangeDisplayMode(std::uint16_t, std::uint16_t, std::uint32_t, std::uint32_t, std::uint32_t) { return true; }
void RestoreStartDisplayMode() {}
