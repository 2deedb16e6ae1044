#include "screens/headquarters.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "battle/messages.h"
#include "battle/victory.h"
#include "battle/view/game_screen.h"
#include "battle/view/screen_calls.h"
#include "platform/data_path.h"
#include "platform/dialogs.h"
#include "platform/file_error.h"
#include "platform/launcher.h"
#include "platform/picture.h"
#include "platform/resample.h"
#include "screens/backdrop.h"
#include "screens/briefing.h"
#include "screens/buy_screen.h"
#include "screens/fleet_screen.h"
#include "screens/main_menu.h"
#include "screens/message_form.h"
#include "screens/options.h"
#include "screens/screen_pictures.h"
#include "screens/technology.h"
#include "screens/tutorial.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/objectives.h"
#include "state/ship_geometry.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

namespace {

// The red of EXIT GAME, dark enough to read on the pale chart of the button column.
constexpr kit::Color InkRed{150, 12, 8};

constexpr SoundCode ClickSound = 253;
constexpr SoundCode ReturnSound = 252;  // the space program's, after the click of RETURN
constexpr std::uint8_t Aborted = 100;
constexpr int BuyTagFromHeadquarters = 100;

// The order of battle's layout.
constexpr int ColumnX = 10;
constexpr int SecondColumnDx = 300;
constexpr int FirstRowTop = 72;
constexpr int RowHeight = 25;
// The space form is 532 pixels high: at the naval pitch the last three rows of a column would lie
// below its bottom, so its rows are closer.
constexpr int SpaceRowHeight = 21;
constexpr int NameDx = 20;
constexpr int PictureDx = 122;
constexpr int PictureW = 42, PictureH = 21;
constexpr int FireDx = 172, ArmourDx = 205, SpeedDx = 258, EnergyDx = 296;
constexpr int SquarePitch = 5, Square = 3;
constexpr int DividerX = 305, DividerTop = 49, DividerBottom = 595;

// The button column at the right of the picture.
constexpr int ButtonX = 611, ButtonW = 182, ButtonH = 34, ButtonPitch = 40;
constexpr int ButtonFontPoints = 13, SmallButtonFontPoints = 12;
constexpr int NarrowMenuWidth = 1550;

const kit::Color SubmarineColour{32, 143, 255};

int Scaled(int points) { return std::max(1, static_cast<int>(std::lround(points * FontScale))); }

void SetFont(kit::Canvas& c, int points, bool bold) {
    c.font.name = "Arial";
    c.font.size = Scaled(points);
    c.font.style = bold ? kit::fsBold : kit::fsNone;
}

// A text in yellow one pixel right and down under the same text in black.
void ShadowedText(kit::Canvas& c, int x, int y, const std::string& text) {
    c.brush.style = kit::BrushStyle::Clear;
    c.font.color = kit::colors::Yellow;
    c.TextOut(x + 1, y + 1, text);
    c.font.color = kit::colors::Black;
    c.TextOut(x, y, text);
}

// The space program lists its units on a black form: the bars drawn in black or navy over the
// naval picture take colours that read on black there.
kit::Color OnGround(kit::Color colour) {
    if (!SpaceMode) return colour;
    if (colour == kit::colors::Black) return kit::colors::Silver;
    if (colour == kit::colors::Navy) return kit::Color{96, 156, 255};
    return colour;
}

void Headers(kit::Canvas& c, int dx) {
    SetFont(c, 9, false);
    c.brush.style = kit::BrushStyle::Clear;
    // The space form is black under the list: its dark headers take light colours there.
    struct Header {
        const char* text;
        kit::Color colour, spaceColour;
        int x, spaceX;
    };
    const Header headers[] = {{"Fire", kit::colors::Red, kit::colors::Red, 179, 179},
                              {"Armor", kit::colors::Black, kit::colors::Silver, 214, 214},
                              {"Speed", kit::colors::Navy, kit::colors::Aqua, 265, 254},
                              {"Energy", kit::colors::Black, kit::colors::Yellow, 0, 295}};
    for (const Header& h : headers) {
        if (!SpaceMode && h.x == 0) continue;
        c.font.color = SpaceMode ? h.spaceColour : h.colour;
        c.TextOut((SpaceMode ? h.spaceX : h.x) + dx, 56, h.text);
    }
}

kit::Color ClassColour(int type) {
    if (IsSubmarineType(type)) return SubmarineColour;
    if (IsPortInstallationType(type)) return kit::colors::Olive;
    if (IsAircraftType(type)) return kit::colors::Navy;
    return kit::colors::Blue;
}

// The unit's picture over its class colour, two cells wide, shrunk to 42 x 21.
void DrawUnitPicture(kit::Canvas& c, int x, int y, const UnitObject& u) {
    const int ts = TileSize;
    kit::Bitmap wide(2 * ts, ts, ClassColour(u.TypeId));
    const int row = UnitTypes[u.TypeId].PictureRow;
    int index = row * 8;
    if (IsRadarType(u.TypeId)) index += u.TypeId - 102;
    if (!SpaceMode && IsTwoCellType(u.TypeId)) {
        PlayerUnitImages.Draw(wide, ts, 0, index);
        PlayerUnitImages.Draw(wide, 0, 0, (row + 1) * 8);
    } else {
        PlayerUnitImages.Draw(wide, ts / 2, 0, index);
    }
    kit::Bitmap small(PictureW, PictureH);
    kit::Stretch(small, wide, kit::ResampleFilter::Lanczos3);
    c.Draw(x, y, small);
}

// One square per point, first in yellow one pixel right and down, then in its colour.
void Bar(kit::Canvas& c, int x, int y, int points, kit::Color colour) {
    c.brush.style = kit::BrushStyle::Solid;
    for (int i = 0; i < points; ++i) {
        const int left = x + i * SquarePitch;
        c.brush.color = kit::colors::Yellow;
        c.FillRect({left + 1, y + 6, left + 1 + Square, y + 6 + Square});
        c.brush.color = OnGround(colour);
        c.FillRect({left, y + 5, left + Square, y + 5 + Square});
    }
}

void DrawListedUnit(kit::Canvas& c, int x0, int y, const UnitObject& u) {
    SetFont(c, 8, true);
    c.brush.style = kit::BrushStyle::Solid;
    c.brush.color = kit::colors::Yellow;
    c.font.color = kit::colors::Black;
    c.TextOut(x0, y + 1, UnitTypes[u.TypeId].TypeCode.Str());
    c.brush.style = kit::BrushStyle::Clear;
    c.font.color = kit::colors::Navy;
    c.TextOut(x0 + NameDx + 1, y + 1, u.Name.Str());
    c.font.color = kit::colors::Yellow;
    c.TextOut(x0 + NameDx, y, u.Name.Str());
    DrawUnitPicture(c, x0 + PictureDx, y, u);
    Bar(c, x0 + FireDx, y, u.FirePoints, kit::colors::Red);
    Bar(c, x0 + ArmourDx, y, u.Armour, kit::colors::Black);
    Bar(c, x0 + SpeedDx, y, u.Speed, kit::colors::Navy);
    if (SpaceMode) {
        SetFont(c, 8, true);
        c.brush.style = kit::BrushStyle::Clear;
        c.font.color = kit::colors::Yellow;
        c.TextOut(x0 + EnergyDx, y, std::to_string(u.FifthValue));
    }
}

void SetupButton(kit::SpeedButton& b, kit::Form* f, const char* name, int slot, const std::string& caption,
                 const std::string& hint = {}) {
    b.Setup(f, name, ButtonX, 64 + slot * ButtonPitch, ButtonW, ButtonH, caption);
    b.Font.name = "Arial";
    b.Font.size = ButtonFontPoints;
    b.Font.style = kit::fsBold;
    b.Font.color = kit::colors::Black;
    b.Hint = hint;
    b.ShowHint = !hint.empty();
}

}  // namespace

