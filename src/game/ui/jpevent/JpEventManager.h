// Stand-in: JpEventManager of the Japan-edition events, with only what the landed code calls.
#pragma once

class JpEventManager {
public:
    static JpEventManager* getInstance() {
        static JpEventManager instance;
        return &instance;
    }
    bool isFranchiseRun() { return false; }
};
