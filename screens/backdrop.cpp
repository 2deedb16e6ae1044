#include "screens/backdrop.h"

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
