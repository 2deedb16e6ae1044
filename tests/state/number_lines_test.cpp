#include "state/number_lines.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/headless.h"
#include "tests/support/headless_scope.h"
#include "tests/support/state_scope.h"

namespace {

class NumberLinesTest : public ::testing::Test {
protected:
    void SetUp() override {}
    static std::vector<std::string> Messages() {
        auto out = kit::Headless::RecordsOf("messagebox");
        kit::Headless::ClearRecords();
        return out;
    }
    HeadlessScope headless_;
    StateScope state_;
};

TEST_F(NumberLinesTest, CollapseBlanks) {
    EXPECT_EQ(CollapseBlanks(""), "");
    EXPECT_EQ(CollapseBlanks("  12   7 3"), " 12 7 3");
    EXPECT_EQ(CollapseBlanks("a\t\t b  "), "a\t\t b ");
}

TEST_F(NumberLinesTest, ReadsTheFirstNumbers) {
    std::array<std::uint16_t, 4> v{9, 9, 9, 9};
    DajBrojeveIzLinije_OdeljeneSpejsovima("  12   7 3", 3, v);
    EXPECT_EQ(v, (std::array<std::uint16_t, 4>{12, 7, 3, 9}));
    DajBrojeveIzLinije_OdeljeneSpejsovima("70000 -1 5 8 99", 3, v);  // low 16 bits; extra items ignored
    EXPECT_EQ(v, (std::array<std::uint16_t, 4>{4464, 65535, 5, 9}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(NumberLinesTest, MalformedLinesShowTheMessageOnceAndKeepWhatWasStored) {
    const std::string text = "error DajBrojeveIzLinije_OdeljeneSpejsovima";
    struct Case {
        const char* line;
        std::array<std::uint16_t, 3> expected;
    };
    const Case cases[] = {
        {"1 2", {1, 2, 7}},     // too few items
        {"5 x 6", {5, 7, 7}},   // a letter
        {"5 6x 6", {5, 7, 7}},  // trailing junk
        {"", {7, 7, 7}},
        {"   ", {7, 7, 7}},
        {"3 99999999999 4", {3, 7, 7}},  // does not fit 32 bits
        {"3 --5 4", {3, 7, 7}},          // a second sign
        {"3 --9223372036854775808 4", {3, 7, 7}},
    };
    for (const Case& c : cases) {
        std::array<std::uint16_t, 3> v{7, 7, 7};
        DajBrojeveIzLinije_OdeljeneSpejsovima(c.line, 3, v);
        EXPECT_EQ(v, c.expected) << c.line;
        EXPECT_EQ(Messages(), std::vector<std::string>{text}) << c.line;
    }
}

TEST_F(NumberLinesTest, QuotesGroupAnItem) {
    std::array<std::uint16_t, 3> v{7, 7, 7};
    DajBrojeveIzLinije_OdeljeneSpejsovima("\"12\" '4' 5", 3, v);
    EXPECT_EQ(v, (std::array<std::uint16_t, 3>{12, 4, 5}));
    DajBrojeveIzLinije_OdeljeneSpejsovima("1 \"2 3\" 4", 3, v);  // "2 3" is one item, not a number
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 4);
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(NumberLinesTest, EightyOneNumbers) {
    std::string line;
    for (int i = 1; i <= 82; ++i) line += std::to_string(i * 100) + (i % 7 == 0 ? "    " : " ");
    std::array<std::uint16_t, 81> v{};
    DajBrojeveIzLinije81(line, v);
    EXPECT_EQ(v[0], 100);
    EXPECT_EQ(v[80], 8100);
    EXPECT_TRUE(Messages().empty());

    std::string shortLine;
    for (int i = 1; i <= 80; ++i) shortLine += std::to_string(i) + " ";
    v.fill(0);
    DajBrojeveIzLinije81(shortLine, v);
    EXPECT_EQ(v[79], 80);
    EXPECT_EQ(v[80], 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"error 81 DajBrojeveIzLinije_OdeljeneSpejsovima"});
}

}  // namespace
