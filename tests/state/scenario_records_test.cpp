#include "state/scenario_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_error.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

// Every field gets its own value, so a field at a wrong offset shows.
ScenarioRecord DistinctRecord() {
    ScenarioRecord r;
    r.RecordNumber = 0x0201;
    r.ScenarioId = 0x0403;
    r.GameType = 3;
    r.Title = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    r.LandTileSet = "tileset-10";
    r.SeaStyle = 42;
    r.LandStyle = 43;
    r.PlayerNation = 44;
    r.EnemyNation = 45;
    r.SpareText = "spare-text";
    for (int i = 1; i <= 16; ++i) r.CampaignMembers[i] = static_cast<std::uint16_t>(0x1000 + 58 + 2 * (i - 1));
    r.MemberEnd = 0x5A5A;
    r.MapNumber = 0x5C5C;
    r.GeographyNumber = 94;
    r.CheckWordA = 0x6061;
    r.CheckWordB = 0x6263;
    r.StartPoints = 0x6465;
    r.ArtilleryPerPort = 0x6667;
    r.ArtilleryGrades = 104;
    r.SpareByteA = 105;
    r.SpareByteB = 106;
    r.PortAttackPeriod = 107;
    r.MissionCondition = 108;
    r.PortDefenceSwitch = 109;
    r.PlayerObjective = ObjectiveBlock{110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120};
    r.EnemyObjective = ObjectiveBlock{121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131};
    r.TargetName1 = "TARGET-NAME-ONE";
    r.TargetName2 = "TARGET-NAME-TWO";
    r.TargetType1 = 164;
    r.TargetType2 = 165;
    r.TypeRange1 = 166;
    r.TypeRange2 = 167;
    for (int i = 1; i <= NavalFixedPlacements; ++i) {
        const auto at = static_cast<std::uint8_t>(168 + 3 * (i - 1));
        r.FixedPlacements[i] = FixedPlacement{at, static_cast<std::uint8_t>(at + 1), static_cast<std::uint8_t>(at + 2)};
    }
    r.PlacementHeading = 186;
    r.Reserved187 = 187;
    for (int i = 1; i <= 10; ++i) {
        const auto p = static_cast<std::uint8_t>(188 + 3 * (i - 1));
        const auto e = static_cast<std::uint8_t>(218 + 3 * (i - 1));
        r.PlayerTechGrants[i] = TechGrant{p, static_cast<std::uint8_t>(p + 1), static_cast<std::uint8_t>(p + 2)};
        r.EnemyTechGrants[i] = TechGrant{e, static_cast<std::uint8_t>(e + 1), static_cast<std::uint8_t>(e + 2)};
    }
    return r;
}

unsigned At(const std::vector<std::uint8_t>& b, std::size_t at, int width) {
    unsigned v = b.at(at);
    if (width == 2) v |= unsigned(b.at(at + 1)) << 8;
    return v;
}

