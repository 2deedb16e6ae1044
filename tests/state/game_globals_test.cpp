#include "state/game_globals.h"

#include <gtest/gtest.h>

#include "tests/support/state_scope.h"

namespace {

TEST(StateScopeTest, PutsBackEveryKindOfGlobalItWasMadeOver) {
    StateScope outer;  // the test itself leaves nothing behind
    TurnNumber = 4;
    AppFolder = "/before";
    GlobalConfig.SaveFolder = "/before/save";
    MapCells[100][1] = 3700;
    UnitObjects[60400].Name = "BEFORE";
    CampaignState.CampaignMissions[16].Score = 5;
    {
        StateScope scope;
        TurnNumber = 9;
        AppFolder = "/after";
        GlobalConfig.SaveFolder.clear();
        MapCells[100][1] = 0;
        UnitObjects[60400].Name = "AFTER";
        CampaignState.CampaignMissions[16].Score = 0;
        ClearMissionState();
    }
    EXPECT_EQ(TurnNumber, 4);
    EXPECT_EQ(AppFolder, "/before");
    EXPECT_EQ(GlobalConfig.SaveFolder, "/before/save");
    EXPECT_EQ(MapCells[100][1], 3700);
    EXPECT_EQ(UnitObjects[60400].Name, "BEFORE");
    EXPECT_EQ(CampaignState.CampaignMissions[16].Score, 5);
}

}  // namespace
