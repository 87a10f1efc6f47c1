// The quests of the Japan-edition events, found by their event number too.
#pragma once

#include "game/mission/JpEventMission.h"
#include "game/mission/MissionManager.h"

class IJpEventMissionObserver {
public:
    virtual ~IJpEventMissionObserver() = default;
    virtual void onJpEventMissionUpdate(JpEventMission* added, JpEventMission* removed,
                                        JpEventMission* modified) = 0;
};

class JpEventMissionManager
    : public KindMissionManager<JpEventMissionManager, JpEventMission, IJpEventMissionObserver,
                                &IJpEventMissionObserver::onJpEventMissionUpdate> {
    friend class engine::Singleton<JpEventMissionManager>;

public:
    // The first active quest of that event; the wait list is not searched.
    JpEventMission* getMissionByEventNo(int eventNo) const {
        for (Mission* m : getMissions()) {
            auto* jp = static_cast<JpEventMission*>(m);
            if (jp->getEventNo() == eventNo) return jp;
        }
        return nullptr;
    }
    void removeMissionByEventNo(int eventNo) { removeMission(getMissionByEventNo(eventNo)); }

private:
    JpEventMissionManager() = default;
};
