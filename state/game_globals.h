#pragma once
// Every global of the game state in state/, named once: the records, arrays and scalars that the
// rules read and write. Tests save and restore them all through this list (tests/support/
// state_scope.h), so a new global of state/ is added here too. Image lists and bitmaps are
// pictures loaded from files, not game state, and are left out.
#include <memory>
#include <tuple>

#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/geography_labels.h"
#include "state/global_config.h"
#include "state/losses.h"
#include "state/map_cells.h"
#include "state/map_grid.h"
#include "state/map_object_file.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/random.h"
#include "state/range_masks.h"
#include "state/scenario_records.h"
#include "state/score_tables.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"
#include "state/tech_bonus.h"
#include "state/unit_objects.h"
#include "state/unit_types.h"

inline auto GameGlobals() {
    return std::tie(
        // game_state.h
        StartUpSettings, MissionScalars, GameScalars, GameType, MissionOver,
        // global_config.h
        GlobalConfig, EditionTitles, CarrierTitleFlag, VersionTexts, BuildSeparator, BuildNumbers,
        FitScreenToResolution, TechnologyEnabled, SpaceVersionText, SpaceBuildNumber, SpriteInsetA, SpriteInsetB,
        SpriteInsetC, SpriteInsetD, FontScale,
        // campaign_state.h, display_mode.h, ai_groups.h, losses.h
        CampaignState, DisplayMode, AiGroups, AiGroupCount, LossList, WreckList,
        // unit_objects.h, unit_types.h, tech_bonus.h
        UnitObjects, PlayerUnitCount, PlayerAircraftCount, EnemyUnitCount, UnitTypes, SonarTypes, AntiAirTypes,
        TwoCellTypes, ApproachRings, TwoCellTypeCount, LateTwoCellTypeCount, TechBonusTable,
        // map_grid.h, map_cells.h, map_objects.h, map_object_file.h, objectives.h
        MapCells, OverlayMap, MapLayers, MapCols, MapRows, DecodedCell, DecodedOverlay, PortList, Zones, SeaZoneCount,
        MapFileCols, MapFileRows, NameCellCount, TerrainSet, ObjectiveBlocks,
        // scenario_records.h, geography_labels.h, range_masks.h, score_tables.h
        CurrentMission, ScenarioTable, SpaceScenarioTable, GeographyLabels, RangeMasks, ScoreEntries, ScoreTableNumber,
        // random.h, sound_effects.h, sprite_sheets.h
        RandSeed, EffectsBoxTicked, MusicBoxTicked, MusicEnabled, MusicPlaying, SpriteFolder, BitmapFolder,
        SpriteLoadStep);
}

// Every global of the list above, copied when made and put back by Restore: a load that fails
// halfway puts the game back as it was, and tests start each case from the same state.
class GameStateSnapshot {
public:
    GameStateSnapshot() : saved_(std::make_unique<Saved>(GameGlobals())) {}
    void Restore() { GameGlobals() = *saved_; }

private:
    template <typename... T>
    static std::tuple<T...> Values(const std::tuple<T&...>&);
    using Saved = decltype(Values(GameGlobals()));
    std::unique_ptr<Saved> saved_;  // a few hundred kilobytes: the map layers and unit tables
};
