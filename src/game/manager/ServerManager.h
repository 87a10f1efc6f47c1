// The difference between the game server's clock and the device clock, and two values the server
// reports at start. Time 0 means no time and stays 0 in both directions.
#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"

class ServerManager : public engine::Ref, public engine::Singleton<ServerManager> {
    friend class engine::Singleton<ServerManager>;

public:
    virtual bool init();
    virtual int getMaxLevel() const { return _maxLevel; }
    virtual void setMaxLevel(int maxLevel) { _maxLevel = maxLevel; }
    virtual int getInappCount() const { return _inappCount; }
    virtual void setInappCount(int count) { _inappCount = count; }

    // offset = serverNow - device now.
    void setServerTime(long serverNow);
    // Server time to device time.
    long getTime(long serverTime) const;
    // Device time to server time.
    long getTimeForServer(long deviceTime) const;

private:
    long _offset = 0;
    int _maxLevel = 0;
    int _inappCount = 0;
};
