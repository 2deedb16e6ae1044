#include "space/help_pictures.h"

#include "platform/canvas.h"
#include "platform/file_error.h"
#include "platform/text_encoding.h"
#include "screens/screen_pictures.h"

namespace {

constexpr int GameHelpWidth = 606, GameHelpHeight = 540;
constexpr int BuyingHelpWidth = 667, BuyingHelpHeight = 492;
const char* const GameHelpFile = "\\BMP\\MENI\\GAMEHELP.bmp";
const char* const BuyingHelpFile = "\\BMP\\MENI\\HELPBUY.bmp";

}  // namespace

TFhelp::TFhelp() : kit::Form("Fhelp") {
    BorderStyle = kit::BorderStyle::None;
    Position = kit::FormPosition::ScreenCenter;
    Color = kit::colors::Black;
    SetClientSize(GameHelpWidth, GameHelpHeight);
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
}

void TFhelp::FormActivate() {
    if (Tag == GameHelpTag) SetClientSize(GameHelpWidth, GameHelpHeight);
    if (Tag == BuyingHelpTag) SetClientSize(BuyingHelpWidth, BuyingHelpHeight);
    ApplyPlacement();  // centred at its new size
}

void TFhelp::FormPaint() {
    PictureProblem.clear();
    const char* file = Tag == GameHelpTag ? GameHelpFile : Tag == BuyingHelpTag ? BuyingHelpFile : nullptr;
    if (file == nullptr) return;
    kit::Canvas& c = Canvas();
    try {
        c.Draw(0, 0, LoadGamePicture(file));
    } catch (const kit::FileError& e) {
        // The form names what is missing instead of showing an empty black picture.
        PictureProblem = e.what();
        const std::string where = kit::FileSystemText(e.path) + ": ";
        const std::string why = PictureProblem.rfind(where, 0) == 0 ? PictureProblem.substr(where.size()) : "";
        c.pen = kit::Pen{kit::colors::Gray, 1, kit::PenMode::Copy};
        c.brush = kit::Brush{kit::colors::Black, kit::BrushStyle::Solid};
        c.Rectangle(0, 0, Width, Height);
        c.font.name = "Arial";
        c.font.size = 10;
        c.font.style = kit::fsBold;
        c.font.color = kit::colors::Yellow;
        c.brush.style = kit::BrushStyle::Clear;
        c.TextOut(20, 20, "The help picture cannot be shown:");
        c.TextOut(20, 40, file);
        c.TextOut(20, 60, why);
        c.TextOut(20, 90, "Click to close.");
    }
}

void TFhelp::FormClick() { Close(); }

void ShowBuyingHelpPicture() {
    if (Fhelp == nullptr) return;
    Fhelp->Tag = BuyingHelpTag;
    Fhelp->ShowModal();
}
