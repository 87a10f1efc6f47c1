// Stand-in: filled by the object-kinds work
// An outer wall decoration (its wall opening is the base's).
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectOuterWallDeco : public FixedObject {
public:
    static FixedObjectOuterWallDeco* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectOuterWallDeco>(objectNo, gameType, isFromStorage, endTime);
    }
};