TEST(ScenarioRecordCodec, NavalOffsets) {
    const auto b = EncodeScenarioRecord(DistinctRecord());
    ASSERT_EQ(b.size(), 248u);
    struct Field {
        const char* name;
        std::size_t at;
        int width;
        unsigned value;
    };
    const Field fields[] = {
        {"RecordNumber", 0, 2, 0x0201},
        {"ScenarioId", 2, 2, 0x0403},
        {"GameType", 4, 1, 3},
        {"Title length", 5, 1, 25},
        {"Title first", 6, 1, 'A'},
        {"Title last", 30, 1, 'Y'},
        {"LandTileSet length", 31, 1, 10},
        {"LandTileSet first", 32, 1, 't'},
        {"SeaStyle", 42, 1, 42},
        {"LandStyle", 43, 1, 43},
        {"PlayerNation", 44, 1, 44},
        {"EnemyNation", 45, 1, 45},
        {"SpareText length", 46, 1, 10},
        {"gap 57", 57, 1, 0},
        {"member 1", 58, 2, 0x1000 + 58},
        {"member 16", 88, 2, 0x1000 + 88},
        {"MemberEnd", 90, 2, 0x5A5A},
        {"MapNumber", 92, 2, 0x5C5C},
        {"GeographyNumber", 94, 1, 94},
        {"gap 95", 95, 1, 0},
        {"CheckWordA", 96, 2, 0x6061},
        {"CheckWordB", 98, 2, 0x6263},
        {"StartPoints", 100, 2, 0x6465},
        {"ArtilleryPerPort", 102, 2, 0x6667},
        {"ArtilleryGrades", 104, 1, 104},
        {"SpareByteA", 105, 1, 105},
        {"SpareByteB", 106, 1, 106},
        {"PortAttackPeriod", 107, 1, 107},
        {"MissionCondition", 108, 1, 108},
        {"PortDefenceSwitch", 109, 1, 109},
        {"PlayerObjective kind", 110, 1, 110},
        {"PlayerObjective limit", 120, 1, 120},
        {"EnemyObjective kind", 121, 1, 121},
        {"EnemyObjective limit", 131, 1, 131},
        {"TargetName1 length", 132, 1, 15},
        {"TargetName1 first", 133, 1, 'T'},
        {"TargetName2 length", 148, 1, 15},
        {"TargetType1", 164, 1, 164},
        {"TargetType2", 165, 1, 165},
        {"TypeRange1", 166, 1, 166},
        {"TypeRange2", 167, 1, 167},
        {"placement 1 type", 168, 1, 168},
        {"placement 6 row", 185, 1, 185},
        {"PlacementHeading", 186, 1, 186},
        {"reserved", 187, 1, 187},
        {"player grant 1", 188, 1, 188},
        {"player grant 10 level", 217, 1, 217},
        {"enemy grant 1", 218, 1, 218},
        {"enemy grant 10 level", 247, 1, 247},
    };
    for (const Field& f : fields) EXPECT_EQ(At(b, f.at, f.width), f.value) << f.name << " at " << f.at;
}

TEST(ScenarioRecordCodec, ReadsBackIdentically) {
    const ScenarioRecord r = DistinctRecord();
    const auto bytes = EncodeScenarioRecord(r);
    const ScenarioRecord back = DecodeScenarioRecord(bytes.data(), bytes.size());
    EXPECT_EQ(EncodeScenarioRecord(back), bytes);
    EXPECT_EQ(back.Title, r.Title);
    EXPECT_EQ(back.CampaignMembers[16], r.CampaignMembers[16]);
    EXPECT_EQ(back.EnemyObjective.TimeLimit, 131);
    EXPECT_EQ(back.FixedPlacements[6].Row, 185);
    EXPECT_EQ(back.FixedPlacements[7].TypeId, 0);  // the naval file holds six
    EXPECT_EQ(back.EnemyTechGrants[10].Level, 247);
    EXPECT_THROW(DecodeScenarioRecord(bytes.data(), 247), std::out_of_range);
}

