#include "state/display_mode.h"

#include <vector>

#include "platform/display.h"
#include "state/checked_array.h"
#include "state/game_state.h"

namespace {

// One entry of the table; a field left out is 0 ("unset").
struct ResolutionEntry {
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    std::uint8_t ViewCols = 0;
    std::uint8_t ViewRows = 0;
    std::uint8_t Alias = 0;  // 0: the entry itself; else the entry whose values are used instead
    std::uint16_t TitleOffset = 0;
};

// The view cells of an entry for 64-pixel and for 42-pixel cells.
struct EntrySource {
    std::uint16_t width, height;
    std::uint8_t cols64, rows64, cols42, rows42;
    std::uint8_t alias, alias42;
    std::uint16_t titleOffset;
};

constexpr EntrySource kEntries[ResolutionTableSize] = {
    {1680, 1050, 20, 16, 20, 16, 0, 0, 615},  // 1
    {1600, 1200, 0, 0, 0, 0, 17, 17, 0},      // 2
    {1600, 900, 20, 14, 24, 18, 0, 0, 475},   // 3
    {1400, 1050, 0, 0, 0, 0, 5, 5, 0},        // 4
    {1366, 768, 17, 12, 24, 18, 0, 0, 230},   // 5
    {1360, 768, 17, 12, 24, 18, 0, 0, 0},     // 6
    {1280, 768, 16, 12, 22, 18, 0, 0, 200},   // 7
    {1280, 720, 16, 11, 22, 16, 0, 0, 200},   // 8
    {1280, 1024, 0, 0, 0, 0, 12, 12, 0},      // 9
    {1280, 960, 0, 0, 0, 0, 12, 12, 0},       // 10
    {1152, 864, 0, 0, 0, 0, 12, 12, 0},       // 11
    {1024, 768, 12, 12, 18, 18, 0, 0, 0},     // 12
    {1280, 600, 0, 0, 0, 0, 12, 12, 0},       // 13
    {1024, 600, 0, 0, 0, 0, 12, 12, 0},       // 14
    {800, 600, 0, 0, 0, 0, 12, 12, 0},        // 15
    {1280, 800, 0, 0, 0, 0, 5, 5, 0},         // 16
    {1440, 900, 18, 14, 24, 18, 0, 0, 310},   // 17
    {1920, 1200, 0, 0, 0, 0, 3, 3, 0},        // 18
    {1920, 1080, 24, 16, 0, 0, 0, 5, 715},    // 19: runs as 1366 x 768 with 42-pixel cells
    {2560, 1440, 0, 0, 0, 0, 8, 8, 0},        // 20
    {3840, 2160, 0, 0, 0, 0, 19, 19, 0},      // 21
    {2560, 1080, 0, 0, 0, 0, 5, 5, 0},        // 22
    {1920, 1200, 0, 0, 0, 0, 3, 3, 0},        // 23: repeats 18, so never chosen
    {3440, 1440, 0, 0, 0, 0, 3, 3, 0},        // 24
    {1536, 864, 0, 0, 0, 0, 5, 5, 0},         // 25
};

// The table for the current TileSize and lookup: the fall-back lookup moves the title of
// 1280 x 768 to that of 1366 x 768, and edition 2's start-up lookup moves entries 5..8 right.
CheckedArray<ResolutionEntry, 1, ResolutionTableSize> BuildResolutionTable(std::uint8_t mode, std::uint8_t edition) {
    CheckedArray<ResolutionEntry, 1, ResolutionTableSize> table;
    const bool small = TileSize == 42;
    for (int n = 1; n <= ResolutionTableSize; ++n) {
        const EntrySource& s = kEntries[n - 1];
        ResolutionEntry& e = table[n];
        e.Width = s.width;
        e.Height = s.height;
        e.ViewCols = small ? s.cols42 : s.cols64;
        e.ViewRows = small ? s.rows42 : s.rows64;
        e.Alias = small ? s.alias42 : s.alias;
        e.TitleOffset = s.titleOffset;
    }
    if (mode == 1) table[7].TitleOffset = 230;
    if (mode == 0 && edition == 2)
        for (int n = 5; n <= 8; ++n) table[n].TitleOffset = static_cast<std::uint16_t>(table[n].TitleOffset + 40);
    return table;
}

void ApplyEntry(const CheckedArray<ResolutionEntry, 1, ResolutionTableSize>& table, int n, std::uint8_t changed) {
    const ResolutionEntry& e = table[n];
    DisplayMode.ModeChanged = changed;
    DisplayMode.WantedWidth = e.Width;
    DisplayMode.WantedHeight = e.Height;
    DisplayMode.EntryViewCols = e.ViewCols;
    DisplayMode.EntryViewRows = e.ViewRows;
    DisplayMode.Slot = static_cast<std::uint8_t>(n);
    DisplayMode.TitleOffset = e.TitleOffset;
    DisplayMode.EntryWidth = e.Width;
    DisplayMode.EntryHeight = e.Height;
}

std::uint32_t ColourCount(int bits) { return 1u << (static_cast<std::uint32_t>(bits) % 32u); }

}  // namespace

