// Stand-in: filled by the object-kinds work
// A floor tile.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectBottomTile : public FixedObject {
public:
    static FixedObjectBottomTile* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectBottomTile>(objectNo, gameType, isFromStorage, endTime);
    }
};
