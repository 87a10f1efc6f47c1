// Stand-in: EventMissionManager of the missions, with only what the landed code calls.
#pragma once

#include "game/mission/EventMission.h"
#include "game/mission/MissionManager.h"

class EventMissionManager : public MissionManager {
public:
    static EventMissionManager* getInstance() {
        if (!s_instance()) {
            s_instance() = new EventMissionManager();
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
    static EventMissionManager*& s_instance() {
        static EventMissionManager* instance = nullptr;
        return instance;
    }
};
