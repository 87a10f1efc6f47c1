#pragma once

class AdjustManager {
public:
    static AdjustManager* getInstance() {
        static AdjustManager instance;
        return &instance;
    }
    void start() {}
    void onPause() {}
    void onResume() {}
};
