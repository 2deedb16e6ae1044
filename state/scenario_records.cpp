#include "state/scenario_records.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/data_path.h"
#include "platform/files.h"
#include "state/field_codec.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/rule_messages.h"

namespace {

template <typename Codec, typename Block>
void WalkObjective(Codec& c, std::size_t at, Block& b) {
    c.u8(at + 0, b.ObjectiveKind);
    c.u8(at + 1, b.MajorThreshold);
    c.u8(at + 2, b.VictoryThreshold);
    c.u8(at + 3, b.MinorThreshold);
    c.u8(at + 4, b.Reserved4);
    c.u8(at + 5, b.ObjectiveType);
    c.u8(at + 6, b.ObjectiveCount);
    c.u8(at + 7, b.ObjectivePort);
    c.u8(at + 8, b.ObjectiveProgress);
    c.u8(at + 9, b.Reserved9);
    c.u8(at + 10, b.TimeLimit);
}

// The blocks both layouts share, each at its own offset: placements, then both sides' grants.
template <typename Codec, typename Rec>
void WalkPlacements(Codec& c, std::size_t at, int count, Rec& r) {
    for (int i = 1; i <= count; ++i) {
        const std::size_t p = at + 3 * (i - 1);
        c.u8(p, r.FixedPlacements[i].TypeId);
        c.u8(p + 1, r.FixedPlacements[i].Column);
        c.u8(p + 2, r.FixedPlacements[i].Row);
    }
}

template <typename Codec, typename Grants>
void WalkGrants(Codec& c, std::size_t at, Grants& g) {
    for (int i = 1; i <= 10; ++i) {
        const std::size_t p = at + 3 * (i - 1);
        c.u8(p, g[i].Category);
        c.u8(p + 1, g[i].Kind);
        c.u8(p + 2, g[i].Level);
    }
}

// The naval layout, 248 bytes; gaps 57 and 95 stay zero.
template <typename Codec, typename Rec>
void WalkNaval(Codec& c, Rec& r) {
    c.u16(0, r.RecordNumber);
    c.u16(2, r.ScenarioId);
    c.u8(4, r.GameType);
    c.str(5, r.Title);
    c.str(31, r.LandTileSet);
    c.u8(42, r.SeaStyle);
    c.u8(43, r.LandStyle);
    c.u8(44, r.PlayerNation);
    c.u8(45, r.EnemyNation);
    c.str(46, r.SpareText);
    for (int i = 1; i <= 16; ++i) c.u16(58 + 2 * (i - 1), r.CampaignMembers[i]);
    c.u16(90, r.MemberEnd);
    c.u16(92, r.MapNumber);
    c.u8(94, r.GeographyNumber);
    c.u16(96, r.CheckWordA);
    c.u16(98, r.CheckWordB);
    c.u16(100, r.StartPoints);
    c.u16(102, r.ArtilleryPerPort);
    c.u8(104, r.ArtilleryGrades);
    c.u8(105, r.SpareByteA);
    c.u8(106, r.SpareByteB);
    c.u8(107, r.PortAttackPeriod);
    c.u8(108, r.MissionCondition);
    c.u8(109, r.PortDefenceSwitch);
    WalkObjective(c, 110, r.PlayerObjective);
    WalkObjective(c, 121, r.EnemyObjective);
    c.str(132, r.TargetName1);
    c.str(148, r.TargetName2);
    c.u8(164, r.TargetType1);
    c.u8(165, r.TargetType2);
    c.u8(166, r.TypeRange1);
    c.u8(167, r.TypeRange2);
    WalkPlacements(c, 168, NavalFixedPlacements, r);
    c.u8(186, r.PlacementHeading);
    c.u8(187, r.Reserved187);
    WalkGrants(c, 188, r.PlayerTechGrants);
    WalkGrants(c, 218, r.EnemyTechGrants);
}

// The space layout, 260 bytes: the scenario code and the campaign members are bytes, there is
// no sea or land style and no land tile set, fifteen placements, and the installation fields at
// the end; gaps 71, 75 and 259 stay zero.
template <typename Codec, typename Rec>
void WalkSpace(Codec& c, Rec& r) {
    c.u16(0, r.RecordNumber);
    c.u16as8(2, r.ScenarioId);
    c.u8(3, r.GameType);
    c.str(4, r.Title);
    c.str(30, r.SpareText);
    c.u8(41, r.PlayerNation);
    c.u8(42, r.EnemyNation);
    c.str(43, r.SpareText2);
    for (int i = 1; i <= 16; ++i) c.u16as8(54 + (i - 1), r.CampaignMembers[i]);
    c.u16as8(70, r.MemberEnd);
    c.u16(72, r.MapNumber);
    c.u8(74, r.GeographyNumber);
    c.u16(76, r.CheckWordA);
    c.u16(78, r.CheckWordB);
    c.u16(80, r.StartPoints);
    c.u16(82, r.ArtilleryPerPort);
    c.u8(84, r.ArtilleryGrades);
    c.u8(85, r.SpareByteA);
    c.u8(86, r.SpareByteB);
    c.u8(87, r.PortAttackPeriod);
    c.u8(88, r.MissionCondition);
    c.u8(89, r.PortDefenceSwitch);
    WalkObjective(c, 90, r.PlayerObjective);
    WalkObjective(c, 101, r.EnemyObjective);
    c.str(112, r.TargetName1);
    c.str(128, r.TargetName2);
    c.u8(144, r.TargetType1);
    c.u8(145, r.TargetType2);
    c.u8(146, r.TypeRange1);
    c.u8(147, r.TypeRange2);
    WalkPlacements(c, 148, SpaceFixedPlacements, r);
    c.u8(193, r.PlacementHeading);
    c.u8(194, r.Reserved187);
    WalkGrants(c, 195, r.PlayerTechGrants);
    WalkGrants(c, 225, r.EnemyTechGrants);
    c.u8(255, r.StationChance);
    c.u8(256, r.StationGrades);
    c.u8(257, r.FieldInstallations);
    c.u8(258, r.FieldGrades);
}

void RequireSize(std::size_t size, std::size_t needed) {
    if (size < needed)
        throw std::out_of_range("scenario record of " + std::to_string(size) + " bytes, " + std::to_string(needed) +
                                " needed");
}

struct SlotEntry {
    std::uint16_t id;
    std::array<std::uint8_t, 3> slots;  // editions 0, 1, 2; 0 = not in that edition
};

// Each scenario's slot in the files of editions 0, 1 and 2.
constexpr SlotEntry SlotTable[] = {
    {10, {36, 12, 23}}, {13, {38, 5, 26}},   {17, {0, 0, 13}},    {20, {19, 0, 61}},   {22, {22, 0, 6}},
    {25, {28, 10, 0}},  {27, {0, 0, 20}},    {30, {39, 17, 27}},  {32, {0, 0, 14}},    {35, {0, 14, 24}},
    {37, {6, 0, 4}},    {40, {0, 0, 68}},    {42, {17, 0, 9}},    {44, {4, 0, 7}},     {46, {0, 0, 10}},
    {48, {27, 0, 12}},  {50, {40, 6, 5}},    {52, {31, 0, 16}},   {54, {29, 0, 15}},   {56, {30, 0, 2}},
    {58, {26, 0, 11}},  {60, {5, 20, 0}},    {62, {32, 0, 17}},   {65, {0, 21, 28}},   {67, {0, 0, 18}},
    {72, {0, 0, 1}},    {75, {3, 1, 0}},     {77, {35, 0, 8}},    {83, {37, 25, 25}},  {87, {20, 0, 19}},
    {92, {34, 0, 21}},  {95, {0, 22, 29}},   {97, {68, 0, 40}},   {102, {0, 0, 3}},    {107, {62, 0, 41}},
    {110, {15, 24, 0}}, {112, {67, 0, 44}},  {115, {0, 7, 30}},   {117, {0, 0, 45}},   {120, {55, 26, 0}},
    {122, {0, 0, 46}},  {127, {63, 0, 42}},  {132, {0, 0, 43}},   {135, {18, 28, 31}}, {137, {0, 47, 0}},
    {140, {2, 29, 32}}, {142, {64, 73, 0}},  {147, {10, 0, 22}},  {150, {54, 30, 0}},  {152, {0, 0, 36}},
    {155, {25, 31, 0}}, {158, {73, 0, 54}},  {160, {23, 27, 0}},  {162, {76, 0, 66}},  {165, {56, 32, 0}},
    {167, {0, 74, 0}},  {170, {57, 33, 0}},  {172, {16, 34, 33}}, {174, {44, 36, 0}},  {176, {1, 37, 0}},
    {178, {47, 38, 0}}, {180, {41, 39, 34}}, {182, {21, 41, 0}},  {184, {7, 35, 0}},   {186, {33, 40, 0}},
    {188, {0, 42, 35}}, {190, {58, 43, 0}},  {196, {42, 44, 37}}, {198, {0, 45, 38}},  {200, {11, 46, 0}},
    {202, {0, 0, 55}},  {204, {0, 0, 56}},   {205, {78, 51, 0}},  {206, {74, 0, 57}},  {207, {79, 52, 0}},
    {208, {0, 0, 58}},  {210, {43, 0, 60}},  {211, {0, 0, 69}},   {213, {0, 0, 70}},   {214, {45, 0, 62}},
    {216, {0, 0, 64}},  {218, {59, 63, 47}}, {220, {0, 57, 0}},   {222, {0, 56, 0}},   {224, {61, 55, 39}},
    {226, {0, 58, 0}},  {228, {69, 61, 48}}, {230, {70, 60, 49}}, {232, {71, 59, 50}}, {234, {0, 62, 51}},
    {236, {65, 54, 0}}, {238, {66, 64, 0}},  {240, {72, 65, 52}}, {242, {0, 66, 53}},  {244, {60, 67, 0}},
    {246, {0, 68, 0}},  {248, {0, 69, 0}},   {250, {0, 70, 0}},   {252, {0, 71, 0}},   {254, {0, 72, 0}},
    {315, {13, 2, 0}},  {320, {24, 8, 0}},   {340, {12, 18, 0}},  {370, {52, 4, 0}},   {375, {48, 19, 0}},
    {380, {49, 76, 0}}, {385, {51, 13, 0}},  {390, {50, 11, 0}},  {400, {14, 23, 0}},  {405, {53, 16, 0}},
    {425, {8, 3, 0}},   {492, {0, 15, 0}},   {494, {0, 9, 0}},    {496, {0, 0, 59}},   {498, {46, 0, 63}},
    {500, {75, 0, 65}}, {502, {0, 0, 67}},   {504, {9, 48, 0}},   {506, {0, 49, 0}},   {507, {77, 0, 0}},
    {508, {0, 75, 0}},  {511, {0, 50, 0}},   {513, {0, 53, 0}},
};

// The name of the first string of the record whose length byte is beyond its capacity; empty
// when every length fits. Such a record is broken: its text would run into the next field.
std::string OverlongString(const ScenarioRecord& r) {
    auto over = [](const auto& s) { return s.LengthByte() > s.Capacity; };
    if (over(r.Title)) return "Title";
    if (over(r.LandTileSet)) return "LandTileSet";
    if (over(r.SpareText)) return "SpareText";
    if (over(r.SpareText2)) return "SpareText2";
    if (over(r.TargetName1)) return "TargetName1";
    if (over(r.TargetName2)) return "TargetName2";
    return {};
}

ScenarioRecord DecodeFor(const std::vector<std::uint8_t>& bytes) {
    return SpaceMode ? DecodeSpaceScenarioRecord(bytes.data(), bytes.size())
                     : DecodeScenarioRecord(bytes.data(), bytes.size());
}

}  // namespace

