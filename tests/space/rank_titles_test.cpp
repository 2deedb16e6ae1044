// The space program's rank titles: the lines of its rank file, good and bad, and the titles the
// score tables read from it.
#include "space/rank_titles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/headless.h"
#include "state/game_state.h"
#include "state/score_tables.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

// A title field padded with blanks to its 23 characters.
std::string Field(const std::string& title) { return title + std::string(23 - title.size(), ' '); }

TEST(RankLines, EachLineGivesItsRankAndTitleOrIsRefused) {
    struct Case {
        std::string line;
        int rank;           // the rank the line names, 0 none
        const char* title;  // empty for a bad line
        bool bad;
    };
    const Case cases[] = {
        // Good lines: the number, six characters skipped whatever they are, 23 of title.
        {"1 ---- " + Field("Supreme Commander"), 1, "Supreme Commander", false},
        {"10 ---- " + Field("Star Captain"), 10, "Star Captain", false},
        {"  7 abcdeRear Admiral", 7, "Rear Admiral", false},                       // leading blanks
        {"28 ---- Cadet", 28, "Cadet", false},                                     // short title at the line end
        {"3 ---- " + Field("Fleet Admiral") + "note", 3, "Fleet Admiral", false},  // after the field: ignored
        {"4 ----   ABCDEFGHIJKLMNOPQRSTU  ", 4, "ABCDEFGHIJKLMNOPQRSTU", false},   // trimmed at both ends
        {"4 ---- ABCDEFGHIJKLMNOPQRSTUVW", 4, "ABCDEFGHIJKLMNOPQRSTUVW", false},   // exactly 23
        {"4 ---- ABCDEFGHIJKLMNOPQRSTUVW extra", 4, "ABCDEFGHIJKLMNOPQRSTUVW", false},
        {"", 0, "", false},  // lines of blanks are passed over
        {"    ", 0, "", false},
        // Bad lines.
        {"Admiral", 0, "", true},          // no rank number
        {"x1 ---- Admiral", 0, "", true},  //
        {"1a ---- Admiral", 0, "", true},  // digits run into a letter
        {"-1 ---- Admiral", 0, "", true},  //
        {"0 ---- Nobody", 0, "", true},    // ranks run 1..28
        {"29 ---- Nobody", 0, "", true},   //
        {"99999999999999999999 ---- Nobody", 0, "", true},
        {"5", 5, "", true},                                // short: ends at the number
        {"5 --", 5, "", true},                             // short: ends in the skipped characters
        {"5 ----       ", 5, "", true},                    // short: a title of blanks only
        {"4 ---- ABCDEFGHIJKLMNOPQRSTUVWX", 4, "", true},  // long: the title runs on past 23
        {"6 ---- Vice\tAdmiral", 6, "", true},             // a control character in the title
        {std::string("6 ---- Vice") + '\0' + "Admiral", 6, "", true},
    };
    for (const Case& c : cases) {
        const RankLine r = ParseRankLine(c.line);
        EXPECT_EQ(r.Rank, c.rank) << '"' << c.line << '"';
        EXPECT_EQ(r.Title, c.title) << '"' << c.line << '"';
        EXPECT_EQ(!r.Fault.empty(), c.bad) << '"' << c.line << "\": " << r.Fault;
    }
}

class RankFile : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 1;
        AppFolder = root_.Path().string();
    }
    std::string Title(int side, int rank) {
        std::string t = "stale";
        ReadRankTitle(static_cast<std::uint8_t>(side), static_cast<std::uint8_t>(rank), t);
        return t;
    }
    StateScope state_;
    HeadlessScope headless_;
    TempDataRoot root_;
};

TEST_F(RankFile, EverySideReadsTheSharedFileAndABadLineLeavesOnlyItsRankEmpty) {
    root_.Write("BAZE/RANK/1RANK.TXT", "1 ---- " + Field("Supreme Commander") + "\r\n" + "2 ---- " +
                                           Field("Grand Admiral") + "\r\n" +
                                           "3 ---- Fleet Admiral of the Outer Rim\r\n" +  // too long
                                           "\r\n" +                                       // passed over
                                           "four ---- Admiral\r\n" +                      // no number
                                           "2 ---- Second Grand Admiral\r\n" +            // the first one wins
                                           "28 ---- Cadet\r\n");
    root_.Write("BAZE/RANK/7RANK.TXT", "1 ---- Another Side\r\n");
    struct Case {
        int side, rank;
        const char* title;
    };
    const Case cases[] = {
        {1, 1, "Supreme Commander"},
        {7, 1, "Supreme Commander"},
        {12, 2, "Grand Admiral"},
        {1, 28, "Cadet"},
        {1, 3, ""},   // its line is bad
        {1, 5, ""},   // not in the file
        {1, 29, ""},  // past the ranks
        {1, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Title(c.side, c.rank), c.title) << c.side << "/" << c.rank;
    // The score tables' titles are these.
    EXPECT_EQ(RankTitle(9, 28), "Cadet");
    EXPECT_EQ(RankTitle(9, 300), "");

    // One message for the file, however often it was read: the file, its first bad line, the rest.
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("1RANK.TXT: line 3:"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("1 more bad line"), std::string::npos) << boxes[0];

    // Outside the space program each side has its own file.
    SpaceMode = 0;
    EXPECT_EQ(RankFileName(7), "\\BAZE\\RANK\\7RANK.TXT");
    EXPECT_EQ(Title(7, 1), "Another Side");
}

TEST_F(RankFile, AMissingFileIsToldOnceAndGivesEmptyTitles) {
    for (int rank = 1; rank <= 3; ++rank) EXPECT_EQ(Title(1, rank), "");
    EXPECT_EQ(RankTitle(2, 1), "");
    const auto boxes = kit::Headless::RecordsOf("messagebox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("1RANK.TXT"), std::string::npos) << boxes[0];
}

}  // namespace
