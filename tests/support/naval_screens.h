#pragma once
// The naval program's screens headless over the built naval data tree, for the screen tests.
// NavalScreens::Start opens a headless desktop of the given size with the data tree as the
// root, the naval sprite globals set and no edition suffix on data files or picture folders;
// LoadSprites then loads the sprite sheets and clears the game and mission state. Stop (or the
// scope's end) closes the desktop, sets every form pointer of the program to none and puts the
// data root back. Make it a member of a fixture, declared after any StateScope, so that it stops
// before the globals are put back; a test sets what it needs of its own between the calls.
#include <initializer_list>
#include <string>

#include "platform/data_path.h"
#include "platform/headless.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/mission_setup.h"
#include "state/sprite_sheets.h"
#include "tests/support/data_tree.h"
#include "tests/support/naval_forms.h"
#include "tools/naval_sprite_setup.h"

namespace naval_screens {

inline const std::string& DataTree = data_tree::Naval;

// Whether every one of these files, relative to the data tree, has been built.
inline bool Built(std::initializer_list<const char*> files) { return data_tree::FirstMissing(files).empty(); }

// A headless desktop of this size over the data tree, set up for the naval sprite sheets as the
// shipped edition is: no suffix on data files or picture folders.
inline void StartHeadless(int width, int height) {
    kit::Headless::Start(width, height);
    PrepareNavalSpriteLoad(DataTree);
    GlobalConfig.DataFileSuffix.clear();
    GlobalConfig.PictureFolderSuffix.clear();
}

// The sprite sheets loaded and the game and mission state cleared.
inline void LoadSprites() {
    LoadSpriteSheets();
    ClearGameState();
    ClearMissionState();
}

}  // namespace naval_screens

class NavalScreens {
public:
    NavalScreens() = default;
    ~NavalScreens() { Stop(); }
    NavalScreens(const NavalScreens&) = delete;
    NavalScreens& operator=(const NavalScreens&) = delete;

    void Start(int width, int height) {
        previousRoot_ = kit::DataPath::Root();
        started_ = true;
        ForgetNavalForms();  // forms of earlier tests are gone
        naval_screens::StartHeadless(width, height);
    }
    void LoadSprites() { naval_screens::LoadSprites(); }
    void Stop() {
        if (!started_) return;
        started_ = false;
        kit::Headless::Stop();
        ForgetNavalForms();
        if (!previousRoot_.empty()) kit::DataPath::SetRoot(previousRoot_);
    }

private:
    bool started_ = false;
    std::string previousRoot_;
};
