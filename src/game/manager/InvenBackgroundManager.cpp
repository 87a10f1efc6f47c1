/*
 * Ties the general inventory list to backgrounds: it creates units of that type and tells
 * observers about changes. Each notification fills one of three arguments, in the order added,
 * removed, modified, and leaves the others null.
 */
#include "game/manager/InvenBackgroundManager.h"

InvenUnit* InvenBackgroundManager::createUnit(int no, long endTime, int num) {
    return InvenBackground::create(no, endTime, num);
}

void InvenBackgroundManager::add(InvenUnit* unit) {
    // Observers hear of the unit only if listUnit reports success. The static cast requires an
    // InvenBackground, as createUnit makes.
    if (listUnit(unit)) notifyAdd(static_cast<InvenBackground*>(unit));
}

void InvenBackgroundManager::remove(InvenUnit* unit) {
    // Observers are told first, while the unit is still listed and before the base class lets go
    // of it.
    notifyRemove(static_cast<InvenBackground*>(unit));
    InvenUnitManager::remove(unit);
}

void InvenBackgroundManager::modify(InvenUnit* unit) {
    // The list itself is unchanged; this just announces new values.
    notifyModify(static_cast<InvenBackground*>(unit));
}

bool InvenBackgroundManager::init() {
    return InvenUnitManager::init(true);
}

void InvenBackgroundManager::attach(IInvenBackgroundObserver* observer) {
    _observers.attach(observer);
}
void InvenBackgroundManager::detach(IInvenBackgroundObserver* observer) {
    _observers.detachFirst(observer);
}

void InvenBackgroundManager::notifyAdd(InvenBackground* unit) {
    _observers.notify(
        [unit](IInvenBackgroundObserver* o) { o->onInvenBackgroundUpdate(unit, nullptr, nullptr); });
}

void InvenBackgroundManager::notifyRemove(InvenBackground* unit) {
    _observers.notify(
        [unit](IInvenBackgroundObserver* o) { o->onInvenBackgroundUpdate(nullptr, unit, nullptr); });
}

void InvenBackgroundManager::notifyModify(InvenBackground* unit) {
    _observers.notify(
        [unit](IInvenBackgroundObserver* o) { o->onInvenBackgroundUpdate(nullptr, nullptr, unit); });
}
