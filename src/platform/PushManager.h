// Push messages from the host ("util/c2dm/PushJNI"): queued by the native entry and handed to the
// one registered delegate in the next frame; messages drained with no delegate are dropped.
#pragma once

#include <string>

#include "engine/Singleton.h"
#include "platform/PushDelegate.h"
#include "platform/ScheduleManager.h"

class PushManager : public ScheduleManager, public engine::Singleton<PushManager> {
    friend class engine::Singleton<PushManager>;

public:
    void setDelegate(PushDelegate* delegate) { this->delegate = delegate; }
    void deletePushManager() { delegate = nullptr; }
    void receivePushData(const std::string& text);
    void checkSchedule(float seconds) override;

private:
    PushManager() = default;
    PushDelegate* delegate = nullptr;
};
