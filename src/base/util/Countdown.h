// The step every one-second countdown takes: the scheduler's step is summed from frame times and
// may fall a hair short of the second (about 3e-7 s at 60 frames a second), so a remainder under a
// millisecond counts as 0 and the countdown ends with the step that reaches its end.
#pragma once

#include <type_traits>

constexpr float kCountdownSlack = 0.001f;

// The time left of `left` seconds after `elapsed`: never below 0, and 0 under a millisecond. In
// the type of `left` (a countdown kept in double stays double).
template <class T>
inline T countdownLeft(T left, std::common_type_t<T> elapsed) {
    static_assert(std::is_floating_point<T>::value, "a countdown counts in seconds with fractions");
    const T rest = left - elapsed;
    return rest < static_cast<T>(kCountdownSlack) ? T(0) : rest;
}
