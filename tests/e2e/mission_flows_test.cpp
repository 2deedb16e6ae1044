// Whole missions of the naval program from its real start-up: NEW MISSION, the selection, the
// briefing and the game screen; the objective met by attacks and a unit's order, the end screen,
// the name typed and the entry at its place in the mission table, and the menu with the game
// gone; an escort lost when the computer's fire sinks its last transport; and the buy screen during a
// mission, with a ship and an aircraft bought and the aircraft placed through the aircraft panel.
//
// The expected scores, places and ranks are worked out from the scenario list's data and the
// unit table: a computer unit destroyed earns price / 10 points of score and price x 14 / 100
// production points (halves to the even neighbour); a won mission of a turn-graded objective
// earns 500 for a major victory and 25 points for every turn left before its major threshold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/view/aircraft_panel.h"
#include "screens/briefing.h"
#include "screens/buy_screen.h"
#include "screens/message_form.h"
#include "screens/mission_end.h"
#include "screens/score_tables.h"
#include "state/campaign_state.h"
#include "state/deployment.h"
#include "state/losses.h"
#include "state/map_objects.h"
#include "state/score_tables.h"
#include "tests/support/naval_program.h"
#include "tests/support/score_rules.h"
#include "tests/support/state_scope.h"

namespace {

using kit::Driver;
using naval_program::ClickUnit;
using naval_program::ComputerUnitsOfType;
using naval_program::PlayerUnitsOnMap;
using naval_program::SpentUnit;

// "HEAVY DUTY": Great Britain against Germany, sink one Heavy Battleship (type 66, price 120);
// major victory up to turn 8; 300 starting points.
constexpr std::uint16_t HeavyDuty = 115;
constexpr UnitTypeId HeavyBattleship = 66;
// "PRINCE OF WALES": Japan against Great Britain, sink one Heavy Battleship; 280 points.
constexpr std::uint16_t PrinceOfWales = 83;
// "LEYTE TRANSPORT": the United States against Japan, escort Transporters (type 3) to a port;
// at least 3 delivered for a minor victory.
constexpr std::uint16_t LeyteTransport = 32;
constexpr UnitTypeId Transporter = 3;

std::vector<UnitId> PlayerUnitsOfType(UnitTypeId type) {
    std::vector<UnitId> ids;
    for (const UnitId id : PlayerUnitsOnMap())
        if (UnitObjects[id].TypeId == type) ids.push_back(id);
    return ids;
}

using score_rules::HalfEven;
using score_rules::MaximumScoreOfMission;

// A mission's rank: 29 - k for the first k of 1..12 whose threshold max x k / 13 the score stays
// below, else 16.
int RankOfMission(long score, long max) {
    for (int k = 1; k <= 12; ++k)
        if (score < HalfEven(max * k, 13)) return 29 - k;
    return 16;
}

// The mission ranks' titles (16..28) of the Royal Navy.
const char* const BritishTitles[] = {"Lieutenant (Junior)",
                                     "Sub-Lieutenant",
                                     "Cadet",
                                     "Chief Warrant Officer",
                                     "1.st Warrant Officer",
                                     "2.nd Warrant Officer",
                                     "3.rd Warrant Officer",
                                     "Chief Petty Officer",
                                     "Petty Officer",
                                     "Junior Petty Officer",
                                     "Seaman",
                                     "Ordinary Seaman",
                                     "Junior Seaman"};

class MissionFlows : public ::testing::Test {
protected:
    void SetUp() override {
        if (!naval_program::TreeBuilt()) GTEST_SKIP() << "the naval data tree is not built";
        program_.Start();
        ASSERT_TRUE(program_.Ready());
    }