std::size_t ScenarioRecordSizeFor(bool space) { return space ? SpaceScenarioRecordSize : ScenarioRecordSize; }

void EncodeObjectiveBlock(const ObjectiveBlock& b, std::uint8_t* out) {
    FieldEncoder e{FieldWriter(ObjectiveBlockSize)};
    WalkObjective(e, 0, b);
    const std::vector<std::uint8_t> bytes = e.w.Take();
    std::copy(bytes.begin(), bytes.end(), out);
}

ObjectiveBlock DecodeObjectiveBlock(const std::uint8_t* in) {
    ObjectiveBlock b;
    FieldDecoder d{FieldReader(in, ObjectiveBlockSize)};
    WalkObjective(d, 0, b);
    return b;
}

std::vector<std::uint8_t> EncodeScenarioRecord(const ScenarioRecord& r) {
    FieldEncoder e{FieldWriter(ScenarioRecordSize)};
    WalkNaval(e, r);
    return e.w.Take();
}

ScenarioRecord DecodeScenarioRecord(const std::uint8_t* data, std::size_t size) {
    RequireSize(size, ScenarioRecordSize);
    ScenarioRecord r;
    FieldDecoder d{FieldReader(data, size)};
    WalkNaval(d, r);
    return r;
}

std::vector<std::uint8_t> EncodeSpaceScenarioRecord(const ScenarioRecord& r) {
    FieldEncoder e{FieldWriter(SpaceScenarioRecordSize)};
    WalkSpace(e, r);
    return e.w.Take();
}

