// The end-of-mission screen and the score screen driven headless over the built naval data tree:
// a won mission whose score earns a place takes the player's name and shows the table, a score of
// 0 goes straight on, a name too long is refused, a lost campaign ends, a won one leads to its
// next mission, and a campaign's mission missing from the scenario list is skipped with a
// message (the campaign ends when none follows).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/messages.h"
#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/main_menu.h"
#include "screens/message_form.h"
#include "screens/mission_end.h"
#include "screens/score_tables.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/mission_setup.h"
#include "state/scenario_records.h"
#include "state/score_tables.h"
#include "state/sprite_sheets.h"
#include "tests/support/data_tree.h"
#include "tests/support/naval_screens.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

using kit::Driver;
namespace fs = std::filesystem;

class MissionEnd : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_BUILT({"BAZE/SCEN/SCENARIO2.FLS", "BMP/MENI2/POBusa.jpg", "BMP/MR_MED.BMP"});
        screens_.Start(1024, 768);
        GlobalConfig.ScoreFolder = (scores_.Path() / "skor").string() + "/";
        screens_.LoadSprites();
        kit::DataPath::SetRoot(naval_screens::DataTree);  // the score folder's root changed it
        kit::App::CreateForm(F2_MENI);
        kit::App::CreateForm(Form1);
        kit::App::CreateForm(F70_PORUKA);
        kit::App::CreateForm(F85_KRAJ);
        kit::App::CreateForm(F88_SKOR);
        F2_MENI->OnActivate = nullptr;  // the menu only stands behind the screens here
        F2_MENI->OnPaint = nullptr;
        F2_MENI->Show();
        GameType = 2;
        PlayerNation = 1;
        CurrentMission.ScenarioId = 37;
        CurrentMission.Title = "HAWAII ATTACK";
    }
    static const std::string& Caption(const char* label) { return Driver::Get<kit::Label>("F85_KRAJ", label).Caption; }
    static bool Shown(const char* component) { return Driver::Find("F85_KRAJ", component).Visible; }

    TempDataRoot scores_;
    StateScope state_;
    NavalScreens screens_;
};

// The medal sheet is cut once for a showing of the end screen, not again at every paint, and the
// end of the mission frees it.
TEST_F(MissionEnd, TheMedalsAreCutOnceAShowingAndFreedAtTheEnd) {
    MissionResult = 2;
    MissionScore = 0;
    Driver::OnModal("F85_KRAJ", [&] {
        ASSERT_EQ(F85_KRAJ->Medals.Count(), 6);
        const std::uint32_t* first = F85_KRAJ->Medals.Cell(0).Data();
        F85_KRAJ->Repaint();
        ASSERT_EQ(F85_KRAJ->Medals.Count(), 6);
        EXPECT_EQ(F85_KRAJ->Medals.Cell(0).Data(), first);
        Driver::Click("F85_KRAJ", "SBtOK");
    });
    ShowMissionEndScreen();
    EXPECT_EQ(F85_KRAJ->Medals.Count(), 0);
}

TEST_F(MissionEnd, AScoreThatEarnsAPlaceTakesTheNameAndShowsTheTable) {
    MissionResult = 3;
    MissionScore = 500;
    bool tableShown = false;
    Driver::OnModal("F85_KRAJ", [&] {
        EXPECT_EQ(Caption("lbTEXT"), "MAJOR VICTORY");
        EXPECT_EQ(Caption("lbRANK").rfind("RANK: ", 0), 0u) << Caption("lbRANK");
        EXPECT_EQ(Caption("lbmisSCORE"), "SCORE: 500");
        EXPECT_FALSE(Shown("LBcamSCORE"));
        Driver::Click("F85_KRAJ", "SBtOK");
        EXPECT_FALSE(Shown("SBtOK"));
        EXPECT_TRUE(Shown("edIME"));
        EXPECT_TRUE(Shown("LBenter"));
        Driver::Type("Ann");
        Driver::OnModal("F88_SKOR", [&] {
            tableShown = true;
            EXPECT_EQ(ScoreTableNumber, 2);
            Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/score_table_after_entry.png");
            Driver::Click("F88_SKOR", "btOK");
        });
        Driver::Press(kit::keys::Return);
        EXPECT_TRUE(Shown("SBttOK2"));
        Driver::Click("F85_KRAJ", "SBttOK2");
    });
    ShowMissionEndScreen();
    EXPECT_TRUE(tableShown);
    ASSERT_EQ(ReadScoreTable(2), "");
    EXPECT_EQ(ScoreEntries[1].PlayerName.Str(), "Ann");
    EXPECT_EQ(ScoreEntries[1].EntryScore, 500);
    EXPECT_EQ(ScoreEntries[1].MajorVictories, 1);
    EXPECT_EQ(MissionScore, 0);  // the mission's state is cleared
    EXPECT_TRUE(F2_MENI->Visible());
    EXPECT_EQ(Driver::PendingAnswers(), "");
}