    // NEW MISSION up to turn 1 of the scenario, through the selection and the briefing.
    void StartMission(std::uint16_t id, const std::string& title) {
        bool chosen = false;
        Driver::OnModal("F04_SIDE", [&] { chosen = naval_program::StartScenarioRow(id); });
        Driver::OnModal("F08_UVOD", [&] {
            EXPECT_EQ(Driver::Get<kit::Label>("F08_UVOD", "LbIMEsc").Caption, title);
            EXPECT_EQ(Driver::Get<kit::Label>("F08_UVOD", "lbLEV").Caption, "CAPTAIN");
            Driver::Click("F08_UVOD", "SBTok");
        });
        Driver::Click("F2_MENI", "BTsSCEN");
        ASSERT_TRUE(chosen) << "no row for scenario " << id;
        ASSERT_TRUE(Form1->Visible());
        ASSERT_EQ(TurnNumber, 1);
        ASSERT_EQ(ScenarioId, id);
        ASSERT_EQ(Driver::PendingAnswers(), "");
    }

    // The game gone and the menu back: what a new game must start from.
    static void ExpectMenuWithTheGameCleared() {
        EXPECT_TRUE(F2_MENI->Visible());
        EXPECT_EQ(kit::App::ActiveForm(), F2_MENI);
        EXPECT_FALSE(Form1->Visible());
        EXPECT_FALSE(F85_KRAJ->Visible());
        EXPECT_EQ(TurnNumber, 0);
        EXPECT_EQ(MissionScore, 0);
        EXPECT_EQ(MissionResult, 0);
        EXPECT_EQ(PlayerUnitCount, 0);
        EXPECT_EQ(EnemyUnitCount, 0);
        EXPECT_EQ(LossList.LossCount, 0);
        EXPECT_EQ(UnitObjects[PlayerIdBase + 1].InUse, 0);
        EXPECT_EQ(CampaignState.CampaignId, 0);
        EXPECT_EQ(Driver::PendingAnswers(), "");
    }

    static std::string Caption(const char* label) { return Driver::Get<kit::Label>("F85_KRAJ", label).Caption; }

