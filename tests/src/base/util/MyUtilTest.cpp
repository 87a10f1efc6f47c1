// Rounding, random draws and directions of MyUtil.
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/util/MyUtil.h"

namespace {

struct RoundCase {
    float x;
    int round;
    int roundUp;
};

class MyUtilRounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(MyUtilRounding, TruncatesThenAddsOneAboveItsThreshold) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(MyUtil::Round(c.x), c.round) << "Round(" << c.x << ")";
    EXPECT_EQ(MyUtil::RoundUp(c.x), c.roundUp) << "RoundUp(" << c.x << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Table, MyUtilRounding,
    ::testing::Values(RoundCase{0.5f, 0, 1}, RoundCase{0.51f, 1, 1}, RoundCase{2.5f, 2, 3},
                      RoundCase{2.51f, 3, 3}, RoundCase{3.0f, 3, 3}, RoundCase{3.0001f, 3, 4},
                      RoundCase{2.0f, 2, 2}, RoundCase{2.01f, 2, 3}, RoundCase{0.0f, 0, 0},
                      // Negative fractions are never above 0.5 or 0.
                      RoundCase{-1.7f, -1, -1}, RoundCase{-1.5f, -1, -1}, RoundCase{-0.2f, 0, 0}));

// The combination of three draws, computed from the same seed by hand.
TEST(MyUtilRand, CombinesLowBitsOfThreeDrawsInOrder) {
    srand48(12345);
    long r1 = lrand48(), r2 = lrand48(), r3 = lrand48();
    long expected = ((r1 & 0xfff) | ((r2 & 0xfff) << 12) | ((r3 & 0x7f) << 24)) % 2147483647L;
    srand48(12345);
    EXPECT_EQ(MyUtil::Rand(), expected);
    // The next call continues the same sequence.
    long n1 = lrand48(), n2 = lrand48(), n3 = lrand48();
    srand48(12345);
    MyUtil::Rand();
    EXPECT_EQ(MyUtil::Rand(), ((n1 & 0xfff) | ((n2 & 0xfff) << 12) | ((n3 & 0x7f) << 24)) % 2147483647L);
}

TEST(MyUtilRand, RangeStaysWithinBoundsAndReachesBoth) {
    srand48(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = MyUtil::Rand(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 6);
        sawLow |= v == 3;
        sawHigh |= v == 6;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
    EXPECT_EQ(MyUtil::Rand(5, 5), 5);
}

struct DegreeCase {
    engine::Vec2 from, to;
    float degrees;
};

TEST(MyUtilDegree, DirectionOfTheVectorBetweenTwoPoints) {
    const DegreeCase cases[] = {
        {{0, 0}, {10, 0}, 0.f},    {{0, 0}, {0, 10}, 90.f},  {{0, 0}, {-10, 0}, 180.f},
        {{0, 0}, {0, -10}, -90.f}, {{5, 5}, {10, 10}, 45.f}, {{10, 10}, {5, 5}, -135.f},
        {{1, 2}, {1, 2}, 0.f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(MyUtil::getDegree(c.from, c.to), c.degrees, 1e-4)
            << "from (" << c.from.x << "," << c.from.y << ") to (" << c.to.x << "," << c.to.y << ")";
    }
}

}  // namespace
