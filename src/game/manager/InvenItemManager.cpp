/*
 * Puts the item kind and its observers behind the counting rules of InvenUnitManager. The base
 * setNum picks the case and calls add with a unit from createUnit, or modify, or remove, and the
 * change then reaches the observers with the unit in the matching argument.
 */
#include "game/manager/InvenItemManager.h"

InvenUnit* InvenItemManager::createUnit(int no, long endTime, int num) {
    return InvenItem::create(no, endTime, num);
}

void InvenItemManager::add(InvenUnit* unit) {
    // listUnit deletes a duplicate and returns false, so the unit may be used only after it
    // returns true.
    if (listUnit(unit)) notifyAdd(static_cast<InvenItem*>(unit));
}

void InvenItemManager::remove(InvenUnit* unit) {
    notifyRemove(static_cast<InvenItem*>(unit));
    InvenUnitManager::remove(unit);
}

void InvenItemManager::modify(InvenUnit* unit) {
    notifyModify(static_cast<InvenItem*>(unit));
}

bool InvenItemManager::init() {
    // True makes setNum remove an item whose count falls to zero or below.
    return InvenUnitManager::init(true);
}

void InvenItemManager::attach(IInvenItemObserver* observer) {
    _observers.attach(observer);
}
void InvenItemManager::detach(IInvenItemObserver* observer) {
    _observers.detachFirst(observer);
}

void InvenItemManager::notifyAdd(InvenItem* unit) {
    _observers.notify([unit](IInvenItemObserver* o) { o->onInvenItemUpdate(unit, nullptr, nullptr); });
}

void InvenItemManager::notifyRemove(InvenItem* unit) {
    _observers.notify([unit](IInvenItemObserver* o) { o->onInvenItemUpdate(nullptr, unit, nullptr); });
}

void InvenItemManager::notifyModify(InvenItem* unit) {
    _observers.notify([unit](IInvenItemObserver* o) { o->onInvenItemUpdate(nullptr, nullptr, unit); });
}
