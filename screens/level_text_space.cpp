#include "screens/level_text_space.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/data_path.h"
#include "screens/briefing.h"
#include "screens/level_nation_text.h"
#include "screens/scenario_selection.h"
#include "screens/screen_pictures.h"
#include "space/level_chart.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/sound_effects.h"

namespace {

// A nation's text is a page of a briefing; a file of more than this is no such page.
constexpr std::uint64_t NationTextLimit = std::uint64_t(64) << 10;

constexpr SoundCode ButtonClick = 253;
constexpr int LevelPictureLeft = 420, LevelPictureTop = 280;

int ScaledPoints(double points) { return static_cast<int>(std::lround(points * FontScale)); }

void LevelFont(kit::SpeedButton& b, bool chosen) {
    b.Font.size = chosen ? 14 : 10;
    b.Font.color = chosen ? kit::colors::Yellow : kit::colors::Red;
}

}  // namespace

TF130_TEKST::TF130_TEKST() : kit::Form("F130_TEKST") {
    Width = 790;
    Height = 521;
    BorderStyle = kit::BorderStyle::None;
    WindowState = kit::WindowState::Maximized;
    Color = kit::colors::Black;
    Font.name = "Arial";
    Font.size = 12;  // 16 pixels
    Font.style = kit::fsBold;
    SBtCAD.Setup(this, "SBtCAD", 37, 311, 217, 33, "CADET");
    SBtCAP.Setup(this, "SBtCAP", 291, 311, 217, 33, "CAPTAIN");
    SBtADM.Setup(this, "SBtADM", 545, 311, 217, 33, "ADMIRAL");
    for (kit::SpeedButton* b : {&SBtCAD, &SBtCAP, &SBtADM}) {
        b->Flat = true;
        b->Font.name = "Arial";
        b->Font.size = 10;  // 13 pixels
        b->Font.style = kit::fsBold;
        b->Font.color = kit::colors::Red;
    }
    LbTEZINA.Setup(this, "LbTEZINA", 286, 450, 0, 0, "SELECT DIFFICULTY LEVEL");
    LbTEZINA.Font.color = kit::colors::Yellow;
    LbTEZINA.Transparent = true;
    Button1.Setup(this, "Button1", 328, 546, 145, 31, "OK");
    Button1.Font.size = 14;  // 19 pixels
    Button1.Font.color = kit::colors::Black;
    Memo.Setup(this, "Memo", 33, 38, 737, 505);
    Memo.ReadOnly = true;
    Memo.Border = false;
    Memo.Color = kit::colors::Silver;
    Memo.Alignment = kit::Alignment::Center;
    Memo.Visible = false;

    SBtCAD.OnClick = [this] { SelectLevel(1); };
    SBtCAP.OnClick = [this] { SelectLevel(2); };
    SBtADM.OnClick = [this] { SelectLevel(3); };
    Button1.OnClick = [this] { TextScreenOk(); };
    OnShow = [this] { FormShow(); };
    OnPaint = [this] { FormPaint(); };
}

void TF130_TEKST::FormShow() {
    LevelPanelTop = SpaceMode ? SpaceLevelPanelTop : NavalLevelPanelTop;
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

void TF130_TEKST::FormPaint() {
    kit::Canvas& c = Canvas();
    c.brush.color = kit::colors::Black;
    c.brush.style = kit::BrushStyle::Solid;
    c.FillRect(kit::Rect{0, 0, Width, Height});
    if (Tag != 0) return;
    // The chart's controls first, so that a missing picture leaves them usable; a picture that
    // cannot be loaded is told after the chart is drawn without it.
    std::vector<kit::FileError> missing;
    try {
        LoadRankInsignia();
    } catch (const kit::FileError& e) {
        missing.push_back(e);
    }
    if (auto picture = TryPicture(AppFolder + "\\BMP\\MENI\\SSlevel.JPG", missing))
        c.Draw(LevelPictureLeft, LevelPictureTop, *picture);
    SBtCAD.Visible = SBtCAP.Visible = SBtADM.Visible = true;
    LbTEZINA.Visible = true;
    DrawLevelChart();
    TellMissing(missing);
}

void TF130_TEKST::SelectLevel(std::uint8_t n) {
    PlayEffect(ButtonClick);
    Difficulty = n;
    LevelFont(SBtCAD, n == 1);
    LevelFont(SBtCAP, n == 2);
    LevelFont(SBtADM, n == 3);
}

void TF130_TEKST::TextScreenOk() {
    PlayEffect(ButtonClick);
    Memo.Lines.clear();
    if (Tag == 0) InsigniaImages = kit::ImageList();
    Close();
    if (Tag == 1) {
        OpenBriefing();
        return;
    }
    if (F04_SIDE == nullptr) return;
    LoadScenarioList();
    F04_SIDE->ShowModal();
}

void OpenSpaceLevelScreen(bool modal) {
    if (F130_TEKST == nullptr) return;
    F130_TEKST->Tag = 0;
    if (modal)
        F130_TEKST->ShowModal();
    else
        F130_TEKST->Show();
}
