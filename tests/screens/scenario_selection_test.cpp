// The scenario selection screen over the shipped scenario list and over small forged lists:
// the list per game type, what choosing a row loads, BACK TO MENU, and what may start a game.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/file_error.h"
#include "platform/headless.h"
#include "platform/picture.h"
#include "screens/backdrop.h"
#include "screens/level_nation_text.h"
#include "screens/main_menu.h"
#include "screens/scenario_selection.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/map_grid.h"
#include "state/objectives.h"
#include "state/scenario_records.h"
#include "state/sprite_sheets.h"
#include "tests/support/data_tree.h"
#include "tests/support/naval_screens.h"
#include "tests/support/shots.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

namespace fs = std::filesystem;
using kit::Driver;

const std::string& DataTree = naval_screens::DataTree;

class ScenarioSelection : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT({"BAZE/SCEN/SCENARIO2.FLS", "BMP/MENI2/tirp.jpg"});
        screens_.Start(800, 602);
        GlobalConfig.HideMenuDuringGame = {1, 1, 1};
        FontScale = 1.0;
        screens_.LoadSprites();
        kit::App::CreateForm(F2_MENI);
        kit::App::CreateForm(F04_SIDE);
        kit::App::CreateForm(F130_tekst_CIN);
        kit::App::CreateForm(f_zavesa);
        kit::Headless::ClearRecords();
    }
    void TearDown() override {
        screens_.Stop();
        SpriteFolder.clear();
    }
    // Runs the screen as the menu opens it; check runs inside its modal loop, then BACK closes it.
    static void WhileShown(const std::function<void()>& check) {
        Driver::OnModal("F04_SIDE", [check] {
            check();
            Driver::Click("F04_SIDE", "SBtBACK");
        });
        OpenScenarioSelection();
    }
    static std::vector<ScenarioRecord> RecordsOfType(int type) {
        std::vector<ScenarioRecord> out;
        for (const ScenarioRecord& r : ReadScenarioFile())
            if (r.GameType == type) out.push_back(r);
        return out;
    }
    static std::vector<std::string> Messages() { return kit::Headless::RecordsOf("messagebox"); }

    StateScope state_;
    NavalScreens screens_;
};

TEST_F(ScenarioSelection, EachGameTypeListsItsOwnRecordsInFileOrder) {
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE("game type " + std::to_string(type));
        GameType = static_cast<std::uint8_t>(type);
        const std::vector<ScenarioRecord> expected = RecordsOfType(type);
        ASSERT_FALSE(expected.empty());
        LoadScenarioList();
        ASSERT_EQ(SelectionRowCount, static_cast<int>(expected.size()));
        EXPECT_EQ(F04_SIDE->dg1.RowCount, SelectionRowCount + 1);
        EXPECT_EQ(SelectionTitles[0].Str(), "Name");
        EXPECT_EQ(SelectionResults[0].Str(), "Res.");
        for (int r = 1; r <= SelectionRowCount; ++r) {
            const ScenarioRecord& e = expected[r - 1];
            EXPECT_EQ(SelectionColumns[2][r], e.RecordNumber) << r;
            EXPECT_EQ(SelectionColumns[11][r], e.ScenarioId) << r;
            EXPECT_EQ(SelectionColumns[7][r], e.PlayerNation) << r;
            EXPECT_EQ(SelectionTitles[r].Str(), e.Title.Str().substr(0, 19)) << r;
            EXPECT_EQ(SelectionColumns[5][r], type == 3 ? e.CampaignMembers[1] : 0) << r;
            EXPECT_EQ(SelectionColumns[6][r], type == 3 ? 0 : e.MapNumber) << r;
            EXPECT_EQ(SelectionColumns[12][r], type == 3 ? 0 : e.StartPoints) << r;
        }
    }
}

