#include "game/manager/InvenObjectManager.h"

#include "db/DataDB.h"

int InvenObjectManager::getObjectNumByGroupNo(int group) const {
    DataDB* db = DataDB::getInstance();
    int sum = 0;
    for (InvenUnit* u : _units) {
        ObjectData* object = db->getObjectData(u->getNo());
        if (!object) continue;
        ObjectPropertyData* property = db->getObjectPropertyData(object->getPropertyNo());
        if (property && property->getGroupNo() == group) sum += u->getNum();
    }
    return sum;
}
