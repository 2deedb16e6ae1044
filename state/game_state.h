#pragma once
// The main game scalars, the two resets and the one delay of the system.
#include <cstdint>
#include <string>

#include "state/checked_array.h"
#include "state/unit_objects.h"

// The globals are grouped by what resets them, so a reset is an assignment of {} plus the keeps
// it names. Each keeps its own name as a reference into its group, so no caller needs the group.

// Set once by the program's start-up; not touched by the resets.
struct StartUpSettingsRecord {
    std::uint8_t SpaceMode = 0;     // the space switch
    std::uint8_t EditionIndex = 2;  // the naval edition selector
    std::uint8_t GFINALE = 1;       // release flag: 0 shows the developer texts and controls
    std::uint8_t MakeScenarioBase = 0;
    std::uint8_t HideUnseenEnemies = 1;
    std::uint16_t TileSize = 64;
    std::uint16_t ViewCols = 0;
    std::uint16_t ViewRows = 0;
    // The data folder, whole: a cut path would point to another folder.
    std::string AppFolder;
};
inline StartUpSettingsRecord StartUpSettings;
inline auto& SpaceMode = StartUpSettings.SpaceMode;
// The nations of the running program: 8 navies at sea, 12 sides in space.
inline int NationCount() { return SpaceMode ? 12 : 8; }
inline auto& EditionIndex = StartUpSettings.EditionIndex;
inline auto& GFINALE = StartUpSettings.GFINALE;
inline auto& MakeScenarioBase = StartUpSettings.MakeScenarioBase;
inline auto& HideUnseenEnemies = StartUpSettings.HideUnseenEnemies;
inline auto& TileSize = StartUpSettings.TileSize;
inline auto& ViewCols = StartUpSettings.ViewCols;
inline auto& ViewRows = StartUpSettings.ViewRows;
inline auto& AppFolder = StartUpSettings.AppFolder;

struct GroupListRecord {
    std::uint16_t Count = 0;
    CheckedArray<UnitId, 1, 49> Members;
};

// Per mission: cleared whole by ClearGameState.
struct MissionScalarsRecord {
    std::uint16_t TurnNumber = 0;
    UnitId SelectedUnit = 0;
    std::uint8_t OrderMode = 0;  // 1 move, 2 fire
    std::uint8_t GroupMode = 0;
    GroupListRecord GroupList;
    std::uint8_t DestinationMode = 0;
    std::uint8_t DragActive = 0;
    std::uint8_t FlashSelected = 0;
    UnitId HoverUnit = 0;
    std::int32_t ScrollX = 0;
    std::int32_t ScrollY = 0;
    std::uint8_t MinimapScale = 0;
    std::uint8_t MinimapOffsetX = 0;
    std::uint8_t MinimapOffsetY = 0;
    std::uint8_t AircraftToDeploy = 0;
    std::uint8_t AircraftDeployMode = 0;
    UnitId DeployAircraftId = 0;
    std::uint16_t MapNumber = 0;
    std::uint16_t ScenarioRecordNumber = 0;
    std::uint16_t ScenarioId = 0;
    std::uint8_t GameLoaded = 0;
    std::uint8_t MissionSetUpDone = 0;
    std::uint16_t EnemySpentPoints = 0;
    std::uint8_t MessageCode = 0;
    std::uint16_t MissionScore = 0;  // ClearMissionState clears it too
    std::uint8_t EnemyNation = 0;
};
inline MissionScalarsRecord MissionScalars;
inline auto& TurnNumber = MissionScalars.TurnNumber;
inline auto& SelectedUnit = MissionScalars.SelectedUnit;
inline auto& OrderMode = MissionScalars.OrderMode;
inline auto& GroupMode = MissionScalars.GroupMode;
inline auto& GroupList = MissionScalars.GroupList;
inline auto& DestinationMode = MissionScalars.DestinationMode;
inline auto& DragActive = MissionScalars.DragActive;
inline auto& FlashSelected = MissionScalars.FlashSelected;
inline auto& HoverUnit = MissionScalars.HoverUnit;
inline auto& ScrollX = MissionScalars.ScrollX;
inline auto& ScrollY = MissionScalars.ScrollY;
inline auto& MinimapScale = MissionScalars.MinimapScale;
inline auto& MinimapOffsetX = MissionScalars.MinimapOffsetX;
inline auto& MinimapOffsetY = MissionScalars.MinimapOffsetY;
inline auto& AircraftToDeploy = MissionScalars.AircraftToDeploy;
inline auto& AircraftDeployMode = MissionScalars.AircraftDeployMode;
inline auto& DeployAircraftId = MissionScalars.DeployAircraftId;
inline auto& MapNumber = MissionScalars.MapNumber;
inline auto& ScenarioRecordNumber = MissionScalars.ScenarioRecordNumber;
inline auto& ScenarioId = MissionScalars.ScenarioId;
inline auto& GameLoaded = MissionScalars.GameLoaded;
inline auto& MissionSetUpDone = MissionScalars.MissionSetUpDone;
inline auto& EnemySpentPoints = MissionScalars.EnemySpentPoints;
inline auto& MessageCode = MissionScalars.MessageCode;
inline auto& MissionScore = MissionScalars.MissionScore;
inline auto& EnemyNation = MissionScalars.EnemyNation;

// Per game: cleared whole by ClearMissionState. ClearGameState clears PlayerNation too, except in
// a campaign.
struct GameScalarsRecord {
    std::int32_t PlayerProductionPoints = 0;
    std::uint16_t EnemyProductionPoints = 0;
    std::uint8_t MissionResult = 0;
    std::uint8_t Difficulty = 2;  // 1 cadet, 2 captain, 3 admiral
    std::uint8_t PlayerNation = 0;
};
inline GameScalarsRecord GameScalars;
inline auto& PlayerProductionPoints = GameScalars.PlayerProductionPoints;
inline auto& EnemyProductionPoints = GameScalars.EnemyProductionPoints;
inline auto& MissionResult = GameScalars.MissionResult;
inline auto& Difficulty = GameScalars.Difficulty;
inline auto& PlayerNation = GameScalars.PlayerNation;

// Not reset: set by the menu and by the end of a mission.
inline std::uint8_t GameType = 0;  // 1 death match, 2 mission, 3 campaign
inline std::uint8_t MissionOver = 0;

// Empties the map, every unit object and the per-mission state. A campaign (GameType 3) keeps
// the player's nation; the units' applied bonus levels and fifth value stay.
void ClearGameState();
// Resets what a whole game carries from mission to mission, the campaign record included.
void ClearMissionState();

// Waits about ms milliseconds on the kit's clock without dispatching input; it returns once the
// elapsed time plus 15 reaches the wait, after at least one reading past the start.
void BusyWaitMs(std::int32_t ms);