ScenarioRecord DecodeSpaceScenarioRecord(const std::uint8_t* data, std::size_t size) {
    RequireSize(size, SpaceScenarioRecordSize);
    ScenarioRecord r;
    FieldDecoder d{FieldReader(data, size)};
    WalkSpace(d, r);
    return r;
}

std::string ScenarioFileName() {
    if (SpaceMode) return "/BAZE/SCEN/SCENARIO.FLS";
    return "/BAZE/SCEN/SCENARIO" + std::to_string(EditionIndex) + GlobalConfig.DataFileSuffix + ".FLS";
}

std::vector<ScenarioRecord> ReadScenarioFile() {
    const std::string path = kit::DataPath::Resolve(ScenarioFileName());
    // The writer puts at most the table's slots 1..139 into the file.
    const std::size_t size = ScenarioRecordSizeFor(SpaceMode != 0);
    const auto blocks = kit::ReadRecords(path, size, std::uint64_t(ScenarioSlotCount - 1) * size);
    if (blocks.empty()) throw kit::FileError(path, "the file is empty: it holds no scenario");
    std::vector<ScenarioRecord> records;
    records.reserve(blocks.size());
    for (const auto& b : blocks) {
        records.push_back(DecodeFor(b));
        const std::string field = OverlongString(records.back());
        if (!field.empty())
            throw kit::FileError(path, "record " + std::to_string(records.size()) + ": the length of " + field +
                                           " is beyond its capacity");
    }
    return records;
}

