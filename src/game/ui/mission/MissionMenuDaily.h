// The main screen's list of Japanese-event quests (on top, newest first) and the daily mission.
#pragma once

#include "engine/2d/MenuItem.h"
#include "game/mission/DailyMissionManager.h"
#include "game/mission/JpEventMissionManager.h"
#include "game/ui/mission/MissionMenuList.h"

// Takes the notices of two mission managers as their observer and leaves rows, lookup and overflow
// arrows to MissionMenuList. Each notice carries up to three missions, one added, one removed and
// one modified, which is the form MissionMenuList::applyUpdate takes.
class MissionMenuDaily : public MissionMenuList,
                         public IJpEventMissionObserver,
                         public IDailyMissionObserver {
public:
    static MissionMenuDaily* create(const engine::ccMenuCallback& jpEventCallback,
                                    const engine::ccMenuCallback& dailyCallback);
    using MissionMenuList::init;
    // This overload would hide the inherited init versions, so the using line above keeps them
    // callable.
    bool init(const engine::ccMenuCallback& jpEventCallback, const engine::ccMenuCallback& dailyCallback);
    MissionMenuDaily();
    ~MissionMenuDaily() override;

    void onJpEventMissionUpdate(JpEventMission* added, JpEventMission* removed,
                                JpEventMission* modified) override;
    void onDailyMissionUpdate(DailyMission* added, DailyMission* removed, DailyMission* modified) override;

private:
    engine::ccMenuCallback _jpEventCallback;
    engine::ccMenuCallback _dailyCallback;
};
