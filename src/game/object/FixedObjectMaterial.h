// Stand-in: filled by the object-kinds work
// A farm field growing one ingredient.
#pragma once

#include "game/object/FixedObjectProduction.h"

class FixedObjectMaterial : public FixedObjectProduction {
public:
    static FixedObjectMaterial* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return make<FixedObjectMaterial>(objectNo, gameType, isFromStorage, endTime);
    }
    virtual int getOutputCount() const { return 0; }
};
