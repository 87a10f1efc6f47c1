// The inventory of bought packages and their rebuy-enable times.
#pragma once

#include <map>

#include "engine/Singleton.h"
#include "game/manager/InvenUnitManager.h"
#include "game/manager/ObserverList.h"

// Exactly one of the three units is non-null.
class IInvenPackageObserver {
public:
    virtual void onInvenPackageUpdate(InvenPackage* added, InvenPackage* removed, InvenPackage* modified) = 0;

protected:
    ~IInvenPackageObserver() = default;
};

class InvenPackageManager : public InvenUnitManager, public engine::Singleton<InvenPackageManager> {
    friend class engine::Singleton<InvenPackageManager>;

public:
    InvenUnit* createUnit(int no, long endTime, int num) override;
    void add(InvenUnit* unit) override;
    // Observers are told before the unit is destroyed.
    void remove(InvenUnit* unit) override;
    void modify(InvenUnit* unit) override;
    using InvenUnitManager::init;
    virtual bool init();
    // Also forgets every rebuy-enable time.
    void clear() override;
    long getRebuyEnableTime(int no) const;
    void setRebuyEnableTime(int no, long time);

    void attach(IInvenPackageObserver* observer);
    void detach(IInvenPackageObserver* observer);
    void notifyAdd(InvenPackage* unit);
    void notifyRemove(InvenPackage* unit);
    void notifyModify(InvenPackage* unit);

private:
    ObserverList<IInvenPackageObserver> _observers;
    std::map<int, long> _rebuyEnableTimes;
};
