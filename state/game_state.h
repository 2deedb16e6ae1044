#pragma once
// The main game scalars, the two resets and the one delay of the system.
#include <cstdint>
#include <string>

#include "state/checked_array.h"
#include "state/unit_objects.h"

// The space switch and the naval edition selector, set once by the program's start-up.
inline std::uint8_t SpaceMode = 0;
inline std::uint8_t EditionIndex = 2;

// Start-up settings; not touched by the resets.
inline std::uint8_t GFINALE = 1;
inline std::uint8_t MakeScenarioBase = 0;
inline std::uint8_t HideUnseenEnemies = 1;
inline std::uint16_t TileSize = 64;
inline std::uint16_t ViewCols = 0;
inline std::uint16_t ViewRows = 0;
// The data folder, whole: a cut path would point to another folder.
inline std::string AppFolder;

// Per mission (cleared by ClearGameState).
inline std::uint16_t TurnNumber = 0;
inline UnitId SelectedUnit = 0;
inline std::uint8_t OrderMode = 0;  // 1 move, 2 fire
inline std::uint8_t GroupMode = 0;
struct GroupListRecord {
    std::uint16_t Count = 0;
    CheckedArray<UnitId, 1, 49> Members;
};
inline GroupListRecord GroupList;
inline std::uint8_t DestinationMode = 0;
inline std::uint8_t DragActive = 0;
inline std::uint8_t FlashSelected = 0;
inline UnitId HoverUnit = 0;
inline std::int32_t ScrollX = 0;
inline std::int32_t ScrollY = 0;
inline std::uint8_t MinimapScale = 0;
inline std::uint8_t MinimapOffsetX = 0;
inline std::uint8_t MinimapOffsetY = 0;
inline std::uint8_t AircraftToDeploy = 0;
inline std::uint8_t AircraftDeployMode = 0;
inline UnitId DeployAircraftId = 0;
inline std::uint16_t MapNumber = 0;
inline std::uint16_t ScenarioRecordNumber = 0;
inline std::uint16_t ScenarioId = 0;
inline std::uint8_t GameLoaded = 0;
inline std::uint8_t MissionSetUpDone = 0;
inline std::uint16_t EnemySpentPoints = 0;
inline std::uint8_t MessageCode = 0;
inline std::uint16_t MissionScore = 0;
inline std::uint8_t PlayerNation = 0;
inline std::uint8_t EnemyNation = 0;

// Per game (cleared by ClearMissionState).
inline std::int32_t PlayerProductionPoints = 0;
inline std::uint16_t EnemyProductionPoints = 0;
inline std::uint8_t MissionResult = 0;
inline std::uint8_t Difficulty = 2;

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
