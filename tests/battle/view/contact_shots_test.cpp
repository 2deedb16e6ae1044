// A contact and an attack on the game screen of a shipped scenario, as a player sees them: a
// computer ship brought beside the first player unit is revealed with the unit's coverage, and
// the player's fire click sinks it. The screens are saved for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "battle/combat.h"
#include "battle/contacts.h"
#include "battle/view/attack_frames.h"
#include "battle/view/game_screen.h"
#include "battle/view/painter_internals.h"
#include "battle/view/tactical_view.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "state/cell_chain.h"
#include "state/display_mode.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_cells.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/ship_geometry.h"
#include "tests/support/data_tree.h"
#include "tests/support/map_invariants.h"
#include "tests/support/state_scope.h"
#include "tools/naval_sprite_setup.h"

namespace {

const std::string DataTree = std::string(ENGINE_DATA_DIR) + "/marvesh";

class ContactShots : public ::testing::Test {
protected:
    void TearDown() override {
        TargetList = {};
        PursuitList = {};
        EKRCanvas = nullptr;
        MapViewMarks.Clear();
        MinimapMarks.Clear();
        FreeSidePanelBitmaps();
        kit::Headless::Stop();
        Form1 = nullptr;
        if (!previousRoot_.empty()) kit::DataPath::SetRoot(previousRoot_);
    }
    static std::string Shot(const std::string& name) {
        std::filesystem::create_directories(ENGINE_SHOTS_DIR);
        const std::string path = std::string(ENGINE_SHOTS_DIR) + "/" + name;
        kit::Driver::SaveScreen(path);
        return path;
    }
    // The nearest open sea cell beside the unit, two cells east first.
    static bool FreeSeaBeside(const UnitObject& u, int& fx, int& fy) {
        for (int dx : {2, 1, -1, -2})
            for (int dy : {0, 1, -1}) {
                const int x = u.X + dx, y = u.Y + dy;
                if (!IsOnMap(x, y) || MapCells[x][y] != BottomTerrainCode(x, y)) continue;
                DecodeTerrainCell(x, y);
                if (DecodedCell.IsLand || DecodedCell.ObjectClass != 0 || DecodedCell.CornerDigit != 0) continue;
                fx = x;
                fy = y;
                return true;
            }
        return false;
    }
    std::string previousRoot_;
    StateScope state_;
};

TEST_F(ContactShots, HawaiiAttackShowsANewContactWithCoverageAndTheLogAfterTheHit) {
    SKIP_UNLESS_BUILT({"BAZE/SCEN/SCENARIO2.FLS", "BMP/MENI/map-poz/Backg-Right-1080.bmp"});
    previousRoot_ = kit::DataPath::Root();
    kit::Headless::Start(1366, 768);
    PrepareNavalSpriteLoad(DataTree);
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

    // A computer destroyer brought beside the first player unit, hidden as the computer's are.
    const UnitId player = PlayerIdBase + 1;
    UnitId enemy = 0;
    for (int slot = 1; slot <= EnemyUnitCount && enemy == 0; ++slot) {
        const UnitObject& e = UnitObjects[EnemyIdBase + slot];
        if (e.InUse && e.X != 0 && !IsTwoCellType(e.TypeId) && !IsPortInstallationType(e.TypeId) &&
            !IsAircraftType(e.TypeId) && !IsSubmarineType(e.TypeId))
            enemy = static_cast<UnitId>(EnemyIdBase + slot);
    }
    ASSERT_NE(enemy, 0);
    int fx = 0, fy = 0;
    ASSERT_TRUE(FreeSeaBeside(UnitObjects[player], fx, fy));
    UnitObject& e = UnitObjects[enemy];
    TakeUnitFromChain(enemy, e.X, e.Y);
    e.X = static_cast<std::uint8_t>(fx);
    e.Y = static_cast<std::uint8_t>(fy);
    e.Background = MapCells[fx][fy];
    MapCells[fx][fy] = enemy;
    e.Visible = 0;
    e.Name = "Vellmark";
    ASSERT_EQ(MapInvariantViolation(), "");

    const UnitObject& p = UnitObjects[player];
    ScrollX = std::max(0, std::min<int>(p.X - ViewCols / 2, MapCols - ViewCols));
    ScrollY = std::max(0, std::min<int>(p.Y - ViewRows / 2, MapRows - ViewRows));
    kit::App::CreateForm(Form1);
    Form1->sbtSTR.Caption = "STR";
    TurnNumber = 0;
    Form1->Show();
    for (kit::Timer* t : {&Form1->T1SKROL, &Form1->T2MOVE, &Form1->Tblink, &Form1->TMavion}) t->SetEnabled(false);
    SelectedUnit = player;
    UnitObjects[player].FirePoints = std::max<std::uint8_t>(UnitObjects[player].FirePoints, 1);
    UnitObjects[player].RadarRange = std::max<std::uint8_t>(UnitObjects[player].RadarRange, 2);

    // In fire mode the contact shows with the unit's coverage around it; the click then hits.
    std::string contactShot, attackShot;
    e.Armour = 1;  // the hit destroys it, which the log reports
    kit::Driver::Queue([&] {
        EXPECT_EQ(OrderMode, 2);
        EXPECT_EQ(e.Visible, 1);
        contactShot = Shot("game_screen_contact.png");
        ASSERT_TRUE(CanFireAt(player, enemy));
        ResolveAttack(player, enemy);
        OrderMode = 1;
        Form1->btHQ.Enabled = true;
        attackShot = Shot("game_screen_sinking.png");
        MissionOver = 1;  // the picture is taken: the fire mode ends here
    });
    UpdateContacts(player, 1);
    MissionOver = 0;
    EXPECT_TRUE(std::filesystem::exists(contactShot));
    EXPECT_TRUE(std::filesystem::exists(attackShot));
    EXPECT_EQ(e.InUse, 0);
    ASSERT_EQ(Form1->LBinfo.Items.size(), 2u);
    EXPECT_EQ(Form1->LBinfo.Items[0].rfind("Unit destroyed: ", 0), 0u);
    EXPECT_EQ(Form1->LBinfo.Items[1].rfind("New contact: ", 0), 0u);
    UpdateContacts(player, 0);
    EXPECT_EQ(MapInvariantViolation({true}), "");  // the turn start shows the selected unit's reach
}

}  // namespace