void DrawOrderOfBattle(kit::Canvas& c) {
    const ObjectiveBlock& o = ObjectiveBlocks[1];
    if (o.ObjectiveKind == 4) {
        SetFont(c, 10, false);
        ShadowedText(c, 179, 25, "MISSION OBJECTIVE: Safely escorted ships: " + std::to_string(o.ObjectiveProgress));
    } else if (o.ObjectiveKind == 5) {
        int active = 0;
        for (int s = 1; s <= EnemyUnitCount && s <= SideSlots; ++s)
            active += UnitObjects[EnemyIdBase + s].InUse ? 1 : 0;
        SetFont(c, 11, true);
        ShadowedText(c, 179, 25, "TOTAL ACTIVE ENEMY UNITS: " + std::to_string(active));
    }

    int listed = 0;
    for (int s = 1; s <= OrderOfBattleSlots; ++s) listed += UnitObjects[PlayerIdBase + s].InUse ? 1 : 0;
    Headers(c, 0);
    if (listed > OrderOfBattleRows) {
        Headers(c, SecondColumnDx);
        c.pen.color = kit::colors::Black;
        c.pen.width = 1;
        c.MoveTo(DividerX, DividerTop);
        c.LineTo(DividerX, DividerBottom);
    }

    int n = 0;
    for (int s = 1; s <= OrderOfBattleSlots; ++s) {
        const UnitObject& u = UnitObjects[PlayerIdBase + s];
        if (!u.InUse) continue;
        const int x0 = ColumnX + (n / OrderOfBattleRows) * SecondColumnDx;
        const int y = FirstRowTop + (SpaceMode ? SpaceRowHeight : RowHeight) * (n % OrderOfBattleRows);
        DrawListedUnit(c, x0, y, u);
        ++n;
    }
}

