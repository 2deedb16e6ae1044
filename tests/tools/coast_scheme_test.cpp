// The coast-piece scheme that the map tool and the sprite generator share.
#define COAST_PIECES_FILE ENGINE_SOURCE_DIR "/content/coast_pieces.txt"
#include "tools/coast_scheme.cpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "platform/picture.h"
#include "tests/support/data_tree.h"

using namespace coast;

TEST(CoastScheme, EveryConfigurationHasExactlyOnePiece) {
    const Scheme& s = DefaultScheme();
    std::set<int> used;
    int interior = 0, alias = 0;
    for (unsigned raw = 0; raw < 256; ++raw) {
        int cls = CoastClassFor(s, raw);
        if (cls == 0) {
            ++interior;
            EXPECT_EQ(raw, 0xFFu);
            continue;
        }
        ASSERT_GE(cls, 555);
        ASSERT_LE(cls, 599);
        used.insert(cls);
        if (IsAliasPattern(s, raw)) ++alias;
    }
    EXPECT_EQ(interior, 1);
    EXPECT_EQ(used.size(), 45u);  // all 45 pieces are reachable
    EXPECT_EQ(alias, 1);          // only the cross borrows a piece, and it has no diagonal to ignore
}

TEST(CoastScheme, DiagonalsCountOnlyBesideTwoLandSides) {
    // Land only to the north and north-east: the diagonal drops, leaving the spit tip.
    EXPECT_EQ(CoastClassFor(true, true, false, false, false, false, false, false),
              CoastClassFor(true, false, false, false, false, false, false, false));
    // Sea all round, whatever lies diagonally: the islet.
    EXPECT_EQ(CoastClassFor(false, true, false, true, false, true, false, true), 555);
    // Land all round is interior.
    EXPECT_EQ(CoastClassFor(true, true, true, true, true, true, true, true), 0);
    // A north-east outer corner and the same corner with land between are different pieces.
    EXPECT_NE(CoastClassFor(true, false, true, false, false, false, false, false),
              CoastClassFor(true, true, true, false, false, false, false, false));
}

TEST(CoastScheme, PiecesMatchTheirPatterns) {
    const Scheme& s = DefaultScheme();
    for (int k = 0; k < PieceCount; ++k) EXPECT_EQ(CoastClassFor(s, s.pattern[k]), FirstPieceClass + k);
}

// A raw pattern from its eight neighbours in the file's order N NE E SE S SW W NW.
unsigned Raw(const char* bits) {
    unsigned p = 0;
    for (int i = 0; i < 8; ++i)
        if (bits[i] == '1') p |= 1u << i;
    return p;
}

TEST(CoastScheme, AStepOfAStaircaseTakesTheDiagonalPieceOnlyWhereTheStaircaseGoesOn) {
    const Scheme& s = DefaultScheme();
    const struct {
        const char* raw;
        int code;  // map object code: 9..12 diagonal, 13..57 the piece of class code + 542
    } cases[] = {
        {"00011111", 11},                                  // land south and west, the staircase going on both ways
        {"00001111", 11},                                  // ... only toward the north-west (its upper end)
        {"00011110", 11},                                  // ... only toward the south-east
        {"00001110", 567 - 542},                           // the corner of a block: round
        {"11110000", 9},                                   // land north and east, going on toward the south-east
        {"01111000", 10},                                  // land east and south, going on toward the north-east
        {"10000111", 12},                                  // land west and north, going on toward the south-west
        {"11100000", 563 - 542}, {"10100000", 562 - 542},  // a corner with sea between its land sides is always cut
        {"10110000", 562 - 542}, {"11111111", 8},
    };
    for (const auto& c : cases) EXPECT_EQ(ObjectCodeFor(s, Raw(c.raw)), c.code) << c.raw;
    for (int k = 0; k < DiagonalCount; ++k) EXPECT_TRUE(s.tiles[static_cast<std::size_t>(1 + k)].cut);
    EXPECT_TRUE(s.tiles[562 - 550].cut);
    EXPECT_FALSE(s.tiles[563 - 550].cut);
}

