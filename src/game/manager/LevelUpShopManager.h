// The level-up shop offer of every edition but the global one: whether it is offered, the level
// that opened it and when that level was reached (device Unix seconds).
#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

class ILevelUpShopObserver {
public:
    virtual void onLevelUpShopUpdate(int level, long levelUpTime) = 0;

protected:
    ~ILevelUpShopObserver() = default;
};

class LevelUpShopManager : public engine::Ref, public engine::Singleton<LevelUpShopManager> {
    friend class engine::Singleton<LevelUpShopManager>;

public:
    virtual int getLevel() const { return _level; }
    virtual long getLevelUpTime() const { return _levelUpTime; }

    bool init();
    // Everything off and 0, telling nobody.
    void clear();
    bool isEnable() const { return _enable; }
    // Tells nobody.
    void setEnable(bool enable) { _enable = enable; }
    // Stores both; observers are told only while the offer is enabled.
    void setLevelWithLevelUpTime(int level, long levelUpTime);
    // The level reached now.
    void levelUp(int level);

    void attach(ILevelUpShopObserver* observer);
    // Removes every equal entry.
    void detach(ILevelUpShopObserver* observer);
    void notify();

private:
    bool _enable = false;
    int _level = 0;
    long _levelUpTime = 0;
    ObserverList<ILevelUpShopObserver> _observers;
};
