// The space program from its real start-up to turn 1 of a new mission, driven headless over a
// copy of its built data tree: the splash and the menu; NEW MISSION through the level chart
// (ADMIRAL), the selection, the briefing and the game screen with its turn report; a game saved
// from the turn report into the program's SAVE folder and loaded from the menu's LOAD GAME, its
// map as it was saved.
//
// The mission is the list's first, "Star Front": the United Planets of America against the
// Fourth Reich, conquer every enemy major station; 1300 points; turn thresholds 10, 12 and 15,
// which ADMIRAL makes 9, 10 and 13 (the first one less, the other two two less); eleven fixed
// placements of the player's units at heading 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/messages.h"
#include "battle/view/game_screen.h"
#include "screens/briefing.h"
#include "screens/main_menu.h"
#include "screens/message_form.h"
#include "state/map_grid.h"
#include "state/sprite_sheets.h"
#include "tests/support/space_program.h"
#include "tests/support/state_scope.h"

namespace {

using kit::Driver;
namespace fs = std::filesystem;

constexpr std::uint16_t StarFront = 30;

struct Placement {
    UnitTypeId type;
    int x, y;
};
// The record's fixed placements: (type, column, row).
const Placement StarFrontPlacements[] = {{32, 1, 1},  {43, 2, 2},  {63, 4, 3},  {43, 2, 4},  {32, 1, 5}, {27, 1, 15},
                                         {27, 2, 16}, {27, 3, 17}, {20, 20, 8}, {20, 22, 6}, {20, 24, 4}};

std::string Caption(const char* form, const char* label) { return Driver::Get<kit::Label>(form, label).Caption; }

// What a unit is on the map: enough to tell a unit put back in its place from any other.
struct UnitOnMap {
    UnitId id;
    UnitTypeId type;
    int x, y;
    std::string name;
    int energy, armour;
    bool operator==(const UnitOnMap&) const = default;
};

std::vector<UnitOnMap> UnitsOnMap() {
    std::vector<UnitOnMap> all;
    for (const int base : {PlayerIdBase, EnemyIdBase})
        for (int s = 1; s <= SideSlots; ++s) {
            const auto id = static_cast<UnitId>(base + s);
            const UnitObject& u = UnitObjects[id];
            if (u.InUse && u.X != 0) all.push_back({id, u.TypeId, u.X, u.Y, u.Name.Str(), u.FifthValue, u.Armour});
        }
    return all;
}

class SpaceStart : public ::testing::Test {
protected:
    void SetUp() override {
        if (!space_program::TreeBuilt()) GTEST_SKIP() << "the space data tree is not built";
        program_.Start();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(program_.Ready());
    }

    // NEW MISSION through the level chart with ADMIRAL chosen, the selection's first row and the
    // briefing, to the game screen's turn report; reportAnswer answers the report.
    void StartStarFront(const std::function<void()>& reportAnswer) {
        bool chart = false, chosen = false, briefed = false, reported = false;
        Driver::OnModal("F130_TEKST", [&] {
            const TF130_TEKST& f = *F130_TEKST;
            chart = f.Tag == 0 && f.LbTEZINA.Visible && f.SBtADM.Visible;
            EXPECT_EQ(f.LbTEZINA.Caption, "SELECT DIFFICULTY LEVEL");
            EXPECT_EQ(Difficulty, 2);  // CAPTAIN until a level is chosen
            Driver::Click("F130_TEKST", "SBtADM");
            EXPECT_EQ(Difficulty, 3);
            EXPECT_EQ(f.SBtADM.Font.color, kit::colors::Yellow);
            EXPECT_EQ(f.SBtADM.Font.size, 14);
            EXPECT_EQ(f.SBtCAP.Font.color, kit::colors::Red);
            EXPECT_EQ(f.SBtCAP.Font.size, 10);
            Driver::Click("F130_TEKST", "Button1");
        });
        Driver::OnModal("F04_SIDE", [&] {
            EXPECT_EQ(Caption("F04_SIDE", "LBtipIGRE"), "MISSION:");
            EXPECT_EQ(Caption("F04_SIDE", "lbIME1"), "United Planets of America");
            EXPECT_EQ(Caption("F04_SIDE", "lbIME2"), "Fourth Reich");
            EXPECT_EQ(Caption("F04_SIDE", "lbCILJ1"), "Conquer all enemy major stations");
            EXPECT_EQ(Caption("F04_SIDE", "lbPARE"), "1300 PP");
            chosen = space_program::StartScenarioRow(StarFront);
        });
        Driver::OnModal("F08_UVOD", [&] {
            briefed = true;
            EXPECT_EQ(Caption("F08_UVOD", "LbIMEsc"), "Star Front");
            EXPECT_EQ(Caption("F08_UVOD", "lbCILJ1"), "Conquer all enemy major stations");
            EXPECT_EQ(Caption("F08_UVOD", "lbPP"), "1300 PP");
            EXPECT_EQ(Caption("F08_UVOD", "lbLEV"), "ADMIRAL");
            EXPECT_EQ(Caption("F08_UVOD", "lbT1"), "9 TURNS");
            EXPECT_EQ(Caption("F08_UVOD", "lbT2"), "10 TURNS");
            EXPECT_EQ(Caption("F08_UVOD", "lbT3"), "13 TURNS");
            EXPECT_EQ(Caption("F08_UVOD", "LBvreme"), "1. TURN");
            Driver::Click("F08_UVOD", "SBTok");
        });
        Driver::OnModal("F70_PORUKA", [&] {
            // The turn report of the space program is the message form, over the game screen.
            reported = MessageCode == MsgTurnReport && Form1->Visible() && TurnNumber == 1;
            reportAnswer();
        });
        Driver::Click("F2_MENI", "BTsSCEN");
        EXPECT_TRUE(chart);
        ASSERT_TRUE(chosen) << "no row for scenario " << StarFront;
        EXPECT_TRUE(briefed);
        EXPECT_TRUE(reported);
    }

