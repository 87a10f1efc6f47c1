#pragma once

#include <string>

class AdjustManager {
public:
    static AdjustManager* getInstance();
    void firstTimeExperience(const std::string& name);
    void start() {}
    void onPause() {}
    void onResume() {}
    void setUserId(const std::string&) {}
};