// Once the name is in, the result, the rank and the scores are gone and stay gone when the
// score table closes and the screen comes back to the top; only the second OK is left.
TEST_F(MissionEnd, AfterTheNameTheResultAndScoresStayHiddenWhenTheTableCloses) {
    struct Case {
        std::uint8_t gameType;
        const char* shot;
    };
    for (const Case& k : {Case{2, "mission_end_after_entry.png"}, Case{3, "mission_end_campaign_after_entry.png"}}) {
        SCOPED_TRACE(int(k.gameType));
        GameType = k.gameType;
        PlayerNation = 1;
        MissionResult = 3;
        MissionScore = 500;
        CampaignState.CampaignFinished = 1;
        CampaignState.CampaignScore = 900;
        CampaignState.CampaignMissions[1].Result = 3;
        CampaignState.CampaignMissions[1].Score = 900;
        CampaignState.CampaignMissions[1].Maximum = 1000;
        Driver::OnModal("F85_KRAJ", [&] {
            EXPECT_TRUE(Shown("lbTEXT"));
            EXPECT_TRUE(Shown("lbmisSCORE"));
            Driver::Click("F85_KRAJ", "SBtOK");
            Driver::Type("Ann");
            Driver::OnModal("F88_SKOR", [] { Driver::Click("F88_SKOR", "btOK"); });
            Driver::Press(kit::keys::Return);
            // Back on top of the stack after the table.
            for (const char* hidden : {"lbTEXT", "lbRANK", "lbmisSCORE", "LBcamSCORE", "edIME", "LBenter", "SHenter"})
                EXPECT_FALSE(Shown(hidden)) << hidden;
            EXPECT_TRUE(Shown("SBttOK2"));
            EXPECT_EQ(F85_KRAJ->Decorations, 0) << "no flag, medal or losses page drawn again";
            Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/" + k.shot);
            Driver::Click("F85_KRAJ", "SBttOK2");
        });
        ShowMissionEndScreen();
        EXPECT_TRUE(F2_MENI->Visible());
    }
}

// An aborted mission shows the nation's harbour with its caption and its score line but no rank;
// OK goes straight back to the menu without a name.
TEST_F(MissionEnd, AnAbortedMissionShowsTheHarbourAndOkGoesStraightBack) {
    MissionResult = 100;
    PlayerNation = 3;
    MissionScore = 500;
    Driver::OnModal("F85_KRAJ", [] {
        EXPECT_EQ(Caption("lbTEXT"), "MISSION ABORTED");
        for (const char* hidden : {"lbRANK", "LBcamSCORE"}) EXPECT_FALSE(Shown(hidden)) << hidden;
        EXPECT_TRUE(Shown("lbmisSCORE"));
        EXPECT_EQ(Caption("lbmisSCORE"), "SCORE: 500");
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/mission_end_aborted.png");
        Driver::Click("F85_KRAJ", "SBtOK");
    });
    ShowMissionEndScreen();
    EXPECT_FALSE(F85_KRAJ->edIME.Visible);
    EXPECT_TRUE(F2_MENI->Visible());
}

TEST_F(MissionEnd, ADeathMatchWithNoScoreGoesStraightOn) {
    GameType = 1;
    MissionResult = 1;
    MissionScore = 0;
    Driver::OnModal("F85_KRAJ", [] { Driver::Click("F85_KRAJ", "SBtOK"); });
    ShowMissionEndScreen();
    EXPECT_FALSE(F85_KRAJ->Visible());
    EXPECT_FALSE(F85_KRAJ->edIME.Visible);
    EXPECT_EQ(GameType, 1);
}

TEST_F(MissionEnd, ANameOfSixteenCharactersIsRefusedAndFifteenAreTaken) {
    MissionResult = 2;
    MissionScore = 300;
    Driver::OnModal("F85_KRAJ", [] {
        Driver::Click("F85_KRAJ", "SBtOK");
        Driver::Type("ABCDEFGHIJKLMNOP");
        Driver::Press(kit::keys::Return);
        EXPECT_EQ(kit::Headless::RecordsOf("messagebox").back(), "Maximum 15 characters");
        EXPECT_TRUE(Shown("edIME"));
        Driver::Press(kit::keys::Back);
        Driver::OnModal("F88_SKOR", [] { Driver::Click("F88_SKOR", "btOK"); });
        Driver::Press(kit::keys::Return);
        Driver::Click("F85_KRAJ", "SBttOK2");
    });
    ShowMissionEndScreen();
    ASSERT_EQ(ReadScoreTable(2), "");
    EXPECT_EQ(ScoreEntries[1].PlayerName.Str(), "ABCDEFGHIJKLMNO");
}

