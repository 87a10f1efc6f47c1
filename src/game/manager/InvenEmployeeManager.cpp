/*
 * Keeps the costume inventory and reports its changes to observers, with counting and lookup left
 * to InvenUnitManager. The base setNum calls back into createUnit, add, modify or remove here.
 * Both init and clear end by setting the default employee's count, and getSum takes that count out
 * again.
 */
#include "game/manager/InvenEmployeeManager.h"

InvenUnit* InvenEmployeeManager::createUnit(int no, long endTime, int num) {
    return InvenEmployee::create(no, endTime, num);
}

void InvenEmployeeManager::add(InvenUnit* unit) {
    if (listUnit(unit)) notifyAdd(static_cast<InvenEmployee*>(unit));
}

void InvenEmployeeManager::remove(InvenUnit* unit) {
    notifyRemove(static_cast<InvenEmployee*>(unit));
    InvenUnitManager::remove(unit);
}

void InvenEmployeeManager::modify(InvenUnit* unit) {
    notifyModify(static_cast<InvenEmployee*>(unit));
}

bool InvenEmployeeManager::init() {
    if (!InvenUnitManager::init(true)) return false;
    // The first init creates and announces the default employee; a repeated one finds it listed
    // and announces it as modified.
    setNum(0, 0, MAX_NUM);
    return true;
}

void InvenEmployeeManager::clear() {
    destroyUnits();
    // The list is empty here, so observers are told of a newly added default employee.
    setNum(0, 0, MAX_NUM);
}

int InvenEmployeeManager::getSum() const {
    // With the default at 999999 and two costumes of count 1, the base sum is 1000001 and the
    // result 2.
    return InvenUnitManager::getSum() - getNum(0, 0);
}

void InvenEmployeeManager::attach(IInvenEmployeeObserver* observer) {
    _observers.attach(observer);
}
void InvenEmployeeManager::detach(IInvenEmployeeObserver* observer) {
    _observers.detachFirst(observer);
}

void InvenEmployeeManager::notifyAdd(InvenEmployee* unit) {
    _observers.notify(
        [unit](IInvenEmployeeObserver* o) { o->onInvenEmployeeUpdate(unit, nullptr, nullptr); });
}

void InvenEmployeeManager::notifyRemove(InvenEmployee* unit) {
    _observers.notify(
        [unit](IInvenEmployeeObserver* o) { o->onInvenEmployeeUpdate(nullptr, unit, nullptr); });
}

void InvenEmployeeManager::notifyModify(InvenEmployee* unit) {
    _observers.notify(
        [unit](IInvenEmployeeObserver* o) { o->onInvenEmployeeUpdate(nullptr, nullptr, unit); });
}
