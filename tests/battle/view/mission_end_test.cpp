// The end of a mission and the port changes on the game screen: what the rules show there, and
// that the screens after a mission wait until the handler that ended it has returned.
#include <gtest/gtest.h>

#include <string>

#include "battle/ports.h"
#include "battle/victory.h"
#include "platform/driver.h"
#include "state/objectives.h"
#include "tests/battle/view/game_screen_fixture.h"

namespace {

using gs_test::GameScreenTest;

constexpr UnitId Cruiser = PlayerIdBase + 1;

class MissionEnd : public GameScreenTest {
protected:
    void SetUp() override {
        StartScreen(1024, 768, 12, 11);
        GlobalConfig.TurnReportInPanel = {1, 1, 1};
        GlobalConfig.HideMenuDuringGame = {0, 0, 0};
        ObjectiveBlocks[1] = ObjectiveBlock{};
        MissionOver = 0;
        MissionResult = 0;
        MissionScore = 0;
        MessageCode = 0;
        PlayerProductionPoints = 0;
        Difficulty = 2;
        GameType = 2;
        MissionEndPending = 0;
        PlayerUnitCount = 1;
        EnemyUnitCount = 0;
        TurnNumber = 5;  // a mission under way: the screen comes back as it was
        Form1->Show();
    }
    void TearDown() override {
        GameScreenTest::TearDown();
        MissionEndPending = 0;
    }
    static void Port(int p, int x, int y, std::uint8_t owner, std::uint8_t portClass) {
        PortList[p] =
            PortRecord{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), owner, owner, 0, portClass, 0};
        if (p > PortList[0].X) PortList[0].X = static_cast<std::uint8_t>(p);
        MapCells[x][y] = static_cast<MapCellCode>((portClass == 1 ? 3700 : 3900) + (owner == 2 ? 100 : 0));
    }
    static void Place(UnitId id, std::uint8_t type, int x, int y) {
        UnitObject& u = UnitObjects[id];
        u.InUse = 1;
        u.Visible = 1;
        u.TypeId = type;
        u.X = static_cast<std::uint8_t>(x);
        u.Y = static_cast<std::uint8_t>(y);
        u.Background = MapCells[x][y];
        MapCells[x][y] = id;
    }
};

TEST_F(MissionEnd, AfterEndMissionInAClickHandlerNoRuleOfTheOldMissionRunsAndItsScreensFollowTheHandler) {
    // A port attack: the cruiser's first cell takes the last computer major port, its second cell
    // stands on an ordinary computer port.
    ObjectiveBlocks[1].ObjectiveKind = 1;
    ObjectiveBlocks[1].MajorThreshold = 10;
    ObjectiveBlocks[1].VictoryThreshold = 14;
    ObjectiveBlocks[1].MinorThreshold = 18;
    Port(1, 3, 3, 2, 1);
    Port(2, 4, 3, 2, 2);
    Place(Cruiser, 50, 3, 3);
    Place(Cruiser + CompanionOffset, 50, 4, 3);

    bool screenShownInHandler = false;
    std::uint8_t messageInHandler = 0;
    std::uint16_t scoreInHandler = 0;
    Form1->sbtStand.OnClick = [&] {
        // The checks that follow the cruiser's move, then the caller's end of the mission.
        CheckPortCapture(Cruiser, 2);
        if (MissionOver) EndMission();
        // What an old caller might still do on its way out: none of it starts or ends anything.
        CheckVictoryNow();
        if (MissionOver) EndMission();
        CheckPortCapture(Cruiser, 2);
        screenShownInHandler = Form1->Visible();
        messageInHandler = MessageCode;
        scoreInHandler = MissionScore;
    };
    kit::Driver::Click("Form1", "sbtStand");

    EXPECT_EQ(PortList[1].Owner, 1);
    EXPECT_EQ(PortList[2].Owner, 2);  // the second cell's port stays the computer's
    EXPECT_EQ(PlayerProductionPoints, 30);
    EXPECT_TRUE(screenShownInHandler);
    EXPECT_EQ(messageInHandler, 101);  // the port change; the victory text waits
    // Result 3 five turns before the major threshold: 500 + 25 x 5, paid once.
    EXPECT_EQ(scoreInHandler, 625);
    EXPECT_EQ(MissionScore, 625);
    EXPECT_EQ(MissionResult, 3);
    EXPECT_EQ(MissionOver, 1);
    // Once the handler has returned: the victory text, then the game screen closed.
    EXPECT_EQ(MessageCode, 3);
    EXPECT_FALSE(Form1->Visible());
    EXPECT_TRUE(Form1->LBinfo.Items.empty());
}

TEST_F(MissionEnd, ScoreEventsShowThePointsAndTheScoreInTheirLabels) {
    ApplyScoreEvent(ScorePortLiberated);
    EXPECT_EQ(Form1->LBpare.Caption, "PP:15");
    EXPECT_EQ(Form1->LbSKOR.Caption, "BOD:8");
}

TEST_F(MissionEnd, APortChangeIsReportedOnTheMessagePanelWhenTheEditionSaysSo) {
    for (std::uint8_t inPanel : {1, 0}) {
        SCOPED_TRACE(inPanel ? "on the panel" : "on the message form");
        GlobalConfig.TurnReportInPanel = {inPanel, inPanel, inPanel};
        Form1->pnlPoruka.Visible = false;
        MessageCode = 0;
        PortList.Fill(PortRecord{});
        Port(1, 3, 3, 2, 2);
        Place(Cruiser, 40, 3, 3);
        CheckPortCapture(Cruiser, 2);
        EXPECT_EQ(Form1->pnlPoruka.Visible, inPanel == 1);
        EXPECT_EQ(MessageCode, 101);
    }
}

}  // namespace
