#pragma once

#include <string>

class IgawManager {
public:
    static IgawManager* getInstance();
    void firstTimeExperience(const std::string& name);
    void setUserId(const std::string&) {}
};