    StateScope state_;
    NavalProgram program_;
};

TEST_F(MissionFlows, AMissionWonBySinkingItsTargetPutsTheNameAtItsPlaceInTheMissionTable) {
    // The mission table before: 900, 700, an older 687 and 300.
    ASSERT_EQ(ReadScoreTable(2), "");
    const struct {
        const char* name;
        std::uint16_t score;
    } before[] = {{"First", 900}, {"Second", 700}, {"Equal", 687}, {"Fourth", 300}};
    for (int i = 0; i < 4; ++i) {
        ScoreEntries[i + 1] = ScoreEntry{};
        ScoreEntries[i + 1].PlayerName = before[i].name;
        ScoreEntries[i + 1].Nation = 1;
        ScoreEntries[i + 1].EntryGameType = 2;
        ScoreEntries[i + 1].EntryScore = before[i].score;
        ScoreEntries[i + 1].Rank = 20;
    }
    WriteScoreTable(2);

    StartMission(HeavyDuty, "HEAVY DUTY");
    if (HasFatalFailure()) return;
    const std::int32_t startPoints = PlayerProductionPoints;
    EXPECT_EQ(startPoints, 300);
    const std::vector<UnitId> targets = ComputerUnitsOfType(HeavyBattleship);
    ASSERT_FALSE(targets.empty());
    ASSERT_TRUE(naval_program::SinkByPlayerFire(targets[0]));
    EXPECT_EQ(MissionOver, 0);                            // the check runs after the next order
    EXPECT_EQ(PlayerProductionPoints, startPoints + 17);  // 120 x 14 / 100 = 16.8
    EXPECT_EQ(MissionScore, 12);

    // A unit that fired its last point stands: the order's victory check ends the mission.
    const UnitId stander = SpentUnit();
    ASSERT_NE(stander, 0u);
    ClickUnit(stander);
    ASSERT_EQ(SelectedUnit, stander);
    long maximum = 0;
    bool victoryText = false, tableShown = false;
    std::string resultStillShown;  // the result's labels shown again once the name is in
    Driver::OnModal("F70_PORUKA", [&] {
        victoryText = MessageCode == 3;
        Driver::Press(kit::keys::Return);
    });
    Driver::OnModal("F85_KRAJ", [&] {
        EXPECT_FALSE(Form1->Visible());
        EXPECT_EQ(Caption("lbTEXT"), "MAJOR VICTORY");
        // 12 for the battleship, 500 for a major victory and 25 for each of turns 2..8.
        EXPECT_EQ(Caption("lbmisSCORE"), "SCORE: 687");
        maximum = MaximumScoreOfMission();
        const int rank = RankOfMission(687, maximum);
        EXPECT_EQ(Caption("lbRANK"), std::string("RANK: ") + BritishTitles[rank - 16]) << "maximum " << maximum;
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/flow_mission_end_victory.png");
        Driver::Click("F85_KRAJ", "SBtOK");
        ASSERT_TRUE(Driver::Find("F85_KRAJ", "edIME").Visible);
        Driver::Type("Cunningham");
        Driver::OnModal("F88_SKOR", [&] {
            tableShown = ScoreTableNumber == 2;
            Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/flow_mission_table.png");
            Driver::Click("F88_SKOR", "btOK");
        });
        Driver::Press(kit::keys::Return);
        for (const char* label : {"lbTEXT", "lbRANK", "lbmisSCORE", "LBcamSCORE"})
            if (Driver::Find("F85_KRAJ", label).Visible) resultStillShown += std::string(" ") + label;
        Driver::Click("F85_KRAJ", "SBttOK2");
    });
    Driver::Click("Form1", "sbtStand");
    EXPECT_TRUE(victoryText);
    EXPECT_TRUE(tableShown);
    ExpectMenuWithTheGameCleared();

    // The equal score entered earlier keeps its place; the new one comes after it.
    ASSERT_EQ(ReadScoreTable(2), "");
    const std::vector<std::pair<std::string, int>> expected = {{"First", 900},      {"Second", 700}, {"Equal", 687},
                                                               {"Cunningham", 687}, {"Fourth", 300}, {"", 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ScoreEntries[static_cast<int>(i + 1)].PlayerName.Str(), expected[i].first) << "place " << i + 1;
        EXPECT_EQ(ScoreEntries[static_cast<int>(i + 1)].EntryScore, expected[i].second) << "place " << i + 1;
    }
    const ScoreEntry& e = ScoreEntries[4];
    EXPECT_EQ(e.Nation, 3);
    EXPECT_EQ(e.EntryGameType, 2);
    EXPECT_EQ(e.EntryScenarioId, HeavyDuty);
    EXPECT_EQ(e.EntryTitle.Str(), "HEAVY DUTY");
    EXPECT_EQ(e.MajorVictories, 1);
    EXPECT_EQ(e.Victories, 0);
    EXPECT_EQ(e.MinorVictories, 0);
    EXPECT_EQ(e.Rank, RankOfMission(687, maximum));
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) ADD_FAILURE() << m;
    // Once the name is entered the end screen keeps the result, the rank and the score hidden,
    // also when it comes back to the top as the table closes.
    EXPECT_EQ(resultStillShown, "") << "the end screen shows them again after the name is entered";
}