TEST(ScenarioRecordCodec, SpaceOffsets) {
    ScenarioRecord r = DistinctRecord();
    r.ScenarioId = 244;
    for (int i = 1; i <= 16; ++i) r.CampaignMembers[i] = static_cast<std::uint16_t>(54 + i - 1);
    r.MemberEnd = 70;
    r.SpareText2 = "spare-two";
    for (int i = 1; i <= SpaceFixedPlacements; ++i)
        r.FixedPlacements[i].TypeId = static_cast<std::uint8_t>(148 + 3 * (i - 1));
    r.StationChance = 255;
    r.StationGrades = 5;
    r.FieldInstallations = 7;
    r.FieldGrades = 8;
    const auto b = EncodeSpaceScenarioRecord(r);
    ASSERT_EQ(b.size(), 260u);
    EXPECT_EQ(At(b, 2, 1), 244u);
    EXPECT_EQ(At(b, 3, 1), 3u);               // GameType
    EXPECT_EQ(At(b, 4, 1), 25u);              // Title length
    EXPECT_EQ(At(b, 30, 1), 10u);             // SpareText length
    EXPECT_EQ(At(b, 41, 1), 44u);             // PlayerNation
    EXPECT_EQ(At(b, 43, 1), 9u);              // SpareText2 length
    EXPECT_EQ(At(b, 54, 1), 54u);             // first member
    EXPECT_EQ(At(b, 69, 1), 69u);             // sixteenth member
    EXPECT_EQ(At(b, 70, 1), 70u);             // MemberEnd
    EXPECT_EQ(At(b, 71, 1), 0u);              // gap
    EXPECT_EQ(At(b, 72, 2), 0x5C5Cu);         // MapNumber
    EXPECT_EQ(At(b, 75, 1), 0u);              // gap
    EXPECT_EQ(At(b, 82, 2), 0x6667u);         // ArtilleryPerPort
    EXPECT_EQ(At(b, 90, 1), 110u);            // PlayerObjective
    EXPECT_EQ(At(b, 144, 1), 164u);           // TargetType1
    EXPECT_EQ(At(b, 148 + 3 * 14, 1), 190u);  // fifteenth placement
    EXPECT_EQ(At(b, 193, 1), 186u);           // PlacementHeading
    EXPECT_EQ(At(b, 195, 1), 188u);           // first player grant
    EXPECT_EQ(At(b, 225, 1), 218u);           // first enemy grant
    EXPECT_EQ(At(b, 255, 1), 255u);
    EXPECT_EQ(At(b, 258, 1), 8u);
    EXPECT_EQ(At(b, 259, 1), 0u);
    const ScenarioRecord back = DecodeSpaceScenarioRecord(b.data(), b.size());
    EXPECT_EQ(EncodeSpaceScenarioRecord(back), b);
}

// A full layout table: every field of a layout with the value it must hold; every byte that no
// field covers is a gap and must be 0.
struct Pin {
    std::string field;
    std::size_t at;
    int width;
    unsigned value;
};

void PinString(std::vector<Pin>& t, const std::string& field, std::size_t at, const std::string& text) {
    t.push_back({field + " length", at, 1, static_cast<unsigned>(text.size())});
    for (std::size_t i = 0; i < text.size(); ++i)
        t.push_back({field + " char " + std::to_string(i + 1), at + 1 + i, 1, static_cast<unsigned char>(text[i])});
}

// Fields whose distinct value is their own offset: a run of bytes from `at`.
void PinBytes(std::vector<Pin>& t, const std::string& field, std::size_t at, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        t.push_back({field + " byte " + std::to_string(i), at + i, 1, static_cast<unsigned>(at + i)});
}

void PinObjective(std::vector<Pin>& t, const std::string& side, std::size_t at) {
    static const char* const names[ObjectiveBlockSize] = {
        "ObjectiveKind",  "MajorThreshold", "VictoryThreshold",  "MinorThreshold", "reserved 4", "ObjectiveType",
        "ObjectiveCount", "ObjectivePort",  "ObjectiveProgress", "reserved 9",     "TimeLimit"};
    for (std::size_t i = 0; i < ObjectiveBlockSize; ++i)
        t.push_back({side + " " + names[i], at + i, 1, static_cast<unsigned>(at + i)});
}

void ExpectLayout(const std::vector<std::uint8_t>& b, const std::vector<Pin>& table) {
    std::vector<bool> covered(b.size(), false);
    for (const Pin& p : table) {
        EXPECT_EQ(At(b, p.at, p.width), p.value) << p.field << " at " << p.at;
        for (int k = 0; k < p.width; ++k) {
            ASSERT_LT(p.at + k, b.size()) << p.field;
            EXPECT_FALSE(covered[p.at + k]) << p.field << " overlaps another field at " << p.at + k;
            covered[p.at + k] = true;
        }
    }
    for (std::size_t k = 0; k < b.size(); ++k) EXPECT_TRUE(covered[k] || b[k] == 0) << "gap byte " << k;
}

