#include "screens/loading_screen.h"

#include <algorithm>
#include <string>

#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/data_path.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/picture.h"
#include "screens/backdrop.h"
#include "screens/form_table.h"
#include "screens/screen_pictures.h"
#include "screens/startup.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/sprite_sheets.h"

namespace {

// The splash's design places, on a 1024 x 768 screen before the title shifts: the emblem's left
// edge and width, over whose middle the titles are centred, and the title sets' tops.
constexpr int EmblemLeft = 747;
constexpr int EmblemTop = 109;
constexpr int EmblemWidth = 248;
constexpr int EmblemCentre = EmblemLeft + EmblemWidth / 2;
constexpr int StoreEmblemDrop = 15;
constexpr int Edition1ExtraShift = 323;
constexpr int Edition2Rise = 360;
constexpr int RetailRise = 435;
constexpr int CarrierRise = 103;
// The title sets' tops before their shifts: each lands at about 300, under the emblem.
constexpr int DesignTitleTop = 300;
constexpr int DesignEdition2Top = DesignTitleTop + Edition2Rise;
constexpr int DesignRetailTop = DesignTitleTop - 40 + RetailRise;
constexpr int DesignCarrierTop = DesignTitleTop + CarrierRise;
constexpr int SpaceWidth = 800, SpaceHeight = 600;
constexpr int ProgressFromBottom = 110, LoadingLabelFromBottom = 92;
constexpr int LogoFromRight = 150, LogoFromBottom = 200, LogoGap = 100;

const kit::Color Gold{236, 200, 96};
const kit::Color Ivory{244, 236, 214};
const kit::Color Yellow{255, 255, 0};

void DrawTransparentPicture(kit::Canvas& c, int x, int y, const kit::Bitmap& bmp) {
    c.DrawTransparent(x, y, bmp, kit::BottomLeftPixel(bmp));
}

// The splash background for the chosen display entry.
std::string SplashPictureName(std::uint8_t slot) {
    switch (slot) {
        case 1:
        case 19: return "\\sareni1920.JPG";
        case 3: return "\\sareni1600.JPG";
        case 12: return "\\sareni1024.JPG";
        case 17: return "\\sareni1440.JPG";
        default: return "\\sareni1366.JPG";
    }
}

int ScaledPoints(int points) { return std::max(1, static_cast<int>(points * FontScale + 0.5)); }

}  // namespace

TF0_KARA::TF0_KARA() : kit::Form("F0_KARA") {
    Width = 1024;
    Height = 768;
    Color = kit::colors::BtnFace;
    BorderStyle = kit::BorderStyle::None;
    WindowState = kit::WindowState::Maximized;

    // A gilt serif title, a gilt rule and an ivory subtitle, without shadows.
    auto look = [](int titleSize, int subtitleSize) {
        return TitleLook{.title = {"Times New Roman", titleSize, kit::fsBold, Gold},
                         .subtitle = {"Arial", subtitleSize, kit::fsBold, Ivory},
                         .rule = Gold};
    };
    Edition0Titles.Setup(this, "lbSplash0", look(34, 12), "IRONVALE", "NAVAL WAR IN THE NORTH");
    Edition1Titles.Setup(this, "lbSplash1", look(30, 12), "CORVANE 1939", "THE FIRST SALVOES");
    Edition2Titles.Setup(this, "lbSplash2", look(36, 12), "MARVESH", "SALTMERE FLEET COMMAND");
    RetailTitles.Setup(this, "lbSplashRetail", look(18, 9), "MARVESH", "FLEET EDITION");
    CarrierTitles.Setup(this, "lbSplashCarrier", look(34, 12), "DUSKHOLD", "CARRIERS AT DAWN");

    ProgressBar1.Setup(this, "ProgressBar1", 0, 0, 281, 17);
    ProgressBar1.Visible = false;
    ProgressBar1.BarColor = kit::Color{214, 168, 60};
    ProgressBar1.Color = kit::Color{18, 28, 44};
    lBLOAD.Setup(this, "lBLOAD", 0, 0, 0, 0, "LOADING...");
    lBLOAD.Font.name = "Arial";
    lBLOAD.Font.size = 10;
    lBLOAD.Font.style = kit::fsBold;
    lBLOAD.Font.color = Yellow;
    lBLOAD.Visible = false;
    lBLOAD.AdjustSize();
    LBverzija.Setup(this, "LBverzija", 12, 0, 0, 0, "v X.XXx");
    LBverzija.Font.name = "Arial";
    LBverzija.Font.size = 9;
    LBverzija.Font.style = kit::fsBold;
    LBverzija.Font.color = Ivory;
    LBverzija.AdjustSize();
    Timer1.Setup(this, "Timer1", 100, true);

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this](kit::CloseAction&) {
        if (!finishing_) QuitProgram();
    };
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TF0_KARA::FormCreate() { LayoutSplashTitles(EditionIndex); }

