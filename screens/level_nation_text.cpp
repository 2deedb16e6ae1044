#include "screens/level_nation_text.h"

#include <cmath>
#include <string>

#include "battle/view/game_screen.h"
#include "platform/data_path.h"
#include "platform/picture.h"
#include "screens/briefing.h"
#include "screens/level_text_space.h"
#include "screens/scenario_selection.h"
#include "screens/screen_pictures.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/ship_geometry.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"

namespace {

// A nation's text is a page of a briefing; a file of more than this is no such page.
constexpr std::uint64_t NationTextLimit = std::uint64_t(64) << 10;

constexpr SoundCode ButtonClick = 253;
constexpr kit::Color ChartGrey{128, 128, 128};

struct ChartEntry {
    std::uint8_t group, x, y, picture;
};

// The naval chart: sample units of each level (group 1..3: column, row, unit type) and their
// insignia (group 10..30: pixel offsets and insignia picture), drawn in this order.
constexpr ChartEntry NavalChart[] = {
    {1, 4, 1, 6},    {1, 4, 2, 50},    {1, 3, 4, 40},   {1, 5, 4, 48},    {1, 4, 5, 51},   {1, 2, 5, 80},
    {1, 6, 5, 82},   {1, 1, 6, 26},    {1, 7, 6, 30},   {2, 4, 1, 84},    {2, 4, 2, 70},   {2, 3, 3, 53},
    {2, 5, 3, 50},   {2, 1, 5, 13},    {2, 2, 4, 26},   {2, 6, 4, 30},    {2, 4, 5, 68},   {2, 2, 6, 43},
    {2, 6, 6, 86},   {2, 7, 5, 90},    {3, 4, 1, 66},   {3, 3, 2, 56},    {3, 5, 2, 53},   {3, 2, 3, 63},
    {3, 6, 3, 60},   {3, 4, 4, 73},    {3, 6, 1, 88},   {3, 7, 2, 87},    {3, 3, 6, 10},   {3, 5, 6, 18},
    {3, 7, 5, 70},   {3, 1, 5, 76},    {10, 77, 0, 2},  {10, 17, 19, 0},  {10, 77, 19, 4}, {10, 137, 19, 5},
    {20, 77, 0, 4},  {20, 17, 19, 7},  {20, 77, 19, 2}, {20, 137, 19, 3}, {20, 47, 38, 6}, {20, 107, 38, 0},
    {30, 17, 0, 7},  {30, 77, 0, 3},   {30, 137, 0, 1}, {30, 17, 19, 0},  {30, 77, 19, 2}, {30, 137, 19, 5},
    {30, 47, 38, 4}, {30, 107, 38, 7},
};

// The three portraits, one per level, in the menu folder without the edition digit.
constexpr const char* LevelPortraits[] = {"cadet.jpg", "captain.jpg", "admiral.jpg"};

// The chosen level's and OK's red, dark enough to read on the chart's silver.
constexpr kit::Color InkRed{128, 10, 6};

int ScaledPoints(double points) { return static_cast<int>(std::lround(points * FontScale)); }

void LevelFont(kit::SpeedButton& b, bool chosen) {
    b.Font.size = chosen ? 14 : 10;
    b.Font.color = chosen ? InkRed : kit::colors::Navy;
}

}  // namespace

std::string NationTextFile(int nation) {
    switch (nation) {
        case 1: return "\\BAZE\\TXT\\USA.TXT";
        case 2: return "\\BAZE\\TXT\\ger.TXT";
        case 3: return "\\BAZE\\TXT\\GB.TXT";
        case 4: return "\\BAZE\\TXT\\JAP.TXT";
        default: return {};
    }
}

