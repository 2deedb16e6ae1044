#include "state/scenario_records.h"

#include <array>
#include <stdexcept>

#include "platform/data_path.h"
#include "platform/files.h"
#include "screens/global_config.h"
#include "state/field_codec.h"
#include "state/game_state.h"
#include "state/rule_messages.h"

namespace {

template <typename Rec>
void Objective(FieldWriter& w, std::size_t at, const Rec& b) {
    std::array<std::uint8_t, ObjectiveBlockSize> bytes{};
    EncodeObjectiveBlock(b, bytes.data());
    w.Bytes(at, bytes.data(), bytes.size());
}

ObjectiveBlock Objective(const FieldReader& r, std::size_t at) {
    std::array<std::uint8_t, ObjectiveBlockSize> bytes{};
    r.Bytes(at, bytes.data(), bytes.size());
    return DecodeObjectiveBlock(bytes.data());
}

// Offsets of the fields that the two layouts place differently.
struct Layout {
    std::size_t size;
    bool byteScenarioId;  // the space file holds the scenario code in one byte
    std::size_t gameType, title, landTileSet, seaStyle, landStyle, playerNation, enemyNation, spareText,
        spareText2, members, memberWidth, memberEnd, mapNumber, geography, checkA, checkB, startPoints,
        artilleryPerPort, artilleryGrades, spareA, spareB, portAttack, condition, portDefence, playerObjective,
        enemyObjective, target1, target2, targetType1, targetType2, typeRange1, typeRange2, placements;
    int placementCount;
    std::size_t heading, reserved, playerGrants, enemyGrants, station;  // station 0: none
};

constexpr std::size_t None = static_cast<std::size_t>(-1);

constexpr Layout Naval{ScenarioRecordSize, false, 4, 5, 31, 42, 43, 44, 45, 46, None, 58, 2, 90, 92, 94,
                       96, 98, 100, 102, 104, 105, 106, 107, 108, 109, 110, 121, 132, 148, 164, 165, 166,
                       167, 168, NavalFixedPlacements, 186, 187, 188, 218, None};

constexpr Layout Space{SpaceScenarioRecordSize, true, 3, 4, None, None, None, 41, 42, 30, 43, 54, 1, 70, 72,
                       74, 76, 78, 80, 82, 84, 85, 86, 87, 88, 89, 90, 101, 112, 128, 144, 145, 146, 147,
                       148, SpaceFixedPlacements, 193, 194, 195, 225, 255};

std::vector<std::uint8_t> Encode(const ScenarioRecord& r, const Layout& L) {
    FieldWriter w(L.size);
    w.U16(0, r.RecordNumber);
    if (L.byteScenarioId)
        w.U8(2, static_cast<std::uint8_t>(r.ScenarioId));
    else
        w.U16(2, r.ScenarioId);
    w.U8(L.gameType, r.GameType);
    w.Str(L.title, r.Title);
    if (L.landTileSet != None) w.Str(L.landTileSet, r.LandTileSet);
    if (L.seaStyle != None) w.U8(L.seaStyle, r.SeaStyle);
    if (L.landStyle != None) w.U8(L.landStyle, r.LandStyle);
    w.U8(L.playerNation, r.PlayerNation);
    w.U8(L.enemyNation, r.EnemyNation);
    w.Str(L.spareText, r.SpareText);
    if (L.spareText2 != None) w.Str(L.spareText2, r.SpareText2);
    for (int i = 1; i <= 16; ++i) {
        const std::size_t at = L.members + L.memberWidth * (i - 1);
        if (L.memberWidth == 2)
            w.U16(at, r.CampaignMembers[i]);
        else
            w.U8(at, static_cast<std::uint8_t>(r.CampaignMembers[i]));
    }
    if (L.memberWidth == 2)
        w.U16(L.memberEnd, r.MemberEnd);
    else
        w.U8(L.memberEnd, static_cast<std::uint8_t>(r.MemberEnd));
    w.U16(L.mapNumber, r.MapNumber);
    w.U8(L.geography, r.GeographyNumber);
    w.U16(L.checkA, r.CheckWordA);
    w.U16(L.checkB, r.CheckWordB);
    w.U16(L.startPoints, r.StartPoints);
    w.U16(L.artilleryPerPort, r.ArtilleryPerPort);
    w.U8(L.artilleryGrades, r.ArtilleryGrades);
    w.U8(L.spareA, r.SpareByteA);
    w.U8(L.spareB, r.SpareByteB);
    w.U8(L.portAttack, r.PortAttackPeriod);
    w.U8(L.condition, r.MissionCondition);
    w.U8(L.portDefence, r.PortDefenceSwitch);
    Objective(w, L.playerObjective, r.PlayerObjective);
    Objective(w, L.enemyObjective, r.EnemyObjective);
    w.Str(L.target1, r.TargetName1);
    w.Str(L.target2, r.TargetName2);
    w.U8(L.targetType1, r.TargetType1);
    w.U8(L.targetType2, r.TargetType2);
    w.U8(L.typeRange1, r.TypeRange1);
    w.U8(L.typeRange2, r.TypeRange2);
    for (int i = 1; i <= L.placementCount; ++i) {
        const std::size_t at = L.placements + 3 * (i - 1);
        w.U8(at, r.FixedPlacements[i].TypeId);
        w.U8(at + 1, r.FixedPlacements[i].Column);
        w.U8(at + 2, r.FixedPlacements[i].Row);
    }
    w.U8(L.heading, r.PlacementHeading);
    w.U8(L.reserved, r.Reserved187);
    for (int i = 1; i <= 10; ++i) {
        const std::size_t p = L.playerGrants + 3 * (i - 1), e = L.enemyGrants + 3 * (i - 1);
        w.U8(p, r.PlayerTechGrants[i].Category);
        w.U8(p + 1, r.PlayerTechGrants[i].Kind);
        w.U8(p + 2, r.PlayerTechGrants[i].Level);
        w.U8(e, r.EnemyTechGrants[i].Category);
        w.U8(e + 1, r.EnemyTechGrants[i].Kind);
        w.U8(e + 2, r.EnemyTechGrants[i].Level);
    }
    if (L.station != None) {
        w.U8(L.station, r.StationChance);
        w.U8(L.station + 1, r.StationGrades);
        w.U8(L.station + 2, r.FieldInstallations);
        w.U8(L.station + 3, r.FieldGrades);
    }
    return w.Take();
}

ScenarioRecord Decode(const std::uint8_t* data, std::size_t size, const Layout& L) {
    if (size < L.size)
        throw std::out_of_range("scenario record of " + std::to_string(size) + " bytes, " +
                                std::to_string(L.size) + " needed");
    const FieldReader r(data, size);
    ScenarioRecord s;
    s.RecordNumber = r.U16(0);
    s.ScenarioId = L.byteScenarioId ? r.U8(2) : r.U16(2);
    s.GameType = r.U8(L.gameType);
    r.Str(L.title, s.Title);
    if (L.landTileSet != None) r.Str(L.landTileSet, s.LandTileSet);
    if (L.seaStyle != None) s.SeaStyle = r.U8(L.seaStyle);
    if (L.landStyle != None) s.LandStyle = r.U8(L.landStyle);
    s.PlayerNation = r.U8(L.playerNation);
    s.EnemyNation = r.U8(L.enemyNation);
    r.Str(L.spareText, s.SpareText);
    if (L.spareText2 != None) r.Str(L.spareText2, s.SpareText2);
    for (int i = 1; i <= 16; ++i) {
        const std::size_t at = L.members + L.memberWidth * (i - 1);
        s.CampaignMembers[i] = L.memberWidth == 2 ? r.U16(at) : r.U8(at);
    }
    s.MemberEnd = L.memberWidth == 2 ? r.U16(L.memberEnd) : r.U8(L.memberEnd);
    s.MapNumber = r.U16(L.mapNumber);
    s.GeographyNumber = r.U8(L.geography);
    s.CheckWordA = r.U16(L.checkA);
    s.CheckWordB = r.U16(L.checkB);
    s.StartPoints = r.U16(L.startPoints);
    s.ArtilleryPerPort = r.U16(L.artilleryPerPort);
    s.ArtilleryGrades = r.U8(L.artilleryGrades);
    s.SpareByteA = r.U8(L.spareA);
    s.SpareByteB = r.U8(L.spareB);
    s.PortAttackPeriod = r.U8(L.portAttack);
    s.MissionCondition = r.U8(L.condition);
    s.PortDefenceSwitch = r.U8(L.portDefence);
    s.PlayerObjective = Objective(r, L.playerObjective);
    s.EnemyObjective = Objective(r, L.enemyObjective);
    r.Str(L.target1, s.TargetName1);
    r.Str(L.target2, s.TargetName2);
    s.TargetType1 = r.U8(L.targetType1);
    s.TargetType2 = r.U8(L.targetType2);
    s.TypeRange1 = r.U8(L.typeRange1);
    s.TypeRange2 = r.U8(L.typeRange2);
    for (int i = 1; i <= L.placementCount; ++i) {
        const std::size_t at = L.placements + 3 * (i - 1);
        s.FixedPlacements[i] = FixedPlacement{r.U8(at), r.U8(at + 1), r.U8(at + 2)};
    }
    s.PlacementHeading = r.U8(L.heading);
    s.Reserved187 = r.U8(L.reserved);
    for (int i = 1; i <= 10; ++i) {
        const std::size_t p = L.playerGrants + 3 * (i - 1), e = L.enemyGrants + 3 * (i - 1);
        s.PlayerTechGrants[i] = TechGrant{r.U8(p), r.U8(p + 1), r.U8(p + 2)};
        s.EnemyTechGrants[i] = TechGrant{r.U8(e), r.U8(e + 1), r.U8(e + 2)};
    }
    if (L.station != None) {
        s.StationChance = r.U8(L.station);
        s.StationGrades = r.U8(L.station + 1);
        s.FieldInstallations = r.U8(L.station + 2);
        s.FieldGrades = r.U8(L.station + 3);
    }
    return s;
}

struct SlotEntry {
    std::uint16_t id;
    std::array<std::uint8_t, 3> slots;  // editions 0, 1, 2; 0 = not in that edition
};

// Each scenario's slot in the files of editions 0, 1 and 2.
constexpr SlotEntry SlotTable[] = {
    {10, {36, 12, 23}},
    {13, {38, 5, 26}},
    {17, {0, 0, 13}},
    {20, {19, 0, 61}},
    {22, {22, 0, 6}},
    {25, {28, 10, 0}},
    {27, {0, 0, 20}},
    {30, {39, 17, 27}},
    {32, {0, 0, 14}},
    {35, {0, 14, 24}},
    {37, {6, 0, 4}},
    {40, {0, 0, 68}},
    {42, {17, 0, 9}},
    {44, {4, 0, 7}},
    {46, {0, 0, 10}},
    {48, {27, 0, 12}},
    {50, {40, 6, 5}},
    {52, {31, 0, 16}},
    {54, {29, 0, 15}},
    {56, {30, 0, 2}},
    {58, {26, 0, 11}},
    {60, {5, 20, 0}},
    {62, {32, 0, 17}},
    {65, {0, 21, 28}},
    {67, {0, 0, 18}},
    {72, {0, 0, 1}},
    {75, {3, 1, 0}},
    {77, {35, 0, 8}},
    {83, {37, 25, 25}},
    {87, {20, 0, 19}},
    {92, {34, 0, 21}},
    {95, {0, 22, 29}},
    {97, {68, 0, 40}},
    {102, {0, 0, 3}},
    {107, {62, 0, 41}},
    {110, {15, 24, 0}},
    {112, {67, 0, 44}},
    {115, {0, 7, 30}},
    {117, {0, 0, 45}},
    {120, {55, 26, 0}},
    {122, {0, 0, 46}},
    {127, {63, 0, 42}},
    {132, {0, 0, 43}},
    {135, {18, 28, 31}},
    {137, {0, 47, 0}},
    {140, {2, 29, 32}},
    {142, {64, 73, 0}},
    {147, {10, 0, 22}},
    {150, {54, 30, 0}},
    {152, {0, 0, 36}},
    {155, {25, 31, 0}},
    {158, {73, 0, 54}},
    {160, {23, 27, 0}},
    {162, {76, 0, 66}},
    {165, {56, 32, 0}},
    {167, {0, 74, 0}},
    {170, {57, 33, 0}},
    {172, {16, 34, 33}},
    {174, {44, 36, 0}},
    {176, {1, 37, 0}},
    {178, {47, 38, 0}},
    {180, {41, 39, 34}},
    {182, {21, 41, 0}},
    {184, {7, 35, 0}},
    {186, {33, 40, 0}},
    {188, {0, 42, 35}},
    {190, {58, 43, 0}},
    {196, {42, 44, 37}},
    {198, {0, 45, 38}},
    {200, {11, 46, 0}},
    {202, {0, 0, 55}},
    {204, {0, 0, 56}},
    {205, {78, 51, 0}},
    {206, {74, 0, 57}},
    {207, {79, 52, 0}},
    {208, {0, 0, 58}},
    {210, {43, 0, 60}},
    {211, {0, 0, 69}},
    {213, {0, 0, 70}},
    {214, {45, 0, 62}},
    {216, {0, 0, 64}},
    {218, {59, 63, 47}},
    {220, {0, 57, 0}},
    {222, {0, 56, 0}},
    {224, {61, 55, 39}},
    {226, {0, 58, 0}},
    {228, {69, 61, 48}},
    {230, {70, 60, 49}},
    {232, {71, 59, 50}},
    {234, {0, 62, 51}},
    {236, {65, 54, 0}},
    {238, {66, 64, 0}},
    {240, {72, 65, 52}},
    {242, {0, 66, 53}},
    {244, {60, 67, 0}},
    {246, {0, 68, 0}},
    {248, {0, 69, 0}},
    {250, {0, 70, 0}},
    {252, {0, 71, 0}},
    {254, {0, 72, 0}},
    {315, {13, 2, 0}},
    {320, {24, 8, 0}},
    {340, {12, 18, 0}},
    {370, {52, 4, 0}},
    {375, {48, 19, 0}},
    {380, {49, 76, 0}},
    {385, {51, 13, 0}},
    {390, {50, 11, 0}},
    {400, {14, 23, 0}},
    {405, {53, 16, 0}},
    {425, {8, 3, 0}},
    {492, {0, 15, 0}},
    {494, {0, 9, 0}},
    {496, {0, 0, 59}},
    {498, {46, 0, 63}},
    {500, {75, 0, 65}},
    {502, {0, 0, 67}},
    {504, {9, 48, 0}},
    {506, {0, 49, 0}},
    {507, {77, 0, 0}},
    {508, {0, 75, 0}},
    {511, {0, 50, 0}},
    {513, {0, 53, 0}},
};

ScenarioRecord DecodeFor(const std::vector<std::uint8_t>& bytes) {
    return SpaceMode ? DecodeSpaceScenarioRecord(bytes.data(), bytes.size())
                     : DecodeScenarioRecord(bytes.data(), bytes.size());
}

}  // namespace

