#include "screens/options.h"

#include <string>

#include "battle/view/game_screen.h"
#include "battle/view/map_painters.h"
#include "platform/file_error.h"
#include "screens/screen_pictures.h"
#include "state/game_state.h"
#include "state/map_cells.h"
#include "state/scenario_records.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"

namespace {

constexpr SoundCode ClickSound = 253;
constexpr int PreviewLeft = 14, PreviewTop = 64;
constexpr int BoxLeft = 300;  // the group boxes stand right of the largest preview (4 x 64)

void SetupTitle(kit::Label& l, kit::Color colour) {
    l.Font.name = "Arial";
    l.Font.size = 20;
    l.Font.style = kit::fsBold;
    l.Font.color = colour;
}

void SetupClickLabel(kit::Label& l, kit::Color colour) {
    l.Font.name = "Arial";
    l.Font.size = 11;
    l.Font.style = kit::fsBold;
    l.Font.color = colour;
}

void SetupBox(kit::Control& c) {
    c.Font.name = "Arial";
    c.Font.size = 9;
    c.Font.style = kit::fsBold;
    c.Font.color = kit::colors::Navy;
}

}  // namespace

Tf97_opcije::Tf97_opcije() : kit::Form("f97_opcije") {
    Width = 800;
    Height = 600;
    Color = kit::colors::Black;
    Font.name = "Arial";

    pBoxMapa.Setup(this, "pBoxMapa", PreviewLeft, PreviewTop, 4 * 64, 4 * 64);
    lbHQ.Setup(this, "lbHQ", 16, 14, 120, 32, "Options");
    SetupTitle(lbHQ, kit::colors::Black);
    Label1.Setup(this, "Label1", 14, 12, 120, 32, "Options");
    SetupTitle(Label1, kit::colors::Yellow);
    IMzastava.Setup(this, "IMzastava", 734, 12, 52, 33);
    lbl_clickToCloseBlack.Setup(this, "lbl_clickToCloseBlack", 352, 567, 110, 20, "Click to close");
    SetupClickLabel(lbl_clickToCloseBlack, kit::colors::Black);
    lbl_clickToCloseYellow.Setup(this, "lbl_clickToCloseYellow", 350, 565, 110, 20, "Click to close");
    SetupClickLabel(lbl_clickToCloseYellow, kit::colors::Yellow);
    // The black texts lie over their yellow twins, which light their edges: black reads on the
    // parchment and the steel, yellow does not.
    lbHQ.BringToFront();
    lbl_clickToCloseBlack.BringToFront();

    grBox_more.Setup(this, "grBox_more", BoxLeft, 64, 230, 110, "Ocean Map Options");
    rbBut_more0.Setup(&grBox_more, "rbBut_more0", 14, 24, 200, 20, "Clear Blue");
    rbBut_more1.Setup(&grBox_more, "rbBut_more1", 14, 50, 200, 20, "Waves 1");
    rbBut_more2.Setup(&grBox_more, "rbBut_more2", 14, 76, 200, 20, "Waves 2");
    GroupBox1.Setup(this, "GroupBox1", BoxLeft, 190, 230, 84, "Ground Map Options");
    rBut_zem0.Setup(&GroupBox1, "rBut_zem0", 14, 24, 200, 20, "Clear Green");
    rBut_zem1.Setup(&GroupBox1, "rBut_zem1", 14, 50, 200, 20, "Ground Texture");
    grBox_sound.Setup(this, "grBox_sound", BoxLeft, 290, 230, 84, "Sound");
    cbSound.Setup(&grBox_sound, "cbSound", 14, 24, 200, 20, "Enable Sound Effects");
    cbMusic.Setup(&grBox_sound, "cbMusic", 14, 50, 200, 20, "Enable Music Theme");
    for (kit::Control* c : {static_cast<kit::Control*>(&grBox_more), static_cast<kit::Control*>(&GroupBox1),
                            static_cast<kit::Control*>(&grBox_sound), static_cast<kit::Control*>(&rbBut_more0),
                            static_cast<kit::Control*>(&rbBut_more1), static_cast<kit::Control*>(&rbBut_more2),
                            static_cast<kit::Control*>(&rBut_zem0), static_cast<kit::Control*>(&rBut_zem1),
                            static_cast<kit::Control*>(&cbSound), static_cast<kit::Control*>(&cbMusic)})
        SetupBox(*c);
    // Both boxes stand as the switches are stored: ticked until the player clears them.
    cbSound.Checked = EffectsBoxTicked != 0;
    cbMusic.Checked = MusicBoxTicked != 0;

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnPaint = [this] { FormPaint(); };
    OnClick = [this] { FormClick(); };
    // The "Click to close" text closes the screen like the form around it.
    lbl_clickToCloseYellow.OnClick = [this] { FormClick(); };
    lbl_clickToCloseBlack.OnClick = [this] { FormClick(); };
    rbBut_more0.OnClick = [this] { SeaStyleClick(0); };
    rbBut_more1.OnClick = [this] { SeaStyleClick(1); };
    rbBut_more2.OnClick = [this] { SeaStyleClick(2); };
    rBut_zem0.OnClick = [this] { LandStyleClick(0); };
    rBut_zem1.OnClick = [this] { LandStyleClick(1); };
    cbSound.OnClick = [this] { cbSoundClick(); };
    cbMusic.OnClick = [this] { cbMusicClick(); };
    pBoxMapa.OnPaint = [this] { DrawOptionsPreview(); };
}

