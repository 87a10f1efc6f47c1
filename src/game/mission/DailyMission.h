// Stand-in: DailyMission of the missions, with only what the landed code calls.
#pragma once

#include "game/mission/Mission.h"

class DailyMission : public Mission {
public:
    static DailyMission* create(int no, int state, int rateNo, int rewardEnableNum) {
        auto* m = new DailyMission();
        m->init(no, state, rateNo, rewardEnableNum);
        return m;
    }
};