namespace {

// The land cells and ports of one map object file: codes 8..57 are land (interior, diagonal
// pieces, coast pieces), codes 1..4 ports, everything else sea.
struct LandMap {
    int cols = 0, rows = 0;
    std::map<std::pair<int, int>, int> code;  // (column, row) -> object code of a land cell
    std::map<std::pair<int, int>, int> port;  // (column, row) -> object code of a port
    // For the coast pieces a port counts as land; so does everything beyond the edge.
    bool Land(int x, int y) const {
        if (x < 1 || y < 1 || x > cols || y > rows) return true;
        return code.count({x, y}) > 0 || port.count({x, y}) > 0;
    }
};

LandMap ReadLand(const std::filesystem::path& file) {
    std::ifstream in(file);
    LandMap m;
    std::string line;
    std::getline(in, line);
    std::istringstream(line) >> m.cols >> m.rows;
    while (std::getline(in, line)) {
        std::istringstream w(line);
        int kind = 0, code = 0, x = 0, y = 0;
        if (!(w >> kind) || kind == 0) break;
        if (!(w >> code >> x >> y)) continue;
        if (code >= 8 && code <= 57) m.code[{x, y}] = code;
        if (code >= 1 && code <= 4) m.port[{x, y}] = code;
    }
    return m;
}

// Sea on a land tile: the white that lets the sea tile show, and the blue of the shallows.
bool SeaPixel(const kit::Color& c) { return (c.r == 255 && c.g == 255 && c.b == 255) || c.b > c.r; }

}  // namespace

