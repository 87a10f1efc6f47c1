/*
 * Owns the units of one inventory and turns each requested count into an add, a modify or a
 * remove. All count changes meet in setNum, which looks the unit up by number and end time and
 * then calls the virtual methods, so derived managers can announce the change. The pair of number
 * and end time is the key, and listUnit keeps it unique as units are added.
 */
#include "game/manager/InvenUnitManager.h"

#include <algorithm>
#include <cstdint>

InvenUnitManager::InvenUnitManager() = default;

InvenUnitManager::~InvenUnitManager() {
    destroyUnits();
}

void InvenUnitManager::destroyUnits() {
    // The list is emptied before any unit is deleted, so it never holds a pointer to a deleted
    // unit.
    auto units = std::move(_units);
    _units.clear();
    for (InvenUnit* u : units) delete u;
}

void InvenUnitManager::clear() {
    destroyUnits();
}

bool InvenUnitManager::listUnit(InvenUnit* unit) {
    if (!unit) return false;
    for (InvenUnit* u : _units) {
        if (u->getNo() == unit->getNo() && u->getEndTime() == unit->getEndTime()) {
            // Adding the listed unit itself again must not delete it. Any other duplicate is gone
            // after this, so callers must not use their pointer.
            if (u != unit) delete unit;
            return false;
        }
    }
    _units.push_back(unit);
    return true;
}

void InvenUnitManager::add(InvenUnit* unit) {
    listUnit(unit);
}

void InvenUnitManager::remove(InvenUnit* unit) {
    auto it = std::find(_units.begin(), _units.end(), unit);
    if (it == _units.end()) return;
    _units.erase(it);
    delete unit;
}

InvenUnit* InvenUnitManager::get(int no, long endTime) const {
    const int64_t end = static_cast<int64_t>(endTime);
    for (InvenUnit* u : _units) {
        if (u->getNo() == no && u->getEndTime() == end) return u;
    }
    return nullptr;
}

InvenUnit* InvenUnitManager::getById(const std::string& id) const {
    for (InvenUnit* u : _units) {
        if (u->getId() == id) return u;
    }
    return nullptr;
}

int InvenUnitManager::getNum(int no, long endTime) const {
    InvenUnit* u = get(no, endTime);
    return u ? u->getNum() : 0;
}

// With removal at zero, a held 5 set to 3 is modified and set to 0 or -2 is removed; an absent
// unit is created only for a count above zero. Without it, an absent unit is created even at 0.
void InvenUnitManager::setNum(int no, long endTime, int num) {
    InvenUnit* u = get(no, endTime);
    if (u) {
        if (num > 0) {
            u->setNum(num);
            modify(u);
        } else if (_removeAtZero) {
            remove(u);
        } else {
            u->setNum(0);
            modify(u);
        }
    } else if (num > 0) {
        add(createUnit(no, endTime, num));
    } else if (!_removeAtZero) {
        add(createUnit(no, endTime, 0));
    }
}

void InvenUnitManager::addNum(int no, long endTime, int delta) {
    // A delta below the held count ends in the zero case: 2 held and -5 added asks for -3.
    setNum(no, endTime, getNum(no, endTime) + delta);
}

int InvenUnitManager::getFreeNum(int no, long endTime) const {
    // With 999990 held, 9 more fit.
    return MAX_NUM - getNum(no, endTime);
}

int InvenUnitManager::getSum() const {
    int sum = 0;
    for (InvenUnit* u : _units) sum += u->getNum();
    return sum;
}

const std::vector<InvenUnit*>& InvenUnitManager::getList() const {
    return _units;
}

bool InvenUnitManager::init(bool removeAtZero) {
    _removeAtZero = removeAtZero;
    return true;
}
