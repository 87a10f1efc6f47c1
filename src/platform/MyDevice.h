#pragma once

#include <string>

class MyDevice {
public:
    static MyDevice* getInstance() {
        static MyDevice instance;
        return &instance;
    }
    std::string getAppVersionName() { return std::string(); }
    std::string getDeviceId() { return std::string(); }
};
