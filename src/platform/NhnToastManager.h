#pragma once

#include <string>

class NhnToastManager {
public:
    static NhnToastManager* getInstance() {
        static NhnToastManager instance;
        return &instance;
    }
    void setUserId(const std::string&) {}
};
