/*
 * Keeps a run's start, end and remaining time together for the producing objects. The remaining
 * time is a stored value, right only as of the last set or countDown, so subclasses call countDown
 * regularly.
 */
#include "game/object/FixedObjectProduction.h"

#include <algorithm>

#include "engine/Random.h"
#include "game/object/ObjectRules.h"

int FixedObjectProduction::getProduceTotalTime() const {
    return static_cast<int>(getProduceEndTime() - getProduceStartTime());
}

int FixedObjectProduction::getCompletePercent() const {
    return objrule::completePercent(getOutputCount(), getTotalOutputCount());
}

void FixedObjectProduction::setProduceTimes(int64_t start, int64_t end, bool clamp) {
    setProduceStartTime(start);
    setProduceEnd(end, clamp);
}

void FixedObjectProduction::setProduceEnd(int64_t end, bool clamp) {
    // With an end of 100 at time 130 this gives -30, stored as 0 when clamped.
    const int64_t remain = end - engine::Clock::now();
    setProduceEndTime(end);
    setProduceRemainTime(clamp && remain < 0 ? 0 : remain);
}

void FixedObjectProduction::clearProduceTimes() {
    setProduceStartTime(0);
    setProduceEndTime(0);
    setProduceRemainTime(0);
}

void FixedObjectProduction::countDown(long now) {
    // A remaining time of 0 or less is left as it is, so an unclamped -30 stays -30.
    if (getProduceRemainTime() >= 1)
        setProduceRemainTime(std::max<int64_t>(0, getProduceEndTime() - static_cast<int64_t>(now)));
}
