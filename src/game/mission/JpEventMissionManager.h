// Stand-in: JpEventMissionManager of the missions, with only what the landed code calls.
#pragma once

#include "engine/Singleton.h"
#include "game/mission/JpEventMission.h"
#include "game/mission/MissionManager.h"

class JpEventMissionManager : public MissionManager, public engine::Singleton<JpEventMissionManager> {
    friend class engine::Singleton<JpEventMissionManager>;

public:
    JpEventMission* getMissionByEventNo(int eventNo) const {
        for (Mission* m : getMissions()) {
            auto* jp = static_cast<JpEventMission*>(m);
            if (jp->getEventNo() == eventNo) return jp;
        }
        return nullptr;
    }
};
