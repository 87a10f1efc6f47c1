// The inventory of owned shop backgrounds.
#pragma once

#include "engine/Singleton.h"
#include "game/manager/InvenUnitManager.h"
#include "game/manager/ObserverList.h"

// Exactly one of the three units is non-null.
class IInvenBackgroundObserver {
public:
    // A removed unit is still readable during the call, but its pointer must not be kept, because
    // the unit is destroyed afterwards.
    virtual void onInvenBackgroundUpdate(InvenBackground* added, InvenBackground* removed,
                                         InvenBackground* modified) = 0;

protected:
    // Protected and non-virtual, so an observer cannot be deleted through a pointer to this
    // interface.
    ~IInvenBackgroundObserver() = default;
};

class InvenBackgroundManager : public InvenUnitManager, public engine::Singleton<InvenBackgroundManager> {
    friend class engine::Singleton<InvenBackgroundManager>;

public:
    InvenUnit* createUnit(int no, long endTime, int num) override;
    void add(InvenUnit* unit) override;
    // Observers are told before the unit is destroyed.
    void remove(InvenUnit* unit) override;
    void modify(InvenUnit* unit) override;
    using InvenUnitManager::init;
    // A separate virtual from the base init(bool): declaring it would hide that overload, which
    // the using line above keeps callable.
    virtual bool init();

    void attach(IInvenBackgroundObserver* observer);
    void detach(IInvenBackgroundObserver* observer);
    void notifyAdd(InvenBackground* unit);
    void notifyRemove(InvenBackground* unit);
    void notifyModify(InvenBackground* unit);

private:
    ObserverList<IInvenBackgroundObserver> _observers;
};