TEST_F(ScenarioSelection, TheMissionListShowsFortyTwoRowsWithRowOneLoadedAndStartEnabled) {
    GameType = 2;
    const std::vector<ScenarioRecord> missions = RecordsOfType(2);
    WhileShown([&] {
        TF04_SIDE& f = *F04_SIDE;
        ASSERT_EQ(SelectionRowCount, 42);
        EXPECT_EQ(f.dg1.Row, 1);
        EXPECT_EQ(f.CurrentRow, 1);
        EXPECT_TRUE(f.SBtNEXT.Enabled);
        EXPECT_TRUE(f.RowShown);
        EXPECT_EQ(f.LBselectgame.Caption, "SELECT MISSION:");
        // Row 1 is in the game state: the scenario, its record, map, nations and points.
        EXPECT_EQ(ScenarioId, missions[0].ScenarioId);
        EXPECT_EQ(CurrentMission.ScenarioId, missions[0].ScenarioId);
        EXPECT_EQ(MapNumber, missions[0].MapNumber);
        EXPECT_EQ(PlayerNation, missions[0].PlayerNation);
        EXPECT_EQ(EnemyNation, missions[0].EnemyNation);
        EXPECT_EQ(PlayerProductionPoints, missions[0].StartPoints);
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/scenario_selection_missions.png");
        // The preview: sea inside the map's rectangle, black around it.
        const kit::Bitmap& s = f.Surface();
        const int cell = PreviewCellSize(MapCols, MapRows);
        ASSERT_GT(cell, 0);
        const int x0 = PreviewLeft + (PreviewSize - MapCols * cell) / 2;
        const int y0 = PreviewTop + (PreviewSize - MapRows * cell) / 2;
        int sea = 0, land = 0;
        for (int i = 1; i <= MapCols; ++i)
            for (int j = 1; j <= MapRows; ++j) {
                const kit::Color c = s.GetPixel(x0 + (i - 1) * cell + cell / 2, y0 + (j - 1) * cell + cell / 2);
                sea += c == kit::colors::Blue;
                land += c == kit::colors::Green;
            }
        EXPECT_GT(sea, 0);
        EXPECT_GT(land, 0);
        if (x0 > PreviewLeft) {
            EXPECT_EQ(s.GetPixel(PreviewLeft + 1, PreviewTop + 150), kit::colors::Black);
        }
        // The panel: the player's flag at (57, 6) of the panel.
        const kit::Bitmap& flag = FlagImages.Cell(missions[0].PlayerNation - 1);
        EXPECT_EQ(s.GetPixel(InfoPanelLeft + 57 + 20, InfoPanelTop + 6 + 10), flag.GetPixel(20, 10));
    });
    EXPECT_FALSE(F04_SIDE->Visible());
}

// Both buttons stand on the chart with chart on either side of them: neither runs into the
// table's wooden edge or into the rule round the information panel.
TEST_F(ScenarioSelection, BothButtonsStandOnTheChartClearOfItsEdges) {
    GameType = 2;
    WhileShown([] {
        TF04_SIDE& f = *F04_SIDE;
        const kit::Bitmap& s = f.Surface();
        for (const kit::SpeedButton* b : {&f.SBtBACK, &f.SBtNEXT}) {
            const int mid = b->Top + b->Height / 2;
            for (const int x : {b->Left - 3, b->Left + b->Width + 2}) {
                const kit::Color c = s.GetPixel(x, mid);
                EXPECT_GT(c.b, c.r + 20) << b->Name << " at x " << x << ": the chart's blue, not wood or brass";
            }
        }
    });
}

TEST_F(ScenarioSelection, ACampaignRowLoadsTheCampaignAndDrawsNoPreview) {
    GameType = 3;
    const std::vector<ScenarioRecord> campaigns = RecordsOfType(3);
    ASSERT_FALSE(campaigns.empty());
    CampaignState.CarriedPoints = 40;
    WhileShown([&] {
        TF04_SIDE& f = *F04_SIDE;
        const ScenarioRecord& c = campaigns[0];
        EXPECT_EQ(ScenarioId, c.CampaignMembers[1]);
        EXPECT_EQ(PlayerNation, c.PlayerNation);
        EXPECT_EQ(CampaignState.CampaignId, c.ScenarioId);
        EXPECT_EQ(CampaignState.CampaignNumber, c.RecordNumber & 0xFF);
        EXPECT_EQ(CampaignState.MissionNumber, 1);
        EXPECT_EQ(CampaignState.CampaignName.Str(), c.Title.Str().substr(0, 15));
        EXPECT_TRUE(f.SBtNEXT.Enabled);
        EXPECT_FALSE(f.RowShown);
        EXPECT_EQ(f.LBselectgame.Caption, "SELECT CAMPAIGN:");
        EXPECT_EQ(f.LBselectgame.Font.color, kit::colors::Navy);
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/scenario_selection_campaigns.png");
        // Where the preview and the panel would be, the map room shows.
        const kit::Bitmap room = kit::LoadJpeg(kit::DataPath::Resolve("/BMP/MENI2/GOTOVnos.jpg"));
        for (const auto& [x, y] : {std::pair{PreviewLeft + 150, PreviewTop + 150}, {120, 400}})
            EXPECT_EQ(f.Surface().GetPixel(x, y), room.GetPixel(x, y)) << x << ", " << y;
    });
}

