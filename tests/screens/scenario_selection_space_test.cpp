// The space program's scenario selection over a small forged data tree: its own records, its
// panel of labels, its map picture, and START GAME going to the briefing for every game type.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/main_menu.h"
#include "screens/scenario_selection.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/map_grid.h"
#include "state/scenario_records.h"
#include "tests/support/data_tree.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

namespace fs = std::filesystem;
using kit::Driver;

const std::string DataTree = std::string(ENGINE_DATA_DIR) + "/marvesh";

class SpaceSelection : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT({"BMP/MENI2/tirp.jpg"});
        kit::Headless::Start(800, 600);
        SpaceMode = 1;
        TileSize = 42;
        AppFolder = kit::DataPath::Root();
        ClearGameState();
        ClearMissionState();
        // Any JPEG serves as the corner picture.
        fs::create_directories(root_.Path() / "BMP/MENI");
        fs::copy_file(DataTree + "/BMP/MENI2/tirp.jpg", root_.Path() / "BMP/MENI/SSBLUECORNER.JPG");
        root_.Write("BAZE/ZEM/A5_OST.TXT", "20 20 1\n1 3 8 8\n1 4 12 12\n0\n0\n0\n0\n0\n");
        std::vector<std::uint8_t> file;
        auto add = [&file](int n, int type, int id) {
            ScenarioRecord r;
            r.RecordNumber = static_cast<std::uint16_t>(n);
            r.ScenarioId = static_cast<std::uint16_t>(id);
            r.GameType = static_cast<std::uint8_t>(type);
            r.Title = type == 3 ? "OUTER RIM CAMPAIGN" : "NEBULA CROSSING";
            r.PlayerNation = 1;
            r.EnemyNation = type == 3 ? 0 : 4;
            r.MapNumber = 5;
            r.StartPoints = 300;
            r.CampaignMembers[1] = type == 3 ? 21 : 0;
            r.PlayerObjective.ObjectiveKind = 1;
            r.PlayerObjective.VictoryThreshold = 16;
            const auto b = EncodeSpaceScenarioRecord(r);
            file.insert(file.end(), b.begin(), b.end());
        };
        add(1, 2, 21);
        add(2, 3, 30);
        root_.WriteBytes("BAZE/SCEN/SCENARIO.FLS", file);
        kit::App::CreateForm(F2_MENI);
        kit::App::CreateForm(F04_SIDE);  // made in space mode, with the space components
        kit::Headless::ClearRecords();
    }
    void TearDown() override {
        kit::Headless::Stop();
        F2_MENI = nullptr;
        F04_SIDE = nullptr;
    }
    StateScope state_;
    TempDataRoot root_;
};

TEST_F(SpaceSelection, AMissionRowFillsThePanelLabelsAndDrawsItsMapPicture) {
    GameType = 2;
    Driver::OnModal("F04_SIDE", [] {
        TF04_SIDE& f = *F04_SIDE;
        EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty()) << kit::Headless::RecordsOf("messagebox")[0];
        EXPECT_EQ(f.LBtipIGRE.Caption, "MISSION:");
        EXPECT_TRUE(f.SBtNEXT.Enabled);
        EXPECT_EQ(ScenarioId, 21);
        EXPECT_EQ(f.lbVREME.Caption, "16 TURNS");
        EXPECT_EQ(f.lbPARE.Caption, "300 PP");
        EXPECT_EQ(f.lbIME1.Caption, "United Planets of America");
        EXPECT_EQ(f.lbIME2.Caption, "Chipan Empire");
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/scenario_selection_space.png");
        // The 20 x 20 map at 5 pixels a cell, centred in the square at (446, 9); a player port at
        // (8, 8) navy inside a yellow outline, open space in the dark blue-grey.
        const kit::Bitmap& s = f.Surface();
        const int x0 = PreviewLeft + 100, y0 = SpacePreviewTop + 100;
        EXPECT_EQ(s.GetPixel(x0 + 2, y0 + 2), kit::Color(52, 55, 80));
        EXPECT_EQ(s.GetPixel(x0 + 7 * 5 + 2, y0 + 7 * 5 + 2), kit::colors::Navy);
        EXPECT_EQ(s.GetPixel(x0 + 7 * 5, y0 + 7 * 5), kit::colors::Yellow);
        EXPECT_EQ(s.GetPixel(x0 + 11 * 5 + 2, y0 + 11 * 5 + 2), kit::colors::Red);
        Driver::Click("F04_SIDE", "SBtNEXT");
    });
    OpenScenarioSelection();
    EXPECT_FALSE(F04_SIDE->Visible());
}

TEST_F(SpaceSelection, ACampaignRowNamesNoComputerSideAndStartsDirectly) {
    GameType = 3;
    Driver::OnModal("F04_SIDE", [] {
        TF04_SIDE& f = *F04_SIDE;
        EXPECT_EQ(f.LBtipIGRE.Caption, "CAMPAIGN:");
        EXPECT_EQ(ScenarioId, 21);
        EXPECT_EQ(CampaignState.CampaignId, 30);
        EXPECT_EQ(f.lbIME2.Caption, "");
        EXPECT_TRUE(f.SBtNEXT.Enabled);
        Driver::Click("F04_SIDE", "SBtNEXT");
    });
    OpenScenarioSelection();
    EXPECT_FALSE(F04_SIDE->Visible());
}

}  // namespace
