#pragma once

#include <json/json.h>

#include <functional>

class GameCenterManager {
public:
    static GameCenterManager* getInstance() {
        static GameCenterManager instance;
        return &instance;
    }
    void checkLogin(const std::function<void(const Json::Value&)>&, const std::function<void()>&) {}
    void loginWithCertify() {}
    void logOutWithDeletePlatformData() {}
};
