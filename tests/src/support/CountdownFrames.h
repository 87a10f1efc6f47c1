// The countdowns' ends at 60 frames a second: each one-second step is summed from 1/60 s frames and
// falls a hair short of the second, and the end still comes with the step that reaches it.
#pragma once

#include <functional>

#include "engine/TestDriver.h"

namespace testsupport {

struct CountdownEnd {
    long seconds;
    int frame;  // the frame the end shows on, the first after the window was added being 1
};

constexpr CountdownEnd kCountdownEnds[] = {{1, 60}, {3, 180}, {10, 600}, {60, 3600}};

// Steps frames of 1/60 s until `ended` holds, at most a second past `end.frame`; the frame it
// first held on, or that limit plus one.
inline int framesUntilEnd(const CountdownEnd& end, const std::function<bool()>& ended) {
    const int limit = end.frame + 60;
    for (int frame = 1; frame <= limit; ++frame) {
        engine::TestDriver::step(1, 1.0f / 60);
        if (ended()) return frame;
    }
    return limit + 1;
}

}  // namespace testsupport
