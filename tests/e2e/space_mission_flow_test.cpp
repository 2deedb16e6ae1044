// A whole mission of the space program from its real start-up, through the driver: the level
// chart (ADMIRAL), the selection and the briefing; the headquarters from the game screen's HQ;
// the buy screen with the unit card of the class chosen and an auxiliary bought; a technology
// bought in the technology centre; the turn ended, and the next turn's start refuelling a unit
// beside the auxiliary; the objective met by the player's fire and a unit's STAND; the end
// screen, the name typed, the score table and its SUBMIT to a stand-in mail program.
//
// The mission is "Hunt on Battleship": the United Planets of America against the Fourth Reich,
// destroy one Galactic BattleShip (type 68, price 1350) by turn 9 for a major victory; 1300
// points. The expected figures are worked out from the scenario record and the space unit table:
// a Light Auxiliary (type 90) costs 700 and has 99 energy, fire 0 and shield 5; the destroyers'
// level-1 shield technology (class 4) costs 500 and adds a shield point to the Destroyers (type
// 43, shield 6, energy 30); a computer unit destroyed earns price / 100 (halves up) of score; a
// won mission of a turn-graded objective earns 500 for a major victory, 25 for every turn left
// before its major threshold and 50 at ADMIRAL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/combat.h"
#include "battle/messages.h"
#include "battle/sensors.h"
#include "battle/turn_state.h"
#include "battle/view/game_screen.h"
#include "battle/view/tactical_view.h"
#include "platform/launcher.h"
#include "screens/buy_screen.h"
#include "screens/headquarters.h"
#include "screens/message_form.h"
#include "screens/mission_end.h"
#include "screens/score_mail.h"
#include "screens/score_tables.h"
#include "screens/technology.h"
#include "screens/technology_catalogue.h"
#include "space/unit_card.h"
#include "state/global_config.h"
#include "state/losses.h"
#include "state/score_tables.h"
#include "state/ship_geometry.h"
#include "state/unit_types.h"
#include "tests/support/score_rules.h"
#include "tests/support/space_program.h"
#include "tests/support/state_scope.h"

namespace {

using kit::Driver;
namespace fs = std::filesystem;

constexpr std::uint16_t HuntOnBattleship = 192;
constexpr UnitTypeId GalacticBattleShip = 68, LightAuxiliary = 90, Destroyer = 43;
constexpr int AuxiliaryPrice = 700, DestroyerShieldPrice = 500;
constexpr int StartPoints = 1300;

std::string Caption(const char* form, const char* label) { return Driver::Get<kit::Label>(form, label).Caption; }

// A mission's rank: 29 - k for the first k of 1..12 whose threshold max x k / 13 the score stays
// below, else 16.
int RankOfMission(long score, long max) {
    for (int k = 1; k <= 12; ++k)
        if (score < score_rules::HalfEven(max * k, 13)) return 29 - k;
    return 16;
}

// The space rank titles, 16..28, as the rank file gives them.
const char* const SpaceTitles[] = {"Junior Lieutenant",
                                   "Sub-Lieutenant",
                                   "Ensign",
                                   "Flight Officer",
                                   "Chief Warrant Officer",
                                   "Warrant Officer",
                                   "Master Chief",
                                   "Chief Petty Officer",
                                   "Petty Officer",
                                   "Leading Spacer",
                                   "Able Spacer",
                                   "Spacer",
                                   "Cadet"};

// Score of a computer unit destroyed: price / 100, an exact half up.
int ScoreOfLoss(UnitTypeId type) { return (UnitTypes[type].Price + 50) / 100; }

// The player's answer to a fire-mode wait: while the selected unit waits for a target, a right
// click on the first target left on the map, again until the wait ends (its points spent or no
// target left). Queued for the loop's next wait.
void FireWhenAsked() {
    Driver::Queue([] {
        if (OrderMode != 2) return;
        bool fired = false;
        for (int i = 1; i <= TargetList.Count && !fired; ++i)
            // The ship's own cell or its second cell's, whichever the unit can reach.
            for (const UnitId part :
                 {TargetList.Entries[i], static_cast<UnitId>(TargetList.Entries[i] + CompanionOffset)}) {
                if (!UnitObjects.InRange(part)) continue;
                const UnitObject& t = UnitObjects[part];
                if (t.X == 0 || MapCells[t.X][t.Y] != part || !CanFireAt(SelectedUnit, part)) continue;
                if (t.X <= ScrollX || t.X > ScrollX + ViewCols || t.Y <= ScrollY || t.Y > ScrollY + ViewRows)
                    CentreViewOnUnit(part);
                Driver::ClickIn("Form1", "EKR", (t.X - ScrollX - 1) * TileSize + TileSize / 2,
                                (t.Y - ScrollY - 1) * TileSize + TileSize / 2, kit::MouseButton::Right);
                fired = true;
                break;
            }
        if (fired) FireWhenAsked();
    });
}

class SpaceMissionFlow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!space_program::TreeBuilt()) GTEST_SKIP() << "the space data tree is not built";
        const char* path = std::getenv("PATH");
        path_ = path != nullptr ? path : "";
        program_.Start();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(program_.Ready());
    }
    void TearDown() override {
        setenv("PATH", path_.c_str(), 1);
        kit::Launcher::SetHeadlessRealRuns(false);
        kit::Launcher::SetWaitLimitMs(0);
        std::error_code ec;
        if (!bin_.empty()) fs::remove_all(bin_, ec);
    }

    // The stand-in xdg-email, first on PATH: writes each argument in brackets and exits with 0.
    fs::path FakeMailProgram() {
        const fs::path bin = program_.Root().parent_path() / (program_.Root().filename().string() + "_bin");
        fs::create_directories(bin);
        const fs::path args = bin / "args.txt";
        std::ofstream(bin / "xdg-email") << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > '"
                                         << args.string() << "'\nexit 0\n";
        fs::permissions(bin / "xdg-email", fs::perms::owner_all);
        setenv("PATH", (bin.string() + ":" + path_).c_str(), 1);
        kit::Launcher::SetHeadlessRealRuns(true);
        kit::Launcher::SetWaitLimitMs(5000);  // the mail program's end is waited for
        bin_ = bin;
        return args;
    }

    StateScope state_;
    SpaceProgram program_;
    std::string path_;
    fs::path bin_;
};

