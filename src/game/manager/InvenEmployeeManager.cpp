#include "game/manager/InvenEmployeeManager.h"

bool InvenEmployeeManager::init() {
    if (!InvenUnitManager::init(true)) return false;
    setNum(0, 0, MAX_NUM);
    return true;
}

void InvenEmployeeManager::clear() {
    destroyUnits();
    setNum(0, 0, MAX_NUM);
}

int InvenEmployeeManager::getSum() const {
    return InvenUnitManager::getSum() - getNum(0, 0);
}
