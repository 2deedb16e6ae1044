#include "screens/main_menu.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <set>
#include <tuple>

#include "battle/ai_groups.h"
#include "battle/messages.h"
#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/file_error.h"
#include "platform/fonts.h"
#include "platform/launcher.h"
#include "platform/picture.h"
#include "screens/backdrop.h"
#include "screens/briefing.h"
#include "screens/level_nation_text.h"
#include "screens/level_text_space.h"
#include "screens/loading_screen.h"
#include "screens/saved_games.h"
#include "screens/scenario_selection.h"
#include "screens/score_tables.h"
#include "screens/screen_pictures.h"
#include "screens/startup.h"
#include "screens/tutorial.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/score_tables.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"

namespace {

constexpr SoundCode ButtonClick = 253;
// The display entry of 1024 x 768, the one screen whose buttons keep their stored colours.
constexpr std::uint8_t Entry1024 = 12;
// The menu's width as the form was designed.
constexpr int StoredWidth = 1014;

// The title artwork: a serif name over a warm shadow, a gilt rule, the subtitle under it.
constexpr kit::Color TitleColor{255, 236, 196};
constexpr kit::Color ShadowColor{28, 18, 12};
constexpr kit::Color RuleColor{214, 170, 92};

// The red of the menu's red buttons, light enough to read on the dark button column.
constexpr kit::Color MenuRed{255, 96, 88};
// The version text's ground: a dark plate under yellow text, a light one under blue, so that it
// reads over the bright dusk sky beside the subtitle.
constexpr kit::Color VersionPlateDark{34, 26, 44};
constexpr kit::Color VersionPlateLight{255, 236, 196};

void SetButtonFont(kit::SpeedButton& b, kit::Color color) { b.Font.color = color; }

void SetVersionColour(kit::Label& l, kit::Color color) {
    l.Font.color = color;
    l.Transparent = false;
    l.Color = color == kit::colors::Blue ? VersionPlateLight : VersionPlateDark;
}

void ShowHelpFailure(const std::string& why) {
    kit::Dialogs::MessageBox("The help page could not be opened: " + why, "Help");
}

}  // namespace

std::string MenuBackgroundPath() {
    const char* name = "\\uvod1366.bmp";
    switch (DisplayMode.Slot) {
        case 1:
        case 19: name = "\\uvod1920.bmp"; break;
        case 3: name = "\\uvod1600.bmp"; break;
        case 12: name = "\\uvod1024.bmp"; break;
        case 17: name = "\\uvod1440.bmp"; break;
        default: break;
    }
    return EditionPictureFolder() + name;
}

void PaintSpaceMenuPictures(kit::Canvas& c) {
    const std::string folder = AppFolder + "\\BMP\\MENI\\";
    c.Draw(15, 0, LoadGamePicture(folder + "SSmeni.bmp"));
    // The badge and the mark are transparent on their bottom-left colour, the flags on magenta.
    for (const auto& [x, y, name] : {std::tuple{561, 109, "SSZNAK.BMP"}, std::tuple{611, 257, "LOGO.BMP"}}) {
        const kit::Bitmap mark = LoadGamePicture(folder + name);
        c.DrawTransparent(x, y, mark, kit::BottomLeftPixel(mark));
    }
    c.DrawTransparent(533, 87, LoadGamePicture(folder + "MENUFLAGS.BMP"), kit::Color{255, 0, 255});
    // The pictures of the right column, under the mark.
    const kit::Point column[] = {{600, 330}, {591, 368}, {602, 421}, {600, 474}};
    for (int n = 0; n < 4; ++n) c.Draw(column[n].x, column[n].y, LoadGamePicture(folder + std::to_string(n) + ".BMP"));
}

std::string HelpPagePath() {
    if (SpaceMode) return AppFolder + "\\help\\help.htm";
    return AppFolder + "\\help" + std::to_string(EditionIndex) + "\\help.htm";
}

