// A level mission: one step of the main quest line.
#pragma once

#include "game/mission/Mission.h"

class LevelMission : public Mission {
public:
    static LevelMission* create(int no, int state, int rateNo, int rewardEnableNum) {
        return created(new LevelMission(), no, state, rateNo, rewardEnableNum);
    }
};
