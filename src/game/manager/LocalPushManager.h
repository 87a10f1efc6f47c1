// Schedules and cancels the device's local notifications through the device bridge: material
// grown, food cooked, and the two absence reminders. The host keeps them, keyed by id.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Singleton.h"

class LocalPushManager : public engine::Ref, public engine::Singleton<LocalPushManager> {
    friend class engine::Singleton<LocalPushManager>;

public:
    // Cancels the id's notification, then schedules one unless the option is off or night mode
    // holds it back (times are device Unix seconds).
    void setGrowComplete(int pushId, long time, const std::string& name);
    void setCookComplete(int pushId, long time, const std::string& name);
    // Scheduled whatever the options.
    void setNoLoginA(int pushId, long time);
    void setNoLoginB(int pushId, long time);
    void unset(int pushId);

private:
    LocalPushManager() = default;
    void setComplete(int pushId, int type, long time, const std::string& name, const char* titleKey,
                     const char* messageKey);
};
