// The sea tiles and the land tile sets' ground textures of the built naval tree, measured the way
// a player's eye meets them on a map that repeats them cell after cell: no glint or speck that
// stands out of the sea, no swell that lines up into a lattice, and no spot of a texture that
// marks where its block begins again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/picture.h"
#include "tests/support/data_tree.h"
#include "tests/support/shots.h"

namespace {

constexpr int Ts = 64;
// The sea's block and the ground textures repeat every six cells; the lighter wave style every
// three; the plain sea tile every cell.
constexpr int WaveBlock = 6 * Ts, SmallWaveBlock = 3 * Ts, GroundBlock = 6 * Ts;
// The plain sea tile among the seven cells (with one-pixel separators) of the plain sheet.
constexpr int PlainTile = 5, SheetSeparator = 1;

// A pixel of the sea stands out as a glint when it is this many levels (of 255) brighter or
// darker than the sea round it.
constexpr double MostSeaLocalContrast = 16;
constexpr int LocalRadius = 3;
// Any cell-sized window of a block, wherever it lies, keeps within this many levels of the
// block's mean brightness; a darker or lighter spot than that is found again each period.
constexpr double MostWindowDeviation = 10;
constexpr int WindowStep = 16;
// Shifted copies of a block at any offset but a whole period, at least this far from it, look
// alike no more than this (correlation of brightness); a lattice or a stamp shows as a peak.
constexpr int LeastShift = 24;
constexpr double MostShiftedLikeness = 0.5;
constexpr int ShiftStep = 8, SampleStep = 3;
// Each texture of the contact sheet is shown over a square of this side, wider than its period so
// that the eye can look for where it repeats.
constexpr int ShownSide = 560, ShownColumns = 5;

// Brightness of every pixel of a square block, in levels of 255.
struct Block {
    int n = 0;
    std::vector<double> v;
    double at(int x, int y) const { return v[static_cast<std::size_t>(((y % n) + n) % n * n + ((x % n) + n) % n)]; }
};

Block Cut(const kit::Bitmap& b, int x0, int n) {
    Block blk{n, {}};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const kit::Color c = b.GetPixel(x0 + x, y);
            blk.v.push_back(0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b);
        }
    return blk;
}

double Mean(const Block& b) {
    double s = 0;
    for (double x : b.v) s += x;
    return s / double(b.v.size());
}

// The largest difference between a pixel and the mean of the pixels round it (the block wraps, as
// it does on the map).
double LocalContrast(const Block& b) {
    double worst = 0;
    const int k = (2 * LocalRadius + 1) * (2 * LocalRadius + 1);
    for (int y = 0; y < b.n; ++y)
        for (int x = 0; x < b.n; ++x) {
            double s = 0;
            for (int dy = -LocalRadius; dy <= LocalRadius; ++dy)
                for (int dx = -LocalRadius; dx <= LocalRadius; ++dx) s += b.at(x + dx, y + dy);
            worst = std::max(worst, std::abs(b.at(x, y) - s / k));
        }
    return worst;
}

// The largest difference between a cell-sized window's mean and the block's mean.
double WindowDeviation(const Block& b, int window) {
    const double mean = Mean(b);
    double worst = 0;
    for (int y0 = 0; y0 < b.n; y0 += WindowStep)
        for (int x0 = 0; x0 < b.n; x0 += WindowStep) {
            double s = 0;
            for (int y = 0; y < window; ++y)
                for (int x = 0; x < window; ++x) s += b.at(x0 + x, y0 + y);
            worst = std::max(worst, std::abs(s / (window * window) - mean));
        }
    return worst;
}

// The highest correlation between the block and a copy shifted by less than a period, at least
// LeastShift away from it round the wrap.
double MostShiftedCorrelation(const Block& b, int& atX, int& atY) {
    const double mean = Mean(b);
    double var = 0;
    for (double x : b.v) var += (x - mean) * (x - mean);
    var /= double(b.v.size());
    double worst = -1;
    for (int sy = 0; sy < b.n; sy += ShiftStep)
        for (int sx = 0; sx < b.n; sx += ShiftStep) {
            const int wx = std::min(sx, b.n - sx), wy = std::min(sy, b.n - sy);
            if (wx * wx + wy * wy < LeastShift * LeastShift) continue;
            double s = 0;
            int count = 0;
            for (int y = 0; y < b.n; y += SampleStep)
                for (int x = 0; x < b.n; x += SampleStep) {
                    s += (b.at(x, y) - mean) * (b.at(x + sx, y + sy) - mean);
                    ++count;
                }
            const double r = var > 0 ? s / count / var : 1;
            if (r > worst) {
                worst = r;
                atX = sx;
                atY = sy;
            }
        }
    return worst;
}

