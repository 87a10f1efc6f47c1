#include "engine/Random.h"

#include <cstdlib>
#include <ctime>

namespace engine {

namespace {
bool g_fixed = false;
double g_fixedNow = 0;
}  // namespace

void seedRandom(long seed) {
    srand48(seed);
}

float rand_0_1() {
    return static_cast<float>(static_cast<double>(lrand48()) / 2147483647.0);
}

float rand_minus1_1() {
    return rand_0_1() * 2.0f - 1.0f;
}

int64_t Clock::now() {
    if (g_fixed) return static_cast<int64_t>(g_fixedNow);
    return static_cast<int64_t>(::time(nullptr));
}
void Clock::setFixed(int64_t unixSeconds) {
    g_fixed = true;
    g_fixedNow = static_cast<double>(unixSeconds);
}
void Clock::setLive() {
    g_fixed = false;
}
bool Clock::isFixed() {
    return g_fixed;
}
void Clock::advance(double seconds) {
    if (g_fixed) g_fixedNow += seconds;
}

}  // namespace engine
