// Rakuten rewards through the host class "gamecenter/jni/RakutenJNI": named player actions sent
// as the action tokens of the static data, and the rewards portal.
#pragma once

#include <string>

#include "engine/Singleton.h"
#include "platform/ScheduleManager.h"

class RakutenManager : public ScheduleManager, public engine::Singleton<RakutenManager> {
    friend class engine::Singleton<RakutenManager>;

public:
    void action(const std::string& name);
    void showPortal() { showPortalRakuten(); }
    void checkSchedule(float) override {}

private:
    RakutenManager() = default;
    void actionRakuten(const std::string& token);
    void showPortalRakuten();
};