TEST_F(MissionEnd, ALostCampaignMissionEndsTheCampaign) {
    GameType = 3;
    MissionResult = 0;
    CampaignState.CampaignId = 200;
    CampaignState.CampaignScore = 900;
    CampaignState.CampaignFinished = 1;
    Driver::OnModal("F85_KRAJ", [] {
        EXPECT_EQ(Caption("lbTEXT"), "DEFEAT");
        Driver::Click("F85_KRAJ", "SBtOK");
    });
    ShowMissionEndScreen();
    EXPECT_EQ(GameType, 2);
    EXPECT_EQ(CampaignState.CampaignId, 0);
    EXPECT_EQ(CampaignState.CampaignScore, 0);
}

TEST_F(MissionEnd, AnAbortedMissionStillShowsItsScoreLines) {
    // An abort shows no rank, but the score lines of a mission or a campaign as any other end.
    const struct Case {
        std::uint8_t gameType;
        const char* missionLine;
        const char* campaignLine;  // nullptr: hidden
    } cases[] = {
        {2, "SCORE: 40", nullptr},
        {1, "SCORE: 40", nullptr},
        {3, "MISSION SCORE: 40", "CURRENT CAMPAIGN SCORE: 900"},
    };
    for (const Case& c : cases) {
        GameType = c.gameType;
        MissionResult = 100;
        MissionScore = 40;
        CampaignState.CampaignScore = 900;
        Driver::OnModal("F85_KRAJ", [&] {
            EXPECT_EQ(Caption("lbTEXT"), "MISSION ABORTED");
            EXPECT_FALSE(Shown("lbRANK"));
            EXPECT_TRUE(Shown("lbmisSCORE"));
            EXPECT_EQ(Caption("lbmisSCORE"), c.missionLine);
            EXPECT_EQ(Shown("LBcamSCORE"), c.campaignLine != nullptr);
            if (c.campaignLine != nullptr) {
                EXPECT_EQ(Caption("LBcamSCORE"), c.campaignLine);
            }
            Driver::Click("F85_KRAJ", "SBtOK");
        });
        ShowMissionEndScreen();
        EXPECT_FALSE(F85_KRAJ->Visible()) << "game type " << int(c.gameType);
    }
}

TEST_F(MissionEnd, AWonCampaignMissionNamesTheNextOne) {
    // The first campaign of the shipped list, after its first mission.
    ScenarioRecord campaign;
    for (const ScenarioRecord& r : ReadScenarioFile())
        if (r.GameType == 3 && r.CampaignMembers[2] != 0) {
            campaign = r;
            break;
        }
    ASSERT_NE(campaign.ScenarioId, 0);
    GameType = 3;
    CampaignState.CampaignId = campaign.ScenarioId;
    CampaignState.MissionNumber = 1;
    MissionResult = 2;
    Driver::OnModal("F70_PORUKA", [] {
        EXPECT_EQ(Driver::Get<kit::Label>("F70_PORUKA", "LB3").Caption, "YOUR NEXT MISSION:");
        Driver::Press(kit::keys::Return);
    });
    FinishMission();
    EXPECT_EQ(ScenarioId, campaign.CampaignMembers[2]);
    EXPECT_EQ(CampaignState.MissionNumber, 2);
    EXPECT_EQ(MessageCode, 55);
    ScenarioRecord next;
    ASSERT_TRUE(ReadScenarioRecord(FindScenarioByCode(campaign.CampaignMembers[2]), next));
    EXPECT_EQ(F70_PORUKA->Caption, next.Title.Str());
}

TEST_F(MissionEnd, ACampaignWhoseNextMissionIsMissingEndsWithAPlainMessage) {
    TempDataRoot list;
    ScenarioRecord r;
    r.RecordNumber = 1;
    r.ScenarioId = 300;
    r.GameType = 3;
    r.CampaignMembers[1] = 37;
    r.CampaignMembers[2] = 999;  // no such scenario
    list.WriteBytes("BAZE/SCEN/SCENARIO2.FLS", EncodeScenarioRecord(r));
    GameType = 3;
    CampaignState.CampaignId = 300;
    CampaignState.MissionNumber = 1;
    CampaignState.CampaignScore = 400;
    MissionResult = 2;
    MessageCode = 0;
    kit::Headless::ClearRecords();
    FinishMission();
    ASSERT_EQ(kit::Headless::RecordsOf("messagebox").size(), 1u);
    EXPECT_NE(kit::Headless::RecordsOf("messagebox")[0].find("cannot be found"), std::string::npos);
    EXPECT_NE(MessageCode, 55);
    EXPECT_EQ(CampaignState.CampaignId, 0);
    EXPECT_TRUE(F2_MENI->Visible());
}

