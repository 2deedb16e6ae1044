#pragma once
// The space program started as a player starts it, for the whole-flow tests: a copy of the built
// space data tree in a temporary folder (BAZE copied, so saved games, score tables and changes to
// the scenario list stay the copy's own; the pictures and sounds linked), the program's start-up
// from that folder on a headless 1024 x 768 desktop, its forms created and the loop run until the
// menu waits.
//
// Make SpaceProgram a member of the fixture after a StateScope; Start in SetUp (check
// HasFatalFailure and Ready after it); its end puts the desktop, the forms, the data root and the
// current folder back. The helpers below reach turn 1 of a mission through the level chart, the
// selection and the briefing, answering each modal screen as a player would.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "apps/form_lists.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/level_text_space.h"
#include "screens/scenario_selection.h"
#include "screens/startup.h"
#include "space/help_pictures.h"
#include "state/game_state.h"
#include "state/unit_objects.h"
#include "tests/support/data_tree.h"
#include "tests/support/naval_forms.h"
#include "tests/support/program_copy.h"

namespace space_program {

namespace fs = std::filesystem;

inline const fs::path BuiltTree = fs::path(data_tree::Space);

// The files a flow reads first: the menu's picture, the scenario list and a sprite sheet.
inline bool TreeBuilt() {
    return fs::exists(BuiltTree / "BMP/MENI/SSintro.JPG") && fs::exists(BuiltTree / "BAZE/SCEN/SCENARIO.FLS") &&
           fs::exists(BuiltTree / "BMP/ssMR_POZ.BMP");
}

// Inside the selection screen's modal answer: chooses the row of a scenario code as a click on
// its row does, and starts the game. False when the list has no such row or it cannot start.
inline bool StartScenarioRow(std::uint16_t code) {
    TF04_SIDE& f = *F04_SIDE;
    for (int row = 1; row <= SelectionRowCount; ++row) {
        if (SelectionColumns[11][row] != code) continue;
        f.dg1.Select(f.dg1.Col, row);
        if (!f.SBtNEXT.Enabled) return false;
        kit::Driver::Click("F04_SIDE", "SBtNEXT");
        return true;
    }
    return false;
}

// Player units in use on the map, in slot order.
inline std::vector<UnitId> PlayerUnitsOnMap() {
    std::vector<UnitId> ids;
    for (int s = 1; s <= SideSlots; ++s) {
        const auto id = static_cast<UnitId>(PlayerIdBase + s);
        if (UnitObjects[id].InUse && UnitObjects[id].X != 0) ids.push_back(id);
    }
    return ids;
}

// Computer units in use of one type, in slot order.
inline std::vector<UnitId> ComputerUnitsOfType(UnitTypeId type) {
    std::vector<UnitId> ids;
    for (int s = 1; s <= SideSlots; ++s) {
        const auto id = static_cast<UnitId>(EnemyIdBase + s);
        if (UnitObjects[id].InUse && UnitObjects[id].TypeId == type) ids.push_back(id);
    }
    return ids;
}

}  // namespace space_program

class SpaceProgram : public ProgramCopy {
public:
    // Copies the tree and starts the program up to its menu.
    void Start() {
        Enter(space_program::BuiltTree, "space_flow_");
        kit::Headless::Start(1024, 768);
        StartUpQuorvex();
        CreateSpaceForms();
        kit::App::Run();  // the menu, whose first activation shows the loading screen
    }
    bool Ready() const { return Started() && F2_MENI != nullptr && F2_MENI->Visible(); }
};