ObjectiveBlock ObjectiveAt(std::size_t at) {
    ObjectiveBlock o;
    std::uint8_t* bytes[] = {&o.ObjectiveKind,     &o.MajorThreshold, &o.VictoryThreshold, &o.MinorThreshold,
                             &o.Reserved4,         &o.ObjectiveType,  &o.ObjectiveCount,   &o.ObjectivePort,
                             &o.ObjectiveProgress, &o.Reserved9,      &o.TimeLimit};
    for (std::size_t i = 0; i < ObjectiveBlockSize; ++i) *bytes[i] = static_cast<std::uint8_t>(at + i);
    return o;
}

TEST(ScenarioRecordCodec, NavalLayoutPinsEveryFieldAndGap) {
    const ScenarioRecord r = DistinctRecord();
    std::vector<Pin> t = {
        {"RecordNumber", 0, 2, 0x0201},
        {"ScenarioId", 2, 2, 0x0403},
        {"GameType", 4, 1, 3},
        {"SeaStyle", 42, 1, 42},
        {"LandStyle", 43, 1, 43},
        {"PlayerNation", 44, 1, 44},
        {"EnemyNation", 45, 1, 45},
        {"MemberEnd", 90, 2, 0x5A5A},
        {"MapNumber", 92, 2, 0x5C5C},
        {"GeographyNumber", 94, 1, 94},
        {"CheckWordA", 96, 2, 0x6061},
        {"CheckWordB", 98, 2, 0x6263},
        {"StartPoints", 100, 2, 0x6465},
        {"ArtilleryPerPort", 102, 2, 0x6667},
        {"ArtilleryGrades", 104, 1, 104},
        {"SpareByteA", 105, 1, 105},
        {"SpareByteB", 106, 1, 106},
        {"PortAttackPeriod", 107, 1, 107},
        {"MissionCondition", 108, 1, 108},
        {"PortDefenceSwitch", 109, 1, 109},
        {"TargetType1", 164, 1, 164},
        {"TargetType2", 165, 1, 165},
        {"TypeRange1", 166, 1, 166},
        {"TypeRange2", 167, 1, 167},
        {"PlacementHeading", 186, 1, 186},
        {"reserved 187", 187, 1, 187},
    };
    PinString(t, "Title", 5, r.Title.Str());
    PinString(t, "LandTileSet", 31, r.LandTileSet.Str());
    PinString(t, "SpareText", 46, r.SpareText.Str());
    for (int i = 1; i <= 16; ++i) {
        const std::size_t at = 58 + 2 * (i - 1);
        t.push_back({"member " + std::to_string(i), at, 2, static_cast<unsigned>(0x1000 + at)});
    }
    PinObjective(t, "PlayerObjective", 110);
    PinObjective(t, "EnemyObjective", 121);
    PinString(t, "TargetName1", 132, r.TargetName1.Str());
    PinString(t, "TargetName2", 148, r.TargetName2.Str());
    PinBytes(t, "FixedPlacements", 168, 6 * 3);
    PinBytes(t, "PlayerTechGrants", 188, 10 * 3);
    PinBytes(t, "EnemyTechGrants", 218, 10 * 3);

    ScenarioRecord withSpaceFields = r;  // fields the naval file has no room for are not written
    withSpaceFields.SpareText2 = "spare-two";
    withSpaceFields.FixedPlacements[7] = FixedPlacement{7, 7, 7};
    withSpaceFields.StationChance = 99;
    const auto b = EncodeScenarioRecord(withSpaceFields);
    ASSERT_EQ(b.size(), ScenarioRecordSize);
    ExpectLayout(b, t);
    const ScenarioRecord back = DecodeScenarioRecord(b.data(), b.size());
    EXPECT_EQ(EncodeScenarioRecord(back), b);
    EXPECT_EQ(back.StationChance, 0);
}

