// The unit information panel of a shipped scenario's game screen at 1920 x 1080: one full
// composition of the selected ship's part, and of a computer ship's lower part, as the mouse
// hover draws it. The data folder is $MARVESH_DATA_DIR, else build/data/marvesh beside the
// bench folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "battle/view/unit_panel.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "tools/naval_sprite_setup.h"

namespace {

std::string DataFolder() {
    if (const char* env = std::getenv("MARVESH_DATA_DIR")) return env;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (exe.parent_path() / ".." / "data" / "marvesh").lexically_normal().string();
}

// Scenario 37 set up on a 1920 x 1080 headless game screen; false when it cannot be.
bool SetUpHawaii(benchmark::State& state) {
    static bool done = false, ok = false;
    if (done) return ok;
    done = true;
    const std::string data = DataFolder();
    if (!std::filesystem::exists(data + "/BAZE/SCEN/SCENARIO2.FLS")) {
        state.SkipWithError(("no data tree at " + data + " (set MARVESH_DATA_DIR)").c_str());
        return false;
    }
    kit::Headless::Start(1920, 1080);
    PrepareNavalSpriteLoad(data);
    LoadSpriteSheets();
    ClearGameState();
    ClearMissionState();
    GameType = 2;
    ScenarioId = 37;
    ScenarioRecordNumber = FindScenarioByCode(37);
    if (!ScenarioRecordNumber || !LoadScenarioRecord(ScenarioRecordNumber)) {
        state.SkipWithError("scenario 37 not found");
        return false;
    }
    MapNumber = CurrentMission.MapNumber;
    PlayerNation = CurrentMission.PlayerNation;
    EnemyNation = CurrentMission.EnemyNation;
    if (!StartMissionSetUp()) {
        state.SkipWithError("the set-up of scenario 37 failed");
        return false;
    }
    ViewCols = 24;
    ViewRows = 16;
    DisplayMode.Slot = 19;
    kit::App::CreateForm(Form1);
    Form1->sbtSTR.Caption = "STR";
    Form1->Show();
    ok = kit::Headless::RecordsOf("messagebox").empty() && MapCols > ViewCols + 1;
    if (!ok) state.SkipWithError("the game screen of scenario 37 could not be shown");
    return ok;
}

// The first computer ship in use; 0 when there is none.
UnitId FirstEnemyShip() {
    for (int slot = 1; slot <= EnemyUnitCount; ++slot) {
        const UnitId id = static_cast<UnitId>(EnemyIdBase + slot);
        if (UnitObjects[id].InUse && UnitObjects[id].TypeId >= 10 && UnitObjects[id].TypeId < 80) return id;
    }
    return 0;
}

void BM_DrawUnitInfoPanel(benchmark::State& state) {
    if (!SetUpHawaii(state)) return;
    HoverUnit = 0;
    for (auto _ : state) DrawUnitInfoPanel(SelectedUnit, 1);
}
BENCHMARK(BM_DrawUnitInfoPanel)->Unit(benchmark::kMicrosecond);

void BM_DrawUnitInfoPanelHover(benchmark::State& state) {
    if (!SetUpHawaii(state)) return;
    const UnitId enemy = FirstEnemyShip();
    if (enemy == 0) {
        state.SkipWithError("no computer ship in scenario 37");
        return;
    }
    for (auto _ : state) DrawUnitInfoPanel(enemy, 1);
}
BENCHMARK(BM_DrawUnitInfoPanelHover)->Unit(benchmark::kMicrosecond);

}  // namespace
