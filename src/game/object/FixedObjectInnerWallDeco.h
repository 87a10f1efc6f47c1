// Stand-in: filled by the object-kinds work
// An inner wall decoration (its wall opening is the base's).
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectInnerWallDeco : public FixedObject {
public:
    static FixedObjectInnerWallDeco* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectInnerWallDeco>(objectNo, gameType, isFromStorage, endTime);
    }
};
