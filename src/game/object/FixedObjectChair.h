// Stand-in: filled by the object-kinds work
// A chair facing a table.
#pragma once

#include "game/object/FixedObjectGuest.h"

class FixedObjectChair : public FixedObjectGuest {
public:
    static FixedObjectChair* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectChair>(objectNo, gameType, isFromStorage, endTime);
    }
};
