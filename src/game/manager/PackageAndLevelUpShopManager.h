// The global edition's package and level-up offers, shown in one window, with the new mark raised
// when the offered products change (kept across runs with the sum of their product numbers).
#pragma once

#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "game/manager/ObserverList.h"

class IPackageAndLevelUpShopObserver {
public:
    virtual void onPackageAndLevelUpShopUpdate(bool packageEnable, bool levelUpEnable, int level,
                                               long levelUpTime) = 0;
    virtual void onPackageAndLevelUpShopUpdateNewMark(bool newMark) = 0;

protected:
    ~IPackageAndLevelUpShopObserver() = default;
};

class PackageAndLevelUpShopManager : public engine::Ref,
                                     public engine::Singleton<PackageAndLevelUpShopManager> {
    friend class engine::Singleton<PackageAndLevelUpShopManager>;

public:
    virtual int getLevel() const { return _level; }
    virtual long getLevelUpTime() const { return _levelUpTime; }

    bool init();
    // Flags, mark, level and time off and 0, telling nobody.
    void clear();
    bool isPackageEnable() const { return _packageEnable; }
    // Always notifies.
    void setPackageEnable(bool enable);
    bool isLevelUpEnable() const { return _levelUpEnable; }
    // Tells nobody.
    void setLevelUpEnable(bool enable) { _levelUpEnable = enable; }
    // Always notifies.
    void setLevelWithLevelUpTime(int level, long levelUpTime);
    void levelUp(int level);

    bool isNewMark() const { return _newMark; }
    // Notifies only a change.
    void setNewMark(bool newMark);
    // setNewMark, then the value is saved.
    void setNewMarkWithSave(bool newMark);
    // Raises the mark when the offered products' number sum differs from the saved one, else
    // restores the saved mark; no offer lowers it.
    void refreshNewMark();

    void attach(IPackageAndLevelUpShopObserver* observer);
    // Removes every equal entry.
    void detach(IPackageAndLevelUpShopObserver* observer);
    void notify();
    void notifyNewMark();

private:
    bool _packageEnable = false;
    bool _levelUpEnable = false;
    bool _newMark = false;
    int _level = 0;
    long _levelUpTime = 0;
    ObserverList<IPackageAndLevelUpShopObserver> _observers;
};