TF95_HQ::TF95_HQ() : kit::Form("F95_HQ") {
    Width = SpaceMode ? 792 : 800;
    Height = SpaceMode ? 532 : 600;
    BorderStyle = kit::BorderStyle::None;
    Position = kit::FormPosition::ScreenCenter;
    Color = SpaceMode ? kit::colors::Black : kit::colors::Gray;
    ShowHint = true;

    Label1.Setup(this, "Label1", 16, 4, 0, 0, "HQ");
    lbHQ.Setup(this, "lbHQ", 14, 2, 0, 0, "HQ");
    for (kit::Label* l : {&Label1, &lbHQ}) {
        l->Font.name = "Arial";
        l->Font.size = -40;
        l->Font.style = kit::fsBold;
    }
    Label1.Font.color = kit::colors::Yellow;
    lbHQ.Font.color = kit::colors::Black;
    IMzastava.Setup(this, "IMzastava", 96, 8, 52, 33);
    Shape1.Setup(this, "Shape1", 10, 47, 590, 2);
    Shape2.Setup(this, "Shape2", 10, 49, 590, 1);
    Shape1.Brush.color = Shape1.Pen.color = kit::colors::Black;
    Shape2.Brush.color = Shape2.Pen.color = kit::colors::Yellow;
    LBIMEZEMLJE.Setup(this, "LBIMEZEMLJE", 144, 11, 0, 0);
    LBIMEZEMLJE.Font.name = "Arial";
    LBIMEZEMLJE.Font.size = -15;
    LBIMEZEMLJE.Font.style = kit::fsBold;
    LBIMEZEMLJE.Font.color = kit::colors::Yellow;
    LBIMEZEMLJE.Visible = SpaceMode;

    SetupButton(BTobj, this, "BTobj", 0, "OBJECTIVE", "Mission objective, victory conditions, quick help");
    SetupButton(btORDER, this, "btORDER", 1, "ORDER OF BATTLE");
    SetupButton(btLOSSES, this, "btLOSSES", 2, "DESTROYED UNITS", "List of friendly/enemy destroyed units");
    SetupButton(sbt_gameOptions, this, "sbt_gameOptions", 3, "GAME OPTIONS");
    SetupButton(btHELP, this, "btHELP", 4, "HELP");
    SetupButton(btBUY, this, "btBUY", 5, SpaceMode ? "UNIT PRODUCTION" : " UNIT PRODUCTION", "Purchase new units");
    SetupButton(sbtTECH, this, "sbtTECH", 6, SpaceMode ? "TECHNOLOGY CENTER" : "TECHNOLOGY");
    SetupButton(sbtTUTOR, this, "sbtTUTOR", 7, "TUTORIAL");
    SetupButton(btRETURN, this, "btRETURN", 9, "RETURN TO GAME");
    SetupButton(btEND, this, "btEND", 10, "EXIT TO MENU", "QUIT THE GAME AND BACK TO MENU");
    // The program leaves for the desktop, not for another system: the label says so.
    SetupButton(btWIN, this, "btWIN", 11, "EXIT GAME");
    btWIN.Font.color = SpaceMode ? kit::colors::Red : InkRed;
    btRETURN.Font.color = kit::colors::Navy;
    // The space program buys and researches only here, and has no options screen.
    btBUY.Visible = SpaceMode;
    sbtTECH.Visible = SpaceMode;
    sbtTUTOR.Visible = SpaceMode;
    sbt_gameOptions.Visible = !SpaceMode;

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
    BTobj.OnClick = [this] { BTobjClick(); };
    btORDER.OnClick = [this] { btORDERClick(); };
    btLOSSES.OnClick = [this] { btLOSSESClick(); };
    sbt_gameOptions.OnClick = [this] { sbt_gameOptionsClick(); };
    btHELP.OnClick = [this] { btHELPClick(); };
    sbtTUTOR.OnClick = [this] { sbtTUTORClick(); };
    btBUY.OnClick = [this] { btBUYClick(); };
    sbtTECH.OnClick = [this] { sbtTECHClick(); };
    btRETURN.OnClick = [this] { btRETURNClick(); };
    btEND.OnClick = [this] { btENDClick(); };
    btWIN.OnClick = [this] { btWINClick(); };
}

