#include "screens/backdrop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/view/game_screen.h"
#include "battle/view/screen_calls.h"
#include "platform/data_path.h"
#include "platform/picture.h"
#include "screens/screen_pictures.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"

namespace {

// The backdrop picture for the chosen display entry.
std::string BackdropPictureName(std::uint8_t slot) {
    switch (slot) {
        case 1:
        case 19: return "\\ram1920.jpg";
        case 3: return "\\ram1600.jpg";
        case 12: return "\\ram1024.jpg";
        case 17: return "\\ram1440.jpg";
        default: return "\\ram1366.jpg";
    }
}

constexpr std::uint8_t FramedSlot = 12;  // 1024 x 768 carries the screen frame

constexpr kit::Color FrameDark{6, 10, 20};
constexpr kit::Color FrameGold{214, 172, 78};
constexpr kit::Color FrameGoldLight{246, 214, 130};

// A band of the given width inset from the edges of a w x h screen, the same on all four sides.
void Ring(kit::Canvas& c, int w, int h, int inset, int width, kit::Color colour) {
    c.brush = kit::Brush{colour, kit::BrushStyle::Solid};
    c.FillRect({inset, inset, w - inset, inset + width});
    c.FillRect({inset, h - inset - width, w - inset, h - inset});
    c.FillRect({inset, inset, inset + width, h - inset});
    c.FillRect({w - inset - width, inset, w - inset, h - inset});
}

// The gilt frame along the screen's edges, at the backdrop's own size: each picture serves
// several display sizes (the 1366 one also 1360 x 768, 1280 x 768 and 1280 x 720), so a frame
// drawn into the picture would be cut at the right and the bottom of the smaller ones.
void DrawGiltFrame(kit::Canvas& c, int w, int h) {
    const double scale = h / 768.0;  // the frame's measures are given for 768 rows
    const auto px = [scale](double v) { return std::max(1, static_cast<int>(std::lround(v * scale))); };
    Ring(c, w, h, 0, px(22), FrameDark);
    Ring(c, w, h, px(6.5), px(3), FrameGold);
    Ring(c, w, h, px(15.5), px(1.2), FrameGoldLight);
    // A stud at each corner where the two gold lines meet.
    const int at = px(16), r = px(5);
    c.brush = kit::Brush{FrameGold, kit::BrushStyle::Solid};
    for (const int x : {at, w - at})
        for (const int y : {at, h - at}) {
            c.FillRect({x - r, y - r + 1, x + r, y + r - 1});
            c.FillRect({x - r + 1, y - r, x + r - 1, y + r});
        }
}

}  // namespace

Tf_zavesa::Tf_zavesa() : kit::Form("f_zavesa") {
    Width = 1024;
    Height = 768;
    Color = kit::colors::Black;
    BorderStyle = kit::BorderStyle::None;
    WindowState = kit::WindowState::Maximized;  // until the loading screen sizes it
    StayAtBottom = true;
    OnPaint = [this] { FormPaint(); };
}

void Tf_zavesa::FormPaint() {
    const std::string path = SharedPictureFolder() + BackdropPictureName(DisplayMode.Slot);
    kit::Canvas& c = Canvas();
    try {
        c.Draw(0, 0, LoadGamePicture(path));
    } catch (const kit::FileError& e) {
        ReportMissingPictureOnce(e);
    }
    DrawGiltFrame(c, ClientWidth(), ClientHeight());
    if (DisplayMode.Slot == FramedSlot) DrawFormFrame(c, 1024, 768);
}

void ShowBackdrop() {
    if (f_zavesa != nullptr) f_zavesa->Show();
}

void CloseBackdrop() {
    if (f_zavesa != nullptr && f_zavesa->Visible()) f_zavesa->Close();
    BackdropShown = 0;
}

void HideBackdrop() {
    if (f_zavesa != nullptr) f_zavesa->Hide();
}
