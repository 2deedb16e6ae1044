#pragma once
// A headless game screen over a small map whose image lists hold flat-colour probe cells.
#include <gtest/gtest.h>

#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "battle/view/tactical_view.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_grid.h"
#include "state/map_objects.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"
#include "tests/support/flat_probes.h"
#include "tests/support/state_scope.h"

namespace gs_test {

using flat::FillFlat;
using flat::Flat;

class GameScreenTest : public ::testing::Test {
protected:
    void StartScreen(int w, int h, int viewCols, int viewRows) {
        kit::Headless::Start(w, h);
        kit::App::CreateForm(Form1);
        Form1->SetBounds(0, 0, w, h);
        SpaceMode = 0;
        EditionIndex = 2;
        TileSize = 64;
        ViewCols = static_cast<std::uint16_t>(viewCols);
        ViewRows = static_cast<std::uint16_t>(viewRows);
        FillNavalUnitTypeTable();
        const int ts = TileSize;
        FillFlat(SeaTileImages, 1, ts, ts, false, 52);
        FillFlat(SeaTileLightImages, 2, ts, ts, false, 52);
        FillFlat(LandTileImages, 3, ts, ts, true, 50);
        FillFlat(SymbolImages, 4, ts, ts, true, 30);
        FillFlat(PlayerUnitImages, 5, ts, ts, true, 480);
        FillFlat(EnemyUnitImages, 6, ts, ts, true, 480);
        FillFlat(SmallFlagImages, 7, 18, 13, false, 8);
        CellBitmap = kit::Bitmap(ts, ts);
        ViewBuffer = kit::Bitmap(ts * viewCols, ts * viewRows);
        MapCells.Fill({});
        OverlayMap.Fill({});
        MapLayers.Fill({});
        UnitObjects.Fill(UnitObject{});
        PortList.Fill(PortRecord{});
        CurrentMission = ScenarioRecord{};
        MapViewMarks.Clear();
        MinimapMarks.Clear();
        ScrollX = ScrollY = 0;
        LayoutGameScreen();
        EKRCanvas = &Form1->EKR.Canvas();
        Form1->sbtSTR.Caption = "STR";
    }
    void TearDown() override {
        EKRCanvas = nullptr;
        MapViewMarks.Clear();
        MinimapMarks.Clear();
        FreeSidePanelBitmaps();
        kit::Headless::Stop();
        Form1 = nullptr;
    }
    StateScope state_;
};

}  // namespace gs_test
