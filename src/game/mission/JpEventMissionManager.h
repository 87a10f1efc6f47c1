// Stand-in: JpEventMissionManager of the missions, with only what the landed code calls.
#pragma once

#include "game/mission/JpEventMission.h"
#include "game/mission/MissionManager.h"

class JpEventMissionManager : public MissionManager {
public:
    static JpEventMissionManager* getInstance() {
        if (!s_instance()) {
            s_instance() = new JpEventMissionManager();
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
    JpEventMission* getMissionByEventNo(int eventNo) const {
        for (Mission* m : getMissions()) {
            auto* jp = static_cast<JpEventMission*>(m);
            if (jp->getEventNo() == eventNo) return jp;
        }
        return nullptr;
    }

private:
    static JpEventMissionManager*& s_instance() {
        static JpEventMissionManager* instance = nullptr;
        return instance;
    }
};
