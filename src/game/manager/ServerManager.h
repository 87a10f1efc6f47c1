#pragma once

class ServerManager {
public:
    static ServerManager* getInstance() {
        static ServerManager instance;
        return &instance;
    }
    virtual int getInappCount() { return inappCount; }
    virtual void setInappCount(int count) { inappCount = count; }

private:
    int inappCount = 0;
};
