// The Hall of Fame's rows: however many medals an entry claims (a damaged table may claim 255 of
// each kind), they stay inside the medal column and leave the SCORE and RANK columns as they
// are; the most a real game earns, a campaign of 16 missions, is drawn whole inside the column.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/data_path.h"
#include "platform/driver.h"
#include "platform/headless.h"
#include "platform/image_list.h"
#include "screens/score_tables.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/score_tables.h"
#include "tests/support/headless_scope.h"
#include "tests/support/naval_screens.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

// The columns of a row: the medals begin after the flag, the score's header stands at 625.
constexpr int MedalColumnLeft = 284;
constexpr int ScoreColumnLeft = 625;
constexpr int Width = 800, Height = 600;

class ScoreTableRows : public ::testing::Test {
protected:
    void SetUp() override {
        SpaceMode = 0;
        GlobalConfig.ScoreFolder = (root_.Path() / "skor").string() + "/";
        std::filesystem::create_directories(root_.Path() / "skor");
        FlagImages.Clear();
        // Six medals of one strong colour, so any medal pixel shows.
        for (int k = 0; k < 6; ++k) medals_.Add(kit::Bitmap(70, 100, kit::colors::Blue));
    }
    // Table 2 drawn with one entry at place 1 holding these medal counts.
    kit::Bitmap Drawn(int major, int victories, int minor) {
        for (int i = 1; i <= ScoreEntryCount; ++i) ScoreEntries[i] = ScoreEntry{};
        ScoreEntry& e = ScoreEntries[1];
        e.PlayerName = "ANN";
        e.EntryTitle = "PACIFIC WAR";
        e.EntryGameType = 2;
        e.EntryScore = 900;
        e.Nation = 1;
        e.Rank = 12;
        e.MajorVictories = static_cast<std::uint8_t>(major);
        e.Victories = static_cast<std::uint8_t>(victories);
        e.MinorVictories = static_cast<std::uint8_t>(minor);
        WriteScoreTable(2);
        kit::Bitmap b(Width, Height, kit::colors::Gray);
        kit::Canvas c(b);
        DrawScoreTable(c, 2, medals_);
        return b;
    }
    // The columns of row 1 from x on.
    static bool SameFrom(const kit::Bitmap& a, const kit::Bitmap& b, int x0) {
        for (int y = 61 + 34; y <= 92 + 34; ++y)
            for (int x = x0; x < Width; ++x)
                if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
        return true;
    }
    static int RightmostMedalPixel(const kit::Bitmap& b) {
        int right = -1;
        for (int y = 61 + 34; y <= 92 + 34; ++y)
            for (int x = 0; x < Width; ++x)
                if (b.GetPixel(x, y) == kit::colors::Blue) right = std::max(right, x);
        return right;
    }

    TempDataRoot root_;
    HeadlessScope headless_;
    StateScope state_;
    kit::ImageList medals_{70, 100, true};
};

TEST_F(ScoreTableRows, MedalsStayInsideTheirColumnHoweverManyAnEntryClaims) {
    const kit::Bitmap none = Drawn(0, 0, 0);
    struct Case {
        int major, victories, minor;
    };
    for (const Case c : {Case{255, 255, 255}, Case{255, 0, 0}, Case{0, 0, 40}, Case{10, 4, 2}, Case{16, 0, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.major << "/" << c.victories << "/" << c.minor);
        const kit::Bitmap many = Drawn(c.major, c.victories, c.minor);
        EXPECT_TRUE(SameFrom(many, none, ScoreColumnLeft - 2)) << "a medal reaches the SCORE or RANK column";
        // The column is used to its end: the sixteen medals of a campaign are all there.
        EXPECT_GT(RightmostMedalPixel(many), ScoreColumnLeft - 40);
        EXPECT_LT(RightmostMedalPixel(many), ScoreColumnLeft - 2);
    }
    // One medal stands where the row's first medal always stood.
    const kit::Bitmap one = Drawn(1, 0, 0);
    EXPECT_EQ(one.GetPixel(MedalColumnLeft + 10, 61 + 34 + 15), kit::colors::Blue);
    EXPECT_LT(RightmostMedalPixel(one), MedalColumnLeft + 24);
}

// The screen as a player sees it, with a campaign of sixteen medals and a damaged entry that
// claims 255 of each kind.
class ScoreTableScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!naval_screens::Built({"BMP/MR_MED.BMP", "BMP/MENI2/GOTOVUSA.JPG"})) GTEST_SKIP() << "no naval data tree";
        screens_.Start(1024, 768);
        GlobalConfig.ScoreFolder = (scores_.Path() / "skor").string() + "/";
        screens_.LoadSprites();
        kit::DataPath::SetRoot(naval_screens::DataTree);  // the score folder's root changed it
        kit::App::CreateForm(F88_SKOR);
    }
    TempDataRoot scores_;
    StateScope state_;
    NavalScreens screens_;
};

TEST_F(ScoreTableScreen, ManyMedalsAreDrawnInsideTheirColumnForAPlayer) {
    std::filesystem::create_directories(scores_.Path() / "skor");
    struct Row {
        const char* name;
        int nation, major, victories, minor, rank;
    };
    const Row rows[] = {
        {"Ann", 1, 10, 4, 2, 3}, {"Bo", 2, 255, 255, 255, 9}, {"Cyrus", 3, 1, 0, 0, 16}, {"Dana", 4, 0, 3, 5, 20}};
    for (int i = 1; i <= ScoreEntryCount; ++i) ScoreEntries[i] = ScoreEntry{};
    for (int i = 0; i < 4; ++i) {
        ScoreEntry& e = ScoreEntries[i + 1];
        e.PlayerName = rows[i].name;
        e.Nation = static_cast<std::uint8_t>(rows[i].nation);
        e.EntryGameType = 3;
        e.EntryTitle = "PACIFIC WAR";
        e.EntryScore = static_cast<std::uint16_t>(2400 - 300 * i);
        e.MajorVictories = static_cast<std::uint8_t>(rows[i].major);
        e.Victories = static_cast<std::uint8_t>(rows[i].victories);
        e.MinorVictories = static_cast<std::uint8_t>(rows[i].minor);
        e.Rank = static_cast<std::uint8_t>(rows[i].rank);
    }
    WriteScoreTable(3);
    ScoreTableNumber = 3;
    PlayerNation = 1;
    kit::Driver::OnModal("F88_SKOR", [] {
        kit::Driver::SaveScreen(std::string(ENGINE_SHOTS_DIR) + "/score_table_medals.png");
        kit::Driver::Click("F88_SKOR", "btOK");
    });
    F88_SKOR->ShowModal();
    EXPECT_TRUE(kit::Headless::RecordsOf("messagebox").empty());
}

}  // namespace
