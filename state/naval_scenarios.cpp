// The naval scenario base: every mission, death match and campaign that any of the three editions
// offers. BuildScenarioTable copies the rows of the running edition into ScenarioTable at the slot
// ScenarioSlot gives them; the scenario-base tool then writes the table as the scenario list file.
#include <array>
#include <cstdint>
#include <string>

#include "state/game_state.h"
#include "state/global_config.h"
#include "state/rule_messages.h"
#include "state/scenario_definitions.h"
#include "state/scenario_records.h"

namespace {

using namespace scenario_definitions;

enum Nation : std::uint8_t { USA = 1, GER = 2, GBR = 3, JAP = 4, CAN = 5, AUS = 6, NZL = 7, ITA = 8 };
struct Target {
    const char* name;
    std::uint8_t type;  // above 100: the computer's unit of type value - 100
};

// One mission or death match. Objective thresholds are turns (kinds 1, 3, 5) or counts (2, 4).
struct ScenarioDef {
    std::uint16_t id;
    Kind kind;
    const char* title;
    const char* landTiles;
    std::uint8_t seaStyle;
    Nation player, enemy;
    std::uint16_t map;
    std::uint8_t geography;
    std::uint16_t startPoints;
    std::uint16_t artilleryPerPort;  // hundredths of a piece per computer port
    std::uint8_t artilleryGrades;
    std::uint8_t portAttackPeriod;
    std::uint8_t condition;
    Objective objective;
    Target target1, target2;
    std::uint8_t typeRange1, typeRange2;
    Placement fixed[NavalFixedPlacements];
    std::uint8_t heading;
};

// clang-format off
constexpr ScenarioDef Scenarios[] = {
//    id  kind title                        tiles sea player enemy map geo points art grd atk cnd {kind thresholds type count port limit} target 1  target 2  ranges  fixed placements (type, column, row)  heading
    { 10, M,  "ORANGE PORTS",             "3",  2, USA, JAP, 500,  9,  650, 100, 2, 0, 0, {1, 20, 26, 34,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 110, 150, {{73, 60, 30}, {63, 62, 32}}, 4},
    { 13, M,  "SAN BERNARDINO",           "3",  2, USA, JAP, 550, 10,  300,   0, 0, 0, 2, {3,  9, 13, 17, 56,  4, 0,  0}, {"",                  0}, {"",                0}, 150, 140, {{63, 24, 5}, {63, 27, 5}}, 6},
    { 17, M,  "SALTMERE",                 "3",  2, USA, JAP, 550, 10,  240,   0, 0, 0, 0, {3, 10, 14, 18, 43,  5, 0,  0}, {"",                  0}, {"",                0}, 140, 110, {{46, 30, 15}, {46, 30, 18}}, 4},
    { 20, M,  "KAMIKAZE",                 "14", 2, USA, JAP, 540, 17,  420,   0, 0, 0, 0, {3, 10, 14, 18, 83,  8, 0,  0}, {"",                  0}, {"",                0}, 140,   0, {{73, 34, 25}, {73, 36, 27}}, 4},
    { 22, M,  "IMPERIAL OCEAN",           "3",  2, JAP, USA, 501,  9,  450,   0, 0, 0, 0, {3, 12, 16, 22, 73,  3, 0,  0}, {"",                  0}, {"",                0}, 170, 160, {{73, 28, 20}, {66, 30, 22}}, 0},
    { 25, M,  "LAMANSH",                  "14", 2, GER, GBR, 471,  7,  280, 100, 2, 0, 0, {1, 12, 16, 20,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 140, 110, {}, 6},
    { 27, M,  "BATTLE FOR LEYTE",         "3",  2, USA, JAP, 550, 10,  420,   0, 0, 0, 0, {3, 12, 16, 20, 66,  2, 0,  0}, {"",                  0}, {"",                0}, 160, 110, {{63, 30, 14}, {63, 30, 17}, {73, 36, 8}}, 4},
    { 30, M,  "PACIFIC RACE",             "3",  2, USA, JAP, 505, 15,  220,   0, 0, 0, 0, {4,  5,  4,  2, 90,  0, 2, 14}, {"",                  0}, {"",                0}, 110, 140, {{90, 38, 8}, {90, 38, 10}}, 4},
    { 32, M,  "LEYTE TRANSPORT",          "3",  2, USA, JAP, 550, 10,  200,   0, 0, 0, 0, {4,  6,  4,  3,  3,  0, 2, 16}, {"",                  0}, {"",                0}, 140, 110, {{3, 34, 20}, {3, 35, 21}, {3, 36, 22}}, 4},
    { 35, M,  "EMPEROR DEFENSE",          "14", 2, JAP, USA, 541, 17,  320,   0, 0, 2, 0, {2,  4,  3,  2,  0,  0, 0, 20}, {"",                  0}, {"",                0}, 170, 110, {}, 6},
    { 37, M,  "HAWAII ATTACK",            "3",  2, JAP, USA, 520, 11,  550, 100, 1, 2, 0, {1, 11, 13, 16,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 110,   0, {{16, 18, 2}, {13, 25, 34}}, 0},
    { 40, DM, "MIDWAY II",                "3",  2, USA, JAP, 510, 12,  420,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 170, 140, {}, 6},
    { 42, M,  "PEARL HARBOR",             "3",  2, USA, JAP, 521, 11,  140,   0, 0, 1, 0, {2,  5,  4,  3,  0,  0, 0, 22}, {"",                  0}, {"",                0}, 170, 110, {{63, 14, 13}, {63, 15, 14}, {63, 16, 15}, {53, 17, 16}, {73, 25, 34}, {48, 26, 33}}, 4},
    { 44, M,  "FLEET CRUISERS",           "3",  2, USA, JAP, 505, 15,  260,   0, 0, 0, 0, {3,  9, 12, 16, 56,  4, 0,  0}, {"",                  0}, {"",                0}, 150,   0, {{58, 38, 16}, {58, 38, 19}}, 4},
    { 46, M,  "MIDWAY",                   "3",  2, USA, JAP, 510, 12,  360,   0, 0, 0, 0, {3, 10, 13, 17, 73,  4, 0,  0}, {"SARATOGA",         76}, {"YORKTOWN",       73}, 170, 160, {{73, 26, 11}, {76, 28, 12}}, 4},
    { 48, M,  "WEST PACIFIC",             "3",  2, USA, JAP, 500,  9,  400,   0, 0, 0, 0, {3, 12, 16, 20, 63,  3, 0,  0}, {"HMAS CANBERA",     50}, {"HMAS AUSTRALIA",  53}, 160, 150, {{50, 40, 24}, {53, 42, 26}}, 4},
    { 50, M,  "SOUTH PACIFIC",            "3",  2, USA, JAP, 530, 16,  320, 100, 1, 2, 0, {1, 10, 14, 18,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 110, 150, {{56, 22, 13}, {53, 24, 13}}, 6},
    { 52, M,  "BRISBANE CONVOY",          "3",  2, USA, JAP, 530, 16,  220,   0, 0, 0, 0, {4,  6,  5,  3,  2,  0, 5, 18}, {"",                  0}, {"",                0}, 110, 140, {{2, 34, 25}, {2, 35, 26}}, 4},
    { 54, M,  "IMPERIAL STANDARD",        "3",  2, JAP, GBR, 555,  8,  300,   0, 0, 0, 0, {3, 10, 14, 18, 53,  3, 0,  0}, {"",                  0}, {"",                0}, 150, 140, {{56, 30, 7}, {56, 32, 7}}, 6},
    { 56, M,  "IWO JIMA",                 "3",  2, USA, JAP, 560, 14,  420, 150, 2, 100, 0, {1, 12, 15, 20,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 110, 140, {{63, 27, 8}, {63, 27, 11}, {56, 26, 14}}, 4},
    { 58, M,  "TARGET LOS ANGELES",       "3",  2, JAP, USA, 506, 15,  600, 100, 2, 0, 0, {1, 18, 22, 28,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 140, 110, {{73, 14, 24}, {73, 14, 27}}, 0},
    { 60, M,  "BISMARCK",                 "14", 2, GBR, GER, 101,  1,  110,   0, 0, 0, 0, {3,  9, 13, 18, 66,  1, 0,  0}, {"BIZMARK",         166}, {"",                0}, 110,   0, {{40, 2, 3}, {50, 3, 5}, {70, 3, 7}, {40, 2, 9}}, 0},
    { 62, M,  "CLEAR WEST COAST",         "3",  2, USA, JAP, 505, 15,  240,   0, 0, 0, 0, {3, 10, 14, 18, 13,  5, 0,  0}, {"",                  0}, {"",                0}, 110,   0, {{43, 42, 12}, {43, 42, 21}}, 4},
    { 65, M,  "DRAGOON CARRIERS",         "14", 2, USA, GER, 470,  7,  360, 150, 2, 0, 0, {1, 12, 16, 20,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 110, 140, {{71, 8, 12}, {71, 8, 15}}, 0},
    { 67, M,  "US MARINES",               "3",  2, USA, JAP, 560, 14,  300, 100, 1, 0, 0, {4,  5,  4,  2,  6,  0, 2, 18}, {"",                  0}, {"",                0}, 140, 110, {{6, 27, 17}, {6, 27, 19}}, 4},
    { 72, M,  "CORAL SEA",                "3",  2, USA, JAP, 530, 16,  300,   0, 0, 0, 0, {3, 10, 13, 17, 73,  2, 0,  0}, {"HMAS PERTH",       56}, {"HMAS HOBART",    53}, 170, 140, {{73, 33, 24}, {76, 33, 21}, {56, 30, 26}, {53, 31, 28}}, 4},
    { 75, M,  "RAAF",                     "3",  2, AUS, JAP, 530, 16,  260,   0, 0, 0, 0, {3, 10, 14, 18, 83,  6, 0,  0}, {"",                  0}, {"",                0}, 140,   0, {}, 6},
    { 77, M,  "HMAS PERTH",               "3",  2, AUS, JAP, 556,  8,  180,   0, 0, 0, 4, {3,  8, 11, 14,  3,  6, 0,  0}, {"HMAS PERTH",       56}, {"",                0}, 110,   0, {{56, 30, 33}, {56, 24, 34}}, 4},
    { 83, M,  "PRINCE OF WALES",          "3",  2, JAP, GBR, 555,  8,  280,   0, 0, 0, 2, {3,  6,  9, 12, 66,  1, 0,  0}, {"PRINCE OF WALES", 166}, {"REPULSE",       156}, 160, 150, {}, 6},
    { 87, M,  "FALL OF AUSTRALIA",        "3",  2, JAP, AUS, 531, 16,  520, 100, 2, 0, 0, {1, 16, 20, 26,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 150, 140, {{73, 6, 3}, {63, 9, 4}}, 0},
    { 92, M,  "CONQUER OF JAPAN",         "14", 2, USA, JAP, 540, 17,  700, 150, 3, 2, 0, {1, 20, 25, 32,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 140, 110, {{63, 34, 20}, {63, 36, 22}, {73, 38, 18}}, 4},
    { 95, M,  "SINGAPORE",                "3",  2, JAP, GBR, 555,  8,  480, 150, 2, 0, 0, {1, 14, 18, 24,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 140, 150, {{63, 22, 10}, {63, 24, 12}}, 2},
    { 97, DM, "FREE HUNT TASK FORCE",     "3",  2, USA, JAP, 500,  9,  480,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 150, 160, {}, 6},
    {102, M,  "ROAD TO OKINAWA",          "14", 2, USA, JAP, 540, 17,  380,   0, 0, 0, 0, {3, 10, 14, 18, 66,  2, 0,  0}, {"",                  0}, {"",                0}, 160, 140, {{73, 32, 33}, {63, 30, 30}, {63, 33, 30}}, 4},
    {107, DM, "GERMANS ON PACIFIC",       "3",  2, GER, USA, 506, 15,  460,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 150, 140, {}, 6},
    {110, M,  "BATTLESHIPS",              "3",  2, USA, JAP, 500,  9,  460,   0, 0, 0, 0, {3, 12, 16, 20, 63,  3, 0,  0}, {"",                  0}, {"",                0}, 160, 150, {}, 6},
    {112, DM, "FREE HUNT BATTLE FLEET",   "14", 2, JAP, USA, 541, 17,  480,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 160, 150, {}, 6},
    {115, M,  "HEAVY DUTY",               "20", 1, GBR, GER, 490,  4,  300,   0, 0, 0, 0, {3,  8, 12, 16, 66,  1, 0,  0}, {"",                  0}, {"",                0}, 110,   0, {{66, 10, 14}, {73, 10, 19}}, 0},
    {117, DM, "FREE HUNT CRUISER FORCE",  "20", 1, GBR, GER, 490,  4,  400,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 150, 140, {}, 6},
    {120, M,  "DRANG NACH OST",           "20", 2, GER, GBR, 491,  4,  320, 100, 2, 0, 0, {1, 12, 16, 20,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 140, 110, {}, 6},
    {122, DM, "FREE HUNT WOLF PACK",      "20", 1, USA, GER, 490,  4,  300,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 110,   0, {}, 6},
    {127, DM, "SUBMARINES!",              "14", 2, USA, JAP, 540, 17,  260,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 110, 130, {}, 6},
    {132, DM, "RETURN TO MIDWAY",         "3",  2, USA, JAP, 510, 12,  420,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 170, 150, {}, 6},
    {135, M,  "DEFENSE",                  "14", 2, GBR, GER, 470,  7,  200,   0, 0, 1, 0, {2,  2,  2,  1,  0,  0, 0, 18}, {"",                  0}, {"",                0}, 140, 110, {}, 6},
    {137, M,  "IRON SEA",                 "20", 2, GBR, GER, 490,  4,  300,   0, 0, 0, 0, {3, 10, 14, 18, 66,  1, 0,  0}, {"",                  0}, {"",                0}, 160,   0, {}, 6},
    {140, M,  "DEVIL ISLAND",             "20", 1, USA, GER, 490,  4,  300, 100, 2, 0, 0, {1, 10, 14, 18,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 110,   0, {{63, 8, 13}, {56, 8, 16}}, 0},
    {142, DM, "FREE HUNT B-29",           "14", 2, USA, JAP, 540, 17,  420,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140, 110, {}, 6},
    {147, M,  "LUFTWAFFE ATLANTIC",       "20", 1, GBR, GER, 490,  4,  260,   0, 0, 0, 0, {3, 10, 14, 18, 86,  6, 0,  0}, {"",                  0}, {"",                0}, 140,   0, {{53, 8, 20}, {73, 10, 22}}, 0},
    {150, M,  "SKAGERRAK",                "20", 2, GER, GBR, 491,  4,  360,   0, 0, 0, 0, {3, 10, 14, 18, 63,  3, 0,  0}, {"",                  0}, {"",                0}, 160, 150, {}, 6},
    {152, M,  "BISMARCK ON PACIFIC",      "3",  2, GER, USA, 501,  9,  420,   0, 0, 0, 0, {3, 12, 16, 22, 73,  3, 0,  0}, {"BISMARCK",         68}, {"",                0}, 170, 150, {{68, 28, 22}}, 0},
    {155, M,  "SINK CRUISERS",            "20", 2, GBR, GER, 490,  4,  280,   0, 0, 0, 0, {3, 10, 14, 18, 56,  3, 0,  0}, {"",                  0}, {"",                0}, 150,   0, {}, 6},
    {158, DM, "FREE HUNT RAAF",           "3",  2, AUS, JAP, 530, 16,  380,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"HMAS PERTH",       56}, {"",                0}, 140, 150, {}, 6},
    {160, M,  "LONG CONVOY",              "17", 2, USA, GER, 411,  2,  200,   0, 0, 0, 0, {4,  8,  6,  5,  2,  0, 7, 17}, {"",                  0}, {"",                0}, 150, 110, {}, 6},
    {162, DM, "FREE HUNT CONVOY",         "20", 2, GBR, GER, 490,  4,  280,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 110, 140, {}, 6},
    {165, M,  "CONVOY PK30",              "20", 1, GBR, GER, 490,  4,  200,   0, 0, 0, 0, {4,  6,  5,  3,  3,  0, 4, 18}, {"",                  0}, {"",                0}, 110, 140, {}, 6},
    {167, DM, "F. HUNT LANCASTER",        "14", 2, GBR, GER, 470,  7,  400,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140,   0, {}, 6},
    {170, M,  "FORTRESS DEFENSE",         "14", 2, GER, GBR, 471,  7,  300,   0, 0, 1, 0, {2,  2,  2,  1,  0,  0, 0, 18}, {"",                  0}, {"",                0}, 140, 110, {}, 6},
    {172, M,  "TOKIO EXPRESS",            "3",  2, JAP, USA, 531, 16,  240,   0, 0, 0, 0, {4,  6,  4,  3,  2,  0, 3, 16}, {"",                  0}, {"",                0}, 150, 140, {{2, 16, 4}, {2, 17, 4}, {2, 18, 4}}, 2},
    {174, M,  "WOLF PACK",                "20", 1, GER, GBR, 491,  4,  260,   0, 0, 0, 0, {3, 10, 14, 18,  3,  8, 0,  0}, {"",                  0}, {"",                0}, 140,   0, {}, 6},
    {176, M,  "CORVETTES",                "20", 2, GBR, GER, 490,  4,  180,   0, 0, 0, 0, {3, 10, 14, 18, 13,  5, 0,  0}, {"",                  0}, {"",                0}, 110,   0, {}, 6},
    {178, M,  "ALERT",                    "20", 2, USA, GER, 490,  4,  240,   0, 0, 2, 0, {2,  1,  1,  1,  0,  0, 0, 16}, {"",                  0}, {"",                0}, 140, 110, {}, 6},
    {180, M,  "JAVA",                     "3",  2, GBR, JAP, 556,  8,  260,   0, 0, 1, 0, {2,  3,  2,  1,  0,  0, 0, 18}, {"",                  0}, {"",                0}, 150, 140, {}, 6},
    {182, M,  "ATLANTIC 1943",            "20", 1, GBR, GER, 490,  4,  300,   0, 0, 0, 0, {3, 12, 16, 20, 16,  6, 0,  0}, {"",                  0}, {"",                0}, 110, 140, {}, 6},
    {184, M,  "ATLANTIC 1941",            "20", 1, GER, GBR, 491,  4,  260,   0, 0, 0, 0, {3, 12, 16, 20,  3,  8, 0,  0}, {"",                  0}, {"",                0}, 110,   0, {}, 6},
    {186, M,  "MYKONOS",                  "14", 2, GBR, ITA, 470,  7,  260, 100, 1, 0, 0, {1, 12, 16, 20,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 140, 150, {}, 6},
    {188, M,  "TORPEDO BOATS",            "14", 2, GBR, GER, 470,  7,  160,   0, 0, 0, 4, {3,  8, 11, 15, 26,  6, 0,  0}, {"",                  0}, {"",                0}, 120,   0, {{23, 16, 12}, {23, 16, 14}}, 0},
    {190, M,  "ADMIRALTY RAID",           "20", 2, GER, GBR, 491,  4,  340,   0, 0, 0, 0, {3, 10, 14, 18, 73,  1, 0,  0}, {"",                  0}, {"",                0}, 170, 140, {}, 6},
    {196, M,  "DESTROY RAF",              "3",  2, JAP, GBR, 555,  8,  340,   0, 0, 0, 0, {3,  8, 12, 16, 80,  6, 0,  0}, {"",                  0}, {"",                0}, 140,   0, {}, 6},
    {198, M,  "US NAVY SUBS",             "14", 2, USA, JAP, 540, 17,  200,   0, 0, 0, 0, {3, 10, 14, 18,  3,  8, 0,  0}, {"",                  0}, {"",                0}, 130,   0, {}, 6},
    {200, M,  "PATROL BOATS",             "14", 2, GBR, GER, 470,  7,  160,   0, 0, 0, 0, {3,  8, 11, 15, 23,  6, 0,  0}, {"",                  0}, {"",                0}, 120,   0, {}, 6},
    {202, DM, "FREE HUNT U-BOAT",         "20", 2, GER, GBR, 491,  4,  300,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140,   0, {}, 6},
    {204, DM, "FREE HUNT CARRIERS",       "3",  2, USA, JAP, 505, 15,  520,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 170, 150, {}, 6},
    {206, DM, "FREE HUNT HAWAII",         "3",  2, USA, JAP, 521, 11,  440,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 170, 140, {}, 6},
    {208, DM, "FREE HUNT YAMATO",         "14", 2, USA, JAP, 540, 17,  480,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 160, 140, {}, 6},
    {210, M,  "FLEET SUBMARINES",         "3",  2, USA, JAP, 500,  9,  280,   0, 0, 0, 3, {3, 12, 16, 20,  3, 10, 0,  0}, {"",                  0}, {"",                0}, 130, 110, {}, 6},
    {214, M,  "OPERATION SIDNEY",         "3",  2, AUS, JAP, 530, 16,  240,   0, 0, 0, 0, {4,  5,  4,  2,  6,  0, 6, 16}, {"",                  0}, {"",                0}, 110, 140, {{6, 34, 22}, {6, 35, 23}}, 4},
    {216, DM, "FREE HUNT PACIFIC",        "3",  2, JAP, USA, 501,  9,  480,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 150, 170, {}, 6},
    {218, DM, "LUFTWAFFE HUNT",           "20", 2, USA, GER, 490,  4,  480,   0, 0, 0, 0, {5, 20, 24, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 160,   0, {{13, 15, 19}, {26, 20, 21}, {26, 21, 22}, {26, 22, 23}, {63, 5, 18}}, 0},
    {220, DM, "KRIEGSMARINE I ",          "14", 2, GER, GBR, 471,  7,  380,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140, 150, {}, 6},
    {222, DM, "US NAVY I ",               "3",  2, USA, JAP, 500,  9,  460,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 150, 140, {}, 6},
    {224, DM, "IMPERIAL NAVY I ",         "3",  2, JAP, USA, 501,  9,  500,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 150, 140, {}, 6},
    {226, DM, "IMPERIAL NAVY II",         "3",  2, JAP, USA, 501,  9,  480,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 160, 150, {}, 6},
    {228, DM, "ROYAL NAVY I",             "14", 2, GBR, GER, 470,  7,  380,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140, 150, {}, 6},
    {230, DM, "KRIEGSMARINE II ",         "14", 2, GER, GBR, 471,  7,  380,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140, 150, {}, 6},
    {232, DM, "ROYAL AIR FORCE",          "14", 2, GBR, GER, 470,  7,  420,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140, 110, {}, 6},
    {234, DM, "ADMIRALS DUEL",            "3",  2, JAP, USA, 520, 11,  460,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 150, 170, {}, 6},
    {236, DM, "SILENT HUNT",              "14", 2, USA, JAP, 540, 17,  260,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 110, 130, {}, 6},
    {238, DM, "ANTIGUA",                  "20", 2, GBR, GER, 490,  4,  300,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 110, 140, {}, 6},
    {240, DM, "FREE HUNT USN",            "3",  2, USA, JAP, 500,  9,  460,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140, 150, {}, 6},
    {242, DM, "FREE HUNT JAPAN",          "14", 2, JAP, USA, 541, 17,  460,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 150, 140, {}, 6},
    {244, DM, "FREE HUNT GB",             "14", 2, GBR, GER, 470,  7,  400,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140, 150, {}, 6},
    {246, DM, "FREE HUNT GERMANY",        "20", 2, GER, GBR, 491,  4,  400,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140, 150, {}, 6},
    {248, DM, "FREE HUNT GERMANY2",       "14", 2, GER, GBR, 471,  7,  420,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 150, 160, {}, 6},
    {250, DM, "FREE HUNT ITALY",          "14", 2, ITA, GBR, 471,  7,  380,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140, 150, {}, 6},
    {252, DM, "FREE HUNT MALAYA",         "3",  2, GBR, JAP, 556,  8,  380,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140, 150, {}, 6},
    {254, DM, "FREE HUNT SUBS",           "20", 2, GER, GBR, 491,  4,  260,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 110, 130, {}, 6},
    {315, M,  "NORWAY PORTS",             "20", 2, GER, GBR, 491,  4,  360, 100, 2, 0, 0, {1, 12, 16, 20,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 140, 110, {}, 6},
    {320, M,  "CONQUER OF ITALY",         "14", 2, USA, ITA, 470,  7,  420, 150, 2, 0, 0, {1, 14, 18, 24,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 140, 150, {}, 6},
    {340, M,  "AIR SUPREMACY",            "14", 2, GBR, GER, 470,  7,  380,   0, 0, 0, 0, {3, 10, 14, 18, 86,  6, 0,  0}, {"",                  0}, {"",                0}, 140,   0, {}, 6},
    {370, M,  "INVASION",                 "14", 2, GBR, GER, 470,  7,  420, 150, 3, 2, 0, {1, 12, 16, 20,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 140, 110, {}, 6},
    {375, M,  "HEAVY CRUISER",            "20", 2, GBR, GER, 490,  4,  260,   0, 0, 0, 0, {3,  8, 12, 16, 56,  1, 0,  0}, {"",                  0}, {"",                0}, 150,   0, {}, 6},
    {380, M,  "FRIGATE HUNT",             "20", 2, USA, GER, 490,  4,  220,   0, 0, 0, 0, {3, 10, 14, 18, 13,  6, 0,  0}, {"",                  0}, {"",                0}, 110,   0, {}, 6},
    {385, M,  "NORWAY CONVOY",            "20", 1, GBR, GER, 490,  4,  220,   0, 0, 0, 0, {4,  6,  5,  3,  3,  0, 4, 18}, {"",                  0}, {"",                0}, 110, 150, {}, 6},
    {390, M,  "AZORES TRANSPORT",         "20", 2, USA, GER, 490,  4,  220,   0, 0, 0, 0, {4,  6,  5,  3,  2,  0, 1, 16}, {"",                  0}, {"",                0}, 110, 140, {}, 6},
    {400, M,  "U-BOATS",                  "20", 1, GER, GBR, 491,  4,  240,   0, 0, 0, 0, {3, 12, 16, 20,  3,  8, 0,  0}, {"",                  0}, {"",                0}, 110,   0, {}, 6},
    {405, M,  "GROSSADMIRAL",             "20", 1, GER, GBR, 491,  4,  420,   0, 0, 0, 0, {3, 12, 16, 20, 73,  2, 0,  0}, {"",                  0}, {"",                0}, 170, 160, {}, 6},
    {425, M,  "ATLANTIC ISLAND",          "20", 2, GER, GBR, 491,  4,  320, 100, 2, 0, 0, {1, 12, 16, 20,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 140, 110, {}, 6},
    {492, M,  "SWORDFISH HUNT",           "20", 2, GER, GBR, 491,  4,  300,   0, 0, 0, 0, {3, 10, 14, 18, 83,  6, 0,  0}, {"",                  0}, {"",                0}, 140,   0, {}, 6},
    {494, M,  "SANTA CRUZ",               "3",  2, USA, JAP, 530, 16,  380,   0, 0, 0, 0, {3, 10, 14, 18, 73,  2, 0,  0}, {"",                  0}, {"",                0}, 170, 140, {}, 6},
    {496, DM, "FREE HUNT IWO JIMA",       "3",  2, USA, JAP, 560, 14,  380,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140, 110, {}, 6},
    {498, M,  "BOMBER OPERATION",         "14", 2, USA, JAP, 540, 17,  380,   0, 0, 0, 0, {3,  8, 11, 15, 63,  2, 0,  0}, {"",                  0}, {"",                0}, 160,   0, {}, 6},
    {500, DM, "FREE HUNT TORPEDOES",      "3",  2, USA, JAP, 550, 10,  320,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 140, 120, {}, 6},
    {502, DM, "FREE HUNT PEARL H.",       "3",  2, JAP, USA, 520, 11,  460,   0, 0, 0, 0, {5, 16, 22, 30,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 170, 150, {}, 6},
    {504, M,  "NORMANDY",                 "14", 2, USA, GER, 470,  7,  480, 150, 3, 2, 0, {1, 12, 16, 20,  0,  1, 0,  0}, {"",                  0}, {"",                0}, 140, 110, {}, 6},
    {506, M,  "Destroy USAF",             "14", 2, GER, USA, 471,  7,  360,   0, 0, 0, 0, {3,  8, 12, 16, 86,  6, 0,  0}, {"",                  0}, {"",                0}, 140,   0, {}, 6},
    {508, DM, "FREE HUNT USN 1944",       "3",  2, USA, JAP, 500,  9,  500,   0, 0, 0, 0, {5, 18, 24, 32,  0,  0, 0,  0}, {"",                  0}, {"",                0}, 150, 160, {}, 6},
};
// clang-format on

// Technology owned from the start, (category, kind, level); only editions that sell technology.
struct GrantDef {
    std::uint16_t id;
    TechGrant player[10], enemy[10];
};
constexpr GrantDef Grants[] = {
    {60, {{4, 1, 1}, {7, 1, 1}, {5, 2, 1}}, {{6, 1, 1}, {6, 2, 1}}},
    {75, {{8, 1, 1}, {8, 2, 1}}, {{8, 1, 1}}},
    {140, {{4, 1, 1}, {5, 1, 1}}, {{1, 3, 1}}},
};

struct CampaignDef {
    std::uint16_t id;
    const char* title;
    Nation nation;
    std::array<std::uint16_t, 16> members;  // playing order; the first 0 ends the list
};
constexpr CampaignDef Campaigns[] = {
    {205, "KRIEGSMARINE", GER, {150, 425, 165, 25, 400, 184, 120, 315, 405, 230}},
    {207, "ROYAL NAVY", GBR, {370, 375, 228, 10, 50, 60, 232, 186, 238}},
    {211, "USN SALTMERE", USA, {42, 72, 46, 44, 62, 48, 56, 67, 32, 27, 102}},
    {213, "JAPAN CAMPAIGN", JAP, {37, 83, 54, 87, 58, 196, 22, 172}},
    {507, "US Navy", USA, {42, 498, 44, 62, 320, 48, 56, 236, 20, 92}},
    {511, "USN OPERATIONS", USA, {390, 380, 174, 13, 65, 30, 320, 160, 135, 140, 110, 115}},
    {513, "JAPAN 1941", JAP, {95, 83, 172, 35, 224, 234, 226, 196, 198}},
};
// Campaign 211 ends differently in each edition: members 12.. by edition.
constexpr std::array<std::array<std::uint16_t, 3>, 3> Campaign211Tail = {{{236, 20, 92}, {0, 0, 0}, {20, 92, 0}}};

// Which editions check a campaign's members at build time, and how many positions.
struct MemberCheck {
    std::uint16_t id;
    std::array<bool, 3> editions;
    int positions;
    bool onlyPlainEdition;  // skipped when the edition's StoreEdition is set
};
constexpr MemberCheck MemberChecks[] = {
    {507, {true, false, true}, 14, false},  {211, {true, false, true}, 14, true},
    {511, {false, true, false}, 14, false}, {205, {true, true, false}, 11, false},
    {207, {true, true, false}, 7, false},   {213, {true, false, false}, 10, false},
    {513, {false, true, false}, 10, false},
};

std::uint32_t SlotOf(std::uint16_t id) {
    std::uint32_t slot = 0, reserved = 0;
    ScenarioSlot(EditionIndex, id, slot, reserved);
    return slot;
}

void ClearSlot(ScenarioRecord& r) {
    r = ScenarioRecord{};
    r.SeaStyle = 2;
    r.LandStyle = 1;
    r.PlacementHeading = 6;
}

void StoreScenario(const ScenarioDef& d) {
    const std::uint32_t slot = SlotOf(d.id);
    ScenarioRecord& r = ScenarioTable[static_cast<long>(slot)];
    r.RecordNumber = static_cast<std::uint16_t>(slot);
    r.ScenarioId = d.id;
    r.GameType = d.kind;
    r.Title = d.title;
    r.LandTileSet = d.landTiles;
    r.SeaStyle = d.seaStyle;
    r.LandStyle = 1;
    r.PlayerNation = d.player;
    r.EnemyNation = d.enemy;
    r.MapNumber = d.map;
    r.GeographyNumber = d.geography;
    r.StartPoints = d.startPoints;
    r.ArtilleryPerPort = d.artilleryPerPort;
    r.ArtilleryGrades = d.artilleryGrades;
    r.PortAttackPeriod = d.portAttackPeriod;
    r.MissionCondition = d.condition;
    r.PlayerObjective = ToObjectiveBlock(d.objective);
    r.TargetName1 = d.target1.name;
    r.TargetType1 = d.target1.type;
    r.TargetName2 = d.target2.name;
    r.TargetType2 = d.target2.type;
    r.TypeRange1 = d.typeRange1;
    r.TypeRange2 = d.typeRange2;
    for (int k = 1; k <= NavalFixedPlacements; ++k) {
        const Placement& p = d.fixed[k - 1];
        r.FixedPlacements[k] = FixedPlacement{p.type, p.column, p.row};
    }
    r.PlacementHeading = d.heading;
    if (ForEdition(TechnologyEnabled) == 1)
        for (const GrantDef& g : Grants)
            if (g.id == d.id)
                for (int k = 1; k <= 10; ++k) {
                    r.PlayerTechGrants[k] = g.player[k - 1];
                    r.EnemyTechGrants[k] = g.enemy[k - 1];
                }
    r.CheckWordA = ScenarioCheckWordA(r);
    r.CheckWordB = ScenarioCheckWordB(r);
}

void CheckMembers(const CampaignDef& c, const ScenarioRecord& r) {
    if (GFINALE != 0) return;
    for (const MemberCheck& m : MemberChecks) {
        if (m.id != c.id || !ForEdition(m.editions)) continue;
        if (m.onlyPlainEdition && ForEdition(GlobalConfig.StoreEdition) != 0) continue;
        for (int k = 1; k <= m.positions && k <= 16; ++k) {
            const std::uint16_t member = r.CampaignMembers[k];
            if (member != 0 && SlotOf(member) == ScenarioSlotCount)
                ShowRuleMessage("campaign " + std::to_string(c.id) + ": member " + std::to_string(k) + " (" +
                                std::to_string(member) + ") is not in this edition");
        }
    }
}

void StoreCampaign(const CampaignDef& c) {
    const std::uint32_t slot = SlotOf(c.id);
    ScenarioRecord& r = ScenarioTable[static_cast<long>(slot)];
    r.RecordNumber = static_cast<std::uint16_t>(slot);
    r.ScenarioId = c.id;
    r.GameType = 3;
    r.Title = c.title;
    r.PlayerNation = c.nation;
    for (int k = 1; k <= 16; ++k) r.CampaignMembers[k] = c.members[static_cast<std::size_t>(k - 1)];
    if (c.id == 211 && EditionIndex <= 2) {
        const auto& tail = ForEdition(Campaign211Tail);
        for (int k = 0; k < 3; ++k) r.CampaignMembers[12 + k] = tail[static_cast<std::size_t>(k)];
    }
    CheckMembers(c, r);
}

}  // namespace

void BuildScenarioTable() {
    for (int slot = 1; slot <= ScenarioSlotCount; ++slot) ClearSlot(ScenarioTable[slot]);
    for (const ScenarioDef& d : Scenarios) StoreScenario(d);
    for (const CampaignDef& c : Campaigns) StoreCampaign(c);
    // Slot 140 has collected every scenario the edition lacks; it is never written.
}