TF2_MENI::TF2_MENI() : kit::Form("F2_MENI") {
    BorderStyle = kit::BorderStyle::None;
    Color = kit::colors::Gray;
    SetClientSize(StoredWidth, 690);

    // The title sets at their stored places: each is moved to its place for the edition by the
    // create handler (edition 2 up by 350, edition 1 right by 323, the retailer's up by 435, the
    // carrier's up by 100), and all start hidden.
    const TitleLook look{.title = {"Times New Roman", -76, kit::fsBold, TitleColor},
                         .subtitle = {"Times New Roman", -32, kit::fsBold, TitleColor},
                         .rule = RuleColor,
                         .ruleHeight = 3,
                         .castsShadows = true,
                         .shadow = ShadowColor,
                         .titleShadowOffset = 4,
                         .subtitleShadowOffset = 2};
    Title0.Setup(this, "lbT0", look, "MARVESH", "IRONVALE");
    Title0.LayOut(300, 14);
    Title1.Setup(this, "lbT1", look, "MARVESH", "CORVANE 1939");
    Title1.LayOut(7, 14);
    Title2.Setup(this, "lbT2", look, "MARVESH", "SALTMERE");
    Title2.LayOut(300, 364);
    TitleRetail.Setup(this, "lbTR", look, "MARVESH", "FLEET COMMAND");
    TitleRetail.LayOut(300, 449, true);
    TitleCarrier.Setup(this, "lbTC", look, "MARVESH", "DUSKHOLD");
    TitleCarrier.LayOut(300, 114);

    // The button column at the left edge, in its stored places.
    struct Stored {
        kit::SpeedButton* button;
        const char* name;
        int top;
        const char* caption;
    };
    const Stored stored[] = {
        {&BTsSCEN, "BTsSCEN", 62, "NEW MISSION"},   {&SBtDEATH, "SBtDEATH", 115, "DEATH MATCH"},
        {&SBtCAMP, "SBtCAMP", 168, "NEW CAMPAIGN"}, {&SBtLOAD, "SBtLOAD", 221, "LOAD GAME"},
        {&sbtTUTOR, "sbtTUTOR", 320, "TUTORIAL"},   {&SBtHELP, "SBtHELP", 370, "HELP"},
        {&sbSKOR, "sbSKOR", 421, "HALL OF FAME"},   {&SBtABOUT, "SBtABOUT", 470, "ABOUT"},
        {&SBtEXIT, "SBtEXIT", 518, "EXIT GAME"},
    };
    int i = 0;
    for (const Stored& s : stored) {
        s.button->Setup(this, s.name, 10, s.top, 185, 33, s.caption);
        s.button->Flat = true;
        s.button->Font = kit::Font{"Courier New", -21, kit::fsBold, kit::colors::Blue};
        storedTops_[i] = s.top;
        Buttons[i++] = s.button;
    }
    sbtTUTOR.Visible = false;

    lbVERZIJA.Setup(this, "lbVERZIJA", 300, 260, 120, 0, "v X.XXa");
    lbVERZIJA.Font = kit::Font{"Courier New", 10, kit::fsBold, kit::colors::Blue};
    DLload.Setup(this, "DLload", "Saved games|*.sav", "Load game");

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClose = [this](kit::CloseAction&) { FormClose(); };
    SBtDEATH.OnClick = [this] { SBtDEATHClick(); };
    BTsSCEN.OnClick = [this] { BTsSCENClick(); };
    SBtCAMP.OnClick = [this] { SBtCAMPClick(); };
    SBtLOAD.OnClick = [this] { SBtLOADClick(); };
    SBtABOUT.OnClick = [this] { SBtABOUTClick(); };
    SBtHELP.OnClick = [this] { SBtHELPClick(); };
    sbSKOR.OnClick = [this] { sbSKORClick(); };
    sbtTUTOR.OnClick = [this] { sbtTUTORClick(); };
    SBtEXIT.OnClick = [this] { SBtEXITClick(); };
}

