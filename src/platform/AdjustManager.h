#pragma once

#include <string>

class AdjustManager {
public:
    static AdjustManager* getInstance();
    void firstTimeExperience(const std::string& name);
};
