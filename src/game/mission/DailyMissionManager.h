// The daily missions.
#pragma once

#include "game/mission/DailyMission.h"
#include "game/mission/MissionManager.h"

class IDailyMissionObserver {
public:
    virtual ~IDailyMissionObserver() = default;
    virtual void onDailyMissionUpdate(DailyMission* added, DailyMission* removed, DailyMission* modified) = 0;
};

class DailyMissionManager
    : public KindMissionManager<DailyMissionManager, DailyMission, IDailyMissionObserver,
                                &IDailyMissionObserver::onDailyMissionUpdate> {
    friend class engine::Singleton<DailyMissionManager>;

private:
    DailyMissionManager() = default;
};