void TF2_MENI::FormCreate() {
    if (SpaceMode) {
        // The space menu is 800 x 600 and its artwork is its pictures: the title sets stay
        // hidden, parked at the top-left corner.
        for (TitleSet* t : {&Title0, &Title1, &Title2, &TitleRetail, &TitleCarrier}) {
            t->PlaceAt(0, 0);
            t->PlaceAt(-t->Title.Left, -t->Title.Top);
        }
        lbVERZIJA.SetBounds(10, 570, lbVERZIJA.Width, lbVERZIJA.Height);
        SetClientSize(800, 600);
        return;
    }
    DetectResolution(0, EditionIndex);
    LayoutMenu();
}

void TF2_MENI::LayoutMenu() {
    const int offset = DisplayMode.TitleOffset;
    for (TitleSet* t : {&Title0, &Title1, &Title2, &TitleRetail, &TitleCarrier}) {
        t->PlaceAt(0, 0);
        t->SetVisible(false);
    }
    TitleSet* shown = nullptr;
    if (EditionIndex == 0) {
        if (CarrierTitleFlag[0]) {
            TitleCarrier.PlaceAt(offset, -100);
            shown = &TitleCarrier;
        } else {
            Title0.PlaceAt(offset, 0);
            shown = &Title0;
        }
    } else if (EditionIndex == 1) {
        Title1.PlaceAt(offset + 323, 0);
        shown = &Title1;
    } else if (EditionIndex == 2) {
        if (GlobalConfig.RetailTitleSet[2]) {
            TitleRetail.PlaceAt(offset, -435);
            shown = &TitleRetail;
        } else {
            Title2.PlaceAt(offset, -350);
            shown = &Title2;
        }
    }
    if (shown != nullptr) {
        shown->SetVisible(true);
        // The version text sits beside the subtitle, in the warm sky.
        lbVERZIJA.Left = shown->Subtitle.Left + shown->Subtitle.Width + 18;
        lbVERZIJA.Top = shown->Subtitle.Top + 16;
    }

    // The button fonts follow the stored width, not the display's: the game laid the buttons
    // out before the menu took the display size.
    for (int i = 0; i < 9; ++i) {
        kit::SpeedButton& b = *Buttons[i];
        b.Font.size = StoredWidth < 1550 ? 12 : -21;
        b.Top = storedTops_[i];
        b.Font.color = kit::colors::Blue;
    }
    SetVersionColour(lbVERZIJA, kit::colors::Blue);
    if (EditionIndex == 2) {
        const int drop[] = {13, 41, 47, 55, 83, 97, 111, 125, 153};
        for (int i = 0; i < 9; ++i) {
            Buttons[i]->Top += drop[i];
            SetButtonFont(*Buttons[i], kit::colors::Yellow);
        }
        for (kit::SpeedButton* b : {&BTsSCEN, &SBtDEATH, &SBtEXIT}) SetButtonFont(*b, MenuRed);
    }
    SetClientSize(DisplayMode.WantedWidth, DisplayMode.WantedHeight);
}

void TF2_MENI::FormActivate() {
    if (SpaceMode) {
        if (!MenuLayoutDone) {
            MenuLayoutDone = 1;
            if (F0_KARA != nullptr) F0_KARA->ShowModal();
            if (kit::App::Terminated()) return;
        }
        if (!SpritesLoaded) {
            LoadSpriteSheets();
            SpritesLoaded = 1;
        }
        return;
    }

    if (!MenuLayoutDone) {
        if (F0_KARA != nullptr) {
            F0_KARA->BorderStyle = kit::BorderStyle::None;
            F0_KARA->Position = kit::FormPosition::ScreenCenter;
            F0_KARA->SetClientSize(DisplayMode.WantedWidth, DisplayMode.WantedHeight);
        }
        ViewCols = DisplayMode.EntryViewCols;
        ViewRows = DisplayMode.EntryViewRows;
        SizeAllForms();
        if (F0_KARA != nullptr) F0_KARA->ShowModal();
        // A display switch that failed twice ended the program: nothing more to set up.
        if (kit::App::Terminated()) return;
        SetClientSize(DisplayMode.WantedWidth, DisplayMode.WantedHeight);
        // The loading screen may have fallen back to another entry.
        ViewCols = DisplayMode.EntryViewCols;
        ViewRows = DisplayMode.EntryViewRows;
        MenuLayoutDone = 1;
    }
    // The loading screen closed before its timer loaded the sprite sheets.
    if (!SpritesLoaded) {
        LoadSpriteSheets();
        SpritesLoaded = 1;
    }

    if (DisplayMode.Slot != Entry1024 || (EditionIndex == 2 && GlobalConfig.RetailTitleSet[2])) {
        for (kit::SpeedButton* b : Buttons)
            if (b != &SBtEXIT) SetButtonFont(*b, kit::colors::Yellow);
        SetVersionColour(lbVERZIJA, kit::colors::Yellow);
    }
    sbtTUTOR.Visible = GlobalConfig.ShowTutorialButton != 0;
    if (EditionIndex == 0 && GlobalConfig.RetailTitleSet[0]) {
        SetVersionColour(lbVERZIJA, kit::colors::Yellow);
        Title0.Title.Font.color = Title0.Subtitle.Font.color = kit::colors::Yellow;
        Title0.TitleShadow.Font.color = Title0.SubtitleShadow.Font.color = kit::colors::Navy;
    }
    GlobalConfig.UnitStripUnderMap = 1;
    Invalidate();
}