struct Texture {
    std::string file;  // under the 64-pixel sprite folder
    int x0, block;     // where the block starts in the sheet and its period
};

std::string SpritePath(const std::string& file) { return data_tree::Naval + "/BMP/str64/" + file; }

std::vector<Texture> SeaTextures() {
    std::vector<Texture> t;
    for (const std::string base : {"MR_pozMore", "MR_pozMore_light"}) {
        t.push_back({base + "0.BMP", PlainTile * (Ts + SheetSeparator), Ts});
        t.push_back({base + "1.BMP", 0, SmallWaveBlock});
        t.push_back({base + "2.BMP", 0, WaveBlock});
    }
    return t;
}

std::vector<Texture> GroundTextures() {
    std::vector<Texture> t;
    for (const char* set : {"", "1", "2", "3", "4", "5", "6", "9", "14", "17", "19", "20", "21"})
        t.push_back({"jungle" + std::string(set) + ".BMP", 0, GroundBlock});
    return t;
}

// Writes every texture repeated over a square, side by side, for a person to judge.
void SaveRepeated(const std::vector<Texture>& textures, const std::string& name) {
    const int rows = (int(textures.size()) + ShownColumns - 1) / ShownColumns;
    kit::Bitmap sheet(ShownColumns * (ShownSide + 8), rows * (ShownSide + 8));
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const kit::Bitmap b = kit::LoadBmp(SpritePath(textures[i].file));
        const int ox = int(i) % ShownColumns * (ShownSide + 8), oy = int(i) / ShownColumns * (ShownSide + 8);
        for (int y = 0; y < ShownSide; ++y)
            for (int x = 0; x < ShownSide; ++x)
                sheet.SetPixel(ox + x, oy + y,
                               b.GetPixel(textures[i].x0 + x % textures[i].block, y % textures[i].block));
    }
    SaveShot(sheet, name);
}

TEST(SeaAndGroundTextures, EverySeaTileIsOpenSeaWithoutGlintsOrALattice) {
    SKIP_UNLESS_BUILT({"BMP/str64/MR_pozMore0.BMP", "BMP/str64/MR_pozMore2.BMP", "BMP/str64/MR_pozMore_light2.BMP"});
    SaveRepeated(SeaTextures(), "sea_tiles_repeated.png");
    for (const Texture& t : SeaTextures()) {
        const Block b = Cut(kit::LoadBmp(SpritePath(t.file)), t.x0, t.block);
        EXPECT_LE(LocalContrast(b), MostSeaLocalContrast) << t.file << " has a glint";
        EXPECT_LE(WindowDeviation(b, Ts), MostWindowDeviation) << t.file << " has a spot that marks its period";
        if (t.block == Ts) continue;  // the plain tile repeats every cell; only its glints count
        int sx = 0, sy = 0;
        const double r = MostShiftedCorrelation(b, sx, sy);
        EXPECT_LE(r, MostShiftedLikeness) << t.file << " repeats itself shifted by " << sx << ", " << sy;
    }
}

TEST(SeaAndGroundTextures, EveryGroundTextureShowsNoStampWhereItRepeats) {
    SKIP_UNLESS_BUILT({"BMP/str64/jungle.BMP", "BMP/str64/jungle3.BMP", "BMP/str64/jungle20.BMP"});
    SaveRepeated(GroundTextures(), "ground_textures_repeated.png");
    for (const Texture& t : GroundTextures()) {
        const Block b = Cut(kit::LoadBmp(SpritePath(t.file)), t.x0, t.block);
        EXPECT_LE(WindowDeviation(b, Ts), MostWindowDeviation) << t.file << " has a spot that marks its period";
        int sx = 0, sy = 0;
        const double r = MostShiftedCorrelation(b, sx, sy);
        EXPECT_LE(r, MostShiftedLikeness) << t.file << " repeats itself shifted by " << sx << ", " << sy;
    }
}

}  // namespace
