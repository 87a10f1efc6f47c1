// Random numbers and the clock hook. All draws come from the C library's 48-bit generator
// (srand48/lrand48), seeded once by the application; tests reseed it.
#pragma once

#include <cstdint>

namespace engine {

void seedRandom(long seed);
// Uniform in [0, 1].
float rand_0_1();
// Uniform in [-1, 1].
float rand_minus1_1();

// Unix seconds. Live: the system clock. A test may fix the clock at a base; it then advances only
// with the virtual time the director steps.
class Clock {
public:
    static int64_t now();
    static void setFixed(int64_t unixSeconds);
    static void setLive();
    static bool isFixed();
    // Called by the director with each frame's dt.
    static void advance(double seconds);
};

}  // namespace engine