TEST_F(MissionEnd, TheSpaceCampaignSkipsItsMissingFifthMissionWithAMessage) {
    // The space scenario list names code 50 as the fifth mission of campaign 240 but holds no
    // such scenario: after the fourth mission the campaign goes on with the sixth, code 112.
    TempDataRoot list;
    SpaceMode = 1;
    GFINALE = 0;
    InitSpaceScenarioBase();
    GFINALE = 1;
    kit::Headless::ClearRecords();
    GameType = 3;
    CampaignState.CampaignId = 240;
    CampaignState.MissionNumber = 4;
    MissionResult = 2;
    MessageCode = 0;
    Driver::OnModal("F70_PORUKA", [] { Driver::Press(kit::keys::Return); });
    FinishMission();
    // The message form's picture is not in this small data folder; only the campaign's message counts.
    std::vector<std::string> messages;
    for (const std::string& m : kit::Headless::RecordsOf("messagebox"))
        if (m.find("campaign") != std::string::npos) messages.push_back(m);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("(50)"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("skipped"), std::string::npos) << messages[0];
    EXPECT_EQ(CampaignState.MissionNumber, 6);
    EXPECT_EQ(ScenarioId, 112);
    EXPECT_EQ(CampaignState.CampaignFinished, 0);
    EXPECT_EQ(CampaignState.CampaignId, 240);
    EXPECT_EQ(MessageCode, 55);
}

TEST_F(MissionEnd, TheVictoryScreenAndAFullTableAreShownForAPlayer) {
    MissionResult = 3;
    MissionScore = 640;
    Driver::OnModal("F85_KRAJ", [] {
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/mission_end_victory.png");
        Driver::Click("F85_KRAJ", "SBtOK");
        Driver::Type("Admiral Kim");
        Driver::OnModal("F88_SKOR", [] { Driver::Click("F88_SKOR", "btOK"); });
        Driver::Press(kit::keys::Return);
        Driver::Click("F85_KRAJ", "SBttOK2");
    });
    ShowMissionEndScreen();
    // A table of several entries from several navies, shown from the menu.
    const char* names[] = {"Ann", "Bo", "Cyrus", "Dana", "Eli", "Faye"};
    for (int i = 0; i < 6; ++i) {
        ScoreEntry& e = ScoreEntries[i + 2];
        e = ScoreEntry{};
        e.PlayerName = names[i];
        e.Nation = static_cast<std::uint8_t>(1 + i % 4);
        e.EntryGameType = 2;
        e.EntryTitle = "HAWAII ATTACK";
        e.EntryScore = static_cast<std::uint16_t>(600 - 60 * i);
        e.MajorVictories = i % 2;
        e.Victories = 1;
        e.Rank = static_cast<std::uint8_t>(16 + 2 * i);
    }
    WriteScoreTable(2);
    ScoreTableNumber = 2;
    Driver::OnModal("F88_SKOR", [] {
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/score_table.png");
        Driver::Click("F88_SKOR", "btOK");
    });
    F88_SKOR->ShowModal();
    EXPECT_EQ(kit::Headless::RecordsOf("messagebox").size(), 0u);
}

TEST_F(MissionEnd, ClearTableAsksFirstAndEmptiesOnlyTheTableShown) {
    for (int n : {1, 2}) {
        ScoreEntries[1] = ScoreEntry{};
        ScoreEntries[1].PlayerName = "KEEP";
        ScoreEntries[1].EntryGameType = static_cast<std::uint8_t>(n);
        ScoreEntries[1].EntryScore = 100;
        WriteScoreTable(n);
    }
    ScoreTableNumber = 2;
    Driver::OnModal("F88_SKOR", [] {
        Driver::OnModal("MessageBox", [] { Driver::Click("MessageBox", "btNo"); });
        Driver::Click("F88_SKOR", "btCLEAN");
        ASSERT_EQ(ReadScoreTable(2), "");
        EXPECT_EQ(ScoreEntries[1].PlayerName.Str(), "KEEP");
        Driver::OnModal("MessageBox", [] { Driver::Click("MessageBox", "btYes"); });
        Driver::Click("F88_SKOR", "btCLEAN");
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/score_table_cleared.png");
        Driver::Click("F88_SKOR", "btOK");
    });
    F88_SKOR->ShowModal();
    const auto asked = kit::Headless::RecordsOf("confirm");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked[0].find("Are you sure you want to delete Mission"), std::string::npos) << asked[0];
    ASSERT_EQ(ReadScoreTable(2), "");
    EXPECT_EQ(ScoreEntries[1].EntryGameType, 0);
    ASSERT_EQ(ReadScoreTable(1), "");
    EXPECT_EQ(ScoreEntries[1].PlayerName.Str(), "KEEP");
}

}  // namespace