std::size_t ScenarioRecordSizeFor(bool space) { return space ? SpaceScenarioRecordSize : ScenarioRecordSize; }

void EncodeObjectiveBlock(const ObjectiveBlock& b, std::uint8_t* out) {
    out[0] = b.ObjectiveKind;
    out[1] = b.MajorThreshold;
    out[2] = b.VictoryThreshold;
    out[3] = b.MinorThreshold;
    out[4] = b.Reserved4;
    out[5] = b.ObjectiveType;
    out[6] = b.ObjectiveCount;
    out[7] = b.ObjectivePort;
    out[8] = b.ObjectiveProgress;
    out[9] = b.Reserved9;
    out[10] = b.TimeLimit;
}

ObjectiveBlock DecodeObjectiveBlock(const std::uint8_t* in) {
    ObjectiveBlock b;
    b.ObjectiveKind = in[0];
    b.MajorThreshold = in[1];
    b.VictoryThreshold = in[2];
    b.MinorThreshold = in[3];
    b.Reserved4 = in[4];
    b.ObjectiveType = in[5];
    b.ObjectiveCount = in[6];
    b.ObjectivePort = in[7];
    b.ObjectiveProgress = in[8];
    b.Reserved9 = in[9];
    b.TimeLimit = in[10];
    return b;
}

std::vector<std::uint8_t> EncodeScenarioRecord(const ScenarioRecord& r) { return Encode(r, Naval); }
ScenarioRecord DecodeScenarioRecord(const std::uint8_t* data, std::size_t size) { return Decode(data, size, Naval); }
std::vector<std::uint8_t> EncodeSpaceScenarioRecord(const ScenarioRecord& r) { return Encode(r, Space); }
ScenarioRecord DecodeSpaceScenarioRecord(const std::uint8_t* data, std::size_t size) {
    return Decode(data, size, Space);
}

std::string ScenarioFileName() {
    if (SpaceMode) return "/BAZE/SCEN/SCENARIO.FLS";
    return "/BAZE/SCEN/SCENARIO" + std::to_string(EditionIndex) + GlobalConfig.DataFileSuffix + ".FLS";
}

std::vector<ScenarioRecord> ReadScenarioFile() {
    const std::string path = kit::DataPath::Resolve(ScenarioFileName());
    const auto blocks = kit::ReadRecords(path, ScenarioRecordSizeFor(SpaceMode != 0));
    std::vector<ScenarioRecord> records;
    records.reserve(blocks.size());
    for (const auto& b : blocks) records.push_back(DecodeFor(b));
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
