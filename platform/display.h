#pragma once
// Display modes. A switch makes the logical screen the size asked for and shows it full screen,
// scaled to the real screen, whatever sizes the desktop itself lists: every usual screen size
// works on every desktop. Switching back restores the desktop's size. The monitor's own mode is
// never changed. Mouse positions are mapped back to logical coordinates.
#include <cstdint>
#include <vector>

namespace kit {

struct DisplayModeInfo {
    int width = 0, height = 0;
    int bitsPerPixel = 32;
    int refreshRate = 60;
    friend bool operator==(const DisplayModeInfo&, const DisplayModeInfo&) = default;
};

// The desktop as the screens read it at start-up: its size, its colour count (1 shifted left by
// the bits per pixel taken modulo 32, so a 32-bit desktop counts 1), its bits per pixel and its
// refresh rate (0 when the system does not say).
struct ScreenCaps {
    int width = 0, height = 0;
    std::uint32_t colours = 0;
    int bitsPerPixel = 0;
    int refreshRate = 0;
    friend bool operator==(const ScreenCaps&, const ScreenCaps&) = default;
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
    static ScreenCaps DesktopCaps();
    static ScreenSize DesktopSize();
    // The logical screen's size now.
    static ScreenSize CurrentSize();
    // Switches the logical screen to a size from 640 x 480 to 7680 x 4320, or to any size the
    // desktop lists, at the desktop's colour depth; false (and nothing changes) for another.
    static bool SetLogicalSize(int width, int height);
    static bool CanShow(int width, int height);
    // Any size, listed or not (the space program's fixed 800 x 600).
    static void ForceLogicalSize(int width, int height);
    // Back to the desktop's size.
    static void RestoreDesktop();
    static bool Switched();
    static int PixelsPerInch();

    // Headless: the modes to report (the headless screen's size is always among them).
    static void SetHeadlessModes(const std::vector<DisplayModeInfo>& modes);
    // Headless: sizes a switch refuses, as a display that cannot show them would (the desktop's
    // own size is always shown). Headless::Start clears the list.
    static void SetHeadlessRefused(const std::vector<ScreenSize>& sizes);
};

}  // namespace kit
