// Stand-in: filled by the object-kinds work
// A staff object that can be upgraded.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectStaff : public FixedObject {
public:
    static FixedObjectStaff* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectStaff>(objectNo, gameType, isFromStorage, endTime);
    }
};
