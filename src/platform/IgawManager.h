#pragma once

#include <string>

class IgawManager {
public:
    static IgawManager* getInstance() {
        static IgawManager instance;
        return &instance;
    }
    void setUserId(const std::string&) {}
    void firstTimeExperience(const std::string&) {}
};