TF130_tekst_CIN::TF130_tekst_CIN() : kit::Form("F130_tekst_CIN") {
    Width = 907;
    Height = 637;
    BorderStyle = kit::BorderStyle::None;
    WindowState = kit::WindowState::Maximized;
    Color = kit::colors::Silver;
    Font.name = "Arial";
    Font.size = 12;  // 16 pixels
    Font.style = kit::fsBold;
    SBtCAD.Setup(this, "SBtCAD", 37, 353, 217, 33, "CADET");
    SBtCAP.Setup(this, "SBtCAP", 291, 353, 217, 33, "CAPTAIN");
    SBtADM.Setup(this, "SBtADM", 545, 353, 217, 33, "ADMIRAL");
    for (kit::SpeedButton* b : {&SBtCAD, &SBtCAP, &SBtADM}) {
        b->Flat = true;
        b->Font.name = "Arial";
        b->Font.size = 10;  // 13 pixels
        b->Font.style = kit::fsBold;
        b->Font.color = InkRed;
    }
    LbTEZINA.Setup(this, "LbTEZINA", 271, 390, 0, 0, "SELECT DIFFICULTY LEVEL");
    LbTEZINA.Font.size = 14;  // 19 pixels
    LbTEZINA.Font.color = kit::colors::Navy;
    LbTEZINA.Transparent = true;
    sBtnOK.Setup(this, "sBtnOK", 328, 552, 145, 33, "OK");
    sBtnOK.Flat = true;
    sBtnOK.Font.size = 14;
    sBtnOK.Font.color = InkRed;
    Memo.Setup(this, "Memo", 33, 38, 737, 505);
    Memo.ReadOnly = true;
    Memo.Border = false;
    Memo.Color = kit::colors::Silver;
    Memo.Alignment = kit::Alignment::Center;
    Memo.Font.name = "Courier New";
    Memo.Font.size = 12;
    Memo.Font.style = kit::fsBold;
    Memo.Visible = false;

    SBtCAD.OnClick = [this] { SelectLevel(1); };
    SBtCAP.OnClick = [this] { SelectLevel(2); };
    SBtADM.OnClick = [this] { SelectLevel(3); };
    sBtnOK.OnClick = [this] { TextScreenOk(); };
    Memo.OnClick = [this] { TextScreenOk(); };
    OnClick = [this] { TextScreenOk(); };
    OnShow = [this] { FormShow(); };
    OnPaint = [this] { FormPaint(); };
}

void TF130_tekst_CIN::FormShow() {
    Memo.Visible = false;
    LbTEZINA.Visible = false;
    Difficulty = 2;
    LevelFont(SBtCAD, false);
    LevelFont(SBtCAP, true);
    LevelFont(SBtADM, false);
    SBtCAD.Visible = SBtCAP.Visible = SBtADM.Visible = false;
    if (Tag != 1) return;
    Memo.Visible = true;
    const int nation = PlayerNation;
    Memo.Font.size = ScaledPoints(nation == 2 ? 10 : 12);
    const std::string file = NationTextFile(nation);
    if (!file.empty()) Memo.LoadFromFile(kit::DataPath::Resolve(AppFolder + file), NationTextLimit);
}

void TF130_tekst_CIN::FormPaint() {
    kit::Canvas& c = Canvas();
    if (Tag == 0) {
        // The chart's controls first, so that a missing picture leaves them usable.
        SBtCAD.Visible = SBtCAP.Visible = SBtADM.Visible = true;
        LbTEZINA.Visible = true;
        if (InsigniaImages.Count() == 0) LoadRankInsignia();  // cut once a showing; OK frees them
        c.Draw(0, 0, kit::LoadPicture(kit::DataPath::Resolve(EditionPictureFolder() + "\\LEVEL.JPG")));
        DrawLevelPanels();
        const int p = LevelPanelTop;
        c.pen.color = ChartGrey;
        c.pen.width = 1;
        c.pen.mode = kit::PenMode::Copy;
        c.brush.color = ChartGrey;
        c.brush.style = kit::BrushStyle::Solid;
        for (int x : {26, 274, 524}) c.Rectangle(x, p - 13, x + 76, p + 80);
        const std::string folder = SharedPictureFolder() + "\\level\\";
        const int lefts[] = {23, 271, 521};
        for (int i = 0; i < 3; ++i)
            c.Draw(lefts[i], p - 16, kit::LoadPicture(kit::DataPath::Resolve(folder + LevelPortraits[i])));
    }
    DrawFormFrame(c, static_cast<std::uint16_t>(Width), static_cast<std::uint16_t>(Height));
}

