#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"

// The period in which coupons can be entered (device Unix seconds, 0 unset).
class EventCouponManager : public engine::Ref, public engine::Singleton<EventCouponManager> {
    friend class engine::Singleton<EventCouponManager>;

public:
    virtual bool init();
    virtual long getStartTime() const { return _startTime; }
    virtual long getEndTime() const { return _endTime; }

    void clear();
    void set(long startTime, long endTime);
    // True once the end time lies before now; an unset period counts as over.
    bool isTimeOver() const;

private:
    long _startTime = 0;
    long _endTime = 0;
};
