// Every sheet, sound and music file the naval program reads is in the built data tree, large
// enough for the grid it is cut by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Resolves a relative path one folder at a time, without regard to letter case.
bool FindNoCase(const fs::path& root, const std::string& rel, fs::path& found) {
    fs::path cur = root;
    std::string part;
    std::vector<std::string> parts;
    for (char c : rel) {
        if (c == '/' || c == '\\') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    for (const auto& p : parts) {
        bool hit = false;
        if (!fs::is_directory(cur)) return false;
        for (const auto& e : fs::directory_iterator(cur))
            if (Lower(e.path().filename().string()) == Lower(p)) {
                cur = e.path();
                hit = true;
                break;
            }
        if (!hit) return false;
    }
    found = cur;
    return true;
}

bool BmpSize(const fs::path& p, int& w, int& h) {
    std::ifstream in(p, std::ios::binary);
    unsigned char hdr[30] = {};
    if (!in.read(reinterpret_cast<char*>(hdr), 30) || hdr[0] != 'B' || hdr[1] != 'M') return false;
    auto i32 = [&hdr](int o) { return std::int32_t(hdr[o] | hdr[o + 1] << 8 | hdr[o + 2] << 16 | hdr[o + 3] << 24); };
    w = i32(18);
    h = std::abs(i32(22));
    return true;
}

struct SheetNeed {
    const char* path;
    int width, height;  // the least size the cutting grid reads
};

// Grid sizes: (cells - 1) x pitch + cell, with pitch = cell + 1 unless the sheet has no separators.
constexpr int G(int cells, int cell, int sep = 1) { return (cells - 1) * (cell + sep) + cell; }

const SheetNeed Sheets[] = {
    {"BMP/str64/0.BMP", 64, 64},
    {"BMP/str64/0kosi.BMP", 128, 128},
    {"BMP/str64/0kosiMildH.BMP", 128, 64},
    {"BMP/str64/0kosiMildV.BMP", 64, 128},
    {"BMP/str64/0-blank.BMP", 64 * 8, 64},
    {"BMP/str64/MR_SIM.BMP", G(30, 64), 64},
    {"BMP/str64/MR_ZEM.BMP", G(5, 64), G(10, 64)},
    {"BMP/ZASTAVE.BMP", G(8, 52), 33},
    {"BMP/MR_OZN.BMP", G(3, 14), G(17, 10)},
    {"BMP/MR_OZN2.BMP", G(3, 14), G(17, 10)},
    {"BMP/MR_OZNpc.BMP", G(3, 14), G(17, 10)},
    // Two-cell sheets: ten blocks of 2 x 64 + 1, eighteen rows of the same height.
    {"BMP/str64/MR_new.BMP", 10 * 129, 17 * 129 + 128},
    {"BMP/str64/MR_newPC.BMP", 10 * 129, 17 * 129 + 128},
    {"BMP/MR_new.BMP", 12 * 42 + 5, 17 * 85 + 84},
    {"BMP/str64/MR_OBJ.BMP", G(8, 64), G(16, 64)},
    {"BMP/str64/MR_OBJ2.BMP", G(8, 64), G(17, 64)},
    {"BMP/str64/MR_OBJ3.BMP", G(8, 64), G(12, 64)},
    {"BMP/str64/MR_OBJ4.BMP", G(8, 64), G(3, 64)},
    {"BMP/str64/MR_OBJpc.BMP", G(8, 64), G(16, 64)},
    {"BMP/str64/MR_OBJ2pc.BMP", G(8, 64), G(17, 64)},
    {"BMP/str64/MR_OBJ3pc.BMP", G(8, 64), G(12, 64)},
    {"BMP/str64/MR_OBJ4pc.BMP", G(8, 64), G(3, 64)},
    {"BMP/MR_OBJ.BMP", G(8, 42), G(16, 42)},
    {"BMP/MR_OBJ2.BMP", G(8, 42), G(17, 42)},
    {"BMP/MR_OBJ3.BMP", G(8, 42), G(12, 42)},
    {"BMP/MR_OBJ4.BMP", G(8, 42), G(3, 42)},
    // Large pictures: columns at 121, rows at 34 inside bands of 102.
    {"BMP/VELIKA.BMP", 7 * 121 + 120, 102 + 2 * 34 + 33},
    {"BMP/str64/MR_BUM.BMP", G(5, 64), G(3, 64)},
    {"BMP/MR_MZAS.BMP", G(8, 18), 13},
    {"BMP/MR_nanoZas.BMP", G(8, 12), 9},
    {"BMP/MR_STETA.BMP", G(4, 17), 17},
    {"BMP/ssMR_TECH.BMP", G(5, 13), 15},
    {"BMP/str64/MR_pozMore0.BMP", G(7, 64), 64},
    {"BMP/str64/MR_pozMore1.BMP", 3 * 64, 3 * 64},
    {"BMP/str64/MR_pozMore2.BMP", 6 * 64, 6 * 64},
    {"BMP/str64/MR_pozMore_light0.BMP", G(7, 64), 64},
    {"BMP/str64/MR_pozMore_light1.BMP", 3 * 64, 3 * 64},
    {"BMP/str64/MR_pozMore_light2.BMP", 6 * 64, 6 * 64},
    // Texture: 18 geography rows of 18 pairs of cells.
    {"BMP/str64/MR_TEX.BMP", 17 * 129 + 128, 17 * 65 + 64},
};

// The land tile sets the naval scenarios name, and the start-up set.
const char* const JungleSets[] = {"", "1", "2", "3", "4", "5", "6", "9", "14", "17", "19", "20", "21"};

const char* const Sounds[] = {"SIR10.WAV",    "SIR_SON.WAV", "SIR20.WAV",  "SIR30.WAV",  "SIR_AV.WAV",
                              "BUM_FRCO.WAV", "BUM_SUB.WAV", "BUM_DE.WAV", "BUM_CR.WAV", "BUM_BB.WAV",
                              "BUM_AV.WAV",   "BUM_ART.WAV", "POTOP.WAV",  "OTPDEO.WAV", "1CLICK.wav"};

const fs::path Root = fs::path(ENGINE_DATA_DIR) / "marvesh";

}  // namespace

