// The reach and the sensor coverage on the game screen of shipped scenarios, drawn from the built
// sprite sheets, saved for a person to look at: marks_reach_naval.png, marks_zone_naval.png and
// marks_reach_space.png. Each area's edge follows the cells around it, so the view after the
// rules mark the cells one by one is checked against a full repaint of the same state.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/contacts.h"
#include "battle/reach.h"
#include "battle/sensors.h"
#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "battle/view/tactical_view.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/briefing.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "state/sprite_sheets.h"
#include "state/unit_types.h"
#include "tests/support/data_tree.h"
#include "tests/support/map_invariants.h"
#include "tests/support/space_screens.h"
#include "tests/support/state_scope.h"
#include "tools/naval_sprite_setup.h"

namespace {

const std::string NavalTree = std::string(ENGINE_DATA_DIR) + "/marvesh";

class AreaMarkShots : public ::testing::Test {
protected:
    void TearDown() override {
        EKRCanvas = nullptr;
        MapViewMarks.Clear();
        MinimapMarks.Clear();
        FreeSidePanelBitmaps();
        kit::Headless::Stop();
        Form1 = nullptr;
        F08_UVOD = nullptr;
        if (!previousRoot_.empty()) kit::DataPath::SetRoot(previousRoot_);
    }
    static void Shot(const std::string& name) {
        std::filesystem::create_directories(ENGINE_SHOTS_DIR);
        kit::Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/" + name);
    }
    // The first player unit that moves this turn and is not an installation or an aircraft,
    // one standing four cells or more from the map's edges where there is one, so that its reach
    // is seen whole.
    static UnitId FirstShip() {
        UnitId first = 0;
        for (int slot = 1; slot <= SideSlots; ++slot) {
            const auto id = static_cast<UnitId>(PlayerIdBase + slot);
            const UnitObject& u = UnitObjects[id];
            if (!u.InUse || u.X == 0 || u.Speed == 0 || IsPortInstallationType(u.TypeId) || IsAircraftType(u.TypeId))
                continue;
            if (u.X > 4 && u.Y > 4 && u.X <= MapCols - 4 && u.Y <= MapRows - 4) return id;
            if (first == 0) first = id;
        }
        return first;
    }
    static void CentreOn(UnitId id) {
        const UnitObject& u = UnitObjects[id];
        ScrollX = std::max(0, std::min<int>(u.X - ViewCols / 2, MapCols - ViewCols));
        ScrollY = std::max(0, std::min<int>(u.Y - ViewRows / 2, MapRows - ViewRows));
    }
    // What the view shows after the rules marked cells one by one is what a full repaint shows.
    static void ExpectViewAsRepainted(const char* what) {
        const kit::Bitmap shown = Form1->EKR.Surface();
        DrawTacticalMap();
        EXPECT_TRUE(Form1->EKR.Surface() == shown) << what << ": an edge was left where the area grew";
    }
    // Every player unit's coverage, written cell by cell as the contact scan writes it.
    static void MarkPlayerCoverage() {
        for (int slot = 1; slot <= SideSlots; ++slot) {
            const auto id = static_cast<UnitId>(PlayerIdBase + slot);
            const UnitObject& u = UnitObjects[id];
            if (!u.InUse || u.X == 0) continue;
            const int r = SensorRadius(u.RadarRange);
            for (int dy = -SensorReach; dy <= SensorReach; ++dy)
                for (int dx = -SensorReach; dx <= SensorReach; ++dx) {
                    const int x = u.X + dx, y = u.Y + dy;
                    if (!IsOnMap(x, y) || !InSensorWindow(r, u.X, u.Y, x, y)) continue;
                    if (IsTerrainCode(MapCells[x][y]) || IsUnitCode(MapCells[x][y]))
                        MarkCoverage(x, y, MapCells[x][y], id);
                }
        }
    }
    std::string previousRoot_;
    StateScope state_;
};

TEST_F(AreaMarkShots, TheNavalReachAndCoverageReadAsAreas) {
    SKIP_UNLESS_BUILT({"BAZE/SCEN/SCENARIO2.FLS", "BMP/MENI/map-poz/Backg-Right-1080.bmp"});
    previousRoot_ = kit::DataPath::Root();
    kit::Headless::Start(1366, 768);
    PrepareNavalSpriteLoad(NavalTree);
    GlobalConfig.DataFileSuffix.clear();
    GlobalConfig.PictureFolderSuffix.clear();
    GlobalConfig.UnitStripUnderMap = 0;
    LoadSpriteSheets();
    ClearGameState();
    ClearMissionState();
    GameType = 2;
    ScenarioId = 37;
    ScenarioRecordNumber = FindScenarioByCode(37);
    ASSERT_TRUE(LoadScenarioRecord(ScenarioRecordNumber));
    MapNumber = CurrentMission.MapNumber;
    PlayerNation = CurrentMission.PlayerNation;
    EnemyNation = CurrentMission.EnemyNation;
    ASSERT_TRUE(StartMissionSetUp());
    ViewCols = 17;
    ViewRows = 12;
    DisplayMode.Slot = 5;
    const UnitId ship = FirstShip();
    ASSERT_NE(ship, 0);
    CentreOn(ship);
    kit::App::CreateForm(Form1);
    Form1->sbtSTR.Caption = "STR";
    TurnNumber = 0;
    Form1->Show();
    for (kit::Timer* t : {&Form1->T1SKROL, &Form1->T2MOVE, &Form1->Tblink, &Form1->TMavion}) t->SetEnabled(false);
    // The game screen shows the selected unit's reach from the start: the pictures begin without.
    if (SelectedUnit != 0) RevealRadarRange(SelectedUnit, 0);
    DrawTacticalMap();
    const kit::Bitmap plain = Form1->EKR.Surface();

    SelectedUnit = ship;
    UnitObjects[ship].Speed = std::max<std::uint8_t>(UnitObjects[ship].Speed, 4);
    RevealRadarRange(ship, 1);
    EXPECT_EQ(MapInvariantViolation({true}), "");
    Shot("marks_reach_naval.png");
    ExpectViewAsRepainted("the reach");
    RevealRadarRange(ship, 0);
    EXPECT_TRUE(Form1->EKR.Surface() == plain) << "clearing the reach left marks";

    MarkPlayerCoverage();
    Shot("marks_zone_naval.png");
    ExpectViewAsRepainted("the coverage");
    EXPECT_EQ(MapInvariantViolation(), "");
}

TEST_F(AreaMarkShots, TheSpaceReachReadsAsAnArea) {
    SKIP_UNLESS_SPACE_BUILT({"BAZE/SCEN/SCENARIO.FLS", "BMP/ssMR_POZ.BMP"});
    previousRoot_ = kit::DataPath::Root();
    space_screens::StartHeadless(1024, 768);
    ASSERT_NO_FATAL_FAILURE(space_screens::StartFirstSpaceMission());
    kit::App::CreateForm(Form1);
    kit::App::CreateForm(F08_UVOD);
    TurnNumber = 0;
    F08_UVOD->SBTokClick();
    ASSERT_TRUE(Form1->Visible());
    const UnitId ship = FirstShip();
    ASSERT_NE(ship, 0);
    UnitObject& u = UnitObjects[ship];
    u.Speed = std::max<std::uint8_t>(u.Speed, 4);
    u.FifthValue = std::max<std::uint8_t>(u.FifthValue, u.Speed);
    if (SelectedUnit != 0) RevealRadarRange(SelectedUnit, 0);
    CentreOn(ship);
    DrawTacticalMap();
    SelectedUnit = ship;
    RevealRadarRange(ship, 1);
    Shot("marks_reach_space.png");
    ExpectViewAsRepainted("the space reach");
    EXPECT_EQ(MapInvariantViolation({true}), "");
}

}  // namespace
