#pragma once

#include <json/json.h>

class AwardManager {
public:
    static AwardManager* getInstance() {
        static AwardManager instance;
        return &instance;
    }
    void setCompletedAward(bool, Json::Value) {}
};
