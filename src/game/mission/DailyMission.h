// A daily mission; the daily manager holds at most one.
#pragma once

#include "game/mission/Mission.h"

class DailyMission : public Mission {
public:
    static DailyMission* create(int no, int state, int rateNo, int rewardEnableNum) {
        return created(new DailyMission(), no, state, rateNo, rewardEnableNum);
    }
};
