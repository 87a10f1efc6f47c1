#pragma once

class GMKeyBackManager {
public:
    static GMKeyBackManager* getInstance() {
        static GMKeyBackManager instance;
        return &instance;
    }
    void clearKeyBackLayers() {}
};
