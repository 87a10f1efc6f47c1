// The main screen's list of event missions (on top, newest first) and level missions (in order).
#pragma once

#include "engine/2d/MenuItem.h"
#include "game/mission/EventMissionManager.h"
#include "game/mission/LevelMissionManager.h"
#include "game/mission/LevelMissionTutorialManager.h"
#include "game/ui/mission/MissionMenuList.h"

class MissionMenu : public MissionMenuList,
                    public ILevelMissionObserver,
                    public ILevelMissionMenuObserver,
                    public IEventMissionObserver {
public:
    static MissionMenu* create(const engine::ccMenuCallback& levelCallback,
                               const engine::ccMenuCallback& eventCallback);
    using MissionMenuList::init;
    bool init(const engine::ccMenuCallback& levelCallback, const engine::ccMenuCallback& eventCallback);
    MissionMenu();
    ~MissionMenu() override;

    void onLevelMissionUpdate(LevelMission* added, LevelMission* removed, LevelMission* modified) override;
    void onLevelMissionMenuUpdate(int no, bool focus) override;
    void onEventMissionUpdate(EventMission* added, EventMission* removed, EventMission* modified) override;

    // Activates the level row of that quest as a tap would; nothing without one.
    void activeItem(int no);

private:
    void focusIfComplete(LevelMission* mission);

    engine::ccMenuCallback _levelCallback;
    engine::ccMenuCallback _eventCallback;
};
