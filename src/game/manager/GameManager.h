#pragma once

class GameManager {
public:
    static GameManager* getInstance() {
        static GameManager* instance = nullptr;
        if (!instance) {
            instance = new GameManager();
            instance->init();
        }
        return instance;
    }
    virtual bool init() {
        localeType = 1;
        return true;
    }
    virtual int getLocaleType() { return localeType; }

private:
    int localeType = 0;
};