bool ReadScenarioRecord(std::size_t n, ScenarioRecord& out) {
    const std::vector<ScenarioRecord> records = ReadScenarioFile();
    if (n < 1 || n > records.size()) return false;
    out = records[n - 1];
    return true;
}

void InitScenarioBase() { WriteScenarioFile(); }

void WriteScenarioFile() {
    if (GFINALE != 0 || MakeScenarioBase == 0) return;
    ShowRuleMessage("PRAVI SCENARIO BAZU,GFINALE=FALSE");
    BuildScenarioTable();
    WriteScenarioTableFile();
}

void WriteScenarioTableFile() {
    std::vector<std::vector<std::uint8_t>> records;
    for (int slot = 1; slot < ScenarioSlotCount && ScenarioTable[slot].RecordNumber > 0; ++slot)
        records.push_back(EncodeScenarioRecord(ScenarioTable[slot]));
    kit::WriteRecords(kit::DataPath::ResolveForWrite(ScenarioFileName()), records);
}

void ScenarioSlot(std::uint8_t edition, std::uint16_t scenarioId, std::uint32_t& slot, std::uint32_t& reserved) {
    slot = ScenarioSlotCount;
    reserved = 0;
    if (edition > 2) return;
    for (const SlotEntry& e : SlotTable)
        if (e.id == scenarioId) {
            if (e.slots[edition] != 0) slot = e.slots[edition];
            return;
        }
}

std::uint16_t ScenarioCheckWordA(const ScenarioRecord& r) {
    return static_cast<std::uint16_t>(r.MapNumber * 37u + r.RecordNumber * 11u + 0x5A5Au);
}

std::uint16_t ScenarioCheckWordB(const ScenarioRecord& r) {
    const ObjectiveBlock& b = r.PlayerObjective;
    return static_cast<std::uint16_t>(b.MajorThreshold * 1009u + b.VictoryThreshold * 101u + b.MinorThreshold * 7u +
                                      0x3C3Cu);
}
