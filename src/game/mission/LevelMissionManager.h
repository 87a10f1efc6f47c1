// The level missions; the tutorial follows the newest level quest that has a tutorial row.
#pragma once

#include "game/mission/LevelMission.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/mission/MissionManager.h"

// Each update passes one non-null mission and leaves the other two arguments null.
class ILevelMissionObserver {
public:
    virtual ~ILevelMissionObserver() = default;
    virtual void onLevelMissionUpdate(LevelMission* added, LevelMission* removed, LevelMission* modified) = 0;
};

class LevelMissionManager
    : public KindMissionManager<LevelMissionManager, LevelMission, ILevelMissionObserver,
                                &ILevelMissionObserver::onLevelMissionUpdate> {
    friend class engine::Singleton<LevelMissionManager>;

protected:
    // Runs before the quest joins the list and before observers are told, so they already find its
    // row current.
    void beforeAdd(Mission* m) override { LevelMissionTutorialManager::getInstance()->setNo(m->getNo()); }
    // Clears the row only if it belongs to the leaving quest: removing quest 5 while quest 7's row
    // is current keeps the tutorial.
    void beforeRemove(Mission* m) override {
        LevelMissionTutorialManager* tutorial = LevelMissionTutorialManager::getInstance();
        if (tutorial->getNo() == m->getNo()) tutorial->clear();
    }

private:
    LevelMissionManager() = default;
};
