// The state-dump screen: its four lists filled from the state at each paint under the authors'
// labels, and reached from the game screen's info button when the release flag is off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/contacts.h"
#include "battle/view/game_screen.h"
#include "platform/app.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "screens/state_dump.h"
#include "state/ai_groups.h"
#include "state/campaign_state.h"
#include "state/game_state.h"
#include "state/map_objects.h"
#include "state/unit_objects.h"
#include "tests/support/data_tree.h"
#include "tests/support/hawaii_screen.h"
#include "tests/support/naval_forms.h"
#include "tests/support/state_scope.h"

namespace {

using kit::Driver;

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class StateDump : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetNavalForms();
        kit::Headless::Start(800, 600);
        kit::App::CreateForm(Fservis);
        GameType = 3;
        ScenarioRecordNumber = 12;
        ScenarioId = 206;
        CampaignState.CampaignNumber = 4;
        CampaignState.CampaignId = 201;
        CampaignState.MissionNumber = 2;
        TurnNumber = 7;
        PlayerProductionPoints = 150;
        PlayerUnitCount = 1;
        EnemyUnitCount = 2;
        SeaZoneCount = 1;
        UnitObject& own = UnitObjects[60001];
        own.InUse = 1;
        own.TypeId = 43;
        own.X = 5;
        own.Y = 6;
        own.Name = "AKIZUKI";
        own.FirePoints = 3;
        UnitObject& cruiser = UnitObjects[60201];
        cruiser.InUse = 1;
        cruiser.TypeId = 56;
        cruiser.X = 12;
        cruiser.Y = 9;
        cruiser.GroupNumber = 1;
        cruiser.AiState = 4;
        cruiser.SectorNumber = 2;
        cruiser.RailNumber = 3;
        UnitObjects[60301].Background = 1234;
        UnitObjects[60301].Visible = 1;
        UnitObjects[60202].InUse = 0;  // a free slot below the count is passed over
        AiGroups[1].GroupId = 1;
        AiGroups[1].GroupZone = 5;
        AiGroups[1].GroupSectorKind = 'H';
        AiGroups[1].MemberCount = 1;
        AiGroups[1].Members[1] = 60201;
        Zones[5].ZonePort = 3;
        Zones[5].SectorCount = 1;
        Zones[5].Sectors[1].SectorKind = 'V';
        Zones[5].Sectors[1].UsableRails = 2;
        Zones[5].Sectors[1].Rails[1] = SectorRail{14, 14, 3, 14, 22, 3};
        TargetList.Count = 1;
        TargetList.Entries[1] = 60201;
    }
    void TearDown() override {
        TargetList = {};
        PursuitList = {};
        kit::Headless::Stop();
        ForgetNavalForms();
    }
    StateScope state_;
};

TEST_F(StateDump, ThePaintFillsTheFourListsUnderTheirLabels) {
    Fservis->Show();
    Fservis->Repaint();
    Fservis->Repaint();  // filled anew, not added to
    struct Case {
        const kit::ListBox* list;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {&Fservis->LB,
         {"TIP IGRE: 3", "12BROJ SCENARIJA KOJI SE IGRA", "4 BROJ KAMPANJE KOJA SE IGRAD", "201 IDX KAPMANJE NPR 201",
          "2 TRENUTNI BROJ SCENARIJA U KAMPANJI", "206 IDX SCEN NPR 101", "OBJ60201 12 9", "GVREME 7", "PARE JA 150",
          "BrBROD 1", "Br PC BROD 2", "NO ZONA 1", "BR SCEN 12"}},
        {&Fservis->LB2,
         {"GRUPA BR 1", "  ZONA GRUPE 5", "TIP SEKTORA GRUPE H", "BrBRODOVA U GR 1", "  BRODOVI 60201 ", "ZONA BR:5",
          "LUKA ZONE :3"}},
        {&Fservis->LB3,
         {"------------- ", "ZONA 5", "SEKTOR/TIP 1 V", "   VELICINA2", "    SINA 1", "    FU   14",
          "    EKS0X 14 EKS0Y 3", "    EKS1X 14 EKS1Y 22", "     L RASPONA 20", "     TIP SH 3"}},
        {&Fservis->LB4,
         {" GNOBROD 1", "AODSTREL 60201 ", "       OBJ 60001", " IME AKIZUKI", "X 5", "PALJBA 3", "BROD 60201 12 9",
          "    GRUPA 1", "    STANJE 4", "  NPOZADINA 1234", "  VID2 1", "  SEKTOR 2", "  SINA 3"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.list->Name);
        for (const std::string& line : k.lines) EXPECT_TRUE(Has(k.list->Items, line)) << "'" << line << "'";
        for (const std::string& line : k.lines)
            EXPECT_EQ(std::count(k.list->Items.begin(), k.list->Items.end(), line), 1) << "'" << line << "'";
    }
    EXPECT_FALSE(Has(Fservis->LB4.Items, "BROD 60202 0 0"));
}

TEST(StateDumpScreen, TheInfoButtonOfADeveloperBuildShowsTheRunningMission) {
    SKIP_UNLESS_BUILT(hawaii::TreeFiles);
    StateScope state;
    std::string previousRoot;
    GFINALE = 0;
    hawaii::StartHawaiiScreen(previousRoot);
    if (!::testing::Test::HasFatalFailure()) {
        kit::App::CreateForm(Fservis);
        Driver::Click("Form1", "imgPanelPoruka");  // the turn report out of the way
        ASSERT_TRUE(Form1->BTinfo.Visible);
        Driver::Click("Form1", "BTinfo");
        EXPECT_TRUE(Fservis->Visible());
        Driver::Run(0);
        EXPECT_TRUE(Has(Fservis->LB.Items, "GVREME " + std::to_string(TurnNumber)));
        EXPECT_TRUE(Has(Fservis->LB.Items, "BrBROD " + std::to_string(PlayerUnitCount)));
        EXPECT_TRUE(Has(Fservis->LB4.Items, "       OBJ 60001"));
        Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/state_dump.png");
        // Escape puts it away, back to the game screen.
        Driver::Press(kit::keys::Escape);
        EXPECT_FALSE(Fservis->Visible());
        EXPECT_TRUE(Form1->Active());
    }
    Fservis = nullptr;
    hawaii::StopHawaiiScreen(previousRoot);
}

}  // namespace
