// Stand-in: filled by the object-kinds work
// A farm building whose production is harvested in one go.
#pragma once

#include "game/object/FixedObject.h"

class FixedObjectBuildingBatchHarvest : public FixedObject {
public:
    static FixedObjectBuildingBatchHarvest* create(int objectNo, int gameType, bool isFromStorage,
                                                   long endTime) {
        return make<FixedObjectBuildingBatchHarvest>(objectNo, gameType, isFromStorage, endTime);
    }
};