void TF0_KARA::LayoutSplashTitles(std::uint8_t edition) {
    const int w = LayoutWidth(), h = LayoutHeight();
    ProgressBar1.Left = (w - ProgressBar1.Width) / 2;
    ProgressBar1.Top = h - ProgressFromBottom;
    lBLOAD.Left = (w - lBLOAD.Width) / 2;
    lBLOAD.Top = h - LoadingLabelFromBottom;
    LBverzija.Top = h - LBverzija.Height - 10;

    // Every set lies where its shifts take it from its design place, shown or not, so a later
    // layout (after a fall-back) starts afresh; only the edition's own set is shown.
    const int offset = SpaceMode ? 0 : DisplayMode.TitleOffset;
    const int centre = SpaceMode ? w / 2 : EmblemCentre + offset;
    Edition0Titles.Centre(centre, DesignTitleTop);
    // The edition-1 set is designed 323 pixels further left and moved that much more.
    const int edition1Design = EmblemCentre - Edition1ExtraShift;
    Edition1Titles.Centre(SpaceMode ? centre : edition1Design + offset + Edition1ExtraShift, DesignTitleTop);
    Edition2Titles.Centre(centre, DesignEdition2Top - Edition2Rise);
    RetailTitles.Centre(centre, DesignRetailTop - RetailRise);
    CarrierTitles.Centre(centre, DesignCarrierTop - CarrierRise);

    for (TitleSet* set : {&Edition0Titles, &Edition1Titles, &Edition2Titles, &RetailTitles, &CarrierTitles})
        set->SetVisible(false);
    if (SpaceMode || edition > 2) return;
    const bool retail = GlobalConfig.RetailTitleSet[edition] != 0;
    if (edition == 0)
        (CarrierTitleFlag[0] != 0 && EditionIndex == 0 ? CarrierTitles : Edition0Titles).SetVisible(true);
    else if (edition == 1)
        Edition1Titles.SetVisible(true);
    else
        (retail ? RetailTitles : Edition2Titles).SetVisible(true);
}

int TF0_KARA::LayoutWidth() const {
    if (SpaceMode) return SpaceWidth;
    return DisplayMode.WantedWidth != 0 ? DisplayMode.WantedWidth : kit::App::ScreenWidth();
}

int TF0_KARA::LayoutHeight() const {
    if (SpaceMode) return SpaceHeight;
    return DisplayMode.WantedHeight != 0 ? DisplayMode.WantedHeight : kit::App::ScreenHeight();
}

void TF0_KARA::FormActivate() {
    if (started_) return;  // the loading runs once; a message box closing brings no second start
    started_ = true;
    if (SpaceMode) {
        FormActivateSpace();
        return;
    }
    const int ppi = kit::Display::PixelsPerInch();
    FontScale = ppi >= 97 && ppi <= 120 ? 96.0 / ppi : 1.0;
    LBverzija.Caption = CurrentVersionText();
    BringToFront();
    SetCanvasFont();

    // The timer is held while the display switches: its waits let timers run, and the loading
    // must not begin on the old screen.
    Timer1.SetEnabled(false);
    if (!SwitchToWantedSize()) return;
    Timer1.SetEnabled(true);
    if (DisplayMode.ModeChanged == 1 || ForEdition(FitScreenToResolution) != 0) {
        if (Form1 != nullptr) SizeFormToScreen(*Form1, DisplayMode.WantedWidth, DisplayMode.WantedHeight);
        if (f_zavesa != nullptr) SizeFormToScreen(*f_zavesa, DisplayMode.WantedWidth, DisplayMode.WantedHeight);
    }
    ProgressBar1.Min = 1;
    ProgressBar1.Max = 18;
    ProgressBar1.Step = 1;
    ProgressBar1.Position = 1;
}

void TF0_KARA::FormActivateSpace() {
    Timer1.SetEnabled(false);
    const int ppi = kit::Display::PixelsPerInch();
    FontScale = ppi >= 97 && ppi <= 120 ? 96.0 / ppi : 1.0;
    LBverzija.Caption = CurrentVersionText();
    if (!kit::App::WaitMs(350)) return QuitProgram();
    BringToFront();
    if (!kit::App::WaitMs(350)) return QuitProgram();
    MenuLayoutDone = 1;
    SetCanvasFont();
    if (!SwitchToSpaceSize()) return;
    Timer1.SetEnabled(true);
    ProgressBar1.Min = 1;
    ProgressBar1.Max = 18;
    ProgressBar1.Step = 1;
    ProgressBar1.Position = 1;
}

