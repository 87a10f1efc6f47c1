// Stand-in: filled by the object-kinds work
// An inner wall tile.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectInnerWallTile : public FixedObject {
public:
    static FixedObjectInnerWallTile* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectInnerWallTile>(objectNo, gameType, isFromStorage, endTime);
    }
};
