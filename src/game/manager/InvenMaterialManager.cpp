#include "game/manager/InvenMaterialManager.h"

#include "db/DataDB.h"

InvenMaterial* InvenMaterialManager::makeUnit(int no, long endTime, int num) {
    (void)endTime;
    return InvenMaterial::create(no, num);
}

InvenUnit* InvenMaterialManager::get(int no, long endTime) const {
    (void)endTime;
    return InvenUnitManager::get(no, 0);
}

bool InvenMaterialManager::init() {
    if (!InvenUnitManager::init(false)) return false;
    for (int no : DataDB::getInstance()->getDataNoList(
             "SELECT no FROM t_ingredient WHERE is_show > 0 ORDER BY show_order")) {
        add(InvenMaterial::create(no, 0));
    }
    return true;
}

void InvenMaterialManager::clear() {
    for (InvenUnit* u : _units) u->setNum(0);
}
