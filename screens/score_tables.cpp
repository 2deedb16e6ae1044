#include "screens/score_tables.h"

#include <algorithm>
#include <string>

#include "battle/view/game_screen.h"
#include "platform/data_path.h"
#include "platform/dialogs.h"
#include "platform/picture.h"
#include "screens/mission_end.h"
#include "screens/score_mail.h"
#include "screens/screen_pictures.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/random.h"
#include "state/score_tables.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"

namespace {

// The OK button's red, dark enough to read on the naval table's parchment.
constexpr kit::Color InkRed{150, 12, 8};

constexpr SoundCode ClickSound = 253;
const char* const TableNames[4] = {"", "DEATH MATCH", "MISSION", "CAMPAIGN"};
const char* const ClearNames[4] = {"", "Death Match", "Mission", "Campaign"};

// A row's medals: 22 pixels wide every 24 from x 284, up to the SCORE column at 625.
constexpr int MedalColumnLeft = 284;
constexpr int MedalColumnRight = 622;
constexpr int MedalWidth = 22;
constexpr int MedalPitch = 24;
constexpr int MostMedalsShown = 16;  // a campaign's 16 missions

int ScaledSize(int points) { return static_cast<int>(points * FontScale + 0.5); }

void SetupButton(kit::SpeedButton& b, kit::Color colour) {
    b.Font.name = "Courier New";
    b.Font.size = 10;
    b.Font.style = kit::fsBold;
    b.Font.color = colour;
    b.Flat = true;
}

}  // namespace

void DrawScoreTable(kit::Canvas& c, std::uint8_t n, const kit::ImageList& medals) {
    ReadScoreTable(n);  // tells the player itself about a damaged table
    c.pen = kit::Pen{kit::colors::Silver, 1, kit::PenMode::Copy};
    c.brush = kit::Brush{kit::colors::Silver, kit::BrushStyle::Solid};
    for (int i = 0; i <= 15; ++i) c.Rectangle(2, 66 + 34 * i, 798, 83 + 34 * i);
    c.brush.style = kit::BrushStyle::Clear;
    c.font.name = "Arial";
    c.font.size = ScaledSize(9);
    c.font.style = kit::fsBold;
    c.font.color = kit::colors::Red;
    c.TextOut(22, 66, "NAME");
    c.TextOut(150, 66, "MISSION");
    c.TextOut(283, 66, "MEDAILS");
    c.TextOut(625, 66, "SCORE");
    c.TextOut(683, 66, "RANK");
    c.font.name = "Times New Roman";
    c.font.size = ScaledSize(10);
    c.font.style = kit::fsNone;
    for (int i = 1; i <= ScoreEntryCount; ++i) c.TextOut(3, 68 + 34 * i, std::to_string(i));
    for (int i = 1; i <= ScoreEntryCount; ++i) {
        const ScoreEntry& e = ScoreEntries[i];
        if (e.EntryGameType == 0) continue;
        const int y = 68 + 34 * i;
        c.font.style = kit::fsNone;
        c.font.size = ScaledSize(10);
        c.font.color = kit::colors::Navy;
        c.TextOut(17, y, e.PlayerName.Str());
        c.TextOut(150, y, e.EntryTitle.Str());
        c.font.style = kit::fsBold;
        c.font.color = kit::colors::Red;
        c.TextOut(635, y, std::to_string(e.EntryScore));
        std::string title = RankTitle(e.Nation, e.Rank);
        const auto first = title.find_first_not_of(' '), last = title.find_last_not_of(' ');
        const std::size_t trimmed = first == std::string::npos ? 0 : last - first + 1;
        c.font.color = kit::colors::Black;
        c.font.size = ScaledSize(trimmed > 15 ? 9 : 10);
        c.TextOut(680, y, title);
        if (e.Nation >= 1 && e.Nation <= FlagImages.Count()) {
            if (SpaceMode) {
                FlagImages.Draw(c, 120, 70 + 34 * i, e.Nation - 1);
            } else {
                c.StretchDraw(kit::Rect{120, 65 + 34 * i, 146, 82 + 34 * i}, FlagImages.Cell(e.Nation - 1));
            }
        }
        const int counts[3] = {e.MajorVictories, e.Victories, e.MinorVictories};
        const bool axis = !SpaceMode && (e.Nation == 2 || e.Nation == 4 || e.Nation == 8);
        // The row's medals in order, at most as many as a campaign of 16 missions earns; when
        // they do not fit at their usual pitch they close up, so they never leave their column.
        const int shown = std::min(counts[0] + counts[1] + counts[2], MostMedalsShown);
        const int pitch = shown <= 1
                              ? MedalPitch
                              : std::min(MedalPitch, (MedalColumnRight - MedalWidth - MedalColumnLeft) / (shown - 1));
        int m = 0;
        for (int j = 1; j <= 3; ++j)
            for (int k = 0; k < counts[j - 1] && m < shown; ++k) {
                const int left = MedalColumnLeft + pitch * m;
                ++m;
                const int medal = j - 1 + (axis ? 3 : 0);
                if (medal >= medals.Count()) continue;
                c.StretchDraw(kit::Rect{left, 61 + 34 * i, left + MedalWidth, 92 + 34 * i}, medals.Cell(medal),
                              kit::colors::White);
            }
    }
}

