// Guest login: a login of the platform shape with no host; the guest ids live in the settings
// store, and the answers go through the same queue so callbacks run in the next frame.
#pragma once

#include <functional>
#include <string>

#include "engine/Singleton.h"
#include "platform/ScheduleManager.h"

class GuestManager : public ScheduleManager, public engine::Singleton<GuestManager> {
    friend class engine::Singleton<GuestManager>;

public:
    using Success = std::function<void(const Json::Value&)>;
    using Failure = std::function<void()>;

    void login(const Success& success, const Failure& failure);
    void logOut(const Success& success, const Failure& failure);
    void complete(const std::string& text);
    void checkSchedule(float seconds) override;

    std::string getUserId() const { return userId; }
    void updateCache(const std::string& platformUserId, const std::string& gameUserId);
    std::string getCachedGameId() const;

private:
    GuestManager() = default;

    Success success;
    Failure failure;
    std::string userId;
};