TEST_F(ScenarioSelection, ThePreviewCellSizeFollowsTheMapWidthAndAlwaysFitsTheSquare) {
    struct Case {
        int cols, rows, size;
    };
    // In order: the size of an unlisted width follows the one used before it.
    const Case cases[] = {{36, 36, 5}, {40, 30, 5},   {80, 60, 3}, {40, 30, 3}, {36, 36, 5}, {50, 40, 5},
                          {96, 96, 3}, {100, 100, 3}, {60, 90, 3}, {54, 60, 5}, {100, 80, 3}};
    for (const Case& c : cases) {
        const int s = PreviewCellSize(c.cols, c.rows);
        EXPECT_EQ(s, c.size) << c.cols << " x " << c.rows;
        EXPECT_LE(std::max(c.cols, c.rows) * s, PreviewSize) << c.cols << " x " << c.rows;
    }
}

TEST_F(ScenarioSelection, SelectingWhileTheListRefillsChangesNothing) {
    GameType = 2;
    WhileShown([] {
        TF04_SIDE& f = *F04_SIDE;
        f.Tag = 0;
        ScenarioId = 999;
        MapNumber = 998;
        const std::uint16_t mission = CurrentMission.ScenarioId;
        EXPECT_FALSE(SelectScenarioRow(2));
        f.dg1.Select(f.dg1.Col, 3);
        EXPECT_EQ(ScenarioId, 999);
        EXPECT_EQ(MapNumber, 998);
        EXPECT_EQ(CurrentMission.ScenarioId, mission);
        EXPECT_TRUE(f.SBtNEXT.Enabled);
        f.Tag = 1;
    });
}

TEST_F(ScenarioSelection, TheTimeIsTheTimeLimitForKindsTwoFourAndSixAndTheVictoryThresholdOtherwise) {
    struct Case {
        std::uint8_t kind, threshold, limit;
        int shown;
    };
    const Case cases[] = {{1, 16, 9, 16}, {2, 16, 9, 9}, {3, 12, 9, 12}, {4, 3, 14, 14}, {5, 20, 0, 20}, {6, 5, 7, 7}};
    for (const Case& c : cases) EXPECT_EQ(ObjectiveTurns(c.kind, c.threshold, c.limit), c.shown) << int(c.kind);
}

TEST_F(ScenarioSelection, BackClosesTheBackdropAndShowsTheMenuAgain) {
    GameType = 2;
    F2_MENI->Hide();
    BackdropShown = 1;
    WhileShown([] { EXPECT_FALSE(F2_MENI->Visible()); });
    EXPECT_EQ(BackdropShown, 0);
    EXPECT_TRUE(F2_MENI->Visible());
    EXPECT_FALSE(F04_SIDE->Visible());
    EXPECT_EQ(kit::Headless::RecordsOf("sound").size(), 1u);  // the click

    // An edition that keeps the menu during a game leaves it as it is.
    GlobalConfig.HideMenuDuringGame = {0, 0, 0};
    F2_MENI->Hide();
    WhileShown([] {});
    EXPECT_FALSE(F2_MENI->Visible());
}

TEST_F(ScenarioSelection, ACampaignStartShowsTheNationTextInsteadOfTheBriefing) {
    GameType = 3;
    Driver::OnModal("F04_SIDE", [] { Driver::Click("F04_SIDE", "SBtNEXT"); });
    OpenScenarioSelection();
    EXPECT_FALSE(F04_SIDE->Visible());
    ASSERT_TRUE(F130_tekst_CIN->Visible());
    EXPECT_EQ(F130_tekst_CIN->Tag, 1);
    EXPECT_TRUE(F130_tekst_CIN->Memo.Visible);
}

TEST_F(ScenarioSelection, MoreScenariosOfOneTypeThanTheListHoldsAreRefusedNamingTheFile) {
    TempDataRoot root;
    AppFolder = kit::DataPath::Root();
    for (const int count : {110, 111}) {
        SCOPED_TRACE(count);
        std::vector<std::uint8_t> file;
        for (int n = 1; n <= count; ++n) {
            ScenarioRecord r;
            r.RecordNumber = static_cast<std::uint16_t>(n);
            r.ScenarioId = static_cast<std::uint16_t>(10 + n);
            r.GameType = 1;
            const auto b = EncodeScenarioRecord(r);
            file.insert(file.end(), b.begin(), b.end());
        }
        root.WriteBytes("BAZE/SCEN/SCENARIO2.FLS", file);
        GameType = 1;
        if (count == SelectionRowLimit) {
            LoadScenarioList();
            EXPECT_EQ(SelectionRowCount, 110);
            EXPECT_EQ(SelectionColumns[11][110], 120);
            continue;
        }
        try {
            OpenScenarioSelection();
            ADD_FAILURE() << "the list was read past its table";
        } catch (const kit::FileError& e) {
            EXPECT_NE(std::string(e.what()).find("SCENARIO2.FLS"), std::string::npos) << e.what();
        }
        EXPECT_EQ(SelectionRowCount, 0);
        EXPECT_EQ(F04_SIDE->dg1.RowCount, 1);
        EXPECT_FALSE(F04_SIDE->Visible());
    }
}