void TF95_HQ::FormCreate() {
    // The naval editions' switch; the space program has no editions and researches only here.
    if (!SpaceMode && !ForEdition(TechnologyEnabled)) sbtTECH.Visible = false;
}

void TF95_HQ::FormActivate() {
    if (F2_MENI != nullptr && F2_MENI->Width < NarrowMenuWidth)
        for (kit::SpeedButton* b : {&BTobj, &btORDER, &btLOSSES, &btHELP, &btEND, &btWIN, &btRETURN, &btBUY, &sbtTUTOR,
                                    &sbtTECH, &sbt_gameOptions})
            b->Font.size = SmallButtonFontPoints;
    if (SpaceMode) {
        // The black captions read on the steel plates the right column's picture puts under them.
        const kit::Color exits = GameType == 1 ? kit::colors::Yellow : kit::colors::Black;
        btEND.Font.color = btRETURN.Font.color = exits;
        Invalidate();
        return;
    }
    // Made once at the form's size; each activation draws it anew.
    if (HqBitmap.Width() != Width || HqBitmap.Height() != Height) HqBitmap = kit::Bitmap(Width, Height, Color);
    DrawHqBackground();
    Invalidate();
}

void TF95_HQ::DrawHqBackground() {
    kit::Canvas& c = HqBitmap.GetCanvas();
    c.brush.style = kit::BrushStyle::Solid;
    c.brush.color = Color;
    c.FillRect({0, 0, HqBitmap.Width(), HqBitmap.Height()});
    std::vector<kit::FileError> missing;
    if (GameType >= 1 && GameType <= 3)
        if (const auto p = TryPicture(EditionPictureFolder() + "\\HQ.BMP", missing)) c.Draw(0, 0, *p);
    DrawOrderOfBattle(c);
    TellMissing(missing);
}

void TF95_HQ::FormPaint() {
    kit::Canvas& c = Canvas();
    if (PlayerNation >= 1) {
        FlagImages.Draw(IMzastava.Canvas(), 0, 0, PlayerNation - 1);
        IMzastava.Invalidate();
    }
    if (SpaceMode) {
        c.brush.style = kit::BrushStyle::Solid;
        c.brush.color = kit::colors::Black;
        c.FillRect({0, 0, Width, Height});
        std::vector<kit::FileError> missing;
        if (const auto p = TryPicture(SharedPictureFolder() + "\\HQ.BMP", missing)) c.Draw(475, 0, *p);
        if (const auto emblem = TryPicture(SharedPictureFolder() + "\\SSZNAK.BMP", missing))
            c.StretchDraw({685, 3, 685 + emblem->Width() / 2, 3 + emblem->Height() / 2}, *emblem,
                          kit::BottomLeftPixel(*emblem));
        DrawOrderOfBattle(c);
        std::string side;
        NationName(PlayerNation, side);
        LBIMEZEMLJE.Caption = side;
        TellMissing(missing);
        return;
    }
    c.Draw(0, 0, HqBitmap);
    DrawFormFrame(c, static_cast<std::uint16_t>(Width), static_cast<std::uint16_t>(Height));
}

