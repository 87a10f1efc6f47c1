// Stand-in: filled by the object-kinds work
// An outer wall tile.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectOuterWallTile : public FixedObject {
public:
    static FixedObjectOuterWallTile* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectOuterWallTile>(objectNo, gameType, isFromStorage, endTime);
    }
};
