// Stand-in: filled by the object-kinds work
// A farm building that offers a reward for watching an advertisement.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectAdReward : public FixedObject {
public:
    static FixedObjectAdReward* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectAdReward>(objectNo, gameType, isFromStorage, endTime);
    }
};
