// Rakuten rewards through the host class "gamecenter/jni/RakutenJNI": named player actions sent
// as the action tokens of the static data, and the rewards portal.
#pragma once

#include <string>

#include "platform/ScheduleManager.h"

class RakutenManager : public ScheduleManager {
public:
    static RakutenManager* getInstance();
    static void destroyInstance();

    void action(const std::string& name);
    void showPortal() { showPortalRakuten(); }
    void checkSchedule(float) override {}

private:
    RakutenManager() = default;
    void actionRakuten(const std::string& token);
    void showPortalRakuten();
};
