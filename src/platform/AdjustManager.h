#pragma once

#include <string>

class AdjustManager {
public:
    static AdjustManager* getInstance() {
        static AdjustManager instance;
        return &instance;
    }
    void start() {}
    void onPause() {}
    void onResume() {}
    void setUserId(const std::string&) {}
    void firstTimeExperience(const std::string&) {}
};
