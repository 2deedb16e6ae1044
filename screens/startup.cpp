// The start-up initialization of both programs: the compiled-in configuration, then the
// unit-type table, the scenario-base step and the resets.
#include "screens/startup.h"

#include <filesystem>

#include "platform/data_path.h"
#include "screens/briefing.h"
#include "state/data_folders.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/scenario_records.h"
#include "state/sound_effects.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"

namespace {
bool started = false;
}

void ResetStartUpForTests() { started = false; }

void StartUpMarvesh(std::uint8_t edition) {
    if (started) return;
    started = true;
    SpaceMode = 0;

    // The data folder is the current folder, whole: a cut path would name another folder.
    AppFolder = kit::DataPath::CurrentFolder();
    SpritesLoaded = 0;
    MenuLayoutDone = 0;

    // The edition, and the first edition's title when its carrier flag is set.
    EditionIndex = edition;
    CarrierTitleFlag = {1, 0, 0};
    if (EditionIndex == 0 && CarrierTitleFlag[0]) EditionTitles[0] = "Duskhold";

    // The picture and data file suffixes: the store edition's data files end in _fzk.
    GlobalConfig.PictureFolderSuffix.clear();
    GlobalConfig.StoreEdition = {1, 0, 0};
    GlobalConfig.DataFileSuffix = ForEdition(GlobalConfig.StoreEdition) ? "_fzk" : "";

    // The level screen is skipped; no unit-column overlay, mission picture or tutorial button.
    SkipLevelScreen = 1;
    GlobalConfig.UnitColumnOverlay = 0;
    GlobalConfig.ShowMissionPicture = 0;
    GlobalConfig.ShowTutorialButton = 0;

    SetMusicEnabled(1);

    // A release build: no scenario base is written and unseen enemies stay hidden.
    GFINALE = 1;
    MakeScenarioBase = 0;
    HideUnseenEnemies = 1;

    // Symbols over the units, and the light sea tiles in every edition.
    GlobalConfig.NoSymbolOverlay = 0;
    GlobalConfig.LightSeaTiles = {1, 1, 1};

    // 64-pixel cells, with the sprite insets that size needs.
    TileSize = LargeTileSize;
    SpriteInsetD = 0;
    SpriteInsetC = 0;
    if (TileSize == LargeTileSize) {
        SpriteInsetA = LargeTileInsets.A;
        SpriteInsetB = LargeTileInsets.B;
        SpriteInsetD = LargeTileInsets.D;
        SpriteInsetC = LargeTileInsets.C;
    }

    // Per edition: the menu hidden during a game, the turn report in the panel, the title set and
    // the user's data folder.
    GlobalConfig.HideMenuDuringGame = {1, 1, 1};
    GlobalConfig.TurnReportInPanel = {1, 1, 1};
    GlobalConfig.RetailTitleSet = {0, 0, 0};
    GlobalConfig.UseUserDataFolder = {0, 0, 0};

    SetUpDataFolders();

    // Per edition: the refresh rate, the heading rule of big ships and the turning animation.
    GlobalConfig.ForceRefreshRate = {0, 0, 0};
    GlobalConfig.BigShipHeadingRule = {1, 1, 1};
    GlobalConfig.TurningAnimationByEdition = {0, 0, 0};
    GlobalConfig.TurningAnimation = ForEdition(GlobalConfig.TurningAnimationByEdition);

    // The first version text follows the first edition's store flag, set above with the suffixes.
    VersionTexts = MakeVersionTexts(GlobalConfig.StoreEdition);
    FitScreenToResolution = {1, 1, 1};
    TechnologyEnabled = {1, 0, 0};
    BuildSeparator = ".0.";
    BuildNumbers = {5, 7, 7};

    // The unit types and the scenario base, then both resets.
    FillUnitTypeTable();
    InitScenarioBase();  // writes the scenario list only on the developer path
    OrderMode = 1;
    ClearGameState();
    ClearMissionState();
}

void StartUpQuorvex() {
    if (started) return;
    started = true;
    SpaceMode = 1;
    AppFolder = kit::DataPath::CurrentFolder();
    // Saved games go to the data folder's SAVE folder (made when the first game is saved); the
    // score tables stay under BAZE.
    GlobalConfig.SaveFolder = AppFolder + "/SAVE";
    SpritesLoaded = 0;
    MenuLayoutDone = 0;
    HideUnseenEnemies = 1;
    SpaceVersionText = "Ver 1.60";
    BuildSeparator = ".0.";
    SpaceBuildNumber = 3;
    GFINALE = 1;
    TileSize = 42;  // the space program's cells; it never assigns another size
    // Its view is fixed at 14 x 14 cells: there is no display-mode table to choose another.
    ViewCols = 14;
    ViewRows = 14;
    FillUnitTypeTable();
    InitSpaceScenarioBase();
    OrderMode = 1;
    BriefingHelpArmed = 1;  // the space briefing's help panel shows first
    ClearGameState();
    ClearMissionState();
}

std::array<std::string, 3> MakeVersionTexts(const EditionTriple& storeEdition) {
    return {storeEdition[0] ? "Ver 1.12" : "Ver 2.12", "Ver 2.99", "Ver 3.01"};
}

std::string CurrentVersionText() {
    if (SpaceMode) return SpaceVersionText;
    return ForEdition(VersionTexts);
}
