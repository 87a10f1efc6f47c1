// What the six inventories add to InvenUnitManager: one process-wide instance, the unit kind's
// `create`, and the observer list told of each added, removed or modified unit (exactly one of
// the three arguments non-null). Derived names its unit kind, its observer interface and the
// interface's update member; by default it removes units at zero.
#pragma once

#include "engine/Singleton.h"
#include "game/manager/InvenUnitManager.h"
#include "game/manager/ObserverList.h"

template <class Derived, class Unit, class Observer, void (Observer::*Update)(Unit*, Unit*, Unit*)>
class InvenKindManager : public InvenUnitManager, public engine::Singleton<Derived> {
public:
    InvenUnit* createUnit(int no, long endTime, int num) override {
        return Derived::makeUnit(no, endTime, num);
    }
    void add(InvenUnit* unit) override {
        if (listUnit(unit)) notifyAdd(static_cast<Unit*>(unit));
    }
    // Observers are told before the unit is destroyed.
    void remove(InvenUnit* unit) override {
        notifyRemove(static_cast<Unit*>(unit));
        InvenUnitManager::remove(unit);
    }
    void modify(InvenUnit* unit) override { notifyModify(static_cast<Unit*>(unit)); }
    using InvenUnitManager::init;
    virtual bool init() { return InvenUnitManager::init(true); }

    void attach(Observer* observer) { _observers.attach(observer); }
    // Removes the first equal entry.
    void detach(Observer* observer) { _observers.detachFirst(observer); }
    void notifyAdd(Unit* unit) { tell(unit, nullptr, nullptr); }
    void notifyRemove(Unit* unit) { tell(nullptr, unit, nullptr); }
    void notifyModify(Unit* unit) { tell(nullptr, nullptr, unit); }

protected:
    // Derived hides it when its kind is made otherwise.
    static Unit* makeUnit(int no, long endTime, int num) { return Unit::create(no, endTime, num); }

private:
    void tell(Unit* added, Unit* removed, Unit* modified) {
        _observers.notify([=](Observer* o) { (o->*Update)(added, removed, modified); });
    }

    ObserverList<Observer> _observers;
};
