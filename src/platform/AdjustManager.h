#pragma once

#include <string>

class AdjustManager {
public:
    static AdjustManager* getInstance() {
        static AdjustManager instance;
        return &instance;
    }
    void setUserId(const std::string&) {}
};
