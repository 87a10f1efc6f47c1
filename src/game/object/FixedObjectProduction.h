// The base of the objects that produce over time (cook stations, material fields): their run's
// start, end and remaining seconds and the read-outs the object panel asks for.
#pragma once

#include <cstdint>

#include "game/object/FixedObject.h"

class FixedObjectProduction : public FixedObject {
public:
    virtual void produceCompleteForced() = 0;
    virtual int getOutputCount() const = 0;
    virtual int getTotalOutputCount() const = 0;
    virtual int getBonusOutputCount() const = 0;
    virtual int getInstantlyCompleteCostRuby() const = 0;
    // End minus start, in seconds.
    virtual int getProduceTotalTime() const;
    // Output x 100 / total output; 0 while the total is 0.
    virtual int getCompletePercent() const;

protected:
    // The run from server data: remain = end - now, clamped at 0 when `clamp`.
    void setProduceTimes(int64_t start, int64_t end, bool clamp);
    void setProduceEnd(int64_t end, bool clamp);
    void clearProduceTimes();
    // Counts the remaining time down to `now`, never below 0.
    void countDown(long now);
};
