/*
 * Keeps a standing list of materials whose counts go up and down while the units stay. Init fills
 * the list from the ingredient table, and later changes come through the base setNum, which ends
 * in modify for a listed material even at zero.
 */
#include "game/manager/InvenMaterialManager.h"

#include "db/DataDB.h"

// The end time is dropped and the unit is listed under end time 0, so lookups must pass 0 to find
// it.
InvenUnit* InvenMaterialManager::createUnit(int no, long endTime, int num) {
    (void)endTime;
    return InvenMaterial::create(no, num);
}

void InvenMaterialManager::add(InvenUnit* unit) {
    if (listUnit(unit)) notifyAdd(static_cast<InvenMaterial*>(unit));
}

void InvenMaterialManager::remove(InvenUnit* unit) {
    notifyRemove(static_cast<InvenMaterial*>(unit));
    InvenUnitManager::remove(unit);
}

void InvenMaterialManager::modify(InvenUnit* unit) {
    notifyModify(static_cast<InvenMaterial*>(unit));
}

bool InvenMaterialManager::init() {
    // With false, setNum stores 0 in a used-up material instead of removing it.
    if (!InvenUnitManager::init(false)) return false;
    for (int no : DataDB::getInstance()->getDataNoList(
             "SELECT no FROM t_ingredient WHERE is_show > 0 ORDER BY show_order")) {
        // Units are appended, so the list follows show_order. On a repeated init the new unit is a
        // duplicate and is deleted, and the held count stays.
        add(InvenMaterial::create(no, 0));
    }
    return true;
}

void InvenMaterialManager::clear() {
    // This is the unit's own setNum, not the manager's, so modify is not reached.
    for (InvenUnit* u : _units) u->setNum(0);
}

void InvenMaterialManager::attach(IInvenMaterialObserver* observer) {
    _observers.attach(observer);
}
void InvenMaterialManager::detach(IInvenMaterialObserver* observer) {
    _observers.detachFirst(observer);
}

void InvenMaterialManager::notifyAdd(InvenMaterial* unit) {
    _observers.notify(
        [unit](IInvenMaterialObserver* o) { o->onInvenMaterialUpdate(unit, nullptr, nullptr); });
}

void InvenMaterialManager::notifyRemove(InvenMaterial* unit) {
    _observers.notify(
        [unit](IInvenMaterialObserver* o) { o->onInvenMaterialUpdate(nullptr, unit, nullptr); });
}

void InvenMaterialManager::notifyModify(InvenMaterial* unit) {
    _observers.notify(
        [unit](IInvenMaterialObserver* o) { o->onInvenMaterialUpdate(nullptr, nullptr, unit); });
}