// Every field of the space layout gets its own value, most of them their offset.
ScenarioRecord DistinctSpaceRecord() {
    ScenarioRecord r;
    r.RecordNumber = 0x0201;
    r.ScenarioId = 0xF2;
    r.GameType = 3;
    r.Title = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    r.LandTileSet = "not-stored";
    r.SeaStyle = 201;
    r.LandStyle = 202;
    r.SpareText = "spare-text";
    r.PlayerNation = 41;
    r.EnemyNation = 42;
    r.SpareText2 = "second-txt";
    for (int i = 1; i <= 16; ++i) r.CampaignMembers[i] = static_cast<std::uint16_t>(54 + i - 1);
    r.MemberEnd = 70;
    r.MapNumber = 0x4948;
    r.GeographyNumber = 74;
    r.CheckWordA = 0x4D4C;
    r.CheckWordB = 0x4F4E;
    r.StartPoints = 0x5150;
    r.ArtilleryPerPort = 0x5352;
    r.ArtilleryGrades = 84;
    r.SpareByteA = 85;
    r.SpareByteB = 86;
    r.PortAttackPeriod = 87;
    r.MissionCondition = 88;
    r.PortDefenceSwitch = 89;
    r.PlayerObjective = ObjectiveAt(90);
    r.EnemyObjective = ObjectiveAt(101);
    r.TargetName1 = "TARGET-NAME-ONE";
    r.TargetName2 = "TARGET-NAME-TWO";
    r.TargetType1 = 144;
    r.TargetType2 = 145;
    r.TypeRange1 = 146;
    r.TypeRange2 = 147;
    for (int i = 1; i <= SpaceFixedPlacements; ++i) {
        const auto at = static_cast<std::uint8_t>(148 + 3 * (i - 1));
        r.FixedPlacements[i] = FixedPlacement{at, static_cast<std::uint8_t>(at + 1), static_cast<std::uint8_t>(at + 2)};
    }
    r.PlacementHeading = 193;
    r.Reserved187 = 194;
    for (int i = 1; i <= 10; ++i) {
        const auto p = static_cast<std::uint8_t>(195 + 3 * (i - 1));
        const auto e = static_cast<std::uint8_t>(225 + 3 * (i - 1));
        r.PlayerTechGrants[i] = TechGrant{p, static_cast<std::uint8_t>(p + 1), static_cast<std::uint8_t>(p + 2)};
        r.EnemyTechGrants[i] = TechGrant{e, static_cast<std::uint8_t>(e + 1), static_cast<std::uint8_t>(e + 2)};
    }
    r.StationChance = 255;
    r.StationGrades = 0xFE;  // 256 does not fit a byte: values near the offset, still distinct
    r.FieldInstallations = 0xFD;
    r.FieldGrades = 0xFC;
    return r;
}

TEST(ScenarioRecordCodec, SpaceLayoutPinsEveryFieldAndGap) {
    const ScenarioRecord r = DistinctSpaceRecord();
    std::vector<Pin> t = {
        {"RecordNumber", 0, 2, 0x0201},  {"ScenarioCode", 2, 1, 0xF2},      {"GameType", 3, 1, 3},
        {"PlayerNation", 41, 1, 41},     {"EnemyNation", 42, 1, 42},        {"MemberEnd", 70, 1, 70},
        {"MapNumber", 72, 2, 0x4948},    {"GeographyNumber", 74, 1, 74},    {"CheckWordA", 76, 2, 0x4D4C},
        {"CheckWordB", 78, 2, 0x4F4E},   {"StartPoints", 80, 2, 0x5150},    {"ArtilleryPerPort", 82, 2, 0x5352},
        {"ArtilleryGrades", 84, 1, 84},  {"SpareByteA", 85, 1, 85},         {"SpareByteB", 86, 1, 86},
        {"PortAttackPeriod", 87, 1, 87}, {"MissionCondition", 88, 1, 88},   {"PortDefenceSwitch", 89, 1, 89},
        {"TargetType1", 144, 1, 144},    {"TargetType2", 145, 1, 145},      {"TypeRange1", 146, 1, 146},
        {"TypeRange2", 147, 1, 147},     {"PlacementHeading", 193, 1, 193}, {"reserved 194", 194, 1, 194},
        {"StationChance", 255, 1, 255},  {"StationGrades", 256, 1, 0xFE},   {"FieldInstallations", 257, 1, 0xFD},
        {"FieldGrades", 258, 1, 0xFC},
    };
    PinString(t, "Title", 4, r.Title.Str());
    PinString(t, "SpareText", 30, r.SpareText.Str());
    PinString(t, "SpareText2", 43, r.SpareText2.Str());
    PinBytes(t, "CampaignMembers", 54, 16);
    PinObjective(t, "PlayerObjective", 90);
    PinObjective(t, "EnemyObjective", 101);
    PinString(t, "TargetName1", 112, r.TargetName1.Str());
    PinString(t, "TargetName2", 128, r.TargetName2.Str());
    PinBytes(t, "FixedPlacements", 148, 15 * 3);
    PinBytes(t, "PlayerTechGrants", 195, 10 * 3);
    PinBytes(t, "EnemyTechGrants", 225, 10 * 3);

    const auto b = EncodeSpaceScenarioRecord(r);
    ASSERT_EQ(b.size(), SpaceScenarioRecordSize);
    ExpectLayout(b, t);  // no sea or land style and no land tile set in this layout
    const ScenarioRecord back = DecodeSpaceScenarioRecord(b.data(), b.size());
    EXPECT_EQ(EncodeSpaceScenarioRecord(back), b);
    EXPECT_EQ(back.FixedPlacements[15].Row, 192);
    EXPECT_EQ(back.SeaStyle, 0);
    EXPECT_THROW(DecodeSpaceScenarioRecord(b.data(), 259), std::out_of_range);
}

