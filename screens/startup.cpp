// The start-up initialization of both programs: the compiled-in configuration, then the
// unit-type table, the scenario-base step and the resets.
#include "screens/startup.h"

#include <filesystem>

#include "platform/data_path.h"
#include "state/global_config.h"
#include "state/game_state.h"
#include "state/sprite_sheets.h"
#include "screens/startup_hooks.h"

namespace {
bool started = false;
}

void ResetStartUpForTests() { started = false; }

void StartUpMarvesh(std::uint8_t edition) {
    if (started) return;
    started = true;
    SpaceMode = 0;

    // 1. The data folder is the current folder, whole: a cut path would name another folder.
    AppFolder = kit::DataPath::CurrentFolder();
    SpritesLoaded = 0;
    MenuLayoutDone = 0;

    // 2.
    EditionIndex = edition;
    CarrierTitleFlag = {1, 0, 0};
    if (EditionIndex == 0 && CarrierTitleFlag[0]) EditionTitles[0] = "Duskhold";

    // 3.
    GlobalConfig.PictureFolderSuffix.clear();
    GlobalConfig.StoreEdition = {1, 0, 0};
    GlobalConfig.DataFileSuffix = ForEdition(GlobalConfig.StoreEdition) ? "_fzk" : "";

    // 4.
    SkipLevelScreen = 1;
    GlobalConfig.UnitColumnOverlay = 0;
    GlobalConfig.ShowMissionPicture = 0;
    GlobalConfig.ShowTutorialButton = 0;

    // 5.
    startup_hooks::EnableMusic();

    // 6.
    GFINALE = 1;
    MakeScenarioBase = 0;
    HideUnseenEnemies = 1;

    // 7.
    GlobalConfig.NoSymbolOverlay = 0;
    GlobalConfig.LightSeaTiles = {1, 1, 1};

    // 8.
    TileSize = LargeTileSize;
    SpriteInsetD = 0;
    SpriteInsetC = 0;
    if (TileSize == LargeTileSize) {
        SpriteInsetA = LargeTileInsets.A;
        SpriteInsetB = LargeTileInsets.B;
        SpriteInsetD = LargeTileInsets.D;
        SpriteInsetC = LargeTileInsets.C;
    }

    // 9.
    GlobalConfig.HideMenuDuringGame = {1, 1, 1};
    GlobalConfig.TurnReportInPanel = {1, 1, 1};
    GlobalConfig.RetailTitleSet = {0, 0, 0};
    GlobalConfig.UseUserDataFolder = {0, 0, 0};

    // 10, 11.
    startup_hooks::SetUpDataFolders();

    // 12.
    GlobalConfig.ForceRefreshRate = {0, 0, 0};
    GlobalConfig.BigShipHeadingRule = {1, 1, 1};
    GlobalConfig.TurningAnimationByEdition = {0, 0, 0};
    GlobalConfig.TurningAnimation = ForEdition(GlobalConfig.TurningAnimationByEdition);

    // 13. The first version text follows the first edition's store flag, set in step 3.
    VersionTexts = MakeVersionTexts(GlobalConfig.StoreEdition);
    FitScreenToResolution = {1, 1, 1};
    TechnologyEnabled = {1, 0, 0};
    BuildSeparator = ".0.";
    BuildNumbers = {5, 7, 7};

    // 14.
    startup_hooks::FillUnitTypes();
    startup_hooks::RunScenarioBaseStep();
    OrderMode = 1;
    ClearGameState();
    ClearMissionState();
}

void StartUpQuorvex() {
    if (started) return;
    started = true;
    SpaceMode = 1;
    AppFolder = kit::DataPath::CurrentFolder();
    SpritesLoaded = 0;
    MenuLayoutDone = 0;
    HideUnseenEnemies = 1;
    SpaceVersionText = "Ver 1.60";
    BuildSeparator = ".0.";
    SpaceBuildNumber = 3;
    GFINALE = 1;
    TileSize = 42;  // the space program's cells; it never assigns another size
    startup_hooks::FillUnitTypes();
    startup_hooks::RunScenarioBaseStep();
    OrderMode = 1;
    startup_hooks::ArmBriefingHelp();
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
