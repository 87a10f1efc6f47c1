// Stand-in: filled by the object-kinds work
// The store's door.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectDoor : public FixedObject {
public:
    static FixedObjectDoor* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectDoor>(objectNo, gameType, isFromStorage, endTime);
    }
};
