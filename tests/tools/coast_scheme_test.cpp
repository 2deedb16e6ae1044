// The coast-piece scheme that the map tool and the sprite generator share.
#define COAST_PIECES_FILE ENGINE_SOURCE_DIR "/content/coast_pieces.txt"
#include "tools/coast_scheme.cpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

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
