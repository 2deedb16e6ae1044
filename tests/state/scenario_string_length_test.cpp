// A scenario list file whose record claims a string longer than the string's capacity is
// refused with the file's name; a length exactly at the capacity is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_error.h"
#include "state/game_state.h"
#include "state/global_config.h"
#include "state/scenario_records.h"
#include "tests/support/state_scope.h"
#include "tests/support/temp_data_root.h"

namespace {

class ScenarioStringLength : public ::testing::Test {
protected:
    void SetUp() override {
        EditionIndex = 2;
        GlobalConfig.DataFileSuffix.clear();
    }
    // Two records, the second with one length byte set to value.
    void WriteFile(bool space, std::size_t offset, std::uint8_t value) {
        SpaceMode = space ? 1 : 0;
        std::vector<std::uint8_t> all;
        for (int n = 1; n <= 2; ++n) {
            ScenarioRecord r;
            r.RecordNumber = static_cast<std::uint16_t>(n);
            r.ScenarioId = static_cast<std::uint16_t>(20 + n);
            r.Title = "CORAL SEA";
            auto b = space ? EncodeSpaceScenarioRecord(r) : EncodeScenarioRecord(r);
            if (n == 2) b[offset] = value;
            all.insert(all.end(), b.begin(), b.end());
        }
        root_.WriteBytes(ScenarioFileName().substr(1), all);  // relative to the root
    }
    StateScope state_;
    TempDataRoot root_;
};

TEST_F(ScenarioStringLength, ALengthByteBeyondItsCapacityIsRefusedNamingTheFile) {
    struct Case {
        const char* what;
        bool space;
        std::size_t offset;  // of the length byte
        std::uint8_t length;
        const char* field;
    };
    const Case cases[] = {
        {"naval title of 26", false, 5, 26, "Title"},
        {"naval land tile set of 11", false, 31, 11, "LandTileSet"},
        {"naval second target name of 16", false, 148, 16, "TargetName2"},
        {"naval title of 255", false, 5, 255, "Title"},
        {"space title of 26", true, 4, 26, "Title"},
        {"space first target name of 16", true, 112, 16, "TargetName1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(c.space, c.offset, c.length);
        try {
            ReadScenarioFile();
            ADD_FAILURE() << "the record was read";
        } catch (const kit::FileError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(c.space ? "SCENARIO.FLS" : "SCENARIO2.FLS"), std::string::npos) << text;
            EXPECT_NE(text.find("record 2"), std::string::npos) << text;
            EXPECT_NE(text.find(c.field), std::string::npos) << text;
        }
    }
}

TEST_F(ScenarioStringLength, ALengthAtTheCapacityIsRead) {
    WriteFile(false, 5, 25);
    const auto records = ReadScenarioFile();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Title.Length(), 25u);
    EXPECT_EQ(records[1].Title.Str().substr(0, 9), "CORAL SEA");
}

}  // namespace
