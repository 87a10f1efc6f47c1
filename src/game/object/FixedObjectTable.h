// Stand-in: filled by the object-kinds work
// A table with a chair and food on each side.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectTable : public FixedObject {
public:
    static FixedObjectTable* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectTable>(objectNo, gameType, isFromStorage, endTime);
    }
};
