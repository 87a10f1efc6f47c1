#pragma once

#include <json/json.h>

#include <functional>

class RidivManager {
public:
    static RidivManager* getInstance() {
        static RidivManager instance;
        return &instance;
    }
    void checkLogin(const std::function<void(const Json::Value&)>&, const std::function<void()>&) {}
    void loginWithCertify() {}
    void logOut(const std::function<void(const Json::Value&)>&, const std::function<void()>&) {}
};