TEST_F(SpaceMissionFlow, FromTheLevelChartThroughTheHeadquartersToTheScoreMail) {
    // The level chart, the selection, the briefing and turn 1's report.
    Driver::OnModal("F130_TEKST", [] {
        Driver::Click("F130_TEKST", "SBtADM");
        Driver::Click("F130_TEKST", "Button1");
    });
    bool chosen = false;
    Driver::OnModal("F04_SIDE", [&] { chosen = space_program::StartScenarioRow(HuntOnBattleship); });
    Driver::OnModal("F08_UVOD", [] {
        EXPECT_EQ(Caption("F08_UVOD", "LbIMEsc"), "Hunt on Battleship");
        EXPECT_EQ(Caption("F08_UVOD", "lbLEV"), "ADMIRAL");
        EXPECT_EQ(Caption("F08_UVOD", "lbPP"), "1300 PP");
        EXPECT_EQ(Caption("F08_UVOD", "lbT1"), "9 TURNS");  // a kill count keeps its turns at ADMIRAL
        Driver::Click("F08_UVOD", "SBTok");
    });
    Driver::OnModal("F70_PORUKA", [] { Driver::Press(kit::keys::Return); });
    Driver::Click("F2_MENI", "BTsSCEN");
    ASSERT_TRUE(chosen);
    ASSERT_TRUE(Form1->Visible());
    ASSERT_EQ(TurnNumber, 1);
    ASSERT_EQ(PlayerProductionPoints, StartPoints);
    const std::vector<UnitId> before = space_program::PlayerUnitsOnMap();

    // The headquarters: UNIT PRODUCTION with the card of the class chosen, one auxiliary bought;
    // FINISH back to the headquarters; TECHNOLOGY CENTER with the destroyers' shield bought.
    bool hqShown = false, bought = false, researched = false;
    Driver::OnModal("F95_HQ", [&] {
        TF95_HQ& hq = *F95_HQ;
        hqShown = true;
        EXPECT_EQ(hq.LBIMEZEMLJE.Caption, "United Planets of America");
        EXPECT_EQ(hq.btBUY.Caption, "UNIT PRODUCTION");
        EXPECT_EQ(hq.sbtTECH.Caption, "TECHNOLOGY CENTER");
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_flow_hq.png");
        Driver::Click("F95_HQ", "btBUY");
        ASSERT_TRUE(F6_KUPI->Visible());
        EXPECT_FALSE(Form1->Visible());
        TF6_KUPI& buy = *F6_KUPI;
        EXPECT_EQ(buy.LbLOVA.Caption, "1300");
        const int row = BuyRowOfType(LightAuxiliary);
        ASSERT_GT(row, 0);
        // The row chosen as a click on it chooses it: the grid scrolls it into view.
        buy.DG1.Select(1, row);
        ASSERT_EQ(buy.DG1.Row, row);
        // The card of the auxiliary: shield 5 in five navy blocks, then the silver box; energy
        // 99 as a green strip cut at 71 pixels; no fire blocks.
        const kit::Bitmap& card = UnitCardBitmap;
        ASSERT_FALSE(card.Empty());
        EXPECT_EQ(card.GetPixel(95, 92), kit::colors::Navy);
        EXPECT_EQ(card.GetPixel(100, 92), kit::colors::Silver);
        EXPECT_EQ(card.GetPixel(140, 122), kit::colors::Green);
        EXPECT_EQ(card.GetPixel(144, 122), kit::Color(72, 72, 72));
        EXPECT_EQ(card.GetPixel(75, 77), kit::colors::Silver);
        Driver::Click("F6_KUPI", "sbt_kupi");
        EXPECT_EQ(buy.LbLOVA.Caption, std::to_string(StartPoints - AuxiliaryPrice));
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_flow_buy.png");
        Driver::Click("F6_KUPI", "BTfinish");
        bought = !F6_KUPI->Visible() && hq.Visible() && Form1->Visible();

        Driver::OnModal("F_TECH", [&] {
            TF_TECH& tech = *F_TECH;
            EXPECT_EQ(tech.lbPare.Caption, " Available Production Points: 600 PP ");
            int row = 0;
            for (int r = 1; r <= TechnologyOfferCount && row == 0; ++r)
                if (TechnologyOffers[r].Class == 4 && TechnologyOffers[r].Level == 1) row = r;
            ASSERT_GT(row, 0);
            EXPECT_EQ(TechnologyOffers[row].Price, DestroyerShieldPrice);
            tech.DG1.Select(1, row);
            Driver::Click("F_TECH", "btKUPI");
            EXPECT_EQ(tech.lbPare.Caption, " Available Production Points: 100 PP ");
            researched = TechnologyOffers[row].Status == TechAchieved;
            Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_flow_technology.png");
            Driver::Click("F_TECH", "btKraj");
        });
        Driver::Click("F95_HQ", "sbtTECH");
        Driver::Click("F95_HQ", "btRETURN");
    });
    Driver::Click("Form1", "btHQ");
    EXPECT_TRUE(hqShown);
    EXPECT_TRUE(bought);
    EXPECT_TRUE(researched);
    ASSERT_TRUE(Form1->Visible());
    EXPECT_FALSE(F95_HQ->Visible());
    EXPECT_EQ(PlayerProductionPoints, StartPoints - AuxiliaryPrice - DestroyerShieldPrice);
    UnitId auxiliary = 0;
    for (const UnitId id : space_program::PlayerUnitsOnMap())
        if (std::find(before.begin(), before.end(), id) == before.end() && UnitObjects[id].TypeId == LightAuxiliary)
            auxiliary = id;
    ASSERT_NE(auxiliary, 0u) << "the auxiliary is not on the map";
    EXPECT_EQ(UnitObjects[auxiliary].FifthValue, 99);
    for (const UnitId id : space_program::PlayerUnitsOnMap())
        if (UnitObjects[id].TypeId == Destroyer) {
            EXPECT_EQ(UnitObjects[id].Armour, 7) << UnitObjects[id].Name.Str();
        }

    // The auxiliary sails, by a click on it and a right click on a cell of its reach, to a ship
    // that can refuel (not an aircraft, an installation, a station or another auxiliary).
    auto refuels = [](UnitId id) {
        const UnitTypeId t = UnitObjects[id].TypeId;
        return !IsAircraftType(t) && !IsPortInstallationType(t) && !IsWarstarType(t) && (t < 90 || t > 99);
    };
    if (Form1->pnlPoruka.Visible) Driver::Click("Form1", "pnlPoruka");
    CentreViewOnUnit(auxiliary);
    const auto px = [](int x) { return (x - ScrollX - 1) * TileSize + TileSize / 2; };
    const auto py = [](int y) { return (y - ScrollY - 1) * TileSize + TileSize / 2; };
    Driver::ClickIn("Form1", "EKR", px(UnitObjects[auxiliary].X), py(UnitObjects[auxiliary].Y));
    ASSERT_EQ(SelectedUnit, auxiliary);
    UnitId thirsty = 0;
    int tx = 0, ty = 0;
    for (int x = ScrollX + 1; x <= ScrollX + ViewCols && thirsty == 0; ++x)
        for (int y = ScrollY + 1; y <= ScrollY + ViewRows && thirsty == 0; ++y) {
            if (!IsOnMap(x, y) || !IsTerrainCode(MapCells[x][y])) continue;
            DecodeTerrainCell(x, y);
            if (DecodedCell.RangeMark != 1) continue;
            for (const UnitId id : space_program::PlayerUnitsOnMap())
                if (refuels(id) && std::max(std::abs(UnitObjects[id].X - x), std::abs(UnitObjects[id].Y - y)) == 1) {
                    thirsty = id;
                    tx = x;
                    ty = y;
                    break;
                }
        }
    ASSERT_NE(thirsty, 0u) << "no ship within the auxiliary's reach";
    Driver::ClickIn("Form1", "EKR", px(tx), py(ty), kit::MouseButton::Right);
    ASSERT_EQ(UnitObjects[auxiliary].X, tx);
    ASSERT_EQ(UnitObjects[auxiliary].Y, ty);
    // The ship has spent 5 of its energy, just enough to refuel.
    const int fullEnergy = UnitTypes[UnitObjects[thirsty].TypeId].FifthBase + UnitObjects[thirsty].FifthLevel;
    UnitObjects[thirsty].FifthValue = static_cast<std::uint8_t>(fullEnergy - 5);

    // Every unit stands; the computer's phase runs and turn 2 starts with the refuel line.
    int turnTwoReports = 0;
    std::vector<std::string> logAtReport;
    Driver::OnModal("F70_PORUKA", [&] {
        if (MessageCode == MsgTurnReport && TurnNumber == 2) ++turnTwoReports;
        logAtReport = Form1->LBinfo.Items;
        Driver::Press(kit::keys::Return);
    });
    for (int guard = 0; guard < 200 && TurnNumber == 1 && !MissionOver; ++guard) {
        UnitObject& u = UnitObjects[SelectedUnit];
        ASSERT_EQ(u.Acted, 0);
        FireWhenAsked();
        Driver::Click("Form1", "btSTAND");
    }
    ASSERT_EQ(TurnNumber, 2);
    EXPECT_EQ(turnTwoReports, 1);
    const UnitObject& refuelled = UnitObjects[thirsty];
    std::string name = refuelled.Name.Str();
    name.erase(name.find_last_not_of(' ') + 1);
    const std::string line = UnitTypes[refuelled.TypeId].TypeCode.Str() + " " + name + " refueled by Light Auxiliary";
    ASSERT_FALSE(logAtReport.empty());
    EXPECT_EQ(logAtReport.front(), line);
    // The ships beside the auxiliary that spent no energy get no line.
    EXPECT_EQ(std::count_if(logAtReport.begin(), logAtReport.end(),
                            [](const std::string& l) { return l.find(" refueled by ") != std::string::npos; }),
              1);
    EXPECT_EQ(UnitObjects[thirsty].FifthValue, fullEnergy);
    Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_flow_refuel.png");

    // Turn 2: the player's ships fire at a Galactic BattleShip until it is destroyed, then a
    // ship that has fired its last point stands, and the order's victory check ends the mission.
    ASSERT_FALSE(MissionOver);
    const std::vector<UnitId> targets = space_program::ComputerUnitsOfType(GalacticBattleShip);
    ASSERT_FALSE(targets.empty());
    for (const UnitId id : space_program::PlayerUnitsOnMap())
        while (UnitObjects[targets[0]].InUse && UnitObjects[id].InUse && UnitObjects[id].FirePoints > 0)
            ResolveAttack(id, targets[0]);
    ASSERT_FALSE(UnitObjects[targets[0]].InUse) << "the player's fire this turn is not enough";
    ASSERT_FALSE(MissionOver);  // the check runs after the next order
    UnitId stander = 0;
    for (const UnitId id : space_program::PlayerUnitsOnMap())
        if (stander == 0 && !UnitObjects[id].Acted && UnitObjects[id].FirePoints == 0 &&
            !IsPortInstallationType(UnitObjects[id].TypeId))
            stander = id;
    ASSERT_NE(stander, 0u);
    if (SelectedUnit != stander) {
        CentreViewOnUnit(stander);
        Driver::ClickIn("Form1", "EKR", px(UnitObjects[stander].X), py(UnitObjects[stander].Y));
    }
    ASSERT_EQ(SelectedUnit, stander);
    // The score: price / 100 of every computer unit destroyed (the battleship and what the
    // player's fire took in turn 1), 500 for a major victory, 25 for each of turns 3..9 and 50
    // at ADMIRAL.
    long expectedScore = 500 + 25 * (9 - 2) + 50;
    for (int i = 1; i <= LossList.LossCount; ++i)
        if (LossList.Entries[i].LossSide == 2) expectedScore += ScoreOfLoss(LossList.Entries[i].LossType);
    long maximum = 0;
    bool tableShown = false, mailed = false;
    const fs::path args = FakeMailProgram();
    Driver::OnModal("F85_KRAJ", [&] {
        EXPECT_FALSE(Form1->Visible());
        EXPECT_EQ(MissionResult, 3);
        EXPECT_EQ(Caption("F85_KRAJ", "lbTEXT"), "MAJOR VICTORY");
        EXPECT_EQ(Caption("F85_KRAJ", "lbmisSCORE"), "SCORE: " + std::to_string(expectedScore));
        maximum = score_rules::MaximumScoreOfMission();
        const int rank = RankOfMission(expectedScore, maximum);
        EXPECT_EQ(Caption("F85_KRAJ", "lbRANK"), std::string("RANK: ") + SpaceTitles[rank - 16])
            << "maximum " << maximum;
        EXPECT_EQ(Driver::Get<kit::Label>("F85_KRAJ", "lbRANK").Font.color, kit::colors::Blue);
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_flow_end.png");
        Driver::Click("F85_KRAJ", "SBtOK");
        ASSERT_TRUE(Driver::Find("F85_KRAJ", "edIME").Visible);
        Driver::Type("Vega Nine");
        Driver::OnModal("F88_SKOR", [&] {
            tableShown = ScoreTableNumber == 2;
            EXPECT_EQ(Caption("F88_SKOR", "lbIME"), "MISSION");
            EXPECT_TRUE(Driver::Find("F88_SKOR", "btSUBMIT").Enabled);
            Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/quorvex_flow_score_table.png");
            Driver::OnModal("FSUBMIT", [&] {
                TFSUBMIT& f = *FSUBMIT;
                f.edNAME.Text = "Vega Nine";
                f.edMAIL.Text = "vega@example.org";
                f.ED1.Text = "Hunt on Battleship";
                Driver::Click("FSUBMIT", "btSEND");
                kit::App::ProcessMessages();  // the mail program's end, as the loop hands it over
                mailed = true;
                Driver::Click("FSUBMIT", "btBACK");
            });
            Driver::Click("F88_SKOR", "btSUBMIT");
            Driver::Click("F88_SKOR", "btOK");
        });
        Driver::Press(kit::keys::Return);
        Driver::Click("F85_KRAJ", "SBttOK2");
    });
    Driver::Click("Form1", "btSTAND");
    EXPECT_TRUE(tableShown);
    EXPECT_TRUE(mailed);

    // The mail program got the subject, the body and the three tables, with the score address.
    std::ifstream in(args);
    std::stringstream seen;
    seen << in.rdbuf();
    const std::string table = program_.Root().string() + "/BAZE/SK";
    EXPECT_EQ(seen.str(),
              "[--subject][TY VLM Score Submission][--body][NICK NAME:Vega Nine EMAIL:vega@example.org "
              "Score included:MISSION DEATH-M CAMPAIGN  c1:Hunt on Battleship c2: c3:][--attach][" +
                  table + "1.OBJ][--attach][" + table + "2.OBJ][--attach][" + table + "3.OBJ][" +
                  GlobalConfig.ScoreMailAddress + "]");

    // The menu, with the game gone; the entry first in the mission table.
    EXPECT_TRUE(F2_MENI->Visible());
    EXPECT_FALSE(Form1->Visible());
    EXPECT_EQ(TurnNumber, 0);
    EXPECT_EQ(PlayerUnitCount, 0);
    ASSERT_EQ(ReadScoreTable(2), "");
    const ScoreEntry& e = ScoreEntries[1];
    EXPECT_EQ(e.PlayerName.Str(), "Vega Nine");
    EXPECT_EQ(e.Nation, 1);
    EXPECT_EQ(e.EntryGameType, 2);
    EXPECT_EQ(e.EntryScenarioId, HuntOnBattleship);
    EXPECT_EQ(e.EntryTitle.Str(), "Hunt on Battleship");
    EXPECT_EQ(e.EntryScore, expectedScore);
    EXPECT_EQ(e.MajorVictories, 1);
    EXPECT_EQ(e.Rank, RankOfMission(expectedScore, maximum));
    EXPECT_EQ(Driver::PendingAnswers(), "");
    for (const std::string& m : kit::Headless::RecordsOf("messagebox")) ADD_FAILURE() << m;
}

}  // namespace
