// Stand-in: LevelMissionManager of the missions, with only what the landed code calls.
#pragma once

#include "engine/Singleton.h"
#include "game/mission/LevelMission.h"
#include "game/mission/MissionManager.h"

class LevelMissionManager : public MissionManager, public engine::Singleton<LevelMissionManager> {
    friend class engine::Singleton<LevelMissionManager>;
};