void TF95_HQ::FormClick() {
    if (SpaceMode) return;
    btRETURNClick();
}

void TF95_HQ::BTobjClick() {
    PlayEffect(ClickSound);
    // Modal, so that the briefing is closed before the mission can end under it.
    OpenBriefing();
}

void TF95_HQ::btORDERClick() {
    PlayEffect(ClickSound);
    FleetMode = 1;
    if (F90_FLOTA == nullptr) return;
    if (SpaceMode) {
        F90_FLOTA->Show();
        F90_FLOTA->Invalidate();
    } else {
        F90_FLOTA->ShowModal();
    }
}

void TF95_HQ::btLOSSESClick() {
    PlayEffect(ClickSound);
    FleetMode = 2;
    if (F90_FLOTA == nullptr) return;
    if (SpaceMode) {
        F90_FLOTA->Show();
        F90_FLOTA->Invalidate();
    } else {
        F90_FLOTA->ShowModal();
    }
}

void TF95_HQ::sbt_gameOptionsClick() {
    PlayEffect(ClickSound);
    if (f97_opcije != nullptr) f97_opcije->ShowModal();
}

void TF95_HQ::btHELPClick() {
    PlayEffect(ClickSound);
    const std::string page = kit::DataPath::Resolve(HelpPagePath());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(page, ec)) {
        kit::Dialogs::MessageBox("The help page " + page + " is missing.", "Help");
        return;
    }
    const kit::LaunchResult result = kit::Launcher::OpenDocument(page);
    if (!result) kit::Dialogs::MessageBox("The help page could not be opened: " + result.error, "Help");
}

void TF95_HQ::sbtTUTORClick() {
    PlayEffect(ClickSound);
    if (FTUTOR != nullptr) FTUTOR->ShowModal();
}

void TF95_HQ::btBUYClick() {
    PlayEffect(ClickSound);
    if (F6_KUPI == nullptr) return;
    if (SpaceMode) {
        if (Form1 != nullptr) Form1->Hide();
        F6_KUPI->Show();
        return;
    }
    F6_KUPI->Tag = BuyTagFromHeadquarters;
    F6_KUPI->ShowModal();
}

void TF95_HQ::sbtTECHClick() {
    PlayEffect(ClickSound);
    if (F_TECH != nullptr) F_TECH->ShowModal();
}

void TF95_HQ::btRETURNClick() {
    PlayEffect(ClickSound);
    if (SpaceMode) PlayEffect(ReturnSound);
    Close();
}

void TF95_HQ::btENDClick() {
    PlayEffect(ClickSound);
    const bool yes = SpaceMode ? kit::Dialogs::Confirm("Are you sure you want to quit the mission?")
                               : AskGameQuestion(MsgQuitMission);
    if (!yes) return;
    MissionOver = 1;
    MissionResult = Aborted;
    if (!SpaceMode && ForEdition(GlobalConfig.HideMenuDuringGame)) ShowMainMenu();
    Close();
    if (!SpaceMode && BackdropShown) CloseBackdrop();
    CloseGameScreen();
    EndMission();
}

void TF95_HQ::btWINClick() {
    PlayEffect(ClickSound);
    const bool yes =
        SpaceMode ? kit::Dialogs::Confirm("Are you sure you want to quit the game?") : AskGameQuestion(MsgQuitGame);
    if (!yes) return;
    if (!SpaceMode && ForEdition(GlobalConfig.HideMenuDuringGame)) {
        ShowMainMenu();
        ShowBackdrop();
    }
    MissionOver = 1;
    if (Form1 != nullptr) Form1->Hide();
    Close();
    CloseGameScreen();
    RestoreStartDisplayMode();
    EndProgram();
}
