#pragma once
// The space program's screens headless over its built data tree: SpaceMode on, 42-pixel cells in
// the 14 x 14 view, the tree as data root and AppFolder, the unit types filled, the sprite sheets
// loaded and the game and mission state cleared. StartFirstSpaceMission then sets the first record
// of the scenario list up as a new game does. The caller keeps a StateScope and puts the desktop
// and the data root back (kit::Headless::Stop, the root it saved).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/data_path.h"
#include "platform/headless.h"
#include "state/game_state.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/scenario_choice.h"

namespace space_screens {

inline void StartHeadless(int width, int height) {
    kit::Headless::Start(width, height);
    kit::DataPath::SetRoot(data_tree::Space);
    SpaceMode = 1;
    TileSize = SmallTileSize;
    ViewCols = ViewRows = 14;
    AppFolder = kit::DataPath::Root();
    FillUnitTypeTable();
    LoadSpriteSheets();
    ClearGameState();
    ClearMissionState();
}

// The first record of the space scenario list set up for a game of this type (its own when 0).
inline void StartFirstSpaceMission(std::uint8_t gameType = 0) {
    const std::vector<ScenarioRecord> records = ReadScenarioFile();
    ASSERT_FALSE(records.empty());
    ChooseScenario(records.front());
    if (gameType != 0) GameType = gameType;
    ASSERT_TRUE(StartMissionSetUp());
}

}  // namespace space_screens
