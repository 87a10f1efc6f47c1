#pragma once

class AdManager {
public:
    static AdManager* getInstance() {
        static AdManager instance;
        return &instance;
    }
    void initialize() {}
};
