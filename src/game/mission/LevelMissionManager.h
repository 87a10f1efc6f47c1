// Stand-in: LevelMissionManager of the missions, with only what the landed code calls.
#pragma once

#include "game/mission/LevelMission.h"
#include "game/mission/MissionManager.h"

class LevelMissionManager : public MissionManager {
public:
    static LevelMissionManager* getInstance() {
        if (!s_instance()) {
            s_instance() = new LevelMissionManager();
            s_instance()->init();
        }
        return s_instance();
    }
    static void destroyInstance() {
        if (s_instance()) {
            s_instance()->release();
            s_instance() = nullptr;
        }
    }

private:
    static LevelMissionManager*& s_instance() {
        static LevelMissionManager* instance = nullptr;
        return instance;
    }
};