void Tf97_opcije::FormCreate() {
    for (kit::RadioButton* r : {&rbBut_more0, &rbBut_more1, &rbBut_more2, &rBut_zem0, &rBut_zem1}) r->Checked = false;
    pBoxMapa.SetBounds(PreviewLeft, PreviewTop, OptionsPreviewCells * TileSize, OptionsPreviewCells * TileSize);
}

void Tf97_opcije::FormActivate() {
    OptionsPreviewMap = {};
    for (kit::RadioButton* r : {&rbBut_more0, &rbBut_more1, &rbBut_more2, &rBut_zem0, &rBut_zem1}) r->Checked = false;
    switch (CurrentMission.SeaStyle) {
        case 0: rbBut_more0.Checked = true; break;
        case 1: rbBut_more1.Checked = true; break;
        case 2: rbBut_more2.Checked = true; break;
        default: break;
    }
    if (CurrentMission.LandStyle == 0) rBut_zem0.Checked = true;
    if (CurrentMission.LandStyle == 1) rBut_zem1.Checked = true;
    pBoxMapa.SetBounds(PreviewLeft, PreviewTop, OptionsPreviewCells * TileSize, OptionsPreviewCells * TileSize);
}

void Tf97_opcije::FormPaint() {
    kit::Canvas& c = Canvas();
    if (GameType >= 1 && GameType <= 3) {
        try {
            c.Draw(0, 0, LoadGamePicture(EditionPictureFolder() + "\\HQ.BMP"));
        } catch (const kit::FileError& e) {
            ReportMissingPictureOnce(e);
        }
    }
    if (PlayerNation >= 1) FlagImages.Draw(IMzastava.Canvas(), 0, 0, PlayerNation - 1);
    DrawFormFrame(c, static_cast<std::uint16_t>(ClientWidth()), static_cast<std::uint16_t>(ClientHeight()));
}

void Tf97_opcije::DrawOptionsPreview() {
    kit::Canvas& c = pBoxMapa.Canvas();
    for (int x = 1; x <= OptionsPreviewCells; ++x)
        for (int y = 1; y <= OptionsPreviewCells; ++y) {
            const MapCellCode code = OptionsPreviewMap[x][y];
            if (code <= LastTerrainCode)
                DrawMapPosition(code, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), 0);
            else if (code >= FirstUnitId && code <= LastUnitId)
                DrawUnitObject(0, code, true, 0);
            else
                continue;
            if (!CellBitmap.Empty()) c.Draw((x - 1) * TileSize, (y - 1) * TileSize, CellBitmap);
        }
}

void Tf97_opcije::SeaStyleClick(std::uint8_t style) {
    CurrentMission.SeaStyle = style;
    pBoxMapa.Invalidate();
}

void Tf97_opcije::LandStyleClick(std::uint8_t style) {
    CurrentMission.LandStyle = style;
    pBoxMapa.Invalidate();
}

void Tf97_opcije::cbSoundClick() { EffectsBoxTicked = cbSound.Checked ? 1 : 0; }

void Tf97_opcije::cbMusicClick() {
    MusicBoxTicked = cbMusic.Checked ? 1 : 0;
    ToggleMusic(cbMusic.Checked ? 0 : 1);
}

void Tf97_opcije::FormClick() {
    PlayEffect(ClickSound);
    Close();
    // The map under the headquarters is drawn again in the styles chosen here.
    if (Form1 != nullptr) Form1->Invalidate();
}
