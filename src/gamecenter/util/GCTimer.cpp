/*
 * Measures steps of wall-clock time through a replaceable clock function that all timers share, so
 * setClock changes the readings of every GCTimer at once.
 */
#include "gamecenter/util/GCTimer.h"

#include <sys/time.h>

#include <ctime>

namespace {

int32_t wallClockMilliseconds() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    const uint64_t ms = static_cast<uint64_t>(tv.tv_sec) * 1000u + static_cast<uint64_t>(tv.tv_usec / 1000);
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

GCTimer::Clock g_clock = &wallClockMilliseconds;

}  // namespace

GCTimer::Clock GCTimer::setClock(Clock clock) {
    Clock previous = g_clock;
    // g_clock is never null, which lets getNowMilliseconds call it unchecked.
    g_clock = clock ? clock : &wallClockMilliseconds;
    return previous;
}

int32_t GCTimer::getNowMilliseconds() {
    return g_clock();
}

float GCTimer::now() {
    return static_cast<float>(std::clock()) / 1000000.0f;
}

void GCTimer::reset() {
    _tick = 0;
    _total = 0;
    _last = getNowMilliseconds();
}

void GCTimer::update() {
    const int32_t reading = getNowMilliseconds();
    // The total is kept and only the starting point moves, so the next update measures from here.
    if (_last > reading) {
        _last = reading;
        _tick = 0;
        return;
    }
    // Subtracting as unsigned carries a step across zero: from -5 to 12 gives 17 ms, a tick of
    // 0.017.
    const int32_t elapsed =
        static_cast<int32_t>(static_cast<uint32_t>(reading) - static_cast<uint32_t>(_last));
    _tick = static_cast<float>(elapsed) / 1000.0f;
    _total += _tick;
    _last = reading;
}
