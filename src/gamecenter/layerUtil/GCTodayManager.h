// Stand-in: GCTodayManager of the framework popups, with only what the landed code calls.
#pragma once

class GCTodayManager {
public:
    static GCTodayManager* getInstance() {
        static GCTodayManager instance;
        return &instance;
    }
    void start() {}
};
