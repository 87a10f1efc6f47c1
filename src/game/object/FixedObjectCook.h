// Stand-in: filled by the object-kinds work
// A cook station.
#pragma once

#include "game/object/FixedObjectProduction.h"

class FixedObjectCook : public FixedObjectProduction {
public:
    static FixedObjectCook* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectCook>(objectNo, gameType, isFromStorage, endTime);
    }
};
