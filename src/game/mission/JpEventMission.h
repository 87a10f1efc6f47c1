// A quest of a Japan-edition event; the pass end time is kept as the server sends it.
#pragma once

#include "game/mission/Mission.h"

class JpEventMission : public Mission {
public:
    // The event number comes first.
    static JpEventMission* create(int eventNo, int no, int state, int rateNo, int rewardEnableNum,
                                  long passEndTime) {
        auto* m = new JpEventMission();
        if (m->init(eventNo, no, state, rateNo, rewardEnableNum, passEndTime)) return m;
        delete m;
        return nullptr;
    }
    using Mission::init;
    bool init(int eventNo, int no, int state, int rateNo, int rewardEnableNum, long passEndTime) {
        if (!Mission::init(no, state, rateNo, rewardEnableNum)) return false;
        _eventNo = eventNo;
        _passEndTime = passEndTime;
        return true;
    }
    int getEventNo() const { return _eventNo; }
    long getPassEndTime() const { return _passEndTime; }
    // Passed: the new end time, then state 5 through the virtual setter.
    void pass(long passEndTime) {
        _passEndTime = passEndTime;
        setState(5);
    }

private:
    int _eventNo = 0;
    long _passEndTime = 0;
};
