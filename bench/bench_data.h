#pragma once
// What the benchmarks share: the naval data tree they read, and scenario 37 ("HAWAII ATTACK")
// set up on a 1920 x 1080 headless game screen (24 x 16 cells of 64 pixels).
// The data folder is $MARVESH_DATA_DIR, else build/data/marvesh beside the bench folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_grid.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "tools/naval_sprite_setup.h"

inline std::string DataFolder() {
    if (const char* env = std::getenv("MARVESH_DATA_DIR")) return env;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (exe.parent_path() / ".." / "data" / "marvesh").lexically_normal().string();
}

// Scenario 37 set up and its game screen shown, once per run; false, with the benchmark skipped,
// when it cannot be.
inline bool SetUpHawaii(benchmark::State& state) {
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
