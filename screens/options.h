#pragma once
// The options screen of the naval program, opened from the headquarters during a mission: how
// the sea and the land are drawn, and the switches of the sound effects and the music.
//
// The sea and land choices are written straight into CurrentMission (SeaStyle, LandStyle), so
// they last for the mission and are saved with it; the map shows them at its next repaint, and a
// 4 x 4 preview of open sea shows the sea style at once. The sound box is what PlayEffect reads
// (EffectsBoxTicked), the music box starts and stops the music (MusicBoxTicked, ToggleMusic).
// The space program has no options screen.
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"
#include "state/checked_array.h"
#include "state/map_grid.h"

class Tf97_opcije : public kit::Form {
public:
    Tf97_opcije();

    kit::PaintBox pBoxMapa;                                    // the map preview
    kit::Label lbHQ, Label1;                                   // "Options": shadow and title
    kit::Image IMzastava;                                      // the player's flag
    kit::Label lbl_clickToCloseBlack, lbl_clickToCloseYellow;  // "Click to close": shadow and text
    kit::GroupBox grBox_more;                                  // sea styles
    kit::RadioButton rbBut_more0, rbBut_more1, rbBut_more2;    // clear blue, waves 1, waves 2
    kit::GroupBox GroupBox1;                                   // land styles
    kit::RadioButton rBut_zem0, rBut_zem1;                     // clear green, ground texture
    kit::GroupBox grBox_sound;
    kit::CheckBox cbSound, cbMusic;

    void FormCreate();
    void FormActivate();
    void FormPaint();
    void FormClick();
    void SeaStyleClick(std::uint8_t style);
    void LandStyleClick(std::uint8_t style);
    void cbSoundClick();
    void cbMusicClick();
    // Composes the preview map's sixteen cells onto pBoxMapa.
    void DrawOptionsPreview();
};

inline Tf97_opcije* f97_opcije = nullptr;

// The preview's cells, [column 1..4][row 1..4]: terrain codes below 59901 or unit ids; set to 0
// (open sea) on every opening of the screen.
inline constexpr int OptionsPreviewCells = 4;
using OptionsPreviewGrid = CheckedArray<CheckedArray<MapCellCode, 1, OptionsPreviewCells>, 1, OptionsPreviewCells>;
inline OptionsPreviewGrid OptionsPreviewMap{};