void TF130_tekst_CIN::SelectLevel(std::uint8_t n) {
    PlayEffect(ButtonClick);
    Difficulty = n;
    LevelFont(SBtCAD, n == 1);
    LevelFont(SBtCAP, n == 2);
    LevelFont(SBtADM, n == 3);
}

void TF130_tekst_CIN::TextScreenOk() {
    PlayEffect(ButtonClick);
    Memo.Lines.clear();
    if (Tag == 0) InsigniaImages = kit::ImageList();
    Close();
    if (Tag == 1)
        OpenBriefing();
    else
        OpenScenarioSelection();
}

void DrawLevelPanels() {
    if (F130_tekst_CIN == nullptr) return;
    kit::Canvas& c = F130_tekst_CIN->Canvas();
    const int p = LevelPanelTop;
    c.pen.color = kit::colors::Blue;
    c.pen.width = 1;
    c.pen.mode = kit::PenMode::Copy;
    c.brush.color = kit::colors::Blue;
    c.brush.style = kit::BrushStyle::Clear;
    for (int i = 1; i <= 3; ++i) c.Rectangle(252 * i - 213, p - 3, 252 * i + 3, p + 255);
    for (const ChartEntry& e : NavalChart) DrawLevelIcon(e.group, e.x, e.y, e.picture);
}

void DrawLevelIcon(std::uint8_t group, std::uint8_t x, std::uint8_t y, std::uint8_t picture) {
    if (F130_tekst_CIN == nullptr) return;
    kit::Canvas& c = F130_tekst_CIN->Canvas();
    const int p = LevelPanelTop;
    c.pen.color = ChartGrey;
    c.pen.width = 3;
    c.pen.mode = kit::PenMode::Copy;
    c.brush.style = kit::BrushStyle::Clear;
    if (group < 10) {
        const int left = 42 * (6 * group - 5) + 28 * (x - 1);
        const int top = 42 * (y - 1) + p;
        int h = 6;
        if (IsRadarType(picture)) h = picture - 102;
        if (IsPortArtilleryType(picture)) h = 0;
        const kit::ImageList& list = TileSize == SmallTileSize ? PlayerUnitImages : UnitIconImages;
        const int row = UnitTypes[picture].PictureRow;
        list.Draw(c, left, top, row * 8 + h);
        if (IsTwoCellType(picture)) list.Draw(c, left, top + 42, row * 8 + 14);
        return;
    }
    const int left = 42 * (6 * (group / 10) - 5) + x;
    const int top = y + p - 74;
    if (picture == 10)
        c.Rectangle(left, top, left + 51, top + 15);
    else
        InsigniaImages.Draw(c, left, top, picture);
}

void LoadRankInsignia() {
    InsigniaImages = kit::ImageList(51, 15, false);
    kit::Bitmap templ = kit::LoadPicture(kit::DataPath::Resolve(AppFolder + "\\BMP\\bmPOM1.BMP"));
    const kit::Bitmap sheet = kit::LoadPicture(kit::DataPath::Resolve(AppFolder + "\\BMP\\MR_CIN.BMP"));
    for (int r = 0; r <= 7; ++r) {
        templ.GetCanvas().CopyRect(kit::Rect{0, 0, 70, 100}, sheet, kit::Rect{0, 16 * r, 70, 16 * r + 100});
        InsigniaImages.Add(templ);
    }
}

void OpenLevelScreen(bool modal) {
    if (SpaceMode) {
        OpenSpaceLevelScreen(modal);
        return;
    }
    if (F130_tekst_CIN == nullptr) return;
    F130_tekst_CIN->Tag = 0;
    if (modal)
        F130_tekst_CIN->ShowModal();
    else
        F130_tekst_CIN->Show();
}
