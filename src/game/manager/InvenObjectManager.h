// The inventory of fixed objects owned but not placed.
#pragma once

#include "engine/Singleton.h"
#include "game/manager/InvenUnitManager.h"
#include "game/manager/ObserverList.h"

// Exactly one of the three units is non-null.
class IInvenObjectObserver {
public:
    virtual void onInvenObjectUpdate(InvenObject* added, InvenObject* removed, InvenObject* modified) = 0;

protected:
    ~IInvenObjectObserver() = default;
};

class InvenObjectManager : public InvenUnitManager, public engine::Singleton<InvenObjectManager> {
    friend class engine::Singleton<InvenObjectManager>;

public:
    InvenUnit* createUnit(int no, long endTime, int num) override;
    void add(InvenUnit* unit) override;
    // Observers are told before the unit is destroyed.
    void remove(InvenUnit* unit) override;
    void modify(InvenUnit* unit) override;
    using InvenUnitManager::init;
    virtual bool init();
    // Stored objects (timed and untimed) whose object property has the group number.
    int getObjectNumByGroupNo(int group) const;

    void attach(IInvenObjectObserver* observer);
    void detach(IInvenObjectObserver* observer);
    void notifyAdd(InvenObject* unit);
    void notifyRemove(InvenObject* unit);
    void notifyModify(InvenObject* unit);

private:
    ObserverList<IInvenObjectObserver> _observers;
};
