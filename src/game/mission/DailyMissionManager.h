// Stand-in: DailyMissionManager of the missions, with only what the landed code calls.
#pragma once

#include "engine/Singleton.h"
#include "game/mission/DailyMission.h"
#include "game/mission/MissionManager.h"

class DailyMissionManager : public MissionManager, public engine::Singleton<DailyMissionManager> {
    friend class engine::Singleton<DailyMissionManager>;
};
