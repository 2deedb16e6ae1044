// The space scenario base: the 50 games of the space program (missions, death matches and
// campaigns). FillSpaceScenarioTable writes them into SpaceScenarioTable in slot order, and the
// developer path writes the table as the space scenario list file.
#include <array>
#include <cstdint>

#include "platform/data_path.h"
#include "platform/files.h"
#include "state/game_state.h"
#include "state/rule_messages.h"
#include "state/scenario_definitions.h"
#include "state/scenario_records.h"

namespace {

using namespace scenario_definitions;

// One mission or death match. Objective thresholds are turns (kinds 1, 3, 5) or counts (2, 4).
struct SpaceScenarioDef {
    std::uint8_t code;
    Kind kind;
    const char* title;
    std::uint8_t player, enemy;  // sides 1..12
    std::uint16_t map;
    std::uint8_t geography;
    std::uint16_t startPoints;
    std::uint16_t artilleryPerPort;  // hundredths of an installation per computer station
    std::uint8_t artilleryGrades;
    std::uint8_t portAttackPeriod;
    Objective objective;
    std::uint8_t typeRange1, typeRange2;
    std::uint8_t stationChance;  // percent chance of an installation on each station platform
    std::uint8_t stationGrades;
};

// Slots 1..47 in file order; the campaigns follow in slots 48..50.
// clang-format off
constexpr SpaceScenarioDef Scenarios[] = {
//   code kind title                        pl  en  map geo points art grd atk {kind thresholds type count port limit} ranges  stations
    { 30, M,  "Star Front",                 1,  2,  30,  2, 1300, 100, 3, 0, {1, 10, 12, 15,  0, 0, 0,  0}, 135,   0, 100, 4},
    {112, M,  "Stealth Offense",            1,  7, 110,  3, 1100, 100, 2, 0, {3, 10, 13, 16, 13, 4, 0,  0}, 110,   0,  50, 2},
    {120, M,  "DeathStar Reich",            1,  2, 120, 10, 1600, 150, 3, 0, {3, 12, 15, 19, 38, 1, 0,  0}, 135, 160,  60, 3},
    { 90, M,  "Task Force Canada",          5,  7,  31,  5, 1200, 100, 2, 0, {1, 12, 15, 19,  0, 0, 0,  0}, 140,   0,  50, 2},
    {170, M,  "Space Defence",              1, 11, 121,  6, 1000,   0, 0, 1, {2,  3,  2,  1,  0, 0, 0, 15}, 150, 140,   0, 0},
    { 10, M,  "Operation Bayern",           1,  2, 122, 10, 1400, 120, 3, 0, {1, 11, 14, 18,  0, 0, 0,  0}, 160,   0,  70, 3},
    {200, M,  "Operation Red",              1,  4, 151, 12, 1500, 150, 3, 3, {1, 13, 16, 20,  0, 0, 0,  0}, 150,   0,  40, 3},
    { 62, M,  "Viking Hunt",                2,  6, 160, 11, 1000,   0, 0, 0, {3, 10, 13, 17, 53, 3, 0,  0}, 150,   0,   0, 0},
    { 82, M,  "Station Fox",                1,  2,  81,  1, 1000, 100, 4, 0, {4,  4,  3,  2,  3, 0, 7, 11}, 160,   0,   0, 0},
    { 70, M,  "Search and Destroy",        10,  4,  61, 13,  900,   0, 0, 0, {3,  9, 12, 15, 43, 5, 0,  0}, 140,   0,   0, 0},
    { 64, M,  "Planet Gunboats",            1,  2, 111,  7,  800,  50, 1, 0, {3,  8, 11, 14, 28, 6, 0,  0}, 125,   0,  30, 1},
    {150, DM, "Free Hunt Frontier",         9,  4, 150, 15, 15000, 200, 5, 0, {5, 4, 46, 58,  0, 0, 0,  0}, 150, 160,   0, 0},
    {152, M,  "Space Marines",              9,  4,  82, 14, 1100, 100, 2, 0, {4,  4,  3,  2,  6, 0, 5, 12}, 140,   0,   0, 0},
    { 22, DM, "Armored Stations",           6,  8,  32,  4, 2000, 250, 4, 0, {5, 14, 18, 24,  0, 0, 0,  0}, 150,   0, 100, 4},
    {162, DM, "Hidden In Meteors",          7,  6, 161,  8, 1800,   0, 0, 0, {5, 12, 16, 22,  0, 0, 0,  0}, 110, 140,   0, 0},
    { 12, M,  "Space Bank",                 2,  3, 112,  3, 1200,   0, 0, 0, {4,  3,  2,  1,  8, 0, 6, 14}, 140,   0,   0, 0},
    { 14, DM, "Free Hunt Britain",          3,  2, 152,  9, 2000, 100, 2, 0, {5, 14, 18, 24,  0, 0, 0,  0}, 150, 160,   0, 0},
    { 20, M,  "Task Force",                 5,  8, 190,  5, 1300, 100, 2, 0, {1, 12, 15, 19,  0, 0, 0,  0}, 140,   0,  30, 2},
    { 42, DM, "Free Hunt 4th Reich",        3,  2,  60, 11, 1800,   0, 0, 0, {5, 12, 16, 22,  0, 0, 0,  0}, 140, 150,   0, 0},
    { 60, M,  "Light Destroyers",           1,  2,  61,  1,  700,   0, 0, 0, {3,  8, 11, 14, 40, 6, 0,  0}, 140,   0,   0, 0},
    { 80, M,  "Orbital Shield",             1,  2, 121,  2,  900,   0, 0, 1, {2,  3,  2,  1,  0, 0, 0, 12}, 140, 150,   0, 0},
    {100, M,  "Operation Toronto",          5,  7,  32,  5, 1300, 150, 3, 0, {1, 12, 15, 19,  0, 0, 0,  0}, 150,   0,  50, 3},
    {110, M,  "The Marshal's Clone",        7,  1, 120,  7, 1500,   0, 0, 0, {3, 10, 13, 17, 76, 1, 0,  0}, 170, 150,   0, 0},
    {102, M,  "Fighter Wing",               7,  5, 151, 13, 1200,  50, 2, 0, {3,  9, 12, 15, 80, 6, 0,  0}, 140,   0,   0, 0},
    {124, DM, "Free Hunt Empire",           3,  2, 162, 12, 2200,   0, 0, 0, {5, 14, 18, 24,  0, 0, 0,  0}, 160, 150,   0, 0},
    {122, M,  "WarStar Wing",               9,  2, 122, 10, 1700, 100, 3, 0, {3, 12, 15, 19, 35, 2, 0,  0}, 135,   0,  50, 3},
    {130, M,  "Nuclear War",                9,  4, 191, 14, 1600, 200, 4, 3, {1, 14, 17, 22,  0, 0, 0,  0}, 160,   0,  60, 4},
    {160, M,  "Battleships!",               6, 11, 110, 15, 1800,   0, 0, 0, {3, 11, 14, 18, 63, 3, 0,  0}, 160,   0,   0, 0},
    {140, DM, "Free Hunt Cold War",         1, 11, 152,  6, 2000,   0, 0, 0, {5, 14, 18, 24,  0, 0, 0,  0}, 140, 160,   0, 0},
    {142, M,  "Barbarossa 3041",            2, 11, 151, 12, 1600, 150, 3, 3, {1, 13, 16, 20,  0, 0, 0,  0}, 150,   0,  50, 3},
    { 32, M,  "Star Cruisers",              5,  8, 160,  5, 1200,   0, 0, 0, {3, 10, 13, 17, 56, 3, 0,  0}, 150,   0,   0, 0},
    { 72, M,  "Planet Interceptors",        3,  4, 111,  9, 1100,  50, 2, 0, {3,  9, 12, 15, 84, 5, 0,  0}, 140,   0,  30, 2},
    { 92, M,  "Stealth Force",              2,  6, 112, 11, 1100,   0, 0, 0, {3, 10, 13, 16, 16, 4, 0,  0}, 110,   0,   0, 0},
    {132, DM, "Counter Attack",             1,  4, 150,  2, 1900,   0, 0, 0, {5, 13, 17, 23,  0, 0, 0,  0}, 150, 140,   0, 0},
    {172, DM, "Free Hunt Vanguard",         1,  7, 162,  3, 1700,   0, 0, 0, {5, 12, 16, 22,  0, 0, 0,  0}, 140,   0,   0, 0},
    {174, M,  "Operation Nightfall",        2,  1,  62, 10, 1000,   0, 0, 1, {2,  2,  2,  1,  0, 0, 0, 14}, 140, 150,   0, 0},
    {180, M,  "Firewall",                   9,  7, 123, 14, 1100,   0, 0, 3, {2,  3,  2,  1,  0, 0, 0, 16}, 150, 140,   0, 0},
    {182, DM, "Star Gate",                  5,  7,  60,  5, 1800,   0, 0, 0, {5, 12, 16, 22,  0, 0, 0,  0}, 150,   0,   0, 0},
    {190, DM, "Moons of Saturn",            3,  8, 190,  9, 2000, 100, 3, 0, {5, 14, 18, 24,  0, 0, 0,  0}, 160, 140,  40, 3},
    {192, M,  "Hunt on Battleship",         1,  2, 161,  1, 1300,   0, 0, 0, {3,  9, 12, 16, 68, 1, 0,  0}, 150,   0,   0, 0},
    {194, DM, "Free Hunt MotherShip",       1,  8, 190,  4, 2000,   0, 0, 0, {5, 14, 18, 24,  0, 0, 0,  0}, 170,   0,   0, 0},
    {134, M,  "Empire Bombers",             1,  4,  61, 12, 1200,   0, 0, 0, {3,  9, 12, 15, 86, 4, 0,  0}, 140,   0,   0, 0},
    { 44, M,  "The Dark Force",             1,  2,  31, 10, 1400, 150, 3, 0, {1, 12, 15, 19,  0, 0, 0,  0}, 110, 150,  40, 3},
    {184, DM, "Free Hunt America",          1,  7, 152,  6, 1900,   0, 0, 0, {5, 13, 17, 23,  0, 0, 0,  0}, 150,   0,   0, 0},
    { 24, DM, "Free Hunt Victoria",         3,  2, 150,  9, 1900,   0, 0, 0, {5, 13, 17, 23,  0, 0, 0,  0}, 140, 160,   0, 0},
    {164, DM, "Free Hunt Meteors",          1,  7, 161,  8, 1700,   0, 0, 0, {5, 12, 16, 22,  0, 0, 0,  0}, 140,   0,   0, 0},
    {136, DM, "Free Hunt Stealth",          1,  2, 160,  2, 1600,   0, 0, 0, {5, 12, 16, 22,  0, 0, 0,  0}, 110,   0,   0, 0},
};
// clang-format on

// The player's fixed placements and the technology each side owns from the start, for the few
// scenarios that have them; every other scenario has none and the default heading.
struct ExtraDef {
    std::uint8_t code;
    std::array<Placement, SpaceFixedPlacements> fixed;
    std::uint8_t heading;
    std::array<TechGrant, 10> player, enemy;
};
constexpr ExtraDef Extras[] = {
    {30,
     {{{32, 1, 1},
       {43, 2, 2},
       {63, 4, 3},
       {43, 2, 4},
       {32, 1, 5},
       {27, 1, 15},
       {27, 2, 16},
       {27, 3, 17},
       {20, 20, 8},
       {20, 22, 6},
       {20, 24, 4}}},
     0,
     {},
     {{{10, 3, 1}}}},
    {150, {}, 6, {}, {{{5, 2, 1}}}},
    {120, {}, 6, {}, {{{10, 2, 1}}}},
    {160, {{{63, 4, 10}, {64, 4, 13}, {66, 6, 12}}}, 0, {{{6, 1, 1}}}, {}},
    {192, {{{76, 3, 18}, {56, 5, 16}}}, 6, {{{7, 2, 1}}}, {{{6, 2, 1}}}},
};

struct CampaignDef {
    std::uint8_t code;
    const char* title;
    std::uint8_t side;
    std::array<std::uint8_t, 16> members;  // playing order; the first 0 ends the list
};
// Campaign 240 names a fifth member, 50, that no scenario of the table has.
constexpr CampaignDef Campaigns[] = {
    {240, "United Planets Campaign", 1, {80, 192, 10, 82, 50, 112, 172, 170, 64, 200, 120, 140}},
    {242, "4th Reich Campaign", 2, {92, 62, 12, 174, 142}},
    {244, "United Kingdom Campaign", 3, {72, 30, 14, 190, 124, 42}},
};

void ClearSlot(ScenarioRecord& r) {
    r = ScenarioRecord{};
    r.PlacementHeading = 6;
}

void StoreScenario(long slot, const SpaceScenarioDef& d) {
    ScenarioRecord& r = SpaceScenarioTable[slot];
    r.RecordNumber = static_cast<std::uint16_t>(slot);
    r.ScenarioId = d.code;
    r.GameType = d.kind;
    r.Title = d.title;
    r.PlayerNation = d.player;
    r.EnemyNation = d.enemy;
    r.MapNumber = d.map;
    r.GeographyNumber = d.geography;
    r.StartPoints = d.startPoints;
    r.ArtilleryPerPort = d.artilleryPerPort;
    r.ArtilleryGrades = d.artilleryGrades;
    r.PortAttackPeriod = d.portAttackPeriod;
    r.PlayerObjective = ToObjectiveBlock(d.objective);
    r.TypeRange1 = d.typeRange1;
    r.TypeRange2 = d.typeRange2;
    r.StationChance = d.stationChance;
    r.StationGrades = d.stationGrades;
    for (const ExtraDef& e : Extras) {
        if (e.code != d.code) continue;
        for (int k = 1; k <= SpaceFixedPlacements; ++k) {
            const Placement& p = e.fixed[static_cast<std::size_t>(k - 1)];
            r.FixedPlacements[k] = FixedPlacement{p.type, p.column, p.row};
        }
        r.PlacementHeading = e.heading;
        for (int k = 1; k <= 10; ++k) {
            r.PlayerTechGrants[k] = e.player[static_cast<std::size_t>(k - 1)];
            r.EnemyTechGrants[k] = e.enemy[static_cast<std::size_t>(k - 1)];
        }
    }
    r.CheckWordA = ScenarioCheckWordA(r);
    r.CheckWordB = ScenarioCheckWordB(r);
}

void StoreCampaign(long slot, const CampaignDef& c) {
    ScenarioRecord& r = SpaceScenarioTable[slot];
    r.RecordNumber = static_cast<std::uint16_t>(slot);
    r.ScenarioId = c.code;
    r.GameType = 3;
    r.Title = c.title;
    r.PlayerNation = c.side;
    for (int k = 1; k <= 16; ++k) r.CampaignMembers[k] = c.members[static_cast<std::size_t>(k - 1)];
}

}  // namespace

void FillSpaceScenarioTable() {
    for (int slot = 1; slot <= SpaceScenarioSlotCount; ++slot) ClearSlot(SpaceScenarioTable[slot]);
    long slot = 0;
    for (const SpaceScenarioDef& d : Scenarios) StoreScenario(++slot, d);
    for (const CampaignDef& c : Campaigns) StoreCampaign(++slot, c);
}

void InitSpaceScenarioBase() { WriteSpaceScenarioFile(); }

void WriteSpaceScenarioFile() {
    if (GFINALE != 0) return;
    ShowRuleMessage("PRAVI SCENARIO BAZU,GFINALE=FALSE");
    FillSpaceScenarioTable();
    std::vector<std::vector<std::uint8_t>> records;
    for (int slot = 1; slot <= SpaceScenarioSlotCount && SpaceScenarioTable[slot].RecordNumber > 0; ++slot)
        records.push_back(EncodeSpaceScenarioRecord(SpaceScenarioTable[slot]));
    kit::WriteRecords(kit::DataPath::ResolveForWrite("/BAZE/SCEN/SCENARIO.FLS"), records);
}
