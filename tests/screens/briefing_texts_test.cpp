// The mission sentences: the objective of each kind with its plural rule, and the two
// restriction lines of each condition code with the free-hunt override.
#include <gtest/gtest.h>

#include <string>

#include "screens/briefing_texts.h"
#include "state/game_state.h"
#include "state/map_objects.h"
#include "state/objectives.h"
#include "state/scenario_records.h"
#include "state/unit_types.h"
#include "tests/support/state_scope.h"

namespace {

class BriefingTexts : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        UnitTypes[43].TypeName = "Destroyer";
        UnitTypes[80].TypeName = "Transport";
        CurrentMission = ScenarioRecord{};
        CurrentMission.GeographyNumber = 11;  // ports 1..10: "Pearl Harbor", "Honolulu", ...
        ObjectiveBlocks[1] = ObjectiveBlock{};
        ObjectiveBlocks[2] = ObjectiveBlock{};
    }
    StateScope state_;
};

TEST_F(BriefingTexts, EveryObjectiveKindReadsItsSentenceWithItsPluralRule) {
    struct Case {
        std::uint8_t kind, type, count, victory, port, time;
        const char* sentence;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, ""},
        {1, 0, 0, 0, 0, 0, "Conquer all enemy major ports"},
        {2, 0, 0, 0, 0, 12, "Defend your major ports for 12 turns"},
        {3, 43, 1, 0, 0, 0, "Eliminate 1 enemy Destroyer"},
        {3, 43, 4, 0, 0, 0, "Eliminate 4 enemy Destroyers"},
        {3, 43, 0, 0, 0, 0, "Eliminate 0 enemy Destroyers"},
        // The escort counts the second threshold, but the plural follows the count byte.
        {4, 80, 1, 3, 2, 9, "Escort 3 Transport to Port Honolulu in 9 turns"},
        {4, 80, 3, 1, 1, 15, "Escort 1 Transports to Port Pearl Harbor in 15 turns"},
        {5, 0, 0, 0, 0, 0, "Destroy all enemy units."},
        {6, 0, 0, 0, 0, 20, "Destroy as many as possible enemy transporters in 20 turns"},
        {7, 0, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        for (std::uint8_t side : {std::uint8_t{1}, std::uint8_t{2}}) {
            ObjectiveBlock& o = ObjectiveBlocks[side];
            o = ObjectiveBlock{};
            o.ObjectiveKind = c.kind;
            o.ObjectiveType = c.type;
            o.ObjectiveCount = c.count;
            o.VictoryThreshold = c.victory;
            o.ObjectivePort = c.port;
            o.TimeLimit = c.time;
            EXPECT_EQ(ObjectiveText(side), c.sentence) << "kind " << int(c.kind) << ", side " << int(side);
        }
    }
}

TEST_F(BriefingTexts, ATypePastTheUnitTableDoesNotStopTheSentence) {
    ObjectiveBlocks[1].ObjectiveKind = 3;
    ObjectiveBlocks[1].ObjectiveType = 200;
    ObjectiveBlocks[1].ObjectiveCount = 2;
    EXPECT_NO_THROW(ObjectiveText(1));
}

TEST_F(BriefingTexts, TheSpaceSentencesNameStationsWhereTheNavalOnesNamePorts) {
    SpaceMode = 1;
    ObjectiveBlocks[1].ObjectiveKind = 1;
    EXPECT_EQ(ObjectiveText(1), "Conquer all enemy major stations");
    ObjectiveBlocks[1].ObjectiveKind = 2;
    ObjectiveBlocks[1].TimeLimit = 7;
    EXPECT_EQ(ObjectiveText(1), "Defend your major stations for 7 turns");
    ObjectiveBlocks[1].ObjectiveKind = 4;
    EXPECT_EQ(ObjectiveText(1).rfind("Escort 0 ", 0), 0u);
    EXPECT_NE(ObjectiveText(1).find(" to Station "), std::string::npos);
}