void TF0_KARA::SetCanvasFont() {
    kit::Canvas& c = Canvas();
    c.font.name = "CURIER NEW";
    c.font.size = ScaledPoints(8);
    c.font.color = kit::colors::Black;
    c.font.style = kit::fsBold;
    c.brush.style = kit::BrushStyle::Clear;
}

bool TF0_KARA::AnnounceSwitch(int width, int height) {
    // The notice stands on the bare form until the switch is made; the picture follows it.
    notice_ = "CHANGING SCREEN RESOLUTION TO " + std::to_string(width) + "x" + std::to_string(height) + "....";
    Repaint();
    return kit::App::WaitMs(DisplaySwitchPauseMs);
}

bool TF0_KARA::SwitchToWantedSize() {
    if (DisplayMode.ModeChanged == 0) return true;
    if (!AnnounceSwitch(DisplayMode.WantedWidth, DisplayMode.WantedHeight)) {
        QuitProgram();
        return false;
    }
    bool switched = ChangeDisplayMode(DisplayMode.WantedWidth, DisplayMode.WantedHeight, DisplayMode.StartColours,
                                      DisplayMode.StartBits, DisplayMode.StartRefresh);
    if (!switched) {
        DetectResolution(1, EditionIndex);
        LayoutSplashTitles(EditionIndex);  // the bar and the titles follow the fall-back size
        switched = ChangeDisplayMode(DisplayMode.WantedWidth, DisplayMode.WantedHeight, DisplayMode.StartColours,
                                     DisplayMode.StartBits, DisplayMode.StartRefresh);
    }
    notice_.clear();
    Invalidate();
    if (!switched) {
        EndAfterFailedSwitch(DisplaySwitchFailedText(DisplayMode.WantedWidth, DisplayMode.WantedHeight));
        return false;
    }
    ApplyPlacement();  // centred on the new screen
    DisplayMode.ModeChanged = 1;
    if (!kit::App::WaitMs(DisplaySwitchPauseMs)) {
        QuitProgram();
        return false;
    }
    return true;
}

bool TF0_KARA::SwitchToSpaceSize() {
    ReadScreenCaps();
    DisplayMode.ModeChanged = 0;
    if (DisplayMode.StartWidth == SpaceWidth && DisplayMode.StartHeight == SpaceHeight) return true;
    if (!AnnounceSwitch(SpaceWidth, SpaceHeight)) {
        QuitProgram();
        return false;
    }
    const bool switched = ChangeDisplayMode(SpaceWidth, SpaceHeight, DisplayMode.StartColours, DisplayMode.StartBits,
                                            DisplayMode.StartRefresh);
    notice_.clear();
    Invalidate();
    if (!switched) {
        EndAfterFailedSwitch(
            " AUTOMATIC CHANGE FAILED!\rYOU MUST MANUALLY CHANGE\r    SCREEN RESOLUTION TO\r  800x600 WITH 256 "
            "COLORS\r AND START PROGRAM AGAIN");
        return false;
    }
    ApplyPlacement();
    DisplayMode.ModeChanged = 1;
    if (!kit::App::WaitMs(DisplaySwitchPauseMs)) {
        QuitProgram();
        return false;
    }
    return true;
}

void TF0_KARA::EndAfterFailedSwitch(const std::string& text) {
    Timer1.SetEnabled(false);
    kit::Dialogs::MessageBox(text);
    finishing_ = true;
    RestoreStartDisplayMode();
    Close();
    if (Form1 != nullptr) Form1->Close();
    kit::App::Terminate();
}

void TF0_KARA::QuitProgram() {
    Timer1.SetEnabled(false);
    finishing_ = true;
    RestoreStartDisplayMode();
    kit::App::Terminate();
}

void TF0_KARA::StepProgressBar(int step) {
    const int span = ProgressBar1.Max - ProgressBar1.Min;
    ProgressBar1.Position = ProgressBar1.Min + (step * span + SpriteLoadSteps / 2) / SpriteLoadSteps;
    kit::App::ShowNow();
}