void TF2_MENI::FormPaint() {
    lbVERZIJA.Caption = CurrentVersionText();
    lbVERZIJA.AdjustSize();
    try {
        kit::Canvas& c = Canvas();
        if (SpaceMode) {
            PaintSpaceMenuPictures(c);
            return;
        }
        const PanelPoint at = PanelOffset(EditionIndex, 20);
        c.Draw(0, at.y, LoadGamePicture(MenuBackgroundPath()));

        const kit::Bitmap emblem = LoadGamePicture(EditionPictureFolder() + "\\ZNAK.BMP");
        int ex = 0, ey = 109;
        if (ForEdition(GlobalConfig.StoreEdition)) {
            ex = DisplayMode.TitleOffset + 747;
            ey = 134;
        } else {
            const kit::Label& main = EditionIndex == 2   ? Title2.Subtitle
                                     : EditionIndex == 1 ? Title1.Title
                                                         : Title0.Title;
            ex = (Title2.Subtitle.Width - emblem.Width()) / 2 + main.Left;
        }
        c.DrawTransparent(ex, ey, emblem, kit::BottomLeftPixel(emblem));

        const kit::Bitmap storeLogo = LoadGamePicture(SharedPictureFolder() + "\\LOGO_fesk.BMP");
        const kit::Bitmap logo = LoadGamePicture(SharedPictureFolder() + "\\LOGO.BMP");
        const int lx = Width - 150, ly = Height - 200;
        c.Draw(lx, ly, storeLogo);
        c.DrawTransparent(lx + (storeLogo.Width() - logo.Width()) / 2 - 5, ly + 100, logo, kit::BottomLeftPixel(logo));

        if (GlobalConfig.UnitColumnOverlay) {
            const kit::Bitmap shade = LoadGamePicture(AppFolder + "\\BMP\\unitColumn2BW.BMP");
            const kit::Bitmap column = LoadGamePicture(AppFolder + "\\BMP\\unitColumn2.BMP");
            c.Draw(DisplayMode.EntryWidth - shade.Width() + 1, 3, shade);
            c.Draw(DisplayMode.EntryWidth - column.Width(), 2, column);
        }
        DrawFormFrame(c, DisplayMode.WantedWidth, DisplayMode.WantedHeight);
    } catch (const kit::FileError& e) {
        // The paint is abandoned, and the kit shows the file error, the first time only.
        ReportMissingPictureOnce(e);
    }
}

