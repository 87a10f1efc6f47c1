// Stand-in: LevelMission of the missions, with only what the landed code calls.
#pragma once

#include "game/mission/Mission.h"

class LevelMission : public Mission {
public:
    static LevelMission* create(int no, int state, int rateNo, int rewardEnableNum) {
        auto* m = new LevelMission();
        m->init(no, state, rateNo, rewardEnableNum);
        return m;
    }
};
