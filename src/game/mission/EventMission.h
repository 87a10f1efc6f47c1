// A time-limited event mission with its icon (full path, empty for none) and story page address.
#pragma once

#include <string>

#include "game/mission/Mission.h"

class EventMission : public Mission {
public:
    static EventMission* create(int no, int state, int rateNo, int rewardEnableNum, long endTime,
                                const std::string& iconPath, const std::string& storyUrl) {
        auto* m = new EventMission();
        if (m->init(no, state, rateNo, rewardEnableNum, static_cast<int>(endTime), iconPath, storyUrl))
            return m;
        delete m;
        return nullptr;
    }
    using Mission::init;
    virtual bool init(int no, int state, int rateNo, int rewardEnableNum, int endTime,
                      const std::string& iconPath, const std::string& storyUrl) {
        if (!Mission::init(no, state, rateNo, rewardEnableNum)) return false;
        _endTime = endTime;
        _iconPath = iconPath;
        _storyUrl = storyUrl;
        return true;
    }
    int getEndTime() const { return _endTime; }
    std::string getIconFullPath() const { return _iconPath; }
    std::string getStoryUrl() const { return _storyUrl; }

private:
    int _endTime = 0;
    std::string _iconPath;
    std::string _storyUrl;
};
