#pragma once

class JpEventManager {
public:
    static JpEventManager* getInstance() {
        static JpEventManager instance;
        return &instance;
    }
    bool isFranchiseRun() { return false; }
};
