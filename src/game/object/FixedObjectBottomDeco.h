// Stand-in: filled by the object-kinds work
// A floor decoration.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectBottomDeco : public FixedObject {
public:
    static FixedObjectBottomDeco* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectBottomDeco>(objectNo, gameType, isFromStorage, endTime);
    }
};
