#include "state/global_config.h"

#include <gtest/gtest.h>

#include "tests/support/state_scope.h"

namespace {

class EditionTables : public ::testing::Test {
protected:
    StateScope state_;
};

TEST_F(EditionTables, ForEditionReadsAndWritesTheRunningEditionsEntry) {
    GlobalConfig.StoreEdition = {1, 0, 0};
    VersionTexts = {"Ver 1.12", "Ver 2.99", "Ver 3.01"};
    for (std::uint8_t e : {0, 1, 2}) {
        EditionIndex = e;
        EXPECT_EQ(ForEdition(GlobalConfig.StoreEdition), e == 0 ? 1 : 0) << int(e);
        EXPECT_EQ(ForEdition(VersionTexts), VersionTexts[e]) << int(e);
    }
    EditionIndex = 1;
    ForEdition(GlobalConfig.UseUserDataFolder) = 1;
    EXPECT_EQ(GlobalConfig.UseUserDataFolder, (EditionTriple{0, 1, 0}));
}

TEST_F(EditionTables, AnEditionOutsideTheTablesThrowsTheRangeError) {
    const Tglo& config = GlobalConfig;
    for (std::uint8_t e : {3, 255}) {
        EditionIndex = e;
        EXPECT_THROW(ForEdition(GlobalConfig.TurnReportInPanel), RangeError) << int(e);
        EXPECT_THROW(ForEdition(config.LightSeaTiles), RangeError) << int(e);
        EXPECT_THROW(ForEdition(EditionTitles), RangeError) << int(e);
    }
}

}  // namespace