TF88_SKOR::TF88_SKOR() : kit::Form("F88_SKOR") {
    Width = 800;
    Height = 600;
    BorderStyle = kit::BorderStyle::None;
    Position = kit::FormPosition::ScreenCenter;
    Color = kit::colors::Gray;

    lbHall.Setup(this, "lbHall", 293, 6, 180, 22, "HALL OF FAME");
    lbHall.Font.name = "Arial";
    lbHall.Font.size = 14;
    lbHall.Font.style = kit::fsBold;
    lbHall.Font.color = kit::colors::Navy;  // on the light paper of the harbour chart
    lbIME.Setup(this, "lbIME", 293, 31, 180, 20);
    lbIME.Font = lbHall.Font;
    lbIME.Font.size = 12;
    btOK.Setup(this, "btOK", 696, 7, 90, 22, "OK");
    btCLEAN.Setup(this, "btCLEAN", 152, 8, 120, 22, "CLEAR TABLE");
    btDM.Setup(this, "btDM", 478, 32, 108, 22, "DEATH MATCH");
    ctMIS.Setup(this, "ctMIS", 589, 32, 105, 22, "MISSION");
    btCAM.Setup(this, "btCAM", 697, 32, 95, 22, "CAMPAIGN");
    btSUBMIT.Setup(this, "btSUBMIT", 477, 6, 215, 22, "SUBMIT YOUR SCORE TO THE WEB");
    for (kit::SpeedButton* b : {&btOK, &btCLEAN, &btDM, &ctMIS, &btCAM, &btSUBMIT}) SetupButton(*b, kit::colors::Navy);
    btCLEAN.Font.color = kit::colors::Yellow;  // on the dark name plate at the top left
    btOK.Font.color = SpaceMode ? kit::colors::Red : InkRed;
    btSUBMIT.Font.size = 8;

    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    btOK.OnClick = [this] {
        PlayEffect(ClickSound);
        Close();
    };
    btDM.OnClick = [this] { ChooseTable(1); };
    ctMIS.OnClick = [this] { ChooseTable(2); };
    btCAM.OnClick = [this] { ChooseTable(3); };
    btCLEAN.OnClick = [this] { btCLEANClick(); };
    btSUBMIT.OnClick = [] {
        PlayEffect(ClickSound);
        if (FSUBMIT != nullptr) FSUBMIT->ShowModal();
    };
}

void TF88_SKOR::FormActivate() {
    btSUBMIT.Enabled = SpaceMode != 0;
    btCLEAN.Visible = true;
    try {
        LoadMedalList(Medals);
    } catch (const kit::FileError&) {
        Medals.Clear();  // the rows are drawn without medals
    }
}

void TF88_SKOR::ChooseTable(std::uint8_t n) {
    PlayEffect(ClickSound);
    ScoreTableNumber = n;
    lbIME.Caption = TableNames[n];
    Invalidate();
}

void TF88_SKOR::btCLEANClick() {
    PlayEffect(ClickSound);
    const int n = ScoreTableNumber >= 1 && ScoreTableNumber <= 3 ? ScoreTableNumber : 1;
    if (!kit::Dialogs::Confirm(std::string(" Are you sure you want to delete ") + ClearNames[n] + "\n Score Table?"))
        return;
    ClearScoreTable(n);
    Invalidate();
}

void TF88_SKOR::FormPaint() {
    kit::Canvas& c = Canvas();
    if (ScoreTableNumber < 1 || ScoreTableNumber > 3) ScoreTableNumber = 1;
    int nation = PlayerNation;
    if (nation == 0) {
        Randomize();
        nation = 1 + Random(4);
    }
    std::string background;
    if (SpaceMode) {
        static const char* const space[] = {"VICTORY.JPG", "SSMOON.JPG", "SKUP.JPG", "SSMEN1.JPG"};
        if (nation >= 1 && nation <= 4) background = AppFolder + "\\BMP\\MENI\\" + space[nation - 1];
    } else {
        const std::string ready = NationPictureName(nation);
        if (!ready.empty()) background = EditionPictureFolder() + ready;
    }
    if (!background.empty()) c.Draw(0, 0, kit::LoadPicture(kit::DataPath::Resolve(background)));
    const std::string emblem =
        SpaceMode ? AppFolder + "\\BMP\\MENI\\SSZNAK.BMP" : EditionPictureFolder() + "\\ZNAK.BMP";
    if (kit::DataPath::Exists(emblem)) {
        const kit::Bitmap znak = kit::LoadBmp(kit::DataPath::Resolve(emblem));
        const kit::Rect to =
            SpaceMode ? kit::Rect{10, 5, 10 + znak.Width() / 2, 5 + znak.Height() / 2} : kit::Rect{10, 5, 78, 54};
        c.StretchDraw(to, znak, kit::BottomLeftPixel(znak));
    }
    lbIME.Caption = TableNames[ScoreTableNumber];
    DrawScoreTable(c, ScoreTableNumber, Medals);
    DrawFormFrame(c, static_cast<std::uint16_t>(ClientWidth()), static_cast<std::uint16_t>(ClientHeight()));
}
