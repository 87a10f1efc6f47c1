#include "game/object/FixedObjectProduction.h"

#include "engine/Random.h"
#include "game/object/ObjectRules.h"

int FixedObjectProduction::getProduceTotalTime() const {
    return static_cast<int>(_runEnd - _runStart);
}

int FixedObjectProduction::getCompletePercent() const {
    return objrule::completePercent(getOutputCount(), getTotalOutputCount());
}

void FixedObjectProduction::setProduceTimes(int64_t start, int64_t end, bool clamp) {
    _runStart = start;
    setProduceEnd(end, clamp);
}

void FixedObjectProduction::setProduceEnd(int64_t end, bool clamp) {
    _runEnd = end;
    _runRemain = end - engine::Clock::now();
    if (clamp && _runRemain < 0) _runRemain = 0;
}

void FixedObjectProduction::clearProduceTimes() {
    _runStart = _runEnd = _runRemain = 0;
}

void FixedObjectProduction::countDown(long now) {
    if (_runRemain >= 1) {
        _runRemain = _runEnd - static_cast<int64_t>(now);
        if (_runRemain < 0) _runRemain = 0;
    }
}
