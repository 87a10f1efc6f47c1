#pragma once

#include <string>

class RakutenManager {
public:
    static RakutenManager* getInstance() {
        static RakutenManager instance;
        return &instance;
    }
    void action(const std::string&) {}
};
