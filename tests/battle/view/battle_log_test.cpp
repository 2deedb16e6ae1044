// The battle log on the game screen: lines the rules insert at its top, in their own colours.
#include "battle/view/battle_log.h"

#include <gtest/gtest.h>

#include "battle/enemy_turn.h"
#include "tests/battle/view/game_screen_fixture.h"

namespace {

using gs_test::GameScreenTest;

TEST_F(GameScreenTest, TheComputersPhaseOpensWithTheEndOfTurnLineInBlack) {
    StartScreen(1366, 768, 17, 12);
    InsertBattleLogLine(0, "New contact: DD Harrowgate", LogRed);
    struct Case {
        std::uint8_t space;
        const char* line;
    };
    for (const Case c : {Case{0, "--End of 7. turn--"}, Case{1, "--------------------------End of 7. turn"}}) {
        SpaceMode = c.space;
        TurnNumber = 7;
        EnemyUnitCount = 0;
        RunEnemyTurn();
        ASSERT_GE(Form1->LBinfo.Count(), 2);
        EXPECT_EQ(Form1->LBinfo.Items[0], c.line);
        EXPECT_EQ(Form1->LBinfo.ItemObject(0).color, kit::Color(0, 0, 0));
    }
    SpaceMode = 0;
    EXPECT_EQ(Form1->LBinfo.Items[2], "New contact: DD Harrowgate");
    EXPECT_EQ(Form1->LBinfo.ItemObject(2).color, kit::Color(255, 0, 0));
}

}  // namespace
