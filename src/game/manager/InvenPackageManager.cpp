#include "game/manager/InvenPackageManager.h"

void InvenPackageManager::clear() {
    destroyUnits();
    _rebuyEnableTimes.clear();
}

long InvenPackageManager::getRebuyEnableTime(int no) const {
    auto it = _rebuyEnableTimes.find(no);
    return it == _rebuyEnableTimes.end() ? 0 : it->second;
}

void InvenPackageManager::setRebuyEnableTime(int no, long time) {
    _rebuyEnableTimes[no] = time;
}
