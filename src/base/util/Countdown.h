// The step every one-second countdown takes: the scheduler's step is summed from frame times and
// may fall a hair short of the second (about 3e-7 s at 60 frames a second), so a remainder under a
// millisecond counts as 0 and the countdown ends with the step that reaches its end.
#pragma once

constexpr float kCountdownSlack = 0.001f;

// The time left of `left` seconds after `elapsed`: never below 0, and 0 under a millisecond.
inline float countdownLeft(float left, float elapsed) {
    const float rest = left - elapsed;
    return rest < kCountdownSlack ? 0.0f : rest;
}
