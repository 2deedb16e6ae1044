#pragma once
// The globals the naval program's start-up sets before its sprite sheets are loaded, for the
// tools and benchmarks that load them from a data tree outside the program.
#include <string>

#include "platform/data_path.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"

inline void PrepareNavalSpriteLoad(const std::string& dataFolder) {
    kit::DataPath::SetRoot(dataFolder);
    SpaceMode = 0;
    EditionIndex = 2;
    AppFolder = kit::DataPath::Root();
    TileSize = LargeTileSize;
    SpriteInsetA = LargeTileInsets.A;
    SpriteInsetB = LargeTileInsets.B;
    SpriteInsetC = LargeTileInsets.C;
    SpriteInsetD = LargeTileInsets.D;
    GlobalConfig.BigShipHeadingRule = {1, 1, 1};
    GlobalConfig.LightSeaTiles = {1, 1, 1};
    FillNavalUnitTypeTable();
}
