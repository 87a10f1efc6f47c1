// Stand-in: EventMissionManager of the missions, with only what the landed code calls.
#pragma once

#include "engine/Singleton.h"
#include "game/mission/EventMission.h"
#include "game/mission/MissionManager.h"

class EventMissionManager : public MissionManager, public engine::Singleton<EventMissionManager> {
    friend class engine::Singleton<EventMissionManager>;
};