TEST_F(MissionFlows, AnEscortLostWithItsLastTransportEndsWithNoNameAndAnUnchangedTable) {
    StartMission(LeyteTransport, "LEYTE TRANSPORT");
    if (HasFatalFailure()) return;
    // The computer's fire sinks every Transporter of the convoy.
    const std::vector<UnitId> convoy = PlayerUnitsOfType(Transporter);
    ASSERT_FALSE(convoy.empty());
    for (const UnitId id : convoy) ASSERT_TRUE(naval_program::SinkByComputerFire(id)) << "unit " << id;
    ASSERT_EQ(MissionOver, 0);
    // A warship fires its points at a ship it cannot sink with them, and stands: the order's
    // check finds no escorted ship left and none delivered.
    UnitId stander = 0;
    for (const UnitId id : PlayerUnitsOnMap())
        if (UnitObjects[id].FirePoints > 0 && !IsAircraftType(UnitObjects[id].TypeId)) {
            stander = id;
            break;
        }
    ASSERT_NE(stander, 0u);
    UnitId target = 0;
    for (int s = 1; s <= SideSlots && target == 0; ++s) {
        const UnitObject& e = UnitObjects[EnemyIdBase + s];
        if (e.InUse && e.Armour > UnitObjects[stander].FirePoints) target = static_cast<UnitId>(EnemyIdBase + s);
    }
    ASSERT_NE(target, 0u);
    while (UnitObjects[stander].FirePoints > 0) ResolveAttack(stander, target);
    ASSERT_TRUE(UnitObjects[target].InUse);
    ASSERT_EQ(MissionScore, 0);
    ClickUnit(stander);
    ASSERT_EQ(SelectedUnit, stander);
    bool entryOffered = true;
    Driver::OnModal("F85_KRAJ", [&] {
        EXPECT_EQ(Caption("lbTEXT"), "DEFEAT");
        // A lost mission earns no bonus: the score is 0, below the first of the rank thresholds.
        EXPECT_EQ(Caption("lbmisSCORE"), "SCORE: 0");
        EXPECT_EQ(Caption("lbRANK"), "RANK: Recruit");
        EXPECT_EQ(Driver::Get<kit::Label>("F85_KRAJ", "lbRANK").Font.color, kit::colors::Red);
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/mission_end_defeat.png");
        Driver::Click("F85_KRAJ", "SBtOK");
        entryOffered = Driver::Find("F85_KRAJ", "edIME").Visible;
    });
    Driver::Click("Form1", "sbtStand");
    EXPECT_EQ(MissionResult, 0);
    EXPECT_FALSE(entryOffered);
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) ADD_FAILURE() << m;
    ExpectMenuWithTheGameCleared();
    ASSERT_EQ(ReadScoreTable(2), "");
    for (int place = 1; place <= ScoreEntryCount; ++place) EXPECT_EQ(ScoreEntries[place].EntryGameType, 0);
}

