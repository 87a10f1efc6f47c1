// Stand-in: filled by the object-kinds work
// A sell stand with a seller employee.
#pragma once

#include "game/object/FixedObjectGuest.h"

class FixedObjectSellStand : public FixedObjectGuest {
public:
    static FixedObjectSellStand* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectSellStand>(objectNo, gameType, isFromStorage, endTime);
    }
};