// The escort's target station reads as a name once: a second line "Station" is not said twice,
// a name broken with a hyphen is joined whole, and a station without a name is given by its cell.
TEST_F(BriefingTexts, TheSpaceEscortNamesItsTargetStationOnce) {
    SpaceMode = 1;
    UnitTypes[80].TypeName = "Freighter";
    PortList[0].X = 3;
    PortList[3].X = 12;
    PortList[3].Y = 5;
    struct Case {
        std::uint8_t geography, station;
        const char* sentence;
    };
    const Case cases[] = {
        {1, 1, "Escort 2 Freighters to Station Alpha in 9 turns"},       // "Alpha", "Station"
        {14, 1, "Escort 2 Freighters to Station Leningrad in 9 turns"},  // "Lenin-", "grad"
        {8, 2, "Escort 2 Freighters to Station New Miami in 9 turns"},   // "New", "Miami"
        {14, 2, "Escort 2 Freighters to Station Riga in 9 turns"},       // one line
        {16, 3, "Escort 2 Freighters to Station 12-5 in 9 turns"},       // a geography without names
        {1, 30, "Escort 2 Freighters to Station in 9 turns"},            // a station past the list
    };
    ObjectiveBlock& o = ObjectiveBlocks[1];
    o.ObjectiveKind = 4;
    o.ObjectiveType = 80;
    o.ObjectiveCount = 2;
    o.VictoryThreshold = 2;
    o.TimeLimit = 9;
    for (const Case& c : cases) {
        CurrentMission.GeographyNumber = c.geography;
        o.ObjectivePort = c.station;
        EXPECT_EQ(ObjectiveText(1), c.sentence) << "geography " << int(c.geography) << ", station " << int(c.station);
    }
}

TEST_F(BriefingTexts, EveryConditionCodeGivesItsTwoLines) {
    struct Case {
        std::uint8_t code;
        const char *first, *second;
    };
    const Case cases[] = {
        {0, "None", ""},
        {1, "Our factories are under attack:", "No purchases in this mission."},
        {2, "Storm ocean:", "Submarines can not operate."},
        {3, "No airfields on islands:", "Planes can not operate."},
        {4, "Bad weather:", "Carriers and planes can not operate"},
        {5, "", ""},
        {14, "", ""},
    };
    CurrentMission.Title = "PACIFIC RACE";
    for (const Case& c : cases) {
        std::string first = "stale", second = "stale";
        MissionConditionText(c.code, first, second);
        EXPECT_EQ(first, c.first) << "code " << int(c.code);
        EXPECT_EQ(second, c.second) << "code " << int(c.code);
        EXPECT_LE(first.size(), 50u);
        EXPECT_LE(second.size(), 50u);
    }
}

TEST_F(BriefingTexts, AFreeHuntMissionDisablesMajorVictoryWhateverItsCode) {
    struct Case {
        std::uint8_t space;
        const char* title;
        bool freeHunt;
    };
    const Case cases[] = {
        {0, "FREE HUNT", true},        {0, "PACIFIC FREE HUNT II", true},  // the naval rule: anywhere in the name
        {0, "Free Hunt", false},                                           // and in capitals
        {1, "Free Hunt Orion", true},                                      // the space rule: at the start
        {1, "Orion Free Hunt", false}, {1, "FREE HUNT", false},
    };
    for (const Case& c : cases) {
        SpaceMode = c.space;
        CurrentMission.Title = c.title;
        for (std::uint8_t code : {std::uint8_t{0}, std::uint8_t{2}, std::uint8_t{9}}) {
            std::string first, second;
            MissionConditionText(code, first, second);
            if (c.freeHunt) {
                EXPECT_EQ(first, "") << c.title;
                EXPECT_EQ(second, "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS") << c.title;
            } else {
                EXPECT_NE(second, "MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS") << c.title;
            }
        }
    }
}

}  // namespace
