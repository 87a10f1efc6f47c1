#pragma once

#include <json/json.h>

#include <functional>

class FacebookManager {
public:
    static FacebookManager* getInstance() {
        static FacebookManager instance;
        return &instance;
    }
    void checkLogin(const std::function<void(const Json::Value&)>&, const std::function<void()>&) {}
    void loginWithCertify() {}
    void logOut(const std::function<void(const Json::Value&)>&, const std::function<void()>&) {}
};
