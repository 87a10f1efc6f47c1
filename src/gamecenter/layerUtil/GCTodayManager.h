#pragma once

class GCTodayManager {
public:
    static GCTodayManager* getInstance() {
        static GCTodayManager instance;
        return &instance;
    }
    void start() {}
};