TEST_F(MissionFlows, TwoUnitsBoughtDuringAMissionStandOnTheMapTheAircraftWherePlaced) {
    StartMission(PrinceOfWales, "PRINCE OF WALES");
    if (HasFatalFailure()) return;
    if (Form1->pnlPoruka.Visible) Driver::Click("Form1", "pnlPoruka");
    const std::vector<UnitId> before = PlayerUnitsOnMap();
    constexpr UnitTypeId Destroyer = 43, Fighter = 80;  // prices 50 and 75
    Driver::OnModal("F6_KUPI", [] {
        TF6_KUPI& f = *F6_KUPI;
        EXPECT_EQ(f.LbLOVA.Caption, "280");
        f.DG1.Select(1, BuyRowOfType(Destroyer));
        Driver::Click("F6_KUPI", "sbt_kupi");
        EXPECT_EQ(f.LbLOVA.Caption, "230");
        f.DG1.Select(1, BuyRowOfType(Fighter));
        Driver::Click("F6_KUPI", "sbt_kupi");
        EXPECT_EQ(f.LbLOVA.Caption, "155");
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/flow_buy_screen.png");
        Driver::Click("F6_KUPI", "BTfinish");
    });
    Driver::Click("Form1", "sbtKupi");
    EXPECT_FALSE(F6_KUPI->Visible());
    EXPECT_EQ(PlayerProductionPoints, 155);

    // The destroyer sails from the home zone at once; the fighter waits off the map.
    UnitId destroyer = 0, fighter = 0;
    for (int s = 1; s <= SideSlots; ++s) {
        const auto id = static_cast<UnitId>(PlayerIdBase + s);
        if (!UnitObjects[id].InUse || std::find(before.begin(), before.end(), id) != before.end()) continue;
        if (UnitObjects[id].TypeId == Destroyer) destroyer = id;
        if (UnitObjects[id].TypeId == Fighter) fighter = id;
    }
    ASSERT_NE(destroyer, 0u);
    ASSERT_NE(fighter, 0u);
    const UnitObject& d = UnitObjects[destroyer];
    ASSERT_NE(d.X, 0);
    EXPECT_EQ(MapCells[d.X][d.Y], destroyer);
    EXPECT_EQ(UnitObjects[fighter].X, 0);
    EXPECT_EQ(AircraftDeployMode, 1);
    EXPECT_TRUE(Form1->PBAVION.Visible);
    EXPECT_FALSE(Form1->sbtKupi.Enabled);

    // The prompt once the game screen is active again, then the fighter's row and a cell by an
    // own port.
    int prompt = 0;
    Driver::OnModal("F70_PORUKA", [&] {
        prompt = MessageCode;
        Driver::Press(kit::keys::Return);
    });
    Driver::Run(50);
    EXPECT_EQ(prompt, 52);
    Driver::ClickIn("Form1", "PBAVION", 20, 10);
    ASSERT_EQ(DeployAircraftId, fighter);
    int cx = 0, cy = 0;
    for (int p = 1; p <= PortCount() && cx == 0; ++p) {
        if (PortList[p].Owner != 1) continue;
        for (int x = PortList[p].X - 3; x <= PortList[p].X + 3 && cx == 0; ++x)
            for (int y = PortList[p].Y - 3; y <= PortList[p].Y + 3 && cx == 0; ++y)
                if (x >= 1 && x <= MapCols && y >= 1 && y <= MapRows && CanPlaceAircraft(x, y, 1)) {
                    cx = x;
                    cy = y;
                }
    }
    ASSERT_NE(cx, 0) << "no free land by an own port";
    ScrollX = std::clamp(cx - ViewCols / 2, 0, std::max(0, MapCols - ViewCols));
    ScrollY = std::clamp(cy - ViewRows / 2, 0, std::max(0, MapRows - ViewRows));
    RedrawTacticalMap();
    int done = 0;
    bool ordersBack = false;  // before the completion message
    Driver::OnModal("F70_PORUKA", [&] {
        done = MessageCode;
        ordersBack = Form1->sbtKupi.Enabled && Form1->btHQ.Enabled && Form1->sbtStand.Enabled;
        Driver::Press(kit::keys::Return);
    });
    Driver::ClickIn("Form1", "EKR", naval_program::PixelOfColumn(cx), naval_program::PixelOfRow(cy));
    EXPECT_EQ(done, 51);
    EXPECT_TRUE(ordersBack);
    EXPECT_EQ(UnitObjects[fighter].X, cx);
    EXPECT_EQ(UnitObjects[fighter].Y, cy);
    EXPECT_EQ(MapCells[cx][cy], fighter);
    EXPECT_EQ(AircraftDeployMode, 0);
    EXPECT_FALSE(Form1->PBAVION.Visible);
    EXPECT_TRUE(Form1->sbtKupi.Enabled);
    // The counts taken again over the slots: the highest slot in use, and the aircraft in use.
    int highest = 0, aircraft = 0;
    for (int s = 1; s <= SideSlots; ++s) {
        const UnitObject& u = UnitObjects[PlayerIdBase + s];
        if (!u.InUse) continue;
        highest = s;
        if (IsAircraftType(u.TypeId)) ++aircraft;
    }
    EXPECT_EQ(PlayerUnitCount, highest);
    EXPECT_EQ(PlayerAircraftCount, aircraft);
    EXPECT_GE(highest, fighter - PlayerIdBase);
    EXPECT_GE(highest, destroyer - PlayerIdBase);
    Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/flow_bought_units_placed.png");
    EXPECT_EQ(Driver::PendingAnswers(), "");
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) ADD_FAILURE() << m;
}

}  // namespace
