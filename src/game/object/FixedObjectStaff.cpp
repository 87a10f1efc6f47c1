#include "game/object/FixedObjectStaff.h"

#include "db/CharacterRecords.h"
#include "db/DataDB.h"

bool FixedObjectStaff::init(int objectNo, int gameType, bool isFromStorage, long endTime) {
    if (!FixedObject::init(objectNo, gameType, isFromStorage, endTime)) return false;
    _upgradeData = DataDB::getInstance()->getStaffUpgradeData(objectNo);
    return true;
}

bool FixedObjectStaff::isUpgradeObject() const {
    return _upgradeData && (_upgradeData->getLevel() != 1 || _upgradeData->getNextObjectNo() != 0);
}

bool FixedObjectStaff::isMaxUpgrade() const {
    return _upgradeData && _upgradeData->getNextObjectNo() == 0;
}