    StateScope state_;
    SpaceProgram program_;
};

TEST_F(SpaceStart, TheSplashLoadsTheSheetsAndGivesWayToTheMenu) {
    EXPECT_EQ(SpritesLoaded, 1);
    EXPECT_GT(PlayerUnitImages.Count(), 0);
    EXPECT_FALSE(F0_KARA->Visible());
    EXPECT_TRUE(F2_MENI->Visible());
    EXPECT_EQ(kit::App::ActiveForm(), F2_MENI);
    EXPECT_EQ(F2_MENI->BTsSCEN.Caption, "NEW MISSION");
    EXPECT_EQ(F2_MENI->SBtLOAD.Caption, "LOAD GAME");
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) ADD_FAILURE() << m;
    Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_menu.png");
}

TEST_F(SpaceStart, NewMissionRunsThroughTheLevelChartAndTheBriefingToTurnOne) {
    StartStarFront([] { Driver::Press(kit::keys::Return); });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Form1->Visible());
    EXPECT_FALSE(F70_PORUKA->Visible());
    EXPECT_EQ(TurnNumber, 1);
    EXPECT_EQ(ScenarioId, StarFront);
    EXPECT_EQ(Difficulty, 3);
    EXPECT_EQ(PlayerProductionPoints, 1300);
    EXPECT_EQ(ObjectiveBlocks[1].MajorThreshold, 9);
    // Every fixed placement holds a unit of its type, at heading 0.
    for (const Placement& p : StarFrontPlacements) {
        const std::uint16_t cell = MapCells[p.x][p.y];
        ASSERT_TRUE(cell > PlayerIdBase && cell <= PlayerIdBase + SideSlots)
            << "(" << p.x << ", " << p.y << ") holds " << cell;
        EXPECT_EQ(UnitObjects[cell].TypeId, p.type) << "(" << p.x << ", " << p.y << ")";
        EXPECT_EQ(UnitObjects[cell].Heading, 0) << "(" << p.x << ", " << p.y << ")";
    }
    for (const UnitOnMap& u : UnitsOnMap()) EXPECT_EQ(MapCells[u.x][u.y], u.id) << u.name;
    EXPECT_EQ(Driver::PendingAnswers(), "");
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) ADD_FAILURE() << m;
    Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_flow_turn1.png");
}

TEST_F(SpaceStart, AGameSavedFromTheTurnReportIsLoadedFromTheMenuWithItsMap) {
    std::string proposed;
    StartStarFront([&] {
        Driver::OnModal("SaveDialog", [&] {
            proposed = Driver::Get<kit::Edit>("SaveDialog", "edName").Text;
            Driver::Click("SaveDialog", "btOK");
        });
        Driver::Click("F70_PORUKA", "BTsave");
        Driver::Press(kit::keys::Return);
    });
    if (HasFatalFailure()) return;
    ASSERT_EQ(TurnNumber, 1);
    EXPECT_FALSE(proposed.empty());
    const std::vector<UnitOnMap> saved = UnitsOnMap();
    const std::int32_t points = PlayerProductionPoints;
    const std::uint16_t score = MissionScore;
    ASSERT_FALSE(saved.empty());

    // The saved game is in the program's own SAVE folder, not among its data files.
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(program_.Root()))
        if (e.path().extension() == ".sav") ADD_FAILURE() << "saved into the data folder: " << e.path();
    if (fs::is_directory(program_.Root() / "SAVE"))
        for (const auto& e : fs::directory_iterator(program_.Root() / "SAVE")) files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".sav");

    // The game is left; the saved one is loaded from the menu and resumed through its briefing.
    Form1->Close();
    ClearGameState();
    ClearMissionState();
    F2_MENI->Show();
    Driver::OnModal("OpenDialog", [&] {
        Driver::Get<kit::Edit>("OpenDialog", "edName").Text = files[0].filename().string();
        Driver::Click("OpenDialog", "btOK");
    });
    Driver::OnModal("F08_UVOD", [] {
        EXPECT_EQ(ResumeLoadedGame, 1);
        EXPECT_EQ(Caption("F08_UVOD", "LbIMEsc"), "Star Front");
        EXPECT_EQ(Caption("F08_UVOD", "lbLEV"), "ADMIRAL");
        Driver::Click("F08_UVOD", "SBTok");
    });
    // The game resumes at the start of the turn it was saved in, with that turn's report.
    bool reported = false;
    Driver::OnModal("F70_PORUKA", [&] {
        reported = MessageCode == MsgTurnReport && TurnNumber == 1;
        Driver::Press(kit::keys::Return);
    });
    Driver::Click("F2_MENI", "SBtLOAD");
    EXPECT_TRUE(reported);
    EXPECT_TRUE(Form1->Visible());
    EXPECT_EQ(ScenarioId, StarFront);
    EXPECT_EQ(TurnNumber, 1);
    EXPECT_EQ(Difficulty, 3);
    EXPECT_EQ(PlayerProductionPoints, points);
    EXPECT_EQ(MissionScore, score);
    EXPECT_EQ(UnitsOnMap(), saved);
    for (const UnitOnMap& u : UnitsOnMap()) EXPECT_EQ(MapCells[u.x][u.y], u.id) << u.name;
    EXPECT_EQ(Driver::PendingAnswers(), "");
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) ADD_FAILURE() << m;
}

}  // namespace
