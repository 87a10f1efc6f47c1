/*
 * Builds the inventory units. The create functions go through one template that allocates the
 * unit, runs init and returns null if init fails, so the caller gets either a complete unit to own
 * or nothing.
 */
#include "game/manager/InvenUnit.h"

#include <cstdio>

namespace {

template <class T>
T* makeUnit(int no, long endTime, int num) {
    T* unit = new T();
    if (!unit->init(no, endTime, num)) {
        delete unit;
        return nullptr;
    }
    return unit;
}

}  // namespace

bool InvenUnit::init(int no, long endTime, int num) {
    char id[48];
    // Number 12 untimed gives "12:0". The longest text, an 11-character int, the colon and a
    // 20-character long, takes 33 bytes with the terminator and fits.
    snprintf(id, sizeof(id), "%d:%ld", no, endTime);
    _id = id;
    _no = no;
    _endTime = static_cast<int64_t>(endTime);
    _num = num;
    return true;
}

InvenBackground* InvenBackground::create(int no, long endTime, int num) {
    return makeUnit<InvenBackground>(no, endTime, num);
}
InvenEmployee* InvenEmployee::create(int no, long endTime, int num) {
    return makeUnit<InvenEmployee>(no, endTime, num);
}
InvenItem* InvenItem::create(int no, long endTime, int num) {
    return makeUnit<InvenItem>(no, endTime, num);
}
InvenMaterial* InvenMaterial::create(int no, int num) {
    // End time 0 marks the material as untimed.
    return makeUnit<InvenMaterial>(no, 0, num);
}
InvenObject* InvenObject::create(int no, long endTime, int num) {
    return makeUnit<InvenObject>(no, endTime, num);
}
InvenPackage* InvenPackage::create(int no, long endTime, int num) {
    return makeUnit<InvenPackage>(no, endTime, num);
}