// A small data tree: one mission on a shipped map, one on a map that is missing.
class ForgedSelection : public ScenarioSelection {
protected:
    void SetUp() override {
        ScenarioSelection::SetUp();
        if (IsSkipped()) return;
        root_ = std::make_unique<TempDataRoot>();
        for (const char* f : {"BMP/MENI2/tirp.jpg", "BMP/MENI2/GOTOVnos.jpg", "BMP/str64/0.BMP", "BMP/str64/jungle.BMP",
                              "BAZE/ZEM/F470_OST.TXT"}) {
            fs::create_directories((root_->Path() / f).parent_path());
            fs::copy_file(DataTree + "/" + f, root_->Path() / f);
        }
        AppFolder = kit::DataPath::Root();
        SpriteFolder.clear();
        std::vector<std::uint8_t> file;
        for (int n = 1; n <= 2; ++n) {
            ScenarioRecord r;
            r.RecordNumber = static_cast<std::uint16_t>(n);
            r.ScenarioId = static_cast<std::uint16_t>(40 + n);
            r.GameType = 2;
            r.Title = n == 1 ? "CHARTED WATERS" : "UNCHARTED WATERS";
            r.PlayerNation = 1;
            r.EnemyNation = 4;
            r.MapNumber = n == 1 ? 470 : 999;
            r.PlayerObjective.ObjectiveKind = 1;
            r.PlayerObjective.VictoryThreshold = 16;
            const auto b = EncodeScenarioRecord(r);
            file.insert(file.end(), b.begin(), b.end());
        }
        root_->WriteBytes("BAZE/SCEN/SCENARIO2.FLS", file);
        kit::Headless::ClearRecords();
    }
    void TearDown() override {
        root_.reset();
        ScenarioSelection::TearDown();
    }
    std::unique_ptr<TempDataRoot> root_;
};

TEST_F(ForgedSelection, AnEmptyListStartsNothingByButtonOrByAClickOnTheForm) {
    GameType = 3;  // no campaign in this list
    WhileShown([] {
        TF04_SIDE& f = *F04_SIDE;
        EXPECT_EQ(SelectionRowCount, 0);
        EXPECT_FALSE(f.SBtNEXT.Enabled);
        Driver::Click("F04_SIDE", "SBtNEXT");
        Driver::ClickAt(600, 450);
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(f.ModalResult, kit::mrNone);
        EXPECT_FALSE(F130_tekst_CIN->Visible());
        EXPECT_TRUE(kit::Headless::RecordsOf("sound").empty());
    });
}

TEST_F(ForgedSelection, ARowWhoseMapIsMissingCannotStartAndKeepsItsPlaceAfterTheMessage) {
    GameType = 2;
    WhileShown([this] {
        TF04_SIDE& f = *F04_SIDE;
        ASSERT_EQ(SelectionRowCount, 2);
        EXPECT_TRUE(f.SBtNEXT.Enabled);
        EXPECT_TRUE(Messages().empty()) << Messages()[0];
        Driver::ClickIn("F04_SIDE", "dg1", 100, f.dg1.CellRect(3, 2).top + 5);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find("F999_OST.TXT"), std::string::npos) << Messages()[0];
        // The message box closed over the screen: the player's row stays chosen.
        EXPECT_EQ(f.dg1.Row, 2);
        EXPECT_EQ(f.CurrentRow, 2);
        EXPECT_EQ(ScenarioId, 42);
        EXPECT_FALSE(f.SBtNEXT.Enabled);
        EXPECT_FALSE(f.RowShown);
        Driver::ClickAt(600, 450);
        EXPECT_TRUE(f.Visible());
        EXPECT_EQ(f.ModalResult, kit::mrNone);
        // Back on the first row the game may start again.
        Driver::ClickIn("F04_SIDE", "dg1", 100, f.dg1.CellRect(3, 1).top + 5);
        EXPECT_TRUE(f.SBtNEXT.Enabled);
        EXPECT_EQ(ObjectiveBlocks[1].VictoryThreshold, 16);
    });
}

}  // namespace
