// The inventory of items.
#pragma once

#include "engine/Singleton.h"
#include "game/manager/InvenUnitManager.h"
#include "game/manager/ObserverList.h"

// Exactly one of the three units is non-null.
class IInvenItemObserver {
public:
    virtual void onInvenItemUpdate(InvenItem* added, InvenItem* removed, InvenItem* modified) = 0;

protected:
    ~IInvenItemObserver() = default;
};

class InvenItemManager : public InvenUnitManager, public engine::Singleton<InvenItemManager> {
    friend class engine::Singleton<InvenItemManager>;

public:
    InvenUnit* createUnit(int no, long endTime, int num) override;
    void add(InvenUnit* unit) override;
    // Observers are told before the unit is destroyed.
    void remove(InvenUnit* unit) override;
    void modify(InvenUnit* unit) override;
    using InvenUnitManager::init;
    virtual bool init();

    void attach(IInvenItemObserver* observer);
    void detach(IInvenItemObserver* observer);
    void notifyAdd(InvenItem* unit);
    void notifyRemove(InvenItem* unit);
    void notifyModify(InvenItem* unit);

private:
    ObserverList<IInvenItemObserver> _observers;
};