TEST(SpriteManifest, EverySheetIsThereWithItsGrid) {
    std::vector<SheetNeed> needs(std::begin(Sheets), std::end(Sheets));
    std::vector<std::string> jungle;
    for (const char* set : JungleSets) jungle.push_back(std::string("BMP/str64/jungle") + set + ".BMP");
    for (const auto& j : jungle) needs.push_back({j.c_str(), 6 * 64, 6 * 64});
    for (const auto& n : needs) {
        SCOPED_TRACE(n.path);
        fs::path p;
        ASSERT_TRUE(FindNoCase(Root, n.path, p)) << "missing";
        int w = 0, h = 0;
        ASSERT_TRUE(BmpSize(p, w, h)) << "not a BMP";
        EXPECT_GE(w, n.width);
        EXPECT_GE(h, n.height);
    }
}

TEST(SpriteManifest, EverySoundIsAPlayableWave) {
    for (const char* name : Sounds) {
        SCOPED_TRACE(name);
        fs::path p;
        ASSERT_TRUE(FindNoCase(Root, std::string("EFF/") + name, p)) << "missing";
        std::ifstream in(p, std::ios::binary);
        char hdr[44] = {};
        ASSERT_TRUE(in.read(hdr, 44));
        EXPECT_EQ(std::string(hdr, 4), "RIFF");
        EXPECT_EQ(std::string(hdr + 8, 4), "WAVE");
        EXPECT_GT(fs::file_size(p), 44u + 1000u) << "too short to be heard";
    }
}

// The looped sound repeats without a click: its last sample leads smoothly into its first.
TEST(SpriteManifest, LoopedSoundJoinsItsEnds) {
    fs::path p;
    ASSERT_TRUE(FindNoCase(Root, "EFF/OTPDEO.WAV", p));
    std::ifstream in(p, std::ios::binary);
    std::vector<char> d((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(d.size(), 48u);
    auto sample = [&d](size_t i) {
        return int(std::int16_t(std::uint8_t(d[44 + 2 * i]) | std::uint8_t(d[45 + 2 * i]) << 8));
    };
    size_t n = (d.size() - 44) / 2;
    int maxStep = 0;
    for (size_t i = 1; i < n; ++i) maxStep = std::max(maxStep, std::abs(sample(i) - sample(i - 1)));
    EXPECT_LE(std::abs(sample(0) - sample(n - 1)), maxStep);
}

TEST(SpriteManifest, MusicIsAnMp3OfAMinuteOrMore) {
    fs::path p;
    ASSERT_TRUE(FindNoCase(Root, "EFF/mixSound_1.mp3", p)) << "missing";
    std::ifstream in(p, std::ios::binary);
    unsigned char hdr[3] = {};
    ASSERT_TRUE(in.read(reinterpret_cast<char*>(hdr), 3));
    bool id3 = hdr[0] == 'I' && hdr[1] == 'D' && hdr[2] == '3';
    bool frame = hdr[0] == 0xFF && (hdr[1] & 0xE0) == 0xE0;
    EXPECT_TRUE(id3 || frame);
    // At the encoder's 112 kbit/s a minute is 840 000 bytes.
    EXPECT_GE(fs::file_size(p), 840000u);
}

// The generator's picture table draws each class into the rows the unit-type table gives it.
#include "state/unit_types.h"
#include "tools/content_gen/unit_table.h"

TEST(SpriteManifest, GeneratorRowsFollowTheUnitTypes) {
    FillNavalUnitTypeTable();
    for (const auto& a : gen::Units) {
        SCOPED_TRACE(a.code);
        const UnitType& t = UnitTypes[a.type];
        EXPECT_EQ(t.TypeCode.Str(), a.code);
        EXPECT_EQ(t.PictureRow, a.pictureRow);
        EXPECT_EQ(t.MapSpriteRow, a.mapSpriteRow);
        EXPECT_EQ(t.CompanionRow, a.companionRow);
        EXPECT_EQ(InSet(TwoCellTypes, a.type), a.companionRow >= 100);
    }
}