TEST(ScenarioRecordCodec, ObjectiveBlockBytesInOrder) {
    const ObjectiveBlock o = ObjectiveAt(20);
    std::uint8_t bytes[ObjectiveBlockSize] = {};
    EncodeObjectiveBlock(o, bytes);
    for (std::size_t i = 0; i < ObjectiveBlockSize; ++i) EXPECT_EQ(bytes[i], 20 + i) << i;
    EXPECT_EQ(DecodeObjectiveBlock(bytes).TimeLimit, 30);
    EXPECT_EQ(DecodeObjectiveBlock(bytes).ObjectivePort, 27);
}

class ScenarioFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        EditionIndex = 2;
        GlobalConfig.DataFileSuffix = "";
        ScenarioTable.Fill(ScenarioRecord{});
    }
    static std::vector<std::uint8_t> FileOf(int records) {
        std::vector<std::uint8_t> all;
        for (int n = 1; n <= records; ++n) {
            ScenarioRecord r;
            r.RecordNumber = static_cast<std::uint16_t>(n);
            r.ScenarioId = static_cast<std::uint16_t>(100 + n);
            const auto b = EncodeScenarioRecord(r);
            all.insert(all.end(), b.begin(), b.end());
        }
        return all;
    }
    TempDataRoot root_;
    StateScope state_;
};

TEST_F(ScenarioFileTest, FileNameFollowsEditionAndSuffix) {
    EXPECT_EQ(ScenarioFileName(), "/BAZE/SCEN/SCENARIO2.FLS");
    EditionIndex = 0;
    GlobalConfig.DataFileSuffix = "_fzk";
    EXPECT_EQ(ScenarioFileName(), "/BAZE/SCEN/SCENARIO0_fzk.FLS");
    SpaceMode = 1;
    EXPECT_EQ(ScenarioFileName(), "/BAZE/SCEN/SCENARIO.FLS");
}

TEST_F(ScenarioFileTest, ReadsRecordsByPosition) {
    root_.WriteBytes("baze/scen/scenario2.fls", FileOf(3));  // letter case of the data tree may differ
    const auto all = ReadScenarioFile();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].ScenarioId, 103);
    ScenarioRecord out;
    ASSERT_TRUE(ReadScenarioRecord(2, out));
    EXPECT_EQ(out.ScenarioId, 102);
    out.ScenarioId = 7;
    EXPECT_FALSE(ReadScenarioRecord(4, out));
    EXPECT_EQ(out.ScenarioId, 7);
}

