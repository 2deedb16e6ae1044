#pragma once
// Display modes. The modes offered are the desktop's. Switching to one makes the logical screen
// that size and shows it full screen, scaled to the real screen; switching back restores the
// desktop's size. The monitor's own mode is never changed. Mouse positions are mapped back to
// logical coordinates.
#include <vector>

namespace kit {

struct DisplayModeInfo {
    int width = 0, height = 0;
    int bitsPerPixel = 32;
    int refreshRate = 60;
    friend bool operator==(const DisplayModeInfo&, const DisplayModeInfo&) = default;
};

struct ScreenSize {
    int width = 0, height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

class Display {
public:
    // The desktop's modes, largest first, one per size, the desktop's own size included.
    static std::vector<DisplayModeInfo> Modes();
    static DisplayModeInfo DesktopMode();
    static ScreenSize DesktopSize();
    // The logical screen's size now.
    static ScreenSize CurrentSize();
    // Switches to a listed mode's size; false (and nothing changes) for a size not listed.
    static bool SetLogicalSize(int width, int height);
    // Any size, listed or not (the space program's fixed 800 x 600).
    static void ForceLogicalSize(int width, int height);
    // Back to the desktop's size.
    static void RestoreDesktop();
    static bool Switched();
    static int PixelsPerInch();

    // Headless: the modes to report (the headless screen's size is always among them).
    static void SetHeadlessModes(const std::vector<DisplayModeInfo>& modes);
};

}  // namespace kit
