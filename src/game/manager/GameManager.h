#pragma once

class GameManager {
public:
    static GameManager* getInstance() {
        static GameManager instance;
        return &instance;
    }
    virtual int getLocaleType() { return 1; }
};
