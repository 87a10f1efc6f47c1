// The event missions.
#pragma once

#include "game/mission/EventMission.h"
#include "game/mission/MissionManager.h"

class IEventMissionObserver {
public:
    virtual ~IEventMissionObserver() = default;
    virtual void onEventMissionUpdate(EventMission* added, EventMission* removed, EventMission* modified) = 0;
};

class EventMissionManager
    : public KindMissionManager<EventMissionManager, EventMission, IEventMissionObserver,
                                &IEventMissionObserver::onEventMissionUpdate> {
    friend class engine::Singleton<EventMissionManager>;

private:
    EventMissionManager() = default;
};
