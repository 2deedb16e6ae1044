#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

class VirtualClockTest : public ::testing::Test {
protected:
    void SetUp() override { kit::Clock::SetVirtual(true); }
    void TearDown() override {
        kit::Clock::SetVirtualTickPerRead(0);
        kit::Clock::SetIdleHook(nullptr);
        kit::Clock::SetVirtual(false);
    }
};

TEST_F(VirtualClockTest, StandsStillAndMovesOnlyForward) {
    ASSERT_TRUE(kit::Clock::IsVirtual());
    const std::int64_t t0 = kit::Clock::NowMs();
    EXPECT_EQ(kit::Clock::NowMs(), t0);
    EXPECT_EQ(kit::Clock::NowMs(), t0);

    kit::Clock::Advance(250);
    EXPECT_EQ(kit::Clock::NowMs(), t0 + 250);
    kit::Clock::Advance(-100);
    EXPECT_EQ(kit::Clock::NowMs(), t0 + 250);
    kit::Clock::SetNow(t0);
    EXPECT_EQ(kit::Clock::NowMs(), t0 + 250);
    kit::Clock::SetNow(t0 + 1000);
    EXPECT_EQ(kit::Clock::NowMs(), t0 + 1000);
}

TEST_F(VirtualClockTest, TickPerReadLetsSpinningLoopsEnd) {
    kit::Clock::SetVirtualTickPerRead(5);
    const std::int64_t a = kit::Clock::NowMs();
    EXPECT_EQ(kit::Clock::NowMs(), a + 5);
    EXPECT_EQ(kit::Clock::NowMs(), a + 10);
    kit::Clock::SetVirtualTickPerRead(0);
    const std::int64_t b = kit::Clock::NowMs();
    EXPECT_EQ(kit::Clock::NowMs(), b);
}

TEST_F(VirtualClockTest, LeavingAndEnteringVirtualModeNeverTurnsTimeBack) {
    kit::Clock::Advance(3600 * 1000);
    const std::int64_t v = kit::Clock::NowMs();
    kit::Clock::SetVirtual(false);
    const std::int64_t r = kit::Clock::NowMs();
    EXPECT_GE(r, v);
    EXPECT_GE(kit::Clock::NowMs(), r);
    kit::Clock::SetVirtual(true);
    EXPECT_GE(kit::Clock::NowMs(), r);
}

TEST_F(VirtualClockTest, TimeOfDayFollowsVirtualTime) {
    constexpr std::int64_t day = 24LL * 3600 * 1000;
    const std::int64_t nextMidnight = (kit::Clock::NowMs() / day + 1) * day;
    kit::Clock::SetNow(nextMidnight + ((1 * 60 + 2) * 60 + 3) * 1000 + 4);
    EXPECT_EQ(kit::Clock::TimeOfDayMs(), 3723004u);
    kit::Clock::Advance(day);
    EXPECT_EQ(kit::Clock::TimeOfDayMs(), 3723004u);
}

int g_idleCalls = 0;

TEST_F(VirtualClockTest, IdleCallsTheInstalledHook) {
    g_idleCalls = 0;
    kit::Clock::Idle();  // no hook: nothing happens
    kit::Clock::SetIdleHook([] { ++g_idleCalls; });
    kit::Clock::Idle();
    kit::Clock::Idle();
    EXPECT_EQ(g_idleCalls, 2);
}

TEST(RealClockTest, IsMonotonicAndTimeOfDayWithinADay) {
    ASSERT_FALSE(kit::Clock::IsVirtual());
    const std::int64_t a = kit::Clock::NowMs();
    EXPECT_GE(kit::Clock::NowMs(), a);
    EXPECT_LT(kit::Clock::TimeOfDayMs(), 24u * 3600 * 1000);
}

}  // namespace
