#pragma once
// The naval program started as a player starts it, for the whole-flow tests: a copy of the built
// data tree in a temporary folder (its text data copied, so a test may change the scenario list;
// the pictures, sounds and help pages linked), the program's start-up from that folder on a
// headless 1366 x 768 desktop, its forms created and the loop run until the menu waits. Saved
// games and score tables go to the copy's own folders, so a flow never touches another's.
//
// Make NavalProgram a member of the fixture after a StateScope; Start in SetUp (check
// HasFatalFailure and Ready after it), the scope's end puts the desktop, the forms, the data root
// and the current folder back. The helpers below play a mission through the rules as a player's
// orders would: attacks by the player's units with the fire points they have this turn, a unit
// chosen by a click on the map, and its STAND.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/form_lists.h"
#include "battle/combat.h"
#include "battle/turn_cycle.h"
#include "battle/view/game_screen.h"
#include "battle/view/tactical_view.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/scenario_selection.h"
#include "screens/startup.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/ship_geometry.h"
#include "state/unit_objects.h"
#include "tests/support/naval_forms.h"
#include "tests/support/program_copy.h"

namespace naval_program {

namespace fs = std::filesystem;

inline const fs::path BuiltTree = fs::path(ENGINE_DATA_DIR) / "marvesh";

inline bool TreeBuilt() {
    return fs::exists(BuiltTree / "BMP/MENI2/uvod1366.bmp") && fs::exists(BuiltTree / "BAZE/SCEN/SCENARIO2.FLS");
}

// The pixel at the middle of a map cell in the tactical view as it is scrolled now.
inline int PixelOfColumn(int x) { return (x - ScrollX - 1) * TileSize + TileSize / 2; }
inline int PixelOfRow(int y) { return (y - ScrollY - 1) * TileSize + TileSize / 2; }

// Player units in use on the map, in slot order (main ids only).
inline std::vector<UnitId> PlayerUnitsOnMap() {
    std::vector<UnitId> ids;
    for (int s = 1; s <= SideSlots; ++s) {
        const auto id = static_cast<UnitId>(PlayerIdBase + s);
        const UnitObject& u = UnitObjects[id];
        if (u.InUse && u.X != 0) ids.push_back(id);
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

// Sinks the computer unit by attacks of the player's units in slot order, each firing while it
// has fire points this turn. False when the player's fire this turn is not enough.
inline bool SinkByPlayerFire(UnitId target) {
    for (const UnitId id : PlayerUnitsOnMap())
        while (UnitObjects[target].InUse && UnitObjects[id].InUse && UnitObjects[id].FirePoints > 0)
            ResolveAttack(id, target);
    return !UnitObjects[target].InUse;
}

// Sinks the player's unit by attacks of the computer's units in slot order, each firing while it
// has fire points (as the computer's contact scan fires). False when their fire is not enough.
inline bool SinkByComputerFire(UnitId target) {
    for (int s = 1; s <= SideSlots && UnitObjects[target].InUse; ++s) {
        const auto id = static_cast<UnitId>(EnemyIdBase + s);
        while (UnitObjects[target].InUse && UnitObjects[id].InUse && UnitObjects[id].FirePoints > 0) {
            LogAttackText(id, target);
            ResolveAttack(id, target);
        }
    }
    return !UnitObjects[target].InUse;
}

// The turn report put away, the unit brought into view and chosen by a click on its cell.
inline void ClickUnit(UnitId id) {
    if (Form1->pnlPoruka.Visible) kit::Driver::Click("Form1", "pnlPoruka");
    CentreViewOnUnit(id);
    kit::Driver::ClickIn("Form1", "EKR", PixelOfColumn(UnitObjects[id].X), PixelOfRow(UnitObjects[id].Y));
}

// A player unit on the map that has not acted and has no fire points left, so its STAND ends in
// no fire-mode wait; 0 when there is none.
inline UnitId SpentUnit() {
    for (const UnitId id : PlayerUnitsOnMap()) {
        const UnitObject& u = UnitObjects[id];
        if (!u.Acted && u.FirePoints == 0 && !IsAircraftType(u.TypeId) && !IsPortInstallationType(u.TypeId)) return id;
    }
    return 0;
}

// Inside the selection screen's modal answer: chooses the row of a scenario (or campaign) id as
// a click on its row does, and starts the game. False when the list has no such row.
inline bool StartScenarioRow(std::uint16_t id) {
    TF04_SIDE& f = *F04_SIDE;
    for (int row = 1; row <= SelectionRowCount; ++row) {
        if (SelectionColumns[11][row] != id) continue;
        f.dg1.Select(f.dg1.Col, row);
        if (!f.SBtNEXT.Enabled) return false;
        kit::Driver::Click("F04_SIDE", "SBtNEXT");
        return true;
    }
    return false;
}

}  // namespace naval_program

class NavalProgram : public ProgramCopy {
public:
    // Copies the tree (the local save and score folders left out, so the program makes them
    // empty), lets change (when given) alter the copy before the program starts, and starts the
    // program up to its menu.
    template <class Change>
    void Start(Change&& change) {
        Enter(naval_program::BuiltTree, "naval_flow_", "locData");
        change(Root());
        kit::Headless::Start(1366, 768);
        StartUpMarvesh();
        GlobalConfig.SaveFolder = (Root() / "locData/save").string() + "/";
        GlobalConfig.ScoreFolder = (Root() / "locData/skor").string() + "/";
        CreateNavalForms();
        kit::App::Run();  // the menu, whose first activation shows the loading screen
    }
    void Start() {
        Start([](const std::filesystem::path&) {});
    }
    bool Ready() const { return Started() && F2_MENI != nullptr && F2_MENI->Visible(); }
};
