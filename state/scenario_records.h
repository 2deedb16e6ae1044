#pragma once
// Scenario records: one per playable game, kept in the shipped scenario list file of fixed-size
// records, and the running mission's record in CurrentMission.
#include <cstdint>
#include <string>
#include <vector>

#include "state/checked_array.h"
#include "state/objectives.h"
#include "state/short_string.h"

struct FixedPlacement {
    std::uint8_t TypeId = 0;
    std::uint8_t Column = 0;
    std::uint8_t Row = 0;
};

struct TechGrant {
    std::uint8_t Category = 0;
    std::uint8_t Kind = 0;
    std::uint8_t Level = 0;
};

// The naval file holds six fixed placements, the space file fifteen; the space-only fields at
// the end stay 0 in naval records.
inline constexpr int NavalFixedPlacements = 6;
inline constexpr int SpaceFixedPlacements = 15;

struct ScenarioRecord {
    std::uint16_t RecordNumber = 0;
    std::uint16_t ScenarioId = 0;  // a byte (the scenario code) in the space file
    std::uint8_t GameType = 0;
    ShortString<25> Title;
    ShortString<10> LandTileSet;
    std::uint8_t SeaStyle = 0;
    std::uint8_t LandStyle = 0;
    std::uint8_t PlayerNation = 0;
    std::uint8_t EnemyNation = 0;
    ShortString<10> SpareText;
    ShortString<10> SpareText2;  // space only
    CheckedArray<std::uint16_t, 1, 16> CampaignMembers;
    std::uint16_t MemberEnd = 0;
    std::uint16_t MapNumber = 0;
    std::uint8_t GeographyNumber = 0;
    std::uint16_t CheckWordA = 0;
    std::uint16_t CheckWordB = 0;
    std::uint16_t StartPoints = 0;
    std::uint16_t ArtilleryPerPort = 0;
    std::uint8_t ArtilleryGrades = 0;
    std::uint8_t SpareByteA = 0;
    std::uint8_t SpareByteB = 0;
    std::uint8_t PortAttackPeriod = 0;
    std::uint8_t MissionCondition = 0;
    std::uint8_t PortDefenceSwitch = 0;
    ObjectiveBlock PlayerObjective;
    ObjectiveBlock EnemyObjective;
    ShortString<15> TargetName1;
    ShortString<15> TargetName2;
    std::uint8_t TargetType1 = 0;
    std::uint8_t TargetType2 = 0;
    std::uint8_t TypeRange1 = 0;
    std::uint8_t TypeRange2 = 0;
    CheckedArray<FixedPlacement, 1, SpaceFixedPlacements> FixedPlacements;
    std::uint8_t PlacementHeading = 0;
    std::uint8_t Reserved187 = 0;
    CheckedArray<TechGrant, 1, 10> PlayerTechGrants;
    CheckedArray<TechGrant, 1, 10> EnemyTechGrants;
    std::uint8_t StationChance = 0;       // space only
    std::uint8_t StationGrades = 0;       // space only
    std::uint8_t FieldInstallations = 0;  // space only
    std::uint8_t FieldGrades = 0;         // space only
};

inline constexpr std::size_t ScenarioRecordSize = 248;
inline constexpr std::size_t SpaceScenarioRecordSize = 260;
std::size_t ScenarioRecordSizeFor(bool space);

// The naval layout, every field at its fixed offset, gaps 57 and 95 zero.
std::vector<std::uint8_t> EncodeScenarioRecord(const ScenarioRecord& r);
ScenarioRecord DecodeScenarioRecord(const std::uint8_t* data, std::size_t size);
// The space layout.
std::vector<std::uint8_t> EncodeSpaceScenarioRecord(const ScenarioRecord& r);
ScenarioRecord DecodeSpaceScenarioRecord(const std::uint8_t* data, std::size_t size);

// The 11 bytes of an objective block, as held inside the record.
void EncodeObjectiveBlock(const ObjectiveBlock& b, std::uint8_t* out);
ObjectiveBlock DecodeObjectiveBlock(const std::uint8_t* in);

// The running mission.
inline ScenarioRecord CurrentMission;

// The game path of the scenario list file of the running program and edition.
std::string ScenarioFileName();
// Every record of the file, in file order. A missing, unreadable, empty or truncated file, one
// of more records than the table's 139, or a record whose string length byte is beyond the
// string's capacity, throws kit::FileError naming the file; nothing is returned half-read.
std::vector<ScenarioRecord> ReadScenarioFile();
// The n-th record (1-based) into out. False when the file holds fewer records; out is written
// only on success (a failing read throws and leaves it as it was).
bool ReadScenarioRecord(std::size_t n, ScenarioRecord& out);

// The scenario base step of the naval program, written only on the developer path.
inline constexpr int ScenarioSlotCount = 140;
inline CheckedArray<ScenarioRecord, 1, ScenarioSlotCount> ScenarioTable;
void InitScenarioBase();
// The space program's own scenario base step, run at start-up: writes the space scenario list
// file only on the developer path.
void InitSpaceScenarioBase();
// Acts only when GFINALE is 0: fills SpaceScenarioTable and writes slots 1.. up to the first
// empty one into "/BAZE/SCEN/SCENARIO.FLS" as 260-byte space records.
void WriteSpaceScenarioFile();
// Clears slots 1..90 (heading 6) and writes the 50 space definitions into slots 1..50 in file
// order: 47 missions and death matches with their check words, then the three campaigns.
void FillSpaceScenarioTable();
inline constexpr int SpaceScenarioSlotCount = 90;
inline CheckedArray<ScenarioRecord, 1, SpaceScenarioSlotCount> SpaceScenarioTable;
// Acts only when GFINALE is 0 and MakeScenarioBase is set: builds the table and writes slots
// 1..139 up to the first empty one.
void WriteScenarioFile();
// Writes slots 1.. up to the first empty one (never slot 140) into the scenario list file.
void WriteScenarioTableFile();
// Fills ScenarioTable for EditionIndex from the scenario definitions.
void BuildScenarioTable();

// The slot of a scenario id in an edition's file (0..2); 140 for an id the edition lacks.
void ScenarioSlot(std::uint8_t edition, std::uint16_t scenarioId, std::uint32_t& slot, std::uint32_t& reserved);

// Check words the writer stores in mission and death-match records; no reader tests them.
std::uint16_t ScenarioCheckWordA(const ScenarioRecord& r);
std::uint16_t ScenarioCheckWordB(const ScenarioRecord& r);
