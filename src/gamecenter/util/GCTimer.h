// A stopwatch of wall-clock time in steps: each update adds the time since the previous one to a
// running total. Readings are milliseconds in 32 bits that wrap; a reading below the last one (the
// clock set back, or the wrap) counts as no time.
#pragma once

#include <cstdint>

class GCTimer {
public:
    using Clock = int32_t (*)();

    GCTimer() { reset(); }

    void reset();
    void update();
    float tick() const { return _tick; }
    float totalTime() const { return _total; }
    bool isOver(float limit) const { return _total >= limit; }
    bool isBetween(float from, float to) const { return from <= _total && _total <= to; }

    // Processor time of the process in seconds.
    static float now();
    // Wall-clock milliseconds (seconds * 1000 + microseconds / 1000), wrapping modulo 2^32.
    static int32_t getNowMilliseconds();
    // Replaces the millisecond reading (null: the wall clock again); returns the one it replaced.
    static Clock setClock(Clock clock);

private:
    int32_t _last = 0;
    float _tick = 0;
    float _total = 0;
};