void TF2_MENI::StartGame(std::uint8_t gameType) {
    if (SpaceMode) {
        StartSpaceGame(gameType);
        return;
    }
    // Each button has its own order of backdrop, click and music.
    if (gameType == 2) {
        PlayEffect(ButtonClick);
        StartMusic();
    }
    BackdropShown = 1;
    ShowBackdrop();
    if (gameType == 1) StartMusic();
    if (gameType == 3) {
        PlayEffect(ButtonClick);
        StartMusic();
    }

    if (Form1 != nullptr) Form1->sbtSTR.Caption = "STR";
    MissionOver = 0;
    GameType = gameType;
    if (gameType != 3) ScenarioRecordNumber = 1;
    DisableScenarioStart();
    if (ForEdition(GlobalConfig.HideMenuDuringGame)) Hide();
    if (!SkipLevelScreen) {
        OpenLevelScreen(gameType != 3);
        return;
    }
    try {
        OpenScenarioSelection();
    } catch (...) {
        // A scenario list that cannot be read opens no screen: the player is back at the menu,
        // over which the failure is shown, never left before the bare backdrop.
        if (BackdropShown) CloseBackdrop();
        Show();
        throw;
    }
}

void TF2_MENI::StartSpaceGame(std::uint8_t gameType) {
    if (gameType != 1) PlayEffect(ButtonClick);
    if (Form1 != nullptr) Form1->sbtSTR.Caption = "STR";
    MissionOver = 0;
    GameType = gameType;
    if (gameType != 3) ScenarioRecordNumber = 1;
    // The selection's panel shows the labels of this game type: a campaign has no resource and
    // no enemy flag.
    if (F04_SIDE != nullptr) {
        TF04_SIDE& f = *F04_SIDE;
        for (kit::Control* c : std::initializer_list<kit::Control*>{&f.lbOBJ1, &f.lbCILJ1, &f.lbOBJ2, &f.lbCILJ2,
                                                                    &f.lbTIME, &f.lbVREME, &f.LbVS, &f.IM1zastava})
            c->Visible = true;
        f.Label1.Visible = f.lbPARE.Visible = f.IM2zastava.Visible = gameType != 3;
    }
    DisableScenarioStart();
    OpenSpaceLevelScreen(gameType != 3);
}

void TF2_MENI::SBtDEATHClick() { StartGame(1); }
void TF2_MENI::BTsSCENClick() { StartGame(2); }
void TF2_MENI::SBtCAMPClick() { StartGame(3); }

void TF2_MENI::SBtLOADClick() {
    if (Form1 != nullptr) Form1->sbtSTR.Caption = "STR";
    PlayEffect(ButtonClick);
    StartMusic();
    FillUnitTypeTable();
    if (!ReadSaveGame()) return;
    MissionOver = 0;
    GameLoaded = 1;
    ResumeLoadedGame = 1;
    BuildAiGroups();
    OpenBriefing();
}

void TF2_MENI::SBtABOUTClick() {
    PlayEffect(ButtonClick);
    ShowGameMessage(MsgAbout);
}

void TF2_MENI::SBtHELPClick() {
    PlayEffect(ButtonClick);
    const std::string page = kit::DataPath::Resolve(HelpPagePath());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(page, ec)) {
        kit::Dialogs::MessageBox("The help page " + page + " is missing.", "Help");
        return;
    }
    // The opener may start and then fail (a desktop with no browser): its end says so as a
    // failure to start does, once.
    auto started = std::make_shared<bool>(false);
    const kit::LaunchResult result = kit::Launcher::OpenDocument(page, [started](const kit::LaunchResult& end) {
        if (*started && !end) ShowHelpFailure(end.error);
    });
    *started = result.ok;
    if (!result) ShowHelpFailure(result.error);
}

void TF2_MENI::sbSKORClick() {
    PlayEffect(ButtonClick);
    ScoreTableNumber = 1;
    if (F88_SKOR != nullptr) F88_SKOR->ShowModal();
}

void TF2_MENI::sbtTUTORClick() {
    PlayEffect(ButtonClick);
    if (FTUTOR != nullptr) FTUTOR->ShowModal();
}

void TF2_MENI::FormClose() {
    // The menu closes only as the program ends (the window's close, the game screen's Alt+F4):
    // the display goes back to the mode found at start-up, as EXIT GAME leaves it.
    if (DisplayMode.ModeChanged) RestoreStartDisplayMode();
}

void TF2_MENI::SBtEXITClick() {
    PlayEffect(ButtonClick);
    if (DisplayMode.ModeChanged) RestoreStartDisplayMode();
    if (Form1 != nullptr) Form1->Close();
    kit::App::Terminate();
}