// Every land cell of every shipped map against its neighbours, on the tiles as the game draws
// them: along an edge between two land cells both tiles show land and sea at the same places,
// an edge toward a sea cell is sea, and where a staircase of land goes on through an outer
// corner the shore runs straight from one edge crossing to the other, 14/64 of a cell inside
// the land sides, instead of stepping round the corner; a port's quay meets the land beside it.
TEST(CoastScheme, ShippedMapsShowCoastsThatMeetAndFollowTheirDiagonals) {
    SKIP_UNLESS_BUILT({"BMP/str64/MR_ZEM.BMP", "BMP/str64/MR_SIM.BMP", "BAZE/ZEM"});
    const int T = 64, pitch = T + 1, m = 14;
    const kit::Bitmap zem = kit::LoadBmp(data_tree::Naval + "/BMP/str64/MR_ZEM.BMP");
    const kit::Bitmap sim = kit::LoadBmp(data_tree::Naval + "/BMP/str64/MR_SIM.BMP");
    auto sea = [&](int code, int px, int py) {
        const int tile = TileOfCode(code);
        return SeaPixel(zem.GetPixel((tile % 5) * pitch + px, (tile / 5) * pitch + py));
    };
    // A port's picture (symbols 0..3 for codes 1..4) where it leaves the sea tile showing.
    auto openWater = [&](int code, int px, int py) {
        const kit::Color c = sim.GetPixel((code - 1) * pitch + px, py);
        return c.r == 255 && c.g == 255 && c.b == 255;
    };
    int maps = 0;
    for (const auto& e : std::filesystem::directory_iterator(data_tree::Naval + "/BAZE/ZEM")) {
        const std::string name = e.path().filename().string();
        if (name.front() != 'F') continue;
        ++maps;
        const LandMap map = ReadLand(e.path());
        for (const auto& [cell, code] : map.code) {
            const auto [x, y] = cell;
            const std::string where = name + " cell " + std::to_string(x) + "," + std::to_string(y);
            // East and south edges: toward a land cell the two tiles agree but for the pixel or
            // two where the shore crosses; toward a sea cell the edge is all sea.
            for (const bool east : {true, false}) {
                const int nx = east ? x + 1 : x, ny = east ? y : y + 1;
                if (nx > map.cols || ny > map.rows) continue;
                const auto other = map.code.find({nx, ny});
                const auto port = map.port.find({nx, ny});
                if (port != map.port.end()) continue;
                int differ = 0, landOnSeaSide = 0;
                for (int i = 0; i < T; ++i) {
                    const bool here = east ? sea(code, T - 1, i) : sea(code, i, T - 1);
                    if (other == map.code.end()) {
                        landOnSeaSide += here ? 0 : 1;
                        continue;
                    }
                    const bool there = east ? sea(other->second, 0, i) : sea(other->second, i, 0);
                    differ += here != there ? 1 : 0;
                }
                EXPECT_LE(differ, 4) << where << (east ? " east edge" : " south edge");
                EXPECT_EQ(landOnSeaSide, 0) << where << (east ? " east edge" : " south edge faces the sea");
            }
            // The outer corner of a step where the staircase goes on.
            unsigned raw = 0;
            const int d[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
            for (int k = 0; k < 8; ++k)
                if (map.Land(x + d[k][0], y + d[k][1])) raw |= 1u << k;
            const unsigned reduced = ReducePattern(raw);
            if (!IsOuterCorner(reduced) || (raw & CutLineDiagonals(reduced)) == 0) continue;
            // A step with a port on a land side keeps its round corner, so its land meets the quay.
            unsigned portSides = 0;
            for (int k = 0; k < 8; k += 2)
                if (map.port.count({x + d[k][0], y + d[k][1]})) portSides |= 1u << k;
            if ((portSides & reduced) != 0) continue;
            // u and w: distances from the two sea-side edges; the straight shore is u + w = T + m.
            const bool landE = reduced & Bit(E), landS = reduced & Bit(S);
            int wrong = 0;
            for (int u = m; u <= T; ++u) {
                const int w = T + m - u;
                for (const int side : {-6, 6}) {
                    const int uu = u + side / 2, ww = w + side / 2;
                    if (uu < 0 || ww < 0 || uu >= T || ww >= T) continue;
                    const int px = landE ? uu : T - 1 - uu, py = landS ? ww : T - 1 - ww;
                    wrong += sea(code, px, py) != (side < 0) ? 1 : 0;
                }
            }
            EXPECT_EQ(wrong, 0) << where << " steps round its corner where the coast runs on diagonally";
        }
        // A port and each land cell beside it: along the middle of the edge between them the
        // land reaches the edge and the port's quay meets it, with no water in between.
        for (const auto& [cell, portCode] : map.port) {
            const auto [x, y] = cell;
            const struct { int dx, dy; } sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& side : sides) {
                const auto other = map.code.find({x + side.dx, y + side.dy});
                if (other == map.code.end()) continue;
                int water = 0;
                for (int i = 5 * T / 16; i < 11 * T / 16; ++i) {
                    // (px, py) on the port's edge toward the land, (lx, ly) on the land's edge.
                    const int px = side.dx > 0   ? T - 1
                                   : side.dx < 0 ? 0
                                                 : i,
                              py = side.dy > 0   ? T - 1
                                   : side.dy < 0 ? 0
                                                 : i;
                    const int lx = side.dx > 0   ? 0
                                   : side.dx < 0 ? T - 1
                                                 : i,
                              ly = side.dy > 0   ? 0
                                   : side.dy < 0 ? T - 1
                                                 : i;
                    water += openWater(portCode, px, py) || sea(other->second, lx, ly) ? 1 : 0;
                }
                EXPECT_EQ(water, 0) << name << " port at " << x << "," << y << ": water between it and the land at "
                                    << x + side.dx << "," << y + side.dy;
            }
        }
    }
    EXPECT_GT(maps, 0);
}

TEST(CoastScheme, MalformedFilesAreReportedByName) {
    const auto dir = std::filesystem::temp_directory_path() / ("coast_scheme_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto bad = (dir / "bad.txt").string();
    std::ofstream(bad) << "interior 11111111\npiece 555 5 0000000\n";
    try {
        LoadScheme(bad);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(bad), std::string::npos);
    }
    EXPECT_THROW(LoadScheme((dir / "none.txt").string()), std::runtime_error);
    std::filesystem::remove_all(dir);
}
