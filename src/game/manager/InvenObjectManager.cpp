/*
 * Keeps the stored objects, reports their changes to observers and can count them by property
 * group. Changes run from the base setNum through add, modify or remove to the observers. The
 * group count is worked out anew on each call from the listed units and the DataDB records, so it
 * needs no upkeep when a unit changes.
 */
#include "game/manager/InvenObjectManager.h"

#include "db/DataDB.h"

InvenUnit* InvenObjectManager::createUnit(int no, long endTime, int num) {
    return InvenObject::create(no, endTime, num);
}

void InvenObjectManager::add(InvenUnit* unit) {
    if (listUnit(unit)) notifyAdd(static_cast<InvenObject*>(unit));
}

void InvenObjectManager::remove(InvenUnit* unit) {
    notifyRemove(static_cast<InvenObject*>(unit));
    // The base call deletes a listed unit, so it comes last and the unit must not be touched after
    // it.
    InvenUnitManager::remove(unit);
}

void InvenObjectManager::modify(InvenUnit* unit) {
    notifyModify(static_cast<InvenObject*>(unit));
}

bool InvenObjectManager::init() {
    return InvenUnitManager::init(true);
}

// Adds up counts, not list entries: a group 2 object held 3 times untimed and once with an end
// time gives 4 for group 2.
int InvenObjectManager::getObjectNumByGroupNo(int group) const {
    DataDB* db = DataDB::getInstance();
    int sum = 0;
    for (InvenUnit* u : _units) {
        ObjectData* object = db->getObjectData(u->getNo());
        // A unit without an object record, or whose object has no property record, counts for no
        // group.
        if (!object) continue;
        ObjectPropertyData* property = db->getObjectPropertyData(object->getPropertyNo());
        if (property && property->getGroupNo() == group) sum += u->getNum();
    }
    return sum;
}

void InvenObjectManager::attach(IInvenObjectObserver* observer) {
    _observers.attach(observer);
}
void InvenObjectManager::detach(IInvenObjectObserver* observer) {
    _observers.detachFirst(observer);
}

void InvenObjectManager::notifyAdd(InvenObject* unit) {
    _observers.notify([unit](IInvenObjectObserver* o) { o->onInvenObjectUpdate(unit, nullptr, nullptr); });
}

void InvenObjectManager::notifyRemove(InvenObject* unit) {
    _observers.notify([unit](IInvenObjectObserver* o) { o->onInvenObjectUpdate(nullptr, unit, nullptr); });
}

void InvenObjectManager::notifyModify(InvenObject* unit) {
    _observers.notify([unit](IInvenObjectObserver* o) { o->onInvenObjectUpdate(nullptr, nullptr, unit); });
}
