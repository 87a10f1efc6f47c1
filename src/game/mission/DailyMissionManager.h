// Stand-in: DailyMissionManager of the missions, with only what the landed code calls.
#pragma once

#include "game/mission/DailyMission.h"
#include "game/mission/MissionManager.h"

class DailyMissionManager : public MissionManager {
public:
    static DailyMissionManager* getInstance() {
        if (!s_instance()) {
            s_instance() = new DailyMissionManager();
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
    static DailyMissionManager*& s_instance() {
        static DailyMissionManager* instance = nullptr;
        return instance;
    }
};
