#pragma once
// The display size the naval program runs at: the chosen entry of the resolution table, the
// lookup that chooses it and the switch to it and back.
#include <cstdint>
#include <string>

struct DisplayModeRecord {
    std::uint16_t StartWidth = 0;
    std::uint16_t StartHeight = 0;
    std::uint8_t ModeChanged = 0;
    std::uint16_t WantedWidth = 0;
    std::uint16_t WantedHeight = 0;
    std::uint8_t EntryViewCols = 0;
    std::uint8_t EntryViewRows = 0;
    std::uint8_t Slot = 0;  // 1..25, the chosen entry
    std::uint32_t StartColours = 0;
    std::uint32_t StartBits = 0;
    std::uint16_t TitleOffset = 0;
    std::uint32_t StartRefresh = 0;
    std::uint16_t EntryWidth = 0;
    std::uint16_t EntryHeight = 0;
};

inline DisplayModeRecord DisplayMode;

// Entries of the resolution table, numbered from 1.
inline constexpr int ResolutionTableSize = 25;

// Clears DisplayMode, reads the screen found at start-up and looks its size up (mode 0 the
// start-up lookup, mode 1 the fall-back to 1280 x 768).
void DetectResolution(std::uint8_t mode, std::uint8_t edition);
// Fills DisplayMode's entry fields from the resolution table for a screen of this size.
void FindResolutionEntry(std::uint8_t mode, std::uint8_t edition, std::uint16_t width, std::uint16_t height);
// The start-up size, colour count, bits per pixel and refresh rate into DisplayMode.
void ReadScreenCaps();

// Where a screen's background picture is drawn for an edition and a kind of picture (10 the
// loading screen's, 20 the menu's).
struct PanelPoint {
    int x = 0, y = 0;
};
PanelPoint PanelOffset(std::uint8_t edition, std::uint8_t kind);

// Switches the display to the last listed mode of this size and colour count, or to this size
// scaled when the desktop does not list it; false when the display refuses it. The monitor's own
// mode is never changed; the refresh rate and the bits per pixel are carried but not used.
bool ApplyDisplayMode(std::uint16_t width, std::uint16_t height, std::uint32_t colours, std::uint32_t bits,
                      std::uint32_t refresh);
// Switches the display to this mode; false when it cannot.
bool ChangeDisplayMode(std::uint16_t width, std::uint16_t height, std::uint32_t colours, std::uint32_t bits,
                       std::uint32_t refresh);
// Switches back to the mode found at start-up when the program changed it; otherwise nothing.
// Every way out of the program calls it, and a second call does nothing.
void RestoreStartDisplayMode();

// What the player is told when neither the wanted size nor the fall-back could be shown.
std::string DisplaySwitchFailedText(std::uint16_t width, std::uint16_t height);
