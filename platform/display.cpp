#include "platform/display.h"

#include <SDL.h>

#include <algorithm>

#include "platform/app_internal.h"
#include "platform/headless.h"

namespace kit {
namespace {

std::vector<DisplayModeInfo>& HeadlessModes() {
    static std::vector<DisplayModeInfo> modes;
    return modes;
}

std::vector<ScreenSize>& HeadlessRefused() {
    static std::vector<ScreenSize> sizes;
    return sizes;
}

ScreenSize& HeadlessDesktop() {
    static ScreenSize size{1024, 768};
    return size;
}

int Bits(Uint32 format) {
    const int bits = SDL_BITSPERPIXEL(format);
    return bits >= 24 ? 32 : bits;  // a 24-bit colour mode keeps its pixels in 32 bits
}

void SortAndMerge(std::vector<DisplayModeInfo>& modes) {
    std::stable_sort(modes.begin(), modes.end(), [](const DisplayModeInfo& a, const DisplayModeInfo& b) {
        if (a.width != b.width) return a.width > b.width;
        return a.height > b.height;
    });
    modes.erase(std::unique(modes.begin(), modes.end(),
                            [](const DisplayModeInfo& a, const DisplayModeInfo& b) {
                                return a.width == b.width && a.height == b.height;
                            }),
                modes.end());
}

}  // namespace

namespace detail {
// Headless::Start tells the display what the headless desktop is.
void SetHeadlessDesktop(int w, int h) {
    HeadlessDesktop() = ScreenSize{w, h};
    HeadlessRefused().clear();
}
}  // namespace detail

std::vector<DisplayModeInfo> Display::Modes() {
    std::vector<DisplayModeInfo> modes;
    modes.push_back(DesktopMode());
    if (Headless::Active()) {
        for (const auto& m : HeadlessModes()) modes.push_back(m);
    } else if (detail::window::VideoReady()) {
        const int n = SDL_GetNumDisplayModes(0);
        for (int i = 0; i < n; ++i) {
            SDL_DisplayMode m;
            if (SDL_GetDisplayMode(0, i, &m) != 0) continue;
            modes.push_back(DisplayModeInfo{m.w, m.h, Bits(m.format), m.refresh_rate});
        }
    }
    SortAndMerge(modes);
    return modes;
}

DisplayModeInfo Display::DesktopMode() {
    if (Headless::Active()) return DisplayModeInfo{HeadlessDesktop().width, HeadlessDesktop().height, 32, 60};
    if (detail::window::VideoReady()) {
        SDL_DisplayMode m;
        if (SDL_GetDesktopDisplayMode(0, &m) == 0) return DisplayModeInfo{m.w, m.h, Bits(m.format), m.refresh_rate};
    }
    return DisplayModeInfo{1024, 768, 32, 60};
}

ScreenCaps Display::DesktopCaps() {
    const DisplayModeInfo m = DesktopMode();
    return ScreenCaps{m.width, m.height, 1u << (m.bitsPerPixel % 32), m.bitsPerPixel, m.refreshRate};
}

ScreenSize Display::DesktopSize() {
    const DisplayModeInfo m = DesktopMode();
    return ScreenSize{m.width, m.height};
}

ScreenSize Display::CurrentSize() { return ScreenSize{App::ScreenWidth(), App::ScreenHeight()}; }

bool Display::CanShow(int width, int height) {
    if (Headless::Active() && ScreenSize{width, height} != DesktopSize()) {
        const auto& refused = HeadlessRefused();
        if (std::find(refused.begin(), refused.end(), ScreenSize{width, height}) != refused.end()) return false;
    }
    // Scaling shows any sensible size; the bounds keep out sizes no screen of ours could mean.
    if (width >= 640 && height >= 480 && width <= 7680 && height <= 4320) return true;
    for (const auto& m : Modes())
        if (m.width == width && m.height == height) return true;
    return false;
}

bool Display::SetLogicalSize(int width, int height) {
    if (!CanShow(width, height)) return false;
    ForceLogicalSize(width, height);
    return true;
}

void Display::ForceLogicalSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    detail::SetScreenSize(width, height);
}

void Display::RestoreDesktop() {
    const ScreenSize d = DesktopSize();
    if (CurrentSize() != d) detail::SetScreenSize(d.width, d.height);
}

bool Display::Switched() { return CurrentSize() != DesktopSize(); }

int Display::PixelsPerInch() { return 96; }

void Display::SetHeadlessModes(const std::vector<DisplayModeInfo>& modes) { HeadlessModes() = modes; }

void Display::SetHeadlessRefused(const std::vector<ScreenSize>& sizes) { HeadlessRefused() = sizes; }

}  // namespace kit
