// A quest of a Japan-edition event; the pass end time is kept as the server sends it.
#pragma once

#include "game/mission/Mission.h"

class JpEventMission : public Mission {
public:
    static JpEventMission* create(int eventNo, int no, int state, int rateNo, int rewardEnableNum,
                                  long passEndTime) {
        auto* m = new JpEventMission();
        m->init(no, state, rateNo, rewardEnableNum);
        m->_eventNo = eventNo;
        m->_passEndTime = static_cast<int>(passEndTime);
        return m;
    }
    int getEventNo() const { return _eventNo; }
    int getPassEndTime() const { return _passEndTime; }

private:
    int _eventNo = 0;
    int _passEndTime = 0;
};
