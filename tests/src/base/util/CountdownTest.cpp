// The countdowns' shared step: what is left after a scheduler step, with the step summed from frame
// times as the scheduler sums it.
#include <gtest/gtest.h>

#include "base/util/Countdown.h"

namespace {

// One scheduler step of `frames` frames of `dt` each, summed in float.
float summedStep(int frames, float dt) {
    float elapsed = 0;
    for (int i = 0; i < frames; ++i) elapsed += dt;
    return elapsed;
}

TEST(Countdown, ARemainderUnderAMillisecondIsNone) {
    struct Case {
        float left;
        float elapsed;
        float expected;
    } cases[] = {
        // Exact binary fractions: 1/1024 is under a millisecond, 1/512 is not.
        {3.0f, 1.0f, 2.0f},
        {1.0f, 1.0f, 0.0f},
        {0.5f, 1.0f, 0.0f},
        {1.0f, 0.99999964f, 0.0f},
        {1.0f, 1.0f - 1.0f / 1024, 0.0f},
        {1.0f, 1.0f - 1.0f / 512, 1.0f / 512},
        {0.0f, 1.0f, 0.0f},
        {100000.0f, 1.0f, 99999.0f},
        {0.001f, 0.0f, 0.001f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(countdownLeft(c.left, c.elapsed), c.expected) << c.left << " - " << c.elapsed;
}

// Sixty frames of 1/60 s add up to a little under a second; quarter-second frames add up exactly.
TEST(Countdown, EndsWithTheStepThatReachesTheEnd) {
    struct Case {
        int framesPerStep;
        float dt;
    } cases[] = {{60, 1.0f / 60}, {4, 0.25f}, {30, 1.0f / 30}, {144, 1.0f / 144}};
    for (const Case& c : cases) {
        const float step = summedStep(c.framesPerStep, c.dt);
        for (int seconds : {1, 2, 3, 10, 59, 600, 3600}) {
            float left = static_cast<float>(seconds);
            int steps = 0;
            while (left > 0 && steps < seconds + 2) {
                left = countdownLeft(left, step);
                ++steps;
            }
            EXPECT_EQ(steps, seconds) << c.framesPerStep << " frames of " << c.dt << ", " << seconds << " s";
            EXPECT_EQ(left, 0.0f);
        }
    }
}

}  // namespace
