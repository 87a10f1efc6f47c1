// Stand-in: filled by the object-kinds work
// A farm building that adds nothing to the base.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectBuildingNormal : public FixedObject {
public:
    static FixedObjectBuildingNormal* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectBuildingNormal>(objectNo, gameType, isFromStorage, endTime);
    }
};
