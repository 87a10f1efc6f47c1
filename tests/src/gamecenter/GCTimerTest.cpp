// The stopwatch on a replaced millisecond reading.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <cstdint>

#include "gamecenter/util/GCTimer.h"

namespace {

// Drives GCTimer from a settable millisecond counter, so elapsed time is exact and no test has to
// sleep. The fixture installs the counter through setClock before each test and puts the previous
// clock back afterwards, since the clock is shared by all timers. A test moves g_now and then
// calls update, which turns the difference into seconds.
int32_t g_now = 0;
int32_t fakeClock() {
    return g_now;
}

class GCTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the test body creates its timer, because the first update measures from the
        // reading at creation: 1000000 to 1001500 gives a tick of 1.5.
        g_now = 1000000;
        previous = GCTimer::setClock(&fakeClock);
    }
    void TearDown() override { GCTimer::setClock(previous); }
    GCTimer::Clock previous = nullptr;
};

TEST_F(GCTimerTest, ANewTimerHasNoTime) {
    GCTimer t;
    EXPECT_EQ(t.tick(), 0.0f);
    EXPECT_EQ(t.totalTime(), 0.0f);
    EXPECT_TRUE(t.isOver(0));
    EXPECT_FALSE(t.isOver(0.001f));
    EXPECT_TRUE(t.isBetween(0, 0));
}

TEST_F(GCTimerTest, UpdatesAddTheirTicks) {
    GCTimer t;
    g_now += 1500;
    t.update();
    EXPECT_FLOAT_EQ(t.tick(), 1.5f);
    EXPECT_FLOAT_EQ(t.totalTime(), 1.5f);
    g_now += 250;
    t.update();
    EXPECT_FLOAT_EQ(t.tick(), 0.25f);
    EXPECT_FLOAT_EQ(t.totalTime(), 1.75f);
    EXPECT_TRUE(t.isOver(1.75f));
    EXPECT_FALSE(t.isOver(1.8f));
    EXPECT_TRUE(t.isBetween(1.0f, 1.75f));
    EXPECT_FALSE(t.isBetween(2.0f, 1.0f));  // reversed bounds are never met
    EXPECT_FALSE(t.isBetween(1.75f, 1.0f));
    t.reset();
    EXPECT_EQ(t.tick(), 0.0f);
    EXPECT_EQ(t.totalTime(), 0.0f);
    g_now += 100;
    t.update();
    EXPECT_FLOAT_EQ(t.totalTime(), 0.1f);
}

TEST_F(GCTimerTest, AClockSetBackCountsNothingAndTheNextUpdateStartsFromIt) {
    GCTimer t;
    g_now += 2000;
    t.update();
    // The reading drops from 1002000 to -2598000. The following update must measure from that new
    // value, so 500 more gives 0.5 and the total goes from 2.0 to 2.5.
    g_now -= 3600 * 1000;
    t.update();
    EXPECT_EQ(t.tick(), 0.0f);
    EXPECT_FLOAT_EQ(t.totalTime(), 2.0f);
    g_now += 500;
    t.update();
    EXPECT_FLOAT_EQ(t.tick(), 0.5f);
    EXPECT_FLOAT_EQ(t.totalTime(), 2.5f);
}

TEST_F(GCTimerTest, TheWrapToTheSmallestReadingCountsNothing) {
    g_now = INT32_MAX - 10;
    GCTimer t;
    // In wrapping arithmetic this is only 16 ms later, yet the smaller signed reading is treated
    // like a clock set back, so the tick is zero.
    g_now = INT32_MIN + 5;
    t.update();
    EXPECT_EQ(t.tick(), 0.0f);
    EXPECT_EQ(t.totalTime(), 0.0f);
}

TEST_F(GCTimerTest, TheWallClockReadingIsMillisecondsOfTheDayTimeIn32Bits) {
    // Passing null selects the wall clock for the rest of this test, and the return value is the
    // clock that was in place until then.
    EXPECT_EQ(GCTimer::setClock(nullptr), &fakeClock);
    timeval tv{};
    gettimeofday(&tv, nullptr);
    // The product is formed in 64 bits and only then cut to 32, the same width as the reading.
    const uint32_t expected =
        static_cast<uint32_t>(static_cast<uint64_t>(tv.tv_sec) * 1000u + tv.tv_usec / 1000);
    const uint32_t got = static_cast<uint32_t>(GCTimer::getNowMilliseconds());
    EXPECT_LT(got - expected, 1000u);  // read within a second after, in wrapping arithmetic
}

}  // namespace
