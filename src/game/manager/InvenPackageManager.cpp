/*
 * Keeps the package units and, beside them, a map from package number to rebuy-enable time. Units
 * change through the base setNum and are announced to observers; the times are set and read
 * directly and nobody is told. The two are tied together only in clear: removing a single package
 * leaves its time in place.
 */
#include "game/manager/InvenPackageManager.h"

InvenUnit* InvenPackageManager::createUnit(int no, long endTime, int num) {
    return InvenPackage::create(no, endTime, num);
}

void InvenPackageManager::add(InvenUnit* unit) {
    if (listUnit(unit)) notifyAdd(static_cast<InvenPackage*>(unit));
}

void InvenPackageManager::remove(InvenUnit* unit) {
    notifyRemove(static_cast<InvenPackage*>(unit));
    InvenUnitManager::remove(unit);
}

void InvenPackageManager::modify(InvenUnit* unit) {
    notifyModify(static_cast<InvenPackage*>(unit));
}

bool InvenPackageManager::init() {
    return InvenUnitManager::init(true);
}

void InvenPackageManager::clear() {
    // Neither step calls an observer, so a view that must follow a clear has to be refreshed by
    // the caller.
    destroyUnits();
    _rebuyEnableTimes.clear();
}

long InvenPackageManager::getRebuyEnableTime(int no) const {
    auto it = _rebuyEnableTimes.find(no);
    // Uses find because operator[] would insert an entry for each number asked about; 0 means no
    // time was set.
    return it == _rebuyEnableTimes.end() ? 0 : it->second;
}

void InvenPackageManager::setRebuyEnableTime(int no, long time) {
    // A later time for the same number replaces the earlier one.
    _rebuyEnableTimes[no] = time;
}

void InvenPackageManager::attach(IInvenPackageObserver* observer) {
    _observers.attach(observer);
}
void InvenPackageManager::detach(IInvenPackageObserver* observer) {
    _observers.detachFirst(observer);
}

void InvenPackageManager::notifyAdd(InvenPackage* unit) {
    _observers.notify([unit](IInvenPackageObserver* o) { o->onInvenPackageUpdate(unit, nullptr, nullptr); });
}

void InvenPackageManager::notifyRemove(InvenPackage* unit) {
    _observers.notify([unit](IInvenPackageObserver* o) { o->onInvenPackageUpdate(nullptr, unit, nullptr); });
}

void InvenPackageManager::notifyModify(InvenPackage* unit) {
    _observers.notify([unit](IInvenPackageObserver* o) { o->onInvenPackageUpdate(nullptr, nullptr, unit); });
}
