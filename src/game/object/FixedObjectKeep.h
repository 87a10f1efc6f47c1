// Stand-in: filled by the object-kinds work
// A food stand from which guests buy portions.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectKeep : public FixedObject {
public:
    static FixedObjectKeep* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectKeep>(objectNo, gameType, isFromStorage, endTime);
    }
    // Named here too, so the keep requests can take them as members of the keep.
    int getFoodNo() const override { return FixedObject::getFoodNo(); }
    int getFoodCount() const override { return FixedObject::getFoodCount(); }
    virtual int getSellFoodCount() const { return 0; }
    virtual int getSellTipCount() const { return 0; }
};
