#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"

// A bonus variant of the shop's products on sale within a time window (device Unix seconds, 0
// unset).
class CashBonusManager : public engine::Ref, public engine::Singleton<CashBonusManager> {
    friend class engine::Singleton<CashBonusManager>;

public:
    virtual bool init();
    virtual long getStartTime() const { return _startTime; }
    virtual long getEndTime() const { return _endTime; }

    void clear();
    void set(long startTime, long endTime, int type);
    // The bonus type in force now: 0 once a set end time has passed. The start is not consulted.
    int getType() const;

private:
    long _startTime = 0;
    long _endTime = 0;
    int _type = 0;
};