void TF0_KARA::Timer1Timer() {
    // The body runs once. A flag stands for disabling the form, which the kit would show by
    // greying every caption of the splash.
    if (!Active() || loadingBegun_) return;
    loadingBegun_ = true;
    SpritesLoaded = 1;
    lBLOAD.Visible = true;
    ProgressBar1.Visible = true;
    kit::App::ShowNow();
    const std::function<void(int)> previous = SpriteLoadProgress;
    SpriteLoadProgress = [this, previous](int step) {
        StepProgressBar(step);
        if (previous) previous(step);
    };
    struct Restore {
        std::function<void(int)> hook;
        ~Restore() { SpriteLoadProgress = hook; }
    } restore{previous};
    LoadSpriteSheets();
    if (!kit::App::WaitMs(SplashHoldMs)) {
        QuitProgram();
        return;
    }
    finishing_ = true;
    Timer1.SetEnabled(false);  // its body has run; no more ticks to wake the loop for
    Close();
}

void TF0_KARA::FormPaint() {
    if (!notice_.empty()) {
        SetCanvasFont();
        Canvas().TextOut(10, 15, notice_);
        return;
    }
    // A missing picture abandons the paint; it is told once, and later paints go without it.
    try {
        if (SpaceMode)
            FormPaintSpace();
        else
            FormPaintNaval();
    } catch (const kit::FileError& e) {
        ReportMissingPictureOnce(e);
    }
}

void TF0_KARA::FormPaintNaval() {
    kit::Canvas& c = Canvas();
    const PanelPoint at = PanelOffset(EditionIndex, 10);
    c.Draw(at.x, at.y, LoadGamePicture(EditionPictureFolder() + SplashPictureName(DisplayMode.Slot)));
    const bool store = ForEdition(GlobalConfig.StoreEdition) != 0;
    DrawTransparentPicture(c, DisplayMode.TitleOffset + EmblemLeft, EmblemTop + (store ? StoreEmblemDrop : 0),
                           LoadGamePicture(EditionPictureFolder() + "\\ZNAK.BMP"));
    const kit::Bitmap storeLogo = LoadGamePicture(SharedPictureFolder() + "\\LOGO_fesk.BMP");
    const kit::Bitmap logo = LoadGamePicture(SharedPictureFolder() + "\\LOGO.BMP");
    const int lx = Width - LogoFromRight, ly = Height - LogoFromBottom;
    c.Draw(lx, ly, storeLogo);
    DrawTransparentPicture(c, lx + (storeLogo.Width() - logo.Width()) / 2 - 5, ly + LogoGap, logo);
    if (GlobalConfig.UnitColumnOverlay != 0) {
        const kit::Bitmap shade = LoadGamePicture(AppFolder + "\\BMP\\unitColumn2BW.BMP");
        const kit::Bitmap column = LoadGamePicture(AppFolder + "\\BMP\\unitColumn2.BMP");
        c.Draw(DisplayMode.EntryWidth - shade.Width() + 1, 3, shade);
        c.Draw(DisplayMode.EntryWidth - column.Width(), 2, column);
    }
}

void TF0_KARA::FormPaintSpace() {
    kit::Canvas& c = Canvas();
    const std::string folder = AppFolder + "\\BMP\\MENI\\";
    c.Draw(0, 0, LoadGamePicture(folder + "SSintro.JPG"));
    DrawTransparentPicture(c, 561, 109, LoadGamePicture(folder + "SSZNAK.BMP"));
    DrawTransparentPicture(c, 611, 257, LoadGamePicture(folder + "LOGO.BMP"));
    c.DrawTransparent(533, 87, LoadGamePicture(folder + "MENUFLAGS.BMP"), kit::Color{255, 0, 255});
}

void SizeFormDefault(kit::Form& form) {
    form.BorderStyle = kit::BorderStyle::None;
    form.SetClientSize(800, 600);
    form.WindowState = kit::WindowState::Normal;
    form.Position = kit::FormPosition::ScreenCenter;
    form.ApplyPlacement();
}

void SizeFormToScreen(kit::Form& form, int width, int height) {
    form.SetClientSize(width, height);
    form.WindowState = kit::WindowState::Normal;
    form.Position = kit::FormPosition::ScreenCenter;
    form.BorderStyle = kit::BorderStyle::None;
    form.ApplyPlacement();
}

void SizeAllForms() {
    for (const FormEntry& e : ProgramFormTable()) {
        kit::Form* f = e.form();
        if (f == nullptr) continue;
        if (e.sizing == FormSizing::Default)
            SizeFormDefault(*f);
        else if (e.sizing == FormSizing::Screen)
            SizeFormToScreen(*f, DisplayMode.WantedWidth, DisplayMode.WantedHeight);
    }
}
