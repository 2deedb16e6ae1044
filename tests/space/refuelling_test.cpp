// The space program's turn start: energy given back beside a source before any unit acts, a line
// in the battle log for each refuelled unit, the report on the message form and the first unit
// still to act selected.
#include "space/refuelling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/turn_cycle.h"
#include "state/map_objects.h"
#include "tests/battle/view/turn_fixture.h"

namespace {

using turn_test::TurnScreenTest;

struct Fielded {
    int slot, x, y, type, energy;
    int fifthLevel = 0;
    const char* name = "";
};

class SpaceTurnStart : public TurnScreenTest {
protected:
    void SetUp() override {
        TurnScreenTest::SetUp();
        SpaceMode = 1;
        FillSpaceUnitTypeTable();
        Form1->LBinfo.Clear();
        MessageCode = 0;
    }
    UnitId Field(const Fielded& f) {
        const UnitId id = Put({f.slot, f.x, f.y, f.type});
        UnitObject& u = UnitObjects[id];
        u.FifthValue = static_cast<std::uint8_t>(f.energy);
        u.FifthLevel = static_cast<std::uint8_t>(f.fifthLevel);
        u.Name = f.name;
        return id;
    }
    std::vector<std::string> Log() const { return Form1->LBinfo.Items; }
};

struct OwnedPort {
    int x, y, owner;
};

struct RefuelCase {
    const char* name;
    std::vector<Fielded> units;
    std::vector<OwnedPort> ports;
    std::vector<std::pair<int, int>> energyAfter;  // (slot, energy)
    std::vector<std::string> log;                  // top line first
};

TEST_F(SpaceTurnStart, UnitsBesideASourceRefuelWhenLowEnoughAndAreNamedInTheLog) {
    const RefuelCase cases[] = {
        {"five below full beside a light auxiliary",
         {{1, 5, 5, 40, 25, 0, " Vega  "}, {2, 6, 5, 90, 99}},
         {},
         {{1, 30}, {2, 99}},
         {"DL Vega refueled by Light Auxiliary"}},
        {"four below full does not refuel", {{1, 5, 5, 40, 26, 0, "Vega"}, {2, 6, 5, 90, 99}}, {}, {{1, 26}}, {}},
        {"full energy counts the unit's own energy level",
         {{1, 5, 5, 40, 30, 5, "Rigel"}, {2, 5, 6, 93, 99}},
         {},
         {{1, 35}},
         {"DL Rigel refueled by Auxiliary Ship"}},
        {"a class of full energy 45",
         {{1, 5, 5, 42, 40, 0, "Deneb"}, {2, 4, 4, 96, 99}},
         {},
         {{1, 45}},
         {"DR Deneb refueled by Planet Auxiliary"}},
        {"an auxiliary of type 91 is no source", {{1, 5, 5, 40, 10, 0, "Vega"}, {2, 6, 6, 91, 99}}, {}, {{1, 10}}, {}},
        {"the first adjacent auxiliary decides",
         {{1, 6, 5, 91, 99}, {2, 5, 5, 40, 10, 0, "Vega"}, {3, 4, 5, 90, 99}},
         {},
         {{2, 10}},
         {}},
        {"a warstar at 31 does not refuel", {{1, 5, 5, 35, 31, 0, "Orion"}, {2, 6, 5, 90, 99}}, {}, {{1, 31}}, {}},
        {"a warstar at 30 refuels",
         {{1, 5, 5, 35, 30, 0, "Orion"}, {2, 6, 5, 90, 99}},
         {},
         {{1, 30}},
         {"ws Orion refueled by Light Auxiliary"}},
        {"an auxiliary at 30 beside any warstar is refuelled by the WarStar",
         {{1, 5, 5, 90, 30, 0, "Tanker"}, {2, 6, 6, 37, 31, 0, "Orion"}},
         {},
         {{1, 99}, {2, 31}},
         {"AL Tanker refueled by WarStar"}},
        {"in an own station",
         {{1, 5, 5, 43, 3, 0, "Altair"}},
         {{5, 5, 1}},
         {{1, 30}},
         {"De Altair refueled by station"}},
        {"in the computer's station", {{1, 5, 5, 43, 3, 0, "Altair"}}, {{5, 5, 2}}, {{1, 3}}, {}},
        {"fighters and installations never refuel",
         {{1, 5, 5, 80, 3, 0, "Wasp"}, {2, 6, 5, 90, 99}, {3, 7, 5, 100, 3, 0, "Gun"}},
         {{5, 5, 1}, {7, 5, 1}},
         {{1, 3}, {3, 3}},
         {}},
        {"the last refuelled stands on top",
         {{1, 5, 5, 40, 2, 0, "Vega"}, {2, 6, 5, 90, 99}, {3, 7, 5, 50, 10, 0, "Sirius"}},
         {},
         {{1, 30}, {3, 45}},
         {"CL Sirius refueled by Light Auxiliary", "DL Vega refueled by Light Auxiliary"}},
    };
    for (const RefuelCase& c : cases) {
        SCOPED_TRACE(c.name);
        MapCells.Fill({});
        UnitObjects.Fill(UnitObject{});
        PortList.Fill(PortRecord{});
        PlayerUnitCount = 0;
        Form1->LBinfo.Clear();
        for (const Fielded& f : c.units) Field(f);
        for (std::size_t p = 0; p < c.ports.size(); ++p) {
            PortList[static_cast<int>(p) + 1] =
                PortRecord{static_cast<std::uint8_t>(c.ports[p].x), static_cast<std::uint8_t>(c.ports[p].y),
                           static_cast<std::uint8_t>(c.ports[p].owner)};
        }
        PortList[0].X = static_cast<std::uint8_t>(c.ports.size());
        StartPlayerTurnWithRefuel();
        for (const auto& [slot, energy] : c.energyAfter) EXPECT_EQ(UnitObjects[Slot(slot)].FifthValue, energy) << slot;
        EXPECT_EQ(Log(), c.log);
    }
}

TEST_F(SpaceTurnStart, TheFirstUnitStillToActIsSelectedAndTheReportGoesToTheMessageForm) {
    // An installation in slot 1 acts on its own; the first unit still to act is slot 2's.
    Field({1, 5, 5, 100, 30});
    Field({2, 8, 8, 40, 30});
    StartPlayerTurnWithRefuel();
    EXPECT_EQ(TurnNumber, 2);
    EXPECT_EQ(UnitObjects[Slot(1)].Acted, 1);
    EXPECT_EQ(SelectedUnit, Slot(2));
    EXPECT_EQ(UnitObjects[Slot(2)].Highlight, 1);
    EXPECT_EQ(MessageCode, 1);
    EXPECT_FALSE(Form1->pnlPoruka.Visible);

    // Without installations the report still goes to the message form, never the panel.
    MapCells.Fill({});
    UnitObjects.Fill(UnitObject{});
    PlayerUnitCount = 0;
    Field({1, 5, 5, 40, 30});
    MessageCode = 0;
    StartPlayerTurnWithRefuel();
    EXPECT_EQ(TurnNumber, 3);
    EXPECT_EQ(SelectedUnit, Slot(1));
    EXPECT_EQ(MessageCode, 1);
    EXPECT_FALSE(Form1->pnlPoruka.Visible);

    // Once the mission is over no turn starts and nothing refuels.
    MissionOver = 1;
    StartPlayerTurnWithRefuel();
    EXPECT_EQ(TurnNumber, 3);
}

}  // namespace