TEST_F(ScenarioFileTest, TruncatedOrMissingFileIsRefusedWithItsName) {
    auto bytes = FileOf(2);
    bytes.resize(bytes.size() - 10);
    root_.WriteBytes("BAZE/SCEN/SCENARIO2.FLS", bytes);
    CurrentMission = ScenarioRecord{};
    CurrentMission.ScenarioId = 55;
    try {
        ReadScenarioRecord(1, CurrentMission);
        FAIL() << "a truncated file was read";
    } catch (const kit::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("SCENARIO2.FLS"), std::string::npos) << e.what();
    }
    EXPECT_EQ(CurrentMission.ScenarioId, 55);

    std::filesystem::remove(root_.Path() / "BAZE/SCEN/SCENARIO2.FLS");
    EXPECT_THROW(ReadScenarioFile(), kit::FileError);
}

// An empty list would offer no game and say nothing; it is refused by name, as a missing one is.
TEST_F(ScenarioFileTest, AnEmptyFileIsRefusedNamingItAsAMissingOneIs) {
    for (const bool space : {false, true}) {
        SpaceMode = space ? 1 : 0;
        const std::string name = space ? "SCENARIO.FLS" : "SCENARIO2.FLS";
        root_.WriteBytes("BAZE/SCEN/" + name, {});
        ScenarioRecord out;
        out.ScenarioId = 7;
        for (const std::function<void()>& read :
             std::vector<std::function<void()>>{[] { ReadScenarioFile(); }, [&] { ReadScenarioRecord(1, out); }}) {
            try {
                read();
                ADD_FAILURE() << "an empty " << name << " was read";
            } catch (const kit::FileError& e) {
                EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            }
        }
        EXPECT_EQ(out.ScenarioId, 7);
    }
}

TEST_F(ScenarioFileTest, WriterStopsAtFirstEmptySlotAndNeverWritesSlot140) {
    for (int s = 1; s <= 4; ++s) {
        ScenarioTable[s].RecordNumber = static_cast<std::uint16_t>(s);
        ScenarioTable[s].ScenarioId = static_cast<std::uint16_t>(10 * s);
    }
    ScenarioTable[6].RecordNumber = 6;  // after the gap: not written
    ScenarioTable[140].RecordNumber = 140;
    WriteScenarioTableFile();
    const auto all = ReadScenarioFile();
    ASSERT_EQ(all.size(), 4u);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(all[s - 1].RecordNumber, s);
}

TEST_F(ScenarioFileTest, ReleaseRunNeverWritesTheFile) {
    GFINALE = 1;
    MakeScenarioBase = 1;
    WriteScenarioFile();
    GFINALE = 0;
    MakeScenarioBase = 0;
    InitScenarioBase();
    EXPECT_FALSE(std::filesystem::exists(root_.Path() / "BAZE"));
}

TEST(ScenarioSlotTable, EditionSizesAndUnknownIds) {
    for (int edition = 0; edition <= 2; ++edition) {
        std::vector<int> used(140, 0);
        int count = 0;
        for (int id = 0; id <= 600; ++id) {
            std::uint32_t slot = 0, reserved = 9;
            ScenarioSlot(static_cast<std::uint8_t>(edition), static_cast<std::uint16_t>(id), slot, reserved);
            ASSERT_GE(slot, 1u);
            ASSERT_LE(slot, 140u);
            if (slot < 140) {
                ++count;
                EXPECT_EQ(used[slot], 0) << "slot " << slot << " twice in edition " << edition;
                used[slot] = id;
            }
        }
        const int expected[] = {79, 76, 70};
        EXPECT_EQ(count, expected[edition]) << edition;
    }
    std::uint32_t slot = 0, reserved = 0;
    ScenarioSlot(2, 37, slot, reserved);
    EXPECT_EQ(slot, 4u);
    ScenarioSlot(0, 37, slot, reserved);
    EXPECT_EQ(slot, 6u);
    ScenarioSlot(1, 37, slot, reserved);
    EXPECT_EQ(slot, 140u);  // not in edition 1
    ScenarioSlot(2, 507, slot, reserved);
    EXPECT_EQ(slot, 140u);
    ScenarioSlot(2, 11, slot, reserved);  // no such scenario
    EXPECT_EQ(slot, 140u);
    ScenarioSlot(0, 11, slot, reserved);
    EXPECT_EQ(slot, 140u);
}

}  // namespace