void DetectResolution(std::uint8_t mode, std::uint8_t edition) {
    DisplayMode = {};
    ReadScreenCaps();
    FindResolutionEntry(mode, edition, DisplayMode.StartWidth, DisplayMode.StartHeight);
}

void FindResolutionEntry(std::uint8_t mode, std::uint8_t edition, std::uint16_t width, std::uint16_t height) {
    DisplayMode.ModeChanged = 1;
    const auto table = BuildResolutionTable(mode, edition);
    ApplyEntry(table, 5, 1);  // a size not in the table runs at 1366 x 768
    if (mode == 1) {
        ApplyEntry(table, 7, 1);
        return;
    }
    for (int n = 1; n <= ResolutionTableSize; ++n) {
        if (table[n].Width != width || table[n].Height != height) continue;
        if (table[n].Alias == 0)
            ApplyEntry(table, n, 0);
        else
            ApplyEntry(table, table[n].Alias, 1);
        return;
    }
}

void ReadScreenCaps() {
    const kit::ScreenCaps caps = kit::Display::DesktopCaps();
    DisplayMode.StartWidth = static_cast<std::uint16_t>(caps.width);
    DisplayMode.StartHeight = static_cast<std::uint16_t>(caps.height);
    DisplayMode.StartColours = caps.colours;
    DisplayMode.StartBits = static_cast<std::uint32_t>(caps.bitsPerPixel);
    DisplayMode.StartRefresh = static_cast<std::uint32_t>(caps.refreshRate);
}

PanelPoint PanelOffset(std::uint8_t edition, std::uint8_t kind) {
    const std::uint8_t slot = DisplayMode.Slot;
    const bool wide = slot >= 5 && slot <= 7;
    if (!wide && slot != 8) return {};
    if (edition == 1 && kind == 10) return {0, wide ? -140 : -170};
    if (edition == 1 && kind == 20) return {0, wide ? -115 : -180};
    if (edition == 2 && kind == 10) return {0, wide ? -130 : -150};
    if (edition == 2 && kind == 20) return {0, wide ? -90 : -130};
    return {};
}

bool ApplyDisplayMode(std::uint16_t width, std::uint16_t height, std::uint32_t colours, std::uint32_t bits,
                      std::uint32_t refresh) {
    (void)bits;  // carried, as the colour count already says the depth
    // The last listed mode of this size and colour count; the kit shows any usual size scaled,
    // so a size the desktop does not list is still asked of it.
    const std::vector<kit::DisplayModeInfo> modes = kit::Display::Modes();
    const kit::DisplayModeInfo* chosen = nullptr;
    bool sizeListed = false;
    for (const kit::DisplayModeInfo& m : modes) {
        if (m.width != width || m.height != height) continue;
        sizeListed = true;
        if (ColourCount(m.bitsPerPixel) == colours) chosen = &m;
    }
    if (sizeListed && chosen == nullptr) return false;  // listed, but not at the start-up depth
    // The refresh rate would only be forced on the monitor, whose mode is never changed.
    (void)refresh;
    return kit::Display::SetLogicalSize(width, height);
}

bool ChangeDisplayMode(std::uint16_t width, std::uint16_t height, std::uint32_t colours, std::uint32_t bits,
                       std::uint32_t refresh) {
    return ApplyDisplayMode(width, height, colours, bits, refresh);
}

void RestoreStartDisplayMode() {
    if (DisplayMode.ModeChanged != 1 || !kit::Display::Switched()) return;
    if (!ChangeDisplayMode(DisplayMode.StartWidth, DisplayMode.StartHeight, DisplayMode.StartColours,
                           DisplayMode.StartBits, DisplayMode.StartRefresh))
        kit::Display::RestoreDesktop();
}

std::string DisplaySwitchFailedText(std::uint16_t width, std::uint16_t height) {
    return " AUTOMATIC CHANGE FAILED!\rYOU MUST MANUALLY CHANGE\r    SCREEN RESOLUTION TO\r " + std::to_string(width) +
           "x" + std::to_string(height) + "\r AND START PROGRAM AGAIN";
}
